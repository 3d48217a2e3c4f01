#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#
# usage: setup.sh [web|web-test|docs|bench]
#   web       also the toolchain for the web page (Emscripten, Node.js) and the
#             encoders of its files (ffmpeg, webp, brotli)
#   web-test  also what the browser test drives (Chromium, npm)
#   docs      also what scripts/screens.sh puts its grid together with (ImageMagick,
#             and the fonts its row titles are set in)
#   bench     also what bench/audio.sh measures the sounds with (numpy, scipy,
#             soundfile, and ffmpeg for a second loudness reading)
set -euo pipefail
group=${1:-}

packages=(
    g++ cmake ninja-build pkg-config libpng-dev libstb-dev libspng-dev
    nlohmann-json3-dev libcairo2-dev libvorbis-dev libogg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
    xvfb xdotool python3 shellcheck pyflakes3
)

case "$group" in
    "") ;;
    web) packages+=(emscripten ffmpeg webp brotli) ;;
    web-test) packages+=(emscripten ffmpeg webp brotli chromium) ;;
    docs) packages+=(imagemagick gsfonts) ;;
    bench) packages+=(python3-numpy python3-scipy python3-soundfile ffmpeg) ;;
    *)
        echo "usage: setup.sh [web|web-test|docs|bench]" >&2
        exit 2
        ;;
esac

missing=()
# Node.js may come from elsewhere than Debian, npm with it: asked for only when absent.
if [ -n "$group" ] && [ "$group" != bench ] && ! command -v node >/dev/null; then
    missing+=(nodejs)
fi
if [ "$group" = web-test ] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
