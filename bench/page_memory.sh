#!/usr/bin/env bash
# What the page's pictures cost in memory: the album dragged end to end on a
# phone's screen, against a blank page holding one card-size bitmap of each
# cat, in the same run (bench/page_memory.mjs says how it is measured); with
# BASE_SITE, an earlier build's page too.
#
# usage: bash bench/page_memory.sh [SITE_DIR [BASE_SITE_DIR]]
# SITE_DIR defaults to build/web/site (made by scripts/web.sh --build-only).
# Needs what the browser test needs (nodejs, npm, chromium, or CHROMIUM).
set -euo pipefail
cd "$(dirname "$0")/.."
site=${1:-build/web/site}
if [ ! -f "$site/index.html" ]; then
    echo "page_memory: no index.html in $site: run bash scripts/web.sh --build-only first" >&2
    exit 2
fi
CHROMIUM=${CHROMIUM:-$(command -v chromium || true)}
if [ -z "$CHROMIUM" ] || [ ! -x "$CHROMIUM" ]; then
    echo "page_memory: chromium is missing: install the Debian package chromium (or set CHROMIUM)" >&2
    exit 2
fi
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
CHROMIUM=$CHROMIUM exec node bench/page_memory.mjs "$site" ${2:+"$2"}
