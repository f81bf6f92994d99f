"""The last word on the screens around the rooms, run once every other pass
has placed its objects: the title's heading on its ribbon, the opening's
story as a picture book page, the escape's covers, and type sizes a phone
can read. Only looks and places change here; no object is added to a group
or taken from one."""
from . import textfit

# The opening's page inside the room area (between the upper controls and
# the item bar): the story picture on top, the four lines of the story under
# it in ink on the parchment.
OPENING_FRAME = ([0, 75], [1000, 1170])
OPENING_PICTURE = ([0, 200], [800, 600])  # the story pictures are 4:3
OPENING_TEXT_TOP, OPENING_TEXT_BOTTOM, OPENING_TEXT_W = -115, -560, 900
INK = "#3a2410"


def place(sc):
    title_heading(sc)
    title_banner_choices(sc)
    opening(sc)
    escape_covers(sc)
    escape_pieces(sc)
    escape_rockfall(sc)
    type_sizes(sc)
    exit_question(sc)
    ending_foot(sc)


def title_heading(sc):
    """The game's name is written on the ribbon, so it comes with the
    ribbon instead of lying over the studio's splash and the bare castle."""
    heading, ribbon = sc.objects.get("Heading"), sc.objects.get("TitleLogo[2]")
    if sc.name != "TitleScene" or heading is None or ribbon is None or heading not in sc.roots:
        return
    sc.roots.remove(heading)
    heading["pos"], heading["size"] = [0, 4], [760, 180]
    ribbon.setdefault("children", []).append(heading)


def title_banner_choices(sc):
    """The title's banner choices lie under the studio's card, as the music
    and sound switches do, and come into view with the title itself. The card
    takes no taps, so they answer a tap at any time just as before."""
    splash, controls = sc.objects.get("Loading_ZervaLogo[0]"), sc.objects.get("Controls")
    if sc.name != "TitleScene" or splash is None or controls is None:
        return
    if splash not in sc.roots or controls not in sc.roots or splash.get("blocks_taps"):
        return
    sc.roots.remove(controls)
    sc.roots.insert(sc.roots.index(splash), controls)


def opening(sc):
    frame = sc.objects.get("CI_OpeningDemo[0]")
    if frame is None:
        return
    frame["pos"], frame["size"] = [list(v) for v in OPENING_FRAME]
    for s in range(1, 9):
        o = sc.objects.get("CI_OpeningDemo[%d]" % s)
        if o is None or "picture" not in o.get("visual", {}):
            continue
        o["pos"], o["size"] = [list(v) for v in OPENING_PICTURE]
        if s in (2, 3, 4):
            # The pictures under the story's four panels: the first panel's,
            # so the story opens on its first picture.
            o["visual"]["picture"] = "art/png/story/story_1.png"
    title = sc.objects.get("CI_OpeningDemo title")
    if title is not None:
        # between the story picture's frame and the page's gilt edge
        title["pos"], title["size"] = [0, 530], [700, 48]
        title["visual"].update({"font_size": 32, "color": "#5a1420"})
    lines = [sc.objects.get("Opening story %d" % i) for i in range(1, 5)]
    lines = [o for o in lines if o is not None]
    if not lines:
        return
    tables = sc.inputs.tables
    room = OPENING_TEXT_TOP - OPENING_TEXT_BOTTOM
    gap = 14
    for size in range(36, 19, -1):
        heights = [textfit.height([(lang, t[o["visual"]["text_key"]]) for lang, t in tables.items()
                                   if o["visual"]["text_key"] in t], size, OPENING_TEXT_W) for o in lines]
        if sum(heights) + gap * (len(lines) - 1) <= room:
            break
    spare = (room - sum(heights) - gap * (len(lines) - 1)) // len(lines)
    y = OPENING_TEXT_TOP
    for o, h in zip(lines, heights):
        h += spare
        o["pos"], o["size"] = [0, y - h / 2], [OPENING_TEXT_W, h]
        o["visual"].update({"font_size": size, "color": INK})
        y -= h + gap


# The escape's covers stay up for a whole escape screen; drawn as flat
# black they hid the run. The corridor and the road out are seen through
# the dark at the edges; the second cover of the road out is clear. They
# still stop every tap: the run cannot be interrupted.
ESCAPE_COVERS = {3: "vignette", 5: "vignette", 6: None}


