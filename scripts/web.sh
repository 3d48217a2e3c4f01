#!/usr/bin/env bash
# Builds the game as a web page and serves it on this machine, for a phone's
# or a desktop's browser: http://127.0.0.1:8080 (PORT=N to change the port,
# HOST=0.0.0.0 to let phones on the same network in, JOBS=N to build with N
# jobs instead of one per core).
#
# usage: bash scripts/web.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
case "${1:-}" in
    "") ;;
    --build-only) build_only=true ;;
    *)
        echo "usage: bash scripts/web.sh [--build-only]" >&2
        exit 2
        ;;
esac

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
bash scripts/setup.sh web

# The pictures, sounds and scene files are made by the native generators.
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" --target wh_assets wh_art

# Debian's Emscripten finds the JavaScript modules it needs there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

site=build/web/site
kib() { echo $(($(du -cb "$@" | tail -n1 | cut -f1) / 1024)); }
echo "web page in $site: $(kib "$site/index.html" "$site/whisker-hunt.js" "$site/whisker-hunt.wasm")" \
    "KiB of page, script and WebAssembly ($(kib "$site/index.html.br" "$site/whisker-hunt.js.br" \
    "$site/whisker-hunt.wasm.br") KiB compressed), $(kib "$site/whisker-hunt.data") KiB of the home screen's" \
    "scene; $(kib "$site/assets") KiB of scenes, pictures and sounds fetched as they are needed"
if $build_only; then
    exit 0
fi
host=${HOST:-127.0.0.1}
port=${PORT:-8080}
exec python3 backends/web/serve_site.py "$site" --host "$host" --port "$port"
