#!/usr/bin/env node
// The page at the sizes it is played at, in a headless Chromium:
//
// movil      a phone (375 x 667, touch): the 80 x 25 screen fills the width
//            and nothing pans sideways; the phone keyboard's Return sends
//            the line; the row of keys under the screen (the space bar for
//            the title, the history, Tab, the function keys, the map, the
//            pages written before, DESHACER) works and leaves the focus
//            where it was; a screenshot is kept
// tableta    the same on a tablet (768 x 1024, touch)
// pantallas  a desktop (1280 x 720): the screen and the panels beside it
//            above the fold; a large one (1920 x 1080): the screen large,
//            in the middle of its column; panels fold away and stay folded;
//            screenshots are kept
// mapa       the map panel: the place where the hero stands always in view
//            as he walks, and its box lines joined
'use strict';

const assert = require('assert');
const { Pagina, correr } = require('./apoyo.cjs');

// Where the screen and the page stand, in CSS pixels.
function medidas(p) {
  return p.eval(() => {
    const r = (e) => { const b = e.getBoundingClientRect(); return { x: b.left, y: b.top, ancho: b.width, alto: b.height }; };
    return {
      ventana: { ancho: innerWidth, alto: innerHeight },
      pagina: { ancho: document.documentElement.scrollWidth },
      pantalla: r(document.querySelector('#terminal .xterm-screen')),
      caja: r(document.getElementById('terminal')),
      juego: r(document.getElementById('juego')),
      lateral: r(document.getElementById('lateral')),
      botonera: document.getElementById('botonera').hidden ? null : r(document.getElementById('botonera')),
    };
  });
}

// A tap on a key of the row under the screen; the focus stays put.
async function tocar(p, tecla) {
  const antes = await p.eval(() => document.activeElement && document.activeElement.tagName);
  await p.page.tap(`#botonera button[data-tecla="${tecla}"]`);
  await p.esperando();
  assert.strictEqual(await p.eval(() => document.activeElement && document.activeElement.tagName), antes,
    `the ${tecla} key took the focus`);
}

