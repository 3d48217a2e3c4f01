#!/usr/bin/env bash
# The web page's loading, side by side with an earlier page (by default the one
# on the branch main) in the same run: bytes and requests of a first visit
# until the home screen is interactive, of a second visit, the time to
# interactive, the site's bytes by kind, the pictures' decode time, and the
# first visit against the least that the home screen needs, compressed.
#
# usage: bash bench/web_page.sh [BASE_REF]
# Builds this tree's page (scripts/web.sh --build-only) and BASE_REF's from
# its files (git archive, with this tree's generated assets), kept in
# build/bench-web/ between runs. Needs what the browser test needs.
set -euo pipefail
cd "$(dirname "$0")/.."
ref=${1:-main}
commit=$(git rev-parse --verify "$ref^{commit}")

bash scripts/setup.sh web-test >/dev/null
bash scripts/web.sh --build-only | tail -n 1

base=build/bench-web/base-${commit:0:12}
if [ ! -f "$base/src/build/web/site/whisker-hunt.wasm" ]; then
    echo "web_page: building the page of $ref (${commit:0:12}) in $base"
    rm -rf "$base"
    mkdir -p "$base/src"
    git archive "$commit" | tar -x -C "$base/src"
    assets=$(pwd)/build/dev/assets
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    (cd "$base/src" && emcmake cmake --preset web -DWH_WEB_ASSETS="$assets" >/dev/null &&
        cmake --build --preset web -j "${JOBS:-4}" >/dev/null)
fi

(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
CHROMIUM=${CHROMIUM:-$(command -v chromium)} node bench/web_page.mjs build/web/site "$base/src/build/web/site" "$ref" "$base/src"
