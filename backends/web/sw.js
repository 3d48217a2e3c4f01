// The page's offline worker. Each build has its own cache, named by the hash
// of all its files: the page, its script and WebAssembly, the scene files and
// the home screen's pictures are kept at install; every other picture and
// sound when first used, and, once the page asks for it, the rest in the
// background, so that every stage and the whole album play offline (not on a
// connection that asks to save data). A new build installs beside the old one and takes
// over when no page of the old one is open any more (the next launch); its
// cache then replaces the old one. Every file is checked against the build's
// list (size and hash) before it is kept or served, so that a cut download or
// a file of another build never gets in.

const BUILD = /*build*/null;
const CACHE = 'whisker-hunt-' + BUILD.version;
const PREFIX = 'whisker-hunt-';
const HASH_HEADER = 'X-Whisker-Hunt-Hash';

const scope = new URL(self.registration.scope);
const fileOf = (url) => {
    const u = new URL(url, scope);
    if (u.origin !== scope.origin || !u.pathname.startsWith(scope.pathname)) return null;
    const name = decodeURIComponent(u.pathname.slice(scope.pathname.length));
    return name === '' ? 'index.html' : name;
};

const TYPES = {
    html: 'text/html; charset=utf-8',
    js: 'text/javascript; charset=utf-8',
    wasm: 'application/wasm',
    json: 'application/json',
    data: 'application/octet-stream',
    webmanifest: 'application/manifest+json',
    png: 'image/png',
    webp: 'image/webp',
    ogg: 'audio/ogg',
    m4a: 'audio/mp4',
};
const typeOf = (name) => TYPES[name.slice(name.lastIndexOf('.') + 1)] || 'application/octet-stream';

async function hashOf(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest.slice(0, 8), (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file as this build has it, from the network; throws when what came is not that.
async function download(name) {
    const [size, hash] = BUILD.files[name];
    const response = await fetch(new URL(name, scope), { cache: 'no-store' });
    if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
    const bytes = await response.arrayBuffer();
    if (bytes.byteLength !== size) {
        throw new Error(`${name}: ${bytes.byteLength} bytes came, not ${size}`);
    }
    if ((await hashOf(bytes)) !== hash) {
        // The server has moved on to another build: that one will install itself.
        self.registration.update().catch(() => {});
        throw new Error(`${name}: the server has another version of it than this build`);
    }
    return keepable(bytes, name, hash);
}

const keepable = (bytes, name, hash) =>
    new Response(bytes, {
        headers: { 'Content-Type': typeOf(name), 'Content-Length': String(bytes.byteLength), [HASH_HEADER]: hash },
    });

async function keep(cache, name) {
    const url = new URL(name, scope);
    if (await cache.match(url)) return;
    await cache.put(url, await download(name));
}

// Runs `work` on each item, `width` at a time.
async function eachOf(items, width, work) {
    let next = 0;
    const worker = async () => {
        while (next < items.length) await work(items[next++]);
    };
    await Promise.all(Array.from({ length: width }, worker));
}

// What an older build kept and this one has unchanged stays kept, without a download.
async function carryOver(cache) {
    const have = new Set((await cache.keys()).map((request) => request.url));
    for (const key of await caches.keys()) {
        if (key === CACHE || !key.startsWith(PREFIX)) continue;
        const old = await caches.open(key);
        await eachOf(await old.keys(), 16, async (request) => {
            const name = fileOf(request.url);
            if (name === null || !(name in BUILD.files) || have.has(request.url)) return;
            const response = await old.match(request);
            if (response && response.headers.get(HASH_HEADER) === BUILD.files[name][1]) {
                have.add(request.url);
                await cache.put(request, response);
            }
        });
    }
}

self.addEventListener('install', (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(CACHE);
            await carryOver(cache);
            // All or nothing: a failed install leaves only whole files, tried again next time.
            await Promise.all(BUILD.precache.map((name) => keep(cache, name)));
        })(),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        (async () => {
            for (const key of await caches.keys()) {
                if (key !== CACHE && key.startsWith(PREFIX)) await caches.delete(key);
            }
            await self.clients.claim();
        })(),
    );
});

// Keeps every file of the build not kept yet, a few at a time; the sounds
// only in the type the page plays (`sounds`: ".ogg", ".m4a").
async function fill(sounds) {
    const cache = await caches.open(CACHE);
    const names = Object.keys(BUILD.files).filter((name) => {
        const ext = name.slice(name.lastIndexOf('.'));
        return name.startsWith('assets/') && ((ext !== '.ogg' && ext !== '.m4a') || ext === sounds);
    });
    let kept = 0;
    let failed = 0;
    await eachOf(names, 4, async (name) => {
        try {
            await keep(cache, name);
            ++kept;
        } catch {
            ++failed;
        }
    });
    return { kept, failed, total: names.length };
}

let filling = null;
self.addEventListener('message', (event) => {
    const sounds = event.data && event.data.fill;
    if (typeof sounds !== 'string') return;
    filling ??= fill(sounds).finally(() => {
        filling = null;
    });
    const source = event.source;
    event.waitUntil(filling.then((done) => source && source.postMessage({ filled: done, version: BUILD.version })));
});

async function serve(name) {
    const cache = await caches.open(CACHE);
    const url = new URL(name, scope);
    const kept = await cache.match(url);
    if (kept) return kept;
    let response;
    try {
        response = await download(name);
    } catch (error) {
        console.error(`offline worker: ${error.message}`);
        return Response.error();
    }
    await cache.put(url, response.clone()).catch(() => {});
    return response;
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    let name = fileOf(request.url);
    if (request.mode === 'navigate' && name !== null && !name.includes('/')) name = 'index.html';
    // Not a file of this build (the worker itself, another page): the network's.
    if (name === null || !(name in BUILD.files)) return;
    event.respondWith(serve(name));
});
