#!/usr/bin/env bash
# Sets up (packages, build) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target kingskey
exec build/release/kingskey "$@"
