"""Close-up grounds (960 x 1200): what the player sees when leaning in to
a wall, into a box, at a lock; the scene lays the fixture, the items and
the controls over them. And the clue pieces the walls are drawn with:
coins and jars, pennants and a compass rose, banners, plinths, lamps,
footprints on tiles, a clock face and its hands, a ring of windows."""
import math
import random

from palette import GOLD, INK, IRON, PARCHMENT, ROYAL_BLUE, ROYAL_RED, STONE, WOOD, NIGHT
from parts import (crown_emblem, gem, gold, gold_dark, halo, iron, lin, planks, rad, rivet, stone,
                   shadow_filter, stone_wall, wood, star_pts)
from svg import Doc, circle, ellipse, g, n, path, poly, rect

CW, CH = 960, 1200
WALL_TINT = {"room1": ("#000", 0), "room2": ("#102040", 0.12), "room3": ("#103020", 0.12),
             "room4": ("#403010", 0.12), "box": ("#1a1008", 0.3), "gate": ("#203050", 0.3),
             "switch": ("#6a2a18", 0.4), "hall": ("#5a1010", 0.1)}


def wall(kind, seed):
    d = Doc(CW, CH)
    course = 56 if kind == "switch" else 110
    d.add(stone_wall(d, 0, 0, CW, CH, seed, course=course, block=(160, 300) if kind != "switch" else (120, 170),
                     tone=0 if kind in ("box", "gate", "switch") else 1))
    c, op = WALL_TINT[kind]
    if op:
        d.add(rect(0, 0, CW, CH, fill=c, opacity=op))
    return d


def gear(doc, cx, cy, r, teeth):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.86
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return g([poly(pts, fill=iron(doc), stroke=INK, stroke_width=6),
              circle(cx, cy, r * 0.6, fill=IRON[1], stroke=INK, stroke_width=5),
              circle(cx, cy, r * 0.16, fill=gold(doc), stroke=INK, stroke_width=5)] +
             [path(f"M{n(cx)},{n(cy)} L{n(cx + r * 0.6 * math.cos(math.radians(a)))},"
                   f"{n(cy + r * 0.6 * math.sin(math.radians(a)))}", stroke=INK, stroke_width=12)
              for a in range(15, 360, 60)])


def switch_top():
    """The switch room's top wall seen close: brick under the vault, the
    riveted iron beam the plaques hang from, the tops of the two great gears
    of the works and the rod between them, and high in the corner a brick
    worked loose, the hollow behind it where something small could hide."""
    d = wall("switch", 19)
    d.add(path(f"M0,0 L{CW},0 L{CW},150 Q{CW / 2},40 0,150Z", fill="#000", opacity=0.55))
    # the hollow of the loose brick, top left, and the brick on the beam
    d.add(rect(35, 130, 260, 240, rx=10, fill="#0c0706", stroke=INK, stroke_width=5))
    d.add(poly([(35, 130), (295, 130), (267, 160), (63, 160)], fill="#000", opacity=0.5))
    d.add(halo(d, 165, 260, 150, "#e8c890", "hollowlight", 0.22))
    # the beam across the wall, with its rivets
    d.add(rect(0, 420, CW, 76, fill=iron(d), stroke=INK, stroke_width=6))
    d.add(rect(0, 490, CW, 10, fill="#000", opacity=0.35))
    for x in range(40, CW, 110):
        d.add(rivet(d, x, 458, 11))
    d.add(g([rect(300, 372, 140, 50, rx=6, fill="#8a3a22", stroke=INK, stroke_width=4),
             rect(300, 372, 140, 8, fill="#fff", opacity=0.12)], transform="rotate(-6 370 397)"))
    # the chains the plaques hang by, running up to the beam
    for x in (560, 760):
        for k in range(5):
            d.add(ellipse(x, 520 + k * 34, 8 if k % 2 else 5, 17, fill="none", stroke=IRON[3], stroke_width=6))
    # the works below: the tops of the two gears and the rod between them
    d.add(rect(180, 1010, 600, 30, fill=iron(d), stroke=INK, stroke_width=4))
    d.add(gear(d, 170, 1160, 250, 16))
    d.add(gear(d, 820, 1180, 190, 12))
    for x in (0, CW - 46):
        d.add(rect(x, 0, 46, CH, fill=iron(d), stroke=INK, stroke_width=5))
        for y in range(560, CH, 130):
            d.add(rivet(d, x + 23, y, 8))
    return d


