#!/usr/bin/env node
// The web page in a headless Chromium (Debian's, driven by puppeteer-core):
// one case of play at a time, each in a fresh browser with a profile of
// its own, against the page served from this machine.
//
//   node pagina_test.cjs CASE SITE_DIR ARTEFACT_DIR
//
// partida   the title, the prompt (a screenshot is kept), the opening
//           commands, the status bar, a fight whose round comes with no key
//           pressed, SALVAR, a reload of the page, CARGAR and the state
//           back; and the page idle while the game waits
// ficheros  SCRIPT and its download, a saved game downloaded and uploaded
//           again, and (given TALVINO_ESCRITORIO, the terminal build) games
//           moved between the terminal and the browser both ways
// teclas    the line editor's keys, F1 to F10, Ctrl-C at the prompt, SISTEMA
// final     the end menu's new game in the page, FIN, and the page's end;
//           the log region and the panel other screens can use
// deshacer  DESHACER typed and Alt-U, refused in a fight, from the end
//           menu after the death it brings; CARGAR's list and SALVAR's
//           question over the page's storage, both answers
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Pagina, correr, linea, contiene, pausa } = require('./apoyo.cjs');

// Before the page's own scripts: every timer and animation frame the page
// sets, and when each fires, so that the page's idleness can be measured.
function vigilarTemporizadores() {
  const registro = (window.__temporizadores = []);
  const st = window.setTimeout, si = window.setInterval, raf = window.requestAnimationFrame;
  window.setTimeout = function (f, ms, ...a) {
    const t = { tipo: 'timeout', ms: ms || 0, creado: performance.now(), disparado: null };
    registro.push(t);
    return st.call(window, function () { t.disparado = performance.now(); return typeof f === 'function' ? f.apply(this, arguments) : undefined; }, ms, ...a);
  };
  window.setInterval = function (f, ms, ...a) {
    const t = { tipo: 'interval', ms: ms || 0, creado: performance.now(), disparos: [] };
    registro.push(t);
    return si.call(window, function () { t.disparos.push(performance.now()); return f.apply(this, arguments); }, ms, ...a);
  };
  window.requestAnimationFrame = function (f) {
    const t = { tipo: 'raf', creado: performance.now(), disparado: null };
    registro.push(t);
    return raf.call(window, (x) => { t.disparado = performance.now(); f(x); });
  };
}

// The page as these cases open it: a wide window, every timer watched.
const abrir = (browser, base, opciones) =>
  Pagina.abrir(browser, base, { opciones, ventana: { width: 1400, height: 900 }, antes: vigilarTemporizadores });

// ---- the cases -------------------------------------------------------------
const casos = {};

