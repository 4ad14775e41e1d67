// Serves the site with the headers that isolate it from other origins, as the app's workers need to share its memory.
// A host that sends them itself needs none of this.
self.addEventListener('install', () => self.skipWaiting());
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.cache === 'only-if-cached' && request.mode !== 'same-origin') return;
    if (new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(fetch(request).then((reply) => {
        if (reply.status === 0) return reply;
        const headers = new Headers(reply.headers);
        headers.set('Cross-Origin-Opener-Policy', 'same-origin');
        headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
        return new Response(reply.body, {status: reply.status, statusText: reply.statusText, headers});
    }));
});
