// Prepended to the game's JavaScript (--pre-js): the browser's storage the
// game keeps its saved games, their maps and its transcripts in, as
// Module.almacen.
//
// Each file is one record of IndexedDB, read afresh whenever the game or the
// page asks for it and written on its own, so that two tabs open at once
// never write over each other's files: what one saves, the other finds at
// its next CARGAR.  A write is reported done only once the browser has
// confirmed it; a failure is reported as one, and the game says so.  The
// records are those the first versions of the page kept (Emscripten's IDBFS
// over the folder /partidas), so that the games saved then are still found.
//
// Without IndexedDB at all the files are kept in memory for this visit, and
// the page says so.
//
// While the page is being closed nothing can be awaited, and the browser
// drops a write to IndexedDB begun then: escribirAlIrse() keeps the file in
// localStorage, which is written at once, and the next visit moves it into
// IndexedDB before anything is read there.  If the page is shown again
// after all, volver() puts back what was there before.
var Module = typeof Module != 'undefined' ? Module : {};

Module.almacen = (function () {
  var BASE = '/partidas';
  var VERSION = 21;
  var TABLA = 'FILE_DATA';
  var MODO_FICHERO = 33188;  // a regular file, rw-r--r--
  // An open that neither succeeds nor fails leaves the game waiting; after
  // this long it counts as failed.
  var PLAZO_DE_APERTURA_MS = 10000;

  var idb = null;
  try { idb = typeof indexedDB != 'undefined' ? indexedDB : null; } catch (e) { idb = null; }
  var tipo = idb ? 'indexeddb' : 'memoria';
  var memoria = new Map();

  var oyentes = [];
  var alFallar = function () {};
  var canal = null;
  try { canal = typeof BroadcastChannel != 'undefined' ? new BroadcastChannel('talvino-almacen') : null; } catch (e) { canal = null; }

  // The files as this tab last saw them, for what cannot wait (the page
  // being closed): name -> bytes.
  var conocidos = new Map();
  // What the writes made while the page was being closed replaced: name ->
  // the bytes before, or null when there was no such file.
  var alIrse = new Map();
  // Writes not yet confirmed, so that guardado() can wait for them.
  var pendientes = new Set();
  // When each file was last written, as this tab last saw it: name -> ms.
  var momentos = new Map();

  function clave(nombre) { return BASE + '/' + nombre; }
  function nombreDe(k) { return typeof k == 'string' && k.indexOf(BASE + '/') == 0 ? k.slice(BASE.length + 1) : null; }
  // Only what the game writes: a temporary file of the old page, left by a
  // write cut short, is not one of the player's files.
  function esDelJuego(n) { return n !== null && n.indexOf('/') < 0 && /\.(sav|map|scr)$/i.test(n); }

  function avisar(nombre, deOtraPestana) {
    oyentes.forEach(function (f) { try { f(nombre, deOtraPestana); } catch (e) { console.error(e); } });
  }
  function cambiado(nombre) {
    if (canal) { try { canal.postMessage({ nombre: nombre }); } catch (e) { /* the other tabs refresh on focus */ } }
    avisar(nombre, false);
  }
  if (canal) canal.onmessage = function (ev) { avisar(ev.data && ev.data.nombre, true); };

  function fallo(que, error) {
    var lleno = !!error && error.name == 'QuotaExceededError';
    var e = new Error('Talvino: ' + que + ': ' + (error && (error.name || error.message) || error));
    e.lleno = lleno;
    console.error(e.message);
    try { alFallar({ que: que, lleno: lleno }); } catch (x) { console.error(x); }
    return e;
  }

  // ---- IndexedDB -------------------------------------------------------
  var abriendo = null;

  function abrir() {
    if (abriendo) return abriendo;
    abriendo = new Promise(function (resolver, rechazar) {
      var hecho = false;
      var plazo = setTimeout(function () { terminar(new Error('timeout')); }, PLAZO_DE_APERTURA_MS);
      function terminar(error, db) {
        if (hecho) { if (db) db.close(); return; }
        hecho = true;
        clearTimeout(plazo);
        if (error) { abriendo = null; rechazar(error); return; }
        // Another tab's newer page, or the storage cleared: open again the
        // next time.
        db.onversionchange = function () { db.close(); abriendo = null; };
        db.onclose = function () { abriendo = null; };
        resolver(db);
      }
      var pet;
      try {
        pet = idb.open(BASE, VERSION);
      } catch (e) {
        terminar(e);
        return;
      }
      pet.onupgradeneeded = function () {
        var db = pet.result;
        var tabla = db.objectStoreNames.contains(TABLA) ? pet.transaction.objectStore(TABLA) : db.createObjectStore(TABLA);
        if (!tabla.indexNames.contains('timestamp')) tabla.createIndex('timestamp', 'timestamp', { unique: false });
      };
      pet.onsuccess = function () { terminar(null, pet.result); };
      pet.onerror = function (ev) { if (ev && ev.preventDefault) ev.preventDefault(); terminar(pet.error || new Error('open')); };
      pet.onblocked = function () { /* waits for the other tab's page to let go, or for the time limit */ };
    });
    return abriendo;
  }

  // A transaction on the table: `hacer` makes its requests; resolves with
  // what `hacer` returns once the browser has committed it.
  function transaccion(modo, hacer, opciones) {
    return abrir().then(function (db) {
      return new Promise(function (resolver, rechazar) {
        var t, resultado;
        try {
          t = opciones ? db.transaction([TABLA], modo, opciones) : db.transaction([TABLA], modo);
          resultado = hacer(t.objectStore(TABLA));
        } catch (e) {
          rechazar(e);
          return;
        }
        t.oncomplete = function () { resolver(typeof resultado == 'function' ? resultado() : resultado); };
        t.onerror = function (ev) { if (ev && ev.preventDefault) ev.preventDefault(); };
        t.onabort = function () { rechazar(t.error || new DOMException('abort', 'AbortError')); };
      });
    });
  }

  function registro(datos) {
    return { timestamp: new Date(), mode: MODO_FICHERO, contents: datos };
  }

  function bytes(r) {
    if (!r || !r.contents) return null;
    var c = r.contents;
    return c instanceof Uint8Array ? c : new Uint8Array(c);
  }

  var idbApi = {
    leer: function (nombre) {
      var pet;
      return transaccion('readonly', function (t) {
        pet = t.get(clave(nombre));
        return function () { return bytes(pet.result); };
      });
    },
    // A saved game is on the disk before the game says "salvada"; a
    // transcript, written again after every line, need not wait for it.
    escribir: function (nombre, datos, deprisa) {
      return transaccion('readwrite', function (t) { t.put(registro(datos), clave(nombre)); },
        deprisa ? undefined : { durability: 'strict' });
    },
    borrar: function (nombre) {
      return transaccion('readwrite', function (t) { t.delete(clave(nombre)); }, { durability: 'strict' });
    },
    // When the file was last written (ms), or null when there is none.
    momento: function (nombre) {
      var pet;
      return transaccion('readonly', function (t) {
        pet = t.get(clave(nombre));
        return function () {
          var r = pet.result;
          return r && r.timestamp ? new Date(r.timestamp).getTime() : null;
        };
      });
    },
    fijarMomento: function (nombre, ms) {
      return transaccion('readwrite', function (t) {
        var pet = t.get(clave(nombre));
        pet.onsuccess = function () {
          var r = pet.result;
          if (!r) return;
          r.timestamp = new Date(ms);
          t.put(r, clave(nombre));
        };
      }, { durability: 'strict' });
    },
    todos: function () {
      var claves, valores;
      return transaccion('readonly', function (t) {
        var rango = IDBKeyRange.bound(BASE + '/', BASE + '/\uffff');
        claves = t.getAllKeys(rango);
        valores = t.getAll(rango);
        return function () {
          var m = new Map();
          claves.result.forEach(function (k, i) {
            var n = nombreDe(k);
            var d = bytes(valores.result[i]);
            if (esDelJuego(n) && d) m.set(n, d);
          });
          return m;
        };
      });
    },
  };

  var tiemposEnMemoria = new Map();
  var memoriaApi = {
    leer: function (nombre) { return Promise.resolve(memoria.has(nombre) ? memoria.get(nombre) : null); },
    escribir: function (nombre, datos) {
      memoria.set(nombre, datos);
      tiemposEnMemoria.set(nombre, Date.now());
      return Promise.resolve();
    },
    borrar: function (nombre) { memoria.delete(nombre); tiemposEnMemoria.delete(nombre); return Promise.resolve(); },
    momento: function (nombre) {
      return Promise.resolve(memoria.has(nombre) ? tiemposEnMemoria.get(nombre) : null);
    },
    fijarMomento: function (nombre, ms) {
      if (memoria.has(nombre)) tiemposEnMemoria.set(nombre, ms);
      return Promise.resolve();
    },
    todos: function () { return Promise.resolve(new Map(memoria)); },
  };

  // ---- what was written as the page was being closed -------------------
  var LOCAL = 'talvino.al-irse:';
  var local = null;
  try { local = typeof localStorage != 'undefined' ? localStorage : null; } catch (e) { local = null; }

  function aTexto(d) {
    var s = '';
    for (var i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
    return btoa(s);
  }
  function deTexto(t) {
    var s = atob(t);
    var d = new Uint8Array(s.length);
    for (var i = 0; i < s.length; ++i) d[i] = s.charCodeAt(i);
    return d;
  }
  function guardadosAlIrse() {
    var v = [];
    if (!local) return v;
    try {
      for (var i = 0; i < local.length; ++i) {
        var k = local.key(i);
        if (k && k.indexOf(LOCAL) == 0) v.push(k);
      }
    } catch (e) { /* nothing to take up */ }
    return v;
  }
  // Into IndexedDB, and out of localStorage once it is there.
  function recoger() {
    return guardadosAlIrse().reduce(function (antes, k) {
      return antes.then(function () {
        var nombre = k.slice(LOCAL.length), datos;
        try { datos = deTexto(local.getItem(k)); } catch (e) { return; }
        if (!esDelJuego(nombre)) return;
        return idbApi.escribir(nombre, datos).then(function () {
          try { local.removeItem(k); } catch (e) { /* taken up again next time, the same file */ }
        }, function () { /* left for the next visit */ });
      });
    }, Promise.resolve());
  }

  var base = idb ? idbApi : memoriaApi;
  var recogido = idb ? recoger() : Promise.resolve();
  // Another tab of the page closed meanwhile: what it left is taken up now.
  if (idb && typeof addEventListener == 'function')
    addEventListener('storage', function (ev) {
      if (!ev.key || ev.key.indexOf(LOCAL) != 0 || ev.newValue === null) return;
      recogido = recogido.then(recoger).then(function () { avisar(ev.key.slice(LOCAL.length), true); });
    });
  // Every use of the storage comes after what the last visit left.
  var api = {};
  Object.keys(base).forEach(function (f) {
    api[f] = function () {
      var a = arguments;
      return recogido.then(function () { return base[f].apply(null, a); });
    };
  });

  // Keeps track of a write until the browser has confirmed it.
  function seguir(p) {
    pendientes.add(p);
    var quitar = function () { pendientes.delete(p); };
    p.then(quitar, quitar);
    return p;
  }

  // ---- transcripts -------------------------------------------------------
  // A transcript grows a line at a time; the whole file is written again
  // after each line, one write at a time (the latest text wins).
  var textos = new Map();

  function guardarTexto(nombre) {
    var t = textos.get(nombre);
    if (!t || t.escribiendo || !t.sucio) return;
    t.sucio = false;
    t.escribiendo = true;
    var datos = t.datos.slice(0, t.largo);
    conocidos.set(nombre, datos);
    var nuevo = !t.existe;
    seguir(api.escribir(nombre, datos, true).then(function () {
      t.existe = true;
      if (nuevo) cambiado(nombre);
    }, function (e) {
      fallo('no se pudo guardar ' + nombre, e);
    }).then(function () {
      t.escribiendo = false;
      if (t.sucio) guardarTexto(nombre);
      else if (t.cerrado && textos.get(nombre) === t) textos.delete(nombre);
    }));
  }

  return {
    tipo: function () { return tipo; },

    // The bytes of a file, or null when there is none; rejects when the
    // storage fails.
    leer: function (nombre) {
      return api.leer(nombre).then(function (d) {
        if (d) conocidos.set(nombre, d); else conocidos.delete(nombre);
        return d;
      }, function (e) { throw fallo('no se pudo leer ' + nombre, e); });
    },
    // Resolves once the file is stored; rejects when it could not be.
    escribir: function (nombre, datos) {
      datos = new Uint8Array(datos);
      return seguir(api.escribir(nombre, datos).then(function () {
        conocidos.set(nombre, datos);
        momentos.set(nombre, Date.now());
        alIrse.delete(nombre);
        cambiado(nombre);
      }, function (e) { throw fallo('no se pudo guardar ' + nombre, e); }));
    },
    borrar: function (nombre) {
      return seguir(api.borrar(nombre).then(function () {
        conocidos.delete(nombre);
        momentos.delete(nombre);
        alIrse.delete(nombre);
        cambiado(nombre);
      }, function (e) { throw fallo('no se pudo borrar ' + nombre, e); }));
    },
    // When the file was last written, in ms of the calendar clock; null
    // when there is no such file.
    momento: function (nombre) {
      return api.momento(nombre).then(function (m) {
        if (m === null || m === undefined) { momentos.delete(nombre); return null; }
        momentos.set(nombre, m);
        return m;
      }, function (e) { throw fallo('no se pudo leer ' + nombre, e); });
    },
    fijarMomento: function (nombre, ms) {
      momentos.set(nombre, ms);
      return seguir(api.fijarMomento(nombre, ms).catch(function (e) { throw fallo('no se pudo guardar ' + nombre, e); }));
    },
    // The files, as [{nombre, bytes}] in order of name.
    lista: function () {
      return api.todos().then(function (m) {
        conocidos = m;
        return Array.from(m.keys()).sort().map(function (n) { return { nombre: n, bytes: m.get(n).length }; });
      }, function (e) { throw fallo('no se pudo leer la lista de partidas', e); });
    },

    // The page is being closed: the write is started, and the files this
    // tab knows answer for what cannot be asked of the browser now.
    conocido: function (nombre) { return conocidos.has(nombre) ? conocidos.get(nombre) : null; },
    nombresConocidos: function () { return Array.from(conocidos.keys()).sort(); },
    momentoConocido: function (nombre) {
      return conocidos.has(nombre) && momentos.has(nombre) ? momentos.get(nombre) : null;
    },
    // Gone as the page is being closed (the browser finishes it if it can),
    // and back if it is shown again after all.
    borrarAlIrse: function (nombre) {
      if (!alIrse.has(nombre)) alIrse.set(nombre, conocidos.has(nombre) ? conocidos.get(nombre) : null);
      conocidos.delete(nombre);
      momentos.delete(nombre);
      try { if (local) local.removeItem(LOCAL + nombre); } catch (e) { /* nothing there */ }
      seguir(api.borrar(nombre).then(function () { cambiado(nombre); }, function () {}));
    },
    escribirAlIrse: function (nombre, datos) {
      datos = new Uint8Array(datos);
      if (!alIrse.has(nombre)) alIrse.set(nombre, conocidos.has(nombre) ? conocidos.get(nombre) : null);
      conocidos.set(nombre, datos);
      momentos.set(nombre, Date.now());
      if (!idb) { memoria.set(nombre, datos); return true; }
      var kept = false;
      try {
        local.setItem(LOCAL + nombre, aTexto(datos));
        kept = true;
      } catch (e) {
        fallo('no se pudo guardar ' + nombre, e);
      }
      // Kept in IndexedDB too if the page lives on (only hidden).
      seguir(idbApi.escribir(nombre, datos).then(function () { cambiado(nombre); }, function () {}));
      return kept;
    },
    // The page is shown again and the game goes on: what was written as it
    // was being closed is put back as it was.
    volver: function () {
      var antes = alIrse;
      alIrse = new Map();
      antes.forEach(function (datos, nombre) {
        try { if (local) local.removeItem(LOCAL + nombre); } catch (e) { /* nothing there */ }
        if (datos) {
          conocidos.set(nombre, datos);
          seguir(api.escribir(nombre, datos).then(function () { cambiado(nombre); }, function () {}));
        } else {
          conocidos.delete(nombre);
          seguir(api.borrar(nombre).then(function () { cambiado(nombre); }, function () {}));
        }
      });
    },

    // A transcript: opened with what the file holds already (read afresh),
    // grown a line at a time, closed when the game closes it.
    abrirTexto: function (nombre, previo) {
      var d = new Uint8Array(Math.max(1024, previo ? previo.length * 2 : 0));
      if (previo) d.set(previo);
      textos.set(nombre, { datos: d, largo: previo ? previo.length : 0, existe: !!previo, sucio: !previo,
        escribiendo: false, cerrado: false });
      guardarTexto(nombre);
    },
    anadirTexto: function (nombre, trozo) {
      var t = textos.get(nombre);
      if (!t || t.cerrado) return;
      if (t.largo + trozo.length > t.datos.length) {
        var d = new Uint8Array(Math.max(t.datos.length * 2, t.largo + trozo.length));
        d.set(t.datos.subarray(0, t.largo));
        t.datos = d;
      }
      t.datos.set(trozo, t.largo);
      t.largo += trozo.length;
      t.sucio = true;
      guardarTexto(nombre);
    },
    cerrarTexto: function (nombre) {
      var t = textos.get(nombre);
      if (!t) return;
      t.cerrado = true;
      if (!t.escribiendo && !t.sucio) textos.delete(nombre);
    },
    textoAbierto: function (nombre) {
      var t = textos.get(nombre);
      return !!t && !t.cerrado;
    },

    // Resolves once every write begun so far has been confirmed or has
    // failed.
    guardado: function () {
      var esperar = function () {
        if (pendientes.size == 0) return Promise.resolve();
        return Promise.all(Array.from(pendientes).map(function (p) { return p.catch(function () {}); })).then(esperar);
      };
      return esperar();
    },
    // For the game's code (src/platform/web_files.cpp): the bytes copied
    // into its memory, where and how many written at the two addresses; and
    // the names, one a line, as a string in its memory.  Both to be freed.
    enMemoria: function (d, donde, cuantos) {
      var p = _malloc(Math.max(d.length, 1));
      HEAPU8.set(d, p);
      HEAP32[donde >> 2] = p;
      HEAP32[cuantos >> 2] = d.length;
    },
    nombresEnMemoria: function (nombres) {
      var s = nombres.join('\n');
      var n = lengthBytesUTF8(s) + 1;
      var p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    },
    // f(nombre, deOtraPestana) after a file is written or deleted, here or
    // in another tab of the page.
    alCambiar: function (f) { oyentes.push(f); },
    // f({que, lleno}) when the storage fails (lleno: there was no room).
    alFallar: function (f) { alFallar = f; },
  };
})();
