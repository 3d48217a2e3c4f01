// The web build in a real Chromium, driven by real touch input: a phone plays
// stages out (in the first it pinches, pans, double taps, turns the wheel and
// asks for a hint), reloads, and checks in the album that the finds were kept (the
// share found, a found card in colour next to an unfound one, a tap that
// enlarges it); a tablet, known by its user agent alone, plays a stage and
// gets the tablet layout of the clear screen. Any console error (ad outcomes
// aside), page error or failed request fails the run.
//
// usage: node web_e2e.mjs SITE_DIR OUT_DIR   (CHROMIUM names the browser)

import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const [siteArg, outArg] = process.argv.slice(2);
if (!siteArg || !outArg || !process.env.CHROMIUM) {
    console.error('usage: CHROMIUM=BROWSER node web_e2e.mjs SITE_DIR OUT_DIR');
    process.exit(2);
}
const site = fs.realpathSync(siteArg);
const out = path.resolve(outArg);
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

// Generous for two slow cores, but every wait ends.
const SECOND = 1000;
const LOAD_LIMIT = 180 * SECOND;
const SCENE_LIMIT = 30 * SECOND;
const WHOLE_RUN_LIMIT = 20 * 60 * SECOND;
const BUNDLE_LIMIT = 2_000_000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const step = (text) => console.log(`web_e2e: ${text}`);
const summary = [];
const figure = (text) => {
    summary.push(text);
    step(text);
};

class Failure extends Error {}
const fail = (text) => {
    throw new Failure(text);
};

// ---- the static server ------------------------------------------------------

const MIME = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.png': 'image/png',
    '.webp': 'image/webp',
    '.ogg': 'audio/ogg',
    '.m4a': 'audio/mp4',
    '.webmanifest': 'application/manifest+json',
    '.data': 'application/octet-stream',
    '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
};

// What the server answers in place of a file of the site: a whole new text
// (another build's) or the first bytes only (a cut download).
const OVERRIDES = new Map();

function serve(request, response) {
    // No caching anywhere, so that every run and every reload loads cold.
    response.setHeader('Cache-Control', 'no-store');
    const send = (status, text) => {
        response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
        response.end(request.method === 'HEAD' ? undefined : text);
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        return send(405, 'only GET and HEAD');
    }
    let name;
    try {
        name = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    } catch {
        return send(400, 'bad path');
    }
    if (name.includes('\0')) {
        return send(400, 'bad path');
    }
    if (name.endsWith('/')) {
        name += 'index.html';
    }
    const file = path.join(site, name);
    if (file !== site && !file.startsWith(site + path.sep)) {
        return send(403, 'outside the site');
    }
    let stat;
    try {
        stat = fs.statSync(file);
    } catch {
        // The browser asks for an icon by itself; the site need not have one.
        if (name === '/favicon.ico') {
            response.writeHead(204);
            return response.end();
        }
        return send(404, `no ${name} in the site`);
    }
    if (!stat.isFile()) {
        return send(404, `${name} is not a file`);
    }
    const override = OVERRIDES.get(name);
    if (override !== undefined) {
        const body = Buffer.from(override);
        response.writeHead(200, {
            'Content-Type': MIME[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
            'Content-Length': body.length,
        });
        return response.end(request.method === 'HEAD' ? undefined : body);
    }
    const headers = {
        'Content-Type': MIME[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
        'Accept-Ranges': 'bytes',
    };
    // The precompressed copy, as a host sends it to a browser that takes it.
    const encodings = (request.headers['accept-encoding'] ?? '').split(',').map((e) => e.trim().split(';')[0]);
    for (const [suffix, encoding] of [['.br', 'br'], ['.gz', 'gzip']]) {
        if (request.headers.range || !fs.existsSync(file + suffix)) continue;
        headers.Vary = 'Accept-Encoding';
        if (!encodings.includes(encoding)) continue;
        const packed = fs.readFileSync(file + suffix);
        headers['Content-Encoding'] = encoding;
        headers['Content-Length'] = packed.length;
        response.writeHead(200, headers);
        return response.end(request.method === 'HEAD' ? undefined : packed);
    }
    // Media elements ask for ranges.
    let start = 0;
    let end = stat.size - 1;
    let status = 200;
    const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range ?? '');
    if (range && (range[1] || range[2])) {
        if (range[1]) {
            start = Number(range[1]);
            end = range[2] ? Math.min(Number(range[2]), end) : end;
        } else {
            start = Math.max(0, stat.size - Number(range[2]));
        }
        if (start > end) {
            response.writeHead(416, { 'Content-Range': `bytes */${stat.size}` });
            return response.end();
        }
        status = 206;
        headers['Content-Range'] = `bytes ${start}-${end}/${stat.size}`;
    }
    headers['Content-Length'] = end - start + 1;
    response.writeHead(status, headers);
    if (request.method === 'HEAD' || stat.size === 0) {
        return response.end();
    }
    fs.createReadStream(file, { start, end }).pipe(response);
}

function startServer() {
    return new Promise((resolve, reject) => {
        const server = http.createServer(serve);
        server.on('error', reject);
        server.listen(0, '127.0.0.1', () => resolve(server));
    });
}

// ---- layout dumps -----------------------------------------------------------

// "scene NAME", "window W H", then path, box, clicks, sprite and text of each
// element; after them "safe X Y W H" and a "banner top|bottom X Y W H" line per
// banner shown. Lines of other kinds are for readers that know them.
function parseLayout(text) {
    const lines = text.split('\n');
    const scene = (/^scene (.*)$/.exec(lines[0] ?? '') ?? [])[1] ?? '';
    const win = (/^window (\d+) (\d+)$/.exec(lines[1] ?? '') ?? []).slice(1).map(Number);
    const elements = [];
    const banners = {};
    const reaches = {};
    let safe = null;
    const box = (m) => ({ x: Number(m[1]), y: Number(m[2]), w: Number(m[3]), h: Number(m[4]) });
    for (const line of lines.slice(2)) {
        if (!line) continue;
        let m;
        if ((m = /^safe (-?\d+) (-?\d+) (\d+) (\d+)$/.exec(line))) {
            safe = box(m);
            continue;
        }
        if ((m = /^banner (top|bottom) (-?\d+) (-?\d+) (\d+) (\d+)$/.exec(line))) {
            banners[m[1]] = box(m.slice(1));
            continue;
        }
        if ((m = /^reach (-?\d+) (-?\d+) (.*)$/.exec(line))) {
            reaches[m[3]] = { x: Number(m[1]), y: Number(m[2]) };
            continue;
        }
        if (!line.startsWith('/')) continue;
        const f = line.split('\t');
        if (f.length < 8) fail(`a layout line has ${f.length} fields, not 8: '${line}'`);
        elements.push({
            path: f[0],
            x: Number(f[1]),
            y: Number(f[2]),
            w: Number(f[3]),
            h: Number(f[4]),
            clicks: f[5] === '-' ? -1 : Number(f[5]),
            sprite: f[6],
            text: f.slice(7).join(' '),
        });
    }
    return { text, scene, window: win, elements, safe, banners, reaches };
}

// What the screen shows fits it: the background covers it all, nothing else
// leaves it (what the album's scroll view clips counts as far as it shows),
// and no button or label is outside the safe area or under a banner.
function checkFits(name, layout) {
    const [w, h] = layout.window;
    const screen = { x: 0, y: 0, w, h };
    const within = (a, b) => a.x >= b.x - 1 && a.y >= b.y - 1 && a.x + a.w <= b.x + b.w + 1 && a.y + a.h <= b.y + b.h + 1;
    const clip = (a, b) => {
        const x = Math.max(a.x, b.x), y = Math.max(a.y, b.y);
        return { x, y, w: Math.min(a.x + a.w, b.x + b.w) - x, h: Math.min(a.y + a.h, b.y + b.h) - y };
    };
    if (!layout.safe) fail(`the ${name}'s layout has no safe line`);
    const background = layout.elements.find((e) => e.path === '/Canvas/Background');
    if (!background || !within(screen, background)) {
        fail(`the ${name}'s background ${JSON.stringify(background)} does not cover the ${w}x${h} screen`);
    }
    const scroll = layout.elements.find((e) => e.path === '/Canvas/Scroll');
    for (const e of layout.elements) {
        if (e === background) continue;
        const b = scroll && e.path.startsWith('/Canvas/Scroll/') ? clip(e, scroll) : e;
        if (b.w <= 0 || b.h <= 0) continue;
        if (!within(b, screen)) fail(`on the ${name}, ${e.path} ${JSON.stringify(b)} leaves the ${w}x${h} screen`);
        if (e.clicks < 0 && e.text === '-') continue;
        if (!within(b, layout.safe)) fail(`on the ${name}, ${e.path} ${JSON.stringify(b)} leaves the safe area`);
        for (const [where, banner] of Object.entries(layout.banners)) {
            const o = clip(b, banner);
            if (o.w > 1 && o.h > 1) fail(`on the ${name}, ${e.path} ${JSON.stringify(b)} is under the ${where} banner`);
        }
    }
    step(`${name}: ${layout.scene} fits, banners ${Object.keys(layout.banners).join(' and ') || 'none'}`);
}

// Elements go by the end of their path ("PlayButton", "Card[3]/img"), so that
// the test does not depend on the layouts they stand in.
const find = (layout, suffix) => layout.elements.find((e) => e.path.endsWith(`/${suffix}`));
const centre = (e) => ({ x: e.x + e.w / 2, y: e.y + e.h / 2 });
const inside = (e, box) => e && box && e.y >= box.y && e.y + e.h <= box.y + box.h;

// ---- screenshots ------------------------------------------------------------

// Chromium's screenshots: 8-bit RGB or RGBA, not interlaced.
function readPng(file) {
    const data = fs.readFileSync(file);
    if (!data.subarray(0, 8).equals(Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]))) {
        fail(`${file} is not a PNG`);
    }
    let pos = 8;
    let width = 0;
    let height = 0;
    let bpp = 0;
    const idat = [];
    while (pos < data.length) {
        const n = data.readUInt32BE(pos);
        const kind = data.toString('latin1', pos + 4, pos + 8);
        const body = data.subarray(pos + 8, pos + 8 + n);
        if (kind === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, ctype, , , interlace] = body.subarray(8, 13);
            if (depth !== 8 || (ctype !== 2 && ctype !== 6) || interlace !== 0) {
                fail(`${file}: unexpected PNG kind (depth ${depth}, colour type ${ctype})`);
            }
            bpp = ctype === 6 ? 4 : 3;
        } else if (kind === 'IDAT') {
            idat.push(body);
        }
        pos += 12 + n;
    }
    const raw = zlib.inflateSync(Buffer.concat(idat));
    const stride = width * bpp;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const row = y * stride;
        for (let i = 0; i < stride; ++i) {
            const a = i >= bpp ? pixels[row + i - bpp] : 0;
            const b = y > 0 ? pixels[row - stride + i] : 0;
            const c = i >= bpp && y > 0 ? pixels[row - stride + i - bpp] : 0;
            let v = line[i];
            if (filter === 1) v += a;
            else if (filter === 2) v += b;
            else if (filter === 3) v += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c;
                const pa = Math.abs(p - a);
                const pb = Math.abs(p - b);
                const pc = Math.abs(p - c);
                v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            pixels[row + i] = v & 255;
        }
    }
    return { width, height, bpp, pixels };
}

