// Loads the game: its WebAssembly first, with a bar that follows the bytes
// as they come, then its JavaScript, which starts it (pagina.js set up the
// module it runs in).  A download that fails or comes short, or a page
// opened as a file, is told in Spanish, with a button to try again where
// trying again can help.  Once the game is there, a service worker (sw.js)
// keeps the page for playing without a network.
'use strict';

(function () {
  // Nothing to do where the page itself did not come whole (index.html
  // says so).
  if (!window.talvino) return;
  const $ = (id) => document.getElementById(id);
  const estado = $('estado-pagina');
  const progreso = $('progreso');
  const reintentar = $('reintentar');

  function fallo(texto, otraVez) {
    progreso.hidden = true;
    estado.textContent = texto;
    reintentar.hidden = !otraVez;
    reintentar.onclick = otraVez || null;
  }

  // Why a download failed, in a few words.
  function motivo(e) {
    if (e && e.estado) return `el servidor ha respondido ${e.estado}`;
    if (e && e.corta) return 'la descarga se ha cortado';
    return 'no hay conexión con el servidor';
  }

  // The sizes of the files as the build left them: with the files sent
  // compressed, the bytes that come are not the ones the bar counts.
  async function tamanos() {
    try {
      const r = await fetch('carga.json', { cache: 'no-cache' });
      return r.ok ? (await r.json()).bytes || {} : {};
    } catch (e) {
      return {};
    }
  }

  async function descargar(url, total, avance) {
    const r = await fetch(url);
    if (!r.ok) throw { estado: r.status };
    const codificado = (r.headers.get('Content-Encoding') || 'identity') !== 'identity';
    if (!total && !codificado) total = Number(r.headers.get('Content-Length')) || 0;
    const lector = r.body.getReader();
    const trozos = [];
    let n = 0;
    for (;;) {
      let trozo;
      try {
        trozo = await lector.read();
      } catch (e) {
        throw { corta: true };
      }
      const { done, value } = trozo;
      if (done) break;
      trozos.push(value);
      n += value.length;
      avance(n, total);
    }
    if (total && n !== total) throw { corta: true };
    const todo = new Uint8Array(n);
    let i = 0;
    for (const t of trozos) {
      todo.set(t, i);
      i += t.length;
    }
    return todo;
  }

  function guion(src) {
    return new Promise((hecho, mal) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = hecho;
      s.onerror = () => { s.remove(); mal({}); };
      document.body.appendChild(s);
    });
  }

  async function cargar() {
    if (location.protocol === 'file:') {
      fallo('Talvino no puede jugarse abriendo la página como un fichero: hay que servirla con un servidor web ' +
        '(por ejemplo, con node web/servir.cjs, como explica el README).', null);
      return;
    }
    reintentar.hidden = true;
    estado.textContent = 'Descargando Talvino…';
    progreso.removeAttribute('value');
    progreso.hidden = false;
    try {
      const bytes = await tamanos();
      Module.wasmBinary = await descargar('talvino.wasm', bytes['talvino.wasm'], (n, total) => {
        if (!total) return;
        progreso.max = total;
        progreso.value = Math.min(n, total);
        estado.textContent = `Descargando Talvino: ${Math.floor((100 * Math.min(n, total)) / total)} %`;
      });
      estado.textContent = 'Preparando el juego…';
      progreso.removeAttribute('value');
      await guion('talvino.js');
      progreso.hidden = true;
    } catch (e) {
      fallo(`No se ha podido descargar el juego: ${motivo(e)}. Comprueba la conexión y vuelve a intentarlo.`, cargar);
      return;
    }
    guardarParaSinConexion();
  }

  // Once the game has come, the service worker fetches the page again for
  // its cache (from the browser's, mostly): not earlier, so that a slow
  // link brings the game once before it brings the copy.
  function guardarParaSinConexion() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.log('Talvino: la página no se guarda para jugar sin conexión:', e.message);
    });
  }

  // What stops the game once it has loaded (a module that does not compile,
  // an error inside it) leaves the page to be loaded again.
  Module.onAbort = (que) => {
    fallo(`Talvino se ha detenido: ${que}. Vuelve a cargar la página para jugar otra vez.`, () => location.reload());
  };

  cargar();
})();
