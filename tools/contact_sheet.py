#!/usr/bin/env python3
"""Renders every screen of the game to PNGs and one HTML page showing them.

Each shot is one run of the headless runner from a prepared save file: the
title's timeline, the opening's story panels, every room in three states
(all closed; all open holding the treasures A; all open holding the copies
B), every close-up, lock and panel a room's controls open in each state,
the twenty item close-ups, the settings, language, restart and exit
questions, the hint question and board, the medals and the three gallery
pages, the escape and the result room (with the treasures and with the
copies), and the three endings; then the screens with the most words once
in each of the seven languages side by side, so that text running out of
its box or a glyph the fonts lack shows. Adverts are answered (--ads fill);
the stand-in banner and the hint's rewarded advert are drawn by the windowed
game under a virtual screen, the full-screen adverts in every language by
kk_advert_shots (built beside the game).
With --ocr every shot is read by tesseract and any word that looks
like an internal name (a slot, a handler, a group) is listed.

    tools/contact_sheet.py [--kingskey build/dev/kingskey] [--out build/contact-sheet] [--ocr]

The output is not committed; open OUT/index.html.
"""
import argparse
import concurrent.futures
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOMS = [1, 2, 3, 4, 9, 10, 11, 12, 14, 15]
# The box room's four views, each reached by going down from the
# first-floor room above it: (view, room above, moves).
BOX_ROOM = [(str(4 + n), n, ["PushButton_MapMove_Down"]) for n in range(1, 5)]
INTERNAL = re.compile(r"(PushButton|CI_|HintCI|UI_Item|MoveButton|[A-Za-z]+\d*_[A-Za-z0-9_]+|\w+\[\d+\]|map\d)")


# Names of the libraries and the sound font the credits name, as they are
# spelled: words a player may read, not internal names.
PRODUCTS = {"SDL_image", "SDL_mixer", "SDL_ttf", "FluidR3_GM"}


def saved_names():
    with open(os.path.join(ROOT, "src/core/game_fields.json")) as fh:
        return json.load(fh)["saved_flags"]


def variant_of(name):
    """A or B for a value about one variant of an item, else None."""
    m = re.search(r"(?:Item\d\d|_\d+)(A|B)(?:_ON|Get|ON)?$", name)
    return m.group(1) if m else None


def state_values(kind):
    """The saved values of one state of the castle: "closed" is a new game
    past its opening; "A" and "B" have every wall, box and gate open and
    every item and socket holding that variant."""
    values = {}
    for n in saved_names():
        if n in ("OpningDemo", "BGMStart"):
            values[n] = True
        elif kind not in ("A", "B") or re.search(r"Exit_|ShakeStart|Medal", n):
            values[n] = False
        else:
            v = variant_of(n)
            values[n] = v is None or v == kind
    return values


def mixed_values():
    """Every wall, box and gate open, items 1-5 the treasures and 6-10 the
    copies: the good grade."""
    values = state_values("A")
    for n, b in state_values("B").items():
        m = re.search(r"(?:Item|Use)(\d\d)", n)
        if m and int(m.group(1)) > 5 and variant_of(n):
            values[n] = b
    return values


def save_file(folder, kind, room):
    values = {"MapNo": room}
    values.update(mixed_values() if kind == "mixed" else state_values(kind))
    if kind == "doors":
        # Every first-floor centre wall open: the box room's four eyes and
        # its doors open; item 10 held, its socket empty.
        values = {"MapNo": room, **state_values("closed"), "flag_Item10A": True, "Map2_BoxDoor_Open": True}
        for n in range(1, 5):
            values["Map1_%dWallC_Open" % n] = True
            values["Map2BoxEye%02d_Open" % n] = True
    if kind in ("medals", "no medals"):
        # The collection opens once the first medal has been found.
        values = {"MapNo": room, **state_values("closed"), "flag_MedalStart": True}
        for i in range(1, 10):
            values["flag_Collect%02d" % i] = kind == "medals"
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "SaveFile.es3"), "w") as fh:
        json.dump({"format": "kingskey-save", "version": 1, "values": values}, fh)


