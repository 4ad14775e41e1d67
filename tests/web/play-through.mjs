// The browser build played by touch in headless Chromium, from a plain static host: consent, while the rest of the
// pack is held back, so that the profile waits for it with the wait picture; a name typed through the page's input
// field and its input method, the fish topic's first quiz won to its saved record, and a reload that finds the record
// and the name again. Then, with the host gone, the book opens from what the browser kept and a picture book never
// opened before is played to its first game page's record. Last, the book's fit at a tablet's, a phone's and a
// landscape size.
//
// node tests/web/play-through.mjs DRIVE SITE OUT: DRIVE is the default build's lumo-drive, SITE the web build's
// folder, OUT a folder for the screenshots. The taps are planned by playing the same way in lumo-drive, whose
// clock is the app's own; the browser gets each of them as late as in the plan, and a little later still.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/web/serve.mjs';

const [drivePath, site, out] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
};
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The topic and the answers of its first quiz, as the fish topic's own test has them.
const kFish = 9;
const kChoose = 21, kFeatures = 22, kFeatureQuiz = 23;
const kFeatureAnswers = [1, 2, 1, 2, 1];
const kName = '小豆豆';
// The seed book, never opened in the first visit, and the record of its first game page.
const kSeedBook = 1;
const kSeedRecord = kSeedBook * 10 + 2;

/// lumo-drive, one command at a time, with the pointer events that the browser is to get, at the app's time.
class Plan {
    constructor() {
        this.data = mkdtempSync(join(tmpdir(), 'lumo-plan-'));
        this.drive = spawn(drivePath, ['--data', this.data, '--size', '768x1024'], {stdio: ['pipe', 'pipe', 'ignore']});
        this.lines = createInterface({input: this.drive.stdout})[Symbol.asyncIterator]();
        this.steps = [];
        this.time = 0;
    }

    async send(command) {
        this.drive.stdin.write(command + '\n');
        const {value} = await this.lines.next();
        const answer = JSON.parse(value);
        if (answer.ok === false) throw new Error(`${command}: ${answer.error}`);
        return answer;
    }

    async state() {
        const state = await this.send('state');
        this.time = state.time;
        return state;
    }

    async waitUntil(test, seconds = 15, what = 'a condition') {
        for (let waited = 0; waited <= seconds; waited += 0.1) {
            const state = await this.state();
            if (test(state)) return state;
            await this.send('wait 0.1');
        }
        throw new Error(`waited in vain for ${what}`);
    }

    static find(state, part) {
        return state.targets.find((t) => t.path.endsWith(part)) || state.targets.find((t) => t.path.includes(part));
    }

    async target(part) {
        const state = await this.waitUntil((s) => s.input && Plan.find(s, part), 15, part);
        return Plan.find(state, part);
    }

    async pointer(kind, [x, y] = []) {
        const state = await this.state();
        this.steps.push({time: state.time, page: state.page, hand: !!state.hand, kind, x, y});
        await this.send(kind === 'up' ? 'up' : `${kind} ${x} ${y}`);
    }

    async tapAt(at) {
        await this.pointer('down', at);
        await this.send('wait 0.05');
        await this.pointer('up');
    }

    async tap(part) { await this.tapAt((await this.target(part)).at); }

    async drag(from, to, seconds = 0.3) {
        await this.pointer('down', from);
        const steps = Math.max(1, Math.round(seconds * 60));
        for (let step = 1; step <= steps; ++step) {
            await this.pointer('move', from.map((v, i) => Math.round(v + (to[i] - v) * step / steps)));
        }
        await this.pointer('up');
    }

    async type(text) {
        const state = await this.state();
        this.steps.push({time: state.time, page: state.page, hand: !!state.hand, kind: 'text', text});
        await this.send(`type ${text}`);
    }

    async waitForPage(page) { await this.waitUntil((s) => s.page === page && s.input, 30, `page ${page}`); }

    async hand() { return (await this.waitUntil((s) => s.hand && s.input, 15, 'the guide hand')).hand; }

    async followHand(part) {
        await this.target(part);
        await this.tapAt(await this.hand());
    }

    async confirm(button) {
        await this.tap(button);
        await this.waitUntil((s) => s.input, 30, 'input after ' + button);
    }

    /// Chooses, presses the answer button, and waits for its feedback to end.
    async answer(option) {
        await this.tap(option);
        await this.tap('btnAnsw');
        await this.send('wait 0.7');
        await this.waitUntil((s) => s.input, 30, 'input after the answer to ' + option);
    }

    saved() { return JSON.parse(readFileSync(join(this.data, 'UserData.json'), 'utf8')); }

    close() {
        this.drive.stdin.end();
        rmSync(this.data, {recursive: true, force: true});
    }
}

