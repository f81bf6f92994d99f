"""The title: the maker's mark, the game's emblem, the night sky with the
castle, four cliffs that part, and the opening story in four panels."""
import math
import random

import items
import rooms
from palette import GOLD, INK, IRON, LEAF, NIGHT, ROYAL_BLUE, ROYAL_RED, SKY, STONE, WOOD, FIRE
from parts import (crown_emblem, crowned_lion, gold, gold_dark, halo, iron, key_shape, lin, rad,
                   star_pts, glint, gem, stone_wall, planks, wood)
from svg import Doc, circle, ellipse, embed, g, n, path, poly, pts_path, rect

SW, SH = 1080, 1920


def emblem(doc, cx, cy, s, glow=False):
    """The game's emblem: the king's key upright before a gold wreath,
    a crown above."""
    out = []
    if glow:
        # Fades to nothing inside the picture, so no edge of it shows.
        out.append(halo(doc, cx, cy, s * 1.3, GOLD[3], "embglow", 0.8))
    # wreath of leaves
    for side in (-1, 1):
        for i in range(9):
            a = math.radians(200 - i * 18) if side < 0 else math.radians(-20 + i * 18)
            x = cx + side * 0 + s * 0.82 * math.cos(a) * (1 if side > 0 else 1)
            y = cy + s * 0.82 * math.sin(a) * -1 + s * 0.1
            out.append(ellipse(x, y, s * 0.14, s * 0.06, fill=gold(doc), stroke=INK, stroke_width=3,
                               transform=f"rotate({n(math.degrees(-a) + 90 * side)} {n(x)} {n(y)})"))
    out.append(circle(cx, cy + s * 0.05, s * 0.7, fill=ROYAL_BLUE[1], stroke=INK, stroke_width=6))
    out.append(circle(cx, cy + s * 0.05, s * 0.62, fill="none", stroke=gold(doc), stroke_width=8))
    k = s / 150
    jewel = gem(doc, "round", "red", 0, -38, 9, 2, sparkle=False)
    out.append(g(key_shape(doc, gold(doc), 4, GOLD[4], jewel),
                 transform=f"translate({n(cx)} {n(cy + s * 0.12)}) scale({n(k)})"))
    out.append(crown_emblem(doc, cx, cy - s * 0.72, s * 0.8, gold(doc), 5))
    out.append(gem(doc, "round", "blue", cx, cy - s * 0.86, s * 0.07, 2, sparkle=False))
    out.append(glint(cx + s * 0.55, cy - s * 0.6, s * 0.16))
    return g(out)


def logo(glow):
    d = Doc(900, 900)
    d.add(emblem(d, 450, 470, 330, glow))
    return d


def ribbon():
    """The scroll the game's name is written on (words laid over by the scene)."""
    d = Doc(1000, 260)
    f = lin(d, "ribbon", [(0, ROYAL_RED[2]), (1, ROYAL_RED[0])])
    d.add(poly([(0, 60), (140, 60), (140, 220), (0, 220), (50, 140)], fill=ROYAL_RED[0], stroke=INK, stroke_width=4))
    d.add(poly([(1000, 60), (860, 60), (860, 220), (1000, 220), (950, 140)], fill=ROYAL_RED[0], stroke=INK,
               stroke_width=4))
    d.add(path("M100,30 Q500,-10 900,30 L900,200 Q500,160 100,200Z", fill=f, stroke=INK, stroke_width=5))
    d.add(path("M110,44 Q500,6 890,44 M110,186 Q500,146 890,186", fill="none", stroke=GOLD[3], stroke_width=5))
    return d


def studio_mark():
    """The maker's splash: a lantern over an open book, on dark."""
    d = Doc(SW, SH)
    d.add(rect(0, 0, SW, SH, fill="#0e0c12"))
    c = SW / 2
    d.add(halo(d, c, 860, 420, FIRE[2], "lantern", 0.5))
    d.add(path(f"M{c - 260},1120 Q{c - 130},1060 {c},1110 Q{c + 130},1060 {c + 260},1120 L{c + 260},1200 "
               f"Q{c + 130},1140 {c},1190 Q{c - 130},1140 {c - 260},1200Z", fill="#efe2c4", stroke=INK, stroke_width=5))
    d.add(path(f"M{c},1110 L{c},1190", stroke=INK, stroke_width=4))
    d.add(g([rect(c - 70, 760, 140, 200, rx=16, fill="#ffd870", stroke=INK, stroke_width=6),
             rect(c - 90, 730, 180, 36, rx=8, fill=iron(d), stroke=INK, stroke_width=5),
             rect(c - 90, 950, 180, 36, rx=8, fill=iron(d), stroke=INK, stroke_width=5),
             path(f"M{c - 40},730 Q{c},650 {c + 40},730", fill="none", stroke=IRON[3], stroke_width=12),
             path(f"M{c},800 Q{c + 30},850 {c},900 Q{c - 30},850 {c},800Z", fill="#fff6d0")]))
    return d