def room_handlers(scene, room):
    """The tap handlers of the controls in a room (not the move controls)."""
    names = {1: "Room 1", 2: "Room 2", 3: "Room 3", 4: "Room 4", 9: "Gate room 9", 10: "Gate room 10",
             11: "Gate room 11", 12: "Gate room 12", 14: "Switch room", 15: "Great hall"}
    found = []

    def walk(objs, inside):
        for o in objs:
            here = inside or o["name"] == names.get(room)
            if here and o.get("on_tap"):
                found.append(o["on_tap"][0])
            walk(o.get("children", []), here)
    walk(scene["objects"], False)
    return sorted(set(found))


def shots(scene):
    """(id, caption, start scene, save state, room, script lines) of every shot."""
    out = []
    for t in (0.5, 3, 6, 9):
        out.append(("title_%04.1f" % t, "title at %gs" % t, "TitleScene", None, 0, ["wait %g" % t]))
    # The opening: its first picture under the start-up cover and after,
    # then each of the story's four panels, then the seal handed over.
    for t in (1, 3, 4.2, 5, 5.6, 7, 8):
        out.append(("opening_%04.1f" % t, "opening at %gs" % t, "GameScene", "new", 0, ["wait %g" % t]))
    for kind in ("closed", "A", "B"):
        for room in ROOMS:
            base = "%s_room%02d" % (kind, room)
            out.append((base, "room %d, %s" % (room, kind), "GameScene", kind, room, ["wait 3"]))
            for h in room_handlers(scene, room):
                out.append((base + "_" + h[len("PushButton_"):], "room %d, %s: %s" % (room, kind, h), "GameScene",
                            kind, room, ["wait 3", "call " + h, "wait 1.5"]))
        for name, above, moves in BOX_ROOM:
            out.append(("%s_room%s" % (kind, name), "box room %s, %s" % (name, kind), "GameScene", kind, above,
                        ["wait 3"] + ["call %s\nwait 3" % m for m in moves]))
    for n in range(1, 11):
        for look in ("OFF", "A_ON", "B_ON"):
            out.append(("item%02d_%s" % (n, look), "item %d close-up %s" % (n, look), "GameScene", "closed", 1,
                        ["wait 3", "call PushButton_UI_Item%02d%s" % (n, look), "wait 1"]))
    panels = [("settings", ["call PushButton_UI_Setting"]),
              ("language", ["call PushButton_UI_Setting", "wait 0.5", "call PushButton_LanguageSetting"]),
              ("restart", ["call PushButton_UI_Setting", "wait 0.5", "call PushButton_Restart"]),
              ("hints_question", ["call PushButton_ADCheck_Hints"]),
              ]
    for name, lines in panels:
        out.append((name, name.replace("_", " "), "GameScene", "closed", 1, ["wait 3"] + lines + ["wait 1"]))
    out.append(("medals_none", "no medal yet", "GameScene", "no medals", 1, ["wait 3", "call PushButton_UI_CollectON",
                                                                           "wait 1"]))
    out.append(("medals_all", "all medals", "GameScene", "medals", 1, ["wait 3", "call PushButton_UI_CollectON",
                                                                       "wait 1"]))
    opened = ["wait 3", "call PushButton_UI_CollectON", "wait 1"]
    for page in (2, 3):
        out.append(("gallery_page%d" % page, "gallery page %d" % page, "GameScene", "medals", 1,
                    opened + ["call PushButton_Gallery0%dMenu" % page, "wait 1"]))
    for page in (1, 2, 3):
        for n in range(1, 10):
            menu = [] if page == 1 else ["call PushButton_Gallery0%dMenu" % page, "wait 1"]
            out.append(("gallery%d_%d" % (page, n), "gallery page %d, picture %d" % (page, n), "GameScene",
                        "medals", 1, opened + menu + ["call PushButton_Gallery0%d_0%d" % (page, n), "wait 1"]))
    for e in (1, 2, 3):
        # The cover over the picture until ten seconds, then the picture.
        for t in (1, 6, 12):
            out.append(("end%d_%02d" % (e, t), "ending %d at %gs" % (e, t), "End%dScene" % e, None, 0, ["wait %g" % t]))
    # The way out of the great hall: the question, the escape and the result
    # room, with the treasures (A) and with the copies (B).
    for kind in ("A", "B", "mixed"):
        if kind != "mixed":
            out.append(("exit_%s_question" % kind, "exit question, %s" % kind, "GameScene", kind, 15,
                        ["wait 3", "call PushButton_Map5_1_ExitCheck", "wait 1"]))
        for t in ESCAPE_TIMES if kind == "A" else (28,):
            out.append(("exit_%s_%04.1f" % (kind, t), "escape with %s at %gs" % (kind, t), "GameScene", kind, 15,
                        ESCAPE + ["wait %g" % t]))
    # The hint board as a hint opens it: the question, then the board at once
    # (the advert's reward is given by the script).
    out.append(("hints_board", "hint board", "GameScene", "closed", 1, HINT_BOARD))
    out.append(("hints_board_full", "hint board, a page of each kind", "GameScene", "closed", 1, HINT_BOARD_FULL))
    return out


