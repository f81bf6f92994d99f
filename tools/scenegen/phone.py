"""The phone layout: every control a finger can reach is at least 144 x 144
logical pixels (48 dp on a 3x screen), and none lies in the strips the
banners, the notch or the gesture bar take: the top and bottom 120 pixels
of the 1080 x 1920 screen (a banner is 120 tall; the notch needs 100 and the
gesture bar 60). Controls that would overlap once grown are set out again
in rows within their parent; looks that share one place (one shown at a
time) stay together."""
import re

from . import panels

MIN = 144
VEIL = "#00000099"  # the dark veil behind a small panel: black at 60 %
GAP = 8
SAFE = 960 - 120  # no tappable edge beyond this distance from the middle
DEV = "CI_Debug[0]"


def tappable(o):
    return bool(o.get("on_tap"))


def place(sc):
    parents = {}
    index_parents(sc.roots, None, parents)
    sc.parent = parents
    fixed(sc)
    for pname, kids in sorted(children_of(sc).items()):
        if pname == DEV or under(parents, pname, DEV) or pname in getattr(sc, "laid_out", ()):
            continue  # a drawn room sets its controls at their fixtures
        spread(sc, pname, kids)
    settings_layout(sc)
    panels.hint_layout(sc)
    result_layout(sc)
    foot_layout(sc)
    for name, o in sc.objects.items():
        if tappable(o) and not under(parents, name, DEV):
            keep_safe(sc, name, o)


def index_parents(objs, parent, out):
    for o in objs:
        out[o["name"]] = parent
        index_parents(o.get("children", []), o["name"], out)


def under(parents, name, ancestor):
    n = parents.get(name)
    while n is not None:
        if n == ancestor:
            return True
        n = parents.get(n)
    return False


def children_of(sc):
    out = {}
    for name, o in sc.objects.items():
        for c in o.get("children", []):
            if tappable(c):
                out.setdefault(name, []).append(c)
    return out


def abs_pos(sc, name):
    x = y = 0.0
    n = name
    while n is not None:
        p = sc.parent.get(n)
        if p == "panelMaps":
            break  # a room: the panel brings it to the middle
        o = sc.objects[n]
        x += o["pos"][0]
        y += o["pos"][1]
        n = p
    return x, y


