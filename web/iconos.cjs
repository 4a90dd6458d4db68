#!/usr/bin/env node
// Makes the page's pictures from what they show, to be run by hand when
// one of them should change (the build only copies them):
//   - icono-192.png, icono-512.png: icono.svg drawn at those sizes;
//   - vista-previa.png: the picture a shared link shows (1200 x 630), the
//     game's screen at its first prompt, from a site already built.
//
//   NODE_PATH=build-web/npm-pruebas/node_modules node web/iconos.cjs build-web/site
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const servir = require('./servir.cjs');

const AQUI = __dirname;
const sitio = process.argv[2];

(async () => {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--hide-scrollbars'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.TALVINO_CHROMIUM || '/usr/bin/chromium', headless: false, ignoreDefaultArgs: true, args,
  });
  try {
    const page = await browser.newPage();
    const svg = fs.readFileSync(path.join(AQUI, 'icono.svg'), 'utf8');
    for (const lado of [192, 512]) {
      await page.setViewport({ width: lado, height: lado });
      await page.setViewport({ width: 1200, height: 630 });
      await page.setContent(`<body style="margin:0;background:transparent">${svg.replace('<svg ', `<svg width="${lado}" height="${lado}" `)}</body>`);
      await page.screenshot({ path: path.join(AQUI, `icono-${lado}.png`), omitBackground: true });
    }
    if (sitio) {
      const srv = servir.crear(sitio);
      await new Promise((ok) => srv.listen(0, '127.0.0.1', ok));
      // Large, to be made smaller into the picture.
      await page.setViewport({ width: 1800, height: 1100 });
      await page.goto(`http://127.0.0.1:${srv.address().port}/?opciones=${encodeURIComponent('/P --seed=1')}`);
      await page.waitForFunction(() => window.talvino && talvino.fila(25).startsWith('TLV:>') && talvino.esperando(),
        { timeout: 30000 });
      await page.evaluate(() => document.activeElement.blur());
      const caja = await page.$('#terminal');
      await caja.screenshot({ path: '/tmp/talvino-pantalla.png' });
      // The screen alone, in the middle of the picture on the game's black.
      const datos = fs.readFileSync('/tmp/talvino-pantalla.png').toString('base64');
      await page.setViewport({ width: 1200, height: 630 });
      await page.setContent(`<body style="margin:0;width:1200px;height:630px;background:#000;display:flex;align-items:center;justify-content:center"><img style="max-width:1180px;max-height:610px" src="data:image/png;base64,${datos}"></body>`);
      await page.screenshot({ path: path.join(AQUI, 'vista-previa.png') });
      fs.unlinkSync('/tmp/talvino-pantalla.png');
      srv.close();
    }
  } finally {
    await browser.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
