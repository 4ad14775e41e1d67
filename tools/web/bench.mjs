// Measures the browser build in headless Chromium on a phone's network, beside the desktop build measured in the same
// run: what a first visit downloads before the first picture and how long it waits for it, a second visit, when every
// page can be played offline, the tab's memory over a journey through every page, and its frames on those pages.
// Prints each figure with its target and fails on a miss, unless --report-only. It is run by hand, not by the tests.
//
// node tools/web/bench.mjs [--report-only] [--cores 7] [--wander 1.5] [--seed 1]
//                          [--drive build/bin/lumo-drive] [--site build-web/bin/site]
//                          [--desktop build-release/bin/lumo-bench]
//
// Chromium is driven through its DevTools protocol on a pipe, so that each target that fetches (the page and its
// service worker, which fetches for it) is paused as it starts until its network is throttled, and its traffic
// counted. Chromium 156 with SwiftShader draws the page; the desktop bench draws with Mesa's software GL in Xvfb.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const options = {
    reportOnly: false, cores: 7, wander: 1.5, seed: 1,
    drive: join(root, 'build/bin/lumo-drive'), site: join(root, 'build-web/bin/site'),
    desktop: join(root, 'build-release/bin/lumo-bench'),
};
for (let i = 2; i < process.argv.length; ++i) {
    const name = process.argv[i];
    const value = () => {
        if (i + 1 >= process.argv.length) usage();
        return process.argv[++i];
    };
    if (name === '--report-only') options.reportOnly = true;
    else if (name === '--cores') options.cores = Number(value());
    else if (name === '--wander') options.wander = Number(value());
    else if (name === '--seed') options.seed = Number(value());
    else if (['--drive', '--site', '--desktop'].includes(name)) options[name.slice(2)] = resolve(value());
    else usage();
}
if (!(options.cores >= 1) || !(options.wander >= 0)) usage();

function usage() {
    console.error('usage: node tools/web/bench.mjs [--report-only] [--cores 7] [--wander 1.5] [--seed 1]\n' +
                  '                                [--drive FILE] [--site FOLDER] [--desktop FILE]');
    process.exit(2);
}

/// A phone's network: 10 Mbit/s each way, 40 ms more on each round trip.
const kNetwork = {offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};
const kSize = {width: 768, height: 1024};
const MB = 1e6;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const log = (line) => console.error(`bench: ${line}`);

/// The same random numbers for the same seed (mulberry32).
function randomFrom(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function percentile(values, share) {
    if (!values.length) return NaN;
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.round(share * (sorted.length - 1)))];
}

/// The processors that this process may use, for taskset: the first `cores` of them after the first `skip`.
function coreList(skip, cores) {
    const allowed = readFileSync('/proc/self/status', 'utf8').match(/^Cpus_allowed_list:\s*(.*)$/m)[1];
    const all = allowed.split(',').flatMap((range) => {
        const [from, to = from] = range.split('-').map(Number);
        return Array.from({length: to - from + 1}, (_, k) => from + k);
    });
    // Where there are too few, the two share.
    const start = all.length >= skip + cores ? skip : Math.max(0, all.length - cores);
    return all.slice(start, start + cores).join(',');
}

// ---------------------------------------------------------------------------------------------------------------------
// The desktop build, measured by its own bench: its launch before the browser starts, its journey beside the
// browser's, on processors of its own.

function desktopBench(only) {
    log(`the desktop bench, ${only}`);
    const bench = spawn('taskset', ['-c', coreList(0, options.cores), options.desktop, '--report-only', '--cores',
                                    String(options.cores), '--only', only], {stdio: ['ignore', 'pipe', 'inherit']});
    let out = '';
    bench.stdout.on('data', (chunk) => { out += chunk; });
    return new Promise((done, failed) => bench.on('exit', (code) => {
        if (code !== 0) return failed(new Error(`the desktop bench ended with ${code}`));
        done((name) => {
            const line = out.split('\n').find((l) => l.startsWith(name));
            const value = line && Number(line.slice(44).trim().split(/\s+/)[0]);
            if (!Number.isFinite(value)) throw new Error(`the desktop bench gave no "${name}":\n${out}`);
            return {value, note: line.replace(/.*(ok|MISS) {2}/, '').trim()};
        });
    }));
}

