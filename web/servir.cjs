#!/usr/bin/env node
// A static server for the page, on this machine only: each file with its
// type, sent compressed where the build left a compressed copy beside it
// (Brotli or gzip, whichever the browser takes), and checked again by the
// browser on every visit (the service worker keeps the page offline).
//
//   node web/servir.cjs [SITE_DIR] [PORT]      (build-web/site and 8080)
//
// As a module, crear(dir, {antes}) gives the server unstarted; `antes(pet,
// res)` may answer a request itself (the tests slow or break downloads so).
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// The encodings the browser takes, best first, among those the build makes.
function codificaciones(cabecera) {
  const dadas = String(cabecera || '').split(',').map((s) => s.trim().split(';'))
    .filter(([, q]) => !q || parseFloat(q.split('=')[1]) > 0).map(([c]) => c.trim());
  return [['br', '.br'], ['gzip', '.gz']].filter(([c]) => dadas.includes(c));
}

function crear(dir, opciones = {}) {
  const raiz = path.resolve(dir);
  return http.createServer((pet, res) => {
    if (opciones.antes && opciones.antes(pet, res)) return;
    if (pet.method !== 'GET' && pet.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' });
      res.end();
      return;
    }
    let ruta;
    try {
      ruta = decodeURIComponent(new URL(pet.url, 'http://localhost').pathname);
    } catch (e) {
      res.writeHead(400);
      res.end();
      return;
    }
    if (ruta.endsWith('/')) ruta += 'index.html';
    const f = path.join(raiz, path.normalize(ruta));
    if (!f.startsWith(raiz + path.sep)) {
      res.writeHead(403);
      res.end();
      return;
    }
    fs.stat(f, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
        res.end('No existe.\n');
        return;
      }
      let enviado = f;
      const cabeceras = {
        'Content-Type': TIPOS[path.extname(f)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
      };
      for (const [c, ext] of codificaciones(pet.headers['accept-encoding'])) {
        if (fs.existsSync(f + ext) && fs.statSync(f + ext).mtimeMs >= st.mtimeMs) {
          enviado = f + ext;
          cabeceras['Content-Encoding'] = c;
          break;
        }
      }
      const est = fs.statSync(enviado);
      cabeceras.ETag = `"${est.size.toString(36)}-${Math.floor(est.mtimeMs).toString(36)}"`;
      if (pet.headers['if-none-match'] === cabeceras.ETag) {
        res.writeHead(304, cabeceras);
        res.end();
        return;
      }
      cabeceras['Content-Length'] = est.size;
      res.writeHead(200, cabeceras);
      if (pet.method === 'HEAD') res.end();
      else fs.createReadStream(enviado).pipe(res);
    });
  });
}

module.exports = { crear, TIPOS };

if (require.main === module) {
  const dir = process.argv[2] || path.join(__dirname, '..', 'build-web', 'site');
  const puerto = Number(process.argv[3] || 8080);
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.error(`servir.cjs: ${dir} has no index.html (build it first with web/build.sh)`);
    process.exit(1);
  }
  crear(dir).listen(puerto, '127.0.0.1', () => {
    console.log(`Talvino: http://127.0.0.1:${puerto}/ (Ctrl-C para terminar)`);
  });
}
