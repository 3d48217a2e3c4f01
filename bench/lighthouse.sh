#!/usr/bin/env bash
# The page's accessibility score as Lighthouse gives it, in the system's
# Chromium, on a phone's screen; the audits that failed follow, each with its
# weight.
#
# usage: bash bench/lighthouse.sh [SITE_DIR]
# SITE_DIR defaults to build/web/site (made by scripts/web.sh --build-only).
# Needs the Debian packages nodejs, npm and chromium (or CHROMIUM naming a
# Chromium). The full report stays in SITE_DIR/../lighthouse.json.
set -euo pipefail
cd "$(dirname "$0")/.."
site=${1:-build/web/site}
if [ ! -f "$site/index.html" ]; then
    echo "lighthouse: no index.html in $site: run bash scripts/web.sh --build-only first" >&2
    exit 2
fi
CHROMIUM=${CHROMIUM:-$(command -v chromium || true)}
if [ -z "$CHROMIUM" ] || [ ! -x "$CHROMIUM" ]; then
    echo "lighthouse: chromium is missing: install the Debian package chromium (or set CHROMIUM)" >&2
    exit 2
fi
(cd bench/lighthouse && npm ci --no-audit --no-fund --loglevel=error)

port=${PORT:-8093}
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
    --only-categories=accessibility --form-factor=mobile --screenEmulation.mobile \
    --chrome-flags="--headless=new --no-sandbox" --output=json --output-path="$report" --quiet
node bench/lighthouse/score.mjs "$report"