// ---------------------------------------------------------------------------------------------------------------------
// Where the journey goes, and what each page offers to touch, planned in the headless player.

/// The pages of the desktop bench's journey: every page of the main book that can be turned to but the door into the
/// picture books, which the picture books are opened through, then the first six pages of each picture book.
const kMainPages = Array.from({length: 51}, (_, k) => k + 1).filter((page) => page !== 6 && page !== 7);
const kBooks = 7;

async function planTargets() {
    const data = mkdtempSync(join(tmpdir(), 'lumo-bench-plan-'));
    const drive = spawn(options.drive, ['--data', data, '--size', `${kSize.width}x${kSize.height}`],
                        {stdio: ['pipe', 'pipe', 'ignore']});
    const lines = createInterface({input: drive.stdout})[Symbol.asyncIterator]();
    const send = async (command) => {
        drive.stdin.write(command + '\n');
        return JSON.parse((await lines.next()).value);
    };
    const targets = new Map();
    const at = async (key, command) => {
        if ((await send(command)).ok === false) return;
        await send('wait 2');
        const state = await send('state');
        targets.set(key, state.targets.map((t) => ({at: t.at, drag: t.drag})));
    };
    for (const page of kMainPages) await at(`main ${page}`, `page ${page}`);
    for (let level = 0; level < kBooks; ++level) {
        for (let page = 0; page < 6; ++page) await at(`book ${level} ${page}`, `book ${level} ${page}`);
    }
    drive.stdin.end();
    rmSync(data, {recursive: true, force: true});
    return targets;
}

// ---------------------------------------------------------------------------------------------------------------------
// Chromium on a pipe.

class Browser {
    constructor() {
        this.profile = mkdtempSync(join(tmpdir(), 'lumo-bench-chromium-'));
        const chromium = process.env.LUMO_CHROMIUM ||
            execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {encoding: 'utf8'}).trim();
        // Without the first few, Chromium reaches out to its vendor's hosts at every start.
        // As Playwright starts it: the sandbox needs what a container may not have.
        const args = ['--headless', '--no-sandbox', '--remote-debugging-pipe', `--user-data-dir=${this.profile}`, '--no-first-run',
            '--disable-quic', '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
            `--window-size=${kSize.width},${kSize.height}`,
            'about:blank'];
        this.process = spawn('taskset', ['-c', coreList(options.cores, options.cores), chromium, ...args],
                             {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
        this.output = '';
        this.process.stderr.on('data', (chunk) => { this.output = (this.output + chunk).slice(-4000); });
        this.process.on('exit', (code) => { if (!this.closing) log(`Chromium ended (${code}): ${this.output}`); });
        this.process.stdio[4].on('error', () => {});
        this.next = 1;
        this.waiting = new Map();
        this.listeners = [];
        let buffer = Buffer.alloc(0);
        this.process.stdio[4].on('data', (chunk) => {
            buffer = Buffer.concat([buffer, chunk]);
            for (let end; (end = buffer.indexOf(0)) >= 0;) {
                const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
                buffer = buffer.subarray(end + 1);
                this.receive(message);
            }
        });
    }

    receive(message) {
        if (message.id !== undefined) {
            const waiter = this.waiting.get(message.id);
            this.waiting.delete(message.id);
            if (!waiter) return;
            if (message.error) waiter.failed(new Error(`${waiter.method}: ${message.error.message}`));
            else waiter.done(message.result);
            return;
        }
        for (const listener of this.listeners) listener(message.method, message.params, message.sessionId);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.next++;
        this.process.stdio[3].write(JSON.stringify({id, method, params, sessionId}) + '\0');
        return new Promise((done, failed) => this.waiting.set(id, {done, failed, method}));
    }

    on(listener) { this.listeners.push(listener); }

    close() {
        this.closing = true;
        this.send('Browser.close').catch(() => {});
        return new Promise((done) => {
            const timer = setTimeout(() => this.process.kill(), 5000);
            this.process.on('exit', () => {
                clearTimeout(timer);
                rmSync(this.profile, {recursive: true, force: true});
                done();
            });
        });
    }
}

/// In every document of the page, before its own scripts: each animation frame's start, its callback's length and the
/// page it was on, the first picture, and the pack's arrival where the page tells of it.
const kPageScript = `(() => {
    const bench = window.__bench = {frames: [], recording: false, where: '', skip: false, firstPicture: 0};
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
        const start = performance.now();
        try {
            callback(time);
        } finally {
            const end = performance.now();
            if (bench.recording) bench.frames.push([start, end - start, bench.where, bench.skip]);
            bench.skip = false;
            if (!bench.firstPicture && window.lumo && window.lumo.lumo && window.lumo.lumo.framesDrawn > 0) {
                bench.firstPicture = Date.now();
                benchSays(JSON.stringify({firstPicture: bench.firstPicture}));
            }
        }
    });
    addEventListener('lumo-arrived', () => benchSays(JSON.stringify({arrived: Date.now(), arrival: window.lumoArrival})));
})();`;

/// One browser context (one profile: its cache, its service worker, its storage), every target in it throttled as it
/// starts and its network traffic counted.
class Visits {
    constructor(browser) {
        this.browser = browser;
        this.sessions = new Map();
        this.bytes = 0;
        this.requests = new Map();
        this.said = [];
        this.errors = [];
        this.packDone = 0;
        this.fetched = [];
        browser.on((method, params, sessionId) => this.event(method, params, sessionId));
    }

