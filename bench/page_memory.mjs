// The page's memory for pictures, in the system's Chromium as a phone
// (390 x 844 at DPR 2): the album opened from the home screen and dragged to
// its last card and back, against a blank page holding one bitmap of each cat
// at the size an album card draws it (the least the album could keep), in the
// same run; with BASE_SITE, the same session on that page too.
//
// Memory is what a session adds to the resident memory (VmRSS from /proc,
// sampled every 100 ms) of the browser's renderer and GPU processes, summed:
// its peak less what they held before it (the home screen drawn; the blank
// page), each session in a browser of its own.
//
// usage: CHROMIUM=BROWSER node bench/page_memory.mjs SITE [BASE_SITE]
// Exits 1 when the album session adds over 1.5 times what the reference does.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const [siteArg, baseArg] = process.argv.slice(2);
if (!siteArg || !process.env.CHROMIUM) {
    console.error('usage: CHROMIUM=BROWSER node bench/page_memory.mjs SITE [BASE_SITE]');
    process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);
const TARGET = 1.5;
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const mb = (kb) => `${(kb / 1024).toFixed(1)} MB`;

function serve(site) {
    return new Promise((resolve, reject) => {
        const child = spawn('python3', [path.join(here, '../backends/web/serve_site.py'), site, '--port', '0'],
            { stdio: ['ignore', 'pipe', 'pipe'] });
        const read = (chunk) => {
            const m = /port (\d+)|:(\d+) \(Ctrl-C/.exec(chunk.toString());
            if (m) resolve({ child, port: Number(m[1] ?? m[2]) });
        };
        child.stdout.on('data', read);
        child.stderr.on('data', read);
        child.on('error', reject);
    });
}

// The processes of this script's browser, by their parents in /proc.
function browserProcesses() {
    const parent = new Map();
    for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
        try {
            const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
            parent.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
        } catch { /* gone meanwhile */ }
    }
    const mine = new Set([process.pid]);
    for (let grew = true; grew;) {
        grew = false;
        for (const [pid, ppid] of parent) {
            if (!mine.has(pid) && mine.has(ppid)) {
                mine.add(pid);
                grew = true;
            }
        }
    }
    return [...mine].filter((pid) => pid !== process.pid);
}

// Resident KB of the renderer and GPU processes.
function pageKb() {
    let total = 0;
    for (const pid of browserProcesses()) {
        try {
            const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
            if (!/--type=(renderer|gpu-process)/.test(cmd)) continue;
            const m = /VmRSS:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'));
            if (m) total += Number(m[1]);
        } catch { /* gone meanwhile */ }
    }
    return total;
}

// The most pageKb() reached from now until stop().
function peakFromNow() {
    let peak = pageKb();
    const timer = setInterval(() => { peak = Math.max(peak, pageKb()); }, 100);
    return { from: peak, stop: () => { clearInterval(timer); return Math.max(peak, pageKb()); } };
}

function parseLayout(text) {
    const elements = [];
    for (const line of text.split('\n')) {
        const f = line.split('\t');
        if (!line.startsWith('/') || f.length < 8) continue;
        elements.push({ path: f[0], x: Number(f[1]), y: Number(f[2]), w: Number(f[3]), h: Number(f[4]) });
    }
    return { scene: (/^scene (.*)$/m.exec(text) ?? [])[1], elements };
}
const find = (l, suffix) => l.elements.find((e) => e.path.endsWith(`/${suffix}`));
const inside = (e, box) => e && box && e.y >= box.y - 1 && e.y + e.h <= box.y + box.h + 1;

async function waitLayout(page, test, what) {
    for (let waited = 0; waited < 60_000; waited += 100) {
        const l = parseLayout(await page.evaluate(() => window.whiskerHunt?.ready ? window.whiskerHunt.layout() : ''));
        const got = test(l);
        if (got) return got;
        await sleep(100);
    }
    throw new Error(`${what} within 60 s`);
}

