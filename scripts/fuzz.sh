#!/usr/bin/env bash
# Runs the three fuzz targets side by side for SECONDS each (default 30),
# each from its seed corpus under fuzz/corpus/. New inputs the fuzzer finds
# go to a scratch folder, not into the repository; a crash, a broken rule or
# a hang stops with the input that caused it saved next to the scratch corpus.
#   scripts/fuzz.sh [SECONDS]      (after: cmake --preset fuzz && cmake --build --preset fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pids=()
for t in save_loader:save scene_loader:scene script_reader:script; do
  target="${t%%:*}" seeds="${t##*:}"
  mkdir -p "$work/$target"
  build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/$target-" -print_final_stats=1 "$work/$target" "fuzz/corpus/$seeds" \
    >"$work/$target.log" 2>&1 &
  pids+=("$!:$target")
done
status=0
for p in "${pids[@]}"; do
  if ! wait "${p%%:*}"; then
    target="${p##*:}"
    echo "fuzz_$target failed:"; tail -n 40 "$work/$target.log"
    ls "$work"/"$target"-* 2>/dev/null && cp "$work"/"$target"-* . 2>/dev/null || true
    status=1
  fi
done
for p in "${pids[@]}"; do
  target="${p##*:}"
  runs="$(grep -m1 'stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}')"
  echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s"
done
exit "$status"
