#!/usr/bin/env node
// The saved games of the web page in a headless Chromium: where they are
// kept, what is said when they cannot be, and how they come and go.  Run as
// pagina_test.cjs is (its helpers and its runner), one case at a time:
//
//   node almacen_test.cjs CASE SITE_DIR ARTEFACT_DIR
//
// pestanas  two tabs at once: each saves its game and neither loses the
//           other's; each finds the other's at CARGAR without a reload and
//           sees it in its list
// fallos    the browser's storage throwing as it opens, failing to open and
//           full: SALVAR says the save failed, the earlier save of that name
//           is still there, the page says why
// sin-idb   a browser without IndexedDB: the game plays and saves for the
//           visit, and the page says so, in Spanish
// rescate   a fight cut off by a reload (asked first; declined, the fight
//           goes on), a tab closed, a page only hidden for a while, a game
//           ended with FIN: the rescue, and the next visit's notice
// subidas   bad uploads refused at once, each saying why; a saved game and
//           its map downloaded and uploaded together; the names uploads are
//           kept under, beside those SALVAR gives here and (given
//           TALVINO_ESCRITORIO) in the terminal build; games moved both ways
//           with their maps
// borrar    a saved game deleted from the list (asked first) with its map,
//           gone from the other tab's list, and not found by CARGAR; an open
//           transcript is not deleted
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Pagina, correr, linea, contiene, pausa } = require('./apoyo.cjs');

const ERROR_AL_SALVAR = 'Ocurrió algún error durante la creación del archivo.';
const ERROR_AL_CARGAR = 'Ocurrió algún error durante la carga del archivo.';
// CARGAR of a name with no saved game says so, and lists those there are.
const NO_EXISTE = (nombre) => [`No existe la situación ${nombre}.SAV.`, 'No hay ninguna situación guardada.'];
async function noExiste(p, nombre) {
  const r = await p.respuesta('cargar ' + nombre);
  assert.strictEqual(r[0], `No existe la situación ${nombre}.SAV.`, r.join('\n'));
  assert.ok(['Situaciones guardadas, la más reciente primero:', 'No hay ninguna situación guardada.'].includes(r[1]),
    r.join('\n'));
  assert.ok(!r.includes('Ok.'), r.join('\n'));
}

// A page of the game in a browser or one of its contexts, at its prompt;
// `preparar` runs before the page's own scripts.
async function abrir(donde, base, opciones, preparar) {
  const p = await Pagina.abrir(donde, base,
    { opciones: opciones || '/P --seed=1', ventana: { width: 1400, height: 900 }, antes: preparar });
  await p.esperarPrompt();
  return p;
}

const nombresEnLista = (p) => p.eval(() => Array.from(document.querySelectorAll('#ficheros .nombre'), (n) => n.textContent));
const ficheros = async (p) => (await p.eval(() => talvino.ficheros())).map((f) => f.nombre);
// A tab left behind another is hidden, and keeps its game as a rescue
// until it is shown again: the files but the rescues.
const esRescate = (n) => /^rescate-\d+\.(SAV|MAP)$/.test(n);
const sinRescate = (v) => v.filter((n) => !esRescate(n));
const rescates = async (p) => (await ficheros(p)).filter((n) => esRescate(n) && n.endsWith('.SAV'));
const aviso = (p) => p.eval(() => document.getElementById('aviso-ficheros').textContent);
const lugar = async (p) => (await p.barra()).split(' · ')[0];

// Until the page's list shows (or no longer shows) the file.
async function enLista(p, nombre, esta = true) {
  try {
    await p.page.waitForFunction((n, e) => Array.from(document.querySelectorAll('#ficheros .nombre'),
      (x) => x.textContent).includes(n) === e, { timeout: 10000, polling: 50 }, nombre, esta);
  } catch (e) {
    throw new Error(`${nombre} ${esta ? 'never came to' : 'never left'} the list: ${await nombresEnLista(p)}`);
  }
}

// Uploads the files at once; the page's answer.
async function subir(p, ...rutas) {
  await p.eval(() => { document.getElementById('aviso-ficheros').textContent = ''; });
  await (await p.page.$('#subir')).uploadFile(...rutas);
  await p.page.waitForFunction(() => document.getElementById('aviso-ficheros').textContent !== '',
    { timeout: 10000, polling: 50 });
  return aviso(p);
}

