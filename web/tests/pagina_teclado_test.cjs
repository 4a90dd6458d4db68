#!/usr/bin/env node
// The page's keyboard in a headless Chromium:
//
// teclas_desconocidas  keys the game does not know (F11, Ctrl with the
//                      arrows, Delete or F1, Alt with a letter) type nothing;
//                      Tab completes the word as at the terminal's prompt,
//                      and a second Tab lists the choices; F12 and
//                      Alt-M open the map view over the prompt and any other
//                      key closes it, the half-typed line kept
// foco                 keys typed with the focus elsewhere on the page go to
//                      the game (and the focus with them); a text field, a
//                      button's Return, the log's arrows and Ctrl-C on text
//                      selected keep theirs
// paginas              PgUp and PgDn (Shift-PgUp and Shift-PgDn too) page
//                      back through what was written, the story's beginning
//                      among it, with the focus on the screen or elsewhere,
//                      and the page does not scroll; PgDn at the bottom and
//                      any other key give the screen back as it was; a round
//                      that falls due closes the pages
'use strict';

const assert = require('assert');
const { Pagina, contiene, correr } = require('./apoyo.cjs');

const casos = {};

casos.teclas_desconocidas = async ({ browser, servir }) => {
  const p = await Pagina.abrir(browser, await servir(), { opciones: '/P --seed=1' });
  await p.esperarPrompt();
  const k = p.page.keyboard;
  const con = async (modificador, tecla) => {
    await k.down(modificador);
    await k.press(tecla);
    await k.up(modificador);
    await p.esperando();
  };

  await k.type('n');
  for (const t of ['F11', 'ScrollLock', 'Pause', 'ContextMenu']) await p.tecla(t);
  for (const t of ['ArrowLeft', 'ArrowRight', 'Delete', 'F1', 'Home', 'x', 'Enter']) await con('Control', t);
  for (const t of ['x', 'F1', 'ArrowLeft']) await con('Alt', t);
  await con('Shift', 'F11');
  assert.strictEqual(await p.fila(25), 'TLV:>n', 'a key the game does not know typed something');
  let r = await p.orden('');
  contiene(r, 'Te encuentras en una bifurcación del camino');
  assert.ok(!r.join('\n').includes('No te entiendo'), r.join('\n'));

  // Tab completes the word, as the terminal's prompt does; a second Tab
  // lists the choices on the line above the prompt.
  await k.type('exa');
  await p.tecla('Tab');
  await k.type('el');
  assert.strictEqual(await p.fila(25), 'TLV:>examina el');
  assert.ok(await p.eval(() => document.activeElement === talvino.terminal.textarea), 'Tab took the focus away');
  await p.tecla('Escape');
  await k.type('sal');
  await p.tecla('Tab');
  await p.tecla('Tab');
  assert.strictEqual(await p.fila(24), 'sal  salidas  salir  saluda  salva');
  assert.strictEqual(await p.fila(25), 'TLV:>sal');
  await p.tecla('Escape');

  // F12 opens the map over the prompt; a key that is not an arrow closes
  // it, and the line half typed is there again.
  await k.type('mir');
  for (const abrir of [() => p.tecla('F12'), () => con('Alt', 'm'), () => con('Alt', 'M')]) {
    await abrir();
    assert.match(await p.fila(1), /^ Mapa de los lugares visitados +Bifurcación$/);
    contiene(await p.pantalla(), 'Bifurcación', 'the map view');
    await p.tecla('ArrowRight');
    assert.match(await p.fila(1), /^ Mapa de los lugares visitados/);
    await p.tecla('Escape');
    assert.strictEqual(await p.fila(25), 'TLV:>mir');
    assert.match(await p.fila(1), /^ Bifurcación +0 puntos de 136/);
  }
};

casos.foco = async ({ browser, servir }) => {
  const p = await Pagina.abrir(browser, await servir(), { opciones: '/P --seed=1' });
  await p.esperarPrompt();
  const k = p.page.keyboard;
  const enElJuego = () => p.eval(() => document.activeElement === talvino.terminal.textarea);

  // A click on the page's text, and typing: the command reaches the game.
  await p.page.click('header h1');
  assert.ok(!(await enElJuego()));
  contiene(await p.orden('norte'), 'Te encuentras en una bifurcación del camino');
  assert.ok(await enElJuego(), 'the focus did not go to the game');

  // The function keys too, the browser's own F5 kept from reloading.
  await p.eval(() => { window.__sin_recargar = true; });
  await p.page.click('#barra');
  const antes = (await p.registro()).length;
  await k.press('F5');
  await p.page.waitForFunction((n) => talvino.registro().slice(n).some((l) => l.startsWith('Eres Talvino de nivel')) &&
    talvino.esperando(), { timeout: 10000 }, antes);
  assert.strictEqual(await p.eval(() => window.__sin_recargar), true);

  // In the log the arrows scroll it; a letter goes to the game.
  await p.page.focus('#registro');
  await p.tecla('ArrowUp');
  assert.strictEqual(await p.fila(25), 'TLV:>', 'an arrow in the log reached the game');
  assert.ok(!(await enElJuego()));
  await k.type('s');
  await p.esperando();
  assert.strictEqual(await p.fila(25), 'TLV:>s');
  assert.ok(await enElJuego());
  await p.tecla('Escape');

  // Ctrl-C with text of the log selected copies it, and asks nothing,
  // wherever the focus is.
  await p.eval(() => {
    const r = document.createRange();
    r.selectNodeContents(document.querySelector('#registro p'));
    getSelection().removeAllRanges();
    getSelection().addRange(r);
  });
  for (const donde of ['#registro', '#plegable-registro > summary']) {
    await p.page.focus(donde);
    await k.down('Control');
    await k.press('c');
    await k.up('Control');
    await p.esperando();
    assert.strictEqual(await p.fila(25), 'TLV:>', `Ctrl-C on text selected reached the game (focus on ${donde})`);
  }
  await p.eval(() => getSelection().removeAllRanges());

  // Return on a panel's heading folds it, and nothing reaches the game.
  await p.page.focus('#plegable-registro > summary');
  await k.press('Enter');
  await p.esperando();
  assert.strictEqual(await p.eval(() => document.getElementById('plegable-registro').open), false);
  assert.strictEqual(await p.fila(25), 'TLV:>');
  await k.press('Enter');
  assert.strictEqual(await p.eval(() => document.getElementById('plegable-registro').open), true);

  // A text field of the page keeps what is typed in it.
  await p.eval(() => {
    const i = document.createElement('input');
    i.type = 'text';
    i.id = 'campo';
    i.setAttribute('aria-label', 'campo');
    document.querySelector('header').appendChild(i);
  });
  await p.page.click('#campo');
  await k.type('hola');
  await k.press('Enter');
  await p.esperando();
  assert.strictEqual(await p.eval(() => document.getElementById('campo').value), 'hola');
  assert.strictEqual(await p.fila(25), 'TLV:>');
};