/// Consent, the profile, the life theme, the fish topic, and its first quiz to the window at its end.
async function plan() {
    const play = new Plan();
    const decline = (await play.target('bg/btnClose')).at;
    await play.target('btnOk');
    const start = play.time;
    await play.tap('btnOk');

    await play.followHand('avatarMask');
    await play.tap('playerBtn');
    await play.tap('playerBtn');
    await play.confirm('avatarOK');
    await play.followHand('nameMask');
    await play.tap('nameInput');
    await play.type(kName);
    await play.confirm('nameOK');
    await play.followHand('birthdayMask');
    await play.tap('month2');
    await play.tap('day28');
    await play.confirm('birthdayOK');
    await play.followHand('btnNext');

    await play.send('wait 1');
    const theme = await play.state();
    if (theme.hand) await play.followHand('themes/life');
    else await play.tap('themes/life');
    await play.target('scrollView');
    await play.drag([384, 900], [384, 250]);
    await play.send('wait 1');
    await play.tap(`/entry${kFish}`);

    await play.waitForPage(kChoose);
    await play.tap('imgG1');
    await play.waitForPage(kFeatures);
    for (let card = 1; card <= 4; ++card) await play.tap(`card${card}/clickArea`);
    await play.waitForPage(kFeatureQuiz);
    const option = (scene, no) => `scene${scene}/answerArea/options/option${no}`;
    for (const step of [1, 2, 1]) {
        await play.target(option(1, step));
        await play.tapAt(await play.hand());
    }
    await play.tapAt(await play.hand());
    await play.waitUntil((s) => s.input, 15, 'the first answer judged');
    await play.send('wait 0.7');
    for (let scene = 2; scene <= kFeatureAnswers.length; ++scene) {
        await play.answer(option(scene, kFeatureAnswers[scene - 1]));
    }
    await play.target('AwesomeWnd/btnNext');
    const end = play.time;
    const saved = play.saved();
    if (!saved.TopicLevelOverList.includes(kFish * 10 + 3)) throw new Error('the plan did not win the quiz');
    const steps = play.steps.splice(0);

    // Opened again, the seed book from the level menu, and its first game: the apple's seed as the hand shows, then
    // the other three.
    await play.send('restart');
    const restarted = play.time;
    await play.tap('themes/life');
    await play.send('wait 1');
    await play.tap(`/entry${kSeedBook}`);
    await play.target('page1/game1');
    await play.send('wait 1');
    await play.tap('page1/game1');
    await play.followHand('apple/seedBtn');
    for (const seed of ['corn/seedBtn', 'sunflower/seedBtn', 'grass/seedBtn']) await play.tap(seed);
    await play.target('leftNextBtn');
    if (!play.saved().TopicLevelOverList.includes(kSeedRecord)) throw new Error('the plan did not finish the seeds');
    const reopened = play.steps.map((step) => ({...step, time: step.time - restarted}));
    play.close();
    return {steps, reopened, start, length: end - start, decline};
}

function chromiumPath() {
    if (process.env.LUMO_CHROMIUM) return process.env.LUMO_CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {encoding: 'utf8'}).trim();
}

async function launch() {
    // Without these, Chromium reaches out to its vendor's hosts at every start.
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
    return chromium.launch({executablePath: chromiumPath(), args});
}

/// Opens the book and waits for its first picture; the page's log is kept.
async function open(context, address) {
    const page = await context.newPage();
    page.log = [];
    page.on('console', (message) => page.log.push(message.text()));
    page.on('pageerror', (error) => page.log.push('page error: ' + error.message));
    const started = Date.now();
    await page.goto(address);
    await page.waitForFunction(() => window.lumo && window.lumo.lumo.framesDrawn > 0, null, {timeout: 180000});
    page.firstPicture = (Date.now() - started) / 1000;
    return page;
}

/// Where a point of the book is in the page.
async function inPage(page, [x, y]) {
    const box = await page.locator('#canvas').boundingBox();
    return {x: box.x + x * box.width / 768, y: box.y + y * box.height / 1024};
}