// The next dialog the page opens (confirm, beforeunload), answered.
function dialogo(p, aceptar) {
  return new Promise((ok) => p.page.once('dialog', async (d) => {
    const visto = { tipo: d.type(), texto: d.message() };
    if (aceptar) await d.accept(); else await d.dismiss();
    ok(visto);
  }));
}

// SALVAR over a saved game of that name asks first: answered yes, the
// lines the log gained.
async function salvarEncima(p, nombre) {
  const antes = (await p.registro()).length;
  await p.page.keyboard.type('salvar ' + nombre);
  await p.page.keyboard.press('Enter');
  await p.esperarTexto('(S/N)?');
  await p.page.keyboard.press('s');
  await p.esperarPrompt();
  return (await p.registro()).slice(antes).filter((l) => l !== '');
}

async function leerDelAlmacen(p, nombre) {
  const d = await p.eval(async (n) => { const x = await Module.almacen.leer(n); return x && Array.from(x); }, nombre);
  return d && Buffer.from(d);
}

// From the start (seed 1) to the fawn, with the stone in hand.
async function hastaElCervatillo(p) {
  for (const o of ['n', 'n', 'coge piedra', 's', 'e', 'e', 'e']) await p.respuesta(o);
  linea(await p.respuesta('n'), 'Un pequeño cervatillo se halla aquí, paciendo tranquilamente.');
}

const casos = {};

casos.pestanas = async ({ browser, base }) => {
  const a = await abrir(browser, base);
  const b = await abrir(browser, base, '/P --seed=2');
  await a.respuesta('n');
  linea(await a.respuesta('salvar desdea'), 'De acuerdo. Situación desdea.SAV salvada.');
  linea(await b.respuesta('salvar desdeb'), 'De acuerdo. Situación desdeb.SAV salvada.');
  // Both at the same moment.
  const [ra, rb] = await Promise.all([a.respuesta('salvar juntaa'), b.respuesta('salvar juntab')]);
  linea(ra, 'De acuerdo. Situación juntaa.SAV salvada.');
  linea(rb, 'De acuerdo. Situación juntab.SAV salvada.');

  // A new tab finds all four, with their maps.
  const c = await abrir(browser, base);
  assert.deepStrictEqual(sinRescate(await ficheros(c)), ['desdea.MAP', 'desdea.SAV', 'desdeb.MAP', 'desdeb.SAV',
    'juntaa.MAP', 'juntaa.SAV', 'juntab.MAP', 'juntab.SAV']);
  assert.deepStrictEqual(sinRescate(await nombresEnLista(c)), ['desdea.SAV', 'desdeb.SAV', 'juntaa.SAV', 'juntab.SAV']);
  // Each tab's list shows what the other saved, with no reload.
  await enLista(a, 'desdeb.SAV');
  await enLista(b, 'juntaa.SAV');

  // B loads A's game, and then A's newer save of it: read afresh each time.
  let r = await b.respuesta('cargar desdea');
  linea(r, 'Ok.');
  assert.strictEqual(await lugar(b), 'Bifurcación');
  await a.respuesta('e');
  const alli = await lugar(a);
  assert.notStrictEqual(alli, 'Bifurcación');
  linea(await salvarEncima(a, 'desdea'), 'De acuerdo. Situación desdea.SAV salvada.');
  linea(await b.respuesta('cargar desdea'), 'Ok.');
  assert.strictEqual(await lugar(b), alli);
  // And A, B's.
  linea(await a.respuesta('cargar desdeb'), 'Ok.');
  assert.strictEqual(await lugar(a), 'Salida norte de Wina');

  // A game the first versions of the page saved (Emscripten's IDBFS kept a
  // record for each file of its folder, and a write cut short could leave a
  // temporary file there) is found as it was.
  const vieja = await leerDelAlmacen(a, 'desdea.SAV');
  await c.eval((datos) => new Promise((ok, mal) => {
    const pet = indexedDB.open('/partidas', 21);
    pet.onerror = () => mal(pet.error);
    pet.onsuccess = () => {
      const t = pet.result.transaction(['FILE_DATA'], 'readwrite');
      const tabla = t.objectStore('FILE_DATA');
      const registro = { timestamp: new Date(), mode: 33206, contents: new Uint8Array(datos) };
      tabla.put(registro, '/partidas/vieja.SAV');
      tabla.put(registro, '/partidas/vieja.SAV.Xy12Ab');
      t.oncomplete = () => { pet.result.close(); ok(); };
      t.onabort = () => mal(t.error);
    };
  }), Array.from(vieja));
  assert.ok(!(await ficheros(c)).includes('vieja.SAV.Xy12Ab'), 'a temporary file taken for a saved game');
  linea(await c.respuesta('cargar vieja'), 'Ok.');
  assert.strictEqual(await lugar(c), alli);
};

