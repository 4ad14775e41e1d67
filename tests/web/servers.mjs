// The browser build with its servers set, against a stand-in for both on loopback: a reply reaches the app and is
// used; a reply over the limit, a server that never answers and a refused connection end as on the desktop, and play
// goes on past the closed book's wait in each case.
//
// node tests/web/servers.mjs DRIVE SITE OUT: DRIVE is the default build's lumo-drive, SITE a web build's folder made
// with LUMO_API_HOST=api.lumo.test and LUMO_PLATFORM_HOST=platform.lumo.test, OUT a folder for a screenshot. Chromium
// finds both hosts on the stand-in, whose certificate it is told to accept.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:https';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import { Plan, checks, inPage, launch, open, sleep } from './browser.mjs';

const [drivePath, site, out] = process.argv.slice(2);
const check = checks.check;

// The transport's limit on a reply (HttpTransport::kMaxReplyBytes).
const kMaxReplyBytes = 16 << 20;
// The cover's opening, and then its wait for the version, in seconds of play (Covers.cpp).
const kCoverOpens = 3;
const kVersionWait = 8.5;
const kLink = 'https://example.org/lumo-life.apk';

/// Both servers in one, over TLS: it records what it is asked, and answers as `mode` says.
class StandIn {
    constructor() {
        const folder = mkdtempSync(join(tmpdir(), 'lumo-tls-'));
        execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=lumo.test',
            '-addext', 'subjectAltName=DNS:*.lumo.test', '-keyout', join(folder, 'key.pem'),
            '-out', join(folder, 'cert.pem')], {stdio: 'ignore'});
        const tls = {key: readFileSync(join(folder, 'key.pem')), cert: readFileSync(join(folder, 'cert.pem'))};
        rmSync(folder, {recursive: true});

        this.mode = 'answer';
        this.requests = [];
        this.sockets = new Set();
        this.server = createServer(tls, (request, reply) => this.handle(request, reply));
        this.server.on('connection', (socket) => {
            this.sockets.add(socket);
            socket.on('close', () => this.sockets.delete(socket));
        });
    }

    listen() { return new Promise((done) => this.server.listen(0, '127.0.0.1', () => done(this.server.address().port))); }

    /// Refuses from now on: nothing listens on the port.
    close() {
        this.server.close();
        for (const socket of this.sockets) socket.destroy();
    }

    handle(request, reply) {
        // The site is of another origin, so the browser asks first whether it may send the app's headers.
        reply.setHeader('Access-Control-Allow-Origin', '*');
        if (request.method === 'OPTIONS') {
            reply.writeHead(204, {'Access-Control-Allow-Methods': 'GET, POST',
                'Access-Control-Allow-Headers': 'Content-Type, sKey, token'}).end();
            return;
        }
        const chunks = [];
        request.on('data', (chunk) => chunks.push(chunk));
        request.on('end', () => {
            this.requests.push({method: request.method, host: request.headers.host, path: request.url,
                key: request.headers.skey, body: Buffer.concat(chunks).toString()});
            if (this.mode === 'silent') return;
            const body = this.mode === 'huge' ? 'x'.repeat(kMaxReplyBytes + 1) : JSON.stringify({code: 200, msg: 'ok',
                data: {version: '6', notice: {version: 'n1', img: ''}, apkDownloadUrl: kLink}});
            reply.writeHead(200, {'Content-Type': 'application/json'}).end(body);
        });
    }
}

async function savedFile(page) {
    return page.evaluate(() => new Promise((done) => {
        const request = indexedDB.open('/data');
        request.onsuccess = () => {
            const get = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/UserData.json');
            get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : '{}');
        };
    }));
}

/// The error entries of the page's log; the console has an entry's lines one by one.
const errors = (page) =>
    page.log.join('\n').split(/\n(?=\[\w+\] |page error: )/).filter((entry) => /^(\[error\]|page error)/.test(entry));
const listed = (page) => errors(page).map((entry) => entry.trim().replaceAll('\n', ' / ')).join(' | ');

/// Opens the book again, and waits until its cover has turned to the next page: the time of play then.
async function turnsPastTheCover(context, address) {
    const page = await open(context, address);
    const cover = await page.evaluate(() => window.lumo.lumo.page);
    await page.waitForFunction((cover) => window.lumo.lumo.page !== cover, cover, {polling: 50, timeout: 60000});
    page.turnedAt = await page.evaluate(() => window.lumo.lumo.appTime);
    return page;
}