async function tactil(p, nombre, artefactos) {
  await p.esperarPrompt();
  const m = await medidas(p);
  assert.ok(m.pagina.ancho <= m.ventana.ancho, `the page is ${m.pagina.ancho} px wide in a ${m.ventana.ancho} px window`);
  assert.ok(m.pantalla.x >= 0 && m.pantalla.x + m.pantalla.ancho <= m.ventana.ancho, 'the screen goes off the window');
  assert.ok(m.pantalla.ancho >= 0.9 * m.juego.ancho, `the screen is ${m.pantalla.ancho} px of ${m.juego.ancho}`);
  assert.ok(m.botonera, 'no row of keys on a touch screen');
  const botones = await p.eval(() => Array.from(document.querySelectorAll('#botonera button'), (b) => {
    const r = b.getBoundingClientRect();
    return { tecla: b.dataset.tecla || b.dataset.texto, ancho: r.width, alto: r.height };
  }));
  const teclas = botones.map((b) => b.tecla);
  for (const t of ['Escape', 'Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Enter', 'PageUp', 'PageDown', ' ',
    'F1', 'F5', 'F10', 'F12', 'Alt+u', 'Alt+p'])
    assert.ok(teclas.includes(t), `no ${t} among the keys`);
  for (const b of botones) assert.ok(b.ancho >= 40 && b.alto >= 40, `the ${b.tecla} key is ${b.ancho} x ${b.alto}`);
  assert.ok(m.botonera.x >= 0 && m.botonera.x + m.botonera.ancho <= m.ventana.ancho);
  await p.foto(artefactos, `pagina-${nombre}-${m.ventana.ancho}x${m.ventana.alto}.png`);

  // A tap on the screen gives it the focus (and a phone its keyboard); the
  // keyboard's text comes as an input method commits it, and its Return
  // sends the line.
  await p.page.tap('#terminal');
  assert.ok(await p.eval(() => document.activeElement === talvino.terminal.textarea), 'a tap did not focus the screen');
  const cdp = await p.page.createCDPSession();
  await cdp.send('Input.insertText', { text: 'norte' });
  await p.esperando();
  assert.strictEqual(await p.fila(25), 'TLV:>norte');
  await p.page.keyboard.press('Enter');
  await p.esperarTexto('Te encuentras en una bifurcación del camino');
  await p.esperarPrompt();
  // A keyboard that sends no key for its Return, only a line break.
  await cdp.send('Input.insertText', { text: 'sur' });
  await p.esperando();
  await p.eval(() => talvino.terminal.textarea.dispatchEvent(
    new InputEvent('beforeinput', { inputType: 'insertLineBreak', bubbles: true, cancelable: true })));
  await p.esperarTexto('Estás junto a la vieja arcada de madera');
  await p.esperarPrompt();

  // The keys: the history, Esc, a function key's command, the map.
  await tocar(p, 'ArrowUp');
  assert.strictEqual(await p.fila(25), 'TLV:>sur');
  await tocar(p, 'ArrowUp');
  assert.strictEqual(await p.fila(25), 'TLV:>norte');
  await tocar(p, 'ArrowLeft');
  await tocar(p, 'ArrowLeft');
  await cdp.send('Input.insertText', { text: 'X' });
  await p.esperando();
  assert.strictEqual(await p.fila(25), 'TLV:>norXe');
  await tocar(p, 'Escape');
  assert.strictEqual(await p.fila(25), 'TLV:>');
  await tocar(p, 'F1');
  assert.strictEqual(await p.fila(25), 'TLV:>Examina');
  await tocar(p, 'Escape');
  // Tab completes the word typed.
  await cdp.send('Input.insertText', { text: 'exa' });
  await p.esperando();
  await tocar(p, 'Tab');
  assert.strictEqual(await p.fila(25), 'TLV:>examina');
  await tocar(p, 'Escape');
  const antes = (await p.registro()).length;
  await tocar(p, 'F5');
  await p.page.waitForFunction((n) => talvino.registro().slice(n).some((l) => l.startsWith('Eres Talvino de nivel')) &&
    talvino.esperando(), { timeout: 10000 }, antes);
  await tocar(p, 'F12');
  assert.match(await p.fila(1), /^ Mapa de los lugares visitados/);
  await tocar(p, 'Escape');
  assert.match(await p.fila(1), /^ Salida norte de Wina/);
  // The pages written before, and back.
  const juego = await p.pantalla();
  await tocar(p, 'PageUp');
  assert.match(await p.fila(25), /^ Líneas /);
  await tocar(p, 'PageDown');
  assert.deepStrictEqual(await p.pantalla(), juego);
  await tocar(p, 'Enter');
  await p.esperarPrompt();
  // PISTAS, a key of the row.
  const antesDePista = (await p.registro()).length;
  await tocar(p, 'Alt+p');
  await p.esperarPrompt();
  assert.ok((await p.registro()).slice(antesDePista).some((l) => l.startsWith('[Pista 1 de 3]')), 'PISTAS from the row of keys');
  // DESHACER: back before "sur" (a hint changes nothing to undo).
  const antesDeDeshacer = (await p.registro()).length;
  await tocar(p, 'Alt+u');
  await p.esperarPrompt();
  assert.ok((await p.registro()).slice(antesDeDeshacer).includes('Deshecha la orden "sur".'),
    'DESHACER from the row of keys');
  assert.match(await p.fila(1), /^ Bifurcación/);
  const m2 = await medidas(p);
  assert.ok(m2.pagina.ancho <= m2.ventana.ancho, 'the page grew wider while playing');
}

const casos = {};

casos.movil = async ({ browser, servir, artefactos }) => {
  const base = await servir();
  // The title and the story's first page, passed with the row's keys.
  let p = await Pagina.abrir(browser, base, { opciones: '--seed=1', ventana: 'movil' });
  await p.esperarTexto('Pulsa ESPACIO para empezar');
  await p.page.tap('#botonera button[data-texto=" "]');
  await p.esperarTexto('Sator, Crónicas de Ella.');
  await p.page.tap('#botonera button[data-texto=" "]');
  await p.esperarPrompt();
  await p.page.close();

  p = await Pagina.abrir(browser, base, { opciones: '/P --seed=1', ventana: 'movil' });
  await tactil(p, 'movil', artefactos);
};

casos.tableta = async ({ browser, servir, artefactos }) => {
  const p = await Pagina.abrir(browser, await servir(), { opciones: '/P --seed=1', ventana: 'tableta' });
  await tactil(p, 'tableta', artefactos);
};

