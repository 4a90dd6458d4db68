// The page around the game: the terminal (xterm.js), the keys handed to the
// game, the log of its text for a screen reader, the saved games and
// transcripts kept in the browser, and the start and the end of a run.
// The game's side of it is src/platform/web_frontend.cpp (Module.pagina
// below is what it calls).
'use strict';

// The game's module (talvino.js, loaded after this) takes what is set here.
var Module = {};

(function () {
  const $ = (id) => document.getElementById(id);

  // ---- the terminal --------------------------------------------------
  const term = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 0,
    // A blinking cursor keeps the page at work all the time; the game's
    // page is to be idle while it waits.
    cursorBlink: false,
    cursorStyle: 'underline',
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", "Courier New", monospace',
    fontSize: 18,
    lineHeight: 1,
    customGlyphs: true,
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa', cursorAccent: '#000000' },
  });
  term.open($('terminal'));

  // ---- what the game reads -------------------------------------------
  // Inputs wait here until the game takes them: "K" + Ctrl (1 or 0) + the
  // name of a key the game knows, or "T" + text typed or pasted.
  const cola = [];
  let despertar = null;
  let terminado = false;
  // The key names the game takes (asked of the game once it is loaded).
  let nombres = new Set();

  function meter(e) {
    if (terminado) return;
    cola.push(e);
    if (despertar) despertar();
  }

  // Long pastes go in pieces small enough for the game's buffer, never
  // splitting a character.
  function meterTexto(t) {
    t = t.normalize('NFC');
    while (t.length > 0) {
      let n = Math.min(t.length, 200);
      const u = t.charCodeAt(n - 1);
      if (n < t.length && u >= 0xd800 && u <= 0xdbff) n -= 1;
      meter('T' + t.slice(0, n));
      t = t.slice(n);
    }
  }

  term.attachCustomKeyEventHandler((ev) => {
    if (terminado) {
      if (ev.type === 'keydown' && ev.key === 'Enter') location.reload();
      return false;
    }
    if (ev.isComposing || ev.keyCode === 229) return true;
    // Shift-Tab takes the focus out of the terminal; Alt and Meta
    // combinations belong to the browser.
    if ((ev.key === 'Tab' && ev.shiftKey) || ev.metaKey || (ev.altKey && !ev.ctrlKey)) return false;
    const conCtrl = ev.ctrlKey && !ev.altKey;
    if (conCtrl && ev.key.toLowerCase() === 'c' && term.hasSelection()) return false;  // copy
    const nombre = conCtrl ? 'Ctrl+' + ev.key.toLowerCase() : ev.key;
    if (!nombres.has(nombre)) return true;
    ev.preventDefault();
    if (ev.type === 'keydown') meter('K' + (conCtrl ? '1' + ev.key.toLowerCase() : '0' + ev.key));
    return false;
  });
  term.onData(meterTexto);

  // ---- the log and the status bar ------------------------------------
  const registro = $('registro');
  const MAXIMO_DE_LINEAS = 2000;
  let provisional = null;

  function alFinal() { return registro.scrollHeight - registro.scrollTop - registro.clientHeight < 8; }

  function anadir(texto, clase) {
    const abajo = alFinal();
    const p = document.createElement('p');
    if (texto === '') {
      p.className = 'blanco';
      p.setAttribute('aria-hidden', 'true');
    } else {
      p.textContent = texto;
      if (clase) p.className = clase;
    }
    registro.appendChild(p);
    while (registro.childElementCount > MAXIMO_DE_LINEAS) registro.firstElementChild.remove();
    if (abajo) registro.scrollTop = registro.scrollHeight;
    return p;
  }

  // The notices of src/platform/web_log.hpp, in the order of its enum.
  const AVISOS = [
    (t) => anadir(t),
    (t) => { provisional = anadir(t, 'provisional'); },
    (t) => {
      if (!provisional) { if (t !== '') anadir(t); return; }
      if (t === '') provisional.remove();
      else { provisional.textContent = t; provisional.className = ''; }
      provisional = null;
    },
    // The bar's parts stand apart on the screen; here, one line.
    (t) => { $('barra').textContent = t.replace(/\s{2,}/g, ' · '); },
  ];

  // ---- what the game calls -------------------------------------------
  const esperas = [];
  // Writes the terminal has not parsed yet.
  let porEscribir = 0;
  Module.pagina = {
    escribir(s) {
      ++porEscribir;
      term.write(s, () => { --porEscribir; });
    },
    registro(aviso, texto) { AVISOS[aviso](texto); },
    // Until an input is there, or the milliseconds have gone by (never
    // when negative): one timer, for the game's next due event, and none
    // at all while only a key can come.
    esperar(ms) {
      esperas.push({ ms, desde: performance.now() });
      if (esperas.length > 500) esperas.splice(0, 250);
      return new Promise((resolver) => {
        if (cola.length) return resolver();
        let reloj = null;
        despertar = () => {
          despertar = null;
          if (reloj !== null) clearTimeout(reloj);
          resolver();
        };
        if (ms >= 0) reloj = setTimeout(despertar, ms);
      });
    },
    tomar() { return cola.length ? cola.shift() : null; },
    esperando: () => despertar !== null && cola.length === 0 && porEscribir === 0,
    terminada() { terminado = true; },
  };

  // ---- saved games and transcripts -----------------------------------
  // Made by the game's module (web/almacen.js) when it loads.
  const almacen = {
    ficheros: () => Module.almacen.ficheros(),
    leer: (n) => Module.almacen.leer(n),
    escribir: (n, d) => Module.almacen.escribir(n, d),
    guardado: () => Module.almacen.guardado(),
  };
  const avisoFicheros = $('aviso-ficheros');
  let conocidos = new Set();

  function descargar(nombre) {
    const datos = almacen.leer(nombre);
    const tipo = /\.scr$/i.test(nombre) ? 'text/plain;charset=utf-8' : 'application/octet-stream';
    const url = URL.createObjectURL(new Blob([datos], { type: tipo }));
    const a = document.createElement('a');
    a.href = url;
    a.download = nombre;
    document.body.appendChild(a);
    a.click();
    a.remove();
    URL.revokeObjectURL(url);
    // Back to the game.
    term.focus();
  }

  let listado = false;
  function listar() {
    const lista = $('ficheros');
    const ficheros = almacen.ficheros();
    // Only a new name changes the list (a transcript grows every turn, and
    // a button with the focus must stay where it is).
    if (listado && ficheros.length === conocidos.size && ficheros.every((f) => conocidos.has(f.nombre))) return;
    lista.replaceChildren();
    for (const f of ficheros) {
      const li = document.createElement('li');
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = 'Descargar';
      b.setAttribute('aria-label', 'Descargar ' + f.nombre);
      b.dataset.fichero = f.nombre;
      b.addEventListener('click', () => descargar(f.nombre));
      const n = document.createElement('span');
      n.className = 'nombre';
      n.textContent = f.nombre;
      li.append(n, ' ', b);
      lista.appendChild(li);
      // A transcript just begun is offered at once.
      if (listado && !conocidos.has(f.nombre) && /\.scr$/i.test(f.nombre))
        avisoFicheros.textContent =
          'La transcripción ' + f.nombre + ' se guarda en el navegador: descárgala cuando quieras con su botón.';
    }
    $('sin-ficheros').hidden = ficheros.length > 0;
    conocidos = new Set(ficheros.map((f) => f.nombre));
    listado = true;
  }

  // An uploaded saved game is stored under the name CARGAR finds it by:
  // the letters and digits of its name before the first dot, in lower
  // case, and the extension .SAV.
  function nombreDeSubida(original) {
    const base = original.split('.')[0].toLowerCase().replace(/[^a-z0-9]/g, '').slice(0, 48);
    return (base || 'partida') + '.SAV';
  }

  $('subir').addEventListener('change', async (ev) => {
    const f = ev.target.files[0];
    ev.target.value = '';
    if (!f) return;
    if (!/\.sav$/i.test(f.name)) {
      avisoFicheros.textContent = f.name + ' no es una partida salvada (un fichero .SAV).';
      return;
    }
    if (f.size > 65536) {
      avisoFicheros.textContent = f.name + ' es demasiado grande para ser una partida salvada.';
      return;
    }
    const nombre = nombreDeSubida(f.name);
    const habia = almacen.ficheros().some((x) => x.nombre.toLowerCase() === nombre.toLowerCase());
    almacen.escribir(nombre, new Uint8Array(await f.arrayBuffer()));
    await almacen.guardado();
    const base = nombre.slice(0, -4);
    avisoFicheros.textContent = 'Partida subida como ' + nombre + (habia ? ' (en lugar de la que había)' : '') +
      '. Para jugarla, teclea: CARGAR ' + base.toUpperCase();
    term.focus();
  });

  // ---- panels beside the terminal ------------------------------------
  // Other screens of the game (a map) can keep a panel here: a section
  // with a heading, made the first time it is asked for.
  function panel(nombre, opciones = {}) {
    const id = 'panel-' + nombre.replace(/[^a-z0-9_-]/gi, '_');
    let s = document.getElementById(id);
    if (!s) {
      s = document.createElement('section');
      s.id = id;
      s.className = 'panel';
      const h = document.createElement('h2');
      h.id = id + '-titulo';
      s.setAttribute('aria-labelledby', h.id);
      const cuerpo = document.createElement('div');
      cuerpo.className = 'cuerpo';
      s.append(h, cuerpo);
      $('paneles').appendChild(s);
    }
    s.querySelector('h2').textContent = opciones.titulo || s.querySelector('h2').textContent || nombre;
    if (opciones.texto !== undefined) s.querySelector('.cuerpo').textContent = opciones.texto;
    if (opciones.oculto !== undefined) s.hidden = !!opciones.oculto;
    return s.querySelector('.cuerpo');
  }

  // ---- the start and the end -----------------------------------------
  // The command line of the run, from ?opciones= in the address: the
  // switches, --seed=N, --virtual-clock and a saved game's name; what
  // only makes sense in a terminal (--plain, --help, --version) is left out.
  function opciones() {
    const q = new URLSearchParams(location.search).get('opciones') || '';
    return q.split(/\s+/).filter((a) =>
      /^\/[fmps]$/i.test(a) || /^--seed=\d+$/.test(a) || a === '--virtual-clock' || /^[^-\/][^\s]*$/.test(a));
  }

  const estadoPagina = $('estado-pagina');
  const FINALES = {
    0: 'La partida ha terminado.',
    1: 'Has salido de Talvino.',
    130: 'Talvino se ha interrumpido con Ctrl-C.',
    255: 'Talvino ha terminado por un error.',
  };

  function arrancar() {
    nombres = new Set(Module.UTF8ToString(Module._talvino_nombres_de_teclas()).split(' '));
    Module.almacen.alCambiar(listar);
    listar();
    const args = ['talvino', ...opciones()];
    const argv = Module._malloc((args.length + 1) * 4);
    args.forEach((a, i) => {
      const n = Module.lengthBytesUTF8(a) + 1;
      const p = Module._malloc(n);
      Module.stringToUTF8(a, p, n);
      Module.HEAP32[(argv >> 2) + i] = p;
    });
    Module.HEAP32[(argv >> 2) + args.length] = 0;
    estadoPagina.textContent = '';
    term.focus();
    Module.ccall('main', 'number', ['number', 'number'], [args.length, argv], { async: true }).then(
      (estado) => {
        window.talvino.estado = estado;
        terminado = true;
        estadoPagina.textContent =
          (FINALES[estado] || 'Talvino ha terminado.') + ' Pulsa Intro (o el botón) para empezar otra vez.';
        $('otra-vez').hidden = false;
      },
      (error) => {
        terminado = true;
        estadoPagina.textContent = 'Talvino se ha detenido por un error: ' + error;
        $('otra-vez').hidden = false;
      });
  }
  $('otra-vez').addEventListener('click', () => location.reload());

  Module.noInitialRun = true;
  Module.onRuntimeInitialized = arrancar;
  Module.print = (t) => console.log(t);
  Module.printErr = (t) => console.warn(t);
  Module.onAbort = (what) => { estadoPagina.textContent = 'Talvino se ha detenido: ' + what; };

  // What a test (or a curious player) can ask of the page.
  window.talvino = {
    // A row of the screen (1 to 25) as the terminal shows it.
    fila: (n) => {
      const l = term.buffer.active.getLine(n - 1);
      return l ? l.translateToString(true).replace(/\s+$/, '') : '';
    },
    pantalla: () => Array.from({ length: 25 }, (_, i) => window.talvino.fila(i + 1)),
    barra: () => $('barra').textContent,
    registro: () => Array.from(registro.children, (p) => p.textContent),
    // The waits the game asked for, and when.
    esperas,
    // The game is waiting for a key (or its next due event) with nothing
    // typed still to take.
    esperando: () => Module.pagina.esperando(),
    guardado: () => almacen.guardado(),
    ficheros: () => almacen.ficheros(),
    estado: null,
    panel,
  };
})();