// The screenshot pixels in the middle of a box (CSS pixels), clear of frames
// and rims, as [x, y] pairs; k is the screenshot's pixels per CSS pixel.
function middleOf(png, box, cssWidth) {
    const k = png.width / cssWidth; // the device scale
    const x0 = Math.max(0, Math.floor((box.x + box.w * 0.2) * k));
    const y0 = Math.max(0, Math.floor((box.y + box.h * 0.2) * k));
    const x1 = Math.min(png.width, Math.floor((box.x + box.w * 0.8) * k));
    const y1 = Math.min(png.height, Math.floor((box.y + box.h * 0.8) * k));
    const pixels = [];
    for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) pixels.push([x, y]);
    }
    return { k, pixels };
}

const brightnessAt = (png, x, y) => {
    const at = (y * png.width + x) * png.bpp;
    return Math.max(png.pixels[at], png.pixels[at + 1], png.pixels[at + 2]);
};

// How an element shows its picture: the mean brightness the screenshot shows
// where the picture (the site's asset of the element's sprite) is opaque, and
// the picture's own mean brightness there. The card behind a cat does not
// count, so a tinted picture shows darker than its own pixels whatever its
// colours.
function pictureShown(shot, element, cssWidth) {
    const asset = path.join(site, pictureFile(element.sprite));
    if (!fs.existsSync(asset)) fail(`${element.path} shows '${element.sprite}', which is not in the site's assets`);
    const picture = readPicture(asset);
    const { k, pixels } = middleOf(shot, element, cssWidth);
    let shown = 0;
    let own = 0;
    let n = 0;
    for (const [x, y] of pixels) {
        const u = Math.min(picture.width - 1, Math.floor(((x + 0.5) / k - element.x) / element.w * picture.width));
        const v = Math.min(picture.height - 1, Math.floor(((y + 0.5) / k - element.y) / element.h * picture.height));
        if (picture.bpp === 4 && picture.pixels[(v * picture.width + u) * 4 + 3] < 255) continue;
        shown += brightnessAt(shot, x, y);
        own += brightnessAt(picture, u, v);
        ++n;
    }
    return n === 0 ? { shown: 0, own: 0, n } : { shown: Math.round(shown / n), own: Math.round(own / n), n };
}

// A found cat shows in its own colours (about 100% of its picture's
// brightness); an unfound one is tinted dark (about 20%).
const shareShown = (look) => (look.own > 0 ? Math.floor((100 * look.shown) / look.own) : 0);

// The contrast of a box (CSS pixels) in a screenshot: the brightness (0-255)
// from the darkest tenth of its pixels to the brightest tenth.
function contrastOf(file, box, cssWidth) {
    const png = readPng(file);
    const values = middleOf(png, box, cssWidth).pixels.map(([x, y]) => brightnessAt(png, x, y));
    const n = values.length;
    if (n === 0) return 0;
    values.sort((p, q) => p - q);
    return values[Math.floor((n * 9) / 10)] - values[Math.floor(n / 10)];
}

// ---- the site's files -------------------------------------------------------

// What the build wrote into the page about its files (the pictures' type...).
const SITE_FACTS = (() => {
    const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    const facts = /var WH_SITE = (.*);/.exec(page);
    return facts ? JSON.parse(facts[1]) : null;
})();
const pictureFile = (sprite) => `assets/${sprite}${SITE_FACTS?.pictures ?? '.png'}`;

// A site's picture as RGBA pixels; WebP through the webp tools' decoder.
function readPicture(file) {
    if (!file.endsWith('.webp')) return readPng(file);
    const png = path.join(out, 'decoded', `${path.basename(path.dirname(file))}-${path.basename(file)}.png`);
    fs.mkdirSync(path.dirname(png), { recursive: true });
    try {
        execFileSync('dwebp', ['-quiet', file, '-o', png]);
    } catch (error) {
        fail(`cannot decode ${file} with dwebp (install the Debian package webp): ${error.message}`);
    }
    return readPng(png);
}

// ---- the found share, as the album formats it --------------------------------

// found / total in single precision, times 100 in single precision, floored.
function percentText(found, total) {
    const share = total === 0 ? 0 : Math.fround(found / total);
    return `${Math.floor(Math.fround(share * 100))}%`;
}

// ---- one browser page -------------------------------------------------------

// Ad outcomes that the advertising components log as errors by design (the
// run asks for no fill), as the bot's soak accepts them too.
const AD_OUTCOMES = [
    'interstitial ad failed to load an ad with error : ',
    'Interstitial ad failed to open full screen content with error : ',
];
const isAdOutcome = (text) => {
    const line = text.replace(/^\s*(\[?error\]?:?\s+)?/i, '');
    return AD_OUTCOMES.some((prefix) => line.startsWith(prefix));
};

const consoleLines = [];
const consoleFile = fs.openSync(path.join(out, 'console.log'), 'w');
const requestFile = fs.openSync(path.join(out, 'requests.log'), 'w');
const faults = [];
let lastLayout = '';
const t0 = Date.now();
const stamp = () => ((Date.now() - t0) / 1000).toFixed(3).padStart(8);

class Player {
    constructor(name, context, page, base) {
        this.name = name;
        this.context = context;
        this.page = page;
        this.base = base;
        this.shots = 0;
        this.requests = []; // the path of each request, in order
        this.reloading = false;
        this.expected = []; // console errors the run provokes on purpose
        this.refused = []; // requests the run has fail on purpose
        page.on('console', (message) => {
            const type = message.type();
            const line = `${this.name} ${type}: ${message.text()}`;
            consoleLines.push(line);
            fs.writeSync(consoleFile, `${stamp()} ${line}\n`);
            if (type === 'error' && !isAdOutcome(message.text()) && !this.expected.some((e) => e.test(message.text()))) {
                faults.push(`console error on the ${this.name}: ${message.text()}`);
            }
        });
        page.on('pageerror', (error) => {
            const line = `${this.name} page error: ${error.stack || error.message}`;
            consoleLines.push(line);
            fs.writeSync(consoleFile, `${stamp()} ${line}\n`);
            faults.push(`page error on the ${this.name}: ${error.message}`);
        });
        page.on('request', (request) => {
            this.requests.push(new URL(request.url()).pathname);
        });
        page.on('response', (response) => {
            const url = response.url();
            fs.writeSync(requestFile, `${stamp()} ${this.name} ${response.status()} ${url}\n`);
            if (response.status() >= 400) {
                faults.push(`${url} answered ${response.status()} on the ${this.name}`);
            }
        });
        page.on('requestfailed', (request) => {
            const reason = request.failure()?.errorText ?? 'unknown';
            fs.writeSync(requestFile, `${stamp()} ${this.name} FAILED ${reason} ${request.url()}\n`);
            // A reload that the test asks for cuts what is still loading.
            if (this.reloading && reason.includes('ERR_ABORTED')) return;
            if (this.refused.some((r) => r.test(request.url()))) return;
            faults.push(`${request.url()} failed on the ${this.name}: ${reason}`);
        });
    }

    static async open(browser, name, options, base) {
        const context = await browser.newContext(options);
        const page = await context.newPage();
        page.setDefaultTimeout(SCENE_LIMIT);
        return new Player(name, context, page, base);
    }

    checkFaults() {
        if (faults.length > 0) fail(faults.join('\n'));
    }

    // Navigates and waits for the first drawn scene; returns when the page
    // says it was interactive, and what it had fetched by then.
    async load(url) {
        const started = Date.now();
        await this.page.goto(`${this.base}${url}`, { waitUntil: 'commit', timeout: LOAD_LIMIT });
        return this.waitReady(started);
    }

    async reload() {
        const started = Date.now();
        this.reloading = true;
        try {
            await this.page.reload({ waitUntil: 'commit', timeout: LOAD_LIMIT });
        } finally {
            this.reloading = false;
        }
        return this.waitReady(started);
    }

    async waitReady(started) {
        // Polled rather than awaited in the page, so that a page that breaks
        // fails at once instead of at the time limit.
        const until = started + LOAD_LIMIT;
        for (;;) {
            this.checkFaults();
            const ready = await this.page.evaluate(() => window.whiskerHunt?.ready === true).catch(() => false);
            if (ready) break;
            if (Date.now() > until) {
                fail(`whiskerHunt.ready did not turn true within ${LOAD_LIMIT / SECOND} s on the ${this.name}`);
            }
            await sleep(100);
        }
        const ready = await this.page.evaluate(() => ({
            interactiveAt: window.whiskerHunt.interactiveAt,
            resources: performance.getEntriesByType('resource').map((e) => ({
                path: new URL(e.name).pathname,
                startTime: e.startTime,
                responseEnd: e.responseEnd,
                size: e.transferSize,
            })),
        }));
        if (typeof ready.interactiveAt !== 'number' || !(ready.interactiveAt > 0)) {
            fail(`whiskerHunt.interactiveAt is ${JSON.stringify(ready.interactiveAt)} on the ${this.name}, not a time`);
        }
        ready.wallSeconds = (Date.now() - started) / SECOND;
        this.checkFaults();
        return ready;
    }