# The locks, each opened from its room in a new game: (lock, room, the
# handler that opens it, wheels, symbols on a wheel).
LOCKS = [(1, 1, "Map1_1_Ans01", 4, 8), (2, 2, "Map1_2_Ans02", 4, 10), (3, 3, "Map1_3_Ans03", 4, 8),
         (4, 4, "Map1_4_Ans04", 4, 8), (5, 14, "Map4_1_BoxL01", 4, 8), (6, 14, "Map4_1_BoxR01", 4, 8),
         (7, 1, "Map1_1_Ans07", 4, 10), (8, 2, "Map1_2_Ans08", 5, 10), (9, 3, "Map1_3_Ans09", 3, 10),
         (10, 4, "Map1_4_Ans10", 4, 8), (11, 9, "Map3_1_Ans11", 1, 5), (12, 10, "Map3_2_Ans12", 4, 8),
         (13, 11, "Map3_3_Ans13", 0, 0), (14, 12, "Map3_4_Ans14", 4, 12), (15, 15, "Map5_1_Ans15", 7, 8)]


def room_shots():
    """Room states and close-ups the state shots above do not reach: the
    box room with its doors open and its socket empty, and every lock with
    its wheels turned, so that each symbol of each wheel shows once (wheel
    k turned to position start + k), the gate locks' code panels opened,
    and the switch lock with switches thrown."""
    out = []
    # Doors open (all four centre walls open upstairs), nothing in the socket.
    out.append(("open_room5", "box room 5, doors open, socket empty", "GameScene", "doors", 1,
                ["wait 3", "call PushButton_MapMove_Down", "wait 4"]))
    for lock, room, opener, wheels, count in LOCKS:
        head = ["wait 3", "call PushButton_" + opener, "wait 1"]
        if 7 <= lock <= 10:
            head += ["call PushButton_CI_Ans%02dInput_Open" % lock, "wait 1"]
        if lock == 13:
            # switch k thrown k times round its three looks
            taps = []
            look = [0] * 9
            for k in range(9):
                for _ in range(k % 3):
                    taps += ["call PushButton_Ans13_Button%d_%d" % (k + 1, look[k]), "wait 0.2"]
                    look[k] = {0: 1, 1: 2, 2: 1}[look[k]] if k < 8 else {0: 2, 1: 2, 2: 1}[look[k]]
            out.append(("lock13_thrown", "lock 13, switches thrown", "GameScene", "closed", room, head + taps + ["wait 1"]))
            continue
        for start in range(0, count, wheels):
            taps = []
            for k in range(wheels):
                taps += ["call PushButton_Ans%d_%d\nwait 0.15" % (lock, k + 1)] * ((start + k) % count)
            out.append(("lock%02d_from%02d" % (lock, start), "lock %d, wheels at %d and on" % (lock, start), "GameScene",
                        "closed", room, head + taps + ["wait 1"]))
    return out


ESCAPE = ["wait 3", "call PushButton_Map5_1_ExitCheck", "wait 1", "call PushButton_ExitCheck_Yes"]
# The tunnel at 3 s, then its rocks falling (3.1 to 4.6 s) and lying.
ESCAPE_TIMES = (1, 3, 3.4, 3.9, 4.3, 4.6, 6, 10, 16, 21, 25, 28)
# The hint board over the first room's gem lock, paid for by an advert.
HINT_BOARD = ["wait 3", "tap PushButton_Map1_1_Ans01", "wait 1", "ad rewarded loaded", "tap PushButton_ADCheck_Hints",
              "wait 1", "tap PushButton_ADCheck_Watch", "wait 0.2", "ad rewarded reward", "ad rewarded closed", "wait 2"]
