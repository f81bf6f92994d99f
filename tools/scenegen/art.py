"""Pictures from the art library. The catalogue (assets/art/src/catalog.json)
lists each drawn picture by id; the build rasterises assets/art/src/F/ID.svg
to assets/art/png/F/ID.png, which a visual names as
{"picture": "art/png/F/ID.png"}. A slot or control keeps its working shape
until the library has a picture for it."""
import re

from . import panels

# Controls drawn as an icon: handler pattern -> picture id.
ICONS = [
    (r"PushButton_UI_Setting$", "settings"), (r"PushButton_UI_CollectON$", "collection"),
    (r"PushButton_ADCheck_Hints$", "hint"), (r"PushButton_Close_", "close"),
    (r"PushButton_GotoTitle$", "home"), (r"PushButton_Restart$", "restart"),
    (r"PushButton_LanguageSetting$", "language"), (r"PushButton_(Twitter|PlayZerva|ReviewStar|Review)$", "link"),
    (r"PushButton_Gallery01Menu$", "gallery"), (r"PushButton_MapMove_Left$", "arrow_left"),
    (r"PushButton_MapMove_Right$", "arrow_right"), (r"PushButton_MapMove_Up$", "arrow_up"),
    (r"PushButton_MapMove_Down$", "arrow_down"), (r"PushButton_ADCheck_Watch$", "advert"),
    (r"PushButton_BGM_ON$", "music_on"), (r"PushButton_BGM_OFF$", "music_off"),
    (r"PushButton_SE_ON$", "sound_on"), (r"PushButton_SE_OFF$", "sound_off"),
    (r"PushButton_Gallery0_MoveButton_L$", "arrow_left"), (r"PushButton_Gallery0_MoveButton_R$", "arrow_right"),
]
# Controls that carry words sit on the wide button frame.
WORDED = re.compile(r"PushButton_(GameStart|StartGame|Continue|RestartCheck_(Yes|No)|ExitCheck_(Yes|No)|"
                    r"ADCheck_Bake|Gallery0[23]Menu|Result01_End01|Banner[12](ON|OFF)|ChangeLanguag_\w+|"
                    r"Languag_\w+)$")
PANEL_FRAME = re.compile(r"^(CI_\w+|HintCI_\w+|ADCheck)\[0\]$")


def raster_of(sc, art_id):
    """The raster a catalogue entry becomes, or None when it is not drawn."""
    entry = sc.inputs.art.get(art_id)
    if not entry:
        return None
    f = entry["file"]
    return "art/png/" + (f[:-4] if f.endswith(".svg") else f) + ".png"


def picture(sc, o, art_id, keep_label=False):
    path = raster_of(sc, art_id)
    if path is None:
        return False
    old = o.get("visual", {})
    v = {"picture": path}
    if keep_label and old.get("label"):
        v["label"] = old["label"]
        v["font_size"] = max(old.get("font_size", 24), 30)
        v["text_color"] = "#fff2d6"  # cream on the red button
    o["visual"] = v
    return True


def on_parchment(sc, frame):
    """A frame drawn as the parchment panel: its heading in ink, its views
    clear so the parchment shows through."""
    def walk(o, depth):
        for c in o.get("children", []):
            v = c.get("visual")
            if v and "text" in v or v and "text_key" in v:
                v["color"] = "#3a2410"
            elif v and v.get("shape") and c["size"][0] >= 600 and not c.get("on_tap") and \
                    not c["name"].startswith("HintCI_"):  # hint pages stay opaque: they lie over one another
                v["fill"], v["line"] = "#00000000", "#00000000"
            if depth < 2:
                walk(c, depth + 1)
    walk(frame, 0)


