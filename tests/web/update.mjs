// A new version replaces the kept one whole: the book is visited from a plain static host serving version A until
// every file is kept, the host is given version B, and the page is reloaded. B runs, all of its files B's, the
// consent given under A is still there, and once B is kept whole, A is let go.
//
// node tests/web/update.mjs DRIVE SITE PACK: DRIVE the default build's lumo-drive, SITE the web build's folder, PACK
// the default build's pack, with its list of parts beside it.
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/web/serve.mjs';

const [drivePath, siteA, packFile] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
};

/// Where the consent window's button is, as lumo-drive finds it.
async function consentButton() {
    const data = mkdtempSync(join(tmpdir(), 'lumo-plan-'));
    const drive = spawn(drivePath, ['--data', data, '--size', '768x1024'], {stdio: ['pipe', 'pipe', 'ignore']});
    const lines = createInterface({input: drive.stdout})[Symbol.asyncIterator]();
    try {
        for (let waited = 0; waited < 200; ++waited) {
            drive.stdin.write('state\n');
            const state = JSON.parse((await lines.next()).value);
            const button = state.input && state.targets.find((target) => target.path.endsWith('bg/btnOk'));
            if (button) return button.at;
            drive.stdin.write('wait 0.1\n');
            await lines.next();
        }
        throw new Error('no consent window');
    } finally {
        drive.stdin.end();
        rmSync(data, {recursive: true, force: true});
    }
}

/// Version B: the same build, its page marked, as a new release would differ.
function makeVersionB() {
    const siteB = mkdtempSync(join(tmpdir(), 'lumo-site-b-'));
    cpSync(siteA, siteB, {recursive: true});
    const page = join(siteB, 'index.html');
    writeFileSync(page, readFileSync(page, 'utf8').replace('</html>', '<!-- version B -->\n</html>'));
    const finish = new URL('../../tools/web/site.mjs', import.meta.url).pathname;
    execFileSync(process.execPath, [finish, siteB, packFile, packFile.replace(/\.pack$/, '.parts.json')],
                 {stdio: 'ignore'});
    return siteB;
}

const versionOf = (site) => JSON.parse(readFileSync(join(site, 'lumo-version.json'), 'utf8')).version;

async function savedFile(page) {
    return page.evaluate(() => new Promise((done, failed) => {
        const request = indexedDB.open('/data');
        request.onerror = () => failed(request.error);
        request.onsuccess = () => {
            const get = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/UserData.json');
            get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
            get.onerror = () => failed(get.error);
        };
    }));
}

async function main() {
    const button = await consentButton();
    const siteB = makeVersionB();
    const [a, b] = [versionOf(siteA), versionOf(siteB)];
    const server = await serve(siteA);
    const address = `http://127.0.0.1:${server.address().port}/`;
    const chromiumPath = process.env.LUMO_CHROMIUM ||
        execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {encoding: 'utf8'}).trim();
    const browser = await chromium.launch({executablePath: chromiumPath, args: ['--disable-gpu', '--disable-quic',
        '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--use-angle=swiftshader', '--enable-unsafe-swiftshader']});
    try {
        const context = await browser.newContext({viewport: {width: 768, height: 1024}, hasTouch: true});
        const page = await context.newPage();
        const log = [];
        const asked = [];
        page.on('console', (message) => log.push(message.text()));
        page.on('pageerror', (error) => log.push('page error: ' + error.message));
        page.on('request', (request) => asked.push(request.url()));
        const firstPicture = () => page.waitForFunction(() => window.lumo && window.lumo.lumo.framesDrawn > 0,
                                                        null, {timeout: 120000});
        await page.goto(address);
        await firstPicture();

        // Consent by touch, once the window takes it.
        await page.waitForFunction(() => window.lumo.lumo.takesTouches && window.lumo.lumo.appTime > 3, null,
                                   {timeout: 60000});
        const box = await page.locator('#canvas').boundingBox();
        const touch = {x: box.x + button[0] * box.width / 768, y: box.y + button[1] * box.height / 1024};
        const cdp = await context.newCDPSession(page);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [touch]});
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await page.waitForFunction(() => self.lumoArrival && self.lumoArrival.complete, null, {timeout: 180000});
        const consented = JSON.parse(await savedFile(page) || '{}');
        check(consented.AgreeService === true, `version ${a} is kept whole, with the consent saved`);

        // The host has version B now.
        server.folder = siteB;
        asked.length = 0;
        log.length = 0;
        await page.reload();
        await firstPicture();
        check(await page.evaluate(() => window.lumo.parts.version) === b, `after a reload version ${b} runs`);
        check(await page.evaluate(() => document.documentElement.innerHTML.includes('version B')),
              'its page is the new one');
        const versioned = asked.filter((url) => /[?&]v=/.test(url));
        check(versioned.length >= 3 && versioned.every((url) => url.includes(`v=${b}`)),
              `every versioned file it asked for is ${b}'s (${versioned.length} of them)`);
        await page.waitForFunction(() => self.lumoArrival && self.lumoArrival.complete, null, {timeout: 180000});
        const caches = await page.evaluate(async () => (await self.caches.keys()).filter((n) => n.startsWith('lumo-')));
        check(caches.length === 1 && caches[0] === `lumo-${b}`, `once ${b} is kept whole, ${a} is let go (${caches})`);
        const saved = JSON.parse(await savedFile(page) || '{}');
        check(saved.AgreeService === true && !log.some((line) => line.includes('读取的文件不存在')),
              'the saved data outlives the update');
        check(log.every((line) => !/\[error\]|page error/.test(line)), 'the update logged no error');
    } finally {
        await browser.close();
        server.close();
        rmSync(siteB, {recursive: true, force: true});
    }
    if (failures.length) {
        console.log(`${failures.length} checks failed`);
        process.exit(1);
    }
}

await main();
