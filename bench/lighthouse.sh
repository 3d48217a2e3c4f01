#!/usr/bin/env bash
# The page's Lighthouse scores in the system's Chromium on a phone's screen
# (mobile, simulated slow 4G and a 4x slower CPU), the page served as
# scripts/web.sh serves it: accessibility, with the audits that failed and
# their weight; performance, with the total blocking time and the main
# thread's long tasks. With BASE_SITE_DIR, that site's figures follow, from
# the same run.
#
# usage: bash bench/lighthouse.sh [SITE_DIR [BASE_SITE_DIR]]
# SITE_DIR defaults to build/web/site (made by scripts/web.sh --build-only).
# Needs the Debian packages nodejs, npm and chromium (or CHROMIUM naming a
# Chromium). The full reports stay beside each site: SITE_DIR/../lighthouse.json.
set -euo pipefail
cd "$(dirname "$0")/.."
sites=("${1:-build/web/site}")
if [ -n "${2:-}" ]; then
    sites+=("$2")
fi
for site in "${sites[@]}"; do
    if [ ! -f "$site/index.html" ]; then
        echo "lighthouse: no index.html in $site: run bash scripts/web.sh --build-only first" >&2
        exit 2
    fi
done
CHROMIUM=${CHROMIUM:-$(command -v chromium || true)}
if [ -z "$CHROMIUM" ] || [ ! -x "$CHROMIUM" ]; then
    echo "lighthouse: chromium is missing: install the Debian package chromium (or set CHROMIUM)" >&2
    exit 2
fi
(cd bench/lighthouse && npm ci --no-audit --no-fund --loglevel=error)

port=${PORT:-8093}
status=0
for site in "${sites[@]}"; do
    python3 backends/web/serve_site.py "$site" --host 127.0.0.1 --port "$port" >/dev/null 2>&1 &
    server=$!
    trap 'kill "$server" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        if python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', int(sys.argv[1])), 1)" "$port" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    report=$(dirname "$site")/lighthouse.json
    CHROME_PATH=$CHROMIUM bench/lighthouse/node_modules/.bin/lighthouse "http://127.0.0.1:$port/?ads-fill=0" \
        --only-categories=accessibility,performance --form-factor=mobile --screenEmulation.mobile \
        --chrome-flags="--headless=new --no-sandbox" --output=json --output-path="$report" --quiet
    echo "$site:"
    node bench/lighthouse/score.mjs "$report" || status=1
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
done
exit "$status"