def recess(kind, seed):
    """Looking into the hollow behind a slid wall slab: the slab's frame
    at the edges, the hollow's ceiling, sides and floor in shadow, its back
    wall lit in the middle, where what it holds is drawn."""
    d = Doc(CW, CH)
    d.add(stone_wall(d, 0, 0, CW, CH, seed, course=110, block=(160, 300), tone=1))
    c, op = WALL_TINT[kind]
    if op:
        d.add(rect(0, 0, CW, CH, fill=c, opacity=op))
    x0, y0, x1, y1 = 70, 90, CW - 70, CH - 150   # the back wall
    d.add(rect(x0, y0, x1 - x0, y1 - y0, fill="#000", opacity=0.35))
    d.add(halo(d, CW / 2, (y0 + y1) / 2 + 40, 520, "#e8d8b0", "recesslight", 0.3))
    for pts, fill, op in (([(0, 0), (CW, 0), (x1, y0), (x0, y0)], "#08070a", 0.9),
                          ([(0, 0), (x0, y0), (x0, y1), (0, CH)], STONE[1], 0.85),
                          ([(CW, 0), (CW, CH), (x1, y1), (x1, y0)], STONE[0], 0.9),
                          ([(0, CH), (x0, y1), (x1, y1), (CW, CH)], STONE[2], 0.95)):
        d.add(poly(pts, fill=fill, opacity=op, stroke=INK, stroke_width=4))
    d.add(rect(x0, y0, x1 - x0, y1 - y0, fill="none", stroke=INK, stroke_width=4))
    return d


def code_panel():
    """The plate a lock's wheels sit on (940 x 560): dark iron sunk into the
    lock's face, riveted, with a thin gold line round it."""
    W, H = 940, 560
    d = Doc(W, H)
    d.add(rect(4, 4, W - 8, H - 8, rx=30, fill=IRON[0], stroke=INK, stroke_width=6))
    d.add(rect(20, 20, W - 40, H - 40, rx=22, fill=lin(d, "codeplate", [(0, IRON[1]), (1, IRON[0])]),
               stroke=GOLD[1], stroke_width=3))
    for x, y in ((40, 40), (W - 40, 40), (40, H - 40), (W - 40, H - 40)):
        d.add(rivet(d, x, y, 9))
    return d


def box_inside(kind):
    """Looking down into an open box: its walls in perspective, lining on the floor."""
    d = Doc(CW, CH)
    mat = iron(d) if kind == "iron" else wood(d)
    d.add(rect(0, 0, CW, CH, fill=WOOD[0] if kind != "iron" else IRON[0]))
    inner = (140, 180, CW - 140, CH - 160)
    x0, y0, x1, y1 = inner
    for pts, op in (([(0, 0), (CW, 0), (x1, y0), (x0, y0)], 0.0), ([(0, 0), (x0, y0), (x0, y1), (0, CH)], 0.25),
                    ([(CW, 0), (CW, CH), (x1, y1), (x1, y0)], 0.35), ([(0, CH), (x0, y1), (x1, y1), (CW, CH)], 0.1)):
        d.add(poly(pts, fill=mat, stroke=INK, stroke_width=4))
        d.add(poly(pts, fill="#000", opacity=op))
    lining = rad(d, "lining", [(0, ROYAL_RED[2] if kind != "iron" else ROYAL_BLUE[2], 1),
                               (1, ROYAL_RED[0] if kind != "iron" else ROYAL_BLUE[0], 1)], 0.5, 0.45, 0.7)
    d.add(rect(x0, y0, x1 - x0, y1 - y0, fill=lining, stroke=INK, stroke_width=4))
    for k in range(1, 6):
        y = y0 + k * (y1 - y0) / 6
        d.add(path(f"M{x0},{n(y)} L{x1},{n(y)}", stroke="#000", stroke_width=2, opacity=0.2))
    if kind == "key":
        d.add(g(crown_emblem(d, CW / 2, 140, 110, gold(d), 4)))
    for x, y in ((60, 60), (CW - 60, 60), (60, CH - 60), (CW - 60, CH - 60)):
        d.add(rivet(d, x, y, 12, "gold" if kind == "key" else "iron"))
    return d