casos.fallos = async ({ browser, base }) => {
  // The storage throws as it is opened, or fails to open.
  const abrirLanza = () => {
    IDBFactory.prototype.open = function () { throw new DOMException('Sin permiso', 'SecurityError'); };
  };
  const abrirFalla = () => {
    IDBFactory.prototype.open = function () {
      const pet = {};
      setTimeout(() => {
        pet.error = new DOMException('Algo falló', 'UnknownError');
        if (pet.onerror) pet.onerror({ preventDefault() {} });
      }, 5);
      return pet;
    };
  };
  for (const [como, preparar] of [['throwing', abrirLanza], ['failing', abrirFalla]]) {
    const ctx = await browser.createBrowserContext();
    const p = await abrir(ctx, base, '/P --seed=1', preparar);
    await p.respuesta('n');
    assert.deepStrictEqual(await p.respuesta('salvar privada'), [ERROR_AL_SALVAR], `a save with the storage ${como}`);
    assert.match(await aviso(p), /El almacenamiento del navegador ha fallado/);
    assert.deepStrictEqual(await p.respuesta('cargar privada'), [ERROR_AL_CARGAR], `a load with the storage ${como}`);
    // The game goes on.
    contiene(await p.respuesta('mirar'), 'Te encuentras en una bifurcación del camino');
    await ctx.close();
  }

  // The storage full (the browser's own quota, made tiny), and a write the
  // browser drops: the earlier game of that name is kept whole.
  const ctx = await browser.createBrowserContext();
  const page = await ctx.newPage();
  const cdp = await page.createCDPSession();
  const origen = new URL(base).origin;
  await page.goto(base + 'xterm.css');
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: origen, quotaSize: 1000 });
  const p = new Pagina(page, base + '?opciones=' + encodeURIComponent('/P --seed=1'));
  await page.goto(p.url);
  await p.listo();
  await p.esperarPrompt();
  await p.respuesta('n');
  assert.deepStrictEqual(await p.respuesta('salvar otra'), [ERROR_AL_SALVAR], 'a save with the storage full');
  assert.match(await aviso(p), /no tiene sitio para guardar más/);
  await noExiste(p, 'otra');
  // Room again.
  await cdp.send('Storage.overrideQuotaForOrigin', { origin: origen });
  await page.reload();
  await p.listo();
  await p.esperarPrompt();
  await p.respuesta('n');
  linea(await p.respuesta('salvar antes'), 'De acuerdo. Situación antes.SAV salvada.');
  const antes = await leerDelAlmacen(p, 'antes.SAV');
  await p.respuesta('s');
  await p.eval(() => {
    document.getElementById('aviso-ficheros').textContent = '';
    const poner = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      const pet = poner.apply(this, arguments);
      this.transaction.abort();
      return pet;
    };
  });
  const encima = await salvarEncima(p, 'antes');
  linea(encima, ERROR_AL_SALVAR, 'a save the browser dropped');
  assert.ok(!encima.some((l) => l.includes('salvada')), encima.join('\n'));
  assert.match(await aviso(p), /El almacenamiento del navegador ha fallado/);
  assert.ok((await leerDelAlmacen(p, 'antes.SAV')).equals(antes), 'the earlier save changed');
  assert.deepStrictEqual(sinRescate(await ficheros(p)), ['antes.MAP', 'antes.SAV']);
  linea(await p.respuesta('cargar antes'), 'Ok.');
  assert.strictEqual(await lugar(p), 'Bifurcación');
  await ctx.close();
};

