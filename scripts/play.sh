#!/usr/bin/env bash
# Set-up, build, and play. JOBS=N builds with N jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
exec build/dev/app/whisker-hunt "$@"
