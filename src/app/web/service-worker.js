// Keeps the game for playing offline: the page and its first package when the worker is installed, every later
// package as it comes (through the worker, or as the page reports it), and any other file of the page on first use;
// all are served from there after. A new build has a new version, whose files replace the old ones.
"use strict";
var VERSION = "@VERSION@";
var FILES = @FILES@;

/// A file's path from the page's folder, as the page and the listing write it.
function pathOf(file) {
  return file.replace(/^\.\//, "");
}

/// The files that the game starts with: all but the packages that follow its first picture.
function startingFiles() {
  return fetch("packages.json").then(function (response) { return response.json(); }).then(function (listing) {
    var later = listing.packages.slice(1).map(function (item) { return item.file; });
    return FILES.filter(function (file) { return later.indexOf(pathOf(file)) < 0; });
  });
}

self.addEventListener("install", function (event) {
  event.waitUntil(Promise.all([caches.open(VERSION), startingFiles()]).then(function (both) {
    return both[0].addAll(both[1]);
  }).then(function () { return self.skipWaiting(); }));
});

// A package that the page has unpacked, kept unless it is kept already: one that came before the worker ran.
self.addEventListener("message", function (event) {
  var file = event.data && event.data.keep;
  if (typeof file !== "string" || !FILES.some(function (known) { return pathOf(known) === file; })) return;
  event.waitUntil(caches.open(VERSION).then(function (cache) {
    return cache.match(file, { ignoreSearch: true }).then(function (kept) { return kept || cache.add(file); });
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== VERSION; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(caches.open(VERSION).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (kept) {
      return kept || fetch(event.request).then(function (response) {
        if (response.ok) cache.put(event.request, response.clone());
        return response;
      });
    });
  }));
});