    async open() {
        const {browserContextId} = await this.browser.send('Target.createBrowserContext', {disposeOnDetach: true});
        this.context = browserContextId;
        await this.browser.send('Target.setAutoAttach', {autoAttach: true, waitForDebuggerOnStart: true, flatten: true});
    }

    async prepare(sessionId, info) {
        const send = (method, params) => this.browser.send(method, params, sessionId);
        this.sessions.set(sessionId, info);
        // A page's own workers (the app's threads) are not attached: a renderer that holds them paused at their start
        // ends. What they fetch, their script, passes through the service worker that is.
        const fetches = ['page', 'service_worker', 'shared_worker'].includes(info.type);
        try {
            if (fetches) {
                await send('Network.enable', {});
                await send('Network.emulateNetworkConditions', kNetwork);
            }
            if (info.type === 'page') {
                await send('Page.enable', {});
                await send('Runtime.enable', {});
                await send('Runtime.addBinding', {name: 'benchSays'});
                await send('Page.addScriptToEvaluateOnNewDocument', {source: kPageScript});
                await send('Emulation.setDeviceMetricsOverride', {...kSize, deviceScaleFactor: 1, mobile: false});
                await send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
                this.page = sessionId;
                this.onPage?.();
            }
        } finally {
            await send('Runtime.runIfWaitingForDebugger', {}).catch(() => {});
        }
    }

    event(method, params, sessionId) {
        if (method === 'Target.attachedToTarget') {
            if (params.targetInfo.browserContextId && params.targetInfo.browserContextId !== this.context) return;
            this.prepare(params.sessionId, params.targetInfo).catch((error) => log(`a target: ${error.message}`));
            return;
        }
        if (!this.sessions.has(sessionId)) return;
        const key = `${sessionId} ${params?.requestId}`;
        if (method === 'Network.requestWillBeSent') {
            this.requests.set(key, {url: params.request.url, start: Date.now(), network: true, bytes: 0});
        } else if (method === 'Network.responseReceived') {
            const request = this.requests.get(key);
            const reply = params.response;
            // What a service worker or a cache answered did not come over the network.
            if (request && (reply.fromServiceWorker || reply.fromDiskCache || reply.fromPrefetchCache)) {
                request.network = false;
            }
        } else if (method === 'Network.dataReceived') {
            const request = this.requests.get(key);
            if (request && request.network) {
                request.bytes += params.encodedDataLength;
                this.bytes += params.encodedDataLength;
            }
        } else if (method === 'Network.loadingFinished') {
            const request = this.requests.get(key);
            if (!request) return;
            // The headers, and whatever the chunks did not say.
            if (request.network && params.encodedDataLength > request.bytes) {
                this.bytes += params.encodedDataLength - request.bytes;
                request.bytes = params.encodedDataLength;
            }
            if (request.network) {
                request.seconds = (Date.now() - request.start) / 1000;
                this.fetched.push(request);
                if (/\/lumo\.pack$/.test(request.url)) this.packDone = Date.now();
            }
        } else if (method === 'Runtime.consoleAPICalled' && sessionId === this.page) {
            const line = (params.args || []).map((arg) => arg.value ?? arg.description ?? '').join(' ');
            if (/\[error\]/.test(line) || params.type === 'error') this.errors.push(line);
        } else if (method === 'Runtime.exceptionThrown' && sessionId === this.page) {
            this.errors.push('page error: ' + (params.exceptionDetails.exception?.description || params.exceptionDetails.text));
        } else if (method === 'Runtime.bindingCalled' && params.name === 'benchSays') {
            this.said.push({...JSON.parse(params.payload), bytes: this.bytes});
        }
    }