casos.partida = async ({ browser, base, artefactos }) => {
  const p = await abrir(browser, base, '--seed=1');
  await p.empezar();
  const foto = path.join(artefactos, 'pagina-en-el-prompt.png');
  await p.page.screenshot({ path: foto });
  assert.ok(fs.statSync(foto).size > 10000, 'the screenshot is empty');

  // The status bar at the top of the screen, and beside it.
  assert.match(await p.fila(1), /^ Salida norte de Wina +0 puntos de 136 *$/);
  assert.strictEqual(await p.barra(), 'Salida norte de Wina · 0 puntos de 136');
  const log = await p.registro();
  contiene(log, "dicen 'Wina'", 'the log');

  let r = await p.respuesta('n');
  contiene(r, 'Te encuentras en una bifurcación del camino');
  assert.match(await p.fila(1), /^ Bifurcación +0 puntos de 136/);
  // Beside the terminal, the map of the places walked, kept up each turn.
  const mapa = await p.eval(() => {
    const s = document.getElementById('panel-mapa');
    return s && { titulo: s.querySelector('h2').textContent, texto: s.querySelector('.cuerpo').textContent };
  });
  assert.ok(mapa, 'no map panel');
  assert.strictEqual(mapa.titulo, 'Mapa');
  contiene([mapa.texto], 'Bifurcación', 'the map panel');
  contiene([mapa.texto], 'Salida', 'the map panel');
  r = await p.respuesta('n');
  linea(r, 'Aquí hay un pedrusco.');
  linea(await p.respuesta('coge piedra'), 'Coges el pedrusco.');
  await p.respuesta('s');
  for (const d of ['e', 'e', 'e']) await p.respuesta(d);
  r = await p.respuesta('n');
  linea(r, 'Un pequeño cervatillo se halla aquí, paciendo tranquilamente.');
  linea(await p.respuesta('agresiva'), 'Táctica agresiva.');

  // The fight goes on with no key pressed: a round comes by itself.
  const lineasAntes = (await p.registro()).length;
  linea(await p.respuesta('atacar ciervo'), 'Atacas al lindo cervatillo.');
  const desde = Date.now();
  await p.page.waitForFunction((n) => talvino.registro().slice(n).some((l) => l.endsWith('(...)')),
    { timeout: 12000, polling: 100 }, lineasAntes);
  const tardo = Date.now() - desde;
  assert.ok(tardo > 1500, `the round came too soon (${tardo} ms)`);
  const ronda = (await p.registro()).slice(lineasAntes);
  assert.ok(ronda.some((l) => /cervatillo/.test(l) && !/Atacas/.test(l)), 'no round:\n' + ronda.join('\n'));
  assert.ok((await p.pantalla()).some((l) => l.endsWith(' (...)')), 'the round mark is not on the screen');

  // Until the fawn has fallen.
  await p.page.waitForFunction(() => talvino.registro().some((l) => l.includes('cervaticidio')) &&
    talvino.esperando(), { timeout: 60000, polling: 200 });
  await p.esperarPrompt();
  const info = await p.respuesta('info');
  contiene(info, 'Eres Talvino de nivel');
  const barraAntes = await p.barra();

  // Saved in the browser, 596 bytes, with its map.
  linea(await p.respuesta('salvar prueba'), 'De acuerdo. Situación prueba.SAV salvada.');
  await p.eval(() => talvino.guardado());
  const ficheros = await p.eval(() => talvino.ficheros());
  assert.deepStrictEqual(ficheros, [{ nombre: 'prueba.MAP', bytes: 408 }, { nombre: 'prueba.SAV', bytes: 596 }]);

  // Another page load: a new game, and the saved one is still there.
  await p.page.reload();
  await p.listo();
  await p.empezar();
  linea(await p.respuesta('inventario'), 'No tienes ningún objeto.');
  r = await p.respuesta('cargar prueba');
  linea(r, 'Ok.');
  contiene(r, 'cervatillo', 'the place on loading');
  linea(await p.respuesta('inventario'), '- pedrusco');
  assert.deepStrictEqual(await p.respuesta('info'), info);
  assert.strictEqual(await p.barra(), barraAntes);

  // Idle at the prompt: the main thread does next to nothing, and the only
  // timers that fire are the game's own, set for its next due event.
  await pausa(1000);
  const cdp = await p.page.createCDPSession();
  await cdp.send('Performance.enable');
  const tarea = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = await p.eval(() => performance.now());
  const ocupado0 = await tarea();
  const VENTANA = 8000;
  await pausa(VENTANA);
  const ocupado = (await tarea()) - ocupado0;
  const t1 = await p.eval(() => performance.now());
  const visto = await p.eval((t0, t1) => {
    const en = (t) => t !== null && t >= t0 && t <= t1;
    const tm = window.__temporizadores;
    return {
      timeouts: tm.filter((t) => t.tipo === 'timeout' && en(t.disparado)).map((t) => ({ ms: t.ms, creado: t.creado })),
      intervalos: tm.filter((t) => t.tipo === 'interval').map((t) => t.disparos.filter(en).length).reduce((a, b) => a + b, 0),
      cuadros: tm.filter((t) => t.tipo === 'raf' && en(t.disparado)).length,
      esperas: talvino.esperas.filter((e) => e.desde >= t0 - 60000 && e.desde <= t1),
    };
  }, t0, t1);
  console.log(`idle ${VENTANA} ms: main thread busy ${(ocupado * 1000).toFixed(1)} ms, ` +
    `${visto.timeouts.length} timers fired (${visto.timeouts.map((t) => t.ms).join(', ')} ms), ` +
    `${visto.cuadros} animation frames, game waits ${visto.esperas.map((e) => e.ms).join(', ')} ms`);
  assert.ok(ocupado < 0.1, `the main thread was busy ${ocupado.toFixed(3)} s of ${VENTANA / 1000} s`);
  assert.strictEqual(visto.intervalos, 0, 'an interval timer fired while the game waited');
  for (const t of visto.timeouts) {
    // Each timer is one the game asked for: its delay is the wait the game
    // worked out for its next due event, which it asked for just then.
    const suya = visto.esperas.some((e) => e.ms === t.ms && Math.abs(e.desde - t.creado) < 5);
    assert.ok(suya, `a timer of ${t.ms} ms that the game did not ask for`);
  }
  assert.ok(visto.timeouts.length <= Math.ceil(VENTANA / 900) + 1, `${visto.timeouts.length} timers in ${VENTANA} ms`);
};