def lock_plate(kind):
    """The face of a code lock: iron, riveted, a brass rim; the wheels,
    lever or switches sit on it."""
    d = Doc(CW, CH)
    # the stone wall the lock is set into, in shadow round its rim
    d.add(stone_wall(d, 0, 0, CW, CH, 77, course=60, block=(90, 160), tone=0))
    d.add(rect(0, 0, CW, CH, fill="#000", opacity=0.35))
    d.add(rect(28, 28, CW - 56, CH - 56, rx=48, fill="#000", opacity=0.5))
    d.add(rect(40, 40, CW - 80, CH - 80, rx=40, fill=iron(d), stroke=INK, stroke_width=6))
    d.add(rect(70, 70, CW - 140, CH - 140, rx=28, fill="none", stroke=gold(d), stroke_width=10))
    d.add(rect(90, 90, CW - 180, CH - 180, rx=20, fill=IRON[1], stroke=INK, stroke_width=4))
    for x in (70, CW - 70):
        for y in range(120, CH - 80, 160):
            d.add(rivet(d, x, y, 10))
    if kind == "switches":
        for r in range(3):
            for c in range(3):
                x, y = 200 + c * 280, 250 + r * 300
                d.add(rect(x - 100, y - 130, 200, 260, rx=16, fill=IRON[0], stroke=INK, stroke_width=3, opacity=0.7))
    elif kind == "wheels":
        # the lock's works under its code plate: the bolt bar the wheels
        # draw back, its two bolts run out into the frame, held in staples
        y = 880
        d.add(rect(70, y - 30, 56, 60, rx=8, fill=IRON[0], stroke=INK, stroke_width=4))
        d.add(rect(CW - 126, y - 30, 56, 60, rx=8, fill=IRON[0], stroke=INK, stroke_width=4))
        d.add(rect(96, y - 20, CW - 192, 40, rx=10, fill=iron(d), stroke=INK, stroke_width=5))
        d.add(rect(104, y - 16, CW - 208, 8, rx=4, fill="#fff", opacity=0.15))
        for x in (230, CW / 2 - 60, CW / 2 + 60, CW - 230):
            d.add(rect(x - 24, y - 32, 48, 64, rx=6, fill=IRON[2], stroke=INK, stroke_width=4))
            d.add(rivet(d, x, y - 20, 6))
            d.add(rivet(d, x, y + 20, 6))
        d.add(circle(CW / 2, y, 34, fill=gold(d), stroke=INK, stroke_width=5))
        d.add(circle(CW / 2, y, 14, fill=GOLD[0], stroke=INK, stroke_width=3))
    elif kind == "lever":
        # a dark recess the moon lever stands in
        d.add(rect(CW / 2 - 300, 260, 600, 720, rx=40, fill=IRON[0], stroke=INK, stroke_width=4, opacity=0.8))
    d.add(crown_emblem(d, CW / 2, CH - 120, 110, gold(d), 4))
    return d


# The part of the switch lock's face that holds the nine switches, cut out
# of the face itself (face pixels x 95-865, y 176-1100, the crown at its foot too): the board the live
# switches stand on, laid over the face while the lock is shut. Beneath it
# the face shows the switches as the lock was opened.
SWITCH_BOARD = (95, 176, 865, 1100)


def switch_board():
    face = lock_plate("switches")
    x0, y0, x1, y1 = SWITCH_BOARD
    d = Doc(x1 - x0, y1 - y0)
    d.defs = dict(face.defs)
    d.add(g(face.body, transform=f"translate({-x0} {-y0})"))
    return d


# ------------------------------------------------------------- clue pieces


def coin():
    d = Doc(80, 80)
    d.add(circle(40, 40, 34, fill=gold(d), stroke=INK, stroke_width=4))
    d.add(circle(40, 40, 24, fill="none", stroke=GOLD[1], stroke_width=3))
    d.add(crown_emblem(d, 40, 48, 26, GOLD[4], 2))
    return d