    async layout() {
        const text = await this.page.evaluate(() => window.whiskerHunt.layout());
        if (typeof text !== 'string') fail(`whiskerHunt.layout() gave ${typeof text}, not a string`);
        lastLayout = text;
        return parseLayout(text);
    }

    // Polls the layout until `test` gives something, for at most `limit` ms.
    async waitFor(what, test, limit = SCENE_LIMIT) {
        const until = Date.now() + limit;
        let layout;
        for (;;) {
            this.checkFaults();
            layout = await this.layout();
            const got = test(layout);
            if (got) return got;
            if (Date.now() > until) break;
            await sleep(100);
        }
        fail(`${what} within ${limit / SECOND} s on the ${this.name} (scene now: '${layout.scene}')`);
    }

    waitScene(pattern, limit) {
        return this.waitFor(`no scene ${pattern}`, (l) => (pattern.test(l.scene) ? l : null), limit);
    }

    waitElement(suffix, limit) {
        return this.waitFor(`${suffix} did not show`, (l) => find(l, suffix), limit);
    }

    // A button is tapped where the layout says a press reaches it: a hidden
    // cat's middle may lie under the prop that hides it.
    async tap(suffix) {
        const layout = await this.layout();
        const element = find(layout, suffix);
        if (!element) fail(`no ${suffix} on the ${this.name}'s screen to tap`);
        const reach = layout.reaches[element.path];
        if (element.clicks >= 0 && !reach) fail(`no press reaches ${element.path} on the ${this.name}'s screen`);
        const { x, y } = reach ?? centre(element);
        await this.page.touchscreen.tap(x, y);
    }

    // Drags inside an element by dy CSS pixels (negative: upwards) with one
    // finger, held still before lifting so that the scroll view keeps no speed.
    async drag(suffix, dy) {
        const element = find(await this.layout(), suffix);
        if (!element) fail(`no ${suffix} on the ${this.name}'s screen to drag`);
        this.cdp ??= await this.context.newCDPSession(this.page);
        const x = Math.round(element.x + element.w / 2);
        const y0 = Math.round(element.y + element.h / 2 - dy / 2);
        const touch = (type, y) =>
            this.cdp.send('Input.dispatchTouchEvent', {
                type,
                touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
            });
        await touch('touchStart', y0);
        for (let i = 1; i <= 12; ++i) {
            await touch('touchMove', Math.round(y0 + (dy * i) / 12));
            await sleep(30);
        }
        await sleep(600);
        await touch('touchEnd');
        await sleep(300);
    }

    // Fingers on the screen through the browser's own touch input, one list a call.
    async touches(type, points) {
        this.cdp ??= await this.context.newCDPSession(this.page);
        await this.cdp.send('Input.dispatchTouchEvent', {
            type,
            touchPoints: points.map(([x, y], i) => ({
                x: Math.round(x),
                y: Math.round(y),
                id: i + 1,
                radiusX: 4,
                radiusY: 4,
                force: 1,
            })),
        });
    }

    // How far the stage is zoomed: the picture's width over its view's.
    async zoom() {
        const l = await this.layout();
        return find(l, 'ZoomView/Picture').w / find(l, 'ZoomView').w;
    }

    // The stage's controls, each once: a pinch zooms, one finger pans, a
    // double tap zooms back out, the wheel and the keys zoom in and out, and the hint
    // rings a cat for three seconds.
    async useStageControls(ids) {
        const start = await this.layout();
        // The asked cat farthest from the screen's edges: zoomed in, one near an
        // edge leaves the screen, and the pan has nothing to follow.
        const [width, tall] = start.window;
        const room = (e) => (e ? Math.min(centre(e).x, width - centre(e).x, centre(e).y, tall - centre(e).y) : -1);
        const id = ids.reduce((a, b) => (room(find(start, `neko_${b}`)) > room(find(start, `neko_${a}`)) ? b : a));
        const before = find(start, `neko_${id}`);
        // About the cat, but with both fingers on the screen: a cat near an edge
        // would put one past it, where the browser sends no touch.
        const widest = 60 + 9 * 10;
        const c = centre(before);
        c.x = Math.min(Math.max(c.x, widest / 2 + 8), start.window[0] - widest / 2 - 8);
        const spread = (d) => [
            [c.x - d / 2, c.y],
            [c.x + d / 2, c.y],
        ];
        await this.touches('touchStart', spread(60));
        for (let i = 1; i <= 10; ++i) {
            await this.touches('touchMove', spread(60 + 9 * i));
            await sleep(30);
        }
        await this.touches('touchEnd', []);
        const pinched = await this.waitZoomed('a pinch spreading to 2.5 times did not zoom', (z) => z > 2.3);
        const zoomed = find(await this.layout(), `neko_${id}`);
        if (!zoomed) fail(`neko_${id} left the screen as the pinch zoomed about it`);
        step(`a pinch zoomed the stage to ${pinched.toFixed(2)}: neko_${id} shows ${zoomed.w}x${zoomed.h}, was ${before.w}x${before.h}`);

        const [, height] = (await this.layout()).window;
        const dy = centre(zoomed).y < height / 2 ? -40 : 40;
        const view = find(await this.layout(), 'ZoomView');
        const from = centre(view);
        await this.touches('touchStart', [[from.x, from.y]]);
        for (let i = 1; i <= 8; ++i) {
            await this.touches('touchMove', [[from.x, from.y + (dy * i) / 8]]);
            await sleep(30);
        }
        await this.touches('touchEnd', []);
        await sleep(200);
        const panned = find(await this.layout(), `neko_${id}`);
        if (!((panned.y - zoomed.y) * dy > (dy * dy) / 2)) {
            fail(`one finger dragging ${dy} CSS pixels moved the zoomed neko_${id} from y ${zoomed.y} to ${panned.y}`);
        }
        step(`one finger panned neko_${id} from y ${zoomed.y} to ${panned.y}`);

        // Low in the picture, below the hidden cats.
        const low = { x: from.x, y: view.y + view.h * 0.96 };
        const doubleTap = async () => {
            await this.page.touchscreen.tap(low.x, low.y);
            await sleep(90);
            await this.page.touchscreen.tap(low.x, low.y);
        };
        await doubleTap();
        await this.waitZoomed('a double tap did not zoom back out', (z) => z < 1.01);
        step('a double tap zoomed back out');

        await this.page.mouse.move(c.x, c.y);
        // Browsers differ in how many pixels a notch scrolls: turned well past one.
        await this.page.mouse.wheel(0, -600);
        const wheeled = await this.waitZoomed('turning the wheel up did not zoom in', (z) => z > 1.5);
        await this.page.mouse.wheel(0, 1500);
        await this.waitZoomed('turning the wheel back did not zoom out', (z) => z < 1.01);
        step(`the wheel zoomed to ${wheeled.toFixed(2)} and back`);

        await this.page.keyboard.press('+');
        await this.page.keyboard.press('+');
        await this.waitZoomed('two presses of + did not zoom in', (z) => z > 1.5);
        await this.page.keyboard.press('-');
        await this.page.keyboard.press('-');
        await this.waitZoomed('two presses of - did not zoom back out', (z) => z < 1.01);
        step('the keys + and - zoomed in and back out');

        await this.tap('HintButton');
        const ring = await this.waitElement('HintRing', 2 * SECOND);
        step(`the hint rings ${ring.w}x${ring.h} at ${ring.x},${ring.y}`);
        await this.shot('hint');
        await sleep(3500);
        if (find(await this.layout(), 'HintRing')) fail(`the hint's ring still shows 3.5 s after the press on the ${this.name}`);
        if ((await this.zoom()) > 1.01) await doubleTap();
        await this.waitZoomed('the picture did not come back whole after the hint', (z) => z < 1.01);
    }

    async waitZoomed(what, test) {
        const until = Date.now() + 3 * SECOND;
        for (;;) {
            this.checkFaults();
            const z = await this.zoom();
            if (test(z)) return z;
            if (Date.now() > until) fail(`${what} on the ${this.name} (zoom now ${z.toFixed(2)})`);
            await sleep(100);
        }
    }

    async shot(name) {
        const file = path.join(out, `${this.name}-${++this.shots}-${name}.png`);
        await this.page.screenshot({ path: file });
        // What was on the screen, beside its picture.
        fs.writeFileSync(file.replace(/\.png$/, '.layout.txt'), (await this.layout()).text);
        const shown = path.relative(process.cwd(), file);
        step(`screenshot ${shown.startsWith('..') ? file : shown}`);
        return file;
    }

