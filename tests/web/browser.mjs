// What the browser tests share: lumo-drive as the planner of touches, Chromium, and the book in a page.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/// Prints each check as it is made; `failed` is how many have failed.
export const checks = {
    failed: 0,
    check(ok, what) {
        console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
        if (!ok) ++checks.failed;
    },
    /// Ends the process with the outcome.
    end() {
        if (!checks.failed) return;
        console.log(`${checks.failed} checks failed`);
        process.exit(1);
    },
};

/// lumo-drive, one command at a time, with the pointer events that the browser is to get, at the app's time.
export class Plan {
    constructor(drivePath) {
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

function chromiumPath() {
    if (process.env.LUMO_CHROMIUM) return process.env.LUMO_CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {encoding: 'utf8'}).trim();
}

/// Headless Chromium; `args` are more of its switches.
export async function launch(args = []) {
    // Without these, Chromium reaches out to its vendor's hosts at every start.
    const quiet = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
    return chromium.launch({executablePath: chromiumPath(), args: [...quiet, ...args]});
}

/// `fn(arg)`'s value, run in the page as its own script would be. Playwright's evaluate counts as a touch of the
/// user's, which lets sound start; this does not.
export async function peek(page, fn, arg = null) {
    page.devTools ||= await page.context().newCDPSession(page);
    const {result, exceptionDetails} = await page.devTools.send('Runtime.evaluate',
        {expression: `(${fn})(${JSON.stringify(arg)})`, returnByValue: true, awaitPromise: true});
    if (exceptionDetails) throw new Error(`${fn}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
}

/// Waits until `fn(arg)` holds, as `peek` runs it.
export async function until(page, fn, arg = null, {timeout = 30000, polling = 20} = {}) {
    for (const end = Date.now() + timeout; !await peek(page, fn, arg);) {
        if (Date.now() > end) throw new Error(`waited in vain for ${fn}`);
        await sleep(polling);
    }
}

/// Opens the book and waits for its first picture; the page's log is kept.
export async function open(context, address) {
    const page = await context.newPage();
    page.log = [];
    page.on('console', (message) => page.log.push(message.text()));
    page.on('pageerror', (error) => page.log.push('page error: ' + error.message));
    const started = Date.now();
    await page.goto(address);
    await until(page, () => window.lumo && window.lumo.lumo.framesDrawn > 0, null, {timeout: 180000});
    page.firstPicture = (Date.now() - started) / 1000;
    return page;
}

/// Where a point of the book is in the page.
export async function inPage(page, [x, y]) {
    const box = await peek(page, () => {
        const {x, y, width, height} = document.getElementById('canvas').getBoundingClientRect();
        return {x, y, width, height};
    });
    return {x: box.x + x * box.width / 768, y: box.y + y * box.height / 1024};
}