# The hint board with a page of each family: an item's empty close-up
# (item 5), a variant's close-up (item 7), then a lock (the gem lock), the
# pages with the most words of their families.
HINT_BOARD_FULL = ["wait 3", "call PushButton_UI_Item05OFF", "wait 0.5", "call PushButton_UI_Item07A_ON", "wait 0.5",
                   "call PushButton_Map1_1_Ans01", "wait 1"] + HINT_BOARD[3:]
LANGUAGES = ["Japanese", "English", "ChineseTraditional", "ChineseSimplified", "Korean", "Russian", "Spanish"]


def language_shots():
    """The screens with the most words, once in every language: text that
    runs out of its box or a glyph the fonts lack shows side by side."""
    out = []
    for lang in LANGUAGES:
        for sid, caption, start, kind, room, lines in (
                ("title", "title", "TitleScene", None, 0, ["wait 9"]),
                ("opening", "opening", "GameScene", "new", 0, ["wait 3"]),
                ("settings", "settings", "GameScene", "closed", 1, ["wait 3", "call PushButton_UI_Setting", "wait 1"]),
                ("hints", "hint board", "GameScene", "closed", 1, HINT_BOARD),
                ("hints_full", "hint board, a page of each kind", "GameScene", "closed", 1, HINT_BOARD_FULL),
                ("item", "item close-up", "GameScene", "closed", 1, ["wait 3", "call PushButton_UI_Item01A_ON",
                                                                     "wait 1"]),
                ("gallery", "gallery picture", "GameScene", "medals", 1,
                 ["wait 3", "call PushButton_UI_CollectON", "wait 1", "call PushButton_Gallery01_09", "wait 1"]),
                ("result", "result", "GameScene", "A", 15, ESCAPE + ["wait 28"]),
                ("result_copies", "result with the copies", "GameScene", "B", 15, ESCAPE + ["wait 28"]),
                ("end", "ending", "End2Scene", None, 0, ["wait 12"]),
                ("end3", "ending 3", "End3Scene", None, 0, ["wait 12"]),
                ("title_start", "title", "TitleScene", None, 0, ["wait 3"]),
                ("language", "language", "GameScene", "closed", 1,
                 ["wait 3", "call PushButton_UI_Setting", "wait 0.5", "call PushButton_LanguageSetting", "wait 1"]),
                ("restart", "restart question", "GameScene", "closed", 1,
                 ["wait 3", "call PushButton_UI_Setting", "wait 0.5", "call PushButton_Restart", "wait 1"]),
                ("hints_question", "hint question", "GameScene", "closed", 1,
                 ["wait 3", "call PushButton_ADCheck_Hints", "wait 1"]),
                ("exit_question", "exit question", "GameScene", "A", 15,
                 ["wait 3", "call PushButton_Map5_1_ExitCheck", "wait 1"]),
                ("escape", "escape", "GameScene", "A", 15, ESCAPE + ["wait 6"]),
                ("escape_out", "out of the castle", "GameScene", "A", 15, ESCAPE + ["wait 16"]),
                ("medals", "medals", "GameScene", "medals", 1, ["wait 3", "call PushButton_UI_CollectON", "wait 1"]),
                ("medals_none", "no medal yet", "GameScene", "no medals", 1,
                 ["wait 3", "call PushButton_UI_CollectON", "wait 1"]),
                ("gallery_page", "gallery page 3", "GameScene", "medals", 1,
                 ["wait 3", "call PushButton_UI_CollectON", "wait 1", "call PushButton_Gallery03Menu", "wait 1"]),
                ("item_empty", "item close-up, not found", "GameScene", "closed", 1,
                 ["wait 3", "call PushButton_UI_Item06OFF", "wait 1"]),
                ("item_copy", "item close-up, copy", "GameScene", "B", 1,
                 ["wait 3", "call PushButton_UI_Item10B_ON", "wait 1"])):
            out.append(("lang_%s_%s" % (lang, sid), "%s: %s" % (lang, caption), start, kind, room, lines, lang))
    return out


ASSETS = os.path.join(ROOT, "assets")