    // Plays the stage on screen out: the question's cats from the slots'
    // pictures, each tapped at its centre once it answers; returns their ids.
    // With `wings` true, the picture's wings must come (a screen wider than
    // 9:16); with false, they must never be asked for.
    async playStage({ controls = false, wings } = {}) {
        const stage = (await this.waitScene(/^Stage\d+$/)).scene;
        const slots = await this.waitFor(
            `${stage} showed no question`,
            (l) => {
                const q = [0, 1, 2, 3].map((k) => find(l, `Question/q${k}`));
                return q.every(Boolean) && q.some((s) => s.sprite.startsWith('Image/cat/')) ? q : null;
            },
        );
        const ids = slots.filter((s) => s.sprite.startsWith('Image/cat/')).map((s) => s.sprite.slice(10));
        for (const s of slots) {
            if (!/^Image\/cat\/\d+$/.test(s.sprite) && s.sprite !== 'none') {
                fail(`question slot ${s.path} shows ${s.sprite}, neither a cat's picture nor none`);
            }
        }
        step(`${stage} asks for cats ${ids.join(', ')}`);
        // The cats answer a second after the stage opens: their buttons get listeners.
        await this.waitFor(`the question cats of ${stage} did not all answer taps`, (l) =>
            ids.every((id) => (find(l, `neko_${id}`)?.clicks ?? 0) > 0),
        );
        // The pictures come as they show, from the site's assets.
        const missing = () =>
            ids.filter((id) => !this.requests.some((r) => r.endsWith(`/${pictureFile(`Image/cat/${id}`)}`)));
        const until = Date.now() + SCENE_LIMIT;
        while (missing().length > 0 && Date.now() < until) await sleep(100);
        if (missing().length > 0) {
            fail(`${stage} shows cats ${missing().join(', ')} but never fetched ${pictureFile('Image/cat/ID')} for them`);
        }
        if (wings !== undefined) {
            const files = ['left', 'right'].map((side) => `/${pictureFile(`UI/stage_background_${stage.slice(5)}_${side}`)}`);
            const fetched = () => files.filter((f) => this.requests.some((r) => r.endsWith(f)));
            const by = Date.now() + SCENE_LIMIT;
            while (wings && fetched().length < files.length && Date.now() < by) await sleep(100);
            if (wings && fetched().length < files.length) {
                fail(`${stage} on the ${this.name}'s wide screen never fetched its wings ${files.join(', ')}`);
            }
            if (!wings && fetched().length > 0) {
                fail(`${stage} on the ${this.name}, which never shows its wings, fetched ${fetched().join(', ')}`);
            }
            step(`${stage}: the wings ${wings ? 'came' : 'were never asked for'}`);
        }
        await this.shot(stage.toLowerCase());
        if (controls) await this.useStageControls(ids);
        for (const id of ids) {
            step(`tapping neko_${id}`);
            await this.tap(`neko_${id}`);
            // Apart by more than a double tap, which would zoom the picture
            // when two asked cats stand side by side.
            await sleep(800);
        }
        return ids;
    }

    // The clear screen, with its title in the layout for the device.
    async checkClear(layoutName) {
        const other = layoutName === 'Phone' ? 'Tablet' : 'Phone';
        await this.waitElement('ClearText');
        await sleep(500);
        const layout = await this.layout();
        const shown = find(layout, 'ClearText');
        if (!shown.path.includes(`/${layoutName}/`)) {
            fail(`the ${this.name}'s clear title is ${shown.path}, not in the ${layoutName} layout`);
        }
        checkFits(this.name, layout);
        const stray = layout.elements.find((e) => e.path.includes(`/Title/${other}/`));
        if (stray) fail(`the ${this.name}'s clear screen also shows ${stray.path} of the ${other} layout`);
        if (shown.text === '-') fail(`the clear title ${shown.path} has no text`);
        const file = await this.shot('clear');
        const contrast = contrastOf(file, shown, layout.window[0]);
        step(`clear title '${shown.text}' at ${shown.path} (${shown.x},${shown.y} ${shown.w}x${shown.h}): contrast ${contrast}`);
        if (contrast < 80) fail(`the clear screen shows no text where ${shown.path} stands (contrast ${contrast})`);
    }

    checkWindow(layout, viewport) {
        const [w, h] = layout.window;
        if (w !== viewport.width || h !== viewport.height) {
            fail(
                `the layout's window is ${w}x${h} CSS pixels on the ${this.name}, ` +
                    `not the ${viewport.width}x${viewport.height} viewport it should fill`,
            );
        }
    }
}

// ---- the runs ---------------------------------------------------------------

const ANDROID_PHONE_UA =
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/156.0.0.0 Mobile Safari/537.36';
const IPAD_UA =
    'Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
    'Version/17.5 Mobile/15E148 Safari/604.1';

function checkBundle() {
    const required = ['index.html', 'whisker-hunt.js', 'whisker-hunt.wasm'];
    for (const name of required) {
        if (!fs.existsSync(path.join(site, name))) fail(`the site has no ${name}`);
    }
    const parts = fs
        .readdirSync(site, { withFileTypes: true })
        .filter((e) => e.isFile() && /\.(html|m?js|wasm)$/.test(e.name))
        .map((e) => ({ name: e.name, size: fs.statSync(path.join(site, e.name)).size }));
    const total = parts.reduce((s, p) => s + p.size, 0);
    figure(
        `bundle without assets: ${total} bytes (${(total / 1e6).toFixed(2)} MB): ` +
            parts.map((p) => `${p.name} ${p.size}`).join(', '),
    );
    const data = path.join(site, 'whisker-hunt.data');
    if (fs.existsSync(data)) figure(`whisker-hunt.data: ${fs.statSync(data).size} bytes`);
    if (total >= BUNDLE_LIMIT) fail(`the bundle without assets is ${total} bytes, not under ${BUNDLE_LIMIT}`);
}

// How many cats the album counts, to find enough for a share of at least 1%.
function catPictures() {
    try {
        return fs.readdirSync(path.join(site, 'assets', 'Image', 'cat')).filter((n) => n.endsWith(SITE_FACTS?.pictures ?? '.png')).length;
    } catch {
        return 0;
    }
}

// Keeps every text the page's live region takes, for a check of what a screen
// reader would have said; installed before the page loads.
async function listenToLiveRegion(player) {
    await player.context.addInitScript(() => {
        window.liveRegionSaid = [];
        document.addEventListener('DOMContentLoaded', () => {
            const region = document.getElementById('announce');
            if (!region) return;
            new MutationObserver(() => {
                if (region.textContent !== '') window.liveRegionSaid.push(region.textContent);
            }).observe(region, { childList: true, characterData: true, subtree: true });
        });
    });
}

async function liveRegionSaid(player) {
    return player.page.evaluate(() => window.liveRegionSaid ?? []);
}

// What a screen reader meets on the page: its language and title, a page the
// player may zoom, a named canvas and a polite live region.
async function checkReadablePage(player) {
    const page = await player.page.evaluate(() => {
        const region = document.getElementById('announce');
        const canvas = document.getElementById('canvas');
        return {
            lang: document.documentElement.lang,
            title: document.title,
            description: document.querySelector('meta[name="description"]')?.content ?? '',
            viewport: document.querySelector('meta[name="viewport"]')?.content ?? '',
            canvasRole: canvas.getAttribute('role'),
            canvasName: canvas.getAttribute('aria-label') ?? '',
            live: region?.getAttribute('aria-live') ?? null,
            regionShown: region ? region.getBoundingClientRect().width > 1 : null,
        };
    });
    step(`the page for a screen reader: ${JSON.stringify(page)}`);
    const faultsFound = [];
    if (page.lang !== 'en') faultsFound.push(`<html lang> is ${JSON.stringify(page.lang)}, not "en"`);
    if (page.title.trim() === '') faultsFound.push('the page has no title');
    if (page.description.trim() === '') faultsFound.push('the page has no meta description');
    if (/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?(\s|,|$)/i.test(page.viewport)) {
        faultsFound.push(`the viewport "${page.viewport}" keeps the player from zooming the page`);
    }
    if (page.canvasRole !== 'img' || page.canvasName.trim() === '') {
        faultsFound.push(`the canvas has role ${page.canvasRole} and name "${page.canvasName}": a screen reader meets no named picture`);
    }
    if (page.live !== 'polite') faultsFound.push(`the live region #announce has aria-live ${page.live}, not polite`);
    if (page.regionShown) faultsFound.push('the live region #announce shows on the screen');
    if (faultsFound.length > 0) fail(faultsFound.join('\n'));
}