def fixed(sc):
    """The places the game's slot meanings give: the item bar in two rows,
    the move arrows round the room, the upper controls in the top row, the
    close control at the frame's top right."""
    if "Item bar" in sc.objects:
        bar = sc.objects["Item bar"]
        bar["pos"], bar["size"] = [0, -688], [1060, 316]
        for s in range(1, 31):
            o = sc.objects.get("UI_Item[%d]" % s)
            if o is None:
                continue
            i = (s - 1) % 10
            o["pos"] = [-400 + 200 * (i % 5), 78 if i < 5 else -78]
            o["size"] = [150, 150]
    # The arrows are round buttons: square, so their pictures keep their shape.
    moves = {1: (-455, 40, 160, 160), 2: (455, 40, 160, 160), 3: (0, 585, 160, 160), 4: (0, -440, 160, 160),
             11: (0, 600, 200, 40), 12: (0, -440, 200, 40)}
    for s, (x, y, w, h) in moves.items():
        o = sc.objects.get("MoveButton[%d]" % s)
        if o is not None:
            o["pos"], o["size"] = [x, y], [w, h]
    # The upper bar: a dark strip behind the upper controls, the grade badge
    # between the sound switches and the upper controls.
    strip = sc.objects.get("UpperUI strip")
    if strip is not None and sc.game:
        strip["pos"] = [0, 750]
        for o in strip.get("children", []):
            s_ = int(o["name"][len("UpperUI["):-1])
            if s_ in (0, 1):
                # [0] carries the upper controls; [1], drawn after it, must
                # not cover them.
                o["pos"], o["size"] = [0, 0], [1080, 176]
                o["visual"] = {"shape": "rect", "fill": "#0c0a08c0" if s_ == 0 else "#00000000",
                               "line": "#00000000"}
            elif s_ in (2, 3, 4):
                o["pos"], o["size"] = [-80, 0], [280, 150]
                o["visual"].update({"fill": "#3a2a14", "line": "#c8a050", "font_size": 20, "text_color": "#f0e0b0"})
            else:
                o["pos"], o["size"] = [-80, -70], [280, 20]
        # The sound switches are drawn over the bar.
        for g in ("Button_BGM strip", "Button_SE strip"):
            o = sc.objects.get(g)
            if o in sc.roots:
                sc.roots.remove(o)
                sc.roots.insert(sc.roots.index(strip) + 1, o)
    # The sound switches: two places at the top left, each holding its
    # muted and playing look.
    for i, g in enumerate(["Button_BGM", "Button_SE"]):
        strip = sc.objects.get(g + " strip")
        if strip is None:
            continue
        strip["pos"] = [0, 750]
        for o in strip.get("children", []):
            o["pos"], o["size"] = [-462 + 160 * i, 0], [MIN, MIN]
            for c in o.get("children", []):
                if c.get("on_tap"):
                    c["size"] = [MIN, MIN]  # the look's own control: no wider than its place
    # The language panel: one row per language, its two marks in one place.
    lang = sc.objects.get("CI_Setting[2]")
    if lang is not None:
        lang["pos"], lang["size"] = [0, -40], [820, 1300]
        for o in lang.get("children", []):
            m = re.match(r"CI_Setting\[(\d+)\]$", o["name"])
            if m:
                pair = (int(m.group(1)) - 10) // 2
                o["pos"], o["size"] = [-100, 400 - 150 * pair], [480, MIN]
            elif o.get("on_tap"):
                o["pos"], o["size"] = [300, 520], [MIN, MIN]
            elif o["name"].endswith(" title"):
                o["pos"] = [-100, 560]
    ctl = sc.objects.get("Controls")
    if ctl is not None:
        kids = ctl.get("children", [])
        if sc.game:
            # The upper controls: a row at the top right, below the banner.
            ux, uy = abs_pos(sc, sc.parent["Controls"]) if sc.parent.get("Controls") else (0, 0)
            ctl["pos"] = [-ux, 750 - uy]
            for i, o in enumerate(kids):
                o["pos"], o["size"] = [462 - 160 * i, 0], [MIN, MIN]
        else:
            for i, o in enumerate(kids):
                o["size"] = [340, MIN]
                if "visual" in o:
                    o["visual"]["font_size"] = 24
    # The developer panel's opener exists only in a developer run.
    for o in sc.objects.values():
        if "PushButton_CI_Debug" in o.get("on_tap", []):
            o["debug_only"] = True
    for name, o in sc.objects.items():
        if name.endswith(" title") and re.match(r"^(CI_|HintCI_|ADCheck)\w* title$", name) and o["pos"] == [0, 730]:
            o["pos"], o["size"] = [-20, 690], [700, 120]
        if name == "CI_Setting[1] title":
            o["size"] = [700, 150]
        taps = o.get("on_tap", [])
        if taps and taps[0].startswith("PushButton_Close_") and sc.parent.get(name) and \
                re.match(r"^(CI_|HintCI_|ADCheck)\w*\[0\]$", sc.parent[name]) and sc.parent[name] != DEV and \
                o["pos"] == [420, 730]:
            o["pos"], o["size"] = [436, 690], [MIN, MIN]


