// The page around the game: the terminal (xterm.js), the keys handed to the
// game (typed anywhere on the page), the log of its text for a screen
// reader, the saved games and transcripts kept in the browser, the panels
// beside the screen, and the start and the end of a run.  The game's side
// of it is src/platform/web_frontend.cpp (Module.pagina below is what it
// calls); disposicion.js sizes the screen, botonera.js gives a phone the
// keys it lacks and carga.js loads the game.
'use strict';

// The game's module (talvino.js, loaded after this) takes what is set here.
var Module = {};

(function () {
  const $ = (id) => document.getElementById(id);

  // ---- the terminal --------------------------------------------------
  // What a screen reader calls the terminal's input.
  Terminal.strings.promptLabel = 'Órdenes para Talvino';
  const term = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 0,
    // A blinking cursor keeps the page at work all the time; the game's
    // page is to be idle while it waits.
    cursorBlink: false,
    cursorStyle: 'underline',
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", "Courier New", monospace',
    // disposicion.js fits it to the window.
    fontSize: 18,
    lineHeight: 1,
    customGlyphs: true,
    // Text the PC's colours leave hard to read (white on light grey, dark
    // blue on black) is drawn lighter or darker until it reads at 4.5:1.
    minimumContrastRatio: 4.5,
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa', cursorAccent: '#000000' },
  });
  term.open($('terminal'));
  // A phone's keyboard: its Return sends the line, and it neither corrects
  // nor capitalises what is typed.
  for (const [a, v] of [['enterkeyhint', 'send'], ['autocapitalize', 'off'], ['autocomplete', 'off'],
    ['autocorrect', 'off'], ['spellcheck', 'false']]) term.textarea.setAttribute(a, v);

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

  // What a key pressed means: {entrada} for a key the game takes, {texto}
  // for a letter (or a dead key that makes one) that the terminal types, or
  // null for a key the game does not know, which is not typed, as at the
  // terminal, or that belongs to the browser (Alt and Meta combinations,
  // Ctrl-C with text selected to copy it, Ctrl-V to paste, Shift-Tab out).
  function clasificar(ev) {
    if (ev.metaKey) return null;
    if (ev.altKey && !ev.ctrlKey) {
      const letra = /^[a-z]$/i.test(ev.key) ? ev.key.toLowerCase()
        : /^Key[A-Z]$/.test(ev.code) ? ev.code.slice(3).toLowerCase() : '';
      return letra && nombres.has('Alt+' + letra) ? { entrada: 'K0Alt+' + letra } : null;
    }
    if (ev.ctrlKey && !ev.altKey) {
      const k = ev.key.toLowerCase();
      // Ctrl-C copies what is selected, on the screen or on the page.
      if (k === 'c' && (term.hasSelection() || !getSelection().isCollapsed)) return null;
      return nombres.has('Ctrl+' + k) ? { entrada: 'K1' + k } : null;
    }
    if (ev.key === 'Tab' && ev.shiftKey) return null;
    if (nombres.has(ev.key)) return { entrada: 'K0' + ev.key };
    // One character: AltGr's too (Ctrl and Alt together).
    if ([...ev.key].length === 1 || ev.key === 'Dead') return { texto: true };
    return null;
  }

  term.attachCustomKeyEventHandler((ev) => {
    if (terminado) {
      if (ev.type === 'keydown' && ev.key === 'Enter') location.reload();
      return false;
    }
    if (ev.isComposing || ev.keyCode === 229) return true;
    const c = clasificar(ev);
    if (c && c.texto) return true;
    if (c) {
      ev.preventDefault();
      if (ev.type === 'keydown') meter(c.entrada);
    }
    return false;
  });
  // Whatever escape sequence the terminal still makes of a key is no text.
  term.onData((d) => meterTexto(d.replace(/\x1b(\[[0-?]*[ -/]*[@-~]|O.)?/g, '')));

  // A phone's Return, where its keyboard sends no key for it but a line
  // break for the text.
  term.textarea.addEventListener('beforeinput', (ev) => {
    if (ev.inputType !== 'insertLineBreak' && ev.inputType !== 'insertParagraph') return;
    ev.preventDefault();
    if (!terminado) meter('K0Enter');
    else location.reload();
  });
  $('terminal').addEventListener('click', () => term.focus());

  // Keys typed anywhere on the page go to the game (and the focus with
  // them), except in a text field, and except what works the page's own
  // controls: Tab between them, Return and the space bar on a button, the
  // arrows and the page keys in the log or the map.
  const TECLAS_DE_DESPLAZAR = /^(Arrow|Page|Home$|End$)/;
  function esCampoDeTexto(e) {
    if (e.isContentEditable || e.tagName === 'TEXTAREA' || e.tagName === 'SELECT') return true;
    return e.tagName === 'INPUT' &&
      !['button', 'submit', 'reset', 'checkbox', 'radio', 'file', 'range', 'color', 'image'].includes(e.type);
  }
  document.addEventListener('keydown', (ev) => {
    const e = ev.target;
    if (ev.defaultPrevented || !(e instanceof Element) || term.element.contains(e) || esCampoDeTexto(e)) return;
    if (ev.key === 'Tab') return;
    if ((ev.key === 'Enter' || ev.key === ' ') && e.closest('button, summary, a[href], input, label, [role="button"]'))
      return;
    if (TECLAS_DE_DESPLAZAR.test(ev.key) && e.closest('#registro, .panel .cuerpo')) return;
    if (terminado) {
      if (ev.key === 'Enter') location.reload();
      return;
    }
    const c = clasificar(ev);
    if (!c) return;
    ev.preventDefault();
    if (c.entrada) meter(c.entrada);
    else if (ev.key !== 'Dead') meterTexto(ev.key);
    term.focus();
  });

  // ---- the log and the status bar ------------------------------------
  const registro = $('registro');
  // The lines stand in blocks of a hundred, each laid out on its own: a line
  // added or dropped lays out its block and not the whole log.
  const MAXIMO_DE_LINEAS = 2000;
  const LINEAS_POR_BLOQUE = 100;
  let lineas = 0;
  const PROMPT = 'TLV:>';
  let provisional = null;
  // Whether the log stands at its end, as the player last left it: kept by
  // its scroll events, so that a line added reads nothing of the layout.
  // It is scrolled down once for all the lines added in one go (a turn's:
  // the game hands the browser its thread back when it waits again).
  let alFinal = true;
  let porBajar = false;
  registro.addEventListener('scroll', () => {
    alFinal = registro.scrollHeight - registro.scrollTop - registro.clientHeight < 8;
  }, { passive: true });
  function bajar() {
    porBajar = false;
    if (alFinal) registro.scrollTop = registro.scrollHeight;
  }
  function pedirBajar() {
    if (porBajar) return;
    porBajar = true;
    queueMicrotask(bajar);
  }
  $('plegable-registro').addEventListener('toggle', pedirBajar);

  // A line's text; the prompt is shown but not read out: a screen reader
  // says what was typed after it, and what the game answers.
  function rellenar(p, texto) {
    if (!texto.startsWith(PROMPT)) {
      p.textContent = texto;
      return;
    }
    const s = document.createElement('span');
    s.className = 'prompt';
    s.setAttribute('aria-hidden', 'true');
    s.textContent = PROMPT;
    p.replaceChildren(s, texto.slice(PROMPT.length));
  }

  function anadir(texto, clase) {
    const p = document.createElement('p');
    if (texto === '') {
      p.className = 'blanco';
      p.setAttribute('aria-hidden', 'true');
    } else {
      rellenar(p, texto);
      if (clase) p.className = clase;
    }
    let b = registro.lastElementChild;
    if (!b || b.childElementCount >= LINEAS_POR_BLOQUE) {
      b = document.createElement('div');
      b.className = 'bloque';
      registro.appendChild(b);
    }
    b.appendChild(p);
    ++lineas;
    while (lineas > MAXIMO_DE_LINEAS) quitar(registro.firstElementChild.firstElementChild);
    pedirBajar();
    return p;
  }

  function quitar(p) {
    const b = p.parentElement;
    p.remove();
    --lineas;
    if (!b.firstElementChild) b.remove();
  }

  // The notices of src/platform/web_log.hpp, in the order of its enum.
  const AVISOS = [
    (t) => anadir(t),
    (t) => { provisional = anadir(t, 'provisional'); },
    (t) => {
      if (!provisional) { if (t !== '') anadir(t); return; }
      const antes = provisional.textContent;
      // What was typed after the prompt (or the answer after a question) is
      // added to the line, so that only it is read out.
      if (t === '') quitar(provisional);
      else if (t.startsWith(antes)) provisional.append(t.slice(antes.length));
      else rellenar(provisional, t);
      provisional.classList.remove('provisional');
      provisional = null;
      pedirBajar();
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

  // ---- saved games, their maps and transcripts -------------------------
  // Kept in the browser's storage by the game's module (web/almacen.js,
  // Module.almacen); read afresh each time, so that what another tab of
  // the page saved or deleted is seen here too.
  const almacen = () => Module.almacen;
  const avisoFicheros = $('aviso-ficheros');
  // The game's own checks and name cleaning, once its module has loaded.
  let listo = false;
  const avisar = (texto) => { avisoFicheros.textContent = texto; };

  const esSav = (n) => /\.sav$/i.test(n);
  const esMap = (n) => /\.map$/i.test(n);
  const esScr = (n) => /\.scr$/i.test(n);
  const base = (n) => n.slice(0, -4);
  // The map that goes with a saved game: the same name, .MAP in any case.
  const mapaDe = (sav, nombres) => nombres.find((n) => esMap(n) && base(n) === base(sav)) || null;
  const partidaDe = (map, nombres) => nombres.find((n) => esSav(n) && base(n) === base(map)) || null;

  // A file handed to the browser as a download.
  function entregar(nombre, datos) {
    const tipo = esScr(nombre) ? 'text/plain;charset=utf-8' : 'application/octet-stream';
    const url = URL.createObjectURL(new Blob([datos], { type: tipo }));
    const a = document.createElement('a');
    a.href = url;
    a.download = nombre;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  // A saved game goes with its map, so that the terminal version (or
  // another browser) draws the same map when the game is loaded there.
  async function descargar(nombre) {
    try {
      const nombres = (await almacen().lista()).map((f) => f.nombre);
      const mapa = esSav(nombre) ? mapaDe(nombre, nombres) : null;
      const datos = await almacen().leer(nombre);
      const datosMapa = mapa ? await almacen().leer(mapa) : null;
      if (!datos) {
        avisar(nombre + ' ya no está en este navegador: se ha borrado en otra pestaña.');
        return;
      }
      entregar(nombre, datos);
      if (datosMapa) entregar(mapa, datosMapa);
    } catch (e) {
      avisar('No se ha podido leer ' + nombre + ' en el navegador.');
    }
    term.focus();
  }

  async function borrar(nombre) {
    const nombres = (await almacen().lista().catch(() => [])).map((f) => f.nombre);
    const mapa = esSav(nombre) ? mapaDe(nombre, nombres) : null;
    if (esScr(nombre) && almacen().textoAbierto(nombre)) {
      avisar('La transcripción ' + nombre + ' sigue abierta: teclea UNSCRIPT antes de borrarla.');
      term.focus();
      return;
    }
    const que = esSav(nombre) ? 'la partida ' + nombre + (mapa ? ' y su mapa' : '')
      : esScr(nombre) ? 'la transcripción ' + nombre : 'el mapa ' + nombre;
    if (!window.confirm('¿Borrar ' + que + ' de este navegador? No se puede deshacer.')) return;
    try {
      await almacen().borrar(nombre);
      if (mapa) await almacen().borrar(mapa);
      avisar((mapa ? 'Se han borrado ' : 'Se ha borrado ') + que + '.');
    } catch (e) {
      avisar('No se ha podido borrar ' + nombre + ' del navegador.');
    }
    // Back to the game: the button has gone with the file.
    term.focus();
  }

  function boton(texto, etiqueta, dato, valor, accion) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = texto;
    b.setAttribute('aria-label', etiqueta);
    b.dataset[dato] = valor;
    b.addEventListener('click', accion);
    return b;
  }

  // The list beside the screen: each saved game with its map, each
  // transcript, each map left without its game; a button to download and
  // one to delete each.
  let firma = null;
  let conocidos = null;
  let listando = Promise.resolve();
  function listar() {
    listando = listando.then(listarYa, listarYa);
    return listando;
  }
  async function listarYa() {
    let ficheros;
    try {
      ficheros = await almacen().lista();
    } catch (e) {
      return;
    }
    const nombres = ficheros.map((f) => f.nombre);
    const entradas = [];
    for (const n of nombres) {
      if (esSav(n)) entradas.push({ nombre: n, mapa: mapaDe(n, nombres) });
      else if (esScr(n)) entradas.push({ nombre: n });
      else if (esMap(n) && !partidaDe(n, nombres)) entradas.push({ nombre: n, suelto: true });
    }
    // A transcript just begun is offered at once.
    if (conocidos)
      for (const n of nombres)
        if (esScr(n) && !conocidos.has(n))
          avisar('La transcripción ' + n + ' se guarda en el navegador: descárgala cuando quieras con su botón.');
    conocidos = new Set(nombres);
    // Only a change of names changes the list (a transcript grows every
    // turn, and a button with the focus must stay where it is).
    const nueva = JSON.stringify(entradas);
    if (nueva === firma) return;
    firma = nueva;
    const lista = $('ficheros');
    // The button that had the focus keeps it.
    const foco = lista.contains(document.activeElement) ? { ...document.activeElement.dataset } : null;
    lista.replaceChildren();
    for (const e of entradas) {
      const li = document.createElement('li');
      const n = document.createElement('span');
      n.className = 'nombre';
      n.textContent = e.nombre;
      li.append(n);
      if (e.mapa) li.append(' (con su mapa)');
      if (e.suelto) li.append(' (un mapa sin su partida)');
      li.append(' ', boton('Descargar', 'Descargar ' + e.nombre + (e.mapa ? ' y su mapa' : ''), 'fichero', e.nombre,
        () => descargar(e.nombre)));
      li.append(' ', boton('Borrar', 'Borrar ' + e.nombre, 'borrar', e.nombre, () => borrar(e.nombre)));
      lista.appendChild(li);
    }
    $('sin-ficheros').hidden = entradas.length > 0;
    if (foco) {
      const igual = (b) => b.dataset.fichero === foco.fichero && b.dataset.borrar === foco.borrar;
      const b = Array.from(lista.querySelectorAll('button')).find(igual);
      if (b) b.focus();
    }
  }

  // ---- uploads -----------------------------------------------------------
  // Bytes handed to the game's code, which answers at once.
  function conBytes(listas, f) {
    const punteros = listas.map((d) => {
      const p = Module._malloc(Math.max(d.length, 1));
      Module.HEAPU8.set(d, p);
      return p;
    });
    try {
      return f(...punteros.flatMap((p, i) => [p, listas[i].length]));
    } finally {
      punteros.forEach((p) => Module._free(p));
    }
  }
  const examinar = (d) => conBytes([d], (p, n) => Module._talvino_examinar_partida(p, n));
  const mapaSirve = (sav, map) => conBytes([sav, map], (a, n, b, m) => Module._talvino_mapa_de_la_partida(a, n, b, m));
  // The name SALVAR gives these words (letters and digits, up to the first
  // dot), and so the one CARGAR finds the game by.
  function nombreLimpio(original) {
    const n = Module.lengthBytesUTF8(original) + 1;
    const p = Module._malloc(n);
    try {
      Module.stringToUTF8(original, p, n);
      return Module.UTF8ToString(Module._talvino_nombre_de_partida(p));
    } finally {
      Module._free(p);
    }
  }
  const TAMANOS = [595, 596];

  // Why a saved game cannot be played, or null when CARGAR would take it.
  function porQueNo(f, datos) {
    if (f.size === 0) return f.name + ' está vacío: no es una partida salvada.';
    if (!TAMANOS.includes(f.size))
      return f.name + ' no es una partida salvada de Talvino: tiene ' + f.size.toLocaleString('es') +
        ' bytes, y una partida tiene 596.';
    switch (examinar(datos)) {
      case 0: return null;
      case 2: return f.name + ' no se puede jugar: sus datos se han cambiado fuera del juego.';
      default: return f.name + ' no se puede jugar: está dañada.';
    }
  }

  async function subir(ficheros) {
    const dichos = [];
    let nombres;
    try {
      nombres = (await almacen().lista()).map((f) => f.nombre);
    } catch (e) {
      avisar('El navegador no deja guardar partidas ahora: no se ha subido nada.');
      return;
    }
    const partidas = new Map();  // cleaned name -> {fichero, datos}
    const mapas = new Map();
    for (const f of ficheros) {
      const sav = esSav(f.name);
      if (!sav && !esMap(f.name)) {
        dichos.push(f.name + ' no es una partida salvada (un fichero .SAV) ni su mapa (.MAP).');
        continue;
      }
      const limpio = nombreLimpio(f.name);
      if (!limpio) {
        dichos.push('El nombre de ' + f.name + ' no tiene letras ni cifras con las que guardarlo: cámbialo y súbelo otra vez.');
        continue;
      }
      // A map is never near this size; a saved game is checked below.
      const datos = f.size <= 65536 ? new Uint8Array(await f.arrayBuffer()) : new Uint8Array(0);
      if (sav) {
        const error = porQueNo(f, datos);
        if (error) dichos.push(error);
        else partidas.set(limpio, { fichero: f, datos });
      } else {
        mapas.set(limpio, { fichero: f, datos });
      }
    }
    for (const [limpio, p] of partidas) {
      // An earlier game of that name is this one's in another case
      // (FINALTLV.SAV, partida.sav): it is replaced, if the player agrees.
      const nombre = nombres.find((n) => esSav(n) && base(n).toLowerCase() === limpio.toLowerCase()) ||
        limpio + '.SAV';
      const habia = nombres.includes(nombre);
      if (habia && !window.confirm('Ya hay una partida ' + nombre + ' en este navegador. ¿La cambias por ' +
          p.fichero.name + '?')) {
        dichos.push('No se ha subido ' + p.fichero.name + ': sigue la partida ' + nombre + ' que había.');
        mapas.delete(limpio);
        continue;
      }
      const m = mapas.get(limpio);
      mapas.delete(limpio);
      const mapaViejo = mapaDe(nombre, nombres);
      const mapa = m && mapaSirve(p.datos, m.datos) ? m : null;
      try {
        await almacen().escribir(nombre, p.datos);
        // The old game's map is not this one's.
        if (mapaViejo && (!mapa || mapaViejo !== base(nombre) + '.MAP')) await almacen().borrar(mapaViejo);
        if (mapa) await almacen().escribir(base(nombre) + '.MAP', mapa.datos);
      } catch (e) {
        dichos.push('No se ha podido guardar ' + p.fichero.name + ' en el navegador' +
          (e && e.lleno ? ': no le queda sitio.' : '.'));
        continue;
      }
      let dicho = 'Partida subida como ' + nombre + (habia ? ' (en lugar de la que había)' : '') +
        (mapa ? ', con su mapa' : '') + '. Para jugarla, teclea: CARGAR ' + base(nombre).toUpperCase();
      if (m && !mapa) dicho += '. El mapa ' + m.fichero.name + ' no es el de esa partida: no se ha subido.';
      dichos.push(dicho);
    }
    // A map on its own goes beside the game it was saved with.
    for (const [limpio, m] of mapas) {
      const sav = nombres.find((n) => esSav(n) && base(n).toLowerCase() === limpio.toLowerCase());
      const datosSav = sav ? await almacen().leer(sav).catch(() => null) : null;
      if (!datosSav || !mapaSirve(datosSav, m.datos)) {
        dichos.push(m.fichero.name + ' no es el mapa de ninguna partida guardada aquí: súbelo junto con su .SAV.');
        continue;
      }
      try {
        const viejo = mapaDe(sav, nombres);
        if (viejo && viejo !== base(sav) + '.MAP') await almacen().borrar(viejo);
        await almacen().escribir(base(sav) + '.MAP', m.datos);
        dichos.push('Mapa subido como ' + base(sav) + '.MAP, junto a su partida ' + sav + '.');
      } catch (e) {
        dichos.push('No se ha podido guardar ' + m.fichero.name + ' en el navegador.');
      }
    }
    avisar(dichos.join(' '));
  }

  $('subir').addEventListener('change', async (ev) => {
    const ficheros = Array.from(ev.target.files);
    ev.target.value = '';
    if (!ficheros.length) return;
    if (!listo) {
      avisar('Espera a que Talvino acabe de cargar, y súbela otra vez.');
      return;
    }
    await subir(ficheros);
    term.focus();
  });

  // What the storage is, and what goes wrong with it, said beside the list.
  function prepararAlmacen() {
    if (almacen().tipo() === 'memoria') {
      $('sobre-ficheros').textContent = 'Este navegador no deja a las páginas guardar datos: lo que guarden ' +
        'SALVAR y SCRIPT dura solo mientras no cierres ni recargues la página. Descárgalo para conservarlo.';
    }
    almacen().alFallar((f) => {
      avisar(f.lleno ? 'El navegador no tiene sitio para guardar más: borra alguna partida o transcripción de la ' +
        'lista, o haz sitio en el navegador.' : 'El almacenamiento del navegador ha fallado: ' + f.que + '.');
    });
    almacen().alCambiar(() => listar());
    // Back to this tab: what the others did meanwhile.
    window.addEventListener('focus', () => listar());
    listar();
  }

  // ---- leaving the page ------------------------------------------------
  // Closing, reloading or leaving the page cuts the game off, as a closed
  // terminal does: the game in play is kept as the rescue, which the next
  // visit offers.  A page only hidden may be thrown away by the browser
  // unseen, so it is kept then too, and put back as it was if the page is
  // shown again.  During a fight the browser asks first.
  function alIrse() {
    if (!listo || terminado) return;
    try { Module._talvino_al_irse(); } catch (e) { console.error(e); }
  }
  window.addEventListener('pagehide', alIrse);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') alIrse();
    else if (listo) { almacen().volver(); listar(); }
  });
  window.addEventListener('pageshow', (ev) => { if (ev.persisted && listo) almacen().volver(); });
  window.addEventListener('beforeunload', (ev) => {
    if (!listo || terminado || !Module._talvino_en_pelea()) return;
    ev.preventDefault();
    ev.returnValue = '';
  });

  // ---- panels beside the terminal ------------------------------------
  // Other screens of the game (a map) can keep a panel here: a section
  // with a heading that folds away, made the first time it is asked for.
  // Its text is kept in view around the cell `foco` ({col, fila}, from 0).
  function panel(nombre, opciones = {}) {
    const id = 'panel-' + nombre.replace(/[^a-z0-9_-]/gi, '_');
    let s = document.getElementById(id);
    if (!s) {
      s = document.createElement('details');
      s.id = id;
      s.className = 'panel plegable';
      s.open = true;
      const resumen = document.createElement('summary');
      const h = document.createElement('h2');
      h.id = id + '-titulo';
      resumen.appendChild(h);
      s.setAttribute('aria-labelledby', h.id);
      const cuerpo = document.createElement('div');
      cuerpo.className = 'cuerpo';
      cuerpo.tabIndex = 0;
      cuerpo.setAttribute('role', 'region');
      cuerpo.setAttribute('aria-labelledby', h.id);
      s.append(resumen, cuerpo);
      $('paneles').appendChild(s);
      s.addEventListener('toggle', () => enfocar(s));
      recordarPlegado(s);
    }
    s.querySelector('h2').textContent = opciones.titulo || s.querySelector('h2').textContent || nombre;
    if (opciones.texto !== undefined) s.querySelector('.cuerpo').textContent = opciones.texto;
    if (opciones.oculto !== undefined) s.hidden = !!opciones.oculto;
    if (opciones.foco) s.foco = opciones.foco;
    enfocar(s);
    return s.querySelector('.cuerpo');
  }

  // A panel folded stays folded on the next visit (where the browser keeps
  // the page's settings).
  function recordarPlegado(d) {
    const clave = 'talvino.plegado.' + d.id;
    try {
      if (localStorage.getItem(clave) === '1') d.open = false;
    } catch (e) { /* no storage: every panel starts open */ }
    d.addEventListener('toggle', () => {
      try { localStorage.setItem(clave, d.open ? '0' : '1'); } catch (e) { /* not kept */ }
    });
  }
  document.querySelectorAll('details.plegable').forEach(recordarPlegado);

  // The width of a letter in a font, measured once (off the page's layout).
  const anchos = new Map();
  function anchoDeLetra(fuente) {
    if (!anchos.has(fuente)) {
      const ctx = document.createElement('canvas').getContext('2d');
      ctx.font = fuente;
      anchos.set(fuente, ctx.measureText('─'.repeat(20)).width / 20);
    }
    return anchos.get(fuente);
  }

  // Scrolls a panel's text so that its focus stands in the middle.
  function enfocar(s) {
    const f = s.foco;
    const cuerpo = s.querySelector('.cuerpo');
    if (!f || f.col < 0 || f.fila < 0 || !s.open || s.hidden) return;
    const e = getComputedStyle(cuerpo);
    const ancho = anchoDeLetra(`${e.fontSize} ${e.fontFamily}`);
    const alto = parseFloat(e.lineHeight);
    cuerpo.scrollLeft = parseFloat(e.paddingLeft) + (f.col + 0.5) * ancho - cuerpo.clientWidth / 2;
    cuerpo.scrollTop = parseFloat(e.paddingTop) + (f.fila + 0.5) * alto - cuerpo.clientHeight / 2;
  }
  window.addEventListener('resize', () => document.querySelectorAll('#paneles .panel').forEach(enfocar));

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
    listo = true;
    prepararAlmacen();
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

  // carga.js fetches the game and starts it; once loaded, it runs here.
  Module.noInitialRun = true;
  Module.onRuntimeInitialized = arrancar;
  Module.print = (t) => console.log(t);
  Module.printErr = (t) => console.warn(t);

  // What a test (or a curious player) can ask of the page.
  window.talvino = {
    // A row of the screen (1 to 25) as the terminal shows it.
    fila: (n) => {
      const l = term.buffer.active.getLine(n - 1);
      return l ? l.translateToString(true).replace(/\s+$/, '') : '';
    },
    pantalla: () => Array.from({ length: 25 }, (_, i) => window.talvino.fila(i + 1)),
    barra: () => $('barra').textContent,
    registro: () => Array.from(registro.querySelectorAll('p'), (p) => p.textContent),
    // The waits the game asked for, and when.
    esperas,
    // The game is waiting for a key (or its next due event) with nothing
    // typed still to take.
    esperando: () => Module.pagina.esperando(),
    // Every write begun so far confirmed (or failed).
    guardado: () => almacen().guardado(),
    ficheros: () => almacen().lista(),
    estado: null,
    panel,
    // For the page's other scripts: the terminal, a key pressed by name (as
    // the game names it) and whether the game takes it.
    terminal: term,
    pulsar: (nombre) => meter('K0' + nombre),
    // Text typed, as the keyboard types it.
    teclear: (texto) => meterTexto(texto),
    conoce: (nombre) => nombres.has(nombre),
  };
})();
