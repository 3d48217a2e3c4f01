#!/usr/bin/env bash
# Set-up, build, and play.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc 2>/dev/null || echo 2)"
exec build/dev/app/whisker-hunt "$@"
