// Prints the accessibility score of a Lighthouse report and the audits that
// failed, with their weight in the score; then the performance score, the
// total blocking time and the main thread's tasks over 50 ms, held to their
// targets (exit 1 when one is not met).
//
// usage: node score.mjs REPORT.json
import fs from 'node:fs';

const PERFORMANCE_TARGET = 0.97;
const BLOCKING_TARGET_MS = 100;

const report = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const category = report.categories.accessibility;
console.log(`lighthouse accessibility: ${category.score}`);
for (const ref of category.auditRefs) {
    const audit = report.audits[ref.id];
    if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
        console.log(`  failed (weight ${ref.weight}): ${ref.id}: ${audit.title}`);
    }
}
const performance = report.categories.performance;
if (performance) {
    const verdict = (ok) => (ok ? 'met' : 'NOT met');
    const blocking = report.audits['total-blocking-time'].numericValue;
    const perfOk = performance.score >= PERFORMANCE_TARGET;
    const blockingOk = blocking < BLOCKING_TARGET_MS;
    console.log(`lighthouse performance: ${performance.score} (at least ${PERFORMANCE_TARGET}: ${verdict(perfOk)})`);
    console.log(`  total blocking time: ${blocking.toFixed(0)} ms (under ${BLOCKING_TARGET_MS} ms: ${verdict(blockingOk)})`);
    for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'interactive']) {
        const a = report.audits[id];
        if (a) console.log(`  ${a.title.toLowerCase()}: ${a.displayValue}`);
    }
    const tasks = report.audits['long-tasks']?.details?.items ?? [];
    console.log(`  main-thread tasks over 50 ms: ${tasks.length}`);
    for (const t of tasks.slice(0, 8)) {
        console.log(`    ${t.duration.toFixed(0)} ms at ${t.startTime.toFixed(0)} ms (${t.url.replace(/^.*\//, '') || t.url})`);
    }
    if (!perfOk || !blockingOk) process.exitCode = 1;
}
