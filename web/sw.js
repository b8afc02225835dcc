// The service worker that lets the salon start and play with no network after one visit.
// Each build lives in its own cache, "salon-<build>", holding every file of build.json
// (the program, the sounds and the font, the manifest and icons) and the art of the sizes
// this device has used. A start asks the network for build.json first: a new build is
// fetched whole, checked file by file against its checksums and only then run, and the
// old build's cache is removed; with no network the newest complete build runs.
'use strict';

const PREFIX = 'salon-';
const META = 'salon-build.json';  // the build's list, stored last: its presence means complete
const ART = /^art-[a-z]+-(1x|2x)\.(js|data)$/;
const NETWORK_WAIT_MS = 4000;  // a network that does not answer in this time counts as none

// Which build's cache serves each open page, so a page never mixes two builds.
const pageBuilds = new Map();

const scopePath = new URL(self.registration.scope).pathname;
const fileName = (url) => new URL(url).pathname.slice(scopePath.length) || 'index.html';

async function latestManifest() {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), NETWORK_WAIT_MS);
  try {
    const response = await fetch('build.json', { cache: 'no-store', signal: abort.signal });
    return response.ok ? await response.json() : null;
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}

async function metaOf(cacheName) {
  const response = await (await caches.open(cacheName)).match(META);
  return response ? response.json() : null;
}

// The newest build whose cache is complete, or null.
async function newestCached() {
  let newest = null;
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX)) continue;
    const meta = await metaOf(name);
    if (meta && (!newest || meta.installed > newest.installed)) newest = meta;
  }
  return newest;
}

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// Keeps one file of the build, checked against its checksum: the browser's own cache is
// tried first (a first visit has just downloaded everything), then the network.
async function keep(cache, manifest, name) {
  for (const mode of ['force-cache', 'reload']) {
    const response = await fetch(name, { cache: mode }).catch((error) => {
      throw new Error(`${name}: ${error.message}`);
    });
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const body = await response.arrayBuffer();
    if ((await sha256(body)) !== manifest.files[name]) continue;
    const type = response.headers.get('Content-Type');
    await cache.put(name, new Response(body, { headers: type ? { 'Content-Type': type } : {} }));
    return;
  }
  throw new Error(`${name} does not belong to build ${manifest.build}`);
}

function wanted(manifest, sizes) {
  return Object.keys(manifest.files).filter((name) => {
    const art = name.match(ART);
    return !art || sizes.includes(art[1]);
  });
}

// Fills the build's cache with its files and the art of `sizes`; the list goes in last.
async function install(manifest, sizes, installed = Date.now()) {
  const cacheName = PREFIX + manifest.build;
  const cache = await caches.open(cacheName);
  await Promise.all(wanted(manifest, sizes).map(async (name) => {
    if (!(await cache.match(name))) await keep(cache, manifest, name);
  }));
  await cache.put(META, new Response(JSON.stringify({ ...manifest, sizes, installed })));
  return cacheName;
}

// Removes every other build's cache that no open page still runs.
async function removeOldBuilds(current) {
  const open = new Set((await self.clients.matchAll()).map((c) => pageBuilds.get(c.id)));
  for (const name of await caches.keys()) {
    if (name.startsWith(PREFIX) && name !== current && !open.has(name)) await caches.delete(name);
  }
}

// The build a start runs: the network's if it can be had whole, else the newest cached.
async function buildToRun() {
  const [latest, cached] = await Promise.all([latestManifest(), newestCached()]);
  if (!latest) return cached && PREFIX + cached.build;
  if (cached && cached.build === latest.build) return PREFIX + cached.build;
  try {
    const cacheName = await install(latest, cached ? cached.sizes : []);
    await removeOldBuilds(cacheName);
    return cacheName;
  } catch (error) {
    console.warn(`salon: the new build could not be kept (${error.message}); running the cached one`);
    return cached && PREFIX + cached.build;
  }
}

async function start(event) {
  const cacheName = await buildToRun();
  const page = cacheName && (await (await caches.open(cacheName)).match('index.html'));
  if (!page) return fetch(event.request);
  pageBuilds.set(event.resultingClientId, cacheName);
  return page;
}

async function file(event) {
  const name = fileName(event.request.url);
  const cached = await newestCached();
  const cacheName = pageBuilds.get(event.clientId) || (cached && PREFIX + cached.build);
  if (cacheName) {
    const cache = await caches.open(cacheName);
    const hit = await cache.match(name);
    if (hit) return hit;
    // Art of a size this device has not used before (or of a first visit still arriving):
    // kept in the build's cache once it has come whole.
    const meta = await metaOf(cacheName);
    if (meta && meta.files[name]) {
      try {
        await keep(cache, meta, name);
        const art = name.match(ART);
        if (art && !meta.sizes.includes(art[1])) await install(meta, [...meta.sizes, art[1]], meta.installed);
        return cache.match(name);
      } catch {
        // Not to be had now; the page says so kindly if it was art.
      }
    }
  }
  return fetch(event.request);
}

self.addEventListener('install', (event) => {
  event.waitUntil(self.skipWaiting());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin || !url.pathname.startsWith(scopePath)) return;
  if (request.mode === 'navigate') {
    event.respondWith(start(event));
    return;
  }
  const name = fileName(request.url);
  if (name === 'build.json' || name === 'sw.js') return;
  event.respondWith(file(event));
});

// A page tells which size of art its screen uses: the build it runs is kept complete
// with that size, and the page hears back once it could start with no network.
self.addEventListener('message', (event) => {
  if (!event.data || event.data.type !== 'salon-keep' || !/^(1x|2x)$/.test(event.data.artSize)) return;
  const reply = event.ports[0];
  event.waitUntil((async () => {
    try {
      // The build this page runs; a first visit's page, which came from the network, runs
      // the network's.
      const running = pageBuilds.get(event.source && event.source.id);
      const build = (running && (await metaOf(running))) || (await latestManifest()) || (await newestCached());
      if (!build) throw new Error('no build to keep');
      const cached = await metaOf(PREFIX + build.build);
      const sizes = Array.from(new Set([...(cached ? cached.sizes : []), event.data.artSize]));
      const cacheName = await install(build, sizes, cached ? cached.installed : Date.now());
      await removeOldBuilds(cacheName);
      reply.postMessage({ ready: true });
      // The page this one replaced in its tab (a reload into the new build) can still be
      // listed as open for a moment: look again once it has surely gone.
      for (const delay of [500, 2000]) {
        await new Promise((resolve) => setTimeout(resolve, delay));
        await removeOldBuilds(cacheName);
      }
    } catch (error) {
      reply.postMessage({ ready: false, why: error.message });
    }
  })());
});