/// Replays the plan by touch events: each touch once the app takes touches on the page of the plan, with the guide
/// hand shown if it was, and no earlier than at the app's time of the plan, and a little later for each touch before.
async function replay(page, steps, afterStep = async () => {}) {
    const cdp = await page.context().newCDPSession(page);
    let lag = 0.5;
    let last = null;
    for (const [index, step] of steps.entries()) {
        if (index > 0) await afterStep(index - 1);
        if (step.kind === 'down' || step.kind === 'text') lag += 0.25;
        const starts = step.kind === 'down' || step.kind === 'text';
        await page.waitForFunction(([due, onPage, hand, starts]) => {
            const app = window.lumo.lumo;
            return app.appTime >= due && (!starts || (app.takesTouches && app.page === onPage && app.handShows >= hand));
        }, [step.time + lag, step.page, step.hand, starts], {polling: 20, timeout: 120000});
        if (step.kind === 'text') {
            // Through the input method: pinyin first, then the characters that it makes of it.
            await cdp.send('Input.imeSetComposition', {text: 'xiaodoudou', selectionStart: 10, selectionEnd: 10});
            await sleep(500);
            await page.screenshot({path: join(out, 'composing.png')});
            await cdp.send('Input.insertText', {text: step.text});
            continue;
        }
        const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[step.kind];
        if (process.env.DEBUG_SHOTS && step.kind === 'down') { const n = steps.indexOf(step); await page.screenshot({path: `/tmp/webt/dbg/${String(n).padStart(3,'0')}-${step.x}-${step.y}.png`}); }
        if (step.kind !== 'up') last = step;
        const frames = await page.evaluate(() => window.lumo.lumo.framesDrawn);
        const touchPoints = step.kind === 'up' ? [] : [await inPage(page, [last.x, last.y])];
        await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
        // As in the plan, each event has a frame of its own.
        await page.waitForFunction((after) => window.lumo.lumo.framesDrawn > after + 1, frames, {polling: 10});
    }
}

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

/// Whether the canvas is the largest 3:4 box in the window, centred, at the device's pixels.
async function fitted(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const box = canvas.getBoundingClientRect();
        const ratio = devicePixelRatio;
        const sharp = Math.abs(canvas.width - box.width * ratio) <= 1 && Math.abs(canvas.height - box.height * ratio) <= 1;
        const whole = box.left >= -0.5 && box.top >= -0.5 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5;
        const touches = Math.abs(box.width - innerWidth) < 1 || Math.abs(box.height - innerHeight) < 1;
        const threeByFour = Math.abs(box.width / box.height - 0.75) < 0.005;
        return {sharp, whole, touches, threeByFour, size: [canvas.width, canvas.height]};
    });
}

