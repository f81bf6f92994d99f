#!/usr/bin/env bash
# Measures the windowed game's CPU use under Xvfb, as a share of one core:
# the idle title screen and a room of the game scene standing still, with
# the renderer SDL picks and with the software renderer.
#   bench/idle_cpu.sh [BINARY] [SECONDS]
# (default build/release/kingskey, 20 s measured after 8 s of warming up).
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/kingskey}"
seconds="${2:-20}"
warm=8
tmp="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
ticks="$(getconf CLK_TCK)"

# CPU seconds (user + system) of a process so far.
cpu() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }

measure() {
  local what="$1" renderer="$2"; shift 2
  local saves="$tmp/saves-$RANDOM"
  mkdir -p "$saves"
  # A game past its opening, standing in the first room.
  printf '{"format": "kingskey-save", "version": 1, "values": {"MapNo": 1, "OpningDemo": true, "BGMStart": true}}' \
    >"$saves/SaveFile.es3"
  env ${renderer:+SDL_RENDER_DRIVER=$renderer} "$bin" --save-dir "$saves" --quit-after $((warm + seconds + 2)) "$@" 2>/dev/null &
  local pid=$!
  sleep "$warm"
  local a b
  a="$(cpu "$pid")"
  sleep "$seconds"
  b="$(cpu "$pid")"
  wait "$pid" || true
  awk -v a="$a" -v b="$b" -v s="$seconds" -v w="$what" -v r="${renderer:-default}" \
    'BEGIN { printf "%-28s %-9s %5.1f %% of a core\n", w, r, 100 * (b - a) / s }'
}

for renderer in "" software; do
  measure "title, idle" "$renderer"
  measure "first room, standing still" "$renderer" --start-scene GameScene
done
