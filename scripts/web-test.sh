#!/usr/bin/env bash
# Runs the browser tests of the web build (build/web/site, from
# scripts/web.sh) in Debian's Chromium, headless. Installs the test's one npm
# package (playwright-core, no browser download) from its lock file.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"
if [ ! -f node_modules/.package-lock.json ] || ! cmp -s package-lock.json node_modules/.kingskey-lock; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.kingskey-lock
fi
exec node --test "$@"
