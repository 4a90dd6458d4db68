// The game's screen fitted to the window: its 80 x 25 cells as wide as the
// column they stand in allows, and no taller than the window, in the middle
// of the page; on a phone the letters are as small as its width makes them
// (a window too short for that scrolls instead of shrinking them further).
// Sized again when the window or the column changes (a phone turned, a
// window made larger, the row of keys shown), never on a timer.
'use strict';

(function () {
  // Nothing to do where the page itself did not come whole (index.html
  // says so).
  if (!window.talvino) return;
  const term = window.talvino.terminal;
  const caja = document.getElementById('terminal');
  const juego = document.getElementById('juego');
  const botonera = document.getElementById('botonera');
  // In pixels: the letters a short window still gets, and the largest.
  const MINIMA_POR_ALTO = 12;
  const MAXIMA = 48;

  const pantalla = () => caja.querySelector('.xterm-screen');
  const suma = (e, ...p) => p.reduce((n, q) => n + (parseFloat(e[q]) || 0), 0);

  function ajustar() {
    const s = pantalla();
    if (!s) return;
    const e = getComputedStyle(caja);
    const anchoLibre = juego.clientWidth -
      suma(e, 'paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth');
    // Under the screen: the page's message and, on a phone, the keys.
    const debajo = (botonera.hidden ? 0 : botonera.offsetHeight) + 40;
    const arriba = caja.getBoundingClientRect().top + window.scrollY;
    const altoLibre = window.innerHeight - arriba - debajo -
      suma(e, 'paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth');
    let r = s.getBoundingClientRect();
    if (r.width === 0 || anchoLibre <= 0) return;
    const ahora = term.options.fontSize;
    const porAncho = ahora * anchoLibre / r.width;
    const porAlto = ahora * Math.max(altoLibre, 0) / r.height;
    let tamano = Math.min(porAncho, MAXIMA, Math.max(porAlto, Math.min(porAncho, MINIMA_POR_ALTO)));
    tamano = Math.floor(tamano * 4) / 4;
    if (tamano === ahora) return;
    term.options.fontSize = tamano;
    // The cells are rounded to the screen's pixels: a little smaller until
    // the screen fits its column.
    for (let i = 0; i < 8; ++i) {
      r = s.getBoundingClientRect();
      if (r.width <= anchoLibre + 0.5) break;
      term.options.fontSize -= 0.25;
    }
  }

  let pedido = false;
  function pedir() {
    if (pedido) return;
    pedido = true;
    requestAnimationFrame(() => {
      pedido = false;
      ajustar();
    });
  }
  // The column's width, not its height (which the screen itself sets).
  let anchoVisto = -1;
  new ResizeObserver(() => {
    if (juego.clientWidth === anchoVisto) return;
    anchoVisto = juego.clientWidth;
    pedir();
  }).observe(juego);
  window.addEventListener('resize', pedir);
  new MutationObserver(pedir).observe(botonera, { attributes: true, attributeFilter: ['hidden'] });
  // The font's own measures once it is there.
  if (document.fonts) document.fonts.ready.then(pedir);
  ajustar();
})();
