"""The clues of the fifteen locks (tools/data/clues.json, explained in
docs/puzzle-design.md): what each wall, panel or item close-up shows, and
the symbols on every wheel. Clues are pictures and words inside views the
scene already has; they add no control and change nothing the game does.

Every clue sits in its view as one object named by its id, so tests can
find it; its parts are named after it. Symbols come from the art library
(art/symbols/ID.png) once drawn, and until then from a stand-in drawn with
shapes and glyphs."""
import math
import os
import re

from .art import raster_of

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")

GEM_FILL = {"red": "#c23a46", "orange": "#e07a2a", "yellow": "#f0c850", "green": "#3f9a52",
            "blue": "#3e5aa8", "purple": "#7a3fa0", "white": "#efe9e0", "black": "#24222a"}
ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]
ARROWS = "↑↗→↘↓↙←↖"
SHAPES = {"circle": "●", "triangle": "▲", "square": "■", "diamond": "◆", "star": "★", "heart": "♥",
          "cross": "✚", "moon": "☾", "sun": "☀", "crown": "♛", "key": "⚷", "shield": "⛨"}
MOONS = ["●", "☽", "◐", "◕", "○", "◔", "◑", "☾"]  # stand-ins, new moon first
SUITS = {"spade": "♠", "heart": "♥", "diamond": "♦", "club": "♣"}
RUNES = "ᚠᚢᚦᚨᚱᚲᚷᚹᚺᚾᛁᛃ"
INK, BRASS, PARCHMENT = "#1c140f", "#c8a050", "#efe2c4"


def symbol(sc, sid, size):
    """A visual for symbol `sid` at `size` pixels."""
    path = raster_of(sc, sid)
    if path:  # drawn in the library: the build rasterises it
        return {"picture": path}
    kind, _, rest = sid.partition("_")
    font = int(size * 0.55)
    if kind == "gem":
        return {"shape": "ellipse", "fill": GEM_FILL[rest], "line": INK, "label": "", "font_size": font}
    glyph = {"digit": lambda r: r, "roman": lambda r: ROMAN[int(r) - 1], "arrow": lambda r: ARROWS[int(r)],
             "shape": lambda r: SHAPES[r], "moon": lambda r: MOONS[int(r)], "suit": lambda r: SUITS[r],
             "rune": lambda r: RUNES[int(r)], "clock": lambda r: str(int(r) or 12)}.get(kind)
    if glyph:
        return {"shape": "ellipse" if kind in ("clock", "moon") else "rect", "fill": BRASS, "line": INK,
                "label": glyph(rest), "font_size": font, "text_color": INK}
    if kind == "beast":
        return {"shape": "rect", "fill": BRASS, "line": INK, "label_key": "clue.beast." + rest,
                "font_size": max(18, int(size * 0.22)), "text_color": INK}
    raise ValueError("no symbol " + sid)


def picture(sc, pid):
    """The visual of a clue piece of the art library, or None."""
    path = raster_of(sc, pid)
    return {"picture": path} if path else None


class Clue:
    """Builds the objects of one clue inside its view."""

    def __init__(self, sc, clue, view):
        self.sc, self.id, self.n = sc, clue["id"], 0
        self.on_wall = not view.startswith("CI_Items[")
        # In an item close-up the clue sits under the item, above its words.
        on_item = view.startswith("CI_Items[")
        y = -230 if on_item else -250
        self.root = sc.add({"name": self.id, "pos": [0, y], "size": [940, 560]}, view)
        if clue.get("caption"):
            # On an item close-up the item's picture fills the top of the
            # clue's box: the caption goes under the clue, in ink on the
            # parchment, where over the picture it could not be read.
            if on_item:
                self.text(clue["caption"], (0, -70), (900, 60), 30, INK)
            else:
                self.text(clue["caption"], (0, 240), (900, 100), 38)

    def part(self, pos, size, visual=None, parent=None, rotation=0):
        self.n += 1
        o = {"name": "%s %d" % (self.id, self.n), "pos": [round(pos[0]), round(pos[1])], "size": list(size)}
        if visual:
            o["visual"] = visual
        if rotation:
            o["rotation"] = rotation
        return self.sc.add(o, parent or self.id)

    def sym(self, sid, pos, size=110, parent=None):
        return self.part(pos, (size, size), symbol(self.sc, sid, size), parent)

    def piece(self, pid, pos, size, fallback, parent=None, rotation=0):
        """A drawn clue piece (a jar, a lamp, a plinth ...), or the shape
        standing in for it."""
        return self.part(pos, size, picture(self.sc, pid) or fallback, parent, rotation)

    def text(self, key, pos, size, font, color="#f4ead8"):
        return self.part(pos, size, {"text_key": key, "font_size": font, "color": color})

    def row(self, sids, y, size=110):
        step = min(size + 30, 900 / max(1, len(sids)))
        for i, s in enumerate(sids):
            self.sym(s, ((i - (len(sids) - 1) / 2) * step, y), size)


