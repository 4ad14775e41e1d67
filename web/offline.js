// The book's service worker. It serves the site with the headers that isolate it from other origins, as the app's
// workers need to share its memory (a host that sends them itself needs none of this), and serves the files of a
// version from the browser's cache where web/parts.js keeps them, so that the book opens without a network.
'use strict';

const kPrefix = 'lumo-';

self.addEventListener('install', () => self.skipWaiting());
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

/// A reply as the page may use it: isolated, its body as the browser has decoded it.
function isolated(reply) {
    if (reply.status === 0) return reply;
    const headers = new Headers(reply.headers);
    headers.delete('Content-Encoding');
    headers.delete('Content-Length');
    headers.set('Cross-Origin-Opener-Policy', 'same-origin');
    headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
    return new Response(reply.body, {status: reply.status, statusText: reply.statusText, headers});
}

/// The newest version that the page has kept whole: its cache's name and version; null if none.
async function wholeVersion() {
    let newest = null;
    for (const name of await caches.keys()) {
        if (!name.startsWith(kPrefix)) continue;
        const marker = await (await caches.open(name)).match('whole');
        if (!marker) continue;
        const {time} = await marker.json();
        if (!newest || time > newest.time) newest = {time, name, version: name.slice(kPrefix.length)};
    }
    return newest;
}

async function answer(event, url) {
    const request = event.request;
    const version = url.searchParams.get('v');
    if (version) {
        // A file of one version: kept, or fetched and kept as it passes.
        const cache = await caches.open(kPrefix + version);
        const kept = await cache.match(request, {ignoreVary: true});
        if (kept) return isolated(kept);
        const reply = await fetch(request);
        if (reply.ok) event.waitUntil(cache.put(request, reply.clone()).catch(() => {}));
        return isolated(reply);
    }
    try {
        return isolated(await fetch(request));
    } catch (offline) {
        // Without a network, the copy of the newest version that is kept whole.
        const whole = await wholeVersion();
        const scope = new URL(self.registration.scope);
        let path = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : '';
        if (path === '' || request.mode === 'navigate') path = 'index.html';
        const kept = whole && await (await caches.open(whole.name)).match(`${path}?v=${whole.version}`);
        if (kept) return isolated(kept);
        throw offline;
    }
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    if (request.cache === 'only-if-cached' && request.mode !== 'same-origin') return;
    const url = new URL(request.url);
    if (url.origin !== self.location.origin) return;
    event.respondWith(answer(event, url));
});
