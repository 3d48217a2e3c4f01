#!/usr/bin/env bash
# What pictures cost, side by side with plain SDL programs, in one run under Xvfb:
#   - start to the first frame of Top, against a minimal SDL program opening the same window
#     (and, for what a drawn picture costs, against the same program showing one picture);
#   - an album session (opened from Top, dragged to its end and back): peak RSS against the
#     minimal program holding the same number of card-size textures, frame gaps while
#     dragging (median, 95th percentile) and the album's first frame;
#   - decode time per picture of each candidate PNG decoder on the generated cat pictures.
#
# usage: bash bench/pictures.sh [BUILD_DIR]   (default build/dev, built with benchmarks)
# Needs the Debian packages xvfb, xdotool and python3.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/dev}" && pwd)
for tool in Xvfb:xvfb xdotool:xdotool python3:python3; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "pictures: ${tool%%:*} is missing: install the Debian package ${tool##*:}" >&2
        exit 2
    fi
done
for bin in app/whisker-hunt bench/wh_reference_window bench/wh_bench; do
    if [ ! -x "$build/$bin" ]; then
        echo "pictures: no $build/$bin: build the dev preset first" >&2
        exit 2
    fi
done
exec python3 "$here/pictures_session.py" "$build"
