#!/usr/bin/env python3
"""Builds the wireframe content of the five scenes from what the logic addresses.

Runs `kingskey discover-content` (every scene's controllers on the host
without content, every method run in several states) and writes
assets/scenes/NAME.json with every group slot, animation player and clip,
tween, sound-bank entry and picture list the logic names, and a control for
every tap handler. Each object carries a readable label. The "settings"
object of an existing scene file is kept as it is: other people edit it.

Controls are placed by the game's slot meanings where it gives them (the
item bar, the move controls, the shared lock frame, the developer panel,
the settings panel, the gallery and the hint board; docs/scene-format.md
lists the rules), otherwise where the handler's own steps point. The
generator refuses to write a game scene in which a player could reach a
developer control.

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
    ("Button_BGM", 0): "music muted", ("Button_BGM", 1): "music on", ("Button_SE", 0): "sounds muted",
    ("Button_SE", 1): "sounds on",
    ("map8_1", 10): "leave", ("UpperUI", 0): "upper bar", ("UpperUI", 1): "upper bar",
    ("UpperUI", 2): "badge: no treasure", ("UpperUI", 3): "badge: good", ("UpperUI", 4): "badge: perfect",
}
for _n in range(1, 11):
    MEANINGS[("CI_Items", _n)] = "item %02d, not held" % _n
    MEANINGS[("CI_Items", 10 + _n)] = "item %02d, variant A" % _n
    MEANINGS[("CI_Items", 20 + _n)] = "item %02d, variant B" % _n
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
           ("MoveButton", 3): False, ("MoveButton", 11): False, ("MoveButton", 12): False,
           # No escape has been graded yet: start-up shows a badge only for a grade.
           ("UpperUI", 2): False, ("UpperUI", 3): False, ("UpperUI", 4): False,
           # Music and sounds play at the start: each switch shows its "on" look.
           ("Button_BGM", 0): False, ("Button_SE", 0): False}
# The music group is silent until the music control shows the room's music;
# only [14], which the logic only ever stops (on entering the result room),
# plays from the start.
INITIAL.update({("BGM_obj", s): s == 14 for s in range(15)})

# Handlers of the developer panel. No control that a player can reach in a
# normal game may carry one: they live in CI_Debug[0], which only a
# developer run opens (the panel's own opener refuses elsewhere).
DEV_HANDLER = re.compile(r"^PushButton_(Ans\d\d_DebugCorrect|Xdebug_\w+|Close_DebugCI)$")

# Panels and close-ups from the bottom up: what opens over another is drawn
# above it (the gallery over the settings panel the collection button opens
# with it, the item close-up over a room close-up, the hint board over
# both, the developer panel over everything).
OVERLAY_ORDER = [r"^CI_OpeningDemo$", r"^CI_map", r"^CI_Use", r"^CI_Ans", r"^CI_exitCheck$", r"^CI_Items$",
                 r"^CI_Setting$", r"^CI_Gallery", r"^ADCheck$", r"^HintCI_", r"^CI_result$", r"^CI_Debug$"]

# Controls whose place the logic's trace does not show (they open nothing
# and hide nothing of their own): handler -> the panel or view they sit in.
# "HUD" is the strip above the item bar, always within reach.
HOMES = [
    (r"^PushButton_ExitCheck_(Yes|No)$", "CI_exitCheck[0]"),
    (r"^PushButton_ADCheck_(Watch|Bake)$", "ADCheck[0]"),
    (r"^PushButton_(GotoTitle|Restart|LanguageSetting|Twitter|PlayZerva|ReviewStar|Close_SettingCI|"
     r"Banner[12](ON|OFF)|CI_Debug|Gallery01Menu)$", "CI_Setting[0]"),
    (r"^PushButton_RestartCheck_(Yes|No)$", "CI_Setting[1]"),
    (r"^PushButton_Close_LanguageCI$", "CI_Setting[2]"),
    (r"^PushButton_(Gallery0[23]Menu|Close_CI_Gallery)$", "CI_Gallery01[0]"),
    (r"^PushButton_(Close_GalleryImages|Gallery0_MoveButton_[LR])$", "CI_Gallery01[10]"),
    (r"^PushButton_Gallery00_NoMedal$", "CI_Gallery01[21]"),
    (r"^PushButton_Result01_End01$", "map8_1[10]"),
    (r"^PushButton_(UI_Setting|UI_CollectON|ADCheck_Hints)$", "HUD"),
]

# Words on the controls a player meets first.
LABELS = {"PushButton_UI_Setting": "Settings", "PushButton_UI_CollectON": "Medals", "PushButton_ADCheck_Hints": "Hints",
          "PushButton_GotoTitle": "Back to the title", "PushButton_Restart": "Restart", "PushButton_LanguageSetting":
          "Language", "PushButton_RestartCheck_Yes": "Yes, restart", "PushButton_RestartCheck_No": "No",
          "PushButton_Twitter": "Maker's page", "PushButton_PlayZerva": "More games", "PushButton_ReviewStar":
          "Review", "PushButton_CI_Debug": "Developer panel", "PushButton_Gallery01Menu": "Gallery",
          "PushButton_Banner1ON": "Top banner: off", "PushButton_Banner1OFF": "Top banner: on",
          "PushButton_Banner2ON": "Bottom banner: off", "PushButton_Banner2OFF": "Bottom banner: on",
          "PushButton_ExitCheck_Yes": "Leave the castle", "PushButton_ExitCheck_No": "Stay",
          "PushButton_ADCheck_Watch": "Watch an advert", "PushButton_ADCheck_Bake": "Back",
          "PushButton_Gallery02Menu": "Page 2", "PushButton_Gallery03Menu": "Page 3",
          "PushButton_Result01_End01": "To the ending", "PushButton_CI_Ans07Input_Open": "Open the code panel"}

# Headings of the panels and close-ups.
TITLES = [(r"CI_Items$", "Item"), (r"CI_map1$", "First floor"), (r"CI_map3$", "Gate room wall"),
          (r"CI_map4$", "Switch room"), (r"CI_map5$", "Great hall"), (r"CI_Use0[1-4]$", "Eye socket"),
          (r"CI_Use05$", "Key socket"), (r"CI_Use(0[6-9]|10)$", "Item stand"),
          (r"CI_exitCheck$", "Leave the castle?"), (r"ADCheck$", "Watch an advert for the hints?"),
          (r"HintCI_", "Hints"), (r"CI_OpeningDemo$", "Opening"), (r"CI_result$", "Result")]

# Views whose opener discovery cannot see from a new game (the switch
# room's open boxes show only once their locks are solved): slot -> view.
VIEW_OF = {("CI_map4", 10): 6, ("CI_map4", 13): 6, ("CI_map4", 14): 6,
           ("CI_map4", 11): 5, ("CI_map4", 12): 5}

# Controls a second panel needs too: the gallery's later pages are drawn
# over the first and cover its controls, so each carries its own way out.
ALSO_IN = {
    "PushButton_Close_GalleryImages": ["CI_Gallery02[10]", "CI_Gallery03[10]"],
    "PushButton_Gallery0_MoveButton_L": ["CI_Gallery02[10]", "CI_Gallery03[10]"],
    "PushButton_Gallery0_MoveButton_R": ["CI_Gallery02[10]", "CI_Gallery03[10]"],
    # Every locked entry of page 1 refuses with the same handler.
    "PushButton_Gallery00_NoMedal": ["CI_Gallery01[%d]" % (20 + n) for n in range(2, 10)],
    "PushButton_Gallery03Menu": ["CI_Gallery02[0]"],
}


def fixed_slot(h):
    """The group slot whose object is itself the control of handler h, where
    the game's slot meanings say so."""
    m = re.match(r"PushButton_UI_Item(\d\d)(OFF|A_ON|B_ON)$", h)
    if m:  # the item bar: empty look n, A look 10 + n, B look 20 + n
        return "UI_Item[%d]" % (int(m.group(1)) + {"OFF": 0, "A_ON": 10, "B_ON": 20}[m.group(2)])
    m = re.match(r"PushButton_MapMove_(Left|Right|Up|Down)$", h)
    if m:  # the four move controls inside MoveButton[0]
        return "MoveButton[%d]" % {"Left": 1, "Right": 2, "Up": 3, "Down": 4}[m.group(1)]
    m = re.match(r"PushButton_Ans(\d\d)_DebugCorrect$", h)
    if m:  # the developer panel's correct-answer buttons 161 ... 175
        return "CI_Debug[%d]" % (160 + int(m.group(1)))
    m = re.match(r"PushButton_Gallery0([123])_0(\d)$", h)
    if m:  # a picture entry: page 1's medal look [30 + n], pages 2 and 3's entry [10 + n]
        return "CI_Gallery0%s[%d]" % (m.group(1), (30 if m.group(1) == "1" else 10) + int(m.group(2)))
    m = re.match(r"PushButton_(BGM|SE)_(ON|OFF)$", h)
    if m:  # a sound switch is its two looks: [0] while muted, [1] while playing
        return "Button_%s[%d]" % (m.group(1), 1 if m.group(2) == "ON" else 0)
    return None


