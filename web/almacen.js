// Prepended to the game's JavaScript (--pre-js): the folder the game keeps
// its saved games and transcripts in is the browser's storage (IndexedDB).
// It is read in before the game starts, and written back whenever the game
// has written a file there, once the game has handed the browser its
// thread back.
var Module = typeof Module != 'undefined' ? Module : {};

Module.almacen = (function () {
  var CARPETA = '/partidas';
  var sucio = false;
  var enCurso = false;
  var esperando = [];
  var avisar = function () {};

  function terminado() {
    if (sucio || enCurso) return;
    var w = esperando;
    esperando = [];
    w.forEach(function (f) { f(); });
  }

  function sincronizar() {
    if (enCurso || !sucio) return terminado();
    sucio = false;
    enCurso = true;
    FS.syncfs(false, function (err) {
      enCurso = false;
      if (err) console.error('Talvino: no se pudo guardar en el navegador', err);
      avisar();
      if (sucio) sincronizar(); else terminado();
    });
  }

  function marcar() {
    if (sucio) return;
    sucio = true;
    // After what the game is doing now: a save is written beside the old
    // file and renamed over it, and only the finished file is kept.
    Promise.resolve().then(sincronizar);
  }

  function enCarpeta(ruta) {
    if (typeof ruta != 'string') return false;
    if (ruta.charAt(0) != '/') ruta = FS.cwd() + '/' + ruta;
    return ruta.indexOf(CARPETA + '/') == 0;
  }

  function vigilar() {
    var write = FS.write, close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.write = function (stream) {
      var r = write.apply(this, arguments);
      if (enCarpeta(stream.path)) marcar();
      return r;
    };
    FS.close = function (stream) {
      var r = close.apply(this, arguments);
      if (enCarpeta(stream.path)) marcar();
      return r;
    };
    FS.rename = function (de, a) {
      var r = rename.apply(this, arguments);
      if (enCarpeta(a)) marcar();
      return r;
    };
    FS.unlink = function (ruta) {
      var r = unlink.apply(this, arguments);
      if (enCarpeta(ruta)) marcar();
      return r;
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(CARPETA);
    FS.mount(IDBFS, {}, CARPETA);
    addRunDependency('almacen');
    FS.syncfs(true, function (err) {
      if (err) console.error('Talvino: no se pudo leer lo guardado en el navegador', err);
      FS.chdir(CARPETA);
      vigilar();
      removeRunDependency('almacen');
    });
  });

  return {
    carpeta: CARPETA,
    // The saved games and transcripts, by name.
    ficheros: function () {
      return FS.readdir(CARPETA)
        .filter(function (n) { return /\.(sav|scr)$/i.test(n) && FS.isFile(FS.stat(CARPETA + '/' + n).mode); })
        .sort()
        .map(function (n) { return { nombre: n, bytes: FS.stat(CARPETA + '/' + n).size }; });
    },
    leer: function (nombre) { return FS.readFile(CARPETA + '/' + nombre); },
    escribir: function (nombre, datos) {
      FS.writeFile(CARPETA + '/' + nombre, datos);
      marcar();
    },
    existe: function (nombre) {
      try { FS.stat(CARPETA + '/' + nombre); return true; } catch (e) { return false; }
    },
    // Resolves once everything written is in the browser's storage.
    guardado: function () {
      return new Promise(function (resolver) { esperando.push(resolver); terminado(); });
    },
    // Called after each write-back (the page lists the files again).
    alCambiar: function (f) { avisar = f; },
  };
})();