# Room controls drawn as the fixture they open: handler pattern -> picture.
FIXTURES = [
    (r"PushButton_Map\d_\d_Ans\d\d$", "lockpanel_closed"), (r"PushButton_Map\d_\d_Wall(Top|Left|Right)$", "plaque"),
    (r"PushButton_Map1_(\d)_Item0\dB$", "niche_0\\1"), (r"PushButton_Map3_(\d)Box_Use0(\d)_1$", "stand_0\\2"),
    (r"PushButton_Map3_\d_WallC_Item0(\d)A$", "glasscase_0\\1"), (r"PushButton_Map4_1_Box[LRC]01$", "ironbox_closed"),
    (r"PushButton_Map4_1_Use05_1$", "keystand"), (r"PushButton_Map\d_\d_Use05_\d+$", "keyplate"),
    (r"PushButton_Map\d_\d_Box\d*$", "box_closed"), (r"PushButton_Map\d_\dC?_Que\d+$", "plaque"),
    (r"PushButton_Map\d_\d[LR]_Messege\d+$", "plaque_wide"), (r"PushButton_Map5_1_ExitCheck$", "exitgate_closed"),
    (r"PushButton_Map\d_\d_Use(\d\d)_\d$", "eye_socket_1"),
]


def fixture_for(handler):
    for pat, pic in FIXTURES:
        m = re.match(pat, handler)
        if m:
            return m.expand(pic)
    return None


def icon_for(handler):
    return next((i for pat, i in ICONS if re.match(pat, handler)), None)


ROOM_OBJECTS = {"Room 1": 1, "Room 2": 2, "Room 3": 3, "Room 4": 4, "Box room": 5, "Box room view 2": 6,
                "Box room view 3": 7, "Box room view 4": 8, "Gate room 9": 9, "Gate room 10": 10,
                "Gate room 11": 11, "Gate room 12": 12, "Switch room": 14, "Great hall": 15, "Escape 1": 16,
                "Escape 2": 17, "Result room": 18}


