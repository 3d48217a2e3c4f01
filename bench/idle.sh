#!/usr/bin/env bash
# What the window costs while nothing moves, side by side with a plain SDL loop
# in one run under Xvfb: the game's CPU time on the home screen, on a stage left
# alone and on the album at rest, each against a window cleared and presented 60
# times a second; and the slowest frame of the stage's visit.
#
# usage: bash bench/idle.sh [BUILD_DIR]   (default build/dev, built with benchmarks)
# Needs the Debian packages xvfb, xdotool and python3.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/dev}" && pwd)
for tool in Xvfb:xvfb xdotool:xdotool python3:python3; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "idle: ${tool%%:*} is missing: install the Debian package ${tool##*:}" >&2
        exit 2
    fi
done
for bin in app/whisker-hunt bench/wh_reference_window; do
    if [ ! -x "$build/$bin" ]; then
        echo "idle: no $build/$bin: build the dev preset first" >&2
        exit 2
    fi
done
exec python3 "$here/idle_session.py" "$build"