# What the escape's slots show, each at its place in its room: the rocks
# that fall in the tunnel, the sisters waiting at its end and on the hill.
ESCAPE_PIECES = {"map6_1[3]": ("rock_1", [-300, -300], [260, 220]), "map6_1[4]": ("rock_2", [290, -200], [200, 180]),
                 "map6_1[2]": ("sisters_16", [5, 172], [240, 120]),
                 "map7_1[1]": ("sisters_17", [44, -262], [480, 230])}


def escape_pieces(sc):
    from .art import raster_of
    for name, (art_id, pos, size) in ESCAPE_PIECES.items():
        o = sc.objects.get(name)
        path = raster_of(sc, art_id)
        if o is None or path is None:
            continue
        o["pos"], o["size"], o["visual"] = list(pos), list(size), {"picture": path}


# The tunnel's rocks break from the cracked ceiling when the logic shows them
# and fall together onto the floor. They ride on the tunnel's shaking piece,
# map6_1[0], whose default clip plays as the tunnel is entered (when the two
# falls are also set going), so they move without a step of their own: the
# first shows at 1.3 s hanging under the arch, the second at 1.8 s just after
# both have come loose at 1.7 s; they land at about 2.8 s and settle with a
# small bounce. Hanging inside the arch, they never pass over the strip of
# controls at the top of the screen.
ROCK_RIG = "map6_1[0]"
ROCK_SLOTS = ("map6_1[3]", "map6_1[4]")
ROCK_FALL = (1.7, 850.0, 700.0)  # let go at, height over the floor then, pull (px/s²)


def rockfall_keys():
    """(time, height) of the rocks over where they come to lie."""
    t0, top, pull = ROCK_FALL
    land = t0 + (top / pull) ** 0.5
    keys = [[0, top]]
    t = t0
    while t < land:
        keys.append([round(t, 2), round(top - pull * (t - t0) ** 2, 1)])
        t += 0.1
    keys += [[round(land, 2), 0], [round(land + 0.1, 2), 22], [round(land + 0.2, 2), 0], [round(land + 0.26, 2), 6],
             [round(land + 0.32, 2), 0]]
    return keys


def escape_rockfall(sc):
    rig = sc.objects.get(ROCK_RIG)
    rocks = [sc.objects.get(n) for n in ROCK_SLOTS]
    if rig is None or None in rocks or "animator" not in rig:
        return
    parent = sc.objects[sc.parent_of(ROCK_RIG)]
    for r in rocks:
        if r in parent.get("children", []):
            parent["children"].remove(r)
            rig.setdefault("children", []).append(r)
    # The piece itself is clear; its place is the tunnel's middle, so the
    # rocks keep their places in the tunnel.
    rig["pos"] = [0, 0]
    keys = rockfall_keys()
    rig["animator"]["clips"]["Default"] = {"duration": keys[-1][0], "tracks": {"y": keys}}
    rig["animator"]["clips"]["Idle"] = {"duration": 0, "tracks": {"y": [[0, 0]]}}


def escape_covers(sc):
    from .art import raster_of
    for s, art_id in ESCAPE_COVERS.items():
        o = sc.objects.get("screenFade[%d]" % s)
        if o is None:
            continue
        path = raster_of(sc, art_id) if art_id else None
        o["visual"] = {"picture": path} if path else {"shape": "rect", "fill": "#00000000", "line": "#00000000"}


# Words a phone shows too small at the sizes first given: object -> type size.
TYPE_SIZES = {
    "Result carried": 34,
}


# The result's Real and Copy marks under the items.
RESULT_MARK_TYPE = 32


# The words on the wide red buttons of the title and the endings.
BUTTON_TYPE = {"ui.continue": 34, "ui.banner_top.on": 30, "ui.banner_top.off": 30, "ui.banner_bottom.on": 30,
               "ui.banner_bottom.off": 30}


