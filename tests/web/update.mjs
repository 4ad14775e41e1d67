// A new version replaces the kept one whole: the book is visited from a plain static host serving version A until
// every file is kept, the host is given version B, and the page is reloaded. B runs, all of its files B's, the
// consent given under A is still there, and once B is kept whole, A is let go.
//
// node tests/web/update.mjs DRIVE SITE PACK: DRIVE the default build's lumo-drive, SITE the web build's folder, PACK
// the default build's pack, with its list of parts beside it.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import { Plan, checks, inPage, launch, open, peek, until } from './browser.mjs';

const [drivePath, siteA, packFile] = process.argv.slice(2);
const check = checks.check;

/// Where the consent window's button is, and when it takes a touch, as lumo-drive finds them.
async function consentButton() {
    const play = new Plan(drivePath);
    try {
        const {at} = await play.target('bg/btnOk');
        return {at, time: play.time};
    } finally {
        play.close();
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
    return peek(page, () => new Promise((done, failed) => {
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
    const browser = await launch();
    try {
        const context = await browser.newContext({viewport: {width: 768, height: 1024}, hasTouch: true});
        const asked = [];
        context.on('request', (request) => asked.push(request.url()));
        const page = await open(context, address);
        const log = page.log;
        const firstPicture = () => until(page, () => window.lumo && window.lumo.lumo.framesDrawn > 0, null,
                                         {timeout: 120000});
        const whole = () => until(page, () => self.lumoArrival && self.lumoArrival.complete, null, {timeout: 180000});

        // Consent by touch, once the window takes it.
        await until(page, (due) => window.lumo.lumo.takesTouches && window.lumo.lumo.appTime > due, button.time + 0.5,
                    {timeout: 60000});
        const cdp = await context.newCDPSession(page);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [await inPage(page, button.at)]});
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await whole();
        const consented = JSON.parse(await savedFile(page) || '{}');
        check(consented.AgreeService === true, `version ${a} is kept whole, with the consent saved`);

        // The host has version B now.
        server.folder = siteB;
        asked.length = 0;
        log.length = 0;
        await page.reload();
        await firstPicture();
        check(await peek(page, () => window.lumo.parts.version) === b, `after a reload version ${b} runs`);
        check(await peek(page, () => document.documentElement.innerHTML.includes('version B')),
              'its page is the new one');
        const versioned = asked.filter((url) => /[?&]v=/.test(url));
        check(versioned.length >= 3 && versioned.every((url) => url.includes(`v=${b}`)),
              `every versioned file it asked for is ${b}'s (${versioned.length} of them)`);
        await whole();
        const caches = await peek(page, async () => (await self.caches.keys()).filter((n) => n.startsWith('lumo-')));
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
    checks.end();
}

await main();
