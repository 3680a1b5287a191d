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

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request, { cache: "no-cache" }).catch(() =>
    caches.open(cacheName).then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((kept) => kept || Response.error())));
});
