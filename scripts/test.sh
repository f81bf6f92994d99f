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
echo "== thread sanitizer"
scripts/tsan.sh "$jobs"
# The loaders under clang's libFuzzer, KK_FUZZ_SECONDS each (30 by default).
echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_save_loader fuzz_scene_loader fuzz_script_reader
scripts/fuzz.sh "${KK_FUZZ_SECONDS:-30}"
echo "== web build"
scripts/web.sh
echo "== web tests (Chromium, phone screen)"
scripts/web-test.sh
