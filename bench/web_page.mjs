// The figures of bench/web_page.sh: this tree's page against an earlier one,
// each served as its own scripts/web.sh serves it, in the system's Chromium.
//
// usage: CHROMIUM=BROWSER node bench/web_page.mjs SITE BASE_SITE [BASE_NAME [BASE_SOURCE]]
// BASE_SOURCE, the earlier page's source tree, serves it with its own server
// where it has one; a page from before that is served as plain files.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const [siteArg, baseArg, baseName = 'base', baseSource] = process.argv.slice(2);
if (!siteArg || !baseArg || !process.env.CHROMIUM) {
    console.error('usage: CHROMIUM=BROWSER node bench/web_page.mjs SITE BASE_SITE [BASE_NAME [BASE_SOURCE]]');
    process.exit(2);
}
const here = path.dirname(new URL(import.meta.url).pathname);
const RUNS = 5;
const FLOOR_TARGET = 1.3;
const MOBILE_LINK = { latency: 60, downloadThroughput: (10e6 / 8), uploadThroughput: (2e6 / 8) };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

// A server as the page's scripts/web.sh runs it; counts the requests it answers.
function startServer(command, args) {
    return new Promise((resolve, reject) => {
        const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'] });
        const server = { child, requests: 0, port: 0 };
        const read = (chunk) => {
            const text = chunk.toString();
            server.requests += (text.match(/"(GET|HEAD) /g) ?? []).length;
            const port = /port (\d+)|:(\d+) \(Ctrl-C/.exec(text);
            if (port && !server.port) {
                server.port = Number(port[1] ?? port[2]);
                resolve(server);
            }
        };
        child.stdout.on('data', read);
        child.stderr.on('data', read);
        child.on('error', reject);
        child.on('exit', (code) => {
            if (!server.port) reject(new Error(`${command} ${args.join(' ')} ended with ${code}`));
        });
    });
}

// One visit until the home screen is interactive: what went over the network
// (the page's requests not answered by its offline worker, headers included),
// and how many requests the server saw meanwhile.
async function visit(context, server, link = null) {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    if (link) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...link });
    const kept = new Map(); // request -> answered by the offline worker or a browser cache
    let bytes = 0;
    let network = 0;
    const names = [];
    cdp.on('Network.responseReceived', (e) =>
        kept.set(e.requestId, !!(e.response.fromServiceWorker || e.response.fromDiskCache || e.response.fromPrefetchCache)),
    );
    cdp.on('Network.requestServedFromCache', (e) => kept.set(e.requestId, true));
    cdp.on('Network.loadingFinished', (e) => {
        if (kept.get(e.requestId) === false) {
            bytes += e.encodedDataLength;
            ++network;
        }
    });
    cdp.on('Network.requestWillBeSent', (e) => names.push(new URL(e.request.url).pathname));
    const before = server.requests;
    await page.goto(`http://127.0.0.1:${server.port}/?ads-fill=0`, { waitUntil: 'commit' });
    for (let waited = 0; ; waited += 50) {
        if (await page.evaluate(() => window.whiskerHunt?.ready === true).catch(() => false)) break;
        if (waited > 120_000) throw new Error('the page did not become interactive within 120 s');
        await sleep(50);
    }
    const interactive = await page.evaluate(() => window.whiskerHunt.interactiveAt);
    const figures = { bytes, network, served: server.requests - before, interactive, names: [...names] };
    await cdp.detach();
    return { page, figures };
}

// Until the offline worker (if the page has one) has kept what it keeps.
async function settle(page) {
    const hasWorker = await page.evaluate(() => 'serviceWorker' in navigator && !!window.WH_SITE);
    if (!hasWorker) return;
    for (let waited = 0; waited < 300_000; waited += 200) {
        if (await page.evaluate(() => window.whiskerHunt.offline?.done === true)) return;
        await sleep(200);
    }
    throw new Error('the offline worker did not finish keeping the build');
}

async function measure(browser, server) {
    const first = [];
    const second = [];
    for (let run = 0; run < RUNS; ++run) {
        const context = await browser.newContext({
            viewport: { width: 390, height: 844 },
            deviceScaleFactor: 2,
            isMobile: true,
            hasTouch: true,
        });
        const one = await visit(context, server);
        first.push(one.figures);
        await settle(one.page);
        await one.page.close();
        await sleep(300);
        const two = await visit(context, server);
        second.push(two.figures);
        await context.close();
    }
    // A phone's first visit on a middling mobile link.
    const slow = [];
    for (let run = 0; run < RUNS; ++run) {
        const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
        slow.push((await visit(context, server, MOBILE_LINK)).figures.interactive);
        await context.close();
    }
    const summary = (list) => ({
        bytes: median(list.map((f) => f.bytes)),
        network: median(list.map((f) => f.network)),
        served: median(list.map((f) => f.served)),
        interactive: median(list.map((f) => f.interactive)),
        names: list[0].names,
    });
    return { first: summary(first), second: summary(second), slow: median(slow) };
}

function siteBytes(site) {
    const kinds = {};
    const walk = (dir) => {
        for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
            const file = path.join(dir, e.name);
            if (e.isDirectory()) {
                walk(file);
                continue;
            }
            const ext = path.extname(e.name);
            const kind =
                ext === '.br' || ext === '.gz'
                    ? 'precompressed copies'
                    : ['.png', '.webp'].includes(ext)
                      ? `pictures ${ext}`
                      : ['.ogg', '.m4a'].includes(ext)
                        ? `sounds ${ext}`
                        : ext === '.json' && file.includes(`${path.sep}Scenes${path.sep}`)
                          ? 'scenes'
                          : 'page, script, WebAssembly, package';
            kinds[kind] = (kinds[kind] ?? 0) + fs.statSync(file).size;
        }
    };
    walk(site);
    return kinds;
}

