#!/usr/bin/env bash
# What the page costs while nothing moves: the renderer's CPU time on the home
# screen, on a stage left alone and on the album at rest, each against a blank
# canvas running an empty requestAnimationFrame loop, in one run of Chromium.
#
# usage: bash bench/web_idle.sh [SITE_DIR]   (default build/web/site, from scripts/web.sh)
# Needs what the browser test needs.
set -euo pipefail
cd "$(dirname "$0")/.."
site=${1:-build/web/site}
if [ ! -f "$site/index.html" ]; then
    echo "web_idle: no $site/index.html: build the page first (bash scripts/web.sh --build-only)" >&2
    exit 2
fi
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
CHROMIUM=${CHROMIUM:-$(command -v chromium)} node bench/web_idle.mjs "$site"
