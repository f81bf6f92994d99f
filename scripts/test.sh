#!/usr/bin/env bash
# Sets up (packages, builds) and runs every test: the debug build, then the
# address + undefined-behaviour sanitizer build.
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
# The loaders under clang's libFuzzer, KK_FUZZ_SECONDS each (30 by default).
echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_save_loader fuzz_scene_loader fuzz_script_reader
scripts/fuzz.sh "${KK_FUZZ_SECONDS:-30}"