def spread(sc, pname, kids):
    room = sc.parent.get(pname) == "panelMaps"
    for o in kids:
        o["size"] = [150, 150] if room else [max(o["size"][0], MIN), max(o["size"][1], MIN)]
    places = []  # one entry per distinct place: [objects]
    for o in kids:
        for p in places:
            if p[0]["pos"] == o["pos"]:
                p.append(o)
                break
        else:
            places.append([o])
    if re.match(r"^(CI_|HintCI_|ADCheck)\w*\[0\]$", pname):
        # Nothing a finger needs over the frame's heading.
        high = max(p[0]["pos"][1] + max(o["size"][1] for o in p) / 2 for p in places)
        if high > 612:
            for p in places:
                for o in p:
                    o["pos"] = [o["pos"][0], o["pos"][1] - (high - 612)]
    if not overlapping(places):
        return
    parent = sc.objects[pname]
    pw = parent.get("size", [0, 0])[0] or 1000
    if room:
        pw = 760  # clear of the side arrows
    if pname == "Controls" and not sc.game:
        pw = 1060
    cw = max(max(o["size"][0] for o in p) for p in places) + GAP
    ch = max(max(o["size"][1] for o in p) for p in places) + GAP
    cols = max(1, int(min(pw, 1060) // cw))
    places.sort(key=lambda p: (-p[0]["pos"][1], p[0]["pos"][0]))
    top = places[0][0]["pos"][1]
    if room:
        top = 440  # below the up arrow
    if re.match(r"^(CI_|HintCI_|ADCheck)\w*\[0\]$", pname):
        top = min(top, 540)  # below the frame's heading
    rows = (len(places) + cols - 1) // cols
    if not sc.game and pname == "Controls":
        top = (rows - 1) * ch  # grows upwards from the foot of the screen
    for i, p in enumerate(places):
        r, c = divmod(i, cols)
        in_row = min(cols, len(places) - r * cols)
        x = (c - (in_row - 1) / 2) * cw
        for o in p:
            o["pos"] = [x, top - r * ch]


def overlapping(places):
    boxes = [(p[0]["pos"][0], p[0]["pos"][1], max(o["size"][0] for o in p), max(o["size"][1] for o in p))
             for p in places]
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            a, b = boxes[i], boxes[j]
            if abs(a[0] - b[0]) * 2 < a[2] + b[2] and abs(a[1] - b[1]) * 2 < a[3] + b[3]:
                return True
    return False


def keep_safe(sc, name, o):
    x, y = abs_pos(sc, name)
    h = o["size"][1]
    if y + h / 2 > SAFE:
        o["pos"][1] -= y + h / 2 - SAFE
    elif y - h / 2 < -SAFE:
        o["pos"][1] += -SAFE - (y - h / 2)


# The settings panel, top to bottom: its heading with the close control, the
# three grade stars, the seven round controls in two rows each with its word
# under it, the two banner choices, and the credits at the foot (their own
# pass puts them there). The developer button, in a developer run only, sits
# at the top left.
SETTINGS = {
    "PushButton_Close_SettingCI": ((436, 690), (MIN, MIN)),
    "PushButton_CI_Debug": ((-360, 560), (240, MIN)),
    "PushButton_GotoTitle": ((-360, 390), (160, 160)), "PushButton_Restart": ((-120, 390), (160, 160)),
    "PushButton_LanguageSetting": ((120, 390), (160, 160)), "PushButton_Gallery01Menu": ((360, 390), (160, 160)),
    "PushButton_PlayZerva": ((-240, 140), (160, 160)), "PushButton_ReviewStar": ((0, 140), (160, 160)),
    "PushButton_Twitter": ((240, 140), (160, 160)),
    "PushButton_Banner1OFF": ((-235, -88), (450, MIN)), "PushButton_Banner1ON": ((235, -88), (450, MIN)),
    "PushButton_Banner2OFF": ((-235, -236), (450, MIN)), "PushButton_Banner2ON": ((235, -236), (450, MIN)),
    "PushButton_RestartCheck_No": ((-200, -140), (320, MIN)), "PushButton_RestartCheck_Yes": ((200, -140), (320, MIN)),
    "PushButton_Close_LanguageCI": ((330, 570), (MIN, MIN)),
    # The watch control's words under it stay on the sheet.
    "PushButton_ADCheck_Bake": ((-200, -80), (320, MIN)), "PushButton_ADCheck_Watch": ((200, -60), (160, 160)),
    "PushButton_ExitCheck_No": ((-200, -100), (320, MIN)), "PushButton_ExitCheck_Yes": ((200, -100), (320, MIN)),
}
# The words under a round control of the settings panel.
ICON_WORDS = {"PushButton_GotoTitle": "ui.to_title", "PushButton_Restart": "ui.restart",
              "PushButton_LanguageSetting": "ui.language", "PushButton_Gallery01Menu": "ui.gallery",
              "PushButton_PlayZerva": "ui.games", "PushButton_ADCheck_Watch": "ui.watch", "PushButton_ReviewStar": "ui.review", "PushButton_Twitter": "ui.social"}


def settings_layout(sc):
    """The settings panel and the small question panels: the hint question
    is a small panel of its own, its two answers under the question."""
    frame = sc.objects.get("CI_Setting[0]")
    if frame is None:
        return
    for g in ("ADCheck", "CI_exitCheck"):
        ask = sc.objects.get(g + "[0]")
        if ask is None:
            continue
        veiled(sc, ask, [0, 0], [1080, 1920], [0, 60], [900, 640], "panel_small")
        t = sc.objects.get(g + " title")
        if t is not None:
            t["pos"], t["size"] = [0, 140], [760, 160]
            t["visual"]["font_size"] = 36
    for parent in ("CI_Setting[0]", "CI_Setting[1]", "CI_Setting[2]", "ADCheck[0]", "CI_exitCheck[0]"):
        for o in sc.objects[parent].get("children", []) if parent in sc.objects else []:
            taps = o.get("on_tap", [])
            if taps and taps[0] in SETTINGS:
                o["pos"], o["size"] = [list(v) for v in SETTINGS[taps[0]]]
                v = o.get("visual", {})
                if "label" in v or "label_key" in v:
                    v["font_size"] = 28
                if taps[0] in ICON_WORDS and o["name"] + " words" not in sc.objects:
                    sc.add({"name": o["name"] + " words", "pos": [0, -122], "size": [236, 80],
                            "visual": {"text_key": ICON_WORDS[taps[0]], "font_size": 22, "color": "#3a2410"}},
                           o["name"])
    title = sc.objects.get("CI_Setting title")
    if title is not None:
        title["pos"], title["size"] = [0, 690], [620, 120]
        title["visual"].update({"font_size": 46, "color": "#5a1420"})
    for s, x in ((3, -130), (4, -130), (5, 0), (6, 0), (7, 130), (8, 130)):
        o = sc.objects.get("CI_Setting[%d]" % s)
        if o is not None:
            o["pos"], o["size"] = [x, 560], [120, 120]
    ask = sc.objects.get("CI_Setting[1]")
    if ask is not None:
        veiled(sc, ask, [0, 0], [1040, 1560], [0, 0], [900, 640], "panel_small")
        t = sc.objects.get("CI_Setting[1] title")
        if t is not None:
            t["pos"], t["size"] = [0, 110], [740, 200]
            t["visual"]["font_size"] = 36
    lang = sc.objects.get("CI_Setting[2]")
    if lang is not None:
        veiled(sc, lang, [0, 0], [1040, 1560], [0, -40], [900, 1400], "panel")
        for o in lang.get("children", []):
            if o["name"] != lang["name"] + " sheet":
                o["pos"][1] -= 40
        t = sc.objects.get("CI_Setting[2] title")
        if t is not None:
            t["pos"], t["size"] = [-60, 530], [560, 110]
            t["visual"]["font_size"] = 38
        for s in range(10, 24):
            o = sc.objects.get("CI_Setting[%d]" % s)
            if o is None:
                continue
            pair, chosen = divmod(s - 10, 2)
            o["pos"], o["size"] = [0, 370 - 140 * pair], [560, MIN]
            o["visual"]["font_size"] = 30
            if chosen and o["name"] + " mark" not in sc.objects and sc.inputs.art.get("ok"):
                sc.add({"name": o["name"] + " mark", "pos": [220, 0], "size": [96, 96],
                        "visual": {"picture": "art/png/ui/ok.png"}}, o["name"])


def veiled(sc, panel, pos, size, sheet_pos, sheet_size, sheet):
    """A small panel over another: a dark veil as wide as what lies under it
    (so that no tap reaches through beside the panel) with the panel's sheet
    drawn first among its children. The veil is a plain see-through fill,
    not a picture: a screen-sized picture of one colour would cost a whole
    screen's decoding the moment the panel opens."""
    if "picture" not in panel.get("visual", {}):
        panel["pos"], panel["size"] = list(sheet_pos), list(sheet_size)
        return
    panel["pos"], panel["size"] = list(pos), list(size)
    panel["visual"] = {"shape": "rect", "fill": VEIL, "line": "#00000000"}
    name = panel["name"] + " sheet"
    if name not in sc.objects:
        o = {"name": name, "pos": list(sheet_pos), "size": list(sheet_size),
             "visual": {"picture": "art/png/ui/%s.png" % sheet}}
        sc.objects[name] = o
        panel.setdefault("children", []).insert(0, o)


# The result room's two rows of items: each base with its mark under it (a
# word at phone-readable size, room for two lines), the chest of the grade
# below them with its words on a band over its lid.
RESULT_LEFT, RESULT_STEP, RESULT_ROWS = -420, 210, (330, 80)
RESULT_MARK = (-120, (206, 80))  # under the item's middle; box
RESULT_CHEST_Y = -342


def result_layout(sc):
    """The result room, between the upper bar and the item bar: the success
    banner, the ten items on their bases in two rows (each shows its
    treasure or its copy as the check reaches it), the grade's chest, and
    the way on to the ending."""
    room = sc.objects.get("Result room")
    if room is None:
        return

    def put(slot, pos, size, pic=None):
        o = sc.objects.get("map8_1[%d]" % slot)
        if o is None:
            return None
        o["pos"], o["size"] = list(pos), list(size)
        if pic and sc.inputs.art.get(pic) and not o.get("on_tap"):
            o["visual"] = {"picture": "art/png/result/%s.png" % pic}
        return o

    put(1, (0, 570), (760, 190), "banner")
    put(2, (0, 445), (900, 60))
    for n in range(1, 11):
        x, y = RESULT_LEFT + RESULT_STEP * ((n - 1) % 5), RESULT_ROWS[(n - 1) // 5]
        put(10 + n, (x, y), (160, 160), "item_base")
        for slot in (20 + n, 30 + n):
            o = put(slot, (x, y), (140, 140))
            if o is not None:
                look = "A" if slot <= 30 else "B"
                art = sc.inputs.art.get("item%02d_%s" % (n, look))
                if art:
                    o["visual"] = {"picture": "art/png/items/item%02d_%s.png" % (n, look)}
    for slot in (3, 4, 5):
        put(slot, (0, RESULT_CHEST_Y), (330, 268), "grade_%d" % (slot - 2))
    # Either side of the down arrow's place, which the escape hides.
    leave = put(10, (-380, -450), (MIN, MIN))
    if leave is not None:
        for c in leave.get("children", []):
            if c.get("on_tap"):
                c["pos"], c["size"] = [710, 0], [300, MIN]


# The foot of the title and the endings: the banner choices, the top
# banner's pair over the bottom banner's, each pair side by side; on an
# ending the way on above them, the review link beside it.
FOOT = {"PushButton_Banner1OFF": ((-240, 170), (460, MIN)), "PushButton_Banner1ON": ((240, 170), (460, MIN)),
        "PushButton_Banner2OFF": ((-240, 10), (460, MIN)), "PushButton_Banner2ON": ((240, 10), (460, MIN)),
        "PushButton_Continue": ((0, 340), (480, 150)), "PushButton_Review": ((380, 340), (160, 160)),
        "PushButton_ReviewStar": ((380, 340), (160, 160)), "PushButton_Restart": ((-380, 340), (160, 160))}


def foot_layout(sc):
    ctl = sc.objects.get("Controls")
    if ctl is None or sc.game:
        return
    kids = ctl.get("children", [])
    if not kids or any(not o.get("on_tap") or o["on_tap"][0] not in FOOT for o in kids):
        return  # another set of controls: the rows spread gave them stand
    for o in kids:
        pos, size = FOOT[o["on_tap"][0]]
        o["pos"], o["size"] = list(pos), list(size)
        if "visual" in o and o["on_tap"][0].startswith("PushButton_Banner"):
            o["visual"]["font_size"] = 26
