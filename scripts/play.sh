#!/usr/bin/env bash
# Sets up (packages, build) and starts the game.
#   scripts/play.sh --web [PORT]   builds the web version and serves it on
#                                  http://127.0.0.1:PORT/ (8080)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${1:-}" = "--web" ]; then
  scripts/web.sh
  exec node tools/web/serve.mjs build/web/site "${2:-8080}"
fi
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target kingskey
exec build/release/kingskey "$@"
