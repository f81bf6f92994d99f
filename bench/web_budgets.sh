#!/usr/bin/env bash
# Measures the web build's budgets in headless Chromium on a phone screen:
# page load to the interactive title (first and later visit) and the game
# thread's time per frame in the great hall. Builds the site first.
#   bench/web_budgets.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh >/dev/null
cd build/web/site
for f in kingskey.wasm kingskey.data kingskey.js; do
  printf '%s: %s bytes, %s gzipped\n' "$f" "$(stat -c %s "$f")" "$(gzip -9 -c "$f" | wc -c)"
done
cd ../../../tests/web
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error
KINGSKEY_BUDGET_RUNS="${1:-5}" exec node budgets.mjs