async function main() {
    const {steps, reopened, start, length, decline} = await plan();
    console.log(`planned ${steps.length} pointer events over ${length.toFixed(1)} s of play, from ${start.toFixed(1)} s`);
    let server = await serve(site);
    const port = server.address().port;
    const address = `http://127.0.0.1:${port}/`;
    // The parts of the pack but the first come only once the consent has been given.
    const {parts} = JSON.parse(readFileSync(join(site, 'lumo-version.json'), 'utf8'));
    server.holds = (path) => path.startsWith('/pack/') && path !== '/' + parts[0].file;
    const browser = await launch();
    try {
        const context = await browser.newContext({viewport: {width: 768, height: 1024}, hasTouch: true});
        let page = await open(context, address);
        console.log(`first picture after ${page.firstPicture.toFixed(1)} s`);
        check(await page.evaluate(() => crossOriginIsolated), 'the plain host\'s page is isolated by its service worker');
        check(page.log.some((line) => line.includes('读取的文件不存在')), 'a first start finds no saved data');

        // What the mixer hands to the browser, measured at the browser's side.
        await page.evaluate(() => {
            const audio = window.lumo.SDL2.audio.scriptProcessorNode;
            const mix = audio.onaudioprocess;
            window.loudest = 0;
            audio.onaudioprocess = (event) => {
                mix(event);
                const samples = event.outputBuffer.getChannelData(0);
                for (let i = 0; i < samples.length; ++i) window.loudest = Math.max(window.loudest, Math.abs(samples[i]));
            };
        });
        // The consent is the plan's first tap; the profile after it waits for its part of the pack.
        const consented = async (index) => {
            if (index !== 1) return;
            const waited = await page.waitForFunction(() => window.lumo.lumo.waiting, null, {timeout: 20000})
                                .then(() => true, () => false);
            await sleep(1500);
            await page.screenshot({path: join(out, 'waiting.png')});
            check(waited && await page.evaluate(() => window.lumo.lumo.waiting && !window.lumo.lumo.takesTouches),
                  'the profile, whose part has not come, waits with the wait picture');
            server.release();
            const went = await page.waitForFunction(() => !window.lumo.lumo.waiting, null, {timeout: 60000})
                             .then(() => true, () => false);
            check(went, 'once it has come, the wait picture goes by itself');
        };
        await replay(page, steps, consented).catch((error) => {
            console.log(page.log.slice(-40).join('\n'));
            throw error;
        });
        check(await page.evaluate(() => window.lumo.SDL2.audioContext.state) === 'running',
              'the audio context runs after the first touch');
        check(await page.evaluate(() => window.loudest) > 0.01, 'the mixer delivered sound');

        // The quiz ends with its last answer's feedback, and the record reaches IndexedDB after that.
        let saved = {};
        for (let waited = 0; waited < 30 && !(saved.TopicLevelOverList || []).includes(kFish * 10 + 3); ++waited) {
            await sleep(1000);
            saved = JSON.parse(await savedFile(page) || '{}');
        }
        await page.screenshot({path: join(out, 'quiz-won.png')});
        check((saved.TopicLevelOverList || []).includes(kFish * 10 + 3), 'IndexedDB holds the won quiz');
        check(saved.name === kName, `IndexedDB holds the name typed through the input method (${saved.name})`);
        check(page.log.every((line) => !/\[error\]|page error/.test(line)), 'playing logged no error');

        // Hidden, the page draws nothing and is silent. Headless, every page shows, so hiding is played to it.
        const hide = (hidden) => page.evaluate((hidden) => {
            if (hidden) Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
            else delete document.hidden;
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);
        const frames = () => page.evaluate(() => window.lumo.lumo.framesDrawn);
        const sound = () => page.evaluate(() => window.lumo.SDL2.audioContext.state);
        await hide(true);
        await sleep(300);
        const hiddenFrom = await frames();
        await sleep(1000);
        check(await frames() === hiddenFrom && await sound() === 'suspended', 'a hidden page draws nothing, silent');
        await hide(false);
        await sleep(1000);
        check(await frames() > hiddenFrom && await sound() === 'running', 'shown again, it draws and sounds');

        await page.close();
        page = await open(context, address);
        await sleep(3000);
        check(!page.log.some((line) => line.includes('读取的文件不存在')), 'after a reload the app reads its saved data');
        const again = JSON.parse(await savedFile(page) || '{}');
        check(again.name === kName && again.TopicLevelOverList.includes(kFish * 10 + 3) && again.AgreeService,
              'after a reload the consent, the name and the record are still there');
        await page.screenshot({path: join(out, 'web-768x1024.png')});
        check(Object.values(await fitted(page)).slice(0, 4).every(Boolean), 'the book fits 768 x 1024');

        // Once all is kept, the host goes away: the book opens from what the browser kept, and a picture book that
        // was never opened plays.
        const kept = await page.waitForFunction(() => self.lumoArrival && self.lumoArrival.complete, null,
                                                {timeout: 180000}).then(() => true, () => false);
        check(kept, 'after a whole visit every file of the version is kept');
        await page.close();
        server.closeAllConnections();
        await new Promise((closed) => server.close(closed));
        page = await open(context, address);
        await replay(page, reopened).catch((error) => {
            console.log(page.log.slice(-40).join('\n'));
            throw error;
        });
        let offline = {};
        for (let waited = 0; waited < 30 && !(offline.TopicLevelOverList || []).includes(kSeedRecord); ++waited) {
            await sleep(1000);
            offline = JSON.parse(await savedFile(page) || '{}');
        }
        await page.screenshot({path: join(out, 'offline-seeds.png')});
        check((offline.TopicLevelOverList || []).includes(kSeedRecord),
              'without a network, the seed book opens and its first game page is played to its record');
        check(page.log.every((line) => !/\[error\]|page error/.test(line)), 'playing without a network logged no error');
        await context.close();
        server = await serve(site, port);

        // A phone and a landscape tablet, at twice the pixels.
        const sizes = await browser.newContext({viewport: {width: 412, height: 915}, deviceScaleFactor: 2, hasTouch: true});
        const shown = await open(sizes, address);
        for (const [width, height] of [[412, 915], [1280, 800]]) {
            await shown.setViewportSize({width, height});
            await sleep(1500);
            await shown.screenshot({path: join(out, `web-${width}x${height}.png`), scale: 'css'});
            const fit = await fitted(shown);
            check(fit.sharp && fit.whole && fit.touches && fit.threeByFour,
                  `the book fits ${width} x ${height}, whole, 3:4, at ${fit.size.join(' x ')} pixels`);
        }

        // Declined, the app quits, and leaves the page empty.
        await shown.waitForFunction((due) => window.lumo.lumo.appTime >= due && window.lumo.lumo.takesTouches,
                                    start + 0.5, {timeout: 60000});
        const cdp = await sizes.newCDPSession(shown);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [await inPage(shown, decline)]});
        await sleep(300);
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        const emptied = await shown.waitForFunction(() => !document.getElementById('canvas'), null, {timeout: 20000})
                            .then(() => true, () => false);
        check(emptied, 'declining the consent quits the app and empties the page');
        await sizes.close();
    } finally {
        await browser.close();
        server.close();
    }
    if (failures.length) {
        console.log(`${failures.length} checks failed`);
        process.exit(1);
    }
}

await main();