def jar():
    d = Doc(240, 300)
    f = lin(d, "jar", [(0, "#c98a5a"), (1, "#6a3a20")], 0, 0, 1, 0)
    d.add(path("M70,20 L170,20 L170,50 Q230,90 226,180 Q222,280 120,290 Q18,280 14,180 Q10,90 70,50Z",
               fill=f, stroke=INK, stroke_width=5))
    d.add(rect(60, 10, 120, 24, rx=8, fill="#8a5038", stroke=INK, stroke_width=4))
    d.add(circle(120, 170, 60, fill="#efe2c4", stroke=INK, stroke_width=4))  # the label plate for a mark
    return d


def compass_rose():
    d = Doc(800, 800)
    c = 400
    d.add(circle(c, c, 380, fill=lin(d, "parch", [(0, PARCHMENT[2]), (1, PARCHMENT[1])]), stroke=INK, stroke_width=6))
    d.add(circle(c, c, 340, fill="none", stroke=INK, stroke_width=3))
    for k in range(8):
        a = math.radians(k * 45 - 90)
        long_ = k % 2 == 0
        r = 330 if long_ else 220
        w = 50 if long_ else 34
        tip = (c + r * math.cos(a), c + r * math.sin(a))
        l = (c + w * math.cos(a - math.pi / 2), c + w * math.sin(a - math.pi / 2))
        rr = (c + w * math.cos(a + math.pi / 2), c + w * math.sin(a + math.pi / 2))
        d.add(poly([tip, l, (c, c)], fill=ROYAL_RED[1] if long_ else GOLD[2], stroke=INK, stroke_width=3))
        d.add(poly([tip, rr, (c, c)], fill=ROYAL_RED[0] if long_ else GOLD[1], stroke=INK, stroke_width=3))
    d.add(circle(c, c, 30, fill=gold(d), stroke=INK, stroke_width=4))
    # north marked by a crown, not a letter
    d.add(crown_emblem(d, c, 44, 60, gold(d), 3))
    return d


def pennant():
    d = Doc(120, 260)
    d.add(rect(52, 20, 12, 240, fill=wood(d), stroke=INK, stroke_width=3))
    d.add(poly([(64, 24), (118, 50), (64, 80)], fill=ROYAL_RED[1], stroke=INK, stroke_width=3))
    d.add(rect(70, 90, 50, 50, rx=6, fill="#efe2c4", stroke=INK, stroke_width=3))  # plate for its numeral
    return d


def hanging_banner(length):
    """A banner whose length is `length` steps (1-4) of 150 px."""
    h = 120 + 150 * length
    d = Doc(200, h + 20)
    d.add(rect(10, 4, 180, 18, rx=6, fill=gold(d), stroke=INK, stroke_width=3))
    d.add(path(f"M24,20 L176,20 L176,{h} L100,{h - 50} L24,{h}Z", fill="#efe2c4", stroke=INK, stroke_width=4))
    d.add(circle(100, 100, 56, fill="none", stroke=GOLD[1], stroke_width=4))  # ring for its stone
    return d


def plinth():
    d = Doc(260, 200)
    d.add(rect(20, 60, 220, 130, fill=stone(d), stroke=INK, stroke_width=5))
    d.add(rect(6, 40, 248, 30, fill=STONE[4], stroke=INK, stroke_width=4))
    d.add(rect(80, 96, 100, 64, rx=6, fill=STONE[2], stroke=INK, stroke_width=3))  # plate for its numeral
    return d


def lamp(lit):
    d = Doc(200, 200)
    if lit:
        d.add(halo(d, 100, 100, 100, "#ffd040", "lamphalo", 0.8))
    d.add(circle(100, 100, 56, fill=iron(d), stroke=INK, stroke_width=5))
    d.add(circle(100, 100, 40, fill="#ffe070" if lit else "#2a2418", stroke=INK, stroke_width=4))
    if lit:
        d.add(circle(88, 88, 12, fill="#fff", opacity=0.8))
    return d