casos.pantallas = async ({ browser, servir, artefactos }) => {
  const base = await servir();
  // A desktop: the screen, and the panels beside it, in the window.
  let p = await Pagina.abrir(browser, base, { opciones: '/P --seed=1', ventana: 'escritorio' });
  await p.esperarPrompt();
  let m = await medidas(p);
  assert.strictEqual(m.botonera, null, 'the row of keys shows without a touch screen');
  assert.ok(m.caja.y + m.caja.alto <= m.ventana.alto, `the screen ends at ${m.caja.y + m.caja.alto} px of ${m.ventana.alto}`);
  assert.ok(m.lateral.x >= m.caja.x + m.caja.ancho, 'the panels are not beside the screen');
  assert.ok(m.lateral.y < m.ventana.alto / 4, `the panels start at ${m.lateral.y} px`);
  assert.ok(m.pagina.ancho <= m.ventana.ancho);
  await p.foto(artefactos, 'pagina-1280x720.png');

  // Folded, a panel stays folded on the next visit.
  await p.page.click('#plegable-ficheros > summary');
  assert.strictEqual(await p.eval(() => document.getElementById('plegable-ficheros').open), false);
  await p.page.reload();
  await p.listo();
  assert.strictEqual(await p.eval(() => document.getElementById('plegable-ficheros').open), false);
  assert.strictEqual(await p.eval(() => document.getElementById('plegable-registro').open), true);
  await p.page.click('#plegable-ficheros > summary');
  await p.page.waitForFunction(() => localStorage.getItem('talvino.plegado.plegable-ficheros') === '0');
  await p.page.close();

  // A large window: a large screen in the middle of its column.
  p = await Pagina.abrir(browser, base, { opciones: '/P --seed=1', ventana: 'grande' });
  await p.esperarPrompt();
  m = await medidas(p);
  assert.ok(m.pantalla.ancho >= 1200, `the screen is ${m.pantalla.ancho} px wide in a 1920 px window`);
  assert.ok(m.caja.y + m.caja.alto <= m.ventana.alto, `the screen ends at ${m.caja.y + m.caja.alto} px of ${m.ventana.alto}`);
  const izquierda = m.caja.x - m.juego.x;
  const derecha = m.juego.x + m.juego.ancho - (m.caja.x + m.caja.ancho);
  assert.ok(Math.abs(izquierda - derecha) <= 2, `the screen stands ${izquierda} px from the left, ${derecha} from the right`);
  await p.foto(artefactos, 'pagina-1920x1080.png');

  // Made smaller, the screen follows.
  await p.page.setViewport({ width: 1000, height: 700 });
  await p.page.waitForFunction(() => document.querySelector('#terminal .xterm-screen').getBoundingClientRect().width < 1000);
  m = await medidas(p);
  assert.ok(m.caja.x + m.caja.ancho <= 1000 && m.pagina.ancho <= 1000, 'the screen did not shrink with the window');
};

// The current place's box on the map panel (the one with a double frame),
// and the panel's visible part, in CSS pixels.
function cajaActual(p) {
  return p.eval(() => {
    const cuerpo = document.querySelector('#panel-mapa .cuerpo');
    const texto = cuerpo.firstChild;
    const lineas = cuerpo.textContent.split('\n');
    const celda = (fila, col) => {
      let i = 0;
      for (let f = 0; f < fila; ++f) i += lineas[f].length + 1;
      const r = document.createRange();
      r.setStart(texto, i + col);
      r.setEnd(texto, i + col + 1);
      return r.getBoundingClientRect();
    };
    const fila = lineas.findIndex((l) => l.includes('╔'));
    const abajo = lineas.findIndex((l, i) => i > fila && l.includes('╚'));
    const a = celda(fila, lineas[fila].indexOf('╔'));
    const b = celda(abajo, lineas[abajo].indexOf('╝'));
    const v = cuerpo.getBoundingClientRect();
    return {
      caja: { izquierda: a.left, arriba: a.top, derecha: b.right, abajo: b.bottom },
      vista: { izquierda: v.left, arriba: v.top, derecha: v.left + cuerpo.clientWidth, abajo: v.top + cuerpo.clientHeight },
      desplazado: cuerpo.scrollLeft > 0 || cuerpo.scrollTop > 0,
      anchoDelMapa: cuerpo.scrollWidth,
      anchoDeLaVista: cuerpo.clientWidth,
    };
  });
}