casos.ficheros = async ({ browser, base, descargas }) => {
  const p = await abrir(browser, base, '/P --seed=1');
  await p.esperarPrompt();
  const cdp = await p.page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas });
  const descargar = async (nombre) => {
    const f = path.join(descargas, nombre);
    if (fs.existsSync(f)) fs.unlinkSync(f);
    await p.page.click(`button[data-fichero="${nombre}"]`);
    for (let i = 0; i < 100 && !fs.existsSync(f); ++i) await pausa(100);
    assert.ok(fs.existsSync(f), `${nombre} was not downloaded`);
    await pausa(200);
    return fs.readFileSync(f);
  };

  // SCRIPT: the transcript is offered for download.
  let r = await p.respuesta('script diario');
  linea(r, 'Iniciando script: diario.SCR');
  await p.respuesta('n');
  linea(await p.respuesta('unscript'), 'Ok.');
  await p.eval(() => talvino.guardado());
  const aviso = await p.eval(() => document.getElementById('aviso-ficheros').textContent);
  assert.match(aviso, /diario\.SCR/);
  const scr = (await descargar('diario.SCR')).toString('utf8');
  assert.match(scr, /El Poder de la Zelmarion \(Script File\)/);
  assert.match(scr, /Te encuentras en una bifurcación del camino/);
  assert.ok(scr.includes('\r\n'), 'the transcript keeps its DOS line ends');

  // A saved game downloaded is the game's file, byte for byte.
  linea(await p.respuesta('salvar viaje'), 'De acuerdo. Situación viaje.SAV salvada.');
  await p.eval(() => talvino.guardado());
  const sav = await descargar('viaje.SAV');
  assert.strictEqual(sav.length, 596);
  const guardada = Buffer.from(await p.eval(async () => Array.from(await Module.almacen.leer('viaje.SAV'))));
  assert.ok(sav.equals(guardada), 'the download differs from the saved game');

  // Uploaded under another name, it loads under the name the page gives.
  const copia = path.join(descargas, 'Copia de Viaje.SAV');
  fs.copyFileSync(path.join(descargas, 'viaje.SAV'), copia);
  const subir = async (fichero) => {
    const input = await p.page.$('#subir');
    await input.uploadFile(fichero);
    await p.page.waitForFunction(() => /subida/.test(document.getElementById('aviso-ficheros').textContent),
      { timeout: 10000 });
    return p.eval(() => document.getElementById('aviso-ficheros').textContent);
  };
  assert.match(await subir(copia), /copiadeviaje\.SAV.*CARGAR COPIADEVIAJE/);
  await p.eval(() => { document.getElementById('aviso-ficheros').textContent = ''; });
  await p.respuesta('s');
  r = await p.respuesta('cargar copiadeviaje');
  linea(r, 'Ok.');
  contiene(r, 'Te encuentras en una bifurcación del camino');
  assert.match(await p.barra(), /^Bifurcación · /);

  // What is not a saved game is refused by the page.
  const otro = path.join(descargas, 'notas.txt');
  fs.writeFileSync(otro, 'hola');
  await (await p.page.$('#subir')).uploadFile(otro);
  await p.page.waitForFunction(() => /no es una partida/.test(document.getElementById('aviso-ficheros').textContent));

  // Between the terminal and the browser, both ways.
  const escritorio = process.env.TALVINO_ESCRITORIO;
  if (!escritorio) {
    console.log('TALVINO_ESCRITORIO not given: saved games are not moved to and from the terminal build');
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tlv-escritorio-'));
  try {
    const jugar = (entrada) => childProcess.execFileSync(escritorio, ['--plain', '--seed=1', '--virtual-clock'],
      { cwd: dir, input: entrada, encoding: 'utf8' });
    jugar('norte\nnorte\ncoge piedra\nsalvar terminal\n');
    await subir(path.join(dir, 'terminal.SAV'));
    r = await p.respuesta('cargar terminal');
    linea(r, 'Ok.');
    linea(await p.respuesta('inventario'), '- pedrusco');
    fs.copyFileSync(path.join(descargas, 'viaje.SAV'), path.join(dir, 'viaje.SAV'));
    const salida = jugar('cargar viaje\n');
    assert.match(salida, /Te encuentras en una bifurcación del camino/);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
};

casos.teclas = async ({ browser, base }) => {
  const p = await abrir(browser, base, '/P --seed=1');
  await p.esperarPrompt();
  const k = p.page.keyboard;

  // Home, Insert, End on the line: "orte" made "norte".
  await k.type('orte');
  await p.tecla('Home');
  await p.tecla('Insert');
  await k.type('n');
  await p.tecla('End');
  assert.strictEqual(await p.fila(25), 'TLV:>norte');
  await p.tecla('Insert');
  await k.press('Enter');
  await p.esperarTexto('Te encuentras en una bifurcación del camino');
  await p.esperarPrompt();

  // Left, Delete and Backspace.
  await k.type('surx');
  await p.tecla('ArrowLeft');
  await p.tecla('Delete');
  await p.tecla('Backspace');
  assert.strictEqual(await p.fila(25), 'TLV:>su');
  // Esc clears the line; Up brings back the last one.
  await p.tecla('Escape');
  assert.strictEqual(await p.fila(25), 'TLV:>');
  await p.tecla('ArrowUp');
  assert.strictEqual(await p.fila(25), 'TLV:>norte');
  await p.tecla('Escape');

  // F5 runs "Info" at once, and the browser does not reload the page.
  await p.eval(() => { window.__sin_recargar = true; });
  const antes = (await p.registro()).length;
  await k.press('F5');
  await p.page.waitForFunction((n) => talvino.registro().slice(n).some((l) => l.startsWith('Eres Talvino de nivel')) &&
    talvino.esperando(), { timeout: 10000 }, antes);
  assert.strictEqual(await p.eval(() => window.__sin_recargar), true);
  // F1 puts "Examina " on the line.
  await p.tecla('F1');
  assert.strictEqual(await p.fila(25), 'TLV:>Examina');
  await p.tecla('Escape');

  // Accented letters typed reach the game.
  await k.type('árbol');
  assert.strictEqual(await p.fila(25), 'TLV:>árbol');
  await p.tecla('Escape');

  // Ctrl-C at the prompt asks, as FIN does.
  await k.down('Control');
  await k.press('c');
  await k.up('Control');
  await p.esperarTexto('¿Estás seguro (S/N)?');
  await p.tecla('n');
  await p.esperarPrompt();
  contiene((await p.registro()).slice(-8), 'TLV:>fin', 'the log');

  // Ctrl-L paints the whole screen again over whatever covered it.
  await p.eval(() => Module.pagina.escribir('\x1b[0m\x1b[2J'));
  await p.page.waitForFunction(() => talvino.fila(25) === '' && talvino.esperando());
  await k.down('Control');
  await p.tecla('l');
  await k.up('Control');
  assert.strictEqual(await p.fila(25), 'TLV:>');
  assert.match(await p.fila(1), /^ Bifurcación +0 puntos de 136/);

  // SISTEMA has no shell to run here.
  linea(await p.respuesta('sistema ls'), 'La orden SISTEMA no está disponible en el navegador.');
  linea(await p.respuesta('sistema'), 'La orden SISTEMA no está disponible en el navegador.');
  contiene(await p.respuesta('mirar'), 'Te encuentras en una bifurcación del camino');
};

casos.deshacer = async ({ browser, base }) => {
  const p = await abrir(browser, base, '/P --seed=1');
  await p.esperarPrompt();
  const k = p.page.keyboard;
  const altU = async () => {
    const antes = (await p.registro()).length;
    await k.down('Alt');
    await k.press('u');
    await k.up('Alt');
    await p.page.waitForFunction((n) => talvino.registro().length > n + 1 && talvino.fila(25).startsWith('TLV:>') &&
      talvino.esperando(), { timeout: 15000, polling: 50 }, antes);
    // From the prompt's own line, which the key filled.
    return (await p.registro()).slice(antes - 1);
  };

  // Typed, and Alt-U, which shows it on the line as typed.
  await p.respuesta('n');
  await p.respuesta('n');
  linea(await p.respuesta('coge piedra'), 'Coges el pedrusco.');
  linea(await p.respuesta('deshacer'), 'Deshecha la orden "coge piedra".');
  linea(await p.respuesta('inventario'), 'No tienes ningún objeto.');
  const r = await altU();
  linea(r, 'TLV:>deshacer', 'the log');
  linea(r, 'Deshecha la orden "n".');
  assert.match(await p.fila(1), /^ Bifurcación +0 puntos de 136/);

  // Refused in a fight; after the death it brings, the end menu's fourth
  // line gives back the game before the attack.
  linea(await p.respuesta('n'), 'Un leñador se encuentra aquí buscando un árbol para talar.');
  linea(await p.respuesta('atacar al leñador'), 'Atacas a Höltz.');
  linea(await p.respuesta('deshacer'), 'No puedes deshacer en mitad de una pelea.');
  await p.esperarTexto('D - Deshacer la última orden', 90000);
  contiene(await p.pantalla(), 'Nueva partida - Cargar situación - Volver al DOS');
  const antes = (await p.registro()).length;
  await k.press('d');
  await p.esperarPrompt();
  const vuelta = (await p.registro()).slice(antes);
  linea(vuelta, 'Deshecha la orden "atacar al leñador".');
  linea(vuelta, 'Un leñador se encuentra aquí buscando un árbol para talar.');
  linea(await p.respuesta('info'), 'Puntos de vida (HIT POINTS): 08/08');

  // SALVAR over a saved game asks: N keeps it as it was, S replaces it.
  linea(await p.respuesta('salvar aqui'), 'De acuerdo. Situación aqui.SAV salvada.');
  await p.eval(() => talvino.guardado());
  const leer = () => p.eval(async () => Array.from(await Module.almacen.leer('aqui.SAV')));
  const guardada = await leer();
  await p.respuesta('n');
  const pregunta = async (respuesta) => {
    const antes = (await p.registro()).length;
    await k.type('salvar aqui');
    await k.press('Enter');
    await p.esperarTexto('(S/N)?');
    contiene((await p.registro()).slice(antes), 'Ya existe aqui.SAV (Sendero, ');
    await k.press(respuesta);
    await p.esperarPrompt();
    return (await p.registro()).slice(antes);
  };
  linea(await pregunta('n'), 'De acuerdo: aqui.SAV queda como estaba.');
  assert.deepStrictEqual(await leer(), guardada);
  linea(await pregunta('s'), 'De acuerdo. Situación aqui.SAV salvada.');
  await p.eval(() => talvino.guardado());
  assert.notDeepStrictEqual(await leer(), guardada);

  // CARGAR alone, and with a name there is not: the list of the storage.
  let lista = await p.respuesta('cargar');
  linea(lista, 'Sintaxis: CARGAR + nombre_fichero.');
  linea(lista, 'Situaciones guardadas, la más reciente primero:');
  // (The log keeps a line without the blanks it begins with.)
  assert.ok(lista.some((l) => /^ *aqui {9}Casa de Srinik +0 puntos  \d\d\/\d\d\/\d{4} \d\d:\d\d$/.test(l)),
    lista.join('\n'));
  lista = await p.respuesta('cargar otra');
  linea(lista, 'No existe la situación otra.SAV.');
  assert.ok(lista.some((l) => l.trimStart().startsWith('aqui ')), lista.join('\n'));
};

casos.final = async ({ browser, base }) => {
  const p = await abrir(browser, base, '/P --seed=1');
  await p.esperarPrompt();

  // The log is a live region beside the screen.
  const region = await p.eval(() => {
    const r = document.getElementById('registro');
    return { role: r.getAttribute('role'), live: r.getAttribute('aria-live') };
  });
  assert.deepStrictEqual(region, { role: 'log', live: 'polite' });

  // A panel other screens (a map) can keep beside the terminal.
  await p.eval(() => talvino.panel('mapa', { titulo: 'Mapa', texto: 'Wina\n  |\nBifurcación' }));
  await p.eval(() => talvino.panel('mapa', { texto: 'Bifurcación' }));
  const panel = await p.eval(() => {
    const s = document.getElementById('panel-mapa');
    return { titulo: s.querySelector('h2').textContent, texto: s.querySelector('.cuerpo').textContent,
      etiqueta: document.getElementById(s.getAttribute('aria-labelledby')).textContent };
  });
  assert.deepStrictEqual(panel, { titulo: 'Mapa', texto: 'Bifurcación', etiqueta: 'Mapa' });

  // Killing the woodcutter ends the game: the end menu's new game is
  // played in the page.
  await p.respuesta('norte');
  await p.respuesta('norte');
  await p.respuesta('coge piedra');
  await p.page.keyboard.type('mata al leñador');
  await p.page.keyboard.press('Enter');
  for (let i = 0; i < 40; ++i) {
    await p.page.waitForFunction(() => talvino.esperando(), { timeout: 15000, polling: 50 });
    if ((await p.pantalla()).some((l) => l.includes('Nueva partida - Cargar situación - Volver al DOS'))) break;
    await p.page.keyboard.press('Enter');
  }
  await p.esperarTexto('Nueva partida - Cargar situación - Volver al DOS');
  await p.tecla('n');
  await p.esperarPrompt();
  linea(await p.respuesta('inventario'), 'No tienes ningún objeto.');
  assert.match(await p.barra(), /^Salida norte de Wina · 0 puntos de 136$/);

  // FIN ends the run; the page says so, and Return starts another.
  await p.page.keyboard.type('fin');
  await p.page.keyboard.press('Enter');
  await p.esperarTexto('¿Estás seguro (S/N)?');
  await p.page.keyboard.press('s');
  await p.page.waitForFunction(() => talvino.estado !== null, { timeout: 15000 });
  assert.strictEqual(await p.eval(() => talvino.estado), 0);
  assert.match(await p.eval(() => document.getElementById('estado-pagina').textContent), /La partida ha terminado/);
  const nav = p.page.waitForNavigation();
  await p.page.keyboard.press('Enter');
  await nav;
  await p.listo();
  await p.esperarPrompt();
};

if (require.main === module) correr(casos);