async function phoneRun(browser, base) {
    const viewport = { width: 390, height: 844 };
    const phone = await Player.open(
        browser,
        'phone',
        { viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true, userAgent: ANDROID_PHONE_UA },
        base,
    );
    await listenToLiveRegion(phone);
    const ready = await phone.load('/?ads-fill=0');
    await checkReadablePage(phone);
    figure(
        `phone: interactive at ${ready.interactiveAt.toFixed(0)} ms after navigation ` +
            `(ready seen ${ready.wallSeconds.toFixed(1)} s after the test asked), ` +
            `${ready.resources.length} requests by then, ` +
            `${ready.resources.reduce((s, r) => s + (r.size || 0), 0)} bytes transferred`,
    );
    const early = ready.resources.filter((r) => r.path.includes('/Image/cat/') && r.startTime <= ready.interactiveAt);
    if (early.length > 0) {
        fail(`${early.length} cat pictures were requested before the first screen was ready, e.g. ${early[0].path}`);
    }
    const device = await phone.page.evaluate(() => window.whiskerHunt.device());
    step(`phone device: ${JSON.stringify(device)}`);
    if (device?.model !== 'Android') fail(`an Android phone's user agent gave the model ${JSON.stringify(device?.model)}, not "Android"`);

    const top = await phone.waitScene(/^Top$/);
    phone.checkWindow(top, viewport);
    checkFits('phone', top);
    // Interactive means drawn with its pictures: each one the first screen
    // shows had arrived by then.
    for (const sprite of new Set(top.elements.map((e) => e.sprite))) {
        if (sprite === '-' || sprite === 'none') continue;
        const picture = ready.resources.find((r) => r.path.endsWith(`/${pictureFile(sprite)}`));
        if (!picture || picture.responseEnd > ready.interactiveAt) {
            fail(
                `the first screen counted as interactive at ${ready.interactiveAt.toFixed(0)} ms, but its picture ` +
                    `${pictureFile(sprite)} ${picture ? `arrived at ${picture.responseEnd.toFixed(0)} ms` : 'was not fetched by then'}`,
            );
        }
    }
    await phone.waitElement('PlayButton');
    await phone.shot('home');
    await checkTouchIsNotMouse(phone);

    // Enough stages for the album's share to reach 1%, so that the share
    // shown differs from the scene's placeholder of 0%.
    const pictures = catPictures();
    const wanted = Math.max(1, Math.ceil(pictures / 100));
    const found = new Set();
    step('pressing play');
    await phone.tap('PlayButton');
    // The stage's music: fetched, decoded and sounding, the first touch having let it.
    await phone.waitScene(/^Stage\d+$/);
    const until = Date.now() + SCENE_LIMIT;
    let audio;
    while (Date.now() < until) {
        audio = await phone.page.evaluate(() => window.whiskerHunt.audio());
        if (audio.music > 0) break;
        await sleep(100);
    }
    step(`sound: ${JSON.stringify(audio)}`);
    if (!(audio.music > 0) || audio.state !== 'running') fail(`the stage's music is not sounding: ${JSON.stringify(audio)}`);
    for (let stage = 1; ; ++stage) {
        const stageIds = await phone.playStage({ controls: stage === 1, wings: false });
        for (const id of stageIds) found.add(Number(id));
        await phone.waitScene(/^Clear$/);
        await phone.checkClear('Phone');
        if (stage === 1) {
            // What a screen reader said of the stage, in order, from its opening to its clear.
            const said = await liveRegionSaid(phone);
            const n = stageIds.length;
            const counts = { 1: 'this one cat', 2: 'these two cats', 3: 'these three cats', 4: 'these four cats' };
            const expected = [
                `: find ${counts[n]}`,
                ...stageIds.map((_, k) => `Found ${k + 1} of ${n}`),
                'Stage clear',
            ];
            step(`the live region said ${JSON.stringify(said)}`);
            const start = said.findIndex((t) => /^Stage \d+: find /.test(t));
            const heard = start < 0 ? [] : said.slice(start);
            const matches = heard.length === expected.length && heard.every((t, k) => (k === 0 ? t.endsWith(expected[0]) : t === expected[k]));
            if (!matches) fail(`the live region said ${JSON.stringify(said)} in the first stage, not ${JSON.stringify(expected)}`);
        }
        if (found.size >= wanted || stage === 4) break;
        step(`${found.size} cats found, ${wanted} wanted: next stage`);
        await phone.tap('NextButton');
    }
    const foundIds = [...found].sort((a, b) => a - b);
    figure(`phone: found cats ${foundIds.join(', ')}`);

    // A reload keeps what was found.
    const again = await phone.reload();
    figure(`phone: interactive at ${again.interactiveAt.toFixed(0)} ms after the reload`);
    await phone.waitScene(/^Top$/);
    await phone.waitElement('AlbumButton');
    step('opening the album');
    await phone.tap('AlbumButton');
    await phone.waitScene(/^Album$/);
    const album = await phone.waitFor('the album showed no cards', (l) =>
        find(l, 'Content/Card[0]') && find(l, 'Scroll/Content') ? l : null,
    );
    await phone.shot('album');
    checkShare(album, foundIds);
    const albumSaid = (await liveRegionSaid(phone)).filter((t) => t.startsWith('Album'));
    const albumExpected = `Album: ${foundIds.length} of ${catPictures()} found`;
    if (albumSaid.at(-1) !== albumExpected) {
        fail(`opening the album, the live region said ${JSON.stringify(albumSaid)}, not "${albumExpected}"`);
    }

    const target = await checkCards(phone, foundIds);
    step(`tapping the card of cat ${target}`);
    await phone.tap(`Card[${target}]/img`);
    await phone.waitElement('LargeImage', 10 * SECOND);
    await sleep(300);
    const layout = await phone.layout();
    const large = find(layout, 'LargeImage');
    const file = await phone.shot('enlarged');
    if (large.sprite === 'none' || large.sprite === '-') {
        fail(`the enlarged card ${large.path} shows no picture (sprite ${large.sprite})`);
    }
    const look = pictureShown(readPng(file), large, layout.window[0]);
    step(`enlarged card (${large.sprite}): ${look.shown} of its picture's brightness ${look.own}`);
    if (shareShown(look) < 80) {
        fail(`the enlarged card of cat ${target} is not in its own colours (${look.shown} of ${look.own})`);
    }
    // Drawn from a decode at its own size, not from the card's scaled up.
    const natural = readPicture(path.join(site, pictureFile(large.sprite))).width;
    const ratio = await phone.page.evaluate(() => Math.min(window.devicePixelRatio, 2));
    const least = Math.min(natural, Math.floor(large.w * ratio) - 8);
    const made = (await phone.page.evaluate(() => window.whiskerHunt.pictures().sizes))
        .filter((s) => s.picture.endsWith(`${large.sprite}.png`) && !s.tinted);
    step(`enlarged card: ${large.w} CSS px wide; its picture kept at ${made.map((s) => s.w).join(', ')} px`);
    if (!made.some((s) => s.w >= least)) {
        fail(`the enlarged card of cat ${target} is drawn from ${made.map((s) => `${s.w} px`).join(', ') || 'nothing'} ` +
            `of its picture, not at least ${least} px (${large.w} CSS px shown)`);
    }

    // Escape is the page's Back: the card closes, then the album goes home,
    // where it does nothing; the settings panel switches the music.
    await phone.page.keyboard.press('Escape');
    await phone.waitFor('Escape did not close the enlarged card', (l) => (find(l, 'LargeImage') ? null : l));
    await phone.page.keyboard.press('Escape');
    await phone.waitScene(/^Top$/);
    await phone.waitElement('SettingsButton');
    await phone.tap('SettingsButton');
    await phone.waitElement('MusicToggle', 10 * SECOND);
    await phone.tap('MusicToggle');
    await sleep(300);
    await phone.page.keyboard.press('Escape');
    await phone.waitFor('Escape did not close the settings', (l) => (find(l, 'MusicToggle') ? null : l));
    await phone.page.keyboard.press('Escape');
    await sleep(500);
    const home = await phone.layout();
    if (home.scene !== 'Top' || find(home, 'QuitYesButton')) fail('Escape on the page\'s home screen did something');
    step('Escape closed the card, went home and the settings; home stays; music switched in the settings');
    phone.checkFaults();
    await phone.context.close();
}

// A finger's tap throws sparks where it lands; a mouse click does not, as the
// mouse is no touch, though it presses buttons as a finger does. The sparks
// are read off the canvas around the point, on a part of the home screen that
// is still.
async function checkTouchIsNotMouse(phone) {
    const at = { x: 60, y: 330 };
    const box = { x: at.x - 80, y: at.y - 80, w: 160, h: 160 };
    const grab = () =>
        phone.page.evaluate(({ x, y, w, h }) => {
            const canvas = document.getElementById('canvas');
            const r = canvas.width / canvas.clientWidth;
            const copy = document.createElement('canvas');
            copy.width = Math.round(w * r);
            copy.height = Math.round(h * r);
            const ctx = copy.getContext('2d');
            ctx.drawImage(canvas, x * r, y * r, w * r, h * r, 0, 0, copy.width, copy.height);
            return Array.from(ctx.getImageData(0, 0, copy.width, copy.height).data);
        }, box);
    const changed = (a, b) => {
        let n = 0;
        for (let i = 0; i < a.length; i += 4) {
            if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 60) ++n;
        }
        return n / (a.length / 4);
    };
    const before = await grab();
    await phone.page.mouse.click(at.x, at.y);
    await sleep(100);
    const afterClick = changed(before, await grab());
    await phone.page.touchscreen.tap(at.x, at.y);
    // The sparks' picture may still be on its way on a busy machine: look for
    // them over their short life, not in one frame.
    let afterTap = 0;
    for (let waited = 0; waited < 1200 && afterTap < 0.001; waited += 50) {
        await sleep(50);
        afterTap = Math.max(afterTap, changed(before, await grab()));
    }
    step(`pixels changed around a mouse click ${(100 * afterClick).toFixed(2)}%, around a tap ${(100 * afterTap).toFixed(2)}%`);
    if (afterClick > 0.0005) fail(`a mouse click threw tap sparks (${(100 * afterClick).toFixed(2)}% of the pixels around it changed)`);
    if (afterTap < 0.001) fail(`a tap threw no sparks (${(100 * afterTap).toFixed(2)}% of the pixels around it changed)`);
    await sleep(1200);  // the sparks fade before the play button is pressed

    // The mouse presses buttons: it opens the album and comes home again.
    const album = find(await phone.layout(), 'AlbumButton');
    if (!album) fail('no AlbumButton on the home screen to click');
    await phone.page.mouse.click(centre(album).x, centre(album).y);
    await phone.waitScene(/^Album$/);
    const home = await phone.waitElement('HomeButton');
    await phone.page.mouse.click(centre(home).x, centre(home).y);
    await phone.waitScene(/^Top$/);
    await phone.waitElement('PlayButton');
    step('the mouse pressed the album and home buttons');
}

// The album's share found. The catalogue's size comes from the grid: its
// columns from the first row, its rows from the content's height, the row
// pitch measured over as many rows as show; the last row may be short, so
// each size it allows is worked out.
function checkShare(album, foundIds) {
    const ratio = find(album, 'Ratio');
    if (!ratio) fail('the album shows no Ratio label');
    const cards = album.elements
        .map((e) => ({ e, i: Number((/\/Content\/Card\[(\d+)\]$/.exec(e.path) ?? [])[1]) }))
        .filter((c) => Number.isInteger(c.i))
        .sort((a, b) => a.i - b.i);
    const first = cards.find((c) => c.i === 0)?.e;
    const content = find(album, 'Scroll/Content');
    if (!first || !content) fail('the album shows no Content/Card[0]');
    const columns = cards.filter((c) => Math.abs(c.e.y - first.y) <= 1).length;
    const last = cards.filter((c) => c.i % columns === 0).pop();
    const shownRows = last.i / columns;
    if (shownRows < 1) fail(`the album's first row has ${columns} cards and no card shows below it`);
    const pitch = (last.e.y - first.y) / shownRows;
    const padding = first.y - content.y;
    const spacing = pitch - first.h;
    // The grid is its top padding and its rows, less the spacing after the last.
    const rows = Math.round((content.h - padding + spacing) / pitch);
    const sizes = [];
    for (let n = columns * (rows - 1) + 1; n <= columns * rows; ++n) sizes.push(n);
    const allowed = [...new Set(sizes.map((n) => percentText(foundIds.length, n)))];
    figure(
        `album: '${ratio.text}' for ${foundIds.length} cats found of ` +
            `${sizes[0]}-${sizes[sizes.length - 1]} (${rows} rows of ${columns}); expected ${allowed.join(' or ')}`,
    );
    if (!allowed.includes(ratio.text)) {
        fail(`the album shows '${ratio.text}' found, not ${allowed.join(' or ')} for ${foundIds.length} cats`);
    }
}