def draw(sc, clue, view):
    c = Clue(sc, clue, view)
    kind = clue["kind"]
    if kind == "sequence":
        sids = clue["symbols"]
        size = 140 if len(sids) < 5 else 120
        if c.on_wall and len(sids) == 1 and picture(sc, "window"):
            # one symbol: seen through a round window in the wall
            c.piece("window", (0, 40), (240, 240), None)
        elif c.on_wall and picture(sc, "frieze"):
            # a row: set into a carved frieze on the wall
            step = min(size + 30, 900 / max(1, len(sids)))
            tall = 110 if clue.get("numbered") else 0  # room for the numerals under the stones
            c.piece("frieze", (0, 40 - tall / 2), (min(940, round(len(sids) * step + 150)), 250 + tall), None)
        c.row(sids, 40, size)
        if clue.get("numbered"):
            # I, II, III ... under the stones, so "the first to the seventh"
            # can be read off the wall.
            c.row(["roman_%d" % (i + 1) for i in range(len(sids))], 40 - size / 2 - 50, 64)
    elif kind == "tally":
        for i, g in enumerate(clue["groups"]):
            x = (i - 1.5) * 220
            jar = c.piece("jar", (x, -20), (200, 250), {"shape": "rect", "fill": "#74492b", "line": INK, "label": ""})
            c.sym(g["mark"], (0, 8), 80, jar["name"])
            # the coins of the jar piled in front of it
            for k in range(g["count"]):
                c.piece("coin", ((k % 3 - 1) * 52, -150 + (k // 3) * 40), (56, 56),
                        {"shape": "ellipse", "fill": "#f0c850", "line": INK, "label": ""}, jar["name"])
    elif kind == "compass":
        if c.piece("compass_rose", (0, -10), (460, 460), None) is None:
            c.part((0, -10), (460, 460), {"shape": "ellipse", "fill": "#3b3942", "line": BRASS, "label": ""})
        for p in range(8) if not picture(sc, "compass_rose") else ():
            a = math.radians(p * 45)
            c.part((205 * math.sin(a), -10 + 205 * math.cos(a)), (18, 18),
                   {"shape": "ellipse", "fill": BRASS, "line": INK, "label": ""})
        for f in clue["flags"]:
            a = math.radians(f["point"] * 45)
            c.sym(f["mark"], (150 * math.sin(a), -10 + 150 * math.cos(a)), 76)
    elif kind == "riddle":
        c.text(clue["heading"], (0, 240), (900, 100), 34)
        for i, line in enumerate(clue["lines"]):
            y = 150 - i * 120
            c.sym(line["mark"], (-390, y), 80)
            c.text(line["text"], (60, y), (760, 110), 32)
    elif kind == "scatter":
        cols = 6
        rows = (len(clue["symbols"]) + cols - 1) // cols
        if c.on_wall:
            # woven into a tapestry hung on the wall
            c.piece("tapestry", (0, 142 - (rows - 1) * 62.5), (900, rows * 125 + 20), None)
        for i, s in enumerate(clue["symbols"]):
            r, k = divmod(i, cols)
            c.sym(s, ((k - 2.5) * 140 + (35 if r % 2 else -15), 150 - r * 125), 90)
    elif kind == "chart":
        rows = min(4, len(clue["pairs"]))
        if c.on_wall:
            # drawn on a parchment chart between two rods
            c.piece("chart", (0, 140 - (rows - 1) * 60), (900, rows * 120 + 20), None)
        for i, (a, b) in enumerate(clue["pairs"]):
            col, r = divmod(i, 4)
            x, y = -230 + col * 460, 150 - r * 120
            c.sym(a, (x - 90, y), 90)
            c.part((x, y), (60, 8), {"shape": "rect", "fill": BRASS, "line": BRASS, "label": ""})
            c.sym(b, (x + 90, y), 90)
    elif kind == "ring":
        n = len(clue["ring"])
        for i, s in enumerate(clue["ring"]):
            a = math.radians(i * 360 / n)
            pos = (190 * math.sin(a), -10 + 190 * math.cos(a))
            if s.startswith("roman_"):
                frame = c.piece("window", pos, (120, 120),
                                {"shape": "ellipse", "fill": "#121c3e", "line": BRASS, "label": ""})
                c.sym(s, (0, 0), 72, frame["name"])
            else:
                c.sym(s, pos, 110)
    elif kind == "banners":
        for i, b in enumerate(clue["banners"]):
            x = (i - 1.5) * 210
            c.part((x, 200), (180, 16), {"shape": "rect", "fill": "#4a5257", "line": INK, "label": ""})
            drawn = picture(sc, "banner_%d" % b["length"])
            if drawn:
                # a pale banner of its length, its stone set in the ring at its head
                h = 130 * (290 + 150 * (b["length"] - 1)) / 200.0
                c.part((x, 196 - h / 2), (130, round(h)), drawn)
                c.sym(b["mark"], (x, 196 - 47), 62)
                continue
            h = 90 + 80 * b["length"]
            banner = c.part((x, 192 - h / 2), (130, h), {"shape": "rect", "fill": GEM_FILL[b["mark"][4:]], "line": INK,
                                                         "label": ""})
            # The house's gem at the banner's foot: the same picture as on the lock's wheels.
            c.sym(b["mark"], (0, 40 - h / 2), 70, banner["name"])
    elif kind == "statues":
        for i, s in enumerate(clue["statues"]):
            x = (i - 1.5) * 220
            c.sym(s["symbol"], (x, 60), 150)
            plinth = c.piece("plinth", (x, -110), (180, 138), {"shape": "rect", "fill": "#76716f", "line": INK, "label": ""})
            c.sym(s["mark"], (0, 0), 70, plinth["name"])
    elif kind == "path":
        gw, gh = clue["grid"]
        cell = 95

        def at(p):
            return ((p[0] - (gw - 1) / 2) * cell, -20 + (p[1] - (gh - 1) / 2) * cell)
        for x in range(gw):
            for y in range(gh):
                c.piece("tile", at((x, y)), (cell - 4, cell - 4),
                        {"shape": "rect", "fill": "#3b3942", "line": "#57545c", "label": ""})
        pts = clue["points"]
        c.sym(clue["start"], at(pts[0]), 80)
        foot = raster_of(sc, "footprint")
        for i, p in enumerate(pts[1:-1], 1):
            # each print turned the way its step went, numbered in the order
            # they were made, so the walk reads one way only
            q = pts[i - 1]
            turn = -math.degrees(math.atan2(p[0] - q[0], p[1] - q[1]))
            x, y = at(p)
            if foot:
                c.part((x, y), (50, 80), {"picture": foot}, rotation=round(turn))
            else:
                c.part((x, y), (40, 56), {"shape": "ellipse", "fill": "#9a928a", "line": INK, "label": ""})
            c.part((x + 30, y + 30), (40, 40), {"shape": "ellipse", "fill": PARCHMENT, "line": INK, "label": str(i),
                                                "font_size": 28, "text_color": INK})
        c.sym(clue["end"], at(pts[-1]), 80)
    elif kind == "lamps":
        gw, _ = clue["grid"]
        for i, lit in enumerate(clue["lamps"]):
            r, k = divmod(i, gw)
            drawn = picture(sc, "lamp_on" if lit else "lamp_off")
            if drawn:
                lamp = c.part(((k - 1) * 170, 130 - r * 170), (150, 150), drawn)
                c.part((48, -48), (44, 44), {"shape": "ellipse", "fill": PARCHMENT, "line": INK, "label": str(i + 1),
                                             "font_size": 30, "text_color": INK}, lamp["name"])
                continue
            lamp = c.part(((k - 1) * 170, 130 - r * 170), (120, 120),
                          {"shape": "ellipse", "fill": "#f0c850" if lit else "#2c3236", "line": INK,
                           "label": str(i + 1), "font_size": 40, "text_color": INK if lit else "#9aa3a6"})
            if lit:  # a glow round the burning lamp
                c.part((0, 0), (170, 170), {"shape": "ellipse", "fill": "#f0c85040", "line": "#f0c85000", "label": ""},
                       lamp["name"])
    elif kind == "clock":
        face = c.piece("clock_face", (0, -20), (480, 480), None)
        if face is None:
            c.part((0, -20), (470, 470), {"shape": "ellipse", "fill": PARCHMENT, "line": INK, "label": ""})
        for hour in range(12) if face is None else ():
            a = math.radians(hour * 30)
            c.part((200 * math.sin(a), -20 + 200 * math.cos(a)), (14, 14),
                   {"shape": "ellipse", "fill": INK, "line": INK, "label": ""})
        for hand in clue["hands"]:
            a = math.radians(hand["hour"] * 30)
            c.piece("clock_hand", (75 * math.sin(a), -20 + 75 * math.cos(a)), (30, 150),
                    {"shape": "rect", "fill": INK, "line": INK, "label": ""}, rotation=-hand["hour"] * 30)
            c.sym(hand["mark"], (175 * math.sin(a), -20 + 175 * math.cos(a)), 56)
    elif kind == "message":
        if c.on_wall and picture(sc, "chart"):
            # written on a sheet of parchment on the wall, in dark ink
            c.piece("chart", (0, 60), (900, 420), None)
            c.text(clue["text"], (0, 60), (800, 340), 40, color=INK)
        else:
            c.text(clue["text"], (0, 60), (880, 360), 36)
    else:
        raise ValueError("%s: no way to draw a %s clue" % (clue["id"], kind))


def wheels(sc, nn, lock):
    """The wheel pictures of lock nn, and each wheel's first look."""
    symbols = lock["symbols"]
    name = "Ans%sbuttonPicture" % nn
    if hasattr(sc, "pictures") and name in sc.pictures:
        sc.pictures[name] = [symbol(sc, s, 150) for s in symbols]
    for k in range(lock["wheels"]):
        wheel = sc.objects.get("Ans%sbutton_0[%d]" % (nn, k))
        if wheel is not None:
            wheel["visual"] = symbol(sc, symbols[0], 150)


def panel_marks(sc, nn, lock):
    """What a lock's own panel shows beside its wheels: a mark over each
    wheel, or a line of words."""
    for k, mark in enumerate(lock.get("panel_marks", [])):
        wheel = sc.objects.get("Ans%sbutton_0[%d]" % (nn, k))
        if wheel is None:
            continue
        parent = sc.parent_of(wheel["name"])
        size = wheel.get("size", [150, 150])
        pos = wheel.get("pos", [0, 0])
        sc.add({"name": "clue%s_mark%d" % (nn, k + 1), "pos": [pos[0], pos[1] + size[1] / 2 + 60],
                "size": [80, 80], "visual": symbol(sc, mark, 80)}, parent)
    if lock.get("panel_text"):
        view = "CI_Ans%s[1]" % nn
        if view in sc.objects:
            sc.add({"name": "clue%s_panel" % nn, "pos": [0, -420], "size": [900, 80],
                    "visual": {"text_key": lock["panel_text"], "font_size": 32, "color": "#f4ead8"}}, view)


# The item close-up lies on the parchment: its words in dark ink, the
# treasure's name in deep gold, the copy's in slate.
NAME_INK = {"A": "#8a5a10", "B": "#454a58"}


def item_words(sc):
    """Each item close-up names its item and describes it; the empty look
    says the item is still to be found."""
    for n in range(1, 11):
        for slot, key in ((n, None), (10 + n, "A"), (20 + n, "B")):
            view = "CI_Items[%d]" % slot
            if view not in sc.objects:
                continue
            name = "item.%02d.%s.name" % (n, key) if key else "item.none"
            sc.add({"name": view + " name", "pos": [0, 430], "size": [900, 70],
                    "visual": {"text_key": name, "font_size": 40, "color": NAME_INK.get(key, INK)}}, view)
            if key:
                sc.add({"name": view + " words", "pos": [0, -470], "size": [900, 240],
                        "visual": {"text_key": "item.%02d.%s.desc" % (n, key), "font_size": 30, "color": INK}},
                       view)


def words_in(sc, parent, name, key, pos, size, font, color="#f4ead8"):
    if parent in sc.objects:
        sc.add({"name": name, "pos": list(pos), "size": list(size),
                "visual": {"text_key": key, "font_size": font, "color": color}}, parent)


def story_words(sc):
    """The opening story on its panel, the result screen's words, the
    endings' texts, and the credits and licences at the foot of the
    settings panel."""
    for i in range(1, 5):
        words_in(sc, "CI_OpeningDemo[0]", "Opening story %d" % i, "story.%d" % i, (0, 330 - 175 * i), (940, 170), 36)
    words_in(sc, "map8_1[1]", "Result heading", "result.heading", (0, 0), (700, 90), 48, "#fff0c8")
    words_in(sc, "map8_1[2]", "Result carried", "result.carried", (0, 0), (900, 60), 30)
    for slot, grade in ((3, "none"), (4, "good"), (5, "perfect")):
        # Gold words on the stone wall read poorly: a dark band under them.
        band = "Result grade %s band" % grade
        if "map8_1[%d]" % slot in sc.objects:
            sc.add({"name": band, "pos": [0, 212], "size": [1000, 100],
                    "visual": {"shape": "rect", "fill": "#120c08b8"}}, "map8_1[%d]" % slot)
        words_in(sc, band, "Result grade %s" % grade, "result." + grade, (0, 0), (960, 100), 27, "#f0c850")
    for n in range(1, 11):
        words_in(sc, "map8_1[%d]" % (20 + n), "Result item %02d A" % n, "result.real", (0, -84), (186, 40), 22, "#f0c850")
        words_in(sc, "map8_1[%d]" % (30 + n), "Result item %02d B" % n, "result.copy", (0, -84), (186, 40), 22)
    # Before the player leaves: only what is carried counts.
    words_in(sc, "CI_exitCheck[0] sheet", "Exit note", "ui.exit.note", (0, -46), (740, 100), 22, INK)
    m = re.match(r"End(\d)Scene$", sc.name)
    if m:
        # On the picture itself: the first slot is the opening cover, hidden after ten seconds.
        words_in(sc, "Ending picture", "Ending words", "end.%s.text" % m.group(1), (0, 60), (880, 360), 32)
    credits = ["panel.credits", "credits.game", "credits.art", "credits.dejavu", "credits.noto", "credits.fluid",
               "credits.sdl", "credits.json"]
    if "CI_Setting[0]" in sc.objects:
        # The credits on a sheet of their own at the foot of the panel.
        sc.add({"name": "Credits page", "pos": [0, -530], "size": [940, 400],
                "visual": {"shape": "rect", "fill": "#fff8e640", "line": "#7a541880"}}, "CI_Setting[0]")
    for i, key in enumerate(credits):
        heading = key == "panel.credits"
        words_in(sc, "Credits page", "Credits %d" % (i + 1), key, (0, 170 - 48 * i + (18 if i else 0)),
                 (900, 46 if heading else 48), 26 if heading else 16, "#5a1420" if heading else INK)


def place(sc, data):
    story_words(sc)
    if not sc.game:
        return
    item_words(sc)
    for nn, lock in data["locks"].items():
        if "symbols" in lock:
            wheels(sc, nn, lock)
            panel_marks(sc, nn, lock)
        for clue in lock["clues"]:
            if clue["view"] not in sc.objects:
                raise ValueError("%s: the scene has no view %s" % (clue["id"], clue["view"]))
            draw(sc, clue, clue["view"])
