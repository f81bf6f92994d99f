#!/usr/bin/env python3
"""Builds the wireframe content of the five scenes from what the logic addresses.

Runs `kingskey discover-content` (every scene's controllers on the host
without content, every method run in several states) and writes
assets/scenes/NAME.json with every group slot, animation player and clip,
tween, sound-bank entry and picture list the logic names, and a control for
every tap handler. Each object carries a readable label. The "settings"
object of an existing scene file is kept as it is: other people edit it.

Re-run it whenever the logic changes:
    tools/gen_scenes.py --kingskey build/dev/kingskey
"""
import argparse
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
W, H = 1080, 1920

# Room groups of the game scene: group -> (room number, panel position).
ROOMS = {
    "map1_1": (1, (0, 0)), "map1_2": (2, (-1500, 0)), "map1_3": (3, (-3000, 0)), "map1_4": (4, (-4500, 0)),
    "map2_1": (5, (0, 2000)), "map2_2": (6, (-1500, 2000)), "map2_3": (7, (-3000, 2000)),
    "map2_4": (8, (-4500, 2000)),
    "map3_1": (9, (0, -2000)), "map3_2": (10, (-1500, -2000)), "map3_3": (11, (-3000, -2000)),
    "map3_4": (12, (-4500, -2000)),
    "map4_1": (14, (0, 4000)), "map5_1": (15, (0, -4000)),
    "map6_1": (16, (-3000, -4000)), "map7_1": (17, (-6000, -4000)), "map8_1": (18, (3000, -4000)),
}
SECOND_ROOM_GROUPS = {"map1_1a": "map1_1", "map1_4a": "map1_4"}
ROOM_NAMES = {1: "Room 1", 2: "Room 2", 3: "Room 3", 4: "Room 4", 5: "Box room", 6: "Box room view 2",
              7: "Box room view 3", 8: "Box room view 4", 9: "Gate room 9", 10: "Gate room 10",
              11: "Gate room 11", 12: "Gate room 12", 14: "Switch room", 15: "Great hall",
              16: "Escape 1", 17: "Escape 2", 18: "Result room"}

# Slot meanings worth a word on screen.
MEANINGS = {
    ("MoveButton", 0): "all movement", ("MoveButton", 1): "left", ("MoveButton", 2): "right",
    ("MoveButton", 3): "up", ("MoveButton", 4): "down", ("MoveButton", 11): "up marker",
    ("MoveButton", 12): "down marker",
    ("screenFade", 0): "start-up cover", ("screenFade", 1): "move cover", ("screenFade", 2): "to title",
    ("screenFade", 10): "restart cover",
    ("UpperUI", 2): "badge: no treasure", ("UpperUI", 3): "badge: good", ("UpperUI", 4): "badge: perfect",
}
MUSIC_GROUP = re.compile(r"BGM_obj|SoundObj|BGM\d*obj", re.I)
OVERLAY_GROUP = re.compile(r"^(CI_|HintCI_|ADCheck)")
COVER_GROUP = re.compile(r"Fade", re.I)
LANG_CODES = ["JPN", "ENG", "TWA", "CHN", "KOR", "RUS", "SPA"]
# Controls that call a second controller's method besides their handler.
EXTRA_BINDINGS = {"PushButton_ADCheck_Watch": ["ShowAdMobReward"]}
for code in LANG_CODES:
    EXTRA_BINDINGS["PushButton_Languag_%sON" % code] = ["PushButton_ChangeLanguag_%s" % code]

# Large layers of the title and ending scenes: group -> (x, y, w, h, fill) of slot 0.
LAYERS = {"Title_Obj": (0, -250, 900, 420, "#30405080"), "Title_DemoObj": (0, 200, 900, 300, "#304030a0"),
          "TitleLogo": (0, 420, 700, 120, "#504030"), "Loading_ZervaLogo": (0, 0, 1080, 1920, "#101010"),
          "Ending1obj": (0, 0, 900, 500, "#403040"), "Ending2obj": (0, 0, 900, 500, "#404030"),
          "Ending3obj": (0, 0, 900, 500, "#304040")}

