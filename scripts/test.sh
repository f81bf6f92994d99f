#!/usr/bin/env bash
# Sets up (packages, builds) and runs every test: the debug build, then the
# address + undefined-behaviour sanitizer build (the random player and the
# softlock search included), the content check, the threaded paths under the
# thread sanitizer, the fuzz targets, and the web build in a headless browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
# The web build's libraries are made beside the native builds and tests, at
# the lowest priority: a first build of them is mostly downloads and
# configure steps that keep one core busy, so it soaks up what the native
# stages leave idle and takes nothing from the tests' own timing. With the
# libraries cached it only copies them.
web_deps_log="$(mktemp)"
# In a process group of its own, so a failing stage ends it with its builds.
setsid nice -n 19 scripts/web.sh --deps >"$web_deps_log" 2>&1 &
web_deps=$!
trap 'kill -- -"$web_deps" 2>/dev/null || true; rm -f "$web_deps_log"' EXIT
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
web_deps_ok=0
wait "$web_deps" || web_deps_ok=$?
cat "$web_deps_log"
[ "$web_deps_ok" -eq 0 ] || { echo "the web libraries failed to build"; exit 1; }
scripts/web.sh
echo "== web tests (Chromium, phone screen)"
scripts/web-test.sh
