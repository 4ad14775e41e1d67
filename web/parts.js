// The book's files of one version: the pack's parts, fetched in the order that the bake laid them out or sooner when
// the app hurries them, checked against the version's list, and kept with the version's other files in the browser's
// cache, so that after one whole visit the book opens and plays without a network. A version is kept whole or not
// at all: once all of its files are in, it is marked whole, and the versions before it are let go.
'use strict';

class LumoParts {
    static kList = 'lumo-version.json';
    static kPrefix = 'lumo-';

    /// The newest version that is kept whole, as its list; null if there is none.
    static async kept() {
        if (!self.caches) return null;
        let newest = null;
        for (const name of await caches.keys()) {
            if (!name.startsWith(LumoParts.kPrefix)) continue;
            const marker = await (await caches.open(name)).match('whole');
            if (!marker) continue;
            const {time} = await marker.json();
            if (!newest || time > newest.time) newest = {time, name};
        }
        if (!newest) return null;
        const list = await (await caches.open(newest.name)).match(LumoParts.kList);
        return list ? list.json() : null;
    }

    /// The version that the host serves now, else the newest that is kept.
    static async toRun() {
        try {
            const reply = await fetch(LumoParts.kList, {cache: 'no-store'});
            if (reply.ok) return await reply.json();
        } catch (offline) {
            // The kept one, below.
        }
        const kept = await LumoParts.kept();
        if (kept) return kept;
        throw new Error('the book needs the network the first time it opens');
    }

    constructor(list) {
        this.list = list;
        this.version = list.version;
        this.total = list.parts.reduce((sum, part) => sum + part.size, 0);
        this.received = list.parts.map(() => 0);
        this.here = list.parts.map(() => false);
        this.queue = [];
        this.flying = new Set();
        this.onReceiving = () => {};
        this.onArrived = () => {};
        this.cache = null;
        this.opening = (self.caches ? caches.open(LumoParts.kPrefix + this.version) : Promise.reject())
            .then((cache) => { this.cache = cache; }, () => { this.cache = null; });
        self.lumoArrival = {bytes: 0, total: this.total, complete: false};
    }

    /// A part's bytes, checked: from the cache, else from the network, which is asked again until it answers.
    async part(index) {
        await this.opening;
        const part = this.list.parts[index];
        let bytes = null;
        try {
            // A part is named by its content, so one that an earlier version kept is the same.
            const kept = (this.cache && await this.cache.match(part.file)) || (self.caches && await caches.match(part.file));
            if (kept) bytes = await this.checked(new Uint8Array(await kept.arrayBuffer()), part);
        } catch (unreadable) {
            bytes = null;
        }
        const wasKept = bytes !== null && this.cache && await this.cache.match(part.file);
        for (let wait = 500; !bytes; wait = Math.min(2 * wait, 8000)) {
            try {
                bytes = await this.checked(await this.download(index), part);
                if (!bytes) throw new Error(`${part.file} is damaged`);
            } catch (failure) {
                console.warn(`the book's part ${part.name} is fetched again: ${failure.message || failure}`);
                this.receive(index, 0);
                await new Promise((done) => setTimeout(done, wait));
            }
        }
        if (this.cache && !wasKept) await this.cache.put(part.file, new Response(bytes)).catch(() => {});
        this.receive(index, part.size);
        return bytes;
    }

    async download(index) {
        const part = this.list.parts[index];
        const reply = await fetch(part.file, {cache: 'no-store'});
        if (!reply.ok) throw new Error(`${part.file}: ${reply.status}`);
        const bytes = new Uint8Array(part.size);
        const reader = reply.body.getReader();
        for (let at = 0; ;) {
            const {done, value} = await reader.read();
            if (done) {
                if (at !== part.size) throw new Error(`${part.file} ended early`);
                return bytes;
            }
            if (at + value.length > part.size) throw new Error(`${part.file} is too long`);
            bytes.set(value, at);
            at += value.length;
            this.receive(index, at);
        }
    }

    async checked(bytes, part) {
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
        const hex = Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
        return hex === part.sha256 ? bytes : null;
    }

    receive(index, bytes) {
        this.received[index] = bytes;
        self.lumoArrival.bytes = this.received.reduce((sum, count) => sum + count, 0);
        this.onReceiving(index, bytes);
    }

    /// Fetches every part but those given, one after another, handing each to `place` as it comes.
    fetchAll(already, place) {
        this.place = place;
        for (const index of already) this.here[index] = true;
        this.queue = this.list.parts.map((part, index) => index).filter((index) => !this.here[index]);
        this.next();
    }

    /// These first, beside the one on its way.
    hurry(indices) {
        const wanted = indices.filter((index) => !this.here[index] && !this.flying.has(index));
        this.queue = [...wanted, ...this.queue.filter((index) => !wanted.includes(index))];
        this.next(wanted.length ? 2 : 1);
    }

    next(atOnce = 1) {
        while (this.flying.size < atOnce && this.queue.length) {
            const index = this.queue.shift();
            this.flying.add(index);
            this.part(index).then((bytes) => {
                this.place(index, bytes);
                this.here[index] = true;
                this.flying.delete(index);
                this.onArrived(index);
                if (this.here.every(Boolean)) this.keepWhole();
                else this.next();
            });
        }
    }

    /// Once every part is here: the version's other files into the cache, checked, and the version marked whole.
    async keepWhole() {
        await this.opening;
        if (!this.cache) return;
        try {
            for (const file of this.list.files) {
                const key = `${file.name}?v=${this.version}`;
                const kept = await this.cache.match(key);
                if (kept && await this.checked(new Uint8Array(await kept.arrayBuffer()), file)) continue;
                await this.cache.delete(key);
                const reply = await fetch(key, {cache: 'no-store'});
                const bytes = new Uint8Array(await reply.arrayBuffer());
                if (!reply.ok || !await this.checked(bytes, file)) throw new Error(`${file.name} is not this version's`);
                await this.cache.put(key, new Response(bytes, {headers: {'Content-Type': reply.headers.get('Content-Type') || ''}}));
            }
            await this.cache.put(LumoParts.kList, new Response(JSON.stringify(this.list)));
            await this.cache.put('whole', new Response(JSON.stringify({time: Date.now()})));
            for (const name of await caches.keys()) {
                if (name.startsWith(LumoParts.kPrefix) && name !== LumoParts.kPrefix + this.version) {
                    await caches.delete(name);
                }
            }
            self.lumoArrival.complete = true;
            self.dispatchEvent(new Event('lumo-arrived'));
        } catch (failure) {
            // Kept whole on a later visit.
            console.warn(`the book cannot be kept for use without a network yet: ${failure.message || failure}`);
        }
    }
}