def footprint():
    d = Doc(100, 160)
    d.add(ellipse(50, 100, 30, 50, fill=STONE[0], opacity=0.85))
    for i, (x, y) in enumerate(((26, 36), (42, 26), (58, 26), (74, 36))):
        d.add(ellipse(x, y, 9, 11, fill=STONE[0], opacity=0.85))
    return d


def tile():
    d = Doc(160, 160)
    rnd = random.Random(9)
    d.add(rect(4, 4, 152, 152, rx=6, fill=STONE[3 + rnd.randint(0, 1)], stroke=INK, stroke_width=4))
    d.add(rect(4, 4, 152, 8, fill="#fff", opacity=0.12))
    return d


def clock_face():
    d = Doc(800, 800)
    c = 400
    d.add(circle(c, c, 380, fill=gold(d), stroke=INK, stroke_width=6))
    d.add(circle(c, c, 340, fill="#f4ead0", stroke=INK, stroke_width=4))
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = 290 if i % 3 else 260
        d.add(path(f"M{n(c + r0 * math.cos(a))},{n(c + r0 * math.sin(a))} L{n(c + 330 * math.cos(a))},"
                   f"{n(c + 330 * math.sin(a))}", stroke=INK, stroke_width=12 if i % 3 == 0 else 7,
                   stroke_linecap="round"))
    d.add(circle(c, c, 24, fill=gold(d), stroke=INK, stroke_width=4))
    return d


def clock_hand():
    """A hand pointing up from its pivot at (40, 280); its tip carries a
    round plate for a numeral."""
    d = Doc(80, 300)
    d.add(path("M34,280 L36,70 L44,70 L46,280Z", fill=INK))
    d.add(circle(40, 40, 36, fill="#efe2c4", stroke=INK, stroke_width=5))
    d.add(circle(40, 280, 14, fill=gold(d), stroke=INK, stroke_width=3))
    return d


def window():
    d = Doc(200, 200)
    d.add(circle(100, 100, 92, fill=gold_dark(d), stroke=INK, stroke_width=5))
    d.add(circle(100, 100, 74, fill=NIGHT[1], stroke=INK, stroke_width=4))
    d.add(path("M100,26 L100,174 M26,100 L174,100", stroke=INK, stroke_width=4, opacity=0.5))
    return d


def cloth(kind):
    """Grounds for the bigger clues: a tapestry, a parchment chart, a stone frieze."""
    if kind == "tapestry":
        # wide and low, as it hangs across a wall close-up (900 x 470)
        d = Doc(900, 470)
        f = lin(d, "tap", [(0, ROYAL_BLUE[2]), (1, ROYAL_BLUE[0])])
        d.add(rect(20, 30, 860, 410, fill=f, stroke=INK, stroke_width=6))
        d.add(rect(44, 54, 812, 362, fill="none", stroke=GOLD[3], stroke_width=8))
        d.add(rect(0, 10, 900, 30, rx=10, fill=wood(d), stroke=INK, stroke_width=4))
        for x in range(60, 860, 40):
            d.add(path(f"M{x},440 l0,20", stroke=GOLD[3], stroke_width=5))
        return d
    if kind == "chart":
        # a parchment chart between two rods, wide (900 x 590)
        d = Doc(900, 590)
        d.add(rect(30, 30, 840, 530, fill=lin(d, "parch", [(0, PARCHMENT[2]), (1, PARCHMENT[1])]), stroke=INK,
                   stroke_width=5))
        for y in (30, 560):
            d.add(rect(10, y - 24, 880, 48, rx=24, fill=wood(d), stroke=INK, stroke_width=4))
        return d
    # the frieze: a carved board set into the wall on two stone corbels, a
    # gold-trimmed field of the king's red for the stones to sit in, the
    # crown carved over it
    d = Doc(900, 300)
    body = [rect(14, 30, 872, 226, rx=10, fill=stone(d), stroke=INK, stroke_width=6),
            rect(30, 46, 840, 194, rx=6, fill="none", stroke=STONE[4], stroke_width=3, opacity=0.7),
            rect(48, 62, 804, 162, rx=4, fill=lin(d, "friezefield", [(0, ROYAL_RED[1]), (1, ROYAL_RED[0])]),
                 stroke=INK, stroke_width=4),
            rect(58, 72, 784, 142, rx=3, fill="none", stroke=gold(d), stroke_width=5)]
    for x in (34, 866):
        body.append(circle(x, 143, 12, fill=gold(d), stroke=INK, stroke_width=3))
    for x in (150, 750):
        body.append(path(f"M{x - 50},256 L{x + 50},256 L{x + 30},292 L{x - 30},292Z", fill=stone(d), stroke=INK,
                         stroke_width=5))
    body.append(rect(380, 6, 140, 44, rx=10, fill=stone(d), stroke=INK, stroke_width=5))
    d.add(g(body, filter=shadow_filter(d, "shadow", 5, 9, 6, 0.5)))
    d.add(crown_emblem(d, 450, 28, 60, gold(d), 3))
    return d


