#!/usr/bin/env bash
# The game beside its floor, measured from outside in one run: a bare SDL2
# program (bench/floor.cpp: a 1080 x 1920 window, one PNG, one font, frames
# presented) and, where Debian's `love` is installed, LOVE doing the same
# (bench/love_floor). Each figure is the median of RUNS runs of each program;
# the ratios are the game's over the floor's. A probe preloaded into each
# program (bench/frame_probe.cpp) times it at the frames it presents, so no
# program needs to cooperate.
#   bench/at_the_floor.sh [RUNS]          (default 5; needs build/release)
# Also the peak memory of a window on the title beside the floor's window,
# and the textures one scene shows at its start (the allowance a play-through
# may hold beyond the floor). Prints the figures and a PASS or FAIL line for
# each goal: those at the floor (with no frame over 16 ms in a window on any
# scene switch the game has: kk_draw_bench --gl), then the budgets with the
# art in (cold start within 2 x the floor, a play-through within 150 MB, a
# room change's frame within 8 ms). Takes about 8 minutes with RUNS = 3.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
runs="${1:-5}"
rel="$root/build/release"
game="$rel/kingskey"
floor="$rel/bench/kk_floor"
probe="$rel/bench/libkk_frame_probe.so"
for f in "$game" "$floor" "$probe" "$rel/bench/kk_playthrough_script"; do
  [[ -e "$f" ]] || { echo "at_the_floor: $f is missing; build the release preset first" >&2; exit 1; }
done
# LOVE is looked for and, as root on Debian, installed for the run.
if ! command -v love >/dev/null && [[ $(id -u) == 0 ]] && command -v apt-get >/dev/null; then
  apt-get install -y love >/dev/null 2>&1 || true
fi
have_love=0
command -v love >/dev/null && have_love=1
picture="$root/assets/art/png/title/background.png"

tmp="$(mktemp -d)"
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
display=":$((120 + RANDOM % 300))"
Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

# A save past the opening, standing in the great hall (room 15), the view
# with the most objects, fixtures and sockets.
hall="$tmp/hall"
mkdir -p "$hall"
printf '{"format": "kingskey-save", "version": 1, "values": {"MapNo": 15, "OpningDemo": true, "BGMStart": true}}' \
  >"$hall/SaveFile.es3"

fresh() { local d="$tmp/saves.$RANDOM$RANDOM"; mkdir -p "$d"; echo "$d"; }
hall_copy() { local d; d="$(fresh)"; cp "$hall/SaveFile.es3" "$d/"; echo "$d"; }

# probe MODE DRIVER COMMAND...: runs COMMAND with the probe; prints its figures.
# DRIVER is "gl" (the window under Xvfb, the renderer SDL picks) or "soft"
# (SDL's dummy video driver: the software renderer, offscreen).
probe() {
  local mode="$1" driver="$2"; shift 2
  local out="$tmp/probe.$RANDOM" args=() a
  : >"$out"
  # @FRESH@ is a new save folder, @HALL@ one holding the great hall's save.
  for a in "$@"; do
    case "$a" in
      @FRESH@) args+=("$(fresh)") ;;
      @HALL@) args+=("$(hall_copy)") ;;
      *) args+=("$a") ;;
    esac
  done
  (
    export KK_PROBE_MODE="$mode" KK_PROBE_OUT="$out" LD_PRELOAD="$probe"
    if [[ "$driver" == soft ]]; then export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software; else export DISPLAY="$display"; fi
    export KK_PROBE_T0="$EPOCHREALTIME"
    exec timeout 60 "${args[@]}"
  ) >/dev/null 2>&1 || true
  cat "$out"
  rm -f "$out"
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print v[int((NR + 1) / 2)] }'; }

# figure KEY MODE DRIVER COMMAND...: the median of KEY over the runs.
figure() {
  local key="$1"; shift
  for _ in $(seq "$runs"); do probe "$@" | awk -v k="$key" '$1 == k { print $2 }'; done | median
}


# LOVE must really draw the floor: a script that fails to load (a file LOVE
# cannot open, say) leaves it on its error screen, which runs at ten frames a
# second and would be timed in place of the floor. Two frames, then out: a
# clean exit says the picture and the font were loaded.
if (( have_love )); then
  if ! DISPLAY="$display" timeout 20 love "$root/bench/love_floor" "$picture" 2 >/dev/null 2>"$tmp/love.err" \
      || grep -q '^Error' "$tmp/love.err"; then
    echo "at_the_floor: LOVE did not draw the floor, so it is left out:" >&2
    sed 's/^/  /' "$tmp/love.err" | head -5 >&2
    have_love=0
  fi
fi