/// The version's and the notice's request, and the links', failed with `failure`, and nothing else went wrong.
function failedAlike(page, failure) {
    const posts = errors(page).filter((line) => line.includes('post error: https://platform.lumo.test/'));
    return errors(page).every((line) => line.includes(failure)) && errors(page).length - posts.length === 2 &&
           posts.some((line) => line.includes('/user/account/projDownloadInfo'));
}

const waitedForTheVersion = (page) =>
    page.turnedAt >= kCoverOpens + kVersionWait && page.turnedAt < kCoverOpens + kVersionWait + 1.5;

async function main() {
    const plan = new Plan(drivePath);
    const consent = await plan.target('btnOk');
    const consentTime = plan.time;
    plan.close();

    const standIn = new StandIn();
    const port = await standIn.listen();
    const server = await serve(site);
    const address = `http://127.0.0.1:${server.address().port}/`;
    const browser = await launch([`--host-resolver-rules=MAP *.lumo.test 127.0.0.1:${port}`]);
    try {
        const context = await browser.newContext({viewport: {width: 768, height: 1024}, hasTouch: true,
                                                  ignoreHTTPSErrors: true});

        // Consent given by touch, and the servers' answers arrive: the link is saved, the new version announced.
        let page = await open(context, address);
        await page.waitForFunction((due) => window.lumo.lumo.appTime >= due && window.lumo.lumo.takesTouches,
                                   consentTime + 0.5, {timeout: 60000});
        const cdp = await context.newCDPSession(page);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [await inPage(page, consent.at)]});
        await sleep(100);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        let saved = {};
        for (let waited = 0; waited < 30 && saved.apkDownloadUrl !== kLink; ++waited) {
            await sleep(1000);
            saved = JSON.parse(await savedFile(page));
        }
        await sleep(2000);
        await page.screenshot({path: join(out, 'servers-new-version.png')});
        check(saved.apkDownloadUrl === kLink, 'the platform server\'s reply reached the app, which saved its link');
        check(page.log.some((line) => line.includes('qvest getProjDownloadInfo rep=') && line.includes(kLink)),
              'the reply was handed on as it came');
        const version = standIn.requests.find((request) => request.path === '/api/lumo/version');
        check(version && version.method === 'GET' && version.host === 'api.lumo.test' && version.key === 'lumo_life_key',
              'the version is asked of the app API, with the access key');
        const download = standIn.requests.find((request) => request.path === '/user/account/projDownloadInfo');
        check(download && download.method === 'POST' && download.host === 'platform.lumo.test' &&
              download.body === '{"projCode":"lumo-life"}', 'the download links are asked of the platform server');
        check(errors(page).length === 0, `answered, nothing was logged as an error ${listed(page)}`);
        await page.close();

        // Each reply over the limit fails, as on the desktop, and the closed book opens after its wait.
        standIn.mode = 'huge';
        page = await turnsPastTheCover(context, address);
        await sleep(1000);
        check(failedAlike(page, 'the reply is too large'), 'the version, the notice and the links, each over the ' +
              `limit, failed: ${listed(page)}`);
        check(waitedForTheVersion(page), `without a version the book opened after its wait (${page.turnedAt} s)`);
        await page.close();

        // A server that never answers: no error, the requests wait, and the book opens after its wait.
        standIn.mode = 'silent';
        standIn.requests = [];
        page = await turnsPastTheCover(context, address);
        check(standIn.requests.some((request) => request.path === '/api/lumo/version'), 'the silent server was asked');
        check(errors(page).length === 0, 'a reply that never comes is no error');
        check(waitedForTheVersion(page), `while no reply came the book opened after its wait (${page.turnedAt} s)`);
        await page.close();

        // A refused connection is an error for each request, and play goes on.
        standIn.close();
        page = await turnsPastTheCover(context, address);
        await sleep(1000);
        const get = errors(page).find((line) => !line.includes('post error:')) || '';
        const refusal = get.replace('[error] ', '').split('\n')[0];
        check(refusal && failedAlike(page, refusal), `each refused request failed: ${listed(page)}`);
        check(waitedForTheVersion(page), `refused, the book opened after its wait (${page.turnedAt} s)`);
        await context.close();
    } finally {
        await browser.close();
        server.close();
        standIn.close();
    }
    checks.end();
}

await main();