// Drags the album until a found card shows whole next to an unfound one;
// checks the found one is in its own colours and the unfound one is tinted
// dark; returns the found cat's id. A cat too dark in its own picture to show
// a tint is passed over for the next one found.
async function checkCards(phone, foundIds) {
    const card = (id) => `Card[${id}]/img`;
    for (const id of foundIds) {
        for (let drags = 0; ; ++drags) {
            const l = await phone.layout();
            if (inside(find(l, card(id)), find(l, 'Scroll'))) break;
            if (drags === 100) fail(`dragging never brought the card of cat ${id} into view`);
            await phone.drag('Scroll', -Math.round(find(l, 'Scroll').h * 0.6));
        }
        const l = await phone.layout();
        // Every drag began on a card, and a drag that scrolls presses nothing.
        if (find(l, 'Kakudai')) fail('a drag opened the enlarged card');
        const scroll = find(l, 'Scroll');
        const unfound = [1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6]
            .map((d) => id + d)
            .find((n) => n >= 0 && !foundIds.includes(n) && inside(find(l, card(n)), scroll));
        if (unfound === undefined) fail(`no unfound card next to the card of cat ${id}`);
        await sleep(300);
        const shot = readPng(await phone.shot(`album-card-${id}`));
        const f = pictureShown(shot, find(l, card(id)), l.window[0]);
        const u = pictureShown(shot, find(l, card(unfound)), l.window[0]);
        step(
            `found card ${id}: ${f.shown} of its picture's brightness ${f.own} over ${f.n} pixels; ` +
                `unfound card ${unfound}: ${u.shown} of ${u.own} over ${u.n} pixels`,
        );
        if (f.n < 100 || u.n < 100) {
            fail(`the cards of cats ${id} and ${unfound} show too little of their pictures to judge`);
        }
        if (f.own < 40 || u.own < 40) continue;
        if (shareShown(f) < 80) fail(`the found card of cat ${id} is not in its own colours (${f.shown} of ${f.own})`);
        if (shareShown(u) > 50) fail(`the unfound card of cat ${unfound} is not tinted dark (${u.shown} of ${u.own})`);
        return id;
    }
    fail(`every found cat is too dark in its own picture to tell found from unfound (cats ${foundIds.join(', ')})`);
}

// With the banners filled, at the phone's and the tablet's sizes: the home
// screen and the album keep their banners' zones free, and a tap on a banner
// is the banner's, not the game's.
async function bannersRun(browser, base) {
    const devices = [
        { name: 'phone with banners', viewport: { width: 390, height: 844 }, userAgent: ANDROID_PHONE_UA, banners: ['top'] },
        { name: 'tablet with banners', viewport: { width: 768, height: 1024 }, userAgent: IPAD_UA, banners: ['top', 'bottom'] },
    ];
    for (const d of devices) {
        const player = await Player.open(
            browser,
            d.name,
            { viewport: d.viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true, userAgent: d.userAgent },
            base,
        );
        await player.load('/?ads-fill=1');
        const shown = (l) => d.banners.every((b) => l.banners[b]) && l;
        for (const scene of ['Top', 'Album']) {
            if (scene === 'Album') await player.tap('AlbumButton');
            await player.waitScene(new RegExp(`^${scene}$`));
            const layout = await player.waitFor(`the ${d.banners.join(' and ')} banners`, shown);
            checkFits(d.name, layout);
        }
        // The album's home button once stood under the top banner: a tap on the
        // banner now stays with it.
        const top = (await player.layout()).banners.top;
        await player.page.touchscreen.tap(top.x + top.w / 2, top.y + top.h / 2);
        await sleep(500);
        const after = await player.layout();
        if (after.scene !== 'Album') fail(`a tap on the ${d.name}'s top banner reached the game: now on ${after.scene}`);
        await player.tap('HomeButton');
        await player.waitScene(/^Top$/);
        await player.waitFor(`the ${d.banners.join(' and ')} banners again`, shown);
        await player.shot('home-with-banners');
        player.checkFaults();
        await player.context.close();
    }
}

async function tabletRun(browser, base) {
    const viewport = { width: 768, height: 1024 };
    const tablet = await Player.open(
        browser,
        'tablet',
        { viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true, userAgent: IPAD_UA },
        base,
    );
    const ready = await tablet.load('/?ads-fill=0');
    figure(`tablet: interactive at ${ready.interactiveAt.toFixed(0)} ms after navigation`);
    const device = await tablet.page.evaluate(() => window.whiskerHunt.device());
    step(`tablet device: ${JSON.stringify(device)}`);
    if (typeof device?.model !== 'string' || !device.model.includes('iPad')) {
        fail(`an iPad's user agent gave the model ${JSON.stringify(device?.model)}, which does not contain "iPad"`);
    }
    const top = await tablet.waitScene(/^Top$/);
    tablet.checkWindow(top, viewport);
    checkFits('tablet', top);
    await tablet.waitElement('PlayButton');
    await tablet.shot('home');
    await tablet.tap('PlayButton');
    await tablet.playStage({ wings: true });
    await tablet.waitScene(/^Clear$/);
    await tablet.checkClear('Tablet');
    tablet.checkFaults();
    await tablet.context.close();
}

// A saved game the store cannot read is kept aside in the page's storage,
// never overwritten, and the game goes on and saves anew. On the way, the
// page's address forces the device.
async function unreadableStoreRun(browser, base) {
    const broken = '{"PublicCatIds": "half a sav';
    const player = await Player.open(browser, 'unreadable', { viewport: { width: 390, height: 844 }, hasTouch: true }, base);
    player.expected.push(/store "[^"]*" cannot be read: not valid JSON/);
    await player.context.addInitScript((text) => {
        if (!sessionStorage.getItem('seeded')) {
            sessionStorage.setItem('seeded', '1');
            localStorage.setItem('whisker-hunt/store.json', text);
        }
    }, broken);
    // The address forces the device, whatever the browser says.
    await player.load('/?ads-fill=0&device=Android%20Tablet%20SM-X710&platform=android');
    const device = await player.page.evaluate(() => window.whiskerHunt.device());
    step(`forced device: ${JSON.stringify(device)}`);
    if (device.model !== 'Android Tablet SM-X710' || device.platform !== 'android') {
        fail(`the address's device and platform gave ${JSON.stringify(device)}`);
    }
    await player.waitScene(/^Top$/);
    const kept = await player.page.evaluate(() => Object.entries(localStorage));
    const aside = kept.filter(([k, v]) => k.startsWith('whisker-hunt/store.json.unreadable-') && v === broken);
    step(`unreadable store: the page's storage holds ${kept.map(([k]) => k).join(', ') || 'nothing'}`);
    if (aside.length !== 1) fail(`the unreadable saved game was not kept aside whole: ${JSON.stringify(kept)}`);
    if (!consoleLines.some((l) => l.startsWith('unreadable warning:') && l.includes(aside[0][0]))) {
        fail(`no console warning names where the unreadable saved game was kept (${aside[0][0]})`);
    }
    await player.tap('PlayButton');
    const ids = await player.playStage();
    await player.waitScene(/^Clear$/);
    await player.checkClear('Tablet'); // the forced model is a tablet's
    // The finds are written out within a moment, without waiting for the page to hide.
    const until = Date.now() + SCENE_LIMIT;
    let after, saved, values;
    for (;;) {
        after = await player.page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
        saved = after['whisker-hunt/store.json'];
        values = saved === undefined ? {} : JSON.parse(saved).values ?? {};
        if (values.whisker_hunt_reveal_cat_id !== undefined) break;
        if (Date.now() > until) fail(`after the unreadable saved game the finds were not saved: ${saved}`);
        await sleep(100);
    }
    if (after[aside[0][0]] !== broken) fail(`the unreadable saved game kept aside changed: ${after[aside[0][0]]}`);
    step(`unreadable store: saved anew after finding cats ${ids.join(', ')} (${saved.length} bytes), the old one still aside`);

    // Hiding the page saves: with the stored copy gone, a hide brings it back.
    const rewritten = await player.page.evaluate(async () => {
        localStorage.removeItem('whisker-hunt/store.json');
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
        return localStorage.getItem('whisker-hunt/store.json');
    });
    if (rewritten !== saved) fail(`hiding the page saved ${JSON.stringify(rewritten)}, not the collection ${saved}`);
    step('hiding the page saved the collection');
    player.checkFaults();
    await player.context.close();
}

// ---- the page as a phone app ------------------------------------------------

// The manifest the page links: served, valid, with the icons a home screen
// needs, each of which loads at its size; the iOS touch icon too.
async function checkManifest(player) {
    const got = await player.page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        if (!link) return null;
        const r = await fetch(link.href);
        return {
            href: link.href,
            status: r.status,
            type: r.headers.get('content-type'),
            text: await r.text(),
            touchIcon: document.querySelector('link[rel="apple-touch-icon"]')?.href ?? null,
            appleCapable: document.querySelector('meta[name="apple-mobile-web-app-capable"]')?.content ?? null,
        };
    });
    if (!got) fail('the page links no manifest');
    if (got.status !== 200 || !/^application\/manifest\+json/.test(got.type ?? '')) {
        fail(`the manifest ${got.href} answered ${got.status} as ${got.type}`);
    }
    let m;
    try {
        m = JSON.parse(got.text);
    } catch (error) {
        fail(`the manifest is not JSON: ${error.message}`);
    }
    for (const [key, want] of [['display', 'standalone'], ['orientation', 'portrait']]) {
        if (m[key] !== want) fail(`the manifest's ${key} is ${JSON.stringify(m[key])}, not "${want}"`);
    }
    for (const key of ['name', 'short_name', 'start_url', 'theme_color', 'background_color']) {
        if (typeof m[key] !== 'string' || m[key] === '') fail(`the manifest has no ${key}`);
    }
    if (m.short_name.length > 12) fail(`the manifest's short name "${m.short_name}" is too long for a home screen`);
    if (got.appleCapable !== 'yes') fail('the page does not say it can run as an iOS home screen app');
    if (!got.touchIcon) fail('the page has no apple-touch-icon');
    const icons = (m.icons ?? []).map((i) => ({ ...i, url: new URL(i.src, got.href).href }));
    for (const [size, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
        if (!icons.some((i) => i.sizes === size && (i.purpose ?? 'any').split(' ').includes(purpose))) {
            fail(`the manifest has no ${size} icon for the purpose ${purpose}`);
        }
    }
    icons.push({ url: got.touchIcon, sizes: '180x180' });
    for (const icon of icons) {
        const shown = await player.page.evaluate(async (url) => {
            const img = new Image();
            img.src = url;
            try {
                await img.decode();
            } catch {
                return null;
            }
            return `${img.naturalWidth}x${img.naturalHeight}`;
        }, icon.url);
        if (shown !== icon.sizes) fail(`the icon ${icon.url} shows at ${shown ?? 'nothing'}, not ${icon.sizes}`);
    }
    step(`manifest: "${m.name}" ("${m.short_name}"), ${icons.length} icons load at their sizes`);
}

