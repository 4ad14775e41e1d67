// Finishes the browser build's folder: cuts the pack into the parts that the bake laid out, each a file named by its
// content, and writes lumo-version.json, which lists every file of this version with its size and SHA-256, the parts
// with where they lie in the pack, and the version, named by all of them. Files that gzip makes smaller get a .gz
// beside them, for hosts that serve those.
//
// node tools/web/site.mjs SITE PACK PARTS: SITE the folder with the app's files, PACK the pack, PARTS its list.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const [site, packFile, partsFile] = process.argv.slice(2);
const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');

const pack = readFileSync(packFile);
const {parts} = JSON.parse(readFileSync(partsFile, 'utf8'));
if (!parts.length || parts[parts.length - 1].end !== pack.length) throw new Error('the parts do not cover the pack');

const folder = join(site, 'pack');
rmSync(folder, {recursive: true, force: true});
mkdirSync(folder);
const listed = [];
for (const part of parts) {
    const bytes = pack.subarray(part.begin, part.end);
    const hash = sha(bytes);
    const file = `pack/${hash.slice(0, 20)}.bin`;
    writeFileSync(join(site, file), bytes);
    listed.push({...part, file, size: bytes.length, sha256: hash});
}

// What the page loads, and what a home screen shows of it.
const kept = ['index.html', 'parts.js', 'offline.js', 'lumo.js', 'lumo.wasm', 'lumo.worker.js', 'manifest.webmanifest', 'lumo-life-256.png',
    'lumo-life-512.png'];
const files = kept.map((name) => {
    const bytes = readFileSync(join(site, name));
    return {name, size: bytes.length, sha256: sha(bytes)};
});
const version = sha([...files, ...listed].map((file) => `${file.name} ${file.sha256}`).join('\n')).slice(0, 16);
writeFileSync(join(site, 'lumo-version.json'), JSON.stringify({version, files, parts: listed}, null, 1) + '\n');

// Precompressed copies where they pay, as hosts that serve a file's .gz in its place use them.
const compressed = (path) => {
    const bytes = readFileSync(path);
    const packed = gzipSync(bytes, {level: 9});
    if (packed.length < 0.9 * bytes.length) writeFileSync(path + '.gz', packed);
    else rmSync(path + '.gz', {force: true});
};
for (const name of [...kept, 'lumo-version.json']) compressed(join(site, name));
for (const part of listed) compressed(join(site, part.file));
for (const name of readdirSync(site)) {
    if (name.endsWith('.gz') && !statSync(join(site, name.slice(0, -3)), {throwIfNoEntry: false})) {
        rmSync(join(site, name));
    }
}
console.log(`the site's version ${version}: ${listed.length} parts of the pack`);
