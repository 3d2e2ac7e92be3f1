// The game's files for a visit with no network: this build's files are cached when the worker
// is installed and answered from that cache; a new build (its worker differs by the build's
// stamp) caches its own files whole and, once no page of the old build is open any more, takes
// over and deletes every older cache. The saves are in IndexedDB, which the worker never
// touches. The build writes the stamp and the file list below (platform/web/site_worker.cmake).
'use strict';

const kBuild = '@CORVINA_BUILD@';
const kFiles = [@CORVINA_FILES@];
const kPrefix = 'corvina-site-';
const kCache = kPrefix + kBuild;

// A new build's worker waits until no page of the old build is open before it takes over:
// a page that had its first files from the old cache must not get the rest from the new one.
self.addEventListener('install', (event) => {
  // Asked again of the server (an unchanged file costs a 304), so no stale copy from the
  // browser's own cache gets into this build's.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith(kPrefix) && k !== kCache).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The site's own files, by their path under the worker's folder ('' is the page); anything
// else (other servers, the tests' extra files) goes to the network as it would without a
// worker.
function siteFile(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return kFiles.indexOf(name) >= 0 ? new URL(name, scope).href : null;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const file = siteFile(new URL(event.request.url));
  if (!file) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(file))
    .then((hit) => hit || fetch(event.request)));
});
