// The page's main thread while it starts: every task over 50 ms from the
// address being opened until a second after the home screen is interactive,
// with what took longest in each, from a Chrome trace, in the system's
// Chromium as a phone (390 x 844 at DPR 2), the CPU slowed as Lighthouse's
// mobile run slows it.
//
// usage: CHROMIUM=BROWSER node bench/page_start.mjs URL [RUNS [SLOWDOWN]]
// Prints one line per run (its long tasks and the interactive time) and exits
// 1 if any run had a task over 50 ms. Each task's time on the CPU follows its
// length: on a loaded machine the thread waits for a core, and the two part
// (the slowing itself counts as time on the CPU: SLOWDOWN 1 shows the waits).

import { createRequire } from 'node:module';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const [url, runsArg = '3', slowdownArg = '4'] = process.argv.slice(2);
if (!url || !process.env.CHROMIUM) {
    console.error('usage: CHROMIUM=BROWSER node bench/page_start.mjs URL [RUNS [SLOWDOWN]]');
    process.exit(2);
}
const LONG_MS = 50;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The renderer main thread's top-level tasks over LONG_MS, each with its longest inner events.
function longTasks(trace) {
    const events = trace.traceEvents;
    const main = events.find((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain' &&
        events.some((t) => t.pid === e.pid && t.tid === e.tid && t.name === 'FunctionCall'));
    if (!main) throw new Error('the trace has no renderer main thread that ran the page');
    const mine = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.dur);
    const navigation = events.find((e) => e.name === 'navigationStart' && e.pid === main.pid)?.ts ??
        Math.min(...mine.map((e) => e.ts));
    const runs = mine.filter((e) => e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask');
    // The outermost of nested tasks only.
    const tasks = runs.filter((t) => t.dur > LONG_MS * 1000 &&
        !runs.some((o) => o !== t && o.ts <= t.ts && o.ts + o.dur >= t.ts + t.dur && (o.ts < t.ts || o.dur > t.dur)));
    return tasks.map((t) => {
        const inner = mine.filter((e) => e !== t && e.ts >= t.ts && e.ts + e.dur <= t.ts + t.dur && e.dur > 5000 &&
            !/RunTask/.test(e.name));
        inner.sort((a, b) => b.dur - a.dur);
        const what = inner.slice(0, Number(process.env.DEPTH ?? 4)).map((e) => {
            const d = e.args?.data ?? {};
            const detail = d.functionName || d.url?.replace(/^.*\//, '') || '';
            return `${e.name}${detail ? ` ${detail}` : ''} ${(e.dur / 1000).toFixed(0)} ms`;
        });
        return { at: (t.ts - navigation) / 1000, ms: t.dur / 1000, cpu: (t.tdur ?? t.dur) / 1000, what };
    });
}

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM, args: ['--no-sandbox'] });
let worst = 0;
for (let run = 0; run < Number(runsArg); ++run) {
    const context = await browser.newContext({
        viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(slowdownArg) });
    await browser.startTracing(page, {
        categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'toplevel', 'blink.user_timing',
            'v8', 'v8.execute', 'disabled-by-default-v8.compile'],
    });
    await page.goto(url, { waitUntil: 'commit' });
    for (let waited = 0; ; waited += 50) {
        if (await page.evaluate(() => window.whiskerHunt?.ready === true).catch(() => false)) break;
        if (waited > 120_000) throw new Error('the page did not become interactive within 120 s');
        await sleep(50);
    }
    const interactive = await page.evaluate(() => window.whiskerHunt.interactiveAt);
    await sleep(1000);
    const tasks = longTasks(JSON.parse((await browser.stopTracing()).toString()));
    worst = Math.max(worst, ...tasks.map((t) => t.ms), 0);
    console.log(`run ${run + 1}: interactive at ${interactive.toFixed(0)} ms, ${tasks.length} tasks over ${LONG_MS} ms`);
    for (const t of tasks) {
        console.log(`  at ${t.at.toFixed(0)} ms: ${t.ms.toFixed(0)} ms (${t.cpu.toFixed(0)} ms on the CPU): ` +
            t.what.join('; '));
    }
    await context.close();
}
await browser.close();
console.log(`longest task while starting: ${worst.toFixed(0)} ms (at most ${LONG_MS} ms: ${worst <= LONG_MS ? 'met' : 'NOT met'})`);
process.exit(worst <= LONG_MS ? 0 : 1);