casos['sin-idb'] = async ({ browser, base }) => {
  const sinIdb = () => { Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true }); };
  const ctx = await browser.createBrowserContext();
  const p = await abrir(ctx, base, '/P --seed=1', sinIdb);
  assert.strictEqual(await p.eval(() => typeof indexedDB), 'undefined');
  const sobre = await p.eval(() => document.getElementById('sobre-ficheros').textContent);
  assert.match(sobre, /no deja a las páginas guardar datos: .* dura solo mientras no cierres ni recargues la página/);
  await p.respuesta('n');
  linea(await p.respuesta('salvar visita'), 'De acuerdo. Situación visita.SAV salvada.');
  await enLista(p, 'visita.SAV');
  await p.respuesta('s');
  linea(await p.respuesta('cargar visita'), 'Ok.');
  assert.strictEqual(await lugar(p), 'Bifurcación');
  linea(await p.respuesta('script notas'), 'Iniciando script: notas.SCR');
  await enLista(p, 'notas.SCR');
  assert.deepStrictEqual(p.errores, [], 'the page reported errors');
  assert.strictEqual(await p.eval(() => document.getElementById('estado-pagina').textContent), '');
  // Gone with the visit.
  await p.page.reload();
  await p.listo();
  await p.esperarPrompt();
  assert.deepStrictEqual(await ficheros(p), []);
  assert.deepStrictEqual(await p.respuesta('cargar visita'), NO_EXISTE('visita'));
  await ctx.close();
};

