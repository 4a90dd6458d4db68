// What the page's test files share: the page served by web/servir.cjs on
// this machine only, a fresh headless Chromium (Debian's, driven by
// puppeteer-core) with a profile of its own for each case, the page and
// what can be asked of it, and the run of one case from the command line:
//
//   node FILE.cjs CASE SITE_DIR ARTEFACT_DIR
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const servir = require('../servir.cjs');

const CHROMIUM = process.env.TALVINO_CHROMIUM || '/usr/bin/chromium';
const pausa = (ms) => new Promise((r) => setTimeout(r, ms));

// The server, with `antes(pet, res)` to answer some requests itself.
function servidor(dir, antes) {
  const srv = servir.crear(dir, { antes });
  return new Promise((ok) => srv.listen(0, '127.0.0.1', () => ok(srv)));
}

async function navegador(perfil) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${perfil}`, '--window-size=1400,900',
    '--hide-scrollbars',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Only these flags: none of puppeteer's own defaults.
  return puppeteer.launch({ executablePath: CHROMIUM, headless: false, ignoreDefaultArgs: true, args });
}

// Screen sizes tried: a desktop's, a large one's, a phone's and a tablet's
// (these two with touch).
const VENTANAS = {
  escritorio: { width: 1280, height: 720 },
  grande: { width: 1920, height: 1080 },
  movil: { width: 375, height: 667, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
  tableta: { width: 768, height: 1024, hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
};

class Pagina {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.errores = [];
  }

  // Opens the page in a browser or one of its contexts (with the game's
  // options in its address), `antes` run before the page's own scripts,
  // and waits until the game waits for a key unless told not to.  What
  // the page reports as an error is kept in `errores`.
  static async abrir(donde, base, { opciones, ventana = 'escritorio', esperar = true, antes } = {}) {
    const page = await donde.newPage();
    await page.setViewport(VENTANAS[ventana] || ventana);
    const url = base + (opciones ? '?opciones=' + encodeURIComponent(opciones) : '');
    const p = new Pagina(page, url);
    page.on('pageerror', (e) => { p.errores.push(e.message); console.error('page error:', e.message); });
    page.on('console', (m) => {
      if (m.type() === 'error') p.errores.push(m.text());
      if (m.type() === 'error' || m.type() === 'warn') console.error('console:', m.text());
    });
    if (antes) await page.evaluateOnNewDocument(antes);
    await page.goto(url);
    if (esperar) await p.listo();
    return p;
  }

  async listo(ms = 30000) {
    await this.page.waitForFunction(() => window.talvino && window.Module && Module.pagina && talvino.esperando(),
      { timeout: ms });
  }

  eval(f, ...a) { return this.page.evaluate(f, ...a); }
  fila(n) { return this.eval((n) => talvino.fila(n), n); }
  pantalla() { return this.eval(() => talvino.pantalla()); }
  registro() { return this.eval(() => talvino.registro()); }
  barra() { return this.eval(() => talvino.barra()); }

  // Until the game waits again for a key, with the text on the screen.
  async esperarTexto(texto, ms = 15000) {
    try {
      await this.page.waitForFunction((t) => talvino.pantalla().some((l) => l.includes(t)) && talvino.esperando(),
        { timeout: ms, polling: 50 }, texto);
    } catch (e) {
      throw new Error(`"${texto}" never came; the screen:\n${(await this.pantalla()).join('\n')}`);
    }
  }

  async esperarPrompt(ms = 15000) {
    try {
      await this.page.waitForFunction(() => talvino.fila(25).startsWith('TLV:>') && talvino.esperando(),
        { timeout: ms, polling: 50 });
    } catch (e) {
      throw new Error(`no prompt; the screen:\n${(await this.pantalla()).join('\n')}`);
    }
  }

  async esperando() {
    await this.page.waitForFunction(() => talvino.esperando(), { timeout: 15000, polling: 50 });
  }

  // From the title to the first prompt.
  async empezar() {
    await this.esperarTexto('Pulsa ESPACIO para empezar');
    await this.page.keyboard.press('Space');
    await this.esperarTexto('Sator, Crónicas de Ella.');
    await this.page.keyboard.press('Space');
    await this.esperarPrompt();
  }

  // Types a command and waits for the next prompt; the log's lines from
  // the command's echo on (the line the prompt stood on is marked, since a
  // full log no longer grows).
  async orden(texto) {
    await this.eval(() => {
      const u = document.querySelector('#registro .bloque:last-child p:last-child');
      if (u) u.dataset.orden = '1';
    });
    await this.page.keyboard.type(texto);
    await this.page.keyboard.press('Enter');
    await this.page.waitForFunction(() => {
      const u = document.querySelector('#registro .bloque:last-child p:last-child');
      return u && !u.dataset.orden && talvino.fila(25).startsWith('TLV:>') && talvino.esperando();
    }, { timeout: 15000, polling: 50 });
    return this.eval(() => {
      const lineas = Array.from(document.querySelectorAll('#registro p'));
      const i = lineas.findIndex((e) => e.dataset.orden);
      lineas.forEach((e) => delete e.dataset.orden);
      return lineas.slice(Math.max(i, 0)).map((e) => e.textContent);
    });
  }

  // The reply alone: the lines after the command's echo, without the blank
  // ones and the next prompt.
  async respuesta(texto) {
    return (await this.orden(texto)).slice(1, -1).filter((l) => l !== '');
  }

  async tecla(nombre, veces = 1) {
    for (let i = 0; i < veces; ++i) await this.page.keyboard.press(nombre);
    await this.esperando();
  }

  // A screenshot kept among the artefacts.
  async foto(artefactos, nombre) {
    const f = path.join(artefactos, nombre);
    await this.page.screenshot({ path: f });
    assert.ok(fs.statSync(f).size > 10000, `the screenshot ${nombre} is empty`);
    return f;
  }
}

// A line the game writes, whole.
function linea(lineas, esperada, que) {
  assert.ok(lineas.includes(esperada), `${que || 'the reply'} lacks the line "${esperada}":\n${lineas.join('\n')}`);
}
function contiene(lineas, trozo, que) {
  assert.ok(lineas.join('\n').includes(trozo), `${que || 'the reply'} lacks "${trozo}":\n${lineas.join('\n')}`);
}

// Runs the case named on the command line, from the cases given.
function correr(casos) {
  const [caso, sitio, artefactos] = process.argv.slice(2);
  if (!casos[caso] || !sitio || !artefactos) {
    console.error(`usage: ${path.basename(process.argv[1])} {${Object.keys(casos).join('|')}} SITE_DIR ARTEFACT_DIR`);
    process.exit(2);
  }
  (async () => {
    fs.mkdirSync(artefactos, { recursive: true });
    const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'tlv-chromium-'));
    const descargas = fs.mkdtempSync(path.join(os.tmpdir(), 'tlv-descargas-'));
    const ctx = { sitio: path.resolve(sitio), artefactos, descargas, servidores: [], browser: null };
    // A server for the case, closed with the case; `antes` as for servidor().
    ctx.servir = async (antes) => {
      const srv = await servidor(ctx.sitio, antes);
      ctx.servidores.push(srv);
      return `http://127.0.0.1:${srv.address().port}/`;
    };
    // And one the case may take as it is.
    ctx.base = await ctx.servir();
    let fallo = null;
    const inicio = Date.now();
    try {
      ctx.browser = await navegador(perfil);
      await casos[caso](ctx);
    } catch (e) {
      fallo = e;
      try {
        const pages = ctx.browser ? await ctx.browser.pages() : [];
        const ultima = pages[pages.length - 1];
        if (ultima) await ultima.screenshot({ path: path.join(artefactos, `fallo-${caso}.png`) });
      } catch (e2) { /* the browser may have gone */ }
    } finally {
      if (ctx.browser) await ctx.browser.close().catch(() => {});
      for (const s of ctx.servidores) s.close();
      fs.rmSync(perfil, { recursive: true, force: true });
      fs.rmSync(descargas, { recursive: true, force: true });
    }
    const s = ((Date.now() - inicio) / 1000).toFixed(1);
    if (fallo) {
      console.error(fallo.stack || fallo);
      console.log(`web/${caso}: FAILED (${s} s)`);
      process.exit(1);
    }
    console.log(`web/${caso}: ok (${s} s)`);
  })();
}

module.exports = { Pagina, VENTANAS, linea, contiene, correr, pausa, servidor, navegador };