# Each wheel lock's face carries a small gold medallion with the piece of
# its clue engraved in it, so a player at the lock remembers where to look.
def full_moon_window():
    d = window()
    d.add(circle(100, 100, 52, fill="#f4ecc8", stroke=INK, stroke_width=3))
    return d


# Where a clue is a wall of signs or words, its medallion shows what it is
# drawn on, never the signs themselves (the topaz without its numerals, the
# crown without its stones).
def frieze_settings():
    """A carved stone band with a row of empty gold settings."""
    d = Doc(240, 110)
    d.add(rect(6, 20, 228, 70, rx=6, fill=stone(d), stroke=INK, stroke_width=5))
    for x in (50, 120, 190):
        d.add(circle(x, 55, 22, fill=IRON[0], stroke=GOLD[2], stroke_width=7))
    return d


def scroll():
    """A sheet of parchment with lines of writing, rolled at both ends."""
    d = Doc(200, 220)
    d.add(rect(30, 20, 140, 180, fill=lin(d, "scroll", [(0, PARCHMENT[2]), (1, PARCHMENT[1])]),
               stroke=INK, stroke_width=5))
    for y in (20, 200):
        d.add(rect(16, y - 12, 168, 24, rx=12, fill=PARCHMENT[0], stroke=INK, stroke_width=5))
    for k in range(5):
        d.add(path(f"M50,{60 + k * 26} L{150 - (k % 2) * 30},{60 + k * 26}", stroke=INK, stroke_width=6,
                   opacity=0.7))
    return d


def sun_and_moon_cloth():
    """A hanging of red cloth with a sun and a crescent moon woven in gold."""
    from symbols import crescent_d, sun_d
    d = Doc(240, 170)
    d.add(rect(10, 10, 220, 150, rx=6, fill=ROYAL_RED[1], stroke=INK, stroke_width=5))
    d.add(rect(22, 22, 196, 126, fill="none", stroke=GOLD[2], stroke_width=4))
    d.add(path(sun_d(36), fill=GOLD[3], stroke=INK, stroke_width=3, transform="translate(80 85)"))
    d.add(path(crescent_d(36), fill=GOLD[4], stroke=INK, stroke_width=3, transform="translate(164 85)"))
    return d


def gem_chart():
    """A parchment chart: a stone and the numbers it stands for."""
    d = Doc(220, 180)
    d.add(rect(10, 10, 200, 160, rx=6, fill=PARCHMENT[2], stroke=INK, stroke_width=5))
    d.add(gem(d, "round", "blue", 62, 90, 30, 3, sparkle=False))
    d.add(path("M104,90 L140,90 M128,78 L142,90 L128,102", stroke=INK, stroke_width=6, fill="none"))
    for k in range(3):
        d.add(path(f"M160,{58 + k * 32} L188,{58 + k * 32}", stroke=INK, stroke_width=7))
    return d


def drop_stone():
    """A yellow drop-cut stone in a plain gold claw."""
    d = Doc(160, 180)
    d.add(ellipse(80, 100, 58, 70, fill=gold(d), stroke=INK, stroke_width=5))
    d.add(gem(d, "drop", "yellow", 80, 100, 46, 3, sparkle=False))
    return d


def plain_crown():
    d = Doc(200, 160)
    d.add(crown_emblem(d, 100, 140, 180, gold(d), 5))
    return d


