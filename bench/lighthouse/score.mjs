// Prints the accessibility score of a Lighthouse report and the audits that
// failed, with their weight in the score.
//
// usage: node score.mjs REPORT.json
import fs from 'node:fs';

const report = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const category = report.categories.accessibility;
console.log(`lighthouse accessibility: ${category.score}`);
for (const ref of category.auditRefs) {
    const audit = report.audits[ref.id];
    if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
        console.log(`  failed (weight ${ref.weight}): ${ref.id}: ${audit.title}`);
    }
}