def run_shot(kingskey, outdir, shot):
    sid, caption, start, kind, room, lines = shot[:6]
    language = shot[6] if len(shot) > 6 else None
    with tempfile.TemporaryDirectory(prefix="kk-sheet-") as tmp:
        if kind and kind != "new":
            save_file(tmp, kind, room)
        png = os.path.join(outdir, sid + ".png")
        script = "\n".join(lines + ["screenshot " + png]) + "\n"
        env = dict(os.environ, KINGSKEY_ASSETS=ASSETS)
        cmd = [kingskey, "headless", "--start-scene", start, "--save-dir", tmp, "--ads", "fill"]
        if language:
            cmd += ["--device-language", language]
        run = subprocess.run(cmd,
                             input=script, capture_output=True, text=True, env=env)
        faults = [l for l in run.stdout.splitlines() if " fault " in l]
        return sid, caption, run.returncode, faults


# Shots of the windowed game under a virtual screen (xvfb-run): the stand-in
# adverts are drawn there only. Each: id, caption, seconds to run, then taps
# as (delay, x, y) in logical pixels (the hint button, then the watch control).
WINDOW_SHOTS = [("advert_banner", "test advert: the bottom banner", 6, []),
                ("advert_rewarded", "test advert: the hint's rewarded advert", 7,
                 [(2.5, 1002, 210), (1.5, 740, 1060)]),
                ("advert_rewarded_done", "test advert: the rewarded advert once it can be closed", 12,
                 [(2.5, 1002, 210), (1.5, 740, 1060)])]
WINDOW_SCRIPT = r"""
kk=$1; save=$2; png=$3; quit=$4; shift 4
"$kk" --start-scene GameScene --save-dir "$save" --ads fill --quit-after "$quit" --screenshot-on-quit "$png" \
  >/dev/null 2>&1 &
pid=$!
sleep 1.5
win=$(xdotool search --sync --onlyvisible --pid $pid | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
while [ $# -ge 3 ]; do
  sleep "$1"
  xdotool mousemove --window "$win" $(( $2 * WIDTH / 1080 )) $(( $3 * HEIGHT / 1920 )) click 1
  shift 3
done
wait $pid
"""


def run_window_shot(kingskey, outdir, shot):
    sid, caption, seconds, taps = shot
    if not shutil.which("xvfb-run") or not shutil.which("xdotool"):
        return sid, caption, 0, ["no xvfb-run or xdotool: not drawn"]
    with tempfile.TemporaryDirectory(prefix="kk-sheet-") as tmp:
        save_file(tmp, "closed", 1)
        png = os.path.join(outdir, sid + ".png")
        args = [str(v) for t in taps for v in t]
        env = dict(os.environ, KINGSKEY_ASSETS=ASSETS, SDL_AUDIODRIVER="dummy")
        run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", "bash", "-c", WINDOW_SCRIPT, "sheet",
                              kingskey, tmp, png, str(seconds)] + args, capture_output=True, text=True, env=env,
                             timeout=60)
        return sid, caption, run.returncode, []


# The full-screen adverts drawn by kk_advert_shots (the headless runner does
# not draw adverts, and no control of the game shows the interstitial): each
# while it counts down and once it can be closed, in every language.
ADVERT_SCREENS = [("interstitial", "test advert: full screen, counting down"),
                  ("interstitial_done", "test advert: full screen, can be closed"),
                  ("rewarded", "test advert: rewarded, counting down"),
                  ("rewarded_done", "test advert: rewarded, can be closed")]


def run_advert_shots(tool, outdir, language, prefix):
    """(id, caption, rc, faults) of the four advert screens in one language."""
    if not os.path.exists(tool):
        return [(prefix + n, c, 1, ["no " + tool]) for n, c in ADVERT_SCREENS]
    run = subprocess.run([tool, ASSETS, language, os.path.join(outdir, prefix)], capture_output=True, text=True)
    faults = [l for l in run.stderr.splitlines() if l.strip()]
    return [(prefix + n, ("%s: " % language if prefix.startswith("lang_") else "") + c, run.returncode, faults)
            for n, c in ADVERT_SCREENS]


def ocr(png):
    try:
        text = subprocess.run(["tesseract", png, "-", "-l", "eng"], capture_output=True, text=True).stdout
    except OSError:
        return []
    return sorted(set(m.group(0) for m in INTERNAL.finditer(text)) - PRODUCTS)