game_title=("$game" --save-dir @FRESH@ --window-size 1080x1920)
game_hall=("$game" --save-dir @HALL@ --start-scene GameScene --window-size 1080x1920 --draw-every-frame)
love_floor=(love "$root/bench/love_floor" "$picture")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "nan" }'; }
goal() {  # goal TEXT VALUE LIMIT
  awk -v t="$1" -v v="$2" -v l="$3" 'BEGIN { printf "%s  %s (%s, at most %s)\n", (v <= l ? "PASS" : "FAIL"), t, v, l }'
}
row() { printf '%-44s %10s %10s %10s %8s %8s\n' "$@"; }

echo "King's Key at the floor: medians of $runs runs ($(nproc) cores, $(uname -m))"
echo
row "" game floor LOVE game/fl game/LOVE
row "" ---- ----- ---- ------- ---------

# Start to the first frame presented, and bytes read before it.
declare -A v
for d in gl soft; do
  v[start_game_$d]="$(figure start_ms start $d "${game_title[@]}")"
  v[start_floor_$d]="$(figure start_ms start $d "$floor" $([[ $d == soft ]] && echo --software))"
done
v[rchar_game]="$(figure rchar start gl "${game_title[@]}")"
v[rchar_floor]="$(figure rchar start gl "$floor")"
v[start_love_gl]=nan; v[rchar_love]=nan; v[cpu_love_gl]=nan
if (( have_love )); then
  v[start_love_gl]="$(figure start_ms start gl "${love_floor[@]}")"
  v[rchar_love]="$(figure rchar start gl "${love_floor[@]}")"
fi
# The CPU time (every thread) spent by then: on a busy machine the clock
# counts time spent waiting for a core, this does not.
for d in gl soft; do
  v[scpu_game_$d]="$(figure start_cpu_ms start $d "${game_title[@]}")"
  v[scpu_floor_$d]="$(figure start_cpu_ms start $d "$floor" $([[ $d == soft ]] && echo --software))"
done
v[scpu_love_gl]=nan
(( have_love )) && v[scpu_love_gl]="$(figure start_cpu_ms start gl "${love_floor[@]}")"
for d in gl soft; do
  l="${v[start_love_$d]:-nan}"
  row "start to first frame, ms ($d)" "${v[start_game_$d]}" "${v[start_floor_$d]}" "$l" \
    "$(ratio "${v[start_game_$d]}" "${v[start_floor_$d]}")" "$(ratio "${v[start_game_$d]}" "$l")"
done
for d in gl soft; do
  l="${v[scpu_love_$d]:-nan}"
  row "CPU to first frame, ms ($d)" "${v[scpu_game_$d]}" "${v[scpu_floor_$d]}" "$l" \
    "$(ratio "${v[scpu_game_$d]}" "${v[scpu_floor_$d]}")" "$(ratio "${v[scpu_game_$d]}" "$l")"
done
row "bytes read before the first frame, MB" "$(ratio "${v[rchar_game]}" 1048576)" "$(ratio "${v[rchar_floor]}" 1048576)" \
  "$(ratio "${v[rchar_love]}" 1048576)" "$(ratio "${v[rchar_game]}" "${v[rchar_floor]}")" "$(ratio "${v[rchar_game]}" "${v[rchar_love]}")"

# Whole-process CPU per frame, drawing every frame: the game in the great
# hall, the floor and LOVE their one screen; 60 frames of warming up, then 300.
for d in gl soft; do
  v[cpu_game_$d]="$(figure cpu_ms_per_frame frames:60:300 $d "${game_hall[@]}")"
  v[cpu_floor_$d]="$(figure cpu_ms_per_frame frames:60:300 $d "$floor" $([[ $d == soft ]] && echo --software))"
done
(( have_love )) && v[cpu_love_gl]="$(figure cpu_ms_per_frame frames:60:300 gl "${love_floor[@]}")"
for d in gl soft; do
  l="${v[cpu_love_$d]:-nan}"
  row "CPU per frame, great hall, ms ($d)" "${v[cpu_game_$d]}" "${v[cpu_floor_$d]}" "$l" \
    "$(ratio "${v[cpu_game_$d]}" "${v[cpu_floor_$d]}")" "$(ratio "${v[cpu_game_$d]}" "$l")"
done

# Peak memory (the process's own high-water mark, VmHWM) of a whole
# play-through drawn offscreen by the headless runner, against the floor
# presenting 300 frames offscreen; and headless start.
shot="$tmp/shot.png"
"$rel/bench/kk_playthrough_script" "$shot" >"$tmp/play.txt" 2>/dev/null
peak() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }
for _ in $(seq "$runs"); do
  SDL_VIDEODRIVER=dummy peak "$game" headless --save-dir "$(fresh)" --script "$tmp/play.txt"
