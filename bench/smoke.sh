#!/usr/bin/env bash
# Runs every benchmark of wh_bench for a few iterations, as a check that each
# one still runs to its end: a crash, or a benchmark that reports an error
# (a scene path that moved, a find that was not recorded), fails. The figures
# are not looked at; timing runs are made by hand, on a quiet machine.
# usage: bench/smoke.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: bench/smoke.sh BUILD_DIR}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
WH_BENCH_PICTURES=16 "$build/bench/wh_bench" --benchmark_min_time=0.001 --benchmark_out="$out" \
    --benchmark_out_format=json >/dev/null
python3 - "$out" <<'PY'
import json
import sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
failed = [r for r in runs if r.get("error_occurred")]
for r in failed:
    print(f"benchmark {r['name']} failed: {r.get('error_message', '')}", file=sys.stderr)
if not runs:
    print("no benchmark ran", file=sys.stderr)
print(f"{len(runs) - len(failed)} of {len(runs)} benchmarks ran to their end")
sys.exit(1 if failed or not runs else 0)
PY
