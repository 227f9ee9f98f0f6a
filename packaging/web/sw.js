"use strict";
// Vexlore's service worker: keeps the page's files, so that after one visit the page starts with
// no network at all. The program's files and the data package are asked for by their contents'
// hashes (vexlore-files.json, written by page_index.py and make_data_package.py): such an address
// never changes its bytes, so it is answered from the cache; a new program or a new package has a
// new address, fetched once. Everything else (the page, its index of files, the manifest and the
// icons) is fetched from the network first and kept, and taken from the cache when the network
// cannot be reached.
const CACHE = "vexlore";
const PAGE_INDEX = "vexlore-files.json";
// The page's own files, which it asks for by their plain names.
const PAGE_FILES = [
  "index.html", "manifest.webmanifest", "manifest-fr.webmanifest", "vexlore.svg", "icon-192.png", "icon-512.png",
];

// The address of a published file of the current version, by its content's hash.
function versioned(name, entry) {
  return new URL(`${name}?v=${entry.hash}`, self.registration.scope).href;
}

async function keepPage() {
  const cache = await caches.open(CACHE);
  const index = await fetch(PAGE_INDEX, { cache: "no-cache" });
  if (!index.ok)
    throw new Error(`${PAGE_INDEX}: ${index.status}`);
  const files = await index.clone().json();
  await cache.put(PAGE_INDEX, index);
  await cache.addAll(PAGE_FILES.map(name => new Request(name, { cache: "no-cache" })));
  // The page has just fetched these: the browser's cache holds them, whatever its age.
  await Promise.all(Object.entries(files).map(async ([name, entry]) => {
    const address = versioned(name, entry);
    const response = await fetch(address, { cache: "force-cache" });
    if (response.ok)
      await keep(cache, address, response);
  }));
}

// Keeps `response` as the answer to `address`, in place of that file's other versions.
async function keep(cache, address, response) {
  const url = new URL(address);
  for (const request of await cache.keys()) {
    const kept = new URL(request.url);
    if (kept.pathname === url.pathname && kept.search !== url.search)
      await cache.delete(request);
  }
  await cache.put(address, response);
}

self.addEventListener("install", event => {
  event.waitUntil(keepPage().then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(self.clients.claim());
});

async function fromCacheFirst(request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request);
  if (kept)
    return kept;
  const response = await fetch(request);
  if (response.ok)
    await keep(cache, request.url, response.clone());
  return response;
}

async function fromNetworkFirst(request) {
  const cache = await caches.open(CACHE);
  // The page of any address (?lang=fr included) is index.html.
  const key = request.mode === "navigate" ? "index.html" : new URL(request.url).pathname.split("/").pop();
  try {
    // Asked again of the server (a navigation's own request cannot be given other settings).
    const response = await fetch(request.url, { cache: "no-cache", credentials: "same-origin" });
    if (response.ok && (request.mode !== "navigate" || response.headers.get("Content-Type")?.startsWith("text/html")))
      await cache.put(key, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(key, { ignoreSearch: true });
    if (kept)
      return kept;
    throw error;
  }
}

self.addEventListener("fetch", event => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin)
    return;
  event.respondWith(url.searchParams.has("v") ? fromCacheFirst(event.request) : fromNetworkFirst(event.request));
});