def place(sc):
    if not sc.inputs.art:
        return
    for name, room in ROOM_OBJECTS.items():
        o = sc.objects.get(name)
        if o is not None:
            picture(sc, o, "room%02d" % room)
    compose_title(sc)
    compose_endings(sc)
    compose_game(sc)
    # A room's looks the library has no piece for yet stay out of sight;
    # its controls carry the fixtures.
    for name in ROOM_OBJECTS:
        room = sc.objects.get(name)
        if room is None or "picture" not in room.get("visual", {}):
            continue
        for c in room.get("children", []):
            v = c.get("visual", {})
            if v.get("shape") and not c.get("on_tap"):
                v["fill"], v["line"] = "#00000000", "#00000000"
    for name, o in list(sc.objects.items()):
        m = re.match(r"UI_Item\[(\d+)\]$", name)
        if m:
            s = int(m.group(1))
            if 1 <= s <= 30:
                n, look = (s - 1) % 10 + 1, ["empty", "A", "B"][(s - 1) // 10]
                picture(sc, o, "item%02d_%s" % (n, look))
            continue
        m = re.match(r"CI_Items\[(\d+)\]$", name)
        if m and 1 <= int(m.group(1)) <= 30:
            s = int(m.group(1))
            n, look = (s - 1) % 10 + 1, ["empty", "A", "B"][(s - 1) // 10]
            path = raster_of(sc, "item%02d_%s" % (n, look))
            if path:
                sc.add({"name": name + " picture", "pos": [0, 60], "size": [560, 560],
                        "visual": {"picture": path}}, name)
            continue
        m = re.match(r"CI_Gallery01\[(\d+)\]$", name)
        if m and 21 <= int(m.group(1)) <= 39 and int(m.group(1)) != 30:
            s = int(m.group(1))
            if s > 30 and not picture(sc, o, "medal%02d" % (s - 30)) and picture(sc, o, "collection"):
                # Until medal n is drawn: the medal icon with its number.
                o["visual"].update({"label": str(s - 30), "font_size": 40, "text_color": "#fff4d0"})
            elif s < 30:
                picture(sc, o, "locked")
            continue
        m = re.match(r"Ans13button_0\[(\d+)\]$", name)
        if m:
            # A switch of the nine: its first, on and off look.
            picture(sc, o, "switch_%d" % (int(m.group(1)) // 10))
            continue
        m = re.match(r"CI_Gallery0([123])\[(1?[1-9])\]$", name)
        if m and (m.group(1) != "1" or int(m.group(2)) < 10):
            # Picture n of page p, and on pages 2 and 3 its entry [10 + n]:
            # the pages hold pictures 1-9, 10-18 and 19-27.
            picture(sc, o, "gallery%02d" % panels.gallery_number(int(m.group(1)), int(m.group(2)) % 10))
            continue
        m = re.match(r"CI_Gallery0[123]\[10\]$", name)
        if m:
            picture(sc, o, "panel")
            continue
        m = re.match(r"CI_Setting\[(\d+)\]$", name)
        if m and 3 <= int(m.group(1)) <= 8:
            # The grade stars: slots 3, 5 and 7 unwon, 4, 6 and 8 won.
            picture(sc, o, "star_on" if int(m.group(1)) % 2 == 0 else "star_off")
            continue
        if m and int(m.group(1)) in (1, 2):
            # The restart question and the language panel: panels of their own.
            picture(sc, o, "panel_small" if m.group(1) == "1" else "panel")
            continue
        if m and 10 <= int(m.group(1)) <= 23 and int(m.group(1)) % 2 == 1:
            # A chosen language: the pressed button with its name.
            picture(sc, o, "button_pressed", keep_label=True)
            continue
        if name == "CI_Gallery01[11]":
            picture(sc, o, "badge_3")
            continue
        if PANEL_FRAME.match(name) and o.get("blocks_taps"):
            if picture(sc, o, "panel"):
                on_parchment(sc, o)
            continue
        taps = o.get("on_tap")
        if taps:
            h = taps[0]
            ic = icon_for(h)
            if ic and picture(sc, o, ic):
                continue
            if h == "PushButton_Gallery00_NoMedal":
                # The locked medal itself takes the tap: a clear area over it.
                o["visual"] = {"shape": "rect", "fill": "#00000000", "line": "#00000000"}
                continue
            fixture = fixture_for(h)
            if fixture and picture(sc, o, fixture):
                continue
            if WORDED.match(h) or o.get("visual", {}).get("shape"):
                # Words on the button frame; a control the library has no
                # picture for yet is a plain button where it stands.
                frame = "button" if WORDED.match(h) else "button_pressed"
                if h.startswith("PushButton_Banner"):
                    frame = "button_quiet"  # a choice for the next start, not the screen's action
                picture(sc, o, frame, keep_label=True)


def place_pictures(sc, where):
    """{object name: (picture id, size or None)}: each object that exists
    takes its picture (and size)."""
    for name, (pid, size) in where.items():
        o = sc.objects.get(name)
        if o is not None and picture(sc, o, pid) and size:
            o["size"] = list(size)


def compose_title(sc):
    """The title: the night sky with the castle, the cliffs that part, the
    emblem over its ribbon, the maker's splash first."""
    if sc.name != "TitleScene" or raster_of(sc, "background") is None:
        return
    back = {"name": "Title backdrop", "pos": [0, 0], "size": [1080, 1920], "visual": {"picture": raster_of(sc, "background")}}
    sc.objects[back["name"]] = back
    sc.roots.insert(0, back)
    place_pictures(sc, {"Loading_ZervaLogo[0]": ("studio", (1080, 1920)), "TitleLogo[0]": ("logo", (620, 620)),
                        "TitleLogo[1]": ("logo_glow", (620, 620)), "TitleLogo[2]": ("ribbon", (900, 234))})
    for name, pos in (("TitleLogo[0]", [0, 380]), ("TitleLogo[1]", [0, 380]), ("TitleLogo[2]", [0, 60])):
        if name in sc.objects:
            sc.objects[name]["pos"] = pos
    cliffs = []
    for side, x in (("L2", -450), ("R2", 450), ("L1", -390), ("R1", 390)):
        o = sc.objects.get("Player Title_Cliff%s_MoveStart01" % side)
        if o is not None and picture(sc, o, "cliff_" + side):
            o["pos"], o["size"] = [x, 0], [620, 1920]
            # The cliffs part to show the castle: every clip slides its
            # cliff out to the side, the near ones further.
            far = x * (1.6 if side.endswith("1") else 1.35)
            for clip in o.get("animator", {}).get("clips", {}).values():
                d = clip.get("duration", 0) or 1.5
                clip["duration"] = d
                clip["tracks"] = {"x": [[0, x], [d, far]]}
            cliffs.append(o)
    # Drawn over the sky, under everything else.
    for o in cliffs:
        sc.roots.remove(o)
    sc.roots[1:1] = cliffs
    start = sc.objects.get("Control StartGame")
    if start is not None:
        start["size"] = [480, 160]
        start.get("visual", {})["font_size"] = 40
    # The title's own layer lies clear over the sky; its start control sits
    # low on it, the heading on the ribbon.
    for name in ("Title_Obj[0]", "Title_DemoObj[0]"):
        o = sc.objects.get(name)
        if o is not None and o.get("visual", {}).get("shape"):
            o["visual"].update({"fill": "#00000000", "line": "#00000000"})
    heading = sc.objects.get("Heading")
    if heading is not None:
        # The name written on the ribbon, drawn over it.
        heading["pos"] = [0, 60]
        heading["visual"]["color"] = "#fff0c8"
        ribbon = sc.objects.get("TitleLogo[2]")
        if ribbon is not None and ribbon in sc.roots and heading in sc.roots:
            sc.roots.remove(heading)
            sc.roots.insert(sc.roots.index(ribbon) + 1, heading)


def compose_endings(sc):
    m = re.match(r"End(\d)Scene$", sc.name)
    if not m or raster_of(sc, "end" + m.group(1)) is None:
        return
    n = m.group(1)
    back = {"name": "Ending picture", "pos": [0, 0], "size": [1080, 1920],
            "visual": {"picture": raster_of(sc, "end" + n)}}
    sc.objects[back["name"]] = back
    sc.roots.insert(0, back)
    o = sc.objects.get("Ending%sobj[0]" % n)
    if o is not None and o.get("visual", {}).get("shape"):
        o["visual"].update({"fill": "#00000000", "line": "#00000000"})


def compose_game(sc):
    """The opening's story panels, the grounds of the close-ups and locks,
    the grade badges."""
    if not sc.game:
        return
    views = sorted((n for n in sc.objects if re.match(r"CI_OpeningDemo\[\d+\]$", n)
                    and sc.objects[n].get("visual", {}).get("shape")), key=lambda n: int(n[15:-1]))
    for k, name in enumerate(views):
        o = sc.objects[name]
        if picture(sc, o, "story_%d" % (k % 4 + 1)):
            o["pos"], o["size"] = [0, 120 - 10 * (k // 4)], [960, 720]
    grounds = [(r"CI_map1\[(\d+)\]$", "wall_room1"), (r"CI_map3\[(\d+)\]$", "wall_gate"),
               (r"CI_map4\[(\d+)\]$", "wall_switch"), (r"CI_map5\[(\d+)\]$", "wall_hall"),
               (r"CI_Use\d\d\[(\d+)\]$", "wall_box")]
    for name, o in list(sc.objects.items()):
        v = o.get("visual", {})
        if not v.get("shape") or o.get("on_tap") or o["size"][0] < 900:
            continue
        for pat, pid in grounds:
            if re.match(pat, name) and picture(sc, o, pid):
                break  # the ground fills the view as it is: its controls stay inside it
        m = re.match(r"CI_Ans(\d\d)\[1\]$", name)
        if m:
            n = int(m.group(1))
            picture(sc, o, "lock_lever" if n == 11 else "lock_switches" if n == 13 else "lock_wheels")
    for s, pid in ((2, "badge_1"), (3, "badge_2"), (4, "badge_3")):
        o = sc.objects.get("UpperUI[%d]" % s)
        if o is not None and raster_of(sc, pid):
            o["visual"] = {"picture": raster_of(sc, pid), "label": o["visual"].get("label", ""),
                           "font_size": 20, "text_color": "#fff0c8"}
