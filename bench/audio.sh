#!/usr/bin/env bash
# The audio figures of the generated sounds and music (see bench/audio.py):
# loudness, peaks and the share of energy above 250 Hz, file by file.
#
# usage: bash bench/audio.sh [ASSETS_DIR] [--check]   (default build/dev/assets)
# Needs the Debian packages python3-numpy, python3-scipy and python3-soundfile
# (scripts/setup.sh bench); ffmpeg, when installed, reads the music a second time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own interpreter is the one its packages install for, whatever else is first on PATH.
for py in python3 /usr/bin/python3; do
    if command -v "$py" >/dev/null && "$py" -c "import numpy, scipy, soundfile" 2>/dev/null; then
        exec "$py" "$here/audio.py" "$@"
    fi
done
echo "audio: python3-numpy, python3-scipy and python3-soundfile are missing:" \
    "run scripts/setup.sh bench" >&2
exit 2
