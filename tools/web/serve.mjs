// Serves a folder on 127.0.0.1 as a plain static host does: files with their types, a file's .gz in its place where
// there is one and the browser takes gzip, and no other headers.
// node tools/web/serve.mjs FOLDER [PORT]; port 0 takes a free one. Prints the address once it listens.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.json': 'application/json',
    '.bin': 'application/octet-stream',
};

/// `server.folder` may be changed while it serves, as a host that is given a new version. For tests of a slow
/// network, the requests for which `server.holds(path)` is true wait until `server.release()`.
export function serve(folder, port = 0) {
    const held = [];
    const server = createServer(async (request, reply) => {
        const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        if (server.holds(path)) await new Promise((go) => held.push(go));
        const root = normalize(server.folder) + sep;
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        const isFile = (name) => stat(name).then((s) => s.isFile() && s, () => null);
        const found = file.startsWith(root) && await isFile(file);
        if (!found || (request.method !== 'GET' && request.method !== 'HEAD')) {
            reply.writeHead(found ? 405 : 404).end();
            return;
        }
        const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && await isFile(file + '.gz');
        const sent = gzip || found;
        reply.writeHead(200, {
            'Content-Type': types[extname(file)] || 'application/octet-stream', 'Content-Length': sent.size,
            ...(gzip ? {'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding'} : {}),
        });
        if (request.method === 'HEAD') reply.end();
        else createReadStream(gzip ? file + '.gz' : file).pipe(reply);
    });
    server.folder = folder;
    server.holds = () => false;
    server.release = () => {
        server.holds = () => false;
        held.splice(0).forEach((go) => go());
    };
    return new Promise((listening) => server.listen(port, '127.0.0.1', () => listening(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2], Number(process.argv[3] || 0));
    console.log(`Lumo Life is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
