#!/usr/bin/env node
// How the page comes to a browser, in a headless Chromium:
//
// carga         on a slow link the progress bar follows the game's bytes;
//               the files come compressed (Brotli) from web/servir.cjs,
//               which keeps to its folder
// fallo         a download that fails (an error from the server, a link cut
//               off halfway) is told in Spanish with a button to try again,
//               and trying again plays; a script of the page that fails is
//               told too
// fichero       the page opened as a file says it needs a web server
// sin_conexion  once visited, the page plays with the server gone (its
//               service worker), its options in the address too; the
//               browser finds it installable
// enlace        a shared link's title, description, picture and icons; the
//               page's own buttons in Spanish
'use strict';

const assert = require('assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { Pagina, contiene, correr } = require('./apoyo.cjs');

const esWasm = (pet) => new URL(pet.url, 'http://x').pathname === '/talvino.wasm';

// The bar's values as they change, from before the page's scripts run.
function vigilarProgreso() {
  window.__avance = [];
  new MutationObserver(() => {
    const p = document.getElementById('progreso');
    if (p && p.hasAttribute('value')) window.__avance.push({ valor: p.value, max: p.max, texto: document.getElementById('estado-pagina').textContent });
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['value'] });
}

function pedir(base, ruta, cabeceras = {}) {
  return new Promise((ok, mal) => {
    http.get(base + ruta, { headers: cabeceras }, (res) => {
      const trozos = [];
      res.on('data', (d) => trozos.push(d));
      res.on('end', () => ok({ estado: res.statusCode, cabeceras: res.headers, cuerpo: Buffer.concat(trozos) }));
    }).on('error', mal);
  });
}

const casos = {};

casos.carga = async ({ browser, servir, sitio }) => {
  // The game's bytes, compressed, in twenty pieces a tenth of a second
  // apart.
  const base = await servir((pet, res) => {
    if (!esWasm(pet)) return false;
    const br = /\bbr\b/.test(pet.headers['accept-encoding'] || '');
    const datos = fs.readFileSync(path.join(sitio, 'talvino.wasm' + (br ? '.br' : '')));
    res.writeHead(200, { 'Content-Type': 'application/wasm', 'Content-Length': datos.length,
      ...(br ? { 'Content-Encoding': 'br' } : {}) });
    const trozo = Math.ceil(datos.length / 20);
    let i = 0;
    const seguir = () => {
      res.write(datos.subarray(i, i + trozo));
      i += trozo;
      if (i < datos.length) setTimeout(seguir, 100);
      else res.end();
    };
    seguir();
    return true;
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.evaluateOnNewDocument(vigilarProgreso);
  const codificadas = {};
  page.on('response', (r) => { codificadas[new URL(r.url()).pathname] = r.headers()['content-encoding'] || ''; });
  await page.goto(base + '?opciones=' + encodeURIComponent('/P --seed=1'));
  const p = new Pagina(page, base);
  await p.listo();
  await p.esperarPrompt();

  const bytes = JSON.parse(fs.readFileSync(path.join(sitio, 'carga.json'), 'utf8')).bytes;
  const avance = await p.eval(() => window.__avance);
  const entre = avance.filter((a) => a.valor > 0 && a.valor < a.max);
  assert.ok(entre.length >= 5, `the bar moved ${entre.length} times:\n${JSON.stringify(avance)}`);
  for (const a of avance) assert.strictEqual(a.max, bytes['talvino.wasm']);
  for (let i = 1; i < entre.length; ++i) assert.ok(entre[i].valor >= entre[i - 1].valor, 'the bar went back');
  assert.ok(entre.some((a) => /^Descargando Talvino: \d{1,2} %$/.test(a.texto)), JSON.stringify(entre));
  assert.ok(await p.eval(() => document.getElementById('progreso').hidden), 'the bar stays after loading');
  assert.strictEqual(await p.eval(() => document.getElementById('estado-pagina').textContent), '');

  // Compressed on the way, every file the build compresses.
  for (const f of ['/', '/talvino.wasm', '/talvino.js', '/xterm.js', '/pagina.js', '/talvino.css'])
    assert.strictEqual(codificadas[f], 'br', `${f} came as "${codificadas[f]}"`);
  const grande = await p.eval(() => performance.getEntriesByType('resource')
    .filter((e) => /\/xterm\.js$/.test(e.name)).map((e) => ({ en: e.encodedBodySize, de: e.decodedBodySize }))[0]);
  assert.ok(grande.en < grande.de / 3, `xterm.js came in ${grande.en} bytes for ${grande.de}`);

  // The server by itself: gzip to whoever takes only that, the file as it
  // is to whoever takes neither, a revalidation answered with 304, and
  // nothing outside its folder.
  const gz = await pedir(base, 'pagina.js', { 'Accept-Encoding': 'gzip' });
  assert.strictEqual(gz.cabeceras['content-encoding'], 'gzip');
  const tal = await pedir(base, 'pagina.js');
  assert.strictEqual(tal.cabeceras['content-encoding'], undefined);
  assert.ok(tal.cuerpo.equals(fs.readFileSync(path.join(sitio, 'pagina.js'))));
  assert.strictEqual((await pedir(base, 'pagina.js', { 'If-None-Match': tal.cabeceras.etag })).estado, 304);
  assert.strictEqual(tal.cabeceras['content-type'], 'text/javascript; charset=utf-8');
  assert.strictEqual((await pedir(base, 'talvino.wasm')).cabeceras['content-type'], 'application/wasm');
  assert.strictEqual((await pedir(base, '..%2f..%2fCMakeLists.txt')).estado, 404);
  assert.strictEqual((await pedir(base, '%E0%A4%A')).estado, 400);
  assert.strictEqual((await pedir(base, 'no-existe.js')).estado, 404);
};

casos.fallo = async ({ browser, servir }) => {
  // The first try gets an error, the second a link cut off halfway.
  let intentos = 0;
  const base = await servir((pet, res) => {
    if (!esWasm(pet) || ++intentos > 2) return false;
    if (intentos === 1) {
      res.writeHead(503, { 'Content-Type': 'text/plain' });
      res.end('ocupado');
    } else {
      res.writeHead(200, { 'Content-Type': 'application/wasm', 'Content-Length': 1000000 });
      res.write(Buffer.alloc(300000));
      setTimeout(() => res.destroy(), 100);
    }
    return true;
  });
  const p = await Pagina.abrir(browser, base, { opciones: '/P --seed=1', esperar: false });
  const aviso = async (patron) => {
    await p.page.waitForFunction((s) => new RegExp(s).test(document.getElementById('estado-pagina').textContent) &&
      !document.getElementById('reintentar').hidden, { timeout: 15000 }, patron.source);
    assert.ok(await p.eval(() => document.getElementById('progreso').hidden));
    return p.eval(() => document.getElementById('estado-pagina').textContent);
  };
  assert.strictEqual(await aviso(/503/),
    'No se ha podido descargar el juego: el servidor ha respondido 503. Comprueba la conexión y vuelve a intentarlo.');
  await p.page.click('#reintentar');
  assert.match(await aviso(/cortado|conexión con el servidor/), /^No se ha podido descargar el juego: la descarga se ha cortado\./);
  await p.page.click('#reintentar');
  await p.listo();
  await p.esperarPrompt();
  assert.ok(await p.eval(() => document.getElementById('reintentar').hidden));
  contiene(await p.orden('n'), 'Te encuentras en una bifurcación del camino');

  // A script of the page that does not come.
  const sinTerminal = await servir((pet, res) => {
    if (new URL(pet.url, 'http://x').pathname !== '/xterm.js') return false;
    res.writeHead(503);
    res.end();
    return true;
  });
  const q = await Pagina.abrir(browser, sinTerminal, { esperar: false });
  await q.page.waitForFunction(() => /^No se ha podido descargar la página\./.test(
    document.getElementById('estado-pagina').textContent), { timeout: 10000 });
};

casos.fichero = async ({ browser, sitio }) => {
  const page = await browser.newPage();
  await page.goto('file://' + path.join(sitio, 'index.html'));
  await page.waitForFunction(() => /como un fichero/.test(document.getElementById('estado-pagina').textContent),
    { timeout: 10000 });
  const estado = await page.evaluate(() => ({
    texto: document.getElementById('estado-pagina').textContent,
    reintentar: document.getElementById('reintentar').hidden,
    progreso: document.getElementById('progreso').hidden,
  }));
  assert.match(estado.texto, /servidor web/);
  assert.deepStrictEqual([estado.reintentar, estado.progreso], [true, true]);
};

casos.sin_conexion = async ({ browser, servir, servidores }) => {
  const base = await servir();
  const p = await Pagina.abrir(browser, base, { opciones: '/P --seed=1' });
  await p.esperarPrompt();
  await p.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });

  // Installable: a manifest without faults, and nothing the browser lacks.
  const cdp = await p.page.createCDPSession();
  const manifiesto = await cdp.send('Page.getAppManifest');
  assert.deepStrictEqual(manifiesto.errors, []);
  assert.strictEqual(JSON.parse(manifiesto.data).short_name, 'Talvino');
  const instalable = await cdp.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(instalable.installabilityErrors, []);

  // The server gone: the page comes from the service worker's cache.
  for (const s of servidores) {
    s.close();
    s.closeAllConnections();
  }
  await assert.rejects(pedir(base, 'index.html'));
  await p.page.goto(base + '?opciones=' + encodeURIComponent('/P --seed=2'));
  await p.listo();
  await p.esperarPrompt();
  contiene(await p.orden('n'), 'Te encuentras en una bifurcación del camino');
  linea(await p.orden('salvar viaje'), 'De acuerdo. Situación viaje.SAV salvada.');
};

casos.enlace = async ({ browser, servir, sitio }) => {
  const base = await servir();
  const p = await Pagina.abrir(browser, base, { opciones: '/P --seed=1' });
  await p.esperarPrompt();
  const cabeza = await p.eval(() => {
    const meta = (s) => { const e = document.querySelector(s); return e && e.getAttribute('content'); };
    return {
      lengua: document.documentElement.lang,
      titulo: document.title,
      descripcion: meta('meta[name="description"]'),
      og: Object.fromEntries(Array.from(document.querySelectorAll('meta[property^="og:"]'),
        (e) => [e.getAttribute('property'), e.getAttribute('content')])),
      iconos: Array.from(document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]'), (l) => l.href),
    };
  });
  assert.strictEqual(cabeza.lengua, 'es');
  assert.strictEqual(cabeza.titulo, 'Talvino: El Poder de la Zelmarion');
  assert.match(cabeza.descripcion, /^Una aventura conversacional en español/);
  assert.strictEqual(cabeza.og['og:title'], cabeza.titulo);
  assert.match(cabeza.og['og:description'], /Talvino sale de Wina en busca de Dina/);
  assert.strictEqual(cabeza.og['og:type'], 'website');
  assert.strictEqual(cabeza.og['og:locale'], 'es_ES');
  // The picture a link shows, as large as it says.
  const png = fs.readFileSync(path.join(sitio, cabeza.og['og:image']));
  assert.strictEqual(png.toString('latin1', 1, 4), 'PNG');
  assert.deepStrictEqual([png.readUInt32BE(16), png.readUInt32BE(20)],
    [Number(cabeza.og['og:image:width']), Number(cabeza.og['og:image:height'])]);
  assert.ok(cabeza.iconos.length >= 3);
  for (const i of cabeza.iconos) {
    const r = await pedir(i, '');
    assert.strictEqual(r.estado, 200, i);
    assert.match(r.cabeceras['content-type'], /^image\/(png|svg\+xml)$/, i);
  }

  // What the page's own controls say, whatever the browser's language:
  // the file field is worked through its Spanish label.
  const controles = await p.eval(() => {
    const subir = document.getElementById('subir');
    const r = subir.getBoundingClientRect();
    return {
      campo: { ancho: r.width, alto: r.height },
      etiqueta: document.querySelector('label[for="subir"]').textContent,
      botones: Array.from(document.querySelectorAll('button'), (b) => b.getAttribute('aria-label') || b.textContent),
    };
  });
  assert.ok(controles.campo.ancho <= 1 && controles.campo.alto <= 1, 'the browser\'s own file button shows');
  assert.strictEqual(controles.etiqueta, 'Subir una partida salvada (.SAV, con su mapa .MAP si lo tiene)…');
  for (const b of controles.botones) assert.doesNotMatch(b, /\b(Choose|File|Retry|Play|Download|Upload)\b/, b);
  const subir = await p.page.$('#subir');
  assert.strictEqual(await subir.evaluate((e) => e.labels.length), 1);
};

function linea(lineas, esperada) {
  assert.ok(lineas.includes(esperada), `the reply lacks the line "${esperada}":\n${lineas.join('\n')}`);
}

correr(casos);
