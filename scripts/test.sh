#!/usr/bin/env bash
# Sets up (packages, builds) and runs every test: the debug build, then the
# address + undefined-behaviour sanitizer build (the random player and the
# softlock search included), the content check, the threaded paths under the
# thread sanitizer, the fuzz targets, and the web build in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== content check"
build/dev/kingskey check-content
# The threaded paths (the save writer, the advertising worker, the hand-over
# of advert callbacks to the frame loop, scenes parsed and their pictures
# read ahead) under the thread sanitizer.
echo "== thread sanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target test_platform test_engine test_hints
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
build/tsan/tests/platform/test_platform --gtest_brief=1 --gtest_filter='BackgroundSaves.*:AdHandOver.*:SaveFile.*'
build/tsan/tests/engine/test_engine --gtest_brief=1 --gtest_filter='AdService.*:*SceneCache.*:ScenesReadied.*'
build/tsan/tests/hints/test_hints --gtest_brief=1 --gtest_filter='RewardedAdvert.*'
unset TSAN_OPTIONS
# The loaders under clang's libFuzzer, KK_FUZZ_SECONDS each (30 by default).
echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_save_loader fuzz_scene_loader fuzz_script_reader
scripts/fuzz.sh "${KK_FUZZ_SECONDS:-30}"
echo "== web build"
scripts/web.sh
echo "== web tests (Chromium, phone screen)"
scripts/web-test.sh