def type_sizes(sc):
    if not sc.game:
        for o in sc.objects.values():
            size = BUTTON_TYPE.get(o.get("visual", {}).get("label_key"))
            if size and o.get("on_tap"):
                o["visual"]["font_size"] = size
    # An item's description, larger and nearer its picture.
    for slot in range(11, 31):
        o = sc.objects.get("CI_Items[%d] words" % slot)
        if o is not None:
            o["pos"], o["size"] = [0, -420], [900, 300]
            o["visual"]["font_size"] = 34
    # The grade's words on their band over the chest, as large as the band
    # between the lower row's marks and the chest's lid allows.
    for grade in ("none", "good", "perfect"):
        band, words = sc.objects.get("Result grade %s band" % grade), sc.objects.get("Result grade %s" % grade)
        if band is not None and words is not None:
            band["size"] = [1000, 116]
            words["size"], words["visual"]["font_size"] = [960, 116], 30
    for name, size in TYPE_SIZES.items():
        o = sc.objects.get(name)
        if o is not None:
            o["visual"]["font_size"] = size
    from .phone import RESULT_MARK
    for n in range(1, 11):
        for v in "AB":
            o = sc.objects.get("Result item %02d %s" % (n, v))
            if o is not None:
                o["visual"]["font_size"] = RESULT_MARK_TYPE
                o["pos"], o["size"] = [0, RESULT_MARK[0]], list(RESULT_MARK[1])
                # A dark tag under the word, so that the marks of neighbours
                # read apart and gold reads on the stone.
                slot = sc.objects["map8_1[%d]" % (n + (20 if v == "A" else 30))]
                tag = {"name": o["name"] + " tag", "pos": [0, RESULT_MARK[0]], "size": [196, 48],
                       "visual": {"shape": "rect", "fill": "#120c08c0", "line": "#00000000"}}
                sc.objects[tag["name"]] = tag
                slot["children"].insert(slot["children"].index(o), tag)
    credits(sc)
    for o in sc.objects.values():
        if o["name"].endswith(" words") and o.get("visual", {}).get("font_size") == 22:
            o["visual"]["font_size"] = 26  # the words under the settings' round controls
            o["size"] = [236, 96]


# The credits' sheet at the foot of the settings panel: its heading, then a
# line for each name, each with room for two lines in any language.
CREDITS_SHEET = ([0, -533], [940, 442])
CREDITS_LINE, CREDITS_TYPE = 54, 18


def credits(sc):
    sheet = sc.objects.get("Credits page")
    if sheet is None:
        return
    sheet["pos"], sheet["size"] = [list(v) for v in CREDITS_SHEET]
    top = CREDITS_SHEET[1][1] / 2 - 10
    for i in range(1, 9):
        o = sc.objects.get("Credits %d" % i)
        if o is None:
            continue
        if i == 1:
            o["pos"], o["size"] = [0, top - 23], [900, 46]
        else:
            o["pos"], o["size"] = [0, top - 46 - CREDITS_LINE * (i - 2) - CREDITS_LINE / 2], [900, CREDITS_LINE]
            o["visual"]["font_size"] = CREDITS_TYPE


# The foot of an ending: the way on and the round controls beside it, each
# round one with its word under it, above the two rows of banner choices;
# the ending's words over them.
ENDING_ROW_Y = 400  # inside the controls' strip
ENDING_LABELS = {"PushButton_Review": "ui.review", "PushButton_ReviewStar": "ui.review",
                 "PushButton_Restart": "ui.restart"}
ENDING_LABEL = (-118, (300, 74), 30)  # under the round control's middle; box; type


def ending_foot(sc):
    ctl, words, band = sc.objects.get("Controls"), sc.objects.get("Ending words"), sc.objects.get("Ending words band")
    if sc.game or ctl is None or words is None or band is None:
        return
    top = None
    for o in list(ctl.get("children", [])):
        h = (o.get("on_tap") or [""])[0]
        if h == "PushButton_Continue" or h in ENDING_LABELS:
            o["pos"] = [o["pos"][0], ENDING_ROW_Y]
            top = max(top or -1e9, ctl["pos"][1] + ENDING_ROW_Y + o["size"][1] / 2)
        if h in ENDING_LABELS:
            dy, size, font = ENDING_LABEL
            label = {"name": o["name"] + " label", "pos": [o["pos"][0], ENDING_ROW_Y + dy], "size": list(size),
                     "visual": {"text_key": ENDING_LABELS[h], "font_size": font, "color": "#f4ead8"}}
            # on a dark tag, as the ending's words are, to read on the grass
            tag = {"name": o["name"] + " label tag", "pos": list(label["pos"]), "size": [280, 44],
                   "visual": {"shape": "rect", "fill": "#0c0a08a8", "line": "#00000000"}}
            for x in (tag, label):
                sc.objects[x["name"]] = x
                ctl["children"].append(x)
    if top is None:
        return
    y = top + 16 + 100
    words["pos"], words["size"] = [0, y], [900, 190]
    band["pos"], band["size"] = [0, y], [960, 200]


def exit_question(sc):
    """The question before leaving: the question on top, the reminder of
    what leaves with the player under it at a readable size, the two
    answers under both."""
    title, note = sc.objects.get("CI_exitCheck title"), sc.objects.get("Exit note")
    if title is not None:
        title["pos"], title["size"] = [0, 200], [760, 100]
    if note is not None:
        note["pos"], note["size"] = [0, 0], [800, 130]
        note["visual"]["font_size"] = 26
