#!/usr/bin/env node
// The web page's benchmark: whether a command costs more once the log
// beside the screen is full.  In one run, in a headless Chromium, the same
// command ("mirar") fifty times at the start of a game and fifty times
// again once the log holds its 2,000 lines; for each, the time from the
// keys to the game waiting again, and to the next frame drawn after it,
// and the layouts the page made.  It prints the figures and their ratio
// (at most 1.1 is the aim); it has no threshold and fails only when it
// cannot measure.
//
//   bench/web.cjs [--quick] [BUILD_WEB_DIR]     (build-web by default)
//
// It needs the page built (web/build.sh) and the tests' tools, which the
// first `ctest --test-dir build-web` installs in BUILD_WEB_DIR/npm-pruebas.
'use strict';

const fs = require('fs');
const path = require('path');
const childProcess = require('child_process');

const RAIZ = path.resolve(__dirname, '..');
const args = process.argv.slice(2);
const rapido = args.includes('--quick');
const build = path.resolve(args.find((a) => !a.startsWith('--')) || path.join(RAIZ, 'build-web'));
const modulos = path.join(build, 'npm-pruebas', 'node_modules');

// The tests' tools are found through NODE_PATH, which Node reads when it
// starts.
if (!(process.env.NODE_PATH || '').split(path.delimiter).includes(modulos)) {
  if (!fs.existsSync(path.join(modulos, 'puppeteer-core'))) {
    console.error(`bench/web.cjs: no puppeteer-core in ${modulos} (run ctest --test-dir ${build} once)`);
    process.exit(1);
  }
  const r = childProcess.spawnSync(process.execPath, process.argv.slice(1), {
    stdio: 'inherit',
    env: { ...process.env, NODE_PATH: [modulos, process.env.NODE_PATH].filter(Boolean).join(path.delimiter) },
  });
  process.exit(r.status === null ? 1 : r.status);
}

const os = require('os');
const { Pagina, navegador, servidor } = require(path.join(RAIZ, 'web', 'tests', 'apoyo.cjs'));

const VECES = rapido ? 10 : 50;
const CALENTAR = rapido ? 3 : 10;
const LINEAS = 2000;

// One command typed, and the times to the game's next wait and to the
// next frame after it, in milliseconds.
function orden(p, texto) {
  return p.eval(async (texto) => {
    const t0 = performance.now();
    const espera = new Promise((ok) => { window.__alEsperar = ok; });
    talvino.teclear(texto);
    talvino.pulsar('Enter');
    await espera;
    const t1 = performance.now();
    await new Promise((ok) => requestAnimationFrame(() => setTimeout(ok, 0)));
    return { espera: t1 - t0, cuadro: performance.now() - t0 };
  }, texto);
}

async function serie(p, cdp, n) {
  const disposiciones = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'LayoutCount').value;
  const d0 = await disposiciones();
  const t = [];
  for (let i = 0; i < n; ++i) t.push(await orden(p, 'mirar'));
  return {
    espera: t.map((x) => x.espera),
    cuadro: t.map((x) => x.cuadro),
    disposiciones: ((await disposiciones()) - d0) / n,
  };
}

const media = (v) => v.reduce((a, b) => a + b, 0) / v.length;
const mediana = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

(async () => {
  const sitio = path.join(build, 'site');
  if (!fs.existsSync(path.join(sitio, 'talvino.wasm'))) {
    console.error(`bench/web.cjs: ${sitio} has no game (build it with web/build.sh)`);
    process.exit(1);
  }
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'tlv-banco-'));
  const srv = await servidor(sitio);
  const browser = await navegador(perfil);
  try {
    const p = await Pagina.abrir(browser, `http://127.0.0.1:${srv.address().port}/`, { opciones: '/P --seed=1' });
    await p.esperarPrompt();
    // Told whenever the game waits again.
    await p.eval(() => {
      const esperar = Module.pagina.esperar;
      Module.pagina.esperar = function (ms) {
        const r = esperar.call(this, ms);
        const f = window.__alEsperar;
        window.__alEsperar = null;
        if (f) f();
        return r;
      };
    });
    const cdp = await p.page.createCDPSession();
    await cdp.send('Performance.enable');
    await serie(p, cdp, CALENTAR);
    const antes = await serie(p, cdp, VECES);
    const lineas = await p.eval((n) => {
      for (let i = talvino.registro().length; i < n; ++i)
        Module.pagina.registro(0, `Una línea de las que el registro ya tenía, la ${i + 1}.ª de ellas.`);
      return talvino.registro().length;
    }, LINEAS);
    await serie(p, cdp, CALENTAR);
    const despues = await serie(p, cdp, VECES);

    const fila = (que, a, d, unidad) => {
      const r = a > 0 ? (d / a).toFixed(3) : '';
      console.log(`${que.padEnd(28)} ${a.toFixed(2).padStart(9)} ${d.toFixed(2).padStart(10)} ${r.padStart(7)}  ${unidad}`);
      return d / a;
    };
    console.log(`web page: ${VECES} commands ("mirar") at the start, and with the log full (${lineas} lines)`);
    console.log(`${''.padEnd(28)} ${'start'.padStart(9)} ${'log full'.padStart(10)} ${'ratio'.padStart(7)}`);
    fila('to the game waiting, mean', media(antes.espera), media(despues.espera), 'ms');
    const r = fila('to the game waiting, median', mediana(antes.espera), mediana(despues.espera), 'ms');
    fila('to the next frame, mean', media(antes.cuadro), media(despues.cuadro), 'ms');
    const rc = fila('to the next frame, median', mediana(antes.cuadro), mediana(despues.cuadro), 'ms');
    fila('layouts per command', antes.disposiciones, despues.disposiciones, '');
    console.log(`time per command, log full against the start (medians): ${r.toFixed(3)}x to the game waiting, ` +
      `${rc.toFixed(3)}x to the next frame (the aim: at most 1.1x)`);
  } finally {
    await browser.close().catch(() => {});
    srv.close();
    fs.rmSync(perfil, { recursive: true, force: true });
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