def night_sky(doc, seed):
    rnd = random.Random(seed)
    f = lin(doc, "night", [(0, NIGHT[0]), (0.6, NIGHT[1]), (1, NIGHT[2])])
    out = [rect(0, 0, SW, SH, fill=f)]
    for _ in range(90):
        x, y = rnd.uniform(0, SW), rnd.uniform(0, SH * 0.6)
        out.append(circle(x, y, rnd.uniform(1.2, 3.2), fill="#fff", opacity=rnd.uniform(0.4, 1)))
    out.append(circle(820, 300, 70, fill="#f4efd8"))
    out.append(halo(doc, 820, 300, 220, "#f4efd8", "moonhalo", 0.35))
    return g(out)


def castle_big(doc, x, base_y, s):
    """The castle on its rock, lit windows; drawn in stone, not silhouette."""
    f = lin(doc, "castle", [(0, STONE[3]), (1, STONE[1])], 0, 0, 1, 0)
    out = []

    def tower(tx, w, h, roof=True):
        o = [rect(tx, base_y - h, w, h, fill=f, stroke=INK, stroke_width=4)]
        for k in range(int(w // 30)):
            o.append(rect(tx + 4 + k * 30, base_y - h - 22, 18, 22, fill=STONE[2], stroke=INK, stroke_width=3))
        if roof:
            o.append(poly([(tx - 14, base_y - h), (tx + w + 14, base_y - h), (tx + w / 2, base_y - h - w * 1.1)],
                          fill=ROYAL_BLUE[1], stroke=INK, stroke_width=4))
            o.append(path(f"M{tx + w / 2},{base_y - h - w * 1.1} l0,-40 l30,12 l-30,12", fill=ROYAL_RED[2],
                          stroke=INK, stroke_width=2))
        for k in range(int(h // 90)):
            o.append(rect(tx + w / 2 - 9, base_y - h + 50 + k * 90, 18, 34, rx=9, fill="#ffd070", stroke=INK,
                          stroke_width=2))
        return o
    out += tower(x, 120 * s, 360 * s)
    out += tower(x + 120 * s, 300 * s, 240 * s, roof=False)
    out += tower(x + 190 * s, 150 * s, 520 * s)
    out += tower(x + 420 * s, 110 * s, 320 * s)
    out.append(path(f"M{x + 220 * s},{base_y} L{x + 220 * s},{base_y - 80 * s} A50,50 0 0 1 {x + 320 * s},"
                    f"{base_y - 80 * s} L{x + 320 * s},{base_y}Z", fill="#1a1208", stroke=INK, stroke_width=4))
    return g(out)


def title_background():
    d = Doc(SW, SH)
    d.add(night_sky(d, 11))
    d.add(path(f"M0,1250 Q540,1120 {SW},1250 L{SW},{SH} L0,{SH}Z", fill="#1a2a40"))
    d.add(path(f"M200,1260 Q540,1000 880,1260Z", fill=STONE[1], stroke=INK, stroke_width=4))
    d.add(castle_big(d, 270, 1160, 1.0))
    d.add(path(f"M0,1400 L{SW},1400 L{SW},{SH} L0,{SH}Z", fill="#142034"))
    for k in range(6):
        y = 1430 + k * 70
        d.add(path(f"M{60 + k * 20},{y} q80,-14 160,0 M{600 - k * 30},{y + 30} q80,-14 160,0", stroke="#3e5a8c",
                   stroke_width=4, fill="none", opacity=0.7))
    return d


def castle_piece():
    d = Doc(700, 900)
    d.add(castle_big(d, 60, 860, 1.0))
    return d


def cliff(side, layer):
    """A cliff at the edge of the title: L or R, layer 1 (near, darker)
    or 2 (far, lighter). Each moves aside when the game starts."""
    w, h = 620, 1920
    d = Doc(w, h)
    rnd = random.Random({("L", 1): 1, ("L", 2): 2, ("R", 1): 3, ("R", 2): 4}[(side, layer)])
    # the rough inner edge
    pts = []
    inner = w - 60 if side == "L" else 60
    for i in range(14):
        y = i * h / 13
        depth = rnd.uniform(80, 260) if layer == 1 else rnd.uniform(160, 360)
        x = inner - depth if side == "L" else inner + depth
        if layer == 2:
            x = x + (80 if side == "L" else -80)
        pts.append((x, y))
    if side == "L":
        poly_pts = [(0, 0)] + pts + [(0, h)]
    else:
        poly_pts = [(w, 0)] + pts + [(w, h)]
    tone = [STONE[0], STONE[1]] if layer == 1 else [STONE[1], STONE[3]]
    f = lin(d, f"cliff{side}{layer}", [(0, tone[1]), (1, tone[0])], 1 if side == "L" else 0, 0,
            0 if side == "L" else 1, 0)
    d.add(poly(poly_pts, fill=f, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    for (x, y) in pts[1:-1]:
        dx = -60 if side == "L" else 60
        d.add(path(f"M{n(x)},{n(y)} l{dx},{rnd.uniform(30, 60):.0f}", stroke="#000", stroke_width=4, opacity=0.35))
    # grass tufts on ledges
    for (x, y) in pts[2:-2:3]:
        d.add(path(f"M{n(x - 20)},{n(y)} q10,-24 20,0 q10,-30 20,0", fill=LEAF[1], stroke=INK, stroke_width=2))
    return d


def story(k):
    """Four opening panels (960x720)."""
    PW, PH = 960, 720
    d = Doc(PW, PH)
    if k == 1:
        # the king's treasure in his hall
        hall = rooms.great_hall()
        d.add(embed(d, hall, f"scale({PW / 1080})"))
        d.add(rect(0, 0, PW, PH, fill="#000", opacity=0.35))
        for i, num in enumerate((6, 7, 8, 9, 5, 10)):
            x = 110 + i * 150
            it = items.item(num, "A")
            d.add(embed(d, it, f"translate({x - 80} 380) scale(0.62)"))
    elif k == 2:
        # the steward at his bench making plain copies by candlelight
        d.add(rect(0, 0, PW, PH, fill="#1a120c"))
        d.add(halo(d, 640, 300, 420, FIRE[2], "candle", 0.5))
        d.add(rect(0, 470, PW, 60, fill=wood(d), stroke=INK, stroke_width=4))
        d.add(rect(40, 530, 40, 190, fill=WOOD[1]))
        d.add(rect(PW - 80, 530, 40, 190, fill=WOOD[1]))
        d.add(figure(d, 250, 470, 1.3, "#3a2a4a", hood=False, beard=True))
        for i, (num, v) in enumerate(((6, "A"), (6, "B"), (8, "A"), (8, "B"))):
            it = items.item(num, v)
            d.add(embed(d, it, f"translate({420 + i * 120} 360) scale(0.46)"))
        d.add(rect(820, 360, 30, 110, fill="#efe2c4", stroke=INK, stroke_width=3))
        d.add(path("M835,330 Q850,350 835,362 Q820,350 835,330Z", fill="#ffd060"))
    elif k == 3:
        # waking in a stone room, a copy of the seal beside
        room = rooms.first_floor(1)
        d.add(embed(d, room, f"translate(0 -560) scale({PW / 1080})"))
        d.add(rect(0, 0, PW, PH, fill="#000", opacity=0.45))
        d.add(figure(d, 420, 640, 1.1, "#4a3a2a", lying=True))
        it = items.item(10, "B")
        d.add(embed(d, it, "translate(620 520) scale(0.5)"))
    else:
        # the escape ahead: the great door with the light beyond, treasure or copies in hand
        d.add(rect(0, 0, PW, PH, fill="#0c0a10"))
        gate = Doc(1, 1)
        import fixtures
        eg = fixtures.exitgate(True)
        d.add(embed(d, eg, "translate(260 40) scale(0.68)"))
        d.add(figure(d, 480, 700, 1.4, "#2a2230"))
        itA, itB = items.item(2, "A"), items.item(2, "B")
        d.add(embed(d, itA, "translate(60 420) scale(0.7)"))
        d.add(embed(d, itB, "translate(720 420) scale(0.7)"))
        del gate
    d.add(rect(0, 0, PW, PH, fill="none", stroke=INK, stroke_width=10))
    d.add(rect(8, 8, PW - 16, PH - 16, fill="none", stroke=GOLD[2], stroke_width=6))
    return d


def figure(doc, x, foot, s, cloak, hood=True, beard=False, lying=False, arms_up=False):
    """A small cloaked person, drawn as a flat shape with a face."""
    skin = "#e0b48a"
    if lying:
        return g([ellipse(x, foot - 30 * s, 150 * s, 34 * s, fill=cloak, stroke=INK, stroke_width=4),
                  circle(x - 150 * s, foot - 44 * s, 30 * s, fill=skin, stroke=INK, stroke_width=4),
                  path(f"M{n(x - 176 * s)},{n(foot - 60 * s)} Q{n(x - 150 * s)},{n(foot - 96 * s)} "
                       f"{n(x - 120 * s)},{n(foot - 64 * s)}", fill=cloak, stroke=INK, stroke_width=4)])
    out = [path(f"M{n(x - 60 * s)},{foot} L{n(x - 40 * s)},{n(foot - 170 * s)} Q{n(x)},{n(foot - 200 * s)} "
                f"{n(x + 40 * s)},{n(foot - 170 * s)} L{n(x + 60 * s)},{foot}Z", fill=cloak, stroke=INK,
                stroke_width=4)]
    if arms_up:
        for side in (-1, 1):
            out.append(path(f"M{n(x + side * 36 * s)},{n(foot - 160 * s)} L{n(x + side * 80 * s)},{n(foot - 250 * s)}",
                            stroke=cloak, stroke_width=22 * s, stroke_linecap="round"))
            out.append(circle(x + side * 82 * s, foot - 254 * s, 12 * s, fill=skin, stroke=INK, stroke_width=3))
    out.append(circle(x, foot - 210 * s, 32 * s, fill=skin, stroke=INK, stroke_width=4))
    out.append(circle(x - 11 * s, foot - 214 * s, 3.5 * s, fill=INK))
    out.append(circle(x + 11 * s, foot - 214 * s, 3.5 * s, fill=INK))
    if hood:
        out.append(path(f"M{n(x - 40 * s)},{n(foot - 190 * s)} Q{n(x - 44 * s)},{n(foot - 262 * s)} {x},"
                        f"{n(foot - 262 * s)} Q{n(x + 44 * s)},{n(foot - 262 * s)} {n(x + 40 * s)},{n(foot - 190 * s)} "
                        f"Q{n(x + 30 * s)},{n(foot - 236 * s)} {x},{n(foot - 238 * s)} Q{n(x - 30 * s)},"
                        f"{n(foot - 236 * s)} {n(x - 40 * s)},{n(foot - 190 * s)}Z", fill=cloak, stroke=INK,
                        stroke_width=4))
    if beard:
        out.append(path(f"M{n(x - 26 * s)},{n(foot - 200 * s)} Q{x},{n(foot - 140 * s)} {n(x + 26 * s)},"
                        f"{n(foot - 200 * s)}Z", fill="#d8d8d0", stroke=INK, stroke_width=3))
    return g(out)


STORY_WHAT = ["the king's treasures in his hall", "the old steward making plain copies",
              "waking in a stone room, a copy of the seal beside", "the way out: treasure or copy in hand"]


def entries():
    yield "title/studio", studio_mark(), "the maker's splash: a lantern over an open book (1080x1920)"
    yield "title/logo", logo(False), "the game's emblem: the king's key in a gold wreath under a crown"
    yield "title/logo_glow", logo(True), "the emblem as it first appears, in a burst of gold light"
    yield "title/ribbon", ribbon(), "the red scroll the game's name is written on"
    yield "title/background", title_background(), "the title's night: stars, moon, the castle on its rock, the sea"
    yield "title/castle", castle_piece(), "the castle alone, for drawing over a sky"
    for side in ("L", "R"):
        for layer in (1, 2):
            yield (f"title/cliff_{side}{layer}", cliff(side, layer),
                   f"title cliff, {'left' if side == 'L' else 'right'}, {'near' if layer == 1 else 'far'} layer")
    for k in range(1, 5):
        yield f"story/story_{k}", story(k), f"opening story panel {k}: {STORY_WHAT[k - 1]}"

