// The service worker that keeps the page for playing without a network:
// every file of the page, fetched when it is installed into a cache named
// after the build, and served from there (from the network only what the
// cache lacks).  A new build is a new cache, and the old one goes once the
// new one is whole.  The build (web/publicar.cjs) fills in the version and
// the files.
'use strict';

const VERSION = '@VERSION@';
const FICHEROS = /* @FICHEROS@ */ [];
const CACHE = 'talvino-' + VERSION;

self.addEventListener('install', (ev) => {
  ev.waitUntil((async () => {
    const c = await caches.open(CACHE);
    await c.addAll(FICHEROS.map((f) => new Request(f, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (ev) => {
  ev.waitUntil((async () => {
    for (const k of await caches.keys()) if (k.startsWith('talvino-') && k !== CACHE) await caches.delete(k);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (ev) => {
  const pet = ev.request;
  if (pet.method !== 'GET' || new URL(pet.url).origin !== self.location.origin) return;
  ev.respondWith((async () => {
    const c = await caches.open(CACHE);
    // The page itself whatever its address says after the "?" (the game's
    // options).
    const guardada = await c.match(pet, { ignoreSearch: pet.mode === 'navigate' });
    return guardada || fetch(pet);
  })());
});