// The page stays put under a finger: no scroll, no zoom, no selection.
async function checkNoBrowserGestures(player) {
    const top = await player.layout();
    const title = find(top, 'Title');
    if (!title) fail('no Title on the home screen');
    const { x, y } = centre(title);
    await player.page.touchscreen.tap(x, y);
    await sleep(60);
    await player.page.touchscreen.tap(x, y);
    await player.drag('Title', 300);
    await sleep(400);
    const after = await player.page.evaluate(() => {
        const c = getComputedStyle(document.getElementById('canvas'));
        return {
            scale: window.visualViewport ? window.visualViewport.scale : 1,
            scrollY: window.scrollY,
            touchAction: c.touchAction,
            userSelect: c.userSelect || c.webkitUserSelect,
            selected: String(window.getSelection()),
        };
    });
    step(`gestures on the home screen: ${JSON.stringify(after)}`);
    if (after.scale !== 1 || after.scrollY !== 0) fail(`a double tap and a drag moved the page: ${JSON.stringify(after)}`);
    if (after.touchAction !== 'none' || after.userSelect !== 'none' || after.selected !== '') {
        fail(`the canvas leaves the browser its gestures or selection: ${JSON.stringify(after)}`);
    }
}

// A music loop's AAC copy loops as the Ogg one does: across the seam, the
// played AAC follows the Ogg within the encoder's error, with no gap or
// shift where the loop starts again.
async function checkLoopSeam(player) {
    const seam = await player.page.evaluate(async () => {
        // A music track's, not the home ambience's: the music is what loops longest.
        const [name, window_] = Object.entries(window.WH_SITE.loops).find(([n]) => n.startsWith('BGM/'));
        const decode = async (file) => {
            const bytes = await (await fetch(`assets/${file}`)).arrayBuffer();
            return new OfflineAudioContext(1, 1, 44100).decodeAudioData(bytes);
        };
        const aac = await decode(name);
        const ogg = await decode(name.replace(/\.m4a$/, '.ogg'));
        // Half a second either side of the loop's end, as a voice plays it.
        const play = async (buffer, start, length) => {
            const rate = buffer.sampleRate;
            const ctx = new OfflineAudioContext(1, rate, rate);
            const source = ctx.createBufferSource();
            source.buffer = buffer;
            source.loop = true;
            source.loopStart = start;
            source.loopEnd = start + length;
            source.connect(ctx.destination);
            source.start(0, start + length - 0.5);
            return (await ctx.startRendering()).getChannelData(0);
        };
        const o = await play(ogg, 0, ogg.duration);
        // The error against the signal in 40 ms stretches; the seam is the middle one.
        const stretch = Math.round(0.04 * ogg.sampleRate);
        const errorsOf = (a) => {
            const errors = [];
            for (let at = 0; at + stretch <= o.length; at += stretch) {
                let e = 0;
                let p = 0;
                for (let i = at; i < at + stretch; ++i) {
                    e += (a[i] - o[i]) ** 2;
                    p += o[i] ** 2;
                }
                errors.push(p > 0 ? Math.sqrt(e / p) : e > 0 ? Infinity : 0);
            }
            return errors;
        };
        const errors = errorsOf(await play(aac, window_[0], window_[1]));
        const middle = Math.floor(o.length / 2 / stretch);
        // For comparison, the whole AAC file looped as it decodes.
        const whole = errorsOf(await play(aac, 0, aac.duration));
        return {
            name,
            wholeFileSeam: whole[middle],
            seam: errors[middle],
            worst: Math.max(...errors),
            typical: errors.slice().sort((x, y) => x - y)[Math.floor(errors.length / 2)],
            oggSeconds: ogg.duration,
            aacSeconds: aac.duration,
            loopSeconds: window_[1],
        };
    });
    step(`loop ${seam.name}: error against the Ogg at the seam ${seam.seam.toFixed(3)}, typical ${seam.typical.toFixed(3)}, worst ${seam.worst.toFixed(3)}; ` +
            `the whole file looped would give ${seam.wholeFileSeam.toFixed(3)} there`);
    if (Math.abs(seam.loopSeconds - seam.oggSeconds) > 1e-3) {
        fail(`the AAC loop of ${seam.name} lasts ${seam.loopSeconds} s, the Ogg one ${seam.oggSeconds} s`);
    }
    if (!(seam.worst < 0.35)) fail(`the AAC loop ${seam.name} does not follow the Ogg one across its seam: ${JSON.stringify(seam)}`);
}

const cacheNames = (player) => player.page.evaluate(() => caches.keys());

// The offline worker of the page, once it has kept the whole build.
async function waitKept(player) {
    const until = Date.now() + LOAD_LIMIT;
    for (;;) {
        player.checkFaults();
        const offline = await player.page.evaluate(() => window.whiskerHunt.offline ?? null);
        if (offline?.done) return offline;
        if (Date.now() > until) fail(`the offline worker did not keep the build within ${LOAD_LIMIT / SECOND} s: ${JSON.stringify(offline)}`);
        await sleep(200);
    }
}

// A cut download is never kept: the page gets an error, and the whole file
// once the server sends it whole. The Ogg sounds serve: a page that plays
// AAC does not keep them otherwise.
async function checkCutDownload(player, version) {
    const file = 'assets/Sounds/0.ogg';
    const whole = fs.readFileSync(path.join(site, file));
    OVERRIDES.set(`/${file}`, whole.subarray(0, Math.floor(whole.length / 2)));
    player.expected.push(/ERR_FAILED/, /^offline worker: assets\/Sounds\/0\.ogg: \d+ bytes came/);
    player.refused.push(/\/assets\/Sounds\/0\.ogg$/);
    const probe = () =>
        player.page.evaluate(async ([name, cache]) => {
            let got;
            try {
                got = (await (await fetch(name)).arrayBuffer()).byteLength;
            } catch (error) {
                got = String(error);
            }
            const kept = await (await caches.open(cache)).match(new URL(name, location.href).href);
            return { got, kept: kept ? (await kept.arrayBuffer()).byteLength : null };
        }, [file, `whisker-hunt-${version}`]);
    const cut = await probe();
    OVERRIDES.delete(`/${file}`);
    await sleep(300); // the browser's and the worker's reports of the refusal
    player.refused.pop();
    player.expected.splice(player.expected.length - 2, 1);
    const again = await probe();
    step(`a cut download of ${file}: ${JSON.stringify(cut)}; sent whole: ${JSON.stringify(again)}`);
    if (typeof cut.got === 'number' || cut.kept !== null) fail(`the cut download of ${file} was served or kept: ${JSON.stringify(cut)}`);
    if (again.got !== whole.length || again.kept !== whole.length) fail(`${file} sent whole was not served and kept whole: ${JSON.stringify(again)}`);
}