casos.rescate = async ({ browser, base }) => {
  const AVISO = 'La última partida se cortó antes de acabar y quedó guardada en rescate-1.SAV. Para seguirla, ' +
    'teclea CARGAR RESCATE.';
  const avisado = async (p) => (await p.registro()).join(' ').includes(AVISO);

  // A reload in the middle of a fight.
  let ctx = await browser.createBrowserContext();
  let p = await abrir(ctx, base);
  assert.ok(!(await avisado(p)), 'a rescue offered on a first visit');
  await hastaElCervatillo(p);
  const alli = await lugar(p);
  linea(await p.respuesta('atacar ciervo'), 'Atacas al lindo cervatillo.');
  // The browser asks first; declined, the page and the fight stay.
  let preguntado = dialogo(p, false);
  await p.eval(() => { setTimeout(() => location.reload(), 0); });
  assert.strictEqual((await preguntado).tipo, 'beforeunload');
  const n = (await p.registro()).length;
  await p.page.waitForFunction((n) => talvino.registro().slice(n).some((l) => l.endsWith('(...)')),
    { timeout: 12000, polling: 100 }, n);
  assert.deepStrictEqual(await rescates(p), [], 'a rescue kept though the page stayed');
  // Accepted: the game is kept, and the next visit offers it.
  preguntado = dialogo(p, true);
  const recarga = p.page.waitForNavigation();
  await p.eval(() => { setTimeout(() => location.reload(), 0); });
  assert.strictEqual((await preguntado).tipo, 'beforeunload');
  await recarga;
  await p.listo();
  await p.esperarPrompt();
  assert.ok(await avisado(p), 'the rescue is not offered:\n' + (await p.registro()).join('\n') + '\n' + (await ficheros(p)).join(' '));
  let r = await p.respuesta('cargar rescate');
  linea(r, 'Ok.');
  contiene(r, 'cervatillo', 'the place on loading');
  assert.strictEqual(await lugar(p), alli);
  linea(await p.respuesta('inventario'), '- pedrusco');
  // Out of a fight, leaving is not asked.
  let preguntas = 0;
  p.page.on('dialog', (d) => { ++preguntas; d.accept(); });
  await p.page.reload();
  await p.listo();
  await p.esperarPrompt();
  assert.strictEqual(preguntas, 0, 'leaving asked out of a fight');
  await ctx.close();

  // A tab closed.
  ctx = await browser.createBrowserContext();
  p = await abrir(ctx, base);
  await p.respuesta('n');
  await p.page.close();
  p = await abrir(ctx, base);
  assert.ok(await avisado(p), 'the rescue of a closed tab is not offered');
  linea(await p.respuesta('cargar rescate'), 'Ok.');
  assert.strictEqual(await lugar(p), 'Bifurcación');
  const rescate = await leerDelAlmacen(p, 'rescate-1.SAV');

  // A tab only hidden for a while: the game is kept while it is hidden, as a
  // rescue of its own beside the one it was loaded from, and taken back
  // when the page is shown again; hidden again, it is kept again.
  const mostrar = (estado) => p.eval((estado) => {
    Object.defineProperty(document, 'visibilityState', { get: () => estado, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    return talvino.guardado();
  }, estado);
  await p.respuesta('e');
  await mostrar('hidden');
  assert.deepStrictEqual(await rescates(p), ['rescate-1.SAV', 'rescate-2.SAV'], 'the hidden game was not kept');
  assert.ok(!(await leerDelAlmacen(p, 'rescate-2.SAV')).equals(rescate), 'the hidden game was not kept');
  await mostrar('visible');
  assert.deepStrictEqual(await rescates(p), ['rescate-1.SAV'], 'the hidden game\'s rescue stayed');
  assert.ok((await leerDelAlmacen(p, 'rescate-1.SAV')).equals(rescate), 'the earlier rescue was not put back');
  await mostrar('hidden');
  assert.deepStrictEqual(await rescates(p), ['rescate-1.SAV', 'rescate-2.SAV'], 'the game hidden a second time was not kept');
  await mostrar('visible');
  assert.deepStrictEqual(await p.eval(() => Object.keys(localStorage).filter((k) => k.startsWith('talvino.al-irse:'))), []);

  // A game ended with FIN keeps nothing, and the rescue it was loaded from
  // is offered no more.
  await p.page.keyboard.type('fin');
  await p.page.keyboard.press('Enter');
  await p.esperarTexto('¿Estás seguro (S/N)?');
  await p.page.keyboard.press('s');
  await p.page.waitForFunction(() => talvino.estado !== null, { timeout: 15000 });
  await p.page.close();
  p = await abrir(ctx, base);
  assert.deepStrictEqual(await rescates(p), [], 'a rescue kept after FIN');
  assert.ok(!(await avisado(p)), 'a rescue offered after FIN');
  await ctx.close();
};

casos.subidas = async ({ browser, base, descargas }) => {
  const p = await abrir(browser, base);
  const cdp = await p.page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tlv-subidas-'));
  const fichero = (nombre, datos) => { fs.writeFileSync(path.join(dir, nombre), datos); return path.join(dir, nombre); };

  // A game walked through two places, saved with its map, and downloaded:
  // both files come.
  await p.respuesta('n');
  await p.respuesta('n');
  linea(await p.respuesta('salvar viaje'), 'De acuerdo. Situación viaje.SAV salvada.');
  await enLista(p, 'viaje.SAV');
  assert.match(await p.eval(() => document.querySelector('#ficheros li').textContent), /viaje\.SAV \(con su mapa\)/);
  for (const f of ['viaje.SAV', 'viaje.MAP']) if (fs.existsSync(path.join(descargas, f))) fs.unlinkSync(path.join(descargas, f));
  await p.page.click('button[data-fichero="viaje.SAV"]');
  for (let i = 0; i < 100 && !['viaje.SAV', 'viaje.MAP'].every((f) => fs.existsSync(path.join(descargas, f))); ++i)
    await pausa(100);
  await pausa(200);
  const sav = fs.readFileSync(path.join(descargas, 'viaje.SAV'));
  const map = fs.readFileSync(path.join(descargas, 'viaje.MAP'));
  assert.ok(sav.equals(await leerDelAlmacen(p, 'viaje.SAV')), 'the saved game downloaded differs');
  assert.ok(map.equals(await leerDelAlmacen(p, 'viaje.MAP')), 'the map downloaded differs');

  // Bad uploads: each refused at once, saying why, and nothing kept.
  let semilla = 7;
  const azar = Buffer.alloc(596, 0).map(() => (semilla = (semilla * 1103515245 + 12345) % 2147483648) >> 16 & 255);
  const trampa = Buffer.from(sav);
  trampa[354 + 8] += 50;  // the coins
  const malas = [
    [fichero('vacio.SAV', Buffer.alloc(0)), /vacio\.SAV está vacío: no es una partida salvada\./],
    [fichero('corto.SAV', Buffer.alloc(10, 1)),
      /corto\.SAV no es una partida salvada de Talvino: tiene 10 bytes, y una partida tiene 596\./],
    [fichero('azar.SAV', azar), /azar\.SAV no se puede jugar: /],
    [fichero('grande.SAV', Buffer.alloc(65536, 3)), /grande\.SAV no es una partida salvada de Talvino: tiene 65.536 bytes/],
    [fichero('trampa.SAV', trampa), /trampa\.SAV no se puede jugar: sus datos se han cambiado fuera del juego\./],
    [fichero('notas.txt', 'hola'), /notas\.txt no es una partida salvada \(un fichero \.SAV\) ni su mapa \(\.MAP\)\./],
    [fichero('---.SAV', sav), /El nombre de ---\.SAV no tiene letras ni cifras/],
    [fichero('suelto.MAP', map), /suelto\.MAP no es el mapa de ninguna partida guardada aquí/],
  ];
  const antes = await ficheros(p);
  for (const [f, dicho] of malas) assert.match(await subir(p, f), dicho);
  const todas = await subir(p, ...malas.map(([f]) => f));
  for (const [, dicho] of malas) assert.match(todas, dicho);
  assert.deepStrictEqual(await ficheros(p), antes);
  // None of them can be loaded, and the game goes on.
  for (const n of ['vacio', 'corto', 'azar', 'trampa']) await noExiste(p, n);

  // The saved game and its map uploaded together under another name: the
  // map comes back with it.
  const otra = fichero('Otra Vez.SAV', sav);
  const suMapa = fichero('Otra Vez.MAP', map);
  assert.strictEqual(await subir(p, otra, suMapa),
    'Partida subida como otravez.SAV, con su mapa. Para jugarla, teclea: CARGAR OTRAVEZ');
  await p.respuesta('s');
  linea(await p.respuesta('cargar otravez'), 'Ok.');
  const mapa = () => p.eval(() => document.querySelector('#panel-mapa .cuerpo').textContent);
  contiene([await mapa()], 'Bifurcación', 'the map panel');
  contiene([await mapa()], 'Salida', 'the map panel');
  // Without it, only the place the hero stands in; with another game's, the
  // map is refused and the game kept.
  assert.match(await subir(p, fichero('sola.SAV', sav)), /^Partida subida como sola\.SAV\. Para jugarla/);
  linea(await p.respuesta('cargar sola'), 'Ok.');
  assert.ok(!(await mapa()).includes('Bifurcación'), 'a map drawn for a game uploaded without one');
  const ajeno = Buffer.from(map);
  ajeno[9] ^= 1;
  assert.match(await subir(p, fichero('mixta.SAV', sav), fichero('mixta.MAP', ajeno)),
    /^Partida subida como mixta\.SAV\. .*El mapa mixta\.MAP no es el de esa partida: no se ha subido\./);
  assert.ok(!(await ficheros(p)).includes('mixta.MAP'));
  // A map on its own, beside the game it belongs to.
  assert.strictEqual(await subir(p, fichero('sola.MAP', map)), 'Mapa subido como sola.MAP, junto a su partida sola.SAV.');
  linea(await p.respuesta('cargar sola'), 'Ok.');
  contiene([await mapa()], 'Bifurcación', 'the map panel');

  // Over a game of that name, only if the player agrees.
  let preguntado = dialogo(p, false);
  let dicho = await subir(p, otra);
  assert.match((await preguntado).texto, /Ya hay una partida otravez\.SAV en este navegador/);
  assert.strictEqual(dicho, 'No se ha subido Otra Vez.SAV: sigue la partida otravez.SAV que había.');
  preguntado = dialogo(p, true);
  dicho = await subir(p, fichero('otravez.sav', sav));
  await preguntado;
  assert.match(dicho, /^Partida subida como otravez\.SAV \(en lugar de la que había\)\./);
  // The old game's map went with it.
  assert.ok(!(await ficheros(p)).includes('otravez.MAP'));

  // The names uploads are kept under are those SALVAR gives the same words.
  const escritorio = process.env.TALVINO_ESCRITORIO;
  const dirEscritorio = fs.mkdtempSync(path.join(os.tmpdir(), 'tlv-escritorio-'));
  const jugar = (entrada, ...args) => childProcess.execFileSync(escritorio,
    ['--plain', '--seed=1', '--virtual-clock', ...args], { cwd: dirEscritorio, input: entrada, encoding: 'utf8' });
  try {
    for (const nombre of ['Copia de Viaje', 'mi partida.1', 'La Aventura', 'Ñandú del árbol', 'a-b_c+d', 'X9']) {
      const subida = (await subir(p, fichero(nombre + '.SAV', sav))).match(/^Partida subida como (\S+)\.SAV/);
      assert.ok(subida, `${nombre}.SAV was not uploaded`);
      const salvada = (await salvarEncima(p, nombre)).join(' ').match(/Situación (\S+)\.SAV salvada/);
      assert.strictEqual(subida[1], salvada && salvada[1], `the names for "${nombre}"`);
      if (escritorio) {
        const antes = new Set(fs.readdirSync(dirEscritorio));
        jugar(`salvar ${nombre}\n`);
        const nuevo = fs.readdirSync(dirEscritorio).filter((f) => !antes.has(f) && /\.SAV$/.test(f));
        assert.deepStrictEqual(nuevo, [subida[1] + '.SAV'], `the terminal's name for "${nombre}"`);
      }
    }
    if (!escritorio) {
      console.log('TALVINO_ESCRITORIO not given: names and maps are not compared with the terminal build');
      return;
    }
    // A game walked in the terminal comes with its map, and one walked here
    // goes there with its own.
    jugar('norte\nnorte\nsalvar terminal\n');
    assert.match(await subir(p, path.join(dirEscritorio, 'terminal.SAV'), path.join(dirEscritorio, 'terminal.MAP')),
      /^Partida subida como terminal\.SAV, con su mapa\./);
    linea(await p.respuesta('cargar terminal'), 'Ok.');
    contiene([await mapa()], 'Bifurcación', 'the map panel of a game walked in the terminal');
    fs.copyFileSync(path.join(descargas, 'viaje.SAV'), path.join(dirEscritorio, 'viaje.SAV'));
    fs.copyFileSync(path.join(descargas, 'viaje.MAP'), path.join(dirEscritorio, 'viaje.MAP'));
    const salida = jugar('cargar viaje\nsur\n', '--map');
    assert.match(salida.slice(salida.indexOf('Mapa de los lugares visitados')), /Salida/);
  } finally {
    fs.rmSync(dirEscritorio, { recursive: true, force: true });
    fs.rmSync(dir, { recursive: true, force: true });
  }
};

casos.borrar = async ({ browser, base }) => {
  const a = await abrir(browser, base);
  const b = await abrir(browser, base);
  // The browser shows the dialogs of the tab in front only.
  await a.page.bringToFront();
  await a.respuesta('n');
  linea(await a.respuesta('salvar tirar'), 'De acuerdo. Situación tirar.SAV salvada.');
  await enLista(a, 'tirar.SAV');
  await enLista(b, 'tirar.SAV');

  // Asked first: declined, nothing goes.
  let preguntado = dialogo(a, false);
  await a.page.click('button[data-borrar="tirar.SAV"]');
  assert.match((await preguntado).texto, /^¿Borrar la partida tirar\.SAV y su mapa de este navegador\?/);
  await pausa(300);
  assert.deepStrictEqual(sinRescate(await ficheros(a)), ['tirar.MAP', 'tirar.SAV']);
  preguntado = dialogo(a, true);
  await a.page.click('button[data-borrar="tirar.SAV"]');
  await preguntado;
  await enLista(a, 'tirar.SAV', false);
  assert.strictEqual(await aviso(a), 'Se han borrado la partida tirar.SAV y su mapa.');
  assert.deepStrictEqual(sinRescate(await ficheros(a)), []);
  // Gone from the other tab's list, and from CARGAR in both.
  await enLista(b, 'tirar.SAV', false);
  await b.page.bringToFront();
  await noExiste(b, 'tirar');
  await a.page.bringToFront();
  await noExiste(a, 'tirar');

  // A transcript still being written is not deleted.
  linea(await a.respuesta('script diario'), 'Iniciando script: diario.SCR');
  await enLista(a, 'diario.SCR');
  await a.page.click('button[data-borrar="diario.SCR"]');
  await a.page.waitForFunction(() => /sigue abierta/.test(document.getElementById('aviso-ficheros').textContent));
  assert.strictEqual(await aviso(a), 'La transcripción diario.SCR sigue abierta: teclea UNSCRIPT antes de borrarla.');
  linea(await a.respuesta('unscript'), 'Ok.');
  await a.eval(() => talvino.guardado());
  preguntado = dialogo(a, true);
  await a.page.click('button[data-borrar="diario.SCR"]');
  await preguntado;
  await enLista(a, 'diario.SCR', false);
  assert.strictEqual(await aviso(a), 'Se ha borrado la transcripción diario.SCR.');
};

correr(casos);
