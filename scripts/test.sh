#!/usr/bin/env bash
# The whole test suite from a fresh checkout: set-up, build, tests, the game
# in a window and as a web page in Chromium, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers, and the
# formatting check. JOBS=N builds and tests with N jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export JOBS=$jobs  # for web.sh
step() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

step "set-up"
bash scripts/setup.sh web-test

step "format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

step "lint: shell, Python and JavaScript"
git ls-files '*.sh' .ci/run | xargs shellcheck
git ls-files '*.py' | xargs pyflakes3
(cd scripts/lint && npm ci --no-audit --no-fund --loglevel=error)
git ls-files '*.js' '*.mjs' | xargs scripts/lint/node_modules/.bin/eslint -c scripts/lint/eslint.config.mjs

step "layers: no include reaches a layer above its own"
python3 tests/scripts/check_layers_test.py
python3 scripts/check_layers.py

step "test names: each suite is named after its file"
python3 tests/scripts/check_test_names_test.py
python3 scripts/check_test_names.py

step "build and test"
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
# The same tests in one process, in an order of their own: no test may lean on
# what another left behind. The order's seed follows the commit, so that each
# commit tries another order and a failed one is played again with the seed it prints.
head=$(git rev-parse --short=7 HEAD 2>/dev/null || echo 1)
seed=$((0x$head % 99991 + 1))
echo "wh_tests as one process, shuffled with seed $seed"
if ! (cd build/dev/tests && ./wh_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
    >../shuffled.log 2>&1); then
    cat build/dev/shuffled.log
    echo "wh_tests failed as one process in shuffled order, seed $seed" >&2
    exit 1
fi
tail -n 1 build/dev/shuffled.log

step "benchmarks: each one runs to its end (a smoke run, not a timing)"
bash bench/smoke.sh build/dev

step "plain release build, as a packager configures it (warnings are not errors)"
# The game and the libraries it links; the tests are built and run in the presets.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs" --target whisker-hunt

step "end to end: the real game in a window under Xvfb, driven by X input"
bash tests/e2e/window_e2e.sh build/dev

step "web page: built with Emscripten, played in Chromium with real touch input"
python3 tests/web/site_tools_test.py
bash scripts/web.sh --build-only
bash tests/web/web_e2e.sh build/web/site

# The sanitizer and fuzz builds take the dev build's generated assets instead of
# generating the same files again.
dev_assets="$PWD/build/dev/assets"

step "build and test with sanitizers"
cmake --preset asan -DWH_PREBUILT_ASSETS="$dev_assets"
cmake --build --preset asan -j "$jobs"
# Left out here, as they run in the dev build: the 500-round bot run, which the
# soak below plays as long under the sanitizers, and the analyses of the music
# loops and of how the stages hide their cats, of the very files the dev build made.
ctest --preset asan -j "$jobs" \
    -E '^(SimulateTest\.ALongRunAsksFourCatsInEveryRound|AssetGenTest\.MusicLoop.*|ContentCheckTest\.EveryStageHidesItsCatsFairly)$'

step "soak: the bot plays 500 rounds under the sanitizers"
# Long enough for every stage list to start over; any error line or sanitizer report fails.
build/asan/app/whisker-hunt simulate --rounds 500 --seed 1 --album-every 50

step "advertising and picture loading tests under ThreadSanitizer"
# Only the files of the chosen suites are built, in a folder of their own so that
# the tsan preset's own folder keeps the whole suite for a build by hand.
tsan_files='Ads;SimulatedAds;Inter;LargeBanner;GoogleAdmob;AdsContent;TextureCache;PrefetchQueue;SceneRenderer'
tsan_tests='^(AdsTest|AdsTest_Consent|SimulatedAdsTest|InterTest|LargeBannerTest|GoogleAdmobTest|AdsContentTest|TextureCacheTest|PrefetchQueueTest)\.|^SceneRendererTest\.PicturesWithinAScreen'
cmake --preset tsan -B build/tsan-suites -DWH_PREBUILT_ASSETS="$dev_assets" -DWH_TEST_FILES="$tsan_files"
cmake --build build/tsan-suites -j "$jobs" --target wh_tests
# Every chosen test of the whole suite must be in the smaller binary.
chosen() { ctest --test-dir "$1" -N -R "$tsan_tests" | sed -n 's/^Total Tests: //p'; }
if [ "$(chosen build/tsan-suites)" != "$(chosen build/dev)" ]; then
    echo "the ThreadSanitizer build has $(chosen build/tsan-suites) of the $(chosen build/dev) chosen tests:" \
        "tsan_files in scripts/test.sh misses a file of tsan_tests" >&2
    exit 1
fi
ctest --test-dir build/tsan-suites --output-on-failure -j "$jobs" -R "$tsan_tests"

if ls fuzz/*_fuzz.cpp >/dev/null 2>&1; then
    step "fuzz"
    cmake --preset fuzz -DWH_PREBUILT_ASSETS="$dev_assets"
    cmake --build --preset fuzz -j "$jobs"
    # One minute in all, shared among the fuzzers.
    fuzzers=(fuzz/*_fuzz.cpp)
    seconds=$((60 / ${#fuzzers[@]}))
    for src in "${fuzzers[@]}"; do
        name=$(basename "$src" .cpp)
        corpus_seed="fuzz/corpus/${name%_fuzz}"
        work="build/fuzz/corpus-${name}"
        mkdir -p "$work"
        echo "fuzzing $name for $seconds s"
        "build/fuzz/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 "$work" "$corpus_seed"
    done
fi

step "done"
