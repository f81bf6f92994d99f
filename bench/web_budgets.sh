#!/usr/bin/env bash
# Measures the web build's budgets in headless Chromium on a phone screen:
# the download sizes, page load to the interactive title (first and later
# visit) and the game thread's time per frame in the great hall. Builds the
# site first.
#   bench/web_budgets.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh >/dev/null
cd build/web/site
first=0
for f in kingskey.wasm kingskey.data kingskey.js kingskey-more.data kingskey-more.js; do
  gz="$(gzip -9 -c "$f" | wc -c)"
  printf '%s: %s bytes, %s gzipped\n' "$f" "$(stat -c %s "$f")" "$gz"
  case "$f" in kingskey-more.*) ;; *) first=$((first + gz)) ;; esac
done
printf 'first download (wasm, data, js), gzipped: %s bytes\n' "$first"
cd ../../../tests/web
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error
KINGSKEY_BUDGET_RUNS="${1:-5}" exec node budgets.mjs