# Authored looks the scene starts with where the logic only changes them
# later: the new game shows room 1 with its movement controls as the room
# display would draw them (the way up opens with the room's lock).
INITIAL = {("MoveButton", 0): True, ("MoveButton", 1): True, ("MoveButton", 2): True, ("MoveButton", 4): True,
           ("MoveButton", 3): False, ("MoveButton", 11): False, ("MoveButton", 12): False}

PALETTE = ["#2f4f6f", "#4f2f6f", "#2f6f4f", "#6f4f2f", "#6f2f3f", "#3f5f2f", "#2f5f6f", "#5f2f5f"]


def color_for(name):
    return PALETTE[sum(map(ord, name)) % len(PALETTE)]


def shape(label, fill, font=22, line="#c8c8d2", ellipse=False):
    v = {"shape": "ellipse" if ellipse else "rect", "fill": fill, "line": line, "label": label,
         "font_size": font}
    return v


def pretty_handler(h):
    s = h[len("PushButton_"):] if h.startswith("PushButton_") else h
    m = re.match(r"Ans(\d+)_(\d+)$", s)
    if m:
        return "Lock %02d wheel %s" % (int(m.group(1)), m.group(2))
    m = re.match(r"Map(\d)_(\d)_?(.*)$", s)
    if m:
        return "%s – %s" % (room_of_token(m.group(1), m.group(2)), m.group(3).replace("_", " "))
    return s.replace("_", " ")


def room_of_token(f, r):
    g = "map%s_%s" % (f, r)
    return ROOM_NAMES.get(ROOMS[g][0], g) if g in ROOMS else "Room %s-%s" % (f, r)


def slot_label(group, slot):
    meaning = MEANINGS.get((group, slot))
    m = re.match(r"Ans(\d+)button_0$", group)
    if m:
        return "Lock %s wheel %d" % (m.group(1), slot + 1)
    base = "%s[%d]" % (group, slot)
    if group in ROOMS:
        base = "%s – %s" % (ROOM_NAMES[ROOMS[group][0]], base)
    if group in SECOND_ROOM_GROUPS:
        base = "%s – %s" % (ROOM_NAMES[ROOMS[SECOND_ROOM_GROUPS[group]][0]], base)
    return base + (" (%s)" % meaning if meaning else "")


def read_anim_bindings():
    """(handle, group, slot) rows of the game scene's animation handles."""
    text = open(os.path.join(ROOT, "src/core/game_fields.def")).read()
    block = text[text.index("#define KK_ANIM_HANDLES"):]
    block = block[:block.index("\n\n")] if "\n\n" in block else block
    return [(h, g, int(s)) for h, g, s in re.findall(r"X\((\w+), (\w+), (\d+)\)", block)]


class Scene:
    def __init__(self, name, facts):
        self.name = name
        self.facts = facts
        self.objects = {}      # name -> object dict
        self.roots = []        # top-level objects, in drawing order
        self.groups = {}
        self.anim = {}
        self.tweens = []
        self.controls = {}     # handler -> object name carrying it

    def add(self, obj, parent=None):
        assert obj["name"] not in self.objects, obj["name"]
        self.objects[obj["name"]] = obj
        if parent is None:
            self.roots.append(obj)
        else:
            self.objects[parent].setdefault("children", []).append(obj)
        return obj


