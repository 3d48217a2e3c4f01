#!/usr/bin/env bash
# The sound of the running game, recorded from its own mix and measured (see
# bench/game_audio.py): the game plays in its window under Xvfb, driven by X
# input, with SDL's disk audio driver writing what it mixes to a file.
#
# usage: bash bench/game_audio.sh [BUILD_DIR] [--keep DIR] [--check]   (default build/dev)
# --keep DIR keeps the recording (mix.raw: 44.1 kHz 16-bit stereo), the log
# and the last layout dump; --check fails on clipping, an act not heard over
# the music, or a mix far from its loudness.
# Needs the Debian packages xvfb, xdotool, ffmpeg and python3-numpy (scripts/setup.sh bench).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb:xvfb xdotool:xdotool ffmpeg:ffmpeg; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "game_audio: ${tool%%:*} is missing: install the Debian package ${tool##*:}" >&2
        exit 2
    fi
done
# Debian's own interpreter is the one its packages install for, whatever else is first on PATH.
for py in python3 /usr/bin/python3; do
    if command -v "$py" >/dev/null && "$py" -c "import numpy" 2>/dev/null; then
        exec "$py" "$here/game_audio.py" "$@"
    fi
done
echo "game_audio: python3-numpy is missing: run scripts/setup.sh bench" >&2
exit 2