def home_of(h):
    for pattern, home in HOMES:
        if re.match(pattern, h):
            return home
    return None


def overlay_rank(g):
    return next((i for i, p in enumerate(OVERLAY_ORDER) if re.match(p, g)), len(OVERLAY_ORDER))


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

    # Views of an overlay: the slot an opener shows first after the frame.
    # What it shows later are looks and buttons of that view (a socket's A
    # and B looks, its button), which come and go on their own and so must
    # not hold one another.
    # An opener's later slots belong to its view.
    views, view_of = {}, {}
    for h, ops in sorted(facts["tap_ops"].items()):
        opened, view = None, None
        for op in ops:
            verb, _, arg = op.partition(" ")
            if verb == "show" and arg.endswith("[0]"):
                opened, view = arg[:-3], None
            elif verb in ("show", "hide") and opened and arg.startswith(opened + "["):
                n = int(arg[len(opened) + 1:-1])
                if view is None and verb == "show":
                    view = n
                    views.setdefault(opened, set()).add(n)
                elif view is not None and n != view:
                    view_of.setdefault((opened, n), view)
    for (g, n), v in VIEW_OF.items():
        views.setdefault(g, set()).add(v)
        view_of[(g, n)] = v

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
            for (gg, s), pos in zip(cells, grid_positions(len(cells), 6, 172, 78, 540)):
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
        # Beside, above and below the room's own looks and controls.
        places = {1: (-480, 0, 100, 220), 2: (480, 0, 100, 220), 3: (0, 640, 260, 70), 4: (0, -600, 260, 100),
                  11: (0, 590, 200, 30), 12: (0, -510, 200, 50)}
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
    def frame_of(g, title):
        frame = slot_obj(g, 0, (0, 60), (1040, 1560), None, fill="#202838", blocks=True)
        frame["visual"]["label"] = ""
        frame["active"] = False  # every panel and close-up starts closed
        sc.add({"name": g + " title", "pos": [0, 730], "size": [900, 60],
                "visual": {"text": title, "font_size": 34, "color": "#ffffff"}}, frame["name"])
        return frame

    overlays = sorted((g for g in slots if OVERLAY_GROUP.match(g) and g not in handled),
                      key=lambda g: (overlay_rank(g), g))
    for g in overlays:
        if re.match(r"CI_Ans\d\d$", g):
            if "CI_Ans01[0]" not in sc.objects:
                build_lock_closeups(sc, slots, slot_obj, frame_of)
            continue
        if g == "CI_Debug":
            build_debug_panel(sc, slots[g], facts, slot_obj, frame_of)
            continue
        if g == "CI_Setting":
            build_settings_panel(sc, slots[g], slot_obj, frame_of)
            continue
        if g.startswith("HintCI_"):
            if "HintCI_Items[0]" not in sc.objects:
                build_hint_board(sc, slots, slot_obj, frame_of)
            continue
        if re.match(r"CI_Gallery0[123]$", g):
            build_gallery_page(sc, g, slots[g], slot_obj, frame_of)
            continue
        ss = sorted(set(slots[g]) | {0})
        frame = frame_of(g, next((t for pat, t in TITLES if re.match(pat, g)), g))
        vs = sorted(views.get(g, set()) - {0})
        owner = {}
        current = None
        for s in ss[1:]:
            if s in vs:
                current = s
            # Slots no opener names (a socket button only its re-enabler
            # shows) go with the view numbered just below them.
            owner[s] = None if s in vs else view_of.get((g, s), current)
        loose = [s for s in ss[1:] if owner[s] is None and s not in vs]
        for s, pos in zip(loose, grid_positions(len(loose), 6, 168, 60, 660)):
            slot_obj(g, s, pos, (160, 54), frame["name"])
        top_after_loose = 660 - 60 * ((len(loose) + 5) // 6) - 20
        for v in vs:
            vo = slot_obj(g, v, (0, top_after_loose - 560), (980, 1100), frame["name"], fill="#2a3448c0")
            vo["visual"]["label"] = ""
            vo["active"] = False  # its opener shows it; two views never show at once
            sc.add({"name": "%s[%d] title" % (g, v), "pos": [0, 520], "size": [900, 50],
                    "visual": {"text": slot_label(g, v) + " – view", "font_size": 28, "color": "#d0d8e8"}},
                   vo["name"])
            inner = [s for s in ss[1:] if owner[s] == v and s != v]
            for s, pos in zip(inner, grid_positions(len(inner), 5, 190, 84, 440)):
                slot_obj(g, s, pos, (180, 76), vo["name"])
    # Wheels and switches of the locks sit in their lock's code panel ([3])
    # where it has one, else in its view ([1]).
    for g in sorted(slots):
        m = re.match(r"Ans(\d+)button_0$", g)
        if not m:
            continue
        host = wheel_host(sc, int(m.group(1)))
        if g == "Ans13button_0":
            # Three looks per switch share its place; one is shown at a time,
            # look 0 at the start.
            for s in sorted(set(slots[g])):
                look, switch = divmod(s, 10)
                o = slot_obj(g, s, (-400 + switch * 100, 20), (92, 110), host,
                             fill=["#405060", "#3f6f3f", "#5a3a3a"][look])
                o["visual"]["label"] = "%d%s" % (switch + 1, ["", " on", " off"][look])
                o["active"] = look == 0
            continue
        ss = sorted(set(slots[g]) | set(range(0, 7 if m.group(1) == "15" else 5)))
        for s, pos in zip(ss, grid_positions(len(ss), 7, 120, 120, 60)):
            o = slot_obj(g, s, pos, (110, 110), host, fill="#405060")
            o["active"] = True
            if s not in slots[g]:  # beyond the wheels the solution reads
                o["visual"]["label"] = "spare"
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

    def new_control(h, parent, label=None, suffix=""):
        p = sc.objects[parent]
        pw = p.get("size", [0, 0])[0] or 1000
        closer = h.startswith("PushButton_Close_") and parent.endswith("[0]") and OVERLAY_GROUP.match(parent)
        k = per_parent.get(parent, 0)
        if not closer:
            per_parent[parent] = k + 1
        if h.startswith("PushButton_Close_"):
            label = "Close"
        if closer:
            pos = (420, 730)  # top right of the frame, beside its title
        elif re.match(r"CI_Gallery0\d\[10\]$", parent):
            pos = [(400, 580), (-300, -560), (300, -560)][min(k, 2)]
            label = label or {"PushButton_Gallery0_MoveButton_L": "< previous",
                              "PushButton_Gallery0_MoveButton_R": "next >"}.get(h)
        elif re.match(r"CI_Gallery01\[2\d\]$", parent):
            pos = (0, 0)  # the locked entry itself, filled by its control
            label = "locked"
        elif parent == "CI_Setting[2]":
            pos = (300, 480)
        elif re.match(r"CI_Ans\d\d\[[13]\]$", parent):
            # Spare knobs, in rows below the wheels.
            pos = (-380 + 190 * (k % 5), -170 - 74 * (k // 5))
            label = "wheel " + h.rsplit("_", 1)[1]
        elif parent == "CI_Setting[0]":
            pos = (-340 + (k % 3) * 340, 520 - (k // 3) * 100)
        elif parent == "CI_Setting[1]":
            pos = (-180 + 360 * k, -80)
        elif parent == "map8_1[10]":
            pos = (-p["pos"][0], -300 - p["pos"][1])  # below the result room's looks
        elif parent.endswith("[0]") and OVERLAY_GROUP.match(parent):
            pos = (-400 + 190 * (k % 5), 650 - 74 * (k // 5))  # a row under the frame's title
        elif not game and parent.endswith("[0]"):
            pos = (0, -60 * k)
        elif parent in [ROOM_NAMES[r] for r, _ in ROOMS.values()]:
            pos = (-290 + (k % 3) * 290, -160 - (k // 3) * 74)
        else:
            pos = (min(pw / 2 - 90, 400), 60 - 64 * k)
        o = {"name": ("Control " + h[len("PushButton_"):] if h.startswith("PushButton_") else "Control " + h) + suffix,
             "pos": list(pos), "size": [270 if parent in ROOM_NAMES.values() else
                                        320 if parent == "CI_Setting[0]" and not closer else 170, 64],
             "visual": shape(label or LABELS.get(h, pretty_handler(h)), "#6a4a1a", 20, "#f0d080"),
             "on_tap": [h] + [x for x in EXTRA_BINDINGS.get(h, []) if x in methods]}
        sc.add(o, parent)
        placed.setdefault(h, set()).add(parent)
        return o

    placed = {}  # handler -> the objects its controls were put in
    for h in handlers:
        if h in extra_bound:
            continue
        ops = facts["tap_ops"].get(h, [])
        bind = [h] + [x for x in EXTRA_BINDINGS.get(h, []) if x in methods]
        target = fixed_slot(h)
        if target is None and game:
            home = home_of(h)
            if home == "HUD":
                hud_controls.append(h)
                continue
            if home and home in sc.objects:
                new_control(h, home)
                continue
        if target is None:
            target = tap_first_slot(ops)
        if target and target in sc.objects and target.endswith("[0]") and (OVERLAY_GROUP.match(target) or not game):
            new_control(h, target, pretty_handler(h))
            continue
        if target and target in sc.objects and "on_tap" not in sc.objects[target] and \
                sc.objects[target].get("size", [0, 0])[0] > 0:
            sc.objects[target]["on_tap"] = bind
            sc.objects[target]["visual"]["line"] = "#f0d080"
            continue
        if target and target in sc.objects:
            new_control(h, parent_of(sc, target))
            continue
        home = home_group(ops)
        if home and "%s[0]" % home in sc.objects:
            new_control(h, "%s[0]" % home)
            continue
        lm = re.match(r"PushButton_Ans(\d+)_", h)
        if lm and "CI_Ans%02d[1]" % int(lm.group(1)) in sc.objects:
            # A press handler beyond the lock's wheels: a knob of that lock
            # only, never of the frame all locks share.
            new_control(h, wheel_host(sc, int(lm.group(1))))
            continue
        rm = re.match(r"PushButton_Map(\d)_(\d)", h)
        if game and rm and ("map%s_%s" % rm.groups()) in ROOMS:
            new_control(h, ROOM_NAMES[ROOMS["map%s_%s" % rm.groups()][0]])
            continue
        hud_controls.append(h)
    # A close control that closes several panels (the sockets' close-ups,
    # the hint board's pages, the gallery's pages) sits in every one of them.
    for h in handlers:
        if not h.startswith("PushButton_Close_"):
            continue
        for op in facts["tap_ops"].get(h, []):
            verb, _, arg = op.partition(" ")
            if verb == "hide" and arg.endswith("[0]") and OVERLAY_GROUP.match(arg):
                frame = sc.groups.get(arg[:-3], {}).get(0)
                if frame and frame not in placed.get(h, set()) and sc.objects[frame].get("blocks_taps"):
                    new_control(h, frame, suffix=" (%s)" % frame)
    for h in handlers:
        for parent in ALSO_IN.get(h, []) if game and h in methods else []:
            if parent in sc.objects:
                new_control(h, parent, suffix=" (%s)" % parent)
    if hud_controls:
        # Above the item bar in the game; at the foot of the other scenes,
        # clear of their heading and layers.
        upper = "UpperUI[0]" if game and "UpperUI[0]" in sc.objects else None
        if upper:
            # Part of the upper interface, which the escape hides: no panel
            # opens while the escape and the result play.
            strip = sc.objects[parent_of(sc, upper)]
            ux = strip["pos"][0] + sc.objects[upper]["pos"][0]
            uy = strip["pos"][1] + sc.objects[upper]["pos"][1]
            ctl = sc.add({"name": "Controls", "pos": [-ux, -740 - uy], "size": [0, 0]}, upper)
        else:
            ctl = sc.add({"name": "Controls", "pos": [0, -740 if game else -760], "size": [0, 0]})
            # Below the panels and close-ups: an open panel covers the HUD.
            sc.roots.pop()
            first_overlay = next((i for i, o in enumerate(sc.roots) if OVERLAY_GROUP.match(o["name"])),
                                 len(sc.roots))
            sc.roots.insert(first_overlay, ctl)
        for i, h in enumerate(hud_controls):
            x, y = grid_positions(len(hud_controls), 6, 176, 50, 0)[i]
            if game:
                y = -y
            o = {"name": "Control " + h[len("PushButton_"):], "pos": [x, y], "size": [170, 46],
                 "visual": shape(LABELS.get(h, pretty_handler(h)), "#5a3a1a", 16, "#f0d080"),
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

    if game:
        check_reach(sc)
    # A panel that covers its siblings (the restart confirmation, the
    # language panel) is drawn after them, so it also takes their taps.
    for o in sc.objects.values():
        if "children" in o:
            o["children"].sort(key=lambda c: bool(c.get("blocks_taps")))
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


def build_lock_closeups(sc, slots, slot_obj, frame_of):
    """Every lock close-up sits in one shared frame, CI_Ans01[0], which is
    slot 0 of all fifteen lock groups: the shared close control hides that
    frame and every lock's view [1]. A lock's view starts hidden, so opening
    one lock shows that lock alone. In the view: the closed look [4] and the
    open look [5] in one place, the code panel [3] holding the wheels (the
    room-gate locks 07 to 10 cover it with their opener [7] until it is
    tapped), and the lock's other looks."""
    frame = frame_of("CI_Ans01", "Code lock")
    locks = sorted(g for g in slots if re.match(r"CI_Ans\d\d$", g))
    for g in locks:
        sc.groups.setdefault(g, {})[0] = frame["name"]
        n = int(g[6:])
        view = slot_obj(g, 1, (0, -30), (980, 1380), frame["name"], fill="#2a3448")
        view["active"] = False
        view["visual"]["label"] = ""
        sc.add({"name": "%s[1] title" % g, "pos": [0, 640], "size": [900, 50],
                "visual": {"text": "Lock %02d" % n, "font_size": 30, "color": "#d0d8e8"}}, view["name"])
        others = [s for s in sorted(slots[g]) if s not in (0, 1, 3, 4, 5, 7)]
        for s in sorted(set(slots[g]) - {0, 1}):
            if s == 3:
                o = slot_obj(g, 3, (0, 60), (940, 560), view["name"], fill="#34405a")
                o["visual"]["label"] = ""
                sc.add({"name": "%s[3] title" % g, "pos": [0, 240], "size": [900, 40],
                        "visual": {"text": "code panel", "font_size": 24, "color": "#b0b8c8"}}, o["name"])
            elif s in (4, 5):
                o = slot_obj(g, s, (0, 520), (360, 70), view["name"], fill="#603030" if s == 4 else "#306030")
                o["visual"]["label"] = "Lock %02d %s" % (n, "closed" if s == 4 else "open")
            elif s == 7 and 7 <= n <= 10:
                o = slot_obj(g, 7, (0, 60), (940, 560), view["name"], fill="#4a3a20")
                o["visual"]["label"] = "Lock %02d – tap to open the code panel" % n
                o["visual"]["font_size"] = 28
            else:
                k = others.index(s) if s in others else len(others)
                slot_obj(g, s, (-300 + 200 * (k % 4), -420 - 90 * (k // 4)), (180, 76), view["name"])
    return frame


def wheel_host(sc, lock):
    g = "CI_Ans%02d" % lock
    return "%s[3]" % g if "%s[3]" % g in sc.objects else "%s[1]" % g


def build_debug_panel(sc, ss, facts, slot_obj, frame_of):
    """The developer panel: one cell per switched value with its off and on
    looks in the same place (one is shown at a time, each a control), and
    the fifteen correct-answer buttons [161] ... [175], hidden until the
    correct-answer switch shows them."""
    frame = frame_of("CI_Debug", "Developer panel")
    looks = {}  # slot -> (key, on?)
    keys = []
    for h, ops in sorted(facts["tap_ops"].items()):
        m = re.match(r"PushButton_Xdebug_(\w+?)(OFF|ON)$", h)
        target = tap_first_slot(ops)
        if not m or not target or not target.startswith("CI_Debug["):
            continue
        slot = int(target[len("CI_Debug["):-1])
        looks[slot] = (m.group(1), m.group(2) == "ON")
        if m.group(1) not in keys:
            keys.append(m.group(1))
    cell = {k: i for i, k in enumerate(keys)}
    for s in sorted(set(ss) - {0}):
        if s in looks:
            key, on = looks[s]
            i = cell[key]
            o = slot_obj("CI_Debug", s, (-450 + (i % 10) * 100, 640 - (i // 10) * 52), (96, 46), frame["name"],
                         fill="#2f6f3f" if on else "#3a3a44")
            o["visual"]["label"] = key
            o["visual"]["font_size"] = 13
            o["active"] = not on  # every value starts clear
        elif 161 <= s <= 175:
            o = slot_obj("CI_Debug", s, (-420 + ((s - 161) % 8) * 120, -60 - ((s - 161) // 8) * 70), (112, 60),
                         frame["name"], fill="#6f2f2f")
            o["visual"]["label"] = "Solve %02d" % (s - 160)
            o["visual"]["font_size"] = 16
            o["active"] = False
        else:
            o = slot_obj("CI_Debug", s, (-450 + (s % 10) * 100, -300 - (s // 100) * 50), (96, 46), frame["name"])
            o["visual"]["font_size"] = 13


def build_gallery_page(sc, g, ss, slot_obj, frame_of):
    """A gallery page: its entries in a three-by-three grid in the page view
    [20] (page 1: the locked look [20 + n] and the medal look [30 + n] of
    medal n in one place; pages 2 and 3: entry [10 + n]), and over it the
    picture view [10] holding the nine pictures [1] ... [9] in one place."""
    page = int(g[-1])
    frame = frame_of(g, "Gallery page %d" % page)
    view = slot_obj(g, 20, (0, -40), (980, 1200), frame["name"], fill="#2a3448")
    view["active"] = False
    view["visual"]["label"] = ""
    cells = {n: (-300 + 300 * ((n - 1) % 3), 380 - 260 * ((n - 1) // 3)) for n in range(1, 10)}
    for s in sorted(set(ss)):
        n = s % 10
        if page == 1 and 21 <= s <= 39 and s != 30:
            o = slot_obj(g, s, cells[n], (260, 220), view["name"], fill="#6f5f2f" if s > 30 else "#3a3a44")
            o["visual"]["label"] = ("Medal %d" % n) if s > 30 else "?"
            o["active"] = s < 30  # no medal is found at the start
        elif page > 1 and 11 <= s <= 19:
            o = slot_obj(g, s, cells[n], (260, 220), view["name"], fill="#2f5f6f")
            o["visual"]["label"] = "Picture %d" % n
    shown = slot_obj(g, 10, (0, -40), (980, 1300), frame["name"], fill="#1c2230", blocks=True)
    shown["active"] = False
    shown["visual"]["label"] = ""
    for s in sorted(set(ss)):
        if 1 <= s <= 9:
            o = slot_obj(g, s, (0, 60), (800, 800), shown["name"], fill=PALETTE[s % len(PALETTE)])
            o["visual"]["label"] = "Page %d, picture %d" % (page, s)
            o["visual"]["font_size"] = 36
            o["active"] = False
        elif page == 1 and s in (11, 12):
            o = slot_obj(g, s, (-200 + 400 * (s - 11), -420), (300, 80), shown["name"], fill="#6f5f2f")
            o["visual"]["label"] = "all medals: extra %d" % (s - 10)
    rest = [s for s in sorted(set(ss)) if s not in sc.groups.get(g, {})]
    for s, pos in zip(rest, grid_positions(len(rest), 6, 168, 60, 660)):
        slot_obj(g, s, pos, (160, 54), frame["name"])


def build_hint_board(sc, slots, slot_obj, frame_of):
    """One hint board for the three families: HintCI_Items[0], HintCI_Use[0]
    and HintCI_Ans[0] are the same frame, so the pages of every hint flag set
    show side by side in their own column (item n, using item n, lock n), and
    the board's close control hides it whichever family opened it."""
    frame = frame_of("HintCI_Items", "Hints")
    families = [("HintCI_Items", "Find item %02d"), ("HintCI_Use", "Use item %02d"), ("HintCI_Ans", "Lock %02d")]
    for col, (g, text) in enumerate(families):
        if g not in slots:
            continue
        sc.groups.setdefault(g, {})[0] = frame["name"]
        for s in sorted(set(slots[g]) - {0}):
            o = slot_obj(g, s, (-340 + 340 * col, 640 - 88 * s), (320, 80), frame["name"], fill="#2f4f3f")
            o["visual"]["label"] = text % s
            o["active"] = False  # a page shows only while its hint flag is set
    for g in sorted(x for x in slots if x.startswith("HintCI_") and x not in dict(families)):
        sc.groups.setdefault(g, {})[0] = frame["name"]
        for s, pos in zip(sorted(set(slots[g]) - {0}), grid_positions(len(slots[g]), 6, 168, 60, -700)):
            slot_obj(g, s, pos, (160, 54), frame["name"])["active"] = False


def build_settings_panel(sc, ss, slot_obj, frame_of):
    """The settings panel: the grade looks [3] ... [8] in a row, the restart
    confirmation [1] and the language panel [2] as small panels over it, the
    language marks [10] ... [23] in the language panel, one place per
    language for both marks of its pair."""
    frame = frame_of("CI_Setting", "Settings")
    grades = [s for s in ss if 3 <= s <= 8]
    for i, s in enumerate(grades):
        o = slot_obj("CI_Setting", s, (-425 + 170 * i, 640), (160, 54), frame["name"], fill="#504030")
        o["visual"]["font_size"] = 16
    for s in sorted(set(ss) - {0}):
        if s == 1:
            o = slot_obj("CI_Setting", 1, (0, 0), (760, 420), frame["name"], fill="#303850", blocks=True)
            o["visual"]["label"] = ""
            o["active"] = False
            sc.add({"name": "CI_Setting[1] title", "pos": [0, 150], "size": [700, 50],
                    "visual": {"text": "Restart from the beginning?", "font_size": 30, "color": "#ffffff"}},
                   o["name"])
        elif s == 2:
            o = slot_obj("CI_Setting", 2, (0, -20), (820, 1100), frame["name"], fill="#303850", blocks=True)
            o["visual"]["label"] = ""
            o["active"] = False
            sc.add({"name": "CI_Setting[2] title", "pos": [0, 500], "size": [700, 50],
                    "visual": {"text": "Language", "font_size": 30, "color": "#ffffff"}}, o["name"])
    for s in sorted(set(ss)):
        if 10 <= s <= 23:
            pair, second = divmod(s - 10, 2)
            o = slot_obj("CI_Setting", s, (-120, 380 - 110 * pair), (420, 90), "CI_Setting[2]",
                         fill="#2f6f3f" if second else "#3a3a44")
            o["active"] = not second if (s - 10) // 2 != 1 else bool(second)  # English chosen at first
            o["visual"]["label"] = "%s%s" % (["Japanese", "English", "Korean", "Traditional Chinese",
                                                "Simplified Chinese", "Russian", "Spanish"][pair],
                                               " (chosen)" if second else "")
            o["visual"]["font_size"] = 24


def check_reach(sc):
    """Refuses content in which a player could tap a developer control: each
    one must lie inside the developer panel, and nothing else may."""
    def walk(objs, inside):
        for o in objs:
            here = inside or o["name"] == "CI_Debug[0]"
            for m in o.get("on_tap", []):
                if bool(DEV_HANDLER.match(m)) != here:
                    raise SystemExit("%s: %s %s the developer panel" % (o["name"], m, "outside" if not here else
                                                                         "is no developer control but lies in"))
            walk(o.get("children", []), here)
    walk(sc.roots, False)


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
