// The served page's files, kept for use without the network. The build
// writes its version below (a digest of the files it serves): a new build
// is a new worker, whose own copy of the files takes the old one's place.
// Files come from the server while it answers, so that an update is seen
// at once, and from the copy when it does not. The server is always asked
// (the browser's HTTP cache may hold an older build's files for weeks), so
// that a page and its program come from one build.
"use strict";

const version = "@VERSION@";
const cacheName = `curvepark-${version}`;
const files = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("curvepark-") && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The files kept at the install, by path. Others (the class view's page,
// which a pupil's page never loads) are kept once they have been fetched.
const keptAtInstall = new Set(files.map((file) => new URL(file, location).pathname));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  event.respondWith(fetch(request, { cache: "no-cache" }).then((response) => {
    if (response.ok && !keptAtInstall.has(url.pathname)) {
      const copy = response.clone();
      event.waitUntil(caches.open(cacheName).then((cache) => cache.put(request, copy)));
    }
    return response;
  }).catch(() =>
    caches.open(cacheName).then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((kept) => kept || Response.error())));
});