done | median >"$tmp/peak_game"
for _ in $(seq "$runs"); do SDL_VIDEODRIVER=dummy peak "$floor" --software --frames 300; done | median >"$tmp/peak_floor"
v[peak_game]="$(awk '{ printf "%.1f", $1 / 1024 }' "$tmp/peak_game")"
v[peak_floor]="$(awk '{ printf "%.1f", $1 / 1024 }' "$tmp/peak_floor")"
row "peak RSS, whole play-through, MB (soft)" "${v[peak_game]}" "${v[peak_floor]}" "" "$(ratio "${v[peak_game]}" "${v[peak_floor]}")" ""

# The same in a window (gl): the game on the title for 10 s, which holds the
# title's pictures and the game's first ones read ahead, against the floor's
# window presenting 300 frames.
for _ in $(seq "$runs"); do
  DISPLAY="$display" peak "$game" --save-dir "$(fresh)" --window-size 1080x1920 --quit-after 10
done | median >"$tmp/wpeak_game"
for _ in $(seq "$runs"); do DISPLAY="$display" peak "$floor" --frames 300; done | median >"$tmp/wpeak_floor"
v[wpeak_game]="$(awk '{ printf "%.1f", $1 / 1024 }' "$tmp/wpeak_game")"
v[wpeak_floor]="$(awk '{ printf "%.1f", $1 / 1024 }' "$tmp/wpeak_floor")"
row "peak RSS, window on the title 10 s, MB (gl)" "${v[wpeak_game]}" "${v[wpeak_floor]}" "" "$(ratio "${v[wpeak_game]}" "${v[wpeak_floor]}")" ""

# One scene's textures: what each scene shows at its start and keeps in its
# picture lists, decoded (4 bytes a pixel); the largest scene's is the
# allowance a play-through may hold beyond the floor.
python3 - "$root/assets" >"$tmp/scenes" <<'PY'
import json, struct, sys
assets = sys.argv[1]
def size(file):
    with open(f"{assets}/{file}", "rb") as f:
        w, h = struct.unpack(">II", f.read(24)[16:24])
    return w * h * 4
for name in ["TitleScene", "GameScene", "End1Scene", "End2Scene", "End3Scene"]:
    with open(f"{assets}/scenes/{name}.json") as f:
        scene = json.load(f)
    files = set()
    def walk(o, shown):
        shown = shown and o.get("active", True) and not o.get("debug_only", False)
        if shown and "picture" in o.get("visual", {}):
            files.add(o["visual"]["picture"])
        for c in o.get("children", []):
            walk(c, shown)
    for o in scene["objects"]:
        walk(o, True)
    for pictures in (scene.get("picture_lists") or {}).values():
        for v in pictures:
            if v and "picture" in v:
                files.add(v["picture"])
    print(name, "%.1f" % (sum(size(f) for f in files) / 1048576))
PY
v[scene_mb]="$(sort -k2 -g "$tmp/scenes" | tail -1 | awk '{ print $2 }')"
v[scene_name]="$(sort -k2 -g "$tmp/scenes" | tail -1 | awk '{ print $1 }')"
row "one scene's textures (${v[scene_name]}), MB" "${v[scene_mb]}" "" "" "" ""

# Headless start: the runner to the title and out, no window.
for _ in $(seq $((runs * 4))); do
  d="$(fresh)"
  s="$EPOCHREALTIME"
  "$game" headless --save-dir "$d" </dev/null >/dev/null
  awk -v a="$s" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
done | median >"$tmp/headless"
v[headless]="$(cat "$tmp/headless")"
row "headless start to the title, ms" "${v[headless]}" "" "" "" ""

# The largest save the loader takes (1 MiB of keys), read at the start: the
# runner's CPU time (user and system) to the game scene with it, less that
# with a normal save, so that other work on the machine does not count.
printf '{"format": "kingskey-save", "version": 1, "values": {"MapNo": 1, "OpningDemo": true' >"$tmp/big.es3"
awk 'BEGIN { s = ""; n = 0; while (length(s) < 1048400) { s = s sprintf(", \"k%d\": true", n++) } printf "%s}}\n", s }' >>"$tmp/big.es3"
for _ in $(seq "$runs"); do
  big="$(fresh)"; cp "$tmp/big.es3" "$big/SaveFile.es3"
  small="$(fresh)"; printf '{"format": "kingskey-save", "version": 1, "values": {"MapNo": 1, "OpningDemo": true}}' >"$small/SaveFile.es3"
  TIMEFORMAT='%3U %3S'
  a="$( { time "$game" headless --start-scene GameScene --save-dir "$big" </dev/null >/dev/null; } 2>&1)"
  b="$( { time "$game" headless --start-scene GameScene --save-dir "$small" </dev/null >/dev/null; } 2>&1)"
  echo "$a $b" | awk '{ printf "%.2f\n", (($1 + $2) - ($3 + $4)) * 1000 }'