// Home screen, album, dragged a steady finger's pace down to its last card and back up.
async function albumSession(site, cats) {
    const server = await serve(site);
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ['--no-sandbox'] });
    try {
        const context = await browser.newContext(PHONE);
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await page.goto(`http://127.0.0.1:${server.port}/?ads-fill=0`);
        const button = await waitLayout(page, (l) => find(l, 'AlbumButton'), 'no AlbumButton');
        await sleep(1000);
        const peak = peakFromNow();
        await page.touchscreen.tap(button.x + button.w / 2, button.y + button.h / 2);
        const card = await waitLayout(page, (l) => l.scene === 'Album' && find(l, 'Card[0]/img'), 'no album');
        const drag = async (dy) => {
            const l = parseLayout(await page.evaluate(() => window.whiskerHunt.layout()));
            const s = find(l, 'Scroll');
            const x = Math.round(s.x + s.w / 2), y0 = Math.round(s.y + s.h / 2 - dy / 2);
            const touch = (type, y) => cdp.send('Input.dispatchTouchEvent',
                { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
            await touch('touchStart', y0);
            for (let i = 1; i <= 12; ++i) {
                await touch('touchMove', Math.round(y0 + (dy * i) / 12));
                await sleep(16);
            }
            await touch('touchEnd');
            await sleep(150);
            return l;
        };
        for (const [target, dir] of [[`Card[${cats - 1}]/img`, -1], ['Card[0]/img', 1]]) {
            for (let drags = 0; ; ++drags) {
                const l = await drag(dir * 500);
                if (inside(find(l, target), find(l, 'Scroll'))) break;
                if (drags > 400) throw new Error(`dragging never brought ${target} into view`);
            }
        }
        await sleep(1000);
        const kept = await page.evaluate(() => window.whiskerHunt.pictures?.() ?? null);
        const top = peak.stop();
        return { added: top - peak.from, card, kept };
    } finally {
        await browser.close();
        server.child.kill();
    }
}

// A blank canvas the phone's size holding one bitmap of each cat at `size` pixels, each drawn.
async function reference(site, files, size) {
    const server = await serve(site);
    const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ['--no-sandbox'] });
    try {
        const page = await (await browser.newContext(PHONE)).newPage();
        await page.goto(`http://127.0.0.1:${server.port}/manifest.webmanifest`);
        await page.evaluate(async () => {
            document.documentElement.innerHTML = '<body style="margin:0"><canvas></canvas></body>';
            const canvas = document.querySelector('canvas');
            canvas.width = innerWidth * devicePixelRatio;
            canvas.height = innerHeight * devicePixelRatio;
            const ctx = canvas.getContext('2d', { alpha: false });
            ctx.fillRect(0, 0, canvas.width, canvas.height);
            await new Promise((resolve) => requestAnimationFrame(resolve));
        });
        await sleep(1000);
        const peak = peakFromNow();
        await page.evaluate(async ({ files, size }) => {
            const canvas = document.querySelector('canvas');
            const ctx = canvas.getContext('2d', { alpha: false });
            const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
            window.kept = [];
            const perRow = Math.floor(canvas.width / size);
            for (let i = 0; i < files.length; ++i) {
                const blob = await (await fetch(files[i])).blob();
                const bitmap = await createImageBitmap(blob, { resizeWidth: size, resizeHeight: size, resizeQuality: 'high' });
                window.kept.push(bitmap);
                ctx.drawImage(bitmap, (i % perRow) * size, (Math.floor(i / perRow) * size) % (canvas.height - size));
                if (i % perRow === perRow - 1) await frame();
            }
            await frame();
        }, { files, size });
        await sleep(1000);
        const top = peak.stop();
        return top - peak.from;
    } finally {
        await browser.close();
        server.child.kill();
    }
}

const catDir = path.join(siteArg, 'assets', 'Image', 'cat');
const files = fs.readdirSync(catDir).filter((n) => /\.(webp|png)$/.test(n)).sort()
    .map((n) => `assets/Image/cat/${n}`);
const ours = await albumSession(siteArg, files.length);
const size = Math.round(ours.card.w * PHONE.deviceScaleFactor);
const ref = await reference(siteArg, files, size);
const base = baseArg ? await albumSession(baseArg, files.length) : null;

const bitmaps = files.length * size * size * 4 / 1024;
const ratio = ours.added / ref;
console.log(`phone 390 x 844 at DPR 2; album cards ${ours.card.w} CSS px, ${size} px drawn; ${files.length} cats`);
console.log(`${'measure'.padEnd(40)} ${'page'.padStart(10)} ${'reference'.padStart(10)} ${'ratio'.padStart(7)}  target`);
console.log(`${'album session, renderer + GPU, added'.padEnd(40)} ${mb(ours.added).padStart(10)} ${mb(ref).padStart(10)} ` +
    `${ratio.toFixed(2).padStart(6)}x  ${TARGET}x ${ratio <= TARGET ? 'met' : 'NOT met'}`);
if (base) {
    console.log(`${'  the base page\'s'.padEnd(40)} ${mb(base.added).padStart(10)} ${mb(ref).padStart(10)} ` +
        `${(base.added / ref).toFixed(2).padStart(6)}x`);
}
console.log(`  (reference: a blank page holding ${files.length} bitmaps of ${size} x ${size} px, ${mb(bitmaps)} of pixels)`);
if (ours.kept) {
    console.log(`pictures kept decoded after the session: ${ours.kept.kept}, ${mb(ours.kept.bytes / 1024)} ` +
        `(budget ${mb(ours.kept.budget / 1024)})`);
}
process.exit(ratio <= TARGET ? 0 : 1);
