// Keeps one build of the site, whole, so that the game starts and plays without a network.
//
// A build is named after the digests of its files, which index.json lists. This worker stores every one of them under
// that name, each checked against its digest, before it takes over; if any download fails, it stores nothing and the
// worker before it goes on. A page names its build in its requests, and is served from that build's store for as long
// as it is open, so that no page runs one build's script with another's program or assets. A new build waits until
// every page of the old one has been closed, and the next page to start runs it.
'use strict';

const BUILD = '';  // Written in when the site is gathered.
const STORE = `velmora-${BUILD}`;
const PARALLEL_DOWNLOADS = 6;
/** For servers that do not say, since the page itself must be stored as a page. */
const TYPES = {html: 'text/html', js: 'text/javascript', json: 'application/json', wasm: 'application/wasm'};

function hexDigest(bytes) {
  return crypto.subtle.digest('SHA-256', bytes).then((hash) =>
    Array.from(new Uint8Array(hash), (byte) => byte.toString(16).padStart(2, '0')).join(''));
}

function checked(name, bytes, type, digest) {
  type = type || TYPES[name.slice(name.lastIndexOf('.') + 1)] || 'application/octet-stream';
  return new Response(bytes, {headers: {'content-type': type, 'x-digest': digest}});
}

/** The server's copy, asked afresh when the one the browser holds is of another build. */
async function download(name, digest) {
  for (const cache of ['no-cache', 'reload']) {
    const response = await fetch(name, {cache});
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const bytes = await response.arrayBuffer();
    if (await hexDigest(bytes) === digest) return checked(name, bytes, response.headers.get('content-type'), digest);
  }
  throw new Error(`${name} on the server is not the one of build ${BUILD}`);
}

/** Takes a file from what the page put by while it played, or from an earlier build, before asking the server. */
async function storeFile(store, earlier, name, digest) {
  const kept = await store.match(name);
  if (kept && kept.headers.get('x-digest') === digest) return;
  if (kept) {
    const bytes = await kept.arrayBuffer();
    if (await hexDigest(bytes) === digest) return store.put(name, checked(name, bytes, kept.headers.get('content-type'), digest));
  }
  for (const other of earlier) {
    const same = await other.match(name);
    if (same && same.headers.get('x-digest') === digest) return store.put(name, same);
  }
  return store.put(name, await download(name, digest));
}

async function storeBuild() {
  const response = await fetch('index.json', {cache: 'no-store'});
  if (!response.ok) throw new Error(`index.json: ${response.status}`);
  const text = await response.text();
  const index = JSON.parse(text);
  if (index.build !== BUILD) throw new Error(`the server has moved on to build ${index.build}`);

  const store = await caches.open(STORE);
  const earlier = await Promise.all((await caches.keys())
    .filter((name) => name.startsWith('velmora-') && name !== STORE).map((name) => caches.open(name)));
  const waiting = Object.entries(index.files);
  const worker = async () => {
    for (let next; (next = waiting.shift());) await storeFile(store, earlier, ...next);
  };
  await Promise.all(Array.from({length: PARALLEL_DOWNLOADS}, worker));
  await store.put('index.json', new Response(text, {headers: {'content-type': 'application/json'}}));

  // Another worker may have cleared the store meanwhile: only a build found whole under its name counts.
  const found = await caches.open(STORE);
  for (const name of ['index.json', ...Object.keys(index.files)]) {
    if (!await found.match(name)) throw new Error(`${name} went missing from the store`);
  }
}

/** A build is stored whole once its index.json is, which goes in last. */
const storedWhole = () => caches.match('index.json', {cacheName: STORE}).then(Boolean);

// The same build may be stored already, for a worker at work, when the server goes back to it while a newer one
// waits: then a failure leaves it as it was, since nothing but its own files went in.
self.addEventListener('install', (event) => event.waitUntil((async () => {
  const before = await storedWhole();
  try {
    await storeBuild();
  } catch (error) {
    if (!before) await caches.delete(STORE);
    throw error;
  }
})()));

/** The stores of other builds go once at most `pages` are open, since a page of an older build that this worker
 * comes to serve still reads its own, and while no newer build is being stored or waits. */
async function dropOtherStores(pages) {
  if (self.registration.installing || self.registration.waiting) return;
  if ((await self.clients.matchAll({type: 'window', includeUncontrolled: true})).length > pages) return;
  for (const name of await caches.keys()) {
    if (name.startsWith('velmora-') && name !== STORE) await caches.delete(name);
  }
}

self.addEventListener('activate', (event) => event.waitUntil(dropOtherStores(0).then(() => self.clients.claim())));

/** A page that starts alone needs no store but this one. */
self.addEventListener('message', (event) => event.data === 'starting' && event.waitUntil(dropOtherStores(1)));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const claimed = request.headers.get('x-build');
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  event.respondWith(caches.match(name, {cacheName: `velmora-${claimed || BUILD}`}).then((kept) => kept || fetch(request)));
});
