// The keys a phone lacks, as a row of buttons under the game's screen.
// Each is one line of the table below: what the button shows (and the key's
// name above it, for a function key), what a screen reader calls it where
// the button shows a sign, and the key as the game names it (or the text
// it types).  The row is there where the pointer is a
// finger; a button keeps the focus (and the phone's keyboard) where it was.
'use strict';

(function () {
  // Nothing to do where the page itself did not come whole (index.html
  // says so).
  if (!window.talvino) return;
  const TECLAS = [
    { etiqueta: 'Esc', nombre: 'Esc: borra la línea', tecla: 'Escape' },
    { etiqueta: 'Tab', nombre: 'Tab: completa la palabra', tecla: 'Tab' },
    { etiqueta: '←', nombre: 'Izquierda', tecla: 'ArrowLeft' },
    { etiqueta: '→', nombre: 'Derecha', tecla: 'ArrowRight' },
    { etiqueta: '↑', nombre: 'Arriba: la orden anterior', tecla: 'ArrowUp' },
    { etiqueta: '↓', nombre: 'Abajo: la orden siguiente', tecla: 'ArrowDown' },
    { etiqueta: '⏎', nombre: 'Intro', tecla: 'Enter' },
    { etiqueta: 'RePág', nombre: 'RePág: lo escrito antes', tecla: 'PageUp' },
    { etiqueta: 'AvPág', nombre: 'AvPág: lo escrito después', tecla: 'PageDown' },
    { etiqueta: 'Espacio', texto: ' ' },
    { f: 'F1', etiqueta: 'Examina', tecla: 'F1' },
    { f: 'F2', etiqueta: 'Coge', tecla: 'F2' },
    { f: 'F3', etiqueta: 'Deja', tecla: 'F3' },
    { f: 'F4', etiqueta: 'Decir', tecla: 'F4' },
    { f: 'F5', etiqueta: 'Info', tecla: 'F5' },
    { f: 'F6', etiqueta: 'Hora', tecla: 'F6' },
    { f: 'F7', etiqueta: 'Diligente', tecla: 'F7' },
    { f: 'F8', etiqueta: 'Notificativo', tecla: 'F8' },
    { f: 'F9', etiqueta: 'Status', tecla: 'F9' },
    { f: 'F10', etiqueta: 'Color', tecla: 'F10' },
    { f: 'F12', etiqueta: 'Mapa', tecla: 'F12' },
    { f: 'Alt-U', etiqueta: 'Deshacer', tecla: 'Alt+u' },
    { f: 'Alt-P', etiqueta: 'Pistas', tecla: 'Alt+p' },
  ];

  const fila = document.getElementById('botonera');
  for (const t of TECLAS) {
    const b = document.createElement('button');
    b.type = 'button';
    if (t.tecla) b.dataset.tecla = t.tecla;
    else b.dataset.texto = t.texto;
    if (t.f) {
      const f = document.createElement('span');
      f.className = 'f';
      f.textContent = t.f;
      b.append(f, ' ', t.etiqueta);
    } else {
      b.textContent = t.etiqueta;
      if (t.nombre) b.setAttribute('aria-label', t.nombre);
    }
    fila.appendChild(b);
  }
  // Pressed without taking the focus: the phone's keyboard stays open.
  fila.addEventListener('pointerdown', (ev) => { if (ev.target.closest('button')) ev.preventDefault(); });
  fila.addEventListener('mousedown', (ev) => { if (ev.target.closest('button')) ev.preventDefault(); });
  fila.addEventListener('click', (ev) => {
    const b = ev.target.closest('button');
    if (!b) return;
    if (b.dataset.texto) window.talvino.teclear(b.dataset.texto);
    else if (window.talvino.conoce(b.dataset.tecla)) window.talvino.pulsar(b.dataset.tecla);
  });

  const dedo = matchMedia('(pointer: coarse)');
  function mostrar() { fila.hidden = !(dedo.matches || navigator.maxTouchPoints > 0); }
  dedo.addEventListener('change', mostrar);
  mostrar();
})();