def grid_positions(n, cols, cell_w, cell_h, top, left=None):
    left = -cols * cell_w / 2 + cell_w / 2 if left is None else left
    return [(left + (i % cols) * cell_w, top - (i // cols) * cell_h) for i in range(n)]


def tap_first_slot(ops):
    """The slot a handler hides or swaps before it opens anything: its own button."""
    for op in ops:
        verb, _, arg = op.partition(" ")
        if verb == "show" and arg.endswith("[0]"):
            return None
        if verb in ("hide", "picture"):
            return arg.split(" ")[0]
    return None


def build(scene_name, facts, old):
    sc = Scene(scene_name, facts)
    slots = {g: sorted(v) for g, v in facts["slots"].items()}
    game = scene_name == "GameScene"
    bindings = read_anim_bindings() if game else []
    for h, g, s in bindings:
        if g != "panelMaps":
            slots.setdefault(g, [])
            if s not in slots[g]:
                slots[g].append(s)
    shown_first, hidden_first = facts["shown_first"], facts["hidden_first"]

    def initially_active(g, s):
        if (g, s) in INITIAL:
            return INITIAL[(g, s)]
        key = "%s[%d]" % (g, s)
        shown, hidden = shown_first.get(key, 0), hidden_first.get(key, 0)
        if OVERLAY_GROUP.match(g) and s == 0:
            return False  # panels and close-ups start closed
        if COVER_GROUP.search(g):
            return hidden > 0 and shown == 0  # only a cover the scene lifts at start is up
        return hidden >= shown

    def slot_obj(g, s, pos, size, parent, fill=None, blocks=False, visual=True):
        o = {"name": "%s[%d]" % (g, s), "pos": list(pos), "size": list(size),
             "active": initially_active(g, s)}
        if visual:
            o["visual"] = shape(slot_label(g, s), fill or color_for(g), 20 if size[0] < 300 else 26)
        if blocks:
            o["blocks_taps"] = True
        sc.add(o, parent)
        sc.groups.setdefault(g, {})[s] = o["name"]
        return o

    # Views of an overlay: the slots a handler shows together with slot 0.
    views = {}
    for h, ops in facts["tap_ops"].items():
        opened = None
        for op in ops:
            verb, _, arg = op.partition(" ")
            if verb == "show" and arg.endswith("[0]"):
                opened = arg[:-3]
            elif verb == "show" and opened and arg.startswith(opened + "["):
                views.setdefault(opened, set()).add(int(arg[len(opened) + 1:-1]))

    handled = set()
    # ---- Rooms on the panel ----
    if game:
        sc.add({"name": "panelMaps", "pos": [0, 0], "size": [0, 0], "animator": {}})
        for g, (room, (px, py)) in ROOMS.items():
            rname = ROOM_NAMES[room]
            sc.add({"name": rname, "pos": [-px, -py], "size": [1060, 1500],
                    "visual": shape(rname, "#1c2230", 34, "#5a6a8a")}, "panelMaps")
            sc.add({"name": rname + " label", "pos": [0, 820], "size": [900, 60],
                    "visual": {"text_key": "room.%d" % room, "font_size": 40, "color": "#e0e6f0"}}, rname)
            groups_here = [g] + [a for a, b in SECOND_ROOM_GROUPS.items() if b == g]
            cells = []
            for gg in groups_here:
                for s in sorted(slots.get(gg, [])):
                    cells.append((gg, s))
                handled.add(gg)
            for (gg, s), pos in zip(cells, grid_positions(len(cells), 6, 172, 78, 700)):
                slot_obj(gg, s, pos, (164, 70), rname)
    # ---- Other groups ----
    hud_top = 880
    for g in sorted(slots):
        if g in handled:
            continue
        ss = sorted(slots[g])
        n = max(ss) + 1 if ss else 0
        if MUSIC_GROUP.search(g):
            if "Music" not in sc.objects:
                sc.add({"name": "Music", "pos": [0, 0], "size": [0, 0]})
            for s in ss:
                o = slot_obj(g, s, (0, 0), (0, 0), "Music", visual=False)
                o["music"] = "audio/music_%02d.wav" % (s % 12)
            continue
        if COVER_GROUP.search(g):
            continue  # covers go last, above everything
        if OVERLAY_GROUP.match(g):
            continue  # overlays go after the HUD
        if g == "MoveButton":
            continue
        if g == "UI_Item" or re.match(r"Ans\d+button_0$", g):
            continue
        if not game and g in LAYERS:
            x, y, w, h, fill = LAYERS[g]
            for s_ in ss:
                o = slot_obj(g, s_, (x, y - 90 * s_ if s_ else y), (w, h) if s_ == 0 else (w, 80), None, fill=fill)
            continue
        # A strip of the HUD (UpperUI, bottomUI, the title's groups ...).
        sc.add({"name": g + " strip", "pos": [0, hud_top], "size": [0, 0]})
        for s, pos in zip(ss, grid_positions(len(ss), 6, 172, 64, 0)):
            slot_obj(g, s, pos, (164, 58), g + " strip")
        hud_top -= 64 * ((len(ss) + 5) // 6) + 10
    # Movement controls: [0] holds the arrows.
    if "MoveButton" in slots:
        ss = slots["MoveButton"]
        places = {1: (-470, 0, 120, 260), 2: (470, 0, 120, 260), 3: (0, 560, 260, 100), 4: (0, -600, 260, 100),
                  11: (0, 470, 200, 50), 12: (0, -510, 200, 50)}
        o = slot_obj("MoveButton", 0, (0, 0), (0, 0), None, visual=False)
        for s in ss:
            if s == 0:
                continue
            x, y, w, h = places.get(s, (-470 + 60 * s, -700, 50, 50))
            slot_obj("MoveButton", s, (x, y), (w, h), o["name"], fill="#806020")
    # Item bar: the empty, A and B looks of item n share a cell.
    if "UI_Item" in slots or game:
        sc.add({"name": "Item bar", "pos": [0, -850], "size": [1060, 120],
                "visual": shape("", "#101418", 20)})
        looks = sorted(set(slots.get("UI_Item", [])) | set(range(1, 31)))
        for s in looks:
            if s == 0:
                continue
            item = (s - 1) % 10 + 1
            kind = ["empty", "A", "B"][(s - 1) // 10] if s <= 30 else "?"
            fill = {"empty": "#303030", "A": "#2060a0", "B": "#a06020"}.get(kind, "#444444")
            o = slot_obj("UI_Item", s, (-477 + (item - 1) * 106, 0), (100, 100), "Item bar", fill=fill)
            o["visual"]["label"] = "Item %02d %s" % (item, kind)
    # Overlays (close-ups, panels): slot 0 is the frame, views hold what follows them.
    for g in sorted(slots):
        if not OVERLAY_GROUP.match(g) or g in handled:
            continue
        ss = sorted(set(slots[g]) | {0})
        frame = slot_obj(g, 0, (0, 60), (1040, 1560), None, fill="#202838e8", blocks=True)
        frame["visual"]["label"] = ""
        sc.add({"name": g + " title", "pos": [0, 730], "size": [900, 60],
                "visual": {"text": g, "font_size": 34, "color": "#ffffff"}}, frame["name"])
        vs = sorted(views.get(g, set()) - {0})
        owner = {}
        current = None
        for s in ss[1:]:
            if s in vs:
                current = s
            owner[s] = current
        loose = [s for s in ss[1:] if owner[s] is None]
        for s, pos in zip(loose, grid_positions(len(loose), 6, 168, 60, 660)):
            slot_obj(g, s, pos, (160, 54), frame["name"])
        top_after_loose = 660 - 60 * ((len(loose) + 5) // 6) - 20
        for v in vs:
            vo = slot_obj(g, v, (0, top_after_loose - 560), (980, 1100), frame["name"], fill="#2a3448c0")
            vo["visual"]["label"] = ""
            sc.add({"name": "%s[%d] title" % (g, v), "pos": [0, 520], "size": [900, 50],
                    "visual": {"text": slot_label(g, v) + " – view", "font_size": 28, "color": "#d0d8e8"}},
                   vo["name"])
            inner = [s for s in ss[1:] if owner[s] == v and s != v]
            for s, pos in zip(inner, grid_positions(len(inner), 5, 190, 84, 440)):
                slot_obj(g, s, pos, (180, 76), vo["name"])
    # Wheels of the locks sit in their lock's close-up.
    for g in sorted(slots):
        m = re.match(r"Ans(\d+)button_0$", g)
        if not m:
            continue
        # On the frame itself, after its views, so the wheels are drawn on top.
        host = "CI_Ans%s[0]" % m.group(1)
        if host not in sc.objects:
            sc.add({"name": host, "pos": [0, 0], "size": [0, 0], "active": False})
        ss = sorted(set(slots[g]) | set(range(0, 7 if m.group(1) == "15" else 5)))
        if g == "Ans13button_0":
            ss = sorted(set(slots[g]))
        cols = 9 if g == "Ans13button_0" else 7
        for s, pos in zip(ss, grid_positions(len(ss), cols, 120, 120, -100)):
            o = slot_obj(g, s, pos, (110, 110), host, fill="#405060")
            o["active"] = True if g != "Ans13button_0" else initially_active(g, s)
    # Any group still without objects (addressed slots of unknown kind).
    for g in sorted(slots):
        if g in sc.groups or MUSIC_GROUP.search(g) or COVER_GROUP.search(g):
            continue
        sc.add({"name": g + " strip", "pos": [0, -300], "size": [0, 0]})
        for s, pos in zip(sorted(slots[g]), grid_positions(len(slots[g]), 6, 172, 64, 0)):
            slot_obj(g, s, pos, (164, 58), g + " strip")

    # A heading in the current language.
    heading = {"TitleScene": "game.title", "End1Scene": "end.1", "End2Scene": "end.2", "End3Scene": "end.3"}
    if scene_name in heading:
        sc.roots.insert(0, {"name": "Heading", "pos": [0, 700], "size": [1000, 120],
                            "visual": {"text_key": heading[scene_name], "font_size": 72, "color": "#f0e0a0"}})
        sc.objects["Heading"] = sc.roots[0]

    # ---- Controls ----
    methods = {m for names in facts["methods"].values() for m in names}
    handlers = sorted(m for m in methods if m.startswith("PushButton_"))
    extra_bound = {x for xs in EXTRA_BINDINGS.values() for x in xs if x in methods}
    hud_controls = []
    per_parent = {}
    unbound = []

    def new_control(h, parent, label=None):
        k = per_parent.get(parent, 0)
        per_parent[parent] = k + 1
        p = sc.objects[parent]
        pw = p.get("size", [0, 0])[0] or 1000
        if parent.endswith("[0]") and OVERLAY_GROUP.match(parent):
            pos = (400, 720 - 70 * k)   # close controls: top right of the frame
        elif not game and parent.endswith("[0]"):
            pos = (0, -60 * k)
        elif parent in [ROOM_NAMES[r] for r, _ in ROOMS.values()]:
            pos = (-340 + (k % 3) * 340, -80 - (k // 3) * 74)
        else:
            pos = (min(pw / 2 - 90, 400), 60 - 64 * k)
        o = {"name": "Control " + h[len("PushButton_"):] if h.startswith("PushButton_") else "Control " + h,
             "pos": list(pos), "size": [320 if parent in ROOM_NAMES.values() else 170, 64],
             "visual": shape(label or pretty_handler(h), "#6a4a1a", 20, "#f0d080"),
             "on_tap": [h] + [x for x in EXTRA_BINDINGS.get(h, []) if x in methods]}
        sc.add(o, parent)
        return o

    for h in handlers:
        if h in extra_bound:
            continue
        ops = facts["tap_ops"].get(h, [])
        bind = [h] + [x for x in EXTRA_BINDINGS.get(h, []) if x in methods]
        m = re.match(r"PushButton_UI_Item(\d\d)(OFF|A_ON|B_ON)$", h)
        target = None
        if m:
            target = "UI_Item[%d]" % (int(m.group(1)) + {"OFF": 0, "A_ON": 10, "B_ON": 20}[m.group(2)])
        mm = re.match(r"PushButton_MapMove_(Left|Right|Up|Down)$", h)
        if mm:
            target = "MoveButton[%d]" % {"Left": 1, "Right": 2, "Up": 3, "Down": 4}[mm.group(1)]
        if target is None:
            target = tap_first_slot(ops)
        if target and target in sc.objects and target.endswith("[0]"):
            new_control(h, target, pretty_handler(h))
            continue
        if target and target in sc.objects and "on_tap" not in sc.objects[target] and \
                sc.objects[target].get("size", [0, 0])[0] > 0:
            sc.objects[target]["on_tap"] = bind
            sc.objects[target]["visual"]["line"] = "#f0d080"
            continue
        if target and target in sc.objects:
            new_control(h, sc.objects[target]["_parent"] if "_parent" in sc.objects[target] else
                        parent_of(sc, target))
            continue
        home = home_group(ops)
        if home and "%s[0]" % home in sc.objects:
            new_control(h, "%s[0]" % home)
            continue
        lm = re.match(r"PushButton_Ans(\d+)_", h)
        if lm and "CI_Ans%02d[0]" % int(lm.group(1)) in sc.objects:
            new_control(h, "CI_Ans%02d[0]" % int(lm.group(1)))
            continue
        rm = re.match(r"PushButton_Map(\d)_(\d)", h)
        if game and rm and ("map%s_%s" % rm.groups()) in ROOMS:
            new_control(h, ROOM_NAMES[ROOMS["map%s_%s" % rm.groups()][0]])
            continue
        hud_controls.append(h)
    if hud_controls:
        ctl = sc.add({"name": "Controls", "pos": [0, -740 if game else hud_top - 40], "size": [0, 0]})
        # Below the panels and close-ups: an open panel covers the HUD.
        sc.roots.pop()
        first_overlay = next((i for i, o in enumerate(sc.roots) if OVERLAY_GROUP.match(o["name"])), len(sc.roots))
        sc.roots.insert(first_overlay, ctl)
        for i, h in enumerate(hud_controls):
            x, y = grid_positions(len(hud_controls), 6, 176, 50, 0)[i]
            if game:
                y = -y
            o = {"name": "Control " + h[len("PushButton_"):], "pos": [x, y], "size": [170, 46],
                 "visual": shape(pretty_handler(h), "#5a3a1a", 16, "#f0d080"),
                 "on_tap": [h] + [x for x in EXTRA_BINDINGS.get(h, []) if x in methods]}
            sc.add(o, "Controls")
    # Full-screen covers come last: they cover, and stop taps.
    for g in sorted(slots):
        if not COVER_GROUP.search(g) or MUSIC_GROUP.search(g):
            continue
        for s in sorted(set(slots[g])):
            o = slot_obj(g, s, (0, 0), (W, H), None, fill="#000000d8", blocks=True)
            o["visual"]["font_size"] = 36

    # ---- Animation players ----
    clips = facts["clips"]
    def make_clip(name):
        n = name.lower()
        if n.endswith("stop") or "stop_" in n or n.startswith("stop"):
            a = 0.45 if "open" in n else 1.0
            return {"duration": 0, "tracks": {"alpha": [[0, a]], "scale": [[0, 1]]}}
        if "open" in n or "fall" in n or "_d" in n[-3:] or "_u" in n[-3:]:
            return {"duration": 1, "tracks": {"alpha": [[0, 1], [1, 0.45]], "scale": [[0, 1], [0.5, 1.06], [1, 1]]}}
        if "close" in n:
            return {"duration": 1, "tracks": {"alpha": [[0, 0.45], [1, 1]]}}
        return {"duration": 0.6, "tracks": {"scale": [[0, 1], [0.3, 1.1], [0.6, 1]]}}
    def default_clip():
        return {"duration": 1.2, "tracks": {"rotation": [[0, 0], [0.3, 4], [0.6, -4], [0.9, 2], [1.2, 0]]}}
    bound = {h: ("panelMaps" if g == "panelMaps" else "%s[%d]" % (g, s)) for h, g, s in bindings}
    for h in sorted(set(clips) | set(bound)):
        target = bound.get(h)
        if target is None:
            target = "Player " + h
            sc.add({"name": target, "pos": [0, -400 + 40 * (len(sc.anim) % 10)], "size": [300, 36],
                    "visual": shape(h, "#304030", 18)}, None)
        names = clips.get(h, [])
        if h == "MapMove01":
            # The panel carries every room: its clips only flicker it, so the
            # position the logic sets is never fought over.
            anim = {"clips": {c: {"duration": 0.5, "tracks": {"alpha": [[0, 1], [0.25, 0.7], [0.5, 1]]}}
                              for c in names if c}}
        else:
            anim = {"clips": {c: make_clip(c) for c in names if c}}
        anim["clips"]["Idle"] = {"duration": 0, "tracks": {"scale": [[0, 1]]}}
        if "" in names or h in bound:
            anim["clips"]["Default"] = default_clip() if h != "MapMove01" else anim["clips"]["Idle"]
            anim["default"] = "Default"
        merged = sc.objects[target].get("animator", {})
        merged.setdefault("clips", {}).update(anim["clips"])
        if "default" in anim:
            merged["default"] = anim["default"]
        sc.objects[target]["animator"] = merged
        sc.anim[h] = target

    # ---- Tweens ----
    tween_targets = {}
    for h, ops in facts["tap_ops"].items():
        for op in ops:
            if op.startswith("tween "):
                tween_targets.setdefault(op[6:], sc.controls.get(h) or control_of(sc, h))
    for t in sorted(facts["tweens"]):
        target = tween_targets.get(t)
        if not target:
            target = "Tween " + t
            sc.add({"name": target, "pos": [0, -300], "size": [0, 0]}, None)
        n = t.lower()
        if "tap" in n:
            tracks = {"scale": [[0, 1], [0.12, 1.18], [0.3, 1]]}
        elif "fade" in n:
            tracks = {"alpha": [[0, 1], [0.6, 0.3]]}
        elif "up" in n:
            tracks = {"y": [[0, 0], [2, 400]]}
        else:
            tracks = {"y": [[0, 0], [0.6, 40]]}
        sc.tweens.append({"id": t, "target": target, "delay": 0, "tracks": tracks})

    # ---- Controllers ----
    ctrl_root = sc.add({"name": "Controllers", "pos": [0, 0], "size": [0, 0]})
    decl = []
    for c in facts["controllers"]:
        if c["object"] not in sc.objects:
            sc.add({"name": c["object"], "pos": [0, 0], "size": [0, 0]}, ctrl_root["name"])
        decl.append({"object": c["object"], "class": c["class"]})

    bound_names = set()
    for o in sc.objects.values():
        bound_names.update(o.get("on_tap", []))
    for m in sorted(methods):
        if m.startswith("PushButton_") and m not in bound_names:
            unbound.append(m)

    groups = {}
    for g, m in sc.groups.items():
        n = max(m) + 1
        groups[g] = [m.get(i) for i in range(n)]
    banks = {}
    for b, idx in facts["sounds"].items():
        n = max(idx) + 1
        if b == "SE_UI":
            n = max(n, 21)
        banks[b] = ["audio/%s_%02d.wav" % (b.lower(), i) for i in range(n)]
    pictures = {}
    for p, idx in facts["pictures"].items():
        n = max(max(idx) + 1, 12)
        pictures[p] = [shape("symbol %d" % i, PALETTE[i % len(PALETTE)], 22) for i in range(n)]

    for o in sc.objects.values():
        o.pop("_parent", None)
    doc = {"name": scene_name,
           "settings": old.get("settings", {}),
           "size": [W, H],
           "objects": sc.roots,
           "groups": groups,
           "anim_handles": sc.anim,
           "tweens": sc.tweens,
           "sound_banks": banks,
           "picture_lists": pictures,
           "controllers": decl,
           "unbound_handlers": unbound}
    return doc


def home_group(ops):
    """The panel a handler works inside: one it changes without opening it."""
    opened, touched = set(), []
    for op in ops:
        verb, _, arg = op.partition(" ")
        if verb == "show" and arg.endswith("[0]"):
            opened.add(arg[:-3])
        elif verb in ("show", "hide", "picture"):
            touched.append(arg.split("[")[0])
    for g in touched:
        if OVERLAY_GROUP.match(g) and g not in opened:
            return g
    return None


def parent_of(sc, name):
    def walk(objs, parent):
        for o in objs:
            if o["name"] == name:
                return parent
            r = walk(o.get("children", []), o["name"])
            if r:
                return r
        return None
    return walk(sc.roots, None) or "Controls"


def control_of(sc, handler):
    for o in sc.objects.values():
        if handler in o.get("on_tap", []):
            return o["name"]
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kingskey", default=os.path.join(ROOT, "build/dev/kingskey"))
    ap.add_argument("--facts", help="read discovered facts from this file instead of running kingskey")
    args = ap.parse_args()
    if args.facts:
        facts = json.load(open(args.facts))
    else:
        env = dict(os.environ, KINGSKEY_ASSETS=os.path.join(ROOT, "assets"))
        out = subprocess.run([args.kingskey, "discover-content"], check=True, capture_output=True, env=env).stdout
        facts = json.loads(out)
    for scene, f in facts.items():
        path = os.path.join(ROOT, "assets/scenes/%s.json" % scene)
        old = json.load(open(path)) if os.path.exists(path) else {}
        doc = build(scene, f, old)
        with open(path + ".tmp", "w", encoding="utf-8") as fh:
            json.dump(doc, fh, ensure_ascii=False, indent=1)
            fh.write("\n")
        os.replace(path + ".tmp", path)
        print("%s: %d objects, %d groups, %d players, %d tweens, %d unbound handlers" % (
            scene, count(doc["objects"]), len(doc["groups"]), len(doc["anim_handles"]), len(doc["tweens"]),
            len(doc["unbound_handlers"])))


def count(objs):
    return sum(1 + count(o.get("children", [])) for o in objs)


if __name__ == "__main__":
    sys.exit(main())
