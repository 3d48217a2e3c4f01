// The figures of bench/web_idle.sh: the CPU time of the page's renderer on
// screens left alone, against a blank canvas of the same size running an
// empty requestAnimationFrame loop, in one run of the system's Chromium as a
// 390 x 844 phone at a device pixel ratio of 2, once the offline copy of the
// site that the page makes after it first shows is made.
//
// usage: CHROMIUM=BROWSER node bench/web_idle.mjs SITE

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const [site] = process.argv.slice(2);
if (!site || !process.env.CHROMIUM) {
    console.error('usage: CHROMIUM=BROWSER node bench/web_idle.mjs SITE');
    process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);
const SETTLE = 3000; // ms a screen is left alone before it is measured
const MEASURE = 6000; // ms of CPU time measured on it
const TARGETS = { 'home screen': 2.0, 'stage left alone': 1.5, 'album at rest': 1.5 };
const TICK = 100; // clock ticks a second in /proc/PID/stat
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const BLANK = `<!doctype html><html><body style="margin:0">
<canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script>
const c = document.getElementById('c');
c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
c.getContext('2d', {alpha: false});
requestAnimationFrame(function frame() { requestAnimationFrame(frame); });
</script></body></html>`;

function startServer() {
    return new Promise((resolve, reject) => {
        const child = spawn('python3', [path.join(here, '..', 'backends/web/serve_site.py'), site, '--port', '0'],
            { stdio: ['ignore', 'pipe', 'pipe'] });
        const read = (chunk) => {
            const port = /port (\d+)|:(\d+) \(Ctrl-C/.exec(chunk.toString());
            if (port) resolve({ child, port: Number(port[1] ?? port[2]) });
        };
        child.stdout.on('data', read);
        child.stderr.on('data', read);
        child.on('error', reject);
    });
}

// Clock ticks so far of each renderer process this script started, by pid.
function rendererTicks() {
    const parents = new Map();
    const ticks = new Map();
    const renderers = [];
    for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
        try {
            const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            parents.set(pid, fields[1]);
            ticks.set(pid, Number(fields[11]) + Number(fields[12]));
            if (fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) renderers.push(pid);
        } catch {
            continue; // gone meanwhile
        }
    }
    const ours = (pid) => {
        for (let p = pid; p && p !== '0' && p !== '1'; p = parents.get(p)) {
            if (p === String(process.pid)) return true;
        }
        return false;
    };
    return new Map(renderers.filter(ours).map((pid) => [pid, ticks.get(pid)]));
}

// Renderer seconds spent over `ms`; a renderer that ended meanwhile is left out.
async function cpuOver(ms) {
    const before = rendererTicks();
    await sleep(ms);
    let spent = 0;
    for (const [pid, now] of rendererTicks()) spent += now - (before.get(pid) ?? 0);
    return spent / TICK;
}

// Renderer seconds over `ms` on the page, and the frames it drew meanwhile:
// on its canvas, and only on the layer over a pulse.
async function measure(page, ms) {
    const frames = () => page.evaluate(() => window.whiskerHunt.frames?.() ?? null);
    const before = await frames();
    const seconds = await cpuOver(ms);
    const after = await frames();
    const drawn = before && after ? { canvas: after.canvas - before.canvas, over: after.over - before.over } : null;
    return { seconds, drawn };
}

function parseLayout(text) {
    const lines = text.split('\n');
    const scene = (lines[0] ?? '').replace(/^scene /, '');
    const rects = new Map();
    for (const line of lines.slice(2)) {
        const cols = line.split('\t');
        if (cols.length >= 5 && !rects.has(cols[0])) rects.set(cols[0], cols.slice(1, 5).map(Number));
    }
    return { scene, rects };
}

async function waitFor(page, test, what) {
    for (let waited = 0; waited < 30000; waited += 100) {
        const layout = parseLayout(await page.evaluate(() => window.whiskerHunt.layout()));
        const got = test(layout);
        if (got) return got;
        await sleep(100);
    }
    throw new Error(`${what} within 30 s`);
}

async function tap(page, suffix) {
    const r = await waitFor(page, (l) => [...l.rects].find(([p]) => p.endsWith(`/${suffix}`))?.[1], `no ${suffix}`);
    await page.touchscreen.tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
}

const server = await startServer();
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const cpu = {};
let reference;
let offlineSeconds = 0;
try {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.port}/?ads-fill=0`);
    for (let waited = 0; !(await page.evaluate(() => window.whiskerHunt?.ready === true)); waited += 100) {
        if (waited > 60000) throw new Error('the page was not ready within 60 s');
        await sleep(100);
    }
    await waitFor(page, (l) => l.scene === 'Top', 'no home screen');
    // The offline copy of the site is made once, after the home screen shows: the screens at
    // rest are measured after it, and how long it took is told apart.
    const copying = Date.now();
    for (;;) {
        const offline = await page.evaluate(() => window.whiskerHunt.offline ?? null);
        if (!offline || offline.done) break;
        if (Date.now() - copying > 120000) throw new Error('the offline copy was not made within 120 s');
        await sleep(200);
    }
    offlineSeconds = (Date.now() - copying) / 1000;
    await sleep(SETTLE);
    cpu['home screen'] = await measure(page, MEASURE);
    await tap(page, 'PlayButton');
    await waitFor(page, (l) => /^Stage\d+$/.test(l.scene), 'no stage');
    await sleep(SETTLE);
    cpu['stage left alone'] = await measure(page, MEASURE);
    await tap(page, 'HomeButton');
    await waitFor(page, (l) => l.scene === 'Top', 'no way home');
    await tap(page, 'AlbumButton');
    await waitFor(page, (l) => l.scene === 'Album', 'no album');
    await sleep(SETTLE);
    cpu['album at rest'] = await measure(page, MEASURE);
    await context.close();

    const blank = await browser.newContext(phone);
    const canvas = await blank.newPage();
    await canvas.setContent(BLANK);
    await sleep(SETTLE);
    reference = await cpuOver(MEASURE);
    await blank.close();
} finally {
    await browser.close();
    server.child.kill();
}
console.log(`the page in Chromium as a 390 x 844 phone at DPR 2; renderer CPU over ${MEASURE / 1000} s after ${SETTLE / 1000} s left alone`);
console.log(`${'screen'.padEnd(28)} ${'page'.padStart(9)} ${'reference'.padStart(11)} ${'ratio'.padStart(8)}  target`);
for (const [screen, { seconds, drawn }] of Object.entries(cpu)) {
    const ratio = seconds / reference;
    const target = TARGETS[screen];
    const frames = drawn ? `  (frames drawn: ${drawn.canvas} on the canvas, ${drawn.over} on the layer over a pulse)` : '';
    console.log(`${screen.padEnd(28)} ${seconds.toFixed(2).padStart(7)} s ${reference.toFixed(2).padStart(9)} s ${ratio.toFixed(2).padStart(7)}x  ${target.toFixed(1)}x ${ratio <= target ? 'met' : 'NOT met'}${frames}`);
}
console.log('    (reference: a blank canvas of the same size with an empty requestAnimationFrame loop)');
console.log(`    (measured after the offline copy of the site, made in ${offlineSeconds.toFixed(1)} s after the home screen showed)`);
