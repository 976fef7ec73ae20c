// The site kept for visits with no network: every file of one build in one cache named by the
// build's content, so that a new build replaces the kept copy whole and a page is never served
// a mix of two. keep_site.py writes the list below, each file with the SHA-256 of its bytes; a
// file that comes with other bytes (the host is halfway through a new build) fails the install,
// and the kept copy stays as it was until the next try. The kept copy is never worse than the
// network: a kept file whose bytes are not its list's is fetched again, and the host answers
// where that fails too.
const FILES = /* FILES */ {};
const VERSION = /* VERSION */ '';
const CACHE = `vidorazo-${VERSION}`;
const SCOPE = new URL('./', self.location).pathname;

async function digest(response) {
  const bytes = await response.clone().arrayBuffer();
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

// A response that came through a redirect (a host that sends /index.html to /) fails the
// navigation it is served for, so only its bytes and headers are kept.
async function unredirected(response) {
  if (!response.redirected) return response;
  const { status, statusText, headers } = response;
  return new Response(await response.blob(), { status, statusText, headers });
}

// The copy the page has just loaded is taken from the browser's own cache when it is this
// build's; otherwise the file is asked of the host again.
async function fetchChecked(path) {
  for (const mode of ['force-cache', 'no-cache']) {
    const response = await fetch(path, { cache: mode });
    if (response.ok && (await digest(response)) === FILES[path]) return unredirected(response);
  }
  throw new Error(`${path} no es de esta versión del sitio`);
}

async function keepSite() {
  const cache = await caches.open(CACHE);
  try {
    const responses = await Promise.all(Object.keys(FILES).map(fetchChecked));
    await Promise.all(Object.keys(FILES).map((path, i) => cache.put(path, responses[i])));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

async function dropOtherVersions() {
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith('vidorazo-') && name !== CACHE).map((name) => caches.delete(name)));
  await self.clients.claim();
}

// Each kept file's bytes are checked once in the worker's life before it is served.
const whole = new Set();

async function keptWhole(path) {
  const kept = await caches.match(path, { cacheName: CACHE });
  if (!kept || whole.has(path)) return kept;
  if ((await digest(kept)) !== FILES[path]) return null;
  whole.add(path);
  return kept;
}

// A damaged file is mended from the host, when the host still has this build's.
async function mend(path) {
  if (!(await caches.has(CACHE))) return null;
  const fresh = await fetchChecked(path);
  await (await caches.open(CACHE)).put(path, fresh.clone());
  whole.add(path);
  return fresh;
}

async function answer(request, path) {
  const kept = await keptWhole(path);
  if (kept) return kept;
  return (await mend(path).catch(() => null)) || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(keepSite()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherVersions()));
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin || !url.pathname.startsWith(SCOPE)) return;
  const path = url.pathname.slice(SCOPE.length) || 'index.html';
  if (Object.hasOwn(FILES, path)) event.respondWith(answer(event.request, path));
});