done | median >"$tmp/bigsave"
v[bigsave]="$(cat "$tmp/bigsave")"
row "largest save, extra CPU at start, ms" "${v[bigsave]}" "" "" "" ""

# The drawing path and the scene switch, from kk_draw_bench (the software
# renderer offscreen, and the window's GL under Xvfb).
draw_bench="$rel/bench/kk_draw_bench"
if [[ -x "$draw_bench" ]]; then
  # Line-buffered: the bench forks its children, which must not inherit
  # (and write again) lines it has not flushed yet.
  DISPLAY="$display" stdbuf -oL "$draw_bench" --gl >"$tmp/draw" 2>/dev/null || true
  echo
  echo "kk_draw_bench --gl:"
  sed 's/^/  /' "$tmp/draw"
  # The room change's budget is the game thread's own time in its slowest
  # frame (the clock's figure, room_change_worst_gl_ms, also counts Mesa's
  # threads and the wait for a core).
  v[room]="$(awk '$1 == "room_change_worst_gl_game_thread_ms" { print $2; exit }' "$tmp/draw")"
fi

echo
goal "start to first frame, game / floor (gl)" "$(ratio "${v[start_game_gl]}" "${v[start_floor_gl]}")" 1.2
goal "start to first frame, game / floor (soft)" "$(ratio "${v[start_game_soft]}" "${v[start_floor_soft]}")" 1.2
goal "CPU per frame, game / floor (gl)" "$(ratio "${v[cpu_game_gl]}" "${v[cpu_floor_gl]}")" 1.2
goal "CPU per frame, game / floor (soft)" "$(ratio "${v[cpu_game_soft]}" "${v[cpu_floor_soft]}")" 1.2
if (( have_love )); then
  goal "CPU per frame, game / LOVE (gl)" "$(ratio "${v[cpu_game_gl]}" "${v[cpu_love_gl]}")" 1.0
else
  echo "SKIP  CPU per frame against LOVE: love is not installed"
fi
allow() { awk -v f="$1" -v s="${v[scene_mb]}" 'BEGIN { printf "%.1f", 1.2 * f + s }'; }
goal "peak RSS, play-through, MB (soft; 1.2 x the floor's ${v[peak_floor]} + one scene's textures ${v[scene_mb]})" \
  "${v[peak_game]}" "$(allow "${v[peak_floor]}")"
goal "peak RSS, window on the title, MB (gl; 1.2 x the floor's ${v[wpeak_floor]} + one scene's textures ${v[scene_mb]})" \
  "${v[wpeak_game]}" "$(allow "${v[wpeak_floor]}")"
goal "headless start, ms" "${v[headless]}" 10
goal "largest save, extra CPU at start, ms" "${v[bigsave]}" 50
# Every scene switch: its slowest frame in a window, on the clock (the game
# thread's own share beside it).
switch_goal() {  # switch_goal KEY TEXT
  local clock thread
  clock="$(awk -v k="$1_gl_ms" '$1 == k { print $2; exit }' "$tmp/draw" 2>/dev/null)"
  thread="$(awk -v k="$1_gl_game_thread_ms" '$1 == k { print $2; exit }' "$tmp/draw" 2>/dev/null)"
  if [[ -n "$clock" ]]; then
    goal "slowest frame, $2, ms (gl; game thread ${thread:-?})" "$clock" 16
  else
    echo "SKIP  slowest frame, $2: kk_draw_bench printed no figure"
  fi
}
switch_goal scene_switch_worst "title to a new game"
switch_goal continue_room15_worst "title to a game saved in the great hall"
switch_goal back_to_title_worst "game back to the title (settings)"
switch_goal restart_worst "restart to the title (settings)"
for n in 1 2 3; do
  switch_goal "result_to_end${n}_worst" "result screen to ending $n"
  switch_goal "end${n}_to_title_worst" "ending $n to the title"
done
echo
echo "Budgets with the art in (the title takes taps from its first frame):"
goal "cold start to the interactive title, game / floor (gl)" "$(ratio "${v[start_game_gl]}" "${v[start_floor_gl]}")" 2
goal "cold start to the interactive title, game / floor (soft)" "$(ratio "${v[start_game_soft]}" "${v[start_floor_soft]}")" 2
goal "peak RSS of the whole play-through, MB (soft)" "${v[peak_game]}" 150
if [[ -n "${v[room]:-}" ]]; then
  goal "slowest frame of a room change on the game thread, ms (gl)" "${v[room]}" 8
else
  echo "SKIP  room change frame: kk_draw_bench printed no figure"
fi
exit 0