def main():
    global ASSETS
    ap = argparse.ArgumentParser()
    ap.add_argument("--kingskey", default=os.path.join(ROOT, "build/dev/kingskey"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build/contact-sheet"))
    ap.add_argument("--ocr", action="store_true")
    ap.add_argument("--only", help="only shots whose id contains this")
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"),
                    help="the game's assets folder (scenes, art, words)")
    args = ap.parse_args()
    ASSETS = args.assets
    with open(os.path.join(ASSETS, "scenes/GameScene.json")) as fh:
        scene = json.load(fh)
    todo = [s for s in shots(scene) + room_shots() + language_shots() if not args.only or args.only in s[0]]
    if os.path.isdir(args.out) and not args.only:
        shutil.rmtree(args.out)
    os.makedirs(args.out, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 2)) as pool:
        results = list(pool.map(lambda s: run_shot(args.kingskey, args.out, s), todo))
        windowed = [s for s in WINDOW_SHOTS if not args.only or args.only in s[0]]
        results += list(pool.map(lambda s: run_window_shot(args.kingskey, args.out, s), windowed))
        tool = os.path.join(os.path.dirname(args.kingskey), "kk_advert_shots")
        runs = [("English", "advert_")] + [(lang, "lang_%s_advert_" % lang) for lang in LANGUAGES]
        for found in pool.map(lambda r: run_advert_shots(tool, args.out, *r), runs):
            results += [f for f in found if not args.only or args.only in f[0]]
    rows = []
    bad = 0
    for sid, caption, rc, faults in results:
        png = os.path.join(args.out, sid + ".png")
        words = ocr(png) if args.ocr and os.path.exists(png) else []
        if rc != 0 or not os.path.exists(png):
            bad += 1
            print("%s: the runner failed (%d)" % (sid, rc))
        if words:
            print("%s: reads %s" % (sid, ", ".join(words)))
        rows.append((sid, caption, faults, words))
    with open(os.path.join(args.out, "index.html"), "w", encoding="utf-8") as fh:
        fh.write("<!doctype html><meta charset=utf-8><title>King's Key: every screen</title>\n"
                 "<style>body{background:#222;color:#ddd;font:13px sans-serif}figure{display:inline-block;"
                 "margin:6px;width:270px;vertical-align:top}img{width:270px;border:1px solid #555}"
                 ".f{color:#f88}td{vertical-align:top}td img{width:200px}</style>\n<h1>King's Key: every screen (%d)</h1>\n" % len(rows))
        langs = [r for r in rows if r[0].startswith("lang_")]
        rows = [r for r in rows if not r[0].startswith("lang_")]
        if langs:
            # One row per screen, one column per language.
            screens = sorted({r[0].split("_", 2)[2] for r in langs}, key=lambda x: [r[0].split("_", 2)[2]
                                                                                      for r in langs].index(x))
            by_id = {r[0]: r for r in langs}
            fh.write("<h2>Every language</h2>\n<table><tr>%s</tr>\n" % "".join(
                "<th>%s</th>" % html.escape(lang) for lang in LANGUAGES))
            for screen in screens:
                fh.write("<tr>")
                for lang in LANGUAGES:
                    sid = "lang_%s_%s" % (lang, screen)
                    r = by_id.get(sid)
                    note = "".join("<div class=f>%s</div>" % html.escape(f) for f in r[2]) if r else ""
                    if r and r[3]:
                        note += "<div class=f>reads: %s</div>" % html.escape(", ".join(r[3]))
                    fh.write("<td><a href='%s.png'><img loading=lazy src='%s.png'></a>%s</td>" % (sid, sid, note))
                fh.write("</tr>\n")
            fh.write("</table>\n<h2>Every screen</h2>\n")
        for sid, caption, faults, words in rows:
            fh.write("<figure><a href='%s.png'><img loading=lazy src='%s.png'></a><figcaption>%s%s%s</figcaption>"
                     "</figure>\n" % (sid, sid, html.escape(caption),
                                      "".join("<div class=f>%s</div>" % html.escape(f) for f in faults),
                                      "<div class=f>reads: %s</div>" % html.escape(", ".join(words)) if words else ""))
    print("%d shots in %s/index.html" % (len(rows), args.out))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