// Where on the map panel, in view, a line goes down from one letter into
// the one below it (a box's side): a strip from the middle of the one to the
// middle of the other, in CSS pixels.
function lineasQueBajan(p) {
  return p.eval(() => {
    const cuerpo = document.querySelector('#panel-mapa .cuerpo');
    const lineas = cuerpo.textContent.split('\n');
    const inicio = [0];
    for (const l of lineas) inicio.push(inicio[inicio.length - 1] + l.length + 1);
    const rango = (f, c) => {
      const r = document.createRange();
      r.setStart(cuerpo.firstChild, inicio[f] + c);
      r.setEnd(cuerpo.firstChild, inicio[f] + c + 1);
      return r.getBoundingClientRect();
    };
    const v = cuerpo.getBoundingClientRect();
    const baja = '│┌┐├┤┬┼';
    const sube = '│└┘├┤┴┼';
    const r = [];
    for (let f = 0; f + 1 < lineas.length; ++f)
      for (let c = 0; c < lineas[f].length; ++c) {
        if (!baja.includes(lineas[f][c]) || !sube.includes(lineas[f + 1][c] || ' ')) continue;
        const a = rango(f, c);
        const b = rango(f + 1, c);
        if (a.top < v.top || b.bottom > v.top + cuerpo.clientHeight || a.left < v.left ||
            a.right > v.left + cuerpo.clientWidth || b.bottom > innerHeight) continue;
        r.push({ fila: f, col: c, x: a.left, y: a.top + a.height / 2, ancho: a.width,
          alto: b.top + b.height / 2 - (a.top + a.height / 2) });
      }
    return r;
  });
}

casos.mapa = async ({ browser, servir, artefactos }) => {
  const p = await Pagina.abrir(browser, await servir(), { opciones: '/P --seed=1', ventana: 'escritorio' });
  await p.esperarPrompt();
  // The log and the files folded away: the map comes up into the window.
  await p.page.click('#plegable-registro > summary');
  await p.page.click('#plegable-ficheros > summary');
  await p.page.click('#terminal');
  let ancho = false;
  for (const d of ['n', 'e', 'e', 'e', 'n', 'n', 's', 's', 'o', 'o', 'o']) {
    await p.orden(d);
    const c = await cajaActual(p);
    const dentro = c.caja.izquierda >= c.vista.izquierda - 0.5 && c.caja.derecha <= c.vista.derecha + 0.5 &&
      c.caja.arriba >= c.vista.arriba - 0.5 && c.caja.abajo <= c.vista.abajo + 0.5;
    assert.ok(dentro, `after "${d}" the current place is out of view: ${JSON.stringify(c)}`);
    ancho = ancho || (c.anchoDelMapa > c.anchoDeLaVista && c.desplazado);
  }
  assert.ok(ancho, 'the walk never made the map wider than its panel');
  const panel = await p.page.$('#panel-mapa');
  await panel.screenshot({ path: require('path').join(artefactos, 'panel-del-mapa.png') });

  // The sides of the boxes join from one line to the next: the pixels
  // down the middle of a side are lit all the way from one letter into
  // the next.
  await p.eval(() => { document.querySelector('#panel-mapa .cuerpo').style.color = '#ffffff'; });
  const juntas = await lineasQueBajan(p);
  assert.ok(juntas.length >= 3, `only ${juntas.length} box sides in view to try`);
  for (const j of juntas.slice(0, 12)) {
    const clip = { x: Math.floor(j.x), y: Math.floor(j.y), width: Math.ceil(j.ancho) + 1, height: Math.ceil(j.alto) };
    // Of the window as it is (a larger one would lay the page out again).
    const foto = await p.page.screenshot({ clip, encoding: 'base64', captureBeyondViewport: false });
    const oscuras = await p.eval(async (foto) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + foto;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      const d = ctx.getImageData(0, 0, c.width, c.height).data;
      // The brightest pixel of each row of the picture: the side's.
      let n = 0;
      for (let y = 0; y < c.height; ++y) {
        let max = 0;
        for (let x = 0; x < c.width; ++x) max = Math.max(max, d[(y * c.width + x) * 4 + 1]);
        if (max < 96) ++n;
      }
      return n;
    }, foto);
    assert.strictEqual(oscuras, 0, `the side at row ${j.fila}, column ${j.col} breaks for ${oscuras} pixel rows`);
  }
};

correr(casos);
