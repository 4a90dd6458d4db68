#!/usr/bin/env node
// The last step of the page's build, in the site's folder:
//   - carga.json: the size of each file, for the progress bar of carga.js;
//   - sw.js: the service worker (from web/sw.js) named after the build,
//     with the files it keeps for playing offline;
//   - beside each file of text and the WebAssembly, a copy compressed with
//     gzip (.gz) and Brotli (.br), for a server that sends them as they are
//     (web/servir.cjs does; so do nginx's gzip_static and brotli_static).
//
//   node publicar.cjs SW_TEMPLATE SITE_DIR
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [plantilla, sitio] = process.argv.slice(2);
if (!plantilla || !sitio) {
  console.error('usage: publicar.cjs SW_TEMPLATE SITE_DIR');
  process.exit(2);
}

const COMPRIMIDAS = new Set(['.html', '.js', '.css', '.wasm', '.json', '.svg', '.webmanifest', '.txt']);
const HECHOS = new Set(['sw.js', 'carga.json']);
const esCopia = (n) => n.endsWith('.gz') || n.endsWith('.br');

// The files of the page, as the build has left them.
const ficheros = () => fs.readdirSync(sitio)
  .filter((n) => fs.statSync(path.join(sitio, n)).isFile() && !esCopia(n) && !HECHOS.has(n))
  .sort();

const bytes = {};
for (const n of ficheros()) bytes[n] = fs.statSync(path.join(sitio, n)).size;
escribirSiCambia('carga.json', JSON.stringify({ bytes }, null, 1) + '\n');

// The version: what every file holds.
const h = crypto.createHash('sha256');
const guardados = ['./', ...ficheros(), 'carga.json'];
for (const n of ficheros().concat('carga.json')) h.update(n + '\0').update(fs.readFileSync(path.join(sitio, n)));
const version = h.digest('hex').slice(0, 16);
const sw = fs.readFileSync(plantilla, 'utf8')
  .replace('@VERSION@', version)
  .replace('/* @FICHEROS@ */ []', JSON.stringify(guardados));
escribirSiCambia('sw.js', sw);

// The compressed copies, made again only for a file that changed.
for (const n of fs.readdirSync(sitio)) {
  const f = path.join(sitio, n);
  if (esCopia(n)) {
    if (!fs.existsSync(f.slice(0, -3))) fs.unlinkSync(f);
    continue;
  }
  if (!COMPRIMIDAS.has(path.extname(n))) continue;
  const origen = fs.statSync(f);
  const datos = fs.readFileSync(f);
  const hacer = {
    '.gz': () => zlib.gzipSync(datos, { level: 9 }),
    '.br': () => zlib.brotliCompressSync(datos, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: datos.length },
    }),
  };
  for (const [ext, comprimir] of Object.entries(hacer)) {
    const copia = f + ext;
    if (fs.existsSync(copia) && fs.statSync(copia).mtimeMs >= origen.mtimeMs) continue;
    const c = comprimir();
    // A copy no smaller than the file is of no use to anyone.
    if (c.length < datos.length) fs.writeFileSync(copia, c);
    else if (fs.existsSync(copia)) fs.unlinkSync(copia);
  }
}
console.log(`publicar.cjs: version ${version}, ${guardados.length} files kept offline`);

function escribirSiCambia(nombre, texto) {
  const f = path.join(sitio, nombre);
  if (fs.existsSync(f) && fs.readFileSync(f, 'utf8') === texto) return;
  fs.writeFileSync(f, texto);
}
