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
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import { Plan, checks, inPage, launch, open, peek, sleep, until } from './browser.mjs';

const [drivePath, site, out] = process.argv.slice(2);
const check = checks.check;

// The topic and the answers of its first quiz, as the fish topic's own test has them.
const kFish = 9;
const kChoose = 21, kFeatures = 22, kFeatureQuiz = 23;
const kFeatureAnswers = [1, 2, 1, 2, 1];
const kName = '小豆豆';
const kNowhere = [8, 8];
// The seed book, never opened in the first visit, and the record of its first game page.
const kSeedBook = 1;
const kSeedRecord = kSeedBook * 10 + 2;

/// Consent, the profile, the life theme, the fish topic, and its first quiz to the window at its end.
async function plan() {
    const play = new Plan(drivePath);
    const decline = (await play.target('bg/btnClose')).at;
    await play.target('btnOk');
    const start = play.time;
    // The first touch, where it does nothing, once the consent window has begun to speak: its line is heard then.
    await play.send('wait 1');
    await play.tapAt(kNowhere);
    await play.send('wait 1.5');
    await play.tap('btnOk');
    const consented = play.steps.length - 1;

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
    return {steps, consented, reopened, start, length: end - start, decline};
}

/// Replays the plan by touch events: each touch once the app takes touches on the page of the plan, with the guide
/// hand shown if it was, and no earlier than at the app's time of the plan, and a little later for each touch before.
async function replay(page, steps, beforeFirstTouch = async () => {}, afterStep = async () => {}) {
    const cdp = await page.context().newCDPSession(page);
    let lag = 0.5;
    let last = null;
    for (const [index, step] of steps.entries()) {
        if (index > 0) await afterStep(index - 1);
        if (step.kind === 'down' || step.kind === 'text') lag += 0.25;
        const starts = step.kind === 'down' || step.kind === 'text';
        await until(page, ([due, onPage, hand, starts]) => {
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
        if (step === steps[0]) await beforeFirstTouch();
        if (step.kind !== 'up') last = step;
        const frames = await peek(page, () => window.lumo.lumo.framesDrawn);
        const touchPoints = step.kind === 'up' ? [] : [await inPage(page, [last.x, last.y])];
        await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
        // As in the plan, each event has a frame of its own.
        await until(page, (after) => window.lumo.lumo.framesDrawn > after + 1, frames, {polling: 10});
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
    const {steps, consented, reopened, start, length, decline} = await plan();
    console.log(`planned ${steps.length} pointer events over ${length.toFixed(1)} s of play, from ${start.toFixed(1)} s`);
    let server = await serve(site);
    const port = server.address().port;
    const address = `http://127.0.0.1:${port}/`;
    // The parts of the pack but the first come only once the consent has been given.
    const {parts} = JSON.parse(readFileSync(join(site, 'lumo-version.json'), 'utf8'));
    server.holds = (path) => path.startsWith('/pack/') && path !== '/' + parts[0].file;
    const browser = await launch(['--autoplay-policy=document-user-activation-required']);
    try {
        const context = await browser.newContext({viewport: {width: 768, height: 1024}, hasTouch: true});
        // A build without servers answers its own requests: the page asks for nothing but the site's own files.
        const elsewhere = [];
        context.on('request', (request) => {
            if (!request.url().startsWith(address)) elsewhere.push(request.url());
        });
        let page = await open(context, address);
        console.log(`first picture after ${page.firstPicture.toFixed(1)} s`);
        check(await peek(page, () => crossOriginIsolated), 'the plain host\'s page is isolated by its service worker');
        check(page.log.some((line) => line.includes('读取的文件不存在')), 'a first start finds no saved data');

        // What the mixer hands to the browser, measured at the browser's side, with the touches' times.
        await peek(page, () => {
            const audio = window.lumo.SDL2.audio.scriptProcessorNode;
            const mix = audio.onaudioprocess;
            window.heard = [];
            window.touched = [];
            addEventListener('touchstart', () => window.touched.push(performance.now()), true);
            audio.onaudioprocess = (event) => {
                mix(event);
                const samples = event.outputBuffer.getChannelData(0);
                let loudest = 0;
                for (let i = 0; i < samples.length; ++i) loudest = Math.max(loudest, Math.abs(samples[i]));
                window.heard.push({at: performance.now(), loudest, sounds: window.lumo.lumo.soundsMixed});
            };
        });
        const before = () => peek(page, () => ({
            state: window.lumo.SDL2.audioContext.state, heard: window.heard.length, time: window.lumo.lumo.appTime,
        }));
        let held = {};
        // The profile after the consent waits for its part of the pack.
        const waitsForItsPart = async (index) => {
            if (index !== consented) return;
            const waited = await until(page, () => window.lumo.lumo.waiting, null, {timeout: 20000})
                                .then(() => true, () => false);
            await sleep(1500);
            await page.screenshot({path: join(out, 'waiting.png')});
            check(waited && await peek(page, () => window.lumo.lumo.waiting && !window.lumo.lumo.takesTouches),
                  'the profile, whose part has not come, waits with the wait picture');
            server.release();
            const went = await until(page, () => !window.lumo.lumo.waiting, null, {timeout: 60000})
                             .then(() => true, () => false);
            check(went, 'once it has come, the wait picture goes by itself');
        };
        await replay(page, steps, async () => { held = await before(); }, waitsForItsPart).catch((error) => {
            console.log(page.log.slice(-40).join('\n'));
            throw error;
        });
        const [wake, next] = await page.evaluate(() => window.touched.slice(0, 2));
        const heard = await page.evaluate(() => window.heard);
        const woken = heard.filter((buffer) => buffer.at > wake && buffer.at < next);
        check(held.state === 'suspended' && held.heard === 0,
              `before the first touch, at ${held.time.toFixed(1)} s of play, the audio context is suspended`);
        check(await page.evaluate(() => window.lumo.SDL2.audioContext.state) === 'running',
              'the audio context runs after the first touch');
        check(woken.some((buffer) => buffer.loudest > 0.01),
              'the line that the app began before the first touch is heard after it, before the next touch');
        const most = Math.max(0, ...woken.map((buffer) => buffer.sounds));
        check(most === 1, `the lines held back until then are not all heard at once (at most ${most} at a time)`);
        check(heard.some((buffer) => buffer.at > next && buffer.loudest > 0.01), 'the mixer delivered sound');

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

        check(elsewhere.length === 0, `nothing was asked of anyone but the site ${elsewhere.join(' ')}`);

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
        const kept = await until(page, () => self.lumoArrival && self.lumoArrival.complete, null, {timeout: 180000})
                             .then(() => true, () => false);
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
    checks.end();
}

await main();
