#!/usr/bin/env bash
# The web build in a real Chromium, driven by real touch input (see
# web_e2e.mjs for what it plays and checks).
#
# usage: bash tests/web/web_e2e.sh SITE_DIR
# Needs the Debian packages nodejs, npm and chromium (or CHROMIUM naming a
# Chromium). Screenshots, the console log, the requests and a summary stay in
# SITE_DIR/../web-e2e.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: bash tests/web/web_e2e.sh SITE_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -f "$1/index.html" ]; then
    echo "web_e2e: no index.html in $1: build the web site first" >&2
    exit 2
fi
site=$(cd "$1" && pwd)
out="$(dirname "$site")/web-e2e"

for tool in node:nodejs npm:npm; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "web_e2e: ${tool%%:*} is missing: install the Debian package ${tool##*:}" >&2
        exit 2
    fi
done
CHROMIUM=${CHROMIUM:-$(command -v chromium || true)}
if [ -z "$CHROMIUM" ] || [ ! -x "$CHROMIUM" ]; then
    echo "web_e2e: chromium is missing: install the Debian package chromium (or set CHROMIUM)" >&2
    exit 2
fi
export CHROMIUM

started=$(date +%s)
# The pinned driver only: the browser is the system's, never a download.
(cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

status=0
node "$here/web_e2e.mjs" "$site" "$out" || status=$?
took="the whole run took $(($(date +%s) - started)) s"
echo "web_e2e: $took"
if [ -f "$out/summary.txt" ]; then echo "$took" >>"$out/summary.txt"; fi
exit "$status"