ECHO_PIECES = {1: frieze_settings, 2: jar, 3: compass_rose, 4: scroll, 5: lambda: hanging_banner(3),
               6: plinth, 7: sun_and_moon_cloth, 8: gem_chart, 9: drop_stone, 10: window,
               11: full_moon_window, 12: footprint, 14: clock_face, 15: plain_crown}
# the dark footprint is cut into pale stone
ECHO_GROUND = {12: STONE[4]}


def echo(piece, ground=IRON[0]):
    """A gold medallion (160 x 160) with a clue's piece drawn in it."""
    d = Doc(160, 160)
    d.defs = dict(piece.defs)
    d.add(circle(80, 80, 76, fill=gold(d), stroke=INK, stroke_width=5))
    d.add(circle(80, 80, 62, fill=ground, stroke=GOLD[1], stroke_width=4))
    k = 92 / max(piece.w, piece.h)
    x, y = 80 - piece.w * k / 2, 80 - piece.h * k / 2
    d.add(g(piece.body, transform=f"translate({n(x)} {n(y)}) scale({n(k)})"))
    return d


def entries():
    for kind, seed in (("room1", 11), ("room2", 12), ("room3", 13), ("room4", 14), ("box", 15), ("gate", 16),
                       ("switch", 17), ("hall", 18)):
        yield f"closeups/wall_{kind}", wall(kind, seed), f"a wall seen close, as in {kind} (960x1200)"
    for kind, seed in (("room1", 31), ("room2", 32), ("room3", 33), ("room4", 34)):
        yield (f"closeups/recess_{kind}", recess(kind, seed),
               f"looking into the hollow behind {kind}'s slid wall slab (960x1200)")
    yield "closeups/switch_top", switch_top(), "the switch room's top wall seen close: beam, gears, a loose brick's hollow"
    yield "closeups/box_inside", box_inside("wood"), "looking into an open wooden chest, red lining"
    yield "closeups/keybox_inside", box_inside("key"), "looking into an open key box, the crowned-key emblem"
    yield "closeups/ironbox_inside", box_inside("iron"), "looking into an open iron box, blue lining"
    yield "closeups/lock_wheels", lock_plate("wheels"), "a code lock's face for its wheels"
    yield "closeups/lock_codepanel", code_panel(), "the iron plate a lock's wheels sit on (940x560)"
    yield "closeups/lock_lever", lock_plate("lever"), "the lever lock's face, a round window for the moon"
    yield "closeups/lock_switches", lock_plate("switches"), "the switch lock's face, nine places for switches"
    yield ("closeups/lock_switchboard", switch_board(),
           "the switch lock's nine places, cut from its face: the board the switches stand on")
    for lock, piece in sorted(ECHO_PIECES.items()):
        yield (f"closeups/echo_{lock:02d}", echo(piece(), ECHO_GROUND.get(lock, IRON[0])),
               f"a gold medallion on lock {lock:02d}'s face, its clue's piece engraved in it")
    yield "clues/coin", coin(), "a gold coin"
    yield "clues/jar", jar(), "a clay jar with a round plate for a mark"
    yield "clues/compass_rose", compass_rose(), "a compass rose, north marked by a crown"
    yield "clues/pennant", pennant(), "a pennant on a stick with a plate for a numeral"
    for k in range(1, 5):
        yield f"clues/banner_{k}", hanging_banner(k), f"a pale banner {k} steps long, a ring for a stone"
    yield "clues/plinth", plinth(), "a statue's plinth with a plate for a numeral"
    yield "clues/lamp_on", lamp(True), "a lamp, lit"
    yield "clues/lamp_off", lamp(False), "a lamp, dark"
    yield "clues/footprint", footprint(), "a footprint, toes up"
    yield "clues/tile", tile(), "a floor tile"
    yield "clues/clock_face", clock_face(), "a large clock face without hands"
    yield "clues/clock_hand", clock_hand(), "a clock hand pointing up, pivot low, a plate at its tip"
    yield "clues/window", window(), "a round window in a gold frame"
    for kind in ("tapestry", "chart", "frieze"):
        yield f"clues/{kind}", cloth(kind), f"the ground of a {kind} clue"

