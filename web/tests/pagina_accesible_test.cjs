#!/usr/bin/env node
// The page for a screen reader and for axe-core, in a headless Chromium:
//
// accesible  no violation axe-core finds at the title, at the prompt and at
//            phone size; the game's input named in Spanish
// registro   the log beside the screen: a line the screen wrapped is one
//            sentence, the prompt is shown but not spoken, the log keeps
//            to its end without reading the layout for each line added,
//            and stays where the player scrolled it
'use strict';

const assert = require('assert');
const { Pagina, contiene, correr } = require('./apoyo.cjs');

// The violations axe-core finds on the page as it stands.
async function axe(p, donde) {
  await p.page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const r = await p.eval(async () => {
    const res = await window.axe.run(document, { resultTypes: ['violations'] });
    return res.violations.map((v) => ({ id: v.id, ayuda: v.help, nodos: v.nodes.map((n) => n.target.join(' ') + ': ' + n.failureSummary) }));
  });
  assert.deepStrictEqual(r, [], `axe-core at ${donde}:\n${JSON.stringify(r, null, 1)}`);
}

const casos = {};

casos.accesible = async ({ browser, servir }) => {
  const base = await servir();
  let p = await Pagina.abrir(browser, base, { opciones: '--seed=1', esperar: false });
  await p.listo();
  await p.esperarTexto('Pulsa ESPACIO para empezar');
  await axe(p, 'the title');
  await p.page.keyboard.press('Space');
  await p.esperarTexto('Sator, Crónicas de Ella.');
  await p.page.keyboard.press('Space');
  await p.esperarPrompt();
  await axe(p, 'the prompt');
  assert.strictEqual(await p.eval(() => talvino.terminal.textarea.getAttribute('aria-label')), 'Órdenes para Talvino');
  await p.orden('n');
  await p.orden('mirar');
  await axe(p, 'the prompt after two commands');
  await p.page.close();

  p = await Pagina.abrir(browser, base, { opciones: '/P --seed=1', ventana: 'movil' });
  await p.esperarPrompt();
  await axe(p, 'phone size');
};

// What a screen reader says of each line of the log: its text without
// what is hidden from it.
function dichas(p) {
  return p.eval(() => Array.from(document.querySelectorAll('#registro p'), (e) => {
    if (e.getAttribute('aria-hidden') === 'true') return null;
    const c = e.cloneNode(true);
    c.querySelectorAll('[aria-hidden="true"]').forEach((h) => h.remove());
    return c.textContent;
  }).filter((t) => t !== null));
}

casos.registro = async ({ browser, servir }) => {
  const p = await Pagina.abrir(browser, await servir(), { opciones: '/P --seed=1' });
  await p.esperarPrompt();
  // The description the screen wraps over five rows is one line, whole
  // sentences across the rows.
  const log = await p.registro();
  assert.ok(log.some((l) => l.startsWith('Estás junto a la vieja arcada de madera que marca la salida norte de Wina, ' +
    'el pueblo que te vio nacer. La madera, carcomida y agujereada por muchos sitios, aún muestra') &&
    l.endsWith('del que saliste una noche sin despedirte de nadie.')), log.join('\n'));

  // The prompt is on the log's line, but not spoken: what was typed is.
  await p.orden('norte');
  let dicho = await dichas(p);
  assert.ok(!dicho.some((l) => l.includes('TLV:>')), 'the prompt is spoken:\n' + dicho.join('\n'));
  assert.ok(dicho.includes('norte'), dicho.join('\n'));
  contiene(await p.registro(), 'TLV:>norte', 'the log');
  // The line the game waits on at the prompt is shown, and says nothing.
  assert.strictEqual((await p.registro()).slice(-1)[0], 'TLV:>');
  assert.strictEqual(dicho[dicho.length - 1], '');

  // A question keeps its words, and the answer is added to them.
  await p.page.keyboard.type('fin');
  await p.page.keyboard.press('Enter');
  await p.esperarTexto('¿Estás seguro (S/N)?');
  await p.tecla('n');
  await p.esperarPrompt();
  dicho = await dichas(p);
  assert.ok(dicho.some((l) => /^¿Estás seguro \(S\/N\)\?/.test(l)), dicho.join('\n'));

  // Lines added read nothing of the layout: a hundred at once cost no more
  // layouts than one; the log keeps to its end once the game waits.
  const cdp = await p.page.createCDPSession();
  await cdp.send('Performance.enable');
  const disposiciones = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'LayoutCount').value;
  const anadir = (n) => p.eval((n) => {
    for (let i = 0; i < n; ++i) Module.pagina.registro(0, `Relleno número ${i}, para que el registro crezca.`);
  }, n);
  await anadir(1);
  const d0 = await disposiciones();
  await anadir(1);
  const una = (await disposiciones()) - d0;
  const d1 = await disposiciones();
  await anadir(300);
  const trescientas = (await disposiciones()) - d1;
  assert.ok(trescientas <= una + 1, `300 lines cost ${trescientas} layouts, one line ${una}`);
  await anadir(2000);
  assert.strictEqual((await p.registro()).length, 2000, 'the log keeps its last 2,000 lines');
  await p.orden('mirar');
  const fin = () => p.eval(() => { const r = document.getElementById('registro'); return r.scrollHeight - r.scrollTop - r.clientHeight; });
  assert.ok((await fin()) < 8, 'the log is not at its end');

  // Scrolled back by the player, it stays there while the game goes on.
  await p.eval(() => new Promise((hecho) => {
    const r = document.getElementById('registro');
    r.addEventListener('scroll', hecho, { once: true });
    r.scrollTop = 0;
  }));
  await p.orden('mirar');
  assert.strictEqual(await p.eval(() => document.getElementById('registro').scrollTop), 0);
};

correr(casos);