    /// A new tab at the site's address; resolves once its document has started to load.
    async visit(address) {
        this.said = [];
        const attached = new Promise((done) => { this.onPage = done; });
        this.page = null;
        const {targetId} = await this.browser.send('Target.createTarget', {url: 'about:blank', browserContextId: this.context});
        this.target = targetId;
        await attached;
        this.onPage = null;
        this.started = Date.now();
        this.startBytes = this.bytes;
        await this.browser.send('Page.navigate', {url: address}, this.page);
    }

    async closeTab() {
        await this.browser.send('Target.closeTarget', {targetId: this.target});
        this.page = null;
    }

    async waitFor(test, seconds, what) {
        for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(20)) {
            const found = this.said.find(test);
            if (found) return found;
        }
        throw new Error(`waited ${seconds} s in vain for ${what}`);
    }

    async evaluate(expression) {
        const {result, exceptionDetails} = await this.browser.send('Runtime.evaluate',
            {expression, awaitPromise: true, returnByValue: true}, this.page);
        if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
        return result.value;
    }

    touch(type, point) {
        return this.browser.send('Input.dispatchTouchEvent',
            {type, touchPoints: point ? [{x: point[0], y: point[1]}] : []}, this.page);
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// The journey, as the desktop bench walks: every page turned to as a child turns it where it is next, else opened by the
// short cut, and a while of random taps and drags on what each page offers.

async function journey(visits, targets) {
    const random = randomFrom(options.seed);
    const app = (expression) => visits.evaluate(`(() => { const app = window.lumo.lumo; return ${expression}; })()`);
    const memory = [];
    // The app's memory, whose size is what it has reserved, and JavaScript's heap with the buffers that it holds
    // outside it (the app's memory among them, where the page reports it so).
    const sample = async (where) => {
        const wasm = await visits.evaluate('window.lumo.HEAP8.buffer.byteLength');
        const heap = await visits.browser.send('Runtime.getHeapUsage', {}, visits.page);
        if (!memory.length) log(`the heap: ${JSON.stringify(heap)}, the app's memory ${wasm}`);
        memory.push({where, wasm, ...heap});
    };
    const waitFor = async (test, seconds) => {
        for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
            if (await app(test)) return true;
        }
        return false;
    };
    const wander = async (where) => {
        const offered = targets.get(where) || [];
        const end = Date.now() + options.wander * 1000;
        const pause = (ms) => sleep(ms);
        while (Date.now() < end) {
            if (!offered.length || !(await app('app.takesTouches'))) {
                await pause(16);
                continue;
            }
            const target = offered[Math.floor(random() * offered.length)];
            await visits.touch('touchStart', target.at);
            if (target.drag || random() < 0.15) {
                const to = offered[Math.floor(random() * offered.length)].at;
                for (let step = 1; step <= 12; ++step) {
                    await visits.touch('touchMove', target.at.map((v, i) => v + (to[i] - v) * step / 12));
                    await pause(16);
                }
            } else {
                await pause(33);
            }
            await visits.touch('touchEnd');
            await pause(random() * 600);
        }
    };
    // Calls the walk, and leaves out of the frame times the frame that follows, whose wait held the short cut.
    const go = (level, page, mayTurn) => app(`(() => {
        window.__bench.where = ${JSON.stringify(level < 0 ? `main ${page}` : `book ${level} ${page}`)};
        const went = window.lumo._lumo_bench_go(${level}, ${page}, ${mayTurn ? 1 : 0});
        window.__bench.skip = true;
        return went;
    })()`);
    const stop = async (level, page) => {
        const started = Date.now();
        const where = level < 0 ? `main ${page}` : `book ${level} ${page}`;
        // As a child would, it waits up to 15 s for the page to take taps again before it turns it.
        let went = 3;
        for (const end = Date.now() + 15000; went === 3 && Date.now() < end;) {
            went = await go(level, page, true);
            if (went === 3) await sleep(50);
        }
        if (went === 3) went = await go(level, page, false);
        // A picture book's first page is never turned to: what it gives is the number of its pages.
        const turned = went === 2 && !(level >= 0 && page === 0);
        if (turned && !(await waitFor(`app.page === ${page} && !window.lumo._lumo_bench_turning()`, 20))) {
            went = await go(level, page, false);
        }
        if (went === 0) return 0;
        const arrived = Date.now();
        await wander(where);
        const wandered = Date.now();
        await sample(where);
        log(`${where}: ${went < 0 ? 'the walk did not get there' : turned ? 'turned to' : 'opened by the short cut'}` +
            ` in ${((arrived - started) / 1000).toFixed(1)} s, wandered ${((wandered - arrived) / 1000).toFixed(1)} s,` +
            ` measured in ${((Date.now() - wandered) / 1000).toFixed(1)} s`);
        return went;
    };

    await visits.evaluate('window.__bench.recording = true');
    const started = Date.now();
    for (const page of kMainPages) await stop(-1, page);
    for (let level = 0; level < kBooks; ++level) {
        const pages = await stop(level, 0);
        for (let page = 1; page < pages; ++page) await stop(level, page);
    }
    const seconds = (Date.now() - started) / 1000;
    const frames = await visits.evaluate('(() => { const bench = window.__bench; bench.recording = false; return bench.frames; })()');
    return {memory, frames, seconds, errors: visits.errors};
}

// ---------------------------------------------------------------------------------------------------------------------

function print(figure) {
    const value = figure.value === undefined ? '-' : figure.value.toFixed(2);
    const target = figure.target === undefined ? 'reported' : `target <= ${figure.target.toFixed(2).padStart(6)} ${figure.unit}`;
    const verdict = figure.target === undefined ? '' : figure.value <= figure.target ? 'ok' : 'MISS';
    console.log(`${figure.name.padEnd(56)} ${value.padStart(9)} ${figure.unit.padEnd(3)} ${target.padEnd(22)} ` +
                `${verdict.padEnd(4)}  ${figure.note || ''}`);
}

async function main() {
    const desktop = {launch: (await desktopBench('launch'))('launch to first picture')};
    const desktopFrames = desktopBench('frames');
    log('planning the taps of each page in lumo-drive');
    const planned = Date.now();
    const targets = await planTargets();
    log(`planned in ${((Date.now() - planned) / 1000).toFixed(0)} s`);
    const server = await serve(options.site);
    const address = `http://127.0.0.1:${server.address().port}/`;
    const browser = new Browser();
    const figures = [];
    let journeyResult;
    let firstVisit, secondVisit, offline;
    try {
        await browser.send('Target.setDiscoverTargets', {discover: false}).catch(() => {});
        const visits = new Visits(browser);
        await visits.open();

        log('a first visit');
        await visits.visit(address);
        const first = await visits.waitFor((said) => said.firstPicture, 600, 'the first picture of a first visit');
        firstVisit = {seconds: (first.firstPicture - visits.started) / 1000, bytes: first.bytes - visits.startBytes};
        // Every page playable offline: once the page says that every file of the version is kept, where it does.
        const arrived = await visits.waitFor((said) => said.arrived, 5, 'the arrival of every file').catch(() => null);
        if (arrived) {
            offline = {seconds: (arrived.arrived - visits.started) / 1000, told: true, arrival: arrived.arrival};
        } else {
            const told = await visits.evaluate('!!window.lumoArrival');
            if (told) {
                const later = await visits.waitFor((said) => said.arrived, 900, 'lumo-arrived');
                offline = {seconds: (later.arrived - visits.started) / 1000, told: true, arrival: later.arrival};
            } else {
                offline = {seconds: visits.packDone ? (visits.packDone - visits.started) / 1000 : undefined, told: false};
            }
        }
        const firstBytes = visits.bytes - visits.startBytes;
        await sleep(2000);
        await visits.closeTab();

        log('a second visit');
        await visits.visit(address);
        const second = await visits.waitFor((said) => said.firstPicture, 600, 'the first picture of a second visit');
        secondVisit = {seconds: (second.firstPicture - visits.started) / 1000, bytes: second.bytes - visits.startBytes};

        // The journey opens pages within calls that hold the page's own loop, which places the parts as they come.
        const placed = await visits.evaluate(`new Promise((done) => {
            const end = Date.now() + 300000;
            const check = () => (!window.lumoArrival || window.lumoArrival.complete ? done(true)
                                 : Date.now() > end ? done(false) : setTimeout(check, 100));
            check();
        })`);
        if (!placed) log('the second visit did not have every part within 5 minutes');
        log('the journey');
        journeyResult = await journey(visits, targets);

        // That the service worker's fetches are throttled too: the largest file's rate over the network.
        const largest = visits.fetched.reduce((best, r) => (r.bytes > (best?.bytes || 0) ? r : best), null);
        const rate = largest ? `the largest file, ${new URL(largest.url).pathname} (${(largest.bytes / MB).toFixed(1)} ` +
                               `MB), came at ${(largest.bytes * 8 / largest.seconds / 1e6).toFixed(2)} Mbit/s` : '';
        figures.push({name: 'bytes before the first picture, first visit', value: firstVisit.bytes / MB, target: 5,
                      unit: 'MB', note: `${(firstBytes / MB).toFixed(1)} MB over the visit; ${rate}`});
        figures.push({name: 'time to the first picture, first visit', value: firstVisit.seconds, target: 6, unit: 's',
                      note: '10 Mbit/s, 40 ms'});
        figures.push({name: 'time to the first picture, second visit', value: secondVisit.seconds,
                      target: 2 * desktop.launch.value, unit: 's',
                      note: `${(secondVisit.bytes / MB).toFixed(1)} MB downloaded; desktop launch ` +
                            `${desktop.launch.value.toFixed(2)} s (${desktop.launch.note})`});
        figures.push({name: 'time until every page is playable offline, first visit', value: offline.seconds, unit: 's',
                      note: offline.told ? 'the page said every file is kept (lumo-arrived)'
                                         : 'the page tells nothing of it: the end of the whole pack\'s download'});
    } finally {
        await browser.close();
        server.close();
    }
    log('waiting for the desktop bench\'s journey');
    desktop.frames = (await desktopFrames)('whole frame, 99th percentile');

    const {memory, frames, seconds, errors} = journeyResult;
    const tab = (m) => m.wasm + m.usedSize + (m.embedderHeapUsedSize || 0) + (m.backingStorageSize || 0);
    const peak = memory.reduce((best, m) => (tab(m) > tab(best) ? m : best));
    figures.push({name: 'tab memory at the journey\'s peak', value: tab(peak) / MB, target: 300, unit: 'MB',
                  note: `on ${peak.where}: the app's memory ${(peak.wasm / MB).toFixed(1)} MB, JavaScript's heap ` +
                        `${((peak.usedSize + (peak.embedderHeapUsedSize || 0)) / MB).toFixed(1)} MB and the buffers ` +
                        `that it holds ${((peak.backingStorageSize || 0) / MB).toFixed(1)} MB; ${memory.length} samples, ` +
                        `one after each page, over ${seconds.toFixed(0)} s`});
    const kept = frames.filter((frame) => !frame[3]);
    const between = [];
    for (let i = 1; i < frames.length; ++i) if (!frames[i][3] && frames[i][2] === frames[i - 1][2]) between.push(frames[i][0] - frames[i - 1][0]);
    figures.push({name: 'whole frame, 99th percentile (frame to frame)', value: percentile(between, 0.99), unit: 'ms',
                  note: `${between.length} frames, median ${percentile(between, 0.5).toFixed(1)} ms; ` +
                        `the app's callback ${percentile(kept.map((f) => f[1]), 0.99).toFixed(2)} ms; ` +
                        `desktop ${desktop.frames.value.toFixed(2)} ms (${desktop.frames.note})`});

    console.log(`browser bench on ${options.cores} cores, ${kSize.width}x${kSize.height}, headless Chromium with SwiftShader ` +
                `(software GL); the desktop with Mesa's software GL in Xvfb`);
    for (const figure of figures) print(figure);
    if (errors.length) console.log(`the page logged ${errors.length} errors, the first: ${errors[0]}`);
    const misses = figures.filter((f) => f.target !== undefined && !(f.value <= f.target));
    process.exit(misses.length && !options.reportOnly ? 1 : 0);
}

await main();