// Installed as a phone app in a browser that plays no Ogg Vorbis: the page
// keeps itself; a new build installs beside it and takes over at the next
// launch, leaving no old cache; then it plays offline (a stage through, with
// its music, and the album).
async function appRun(browser, base) {
    const viewport = { width: 390, height: 844 };
    const options = { viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true, userAgent: ANDROID_PHONE_UA };
    let player = await Player.open(browser, 'app', options, base);
    await player.context.addInitScript(() => {
        const can = HTMLMediaElement.prototype.canPlayType;
        HTMLMediaElement.prototype.canPlayType = function (type) {
            return /ogg|vorbis/i.test(type) ? '' : can.call(this, type);
        };
    });
    await player.load('/?ads-fill=0');
    await player.waitElement('PlayButton');
    await checkManifest(player);
    await checkNoBrowserGestures(player);

    const kept = await waitKept(player);
    const names = await cacheNames(player);
    figure(`app: the offline worker kept ${kept.kept} of ${kept.total} files (${kept.failed} failed) in ${names.join(', ')}`);
    if (kept.failed > 0 || kept.kept !== kept.total || kept.total === 0) fail(`the offline worker did not keep the whole build: ${JSON.stringify(kept)}`);
    if (names.length !== 1 || names[0] !== `whisker-hunt-${kept.version}`) fail(`the caches are ${names.join(', ')}, not the build's one`);
    await checkCutDownload(player, kept.version);
    await checkLoopSeam(player);

    // A new build on the server: the same files but for its page.
    const sw = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    const build = JSON.parse(/^const BUILD = (.*);$/m.exec(sw)[1]);
    const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8').replace('</head>', '<meta name="build" content="next">\n</head>');
    const next = { ...build, version: `${build.version.slice(0, 12)}next`, files: { ...build.files } };
    next.files['index.html'] = [Buffer.byteLength(page), crypto.createHash('sha256').update(page).digest('hex').slice(0, 16)];
    OVERRIDES.set('/index.html', page);
    OVERRIDES.set('/', page);
    OVERRIDES.set('/sw.js', sw.replace(/^const BUILD = .*;$/m, `const BUILD = ${JSON.stringify(next)};`));
    {
        await player.reload();
        const waitUntil = Date.now() + LOAD_LIMIT;
        let state;
        for (;;) {
            state = await player.page.evaluate(async () => {
                const r = await navigator.serviceWorker.getRegistration();
                return { waiting: !!r?.waiting, caches: await caches.keys(), next: document.querySelector('meta[name="build"]')?.content === 'next' };
            });
            if (state.waiting) break;
            if (Date.now() > waitUntil) fail(`the new build did not install beside the old one: ${JSON.stringify(state)}`);
            await sleep(200);
        }
        step(`the new build installed beside the old one: ${JSON.stringify(state)}`);
        if (state.next) fail('the open page switched to the new build before its next launch');
        if (!state.caches.includes(`whisker-hunt-${next.version}`) || !state.caches.includes(`whisker-hunt-${build.version}`)) {
            fail(`while the old build runs, the caches are ${state.caches.join(', ')}, not both builds'`);
        }
        // The next launch: every page of the old build closed, the app opened again.
        // The waiting build takes over once no page of the old one is open.
        await player.page.close();
        const activeUntil = Date.now() + LOAD_LIMIT;
        const nextActive = async () => {
            for (const worker of player.context.serviceWorkers()) {
                // eslint-disable-next-line no-undef -- BUILD is the worker's own, from sw.js
                const state = await worker.evaluate(() => [BUILD.version, self.serviceWorker?.state]).catch(() => null);
                if (state && state[0] === next.version && state[1] === 'activated') return true;
            }
            return false;
        };
        while (!(await nextActive())) {
            if (Date.now() > activeUntil) fail('the new build did not become active once the old one\'s page was closed');
            await sleep(200);
        }
        const launched = new Player('app', player.context, await player.context.newPage(), base);
        launched.page.setDefaultTimeout(SCENE_LIMIT);
        await launched.load('/?ads-fill=0');
        const after = await launched.page.evaluate(async () => ({
            next: document.querySelector('meta[name="build"]')?.content === 'next',
            caches: await caches.keys(),
        }));
        step(`at the next launch: ${JSON.stringify(after)}`);
        if (!after.next) fail('the new build did not take over at the next launch');
        if (after.caches.length !== 1 || after.caches[0] !== `whisker-hunt-${next.version}`) {
            fail(`after the new build took over, the caches are ${after.caches.join(', ')}, not its own alone`);
        }
        await launched.waitElement('PlayButton');
        launched.checkFaults();
        figure('app: a new build installed beside the old one and took over at the next launch, the old cache gone');
        player = launched;
    }
    step('offline: reloading');
    await player.context.setOffline(true);
    const fromCache = player.requests.length;
    await player.reload();
    await player.waitElement('PlayButton');
    await player.tap('PlayButton');
    await player.waitScene(/^Stage\d+$/);
    const until = Date.now() + SCENE_LIMIT;
    let audio;
    while (Date.now() < until) {
        audio = await player.page.evaluate(() => window.whiskerHunt.audio());
        if (audio.music > 0) break;
        await sleep(100);
    }
    step(`offline sound: ${JSON.stringify(audio)}`);
    if (!(audio.music > 0) || audio.state !== 'running' || audio.files !== SITE_FACTS.sounds) {
        fail(`offline, with no Ogg in the browser, the stage's music is not sounding from ${SITE_FACTS.sounds} files: ${JSON.stringify(audio)}`);
    }
    await player.playStage();
    await player.waitScene(/^Clear$/);
    await player.waitElement('AlbumButton');
    await player.tap('AlbumButton');
    await player.waitScene(/^Album$/);
    // Its cards' pictures come from the offline worker (a failed one fails the run).
    const album = await player.waitFor('the album showed no cards offline', (l) => (find(l, 'Content/Card[0]') ? l : null));
    const cards = album.elements.filter((e) => /Card\[\d+\]\/img$/.test(e.path) && e.sprite.startsWith('Image/cat/'));
    await sleep(1000);
    const unseen = cards.filter((c) => !player.requests.some((r) => r.endsWith(`/${pictureFile(c.sprite)}`)));
    if (cards.length === 0 || unseen.length > 0) {
        fail(`offline, the album's cards ${unseen.map((c) => c.path).join(', ') || '(none)'} did not ask for their pictures`);
    }
    await player.shot('album-offline');
    const sounds = player.requests.slice(fromCache).filter((r) => /\.(ogg|m4a)$/.test(r));
    if (sounds.length === 0 || sounds.some((r) => r.endsWith('.ogg'))) {
        fail(`offline, with no Ogg in the browser, the page asked for the sounds ${sounds.join(', ') || '(none)'}`);
    }
    figure(`app: offline, played a stage through with ${SITE_FACTS.sounds} sounds and saw the album`);
    await player.context.setOffline(false);
    OVERRIDES.clear();

    await player.context.close();
}

// The cat ids of a stored collection text: the count at byte 186, the ids from byte 204.
function collectionIds(text) {
    const bytes = Buffer.from(text, 'base64');
    const count = bytes.readInt32LE(186);
    return Array.from({ length: count }, (_, k) => bytes.readInt32LE(204 + 4 * k));
}

// Two tabs of the page share its storage: the second tab, opened before the first found
// anything, keeps the first tab's finds when it saves its own, and goes on doing so after its
// storage refused a save.
async function twoTabsRun(browser, base) {
    const first = await Player.open(browser, 'first tab', { viewport: { width: 390, height: 844 }, hasTouch: true }, base);
    const secondPage = await first.context.newPage();
    secondPage.setDefaultTimeout(SCENE_LIMIT);
    const second = new Player('second tab', first.context, secondPage, base);
    await first.load('/?ads-fill=0');
    await second.load('/?ads-fill=0');
    await first.waitScene(/^Top$/);
    await second.waitScene(/^Top$/);

    const savedIds = async (player, ids, what) => {
        const until = Date.now() + SCENE_LIMIT;
        for (;;) {
            const text = await player.page.evaluate(() => localStorage.getItem('whisker-hunt/store.json'));
            const values = text === null ? {} : JSON.parse(text).values ?? {};
            const saved = values.whisker_hunt_reveal_cat_id === undefined ? [] : collectionIds(values.whisker_hunt_reveal_cat_id);
            if (ids.every((id) => saved.includes(Number(id)))) return saved;
            if (Date.now() > until) fail(`${what}: the page's storage holds cats ${saved.join(', ')}, not all of ${ids.join(', ')}`);
            await sleep(100);
        }
    };
    await first.tap('PlayButton');
    const firstIds = await first.playStage();
    await first.waitScene(/^Clear$/);
    await savedIds(first, firstIds, 'the first tab');
    await second.tap('PlayButton');
    const secondIds = await second.playStage();
    await second.waitScene(/^Clear$/);
    const both = await savedIds(second, [...firstIds, ...secondIds], 'after the second tab saved');
    step(`two tabs: the page's storage holds the finds of both (${firstIds.join(', ')} and ${secondIds.join(', ')}): ${both.length} cats`);

    // The second tab's storage refuses its saves for a stage, while the first tab finds more;
    // once it takes them again, the second tab's next save still merges the first tab's finds.
    await second.page.evaluate(() => {
        const setItem = Storage.prototype.setItem;
        window.storageRefuses = true;
        Storage.prototype.setItem = function (key, value) {
            if (window.storageRefuses) throw new DOMException('the storage is full', 'QuotaExceededError');
            return setItem.call(this, key, value);
        };
    });
    await second.tap('NextButton');
    const refusedIds = await second.playStage();
    await second.waitScene(/^Clear$/);
    await first.tap('NextButton');
    const laterIds = await first.playStage();
    await first.waitScene(/^Clear$/);
    await savedIds(first, laterIds, 'the first tab, while the second tab\'s storage refuses');
    await second.page.evaluate(() => { window.storageRefuses = false; });
    await second.tap('NextButton'); // a stage draw saves at once
    const all = await savedIds(second, [...both, ...refusedIds, ...laterIds], 'after the second tab\'s storage took its saves again');
    step(`two tabs: after a refused save the second tab kept the first tab's later finds (${laterIds.join(', ')}) and its own (${refusedIds.join(', ')}): ${all.length} cats`);
    first.checkFaults();
    await first.context.close();
}

async function main() {
    checkBundle();
    const server = await startServer();
    const base = `http://127.0.0.1:${server.address().port}`;
    step(`serving the site at ${base}`);
    const browser = await chromium.launch({
        executablePath: process.env.CHROMIUM,
        args: [
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
        ],
    });
    step(`Chromium ${browser.version()}`);
    try {
        await phoneRun(browser, base);
        await tabletRun(browser, base);
        await bannersRun(browser, base);
        await unreadableStoreRun(browser, base);
        await appRun(browser, base);
        await twoTabsRun(browser, base);
    } finally {
        await browser.close();
        server.close();
    }
}

let status = 0;
const watchdog = setTimeout(() => {
    console.error(`web_e2e: FAIL: the run took more than ${WHOLE_RUN_LIMIT / SECOND} s`);
    process.exit(1);
}, WHOLE_RUN_LIMIT);
try {
    await main();
    if (faults.length > 0) fail(faults.join('\n'));
    step('passed');
} catch (error) {
    status = 1;
    console.error(`web_e2e: FAIL: ${error instanceof Failure ? error.message : error.stack}`);
    if (consoleLines.length > 0) {
        console.error('--- console (last lines)');
        console.error(consoleLines.slice(-25).join('\n'));
    }
    if (lastLayout) {
        console.error('--- layout (first lines)');
        console.error(lastLayout.split('\n').slice(0, 40).join('\n'));
        fs.writeFileSync(path.join(out, 'layout.txt'), lastLayout);
    }
    summary.push(`FAIL: ${error.message}`);
}
clearTimeout(watchdog);
fs.writeFileSync(path.join(out, 'summary.txt'), `${summary.join('\n')}\n${status === 0 ? 'passed' : 'failed'}\n`);
process.exit(status);
