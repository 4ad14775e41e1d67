// The page's side of the browser platform, built into lumo.js ahead of the app. It reaches the app's memory, files and
// exported calls directly; index.html hands it the pack's parts (web/parts.js) with the first of them fetched, and
// the input field, as Module.parts, Module.firstPart and Module.textField.

Module.preRun = (Module.preRun || []).concat(() => {
    FS.writeFile('/lumo.parts.json', JSON.stringify({parts: Module.parts.list.parts}));
    // The data folder lives in memory and is kept in IndexedDB, which it is filled from first.
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('lumo-data');
    FS.syncfs(true, (error) => {
        if (error) Module.lumo.refused(error);
        removeRunDependency('lumo-data');
    });
});

Module.lumo = (() => {
    const fetches = new Map();
    let storing = Promise.resolve();
    let told = false;

    /// UTF-8 in the app's memory, for as long as `use` runs.
    const withText = (text, use) => {
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        try {
            use(copy);
        } finally {
            _free(copy);
        }
    };

    const field = () => Module.textField;
    let wantsText = false;
    let composing = false;
    const type = (kind, text) => withText(text, (copy) => _lumo_type(kind, copy));

    const bridge = {
        saves: {started: 0, stored: 0, failed: 0},
        framesDrawn: 0,
        soundsMixed: 0,
        appTime: 0,
        takesTouches: false,
        page: 0,
        handShows: false,
        waiting: false,

        /// The pack's first part into the room that the app has made for the whole pack, at `memory`.
        placeFirstPart(memory) {
            new Uint8Array(wasmMemory.buffer, memory, Module.firstPart.length).set(Module.firstPart);
            delete Module.firstPart;
        },

        /// The other parts, into their places in that room as they come; the app is told of each.
        fetchParts(memory) {
            const parts = Module.parts;
            parts.onReceiving = (index, bytes) => _lumo_part_receiving(index, bytes);
            parts.onArrived = (index) => _lumo_part_arrived(index);
            parts.fetchAll([0], (index, bytes) => {
                new Uint8Array(wasmMemory.buffer, memory + parts.list.parts[index].begin, bytes.length).set(bytes);
            });
        },

        /// Parts that the app waits for.
        hurry(indices) {
            Module.parts.hurry(indices);
        },

        /// Said once: the browser keeps nothing for this page, or no more. Play goes on.
        refused(error) {
            if (told) return;
            told = true;
            err('this browser keeps no saved data for the book: ' + (error && (error.message || error.name) || error));
        },

        /// Hands what the data folder holds to IndexedDB, after any hand-over still under way; tells `waiter`, if any,
        /// once it has ended.
        store(waiter) {
            ++bridge.saves.started;
            storing = storing.then(() => new Promise((done) => FS.syncfs(false, (error) => {
                if (error) {
                    ++bridge.saves.failed;
                    bridge.refused(error);
                } else {
                    ++bridge.saves.stored;
                }
                if (waiter) _lumo_stored(waiter, error ? 0 : 1);
                done();
            })));
        },

        /// `left`, `top`, `width` and `height` are CSS pixels of the canvas.
        startText(left, top, width, height) {
            const input = field();
            const canvas = Module.canvas.getBoundingClientRect();
            Object.assign(input.style, {
                left: (canvas.left + left) + 'px', top: (canvas.top + top) + 'px',
                width: Math.max(width, 1) + 'px', height: Math.max(height, 1) + 'px',
            });
            wantsText = true;
            input.focus({preventScroll: true});
        },

        stopText() {
            wantsText = false;
            field().value = '';
            field().blur();
        },

        /// A tap on the canvas takes the focus from the field; while the app wants text it goes back, within the tap,
        /// so that a phone shows its keyboard.
        keepTextFocus() {
            if (wantsText) field().focus({preventScroll: true});
        },

        listen(input) {
            input.addEventListener('compositionstart', () => { composing = true; });
            input.addEventListener('compositionupdate', (event) => type(1, event.data || ''));
            input.addEventListener('compositionend', (event) => {
                composing = false;
                type(1, '');
                if (event.data) type(0, event.data);
                input.value = '';
            });
            input.addEventListener('beforeinput', (event) => {
                if (composing || event.isComposing) return;
                if (event.inputType === 'insertText' && event.data) {
                    event.preventDefault();
                    type(0, event.data);
                } else if (event.inputType === 'deleteContentBackward') {
                    // A phone's keyboard says so here, and not by its keys.
                    event.preventDefault();
                    type(2, 'Backspace');
                    type(3, 'Backspace');
                } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
                    event.preventDefault();
                    type(2, 'Enter');
                    type(3, 'Enter');
                }
            });
            const key = (kind) => (event) => {
                if (event.isComposing || event.keyCode === 229) return;
                if (event.key !== 'Backspace' && event.key !== 'Enter') return;
                event.preventDefault();
                type(kind, event.key);
            };
            input.addEventListener('keydown', key(2));
            input.addEventListener('keyup', key(3));
        },

        /// The app has quit: the page is left empty, or closed where the browser lets it.
        leave() {
            Module.canvas.remove();
            field().remove();
            window.close();
        },

        /// Fetches for the app's HTTP transport, with its limit on the reply; a request with headers follows no
        /// redirect, which could hand them to another host.
        fetch(id, method, url, headers, body, limit) {
            const abort = new AbortController();
            fetches.set(id, abort);
            const init = {
                method, headers, signal: abort.signal, credentials: 'omit',
                redirect: Object.keys(headers).length ? 'manual' : 'follow',
            };
            if (method === 'POST') init.body = body;
            let failure = '';
            fetch(url, init).then(async (reply) => {
                if (reply.type === 'opaqueredirect') throw new Error('a redirect that is not followed');
                // A reply without content may come without a body.
                const reader = reply.body ? reply.body.getReader() : null;
                const chunks = [];
                let size = 0;
                while (reader) {
                    const {done, value} = await reader.read();
                    if (done) break;
                    size += value.length;
                    if (size > limit) {
                        failure = 'the reply is too large';
                        abort.abort();
                        throw new Error(failure);
                    }
                    chunks.push(value);
                }
                const whole = new Uint8Array(size);
                let at = 0;
                for (const chunk of chunks) {
                    whole.set(chunk, at);
                    at += chunk.length;
                }
                bridge.fetched(id, reply.status, whole, '');
            }).catch((error) => bridge.fetched(id, 0, new Uint8Array(0), failure || String(error.message || error)));
        },

        cancelFetch(id) {
            const abort = fetches.get(id);
            fetches.delete(id);
            if (abort) abort.abort();
        },

        fetched(id, status, bytes, error) {
            if (!fetches.delete(id)) return;
            const copy = _malloc(bytes.length + 1);
            HEAPU8.set(bytes, copy);
            try {
                withText(error, (text) => _lumo_fetched(id, status, copy, bytes.length, text));
            } finally {
                _free(copy);
            }
        },
    };
    return bridge;
})();