// The least the home screen needs, compressed: the page, script, WebAssembly
// and package at brotli's best, and the home screen's pictures as shipped.
function floorOf(site) {
    const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    const facts = JSON.parse(/var WH_SITE = (.*);/.exec(page)[1]);
    const parts = ['index.html', 'whisker-hunt.js', 'whisker-hunt.wasm', 'whisker-hunt.data'].map((n) =>
        fs.statSync(path.join(site, `${n}.br`)).size,
    );
    const pictures = facts.home.map((p) => fs.statSync(path.join(site, 'assets', p)).size);
    return [...parts, ...pictures].reduce((a, b) => a + b, 0);
}

// Decode time of the cat pictures, each as the site ships it.
async function decodeTimes(browser, server, suffix, count) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.port}/manifest-that-is-not-there`).catch(() => {});
    const result = await page.evaluate(
        async ([suffix, count]) => {
            const blobs = [];
            for (let id = 0; id < count; ++id) {
                const r = await fetch(`/assets/Image/cat/${id}${suffix}`);
                blobs.push(await r.blob());
            }
            const times = [];
            for (const blob of blobs) {
                const t0 = performance.now();
                const bitmap = await createImageBitmap(blob);
                times.push(performance.now() - t0);
                bitmap.close();
            }
            times.sort((a, b) => a - b);
            return {
                median: times[Math.floor(times.length / 2)],
                total: times.reduce((a, b) => a + b, 0),
                bytes: blobs.reduce((a, b) => a + b.size, 0),
            };
        },
        [suffix, count],
    );
    await context.close();
    return result;
}

const current = await startServer('python3', [path.join(here, '..', 'backends/web/serve_site.py'), siteArg, '--port', '0']);
const baseServer = baseSource && path.join(baseSource, 'backends/web/serve_site.py');
const base =
    baseServer && fs.existsSync(baseServer)
        ? await startServer('python3', [baseServer, baseArg, '--port', '0'])
        : await startServer('python3', ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', baseArg]);
// The cat pictures in the format each page ships them.
const catSuffix = (site) => (fs.existsSync(path.join(site, 'assets/Image/cat/0.webp')) ? '.webp' : '.png');
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});
try {
    console.log(`web_page: Chromium ${browser.version()}; this page against ${baseName}'s, median of ${RUNS} visits each`);
    const now = await measure(browser, current);
    const before = await measure(browser, base);
    const row = (what, a, b, unit = (v) => String(v)) =>
        console.log(`  ${what.padEnd(52)} ${unit(a).padStart(12)} ${unit(b).padStart(12)}`);
    console.log(`  ${''.padEnd(52)} ${'this page'.padStart(12)} ${baseName.padStart(12)}`);
    row('first visit: bytes until interactive', now.first.bytes, before.first.bytes, kb);
    row('first visit: requests until interactive', now.first.network, before.first.network);
    row('first visit: time to interactive (ms)', Math.round(now.first.interactive), Math.round(before.first.interactive));
    row('first visit, 10 Mbit/s 60 ms link: interactive (ms)', Math.round(now.slow), Math.round(before.slow));
    row('second visit: bytes over the network', now.second.bytes, before.second.bytes, kb);
    row('second visit: requests over the network', now.second.network, before.second.network);
    row('second visit: requests the server saw', now.second.served, before.second.served);
    row('second visit: time to interactive (ms)', Math.round(now.second.interactive), Math.round(before.second.interactive));
    const kindsNow = siteBytes(siteArg);
    const kindsBefore = siteBytes(baseArg);
    for (const kind of [...new Set([...Object.keys(kindsNow), ...Object.keys(kindsBefore)])].sort()) {
        row(`site: ${kind}`, kindsNow[kind] ?? 0, kindsBefore[kind] ?? 0, kb);
    }
    const count = 100;
    const [suffixNow, suffixBefore] = [catSuffix(siteArg), catSuffix(baseArg)];
    const picturesNow = await decodeTimes(browser, current, suffixNow, count);
    const picturesBefore = await decodeTimes(browser, base, suffixBefore, count);
    const kinds = `${suffixNow.slice(1)} | ${suffixBefore.slice(1)}`;
    row(`cat pictures 0-${count - 1}: bytes (${kinds})`, picturesNow.bytes, picturesBefore.bytes, kb);
    row(`cat pictures: decode median (ms, ${kinds})`, picturesNow.median.toFixed(2), picturesBefore.median.toFixed(2));
    row('cat pictures: decode total (ms)', picturesNow.total.toFixed(0), picturesBefore.total.toFixed(0));
    const floor = floorOf(siteArg);
    const ratio = now.first.bytes / floor;
    console.log(
        `  first visit ${kb(now.first.bytes)} against the compressed floor of what the home screen needs ` +
            `${kb(floor)}: ${ratio.toFixed(2)}x (target at most ${FLOOR_TARGET}x)` +
            (ratio <= FLOOR_TARGET ? '' : '  OVER TARGET'),
    );
    console.log(`  first visit's requests until interactive: ${now.first.names.join(' ')}`);
    console.log(`  ${baseName}'s: ${before.first.names.join(' ')}`);
} finally {
    await browser.close();
    current.child.kill();
    base.child.kill();
}