casos.paginas = async ({ browser, servir }) => {
  // A window lower than the page, so that the browser would have a page to
  // scroll with these keys.
  const p = await Pagina.abrir(browser, await servir(), { opciones: '/P --seed=1', ventana: { width: 1280, height: 420 } });
  await p.esperarPrompt();
  const k = p.page.keyboard;
  const desplazada = () => p.eval(() => [scrollX, scrollY, document.scrollingElement.scrollTop]);
  assert.ok(await p.eval(() => document.scrollingElement.scrollHeight > innerHeight), 'the page does not scroll at all');
  for (let i = 0; i < 3; ++i) await p.orden('mira');
  // The story, a page at a time, to the prompt.
  await k.type('historia');
  await k.press('Enter');
  for (let i = 0; i < 10; ++i) {
    await p.esperando();
    if ((await p.fila(25)) === 'TLV:>') break;
    await k.press('Enter');
  }
  await p.esperarPrompt();
  await p.orden('mira');
  await k.type('coge la');
  await p.esperando();
  const antes = await p.pantalla();
  const barra = await p.fila(1);
  const quieta = await desplazada();

  await p.tecla('PageUp');
  assert.match(await p.fila(25), /^ Líneas \d+-\d+ de \d+   RePág AvPág: pasar página   Otra tecla: volver$/);
  assert.strictEqual(await p.fila(1), barra, 'the status bar did not stay');
  let historia = false;
  for (let i = 0; i < 12 && !historia; ++i) {
    historia = (await p.pantalla()).some((l) => l.includes('Naciste en Wina, una aldea de casas bajas'));
    if (!historia) await p.tecla('PageUp');
  }
  assert.ok(historia, 'no page showed the story\'s beginning');
  assert.deepStrictEqual(await desplazada(), quieta, 'the page scrolled');
  for (let i = 0; i < 40 && (await p.fila(25)) !== 'TLV:>coge la'; ++i) await p.tecla('PageDown');
  assert.deepStrictEqual(await p.pantalla(), antes, 'PgDn at the bottom did not give the screen back');

  // Any other key gives it back too, and types nothing; Shift with the
  // page keys is the same.
  for (const otra of [() => k.type('x'), () => p.tecla('Escape'), () => p.tecla('ArrowLeft')]) {
    await p.tecla('PageUp');
    assert.match(await p.fila(25), /^ Líneas /);
    await otra();
    await p.esperando();
    assert.deepStrictEqual(await p.pantalla(), antes, 'a key did not give the screen back');
  }
  await k.down('Shift');
  await p.tecla('PageUp');
  assert.match(await p.fila(25), /^ Líneas /);
  await p.tecla('PageDown');
  await k.up('Shift');
  assert.deepStrictEqual(await p.pantalla(), antes, 'Shift-PgDn did not give the screen back');

  // With the focus elsewhere on the page the keys go to the game all the
  // same, and the page stays where it is.
  await p.page.click('header h1');
  await p.tecla('PageUp');
  assert.match(await p.fila(25), /^ Líneas /);
  await p.tecla('PageDown');
  assert.deepStrictEqual(await p.pantalla(), antes);
  assert.deepStrictEqual(await desplazada(), quieta, 'the page scrolled');
  await k.type('s');
  await k.press('Enter');
  await p.esperarPrompt();
  contiene(await p.registro(), 'TLV:>coge las');

  // A round while the pages are open closes them, and is there below.
  for (const d of ['n', 'e', 'e', 'e', 'n']) await p.orden(d);
  contiene(await p.orden('atacar ciervo'), 'Atacas al lindo cervatillo.');
  await k.type('mir');
  await p.tecla('PageUp');
  assert.match(await p.fila(25), /^ Líneas /, 'PgUp did not page back in the fight');
  await p.esperarTexto('TLV:>mir (...)', 10000);
  assert.ok(!(await p.pantalla()).some((l) => l.startsWith(' Líneas ')), 'the pages are still open after the round');
};

correr(casos);
