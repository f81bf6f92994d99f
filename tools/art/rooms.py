"""Room backdrops, 1080 x 1500 portrait, one wall per view. Everything
that moves or changes (doors, gates, boxes, sockets ...) is a fixture
laid over the backdrop; the backdrop holds only what never changes."""
import math
import random

import fixtures
from palette import (FIRE, GEM, GOLD, INK, IRON, LEAF, NIGHT, ROYAL_BLUE, ROYAL_RED, SKY, STONE,
                     WOOD)
from parts import (crown_emblem, crowned_lion, gold, gold_dark, halo, iron, lin, planks, rad,
                   rivet, stone_wall, wood, star_pts)
from svg import Doc, circle, ellipse, g, n, path, poly, rect

W, H = 1080, 1500
FLOOR = 1180


def tinted(doc, colour, opacity, key):
    return rect(0, 0, W, H, fill=colour, opacity=opacity)


def flagstones(doc, seed, top=FLOOR, light=STONE[3], dark=STONE[1], key="floor"):
    """A floor of flagstones in perspective, from `top` to the bottom."""
    rnd = random.Random(seed)
    f = lin(doc, key, [(0, dark), (1, light)])
    out = [rect(0, top, W, H - top, fill=f)]
    rows = [top, top + 40, top + 100, top + 190, top + 320]
    for y in rows[1:]:
        if y < H:
            out.append(path(f"M0,{y} L{W},{y}", stroke=INK, stroke_width=3, opacity=0.6))
    vx = W / 2
    for i in range(-6, 7):
        x0 = vx + i * 90
        x1 = vx + i * 260
        out.append(path(f"M{n(x0)},{top} L{n(x1)},{H}", stroke=INK, stroke_width=3, opacity=0.5))
    for _ in range(10):
        x, y = rnd.uniform(40, W - 40), rnd.uniform(top + 30, H - 20)
        out.append(path(f"M{n(x)},{n(y)} l{n(rnd.uniform(-30, 30))},{n(rnd.uniform(4, 14))}",
                        stroke="#000", stroke_width=2, opacity=0.25))
    out.append(rect(0, top, W, 22, fill="#000", opacity=0.35))
    return g(out)


def chequer(doc, top=FLOOR):
    out = [rect(0, top, W, H - top, fill=STONE[4])]
    rows = 6
    ys = [top + (H - top) * (k / rows) ** 1.4 for k in range(rows + 1)]
    for r in range(rows):
        y0, y1 = ys[r], ys[r + 1]
        for c in range(-8, 9):
            s0 = 70 + r * 30
            s1 = 70 + (r + 1) * 30
            xa0, xa1 = W / 2 + c * s0, W / 2 + (c + 1) * s0
            xb0, xb1 = W / 2 + c * s1, W / 2 + (c + 1) * s1
            if (r + c) % 2 == 0:
                out.append(poly([(xa0, y0), (xa1, y0), (xb1, y1), (xb0, y1)], fill=ROYAL_RED[0]))
    out.append(rect(0, top, W, 22, fill="#000", opacity=0.4))
    return g(out)


def torch(doc, x, y, colour=None):
    fl = rad(doc, "flame", [(0, FIRE[3], 1), (0.45, FIRE[2], 1), (1, FIRE[1], 1)], 0.5, 0.7, 0.6)
    return g([halo(doc, x, y - 40, 190, FIRE[2], "torchglow", 0.45),
              path(f"M{x - 12},{y} L{x + 12},{y} L{x + 8},{y + 70} L{x - 8},{y + 70}Z", fill=wood(doc),
                   stroke=INK, stroke_width=3),
              rect(x - 20, y - 8, 40, 18, rx=4, fill=iron(doc), stroke=INK, stroke_width=3),
              rect(x - 16, y + 86, 32, 50, rx=4, fill=iron(doc), stroke=INK, stroke_width=3),
              path(f"M{x},{y + 96} L{x},{y + 56}", stroke=IRON[1], stroke_width=8, fill="none"),
              rect(x - 14, y + 44, 28, 12, rx=3, fill=iron(doc), stroke=INK, stroke_width=2),
              path(f"M{x},{y - 70} Q{x + 26},{y - 30} {x + 16},{y - 8} Q{x},{y + 4} {x - 16},{y - 8} "
                   f"Q{x - 26},{y - 30} {x},{y - 70}Z", fill=fl, stroke=FIRE[0], stroke_width=2)])


def banner(doc, x, y, w, h, colour, emblem=None):
    """A hanging banner with a swallow-tail, in a room's colour."""
    deep, body, light = colour
    f = lin(doc, f"ban{body[1:]}", [(0, light), (0.3, body), (1, deep)], 0, 0, 1, 0)
    out = [rect(x - 14, y - 14, w + 28, 16, rx=6, fill=gold(doc), stroke=INK, stroke_width=3),
           path(f"M{x},{y} L{x + w},{y} L{x + w},{y + h} L{x + w / 2},{y + h - 60} L{x},{y + h}Z",
                fill=f, stroke=INK, stroke_width=4),
           path(f"M{x + 14},{y + 10} L{x + 14},{y + h - 30} M{x + w - 14},{y + 10} L{x + w - 14},{y + h - 30}",
                stroke=GOLD[3], stroke_width=4, opacity=0.8)]
    if emblem:
        out.append(emblem)
    return g(out)


def pillar(doc, x, w, top=0, bottom=FLOOR, seed=0):
    f = lin(doc, "pillar", [(0, STONE[4]), (0.4, STONE[3]), (1, STONE[1])], 0, 0, 1, 0)
    out = [rect(x, top, w, bottom - top, fill=f, stroke=INK, stroke_width=4)]
    for yy in range(top + 120, bottom, 160):
        out.append(path(f"M{x},{yy} L{x + w},{yy}", stroke=INK, stroke_width=2, opacity=0.5))
    out.append(rect(x - 14, bottom - 50, w + 28, 50, fill=STONE[2], stroke=INK, stroke_width=4))
    out.append(rect(x - 14, top + 60, w + 28, 36, fill=STONE[3], stroke=INK, stroke_width=4))
    return g(out)


def beams(doc, y=0):
    out = [rect(0, y, W, 90, fill=WOOD[1], stroke=INK, stroke_width=4)]
    for x in range(60, W, 240):
        out.append(rect(x, y, 60, 150, fill=wood(doc), stroke=INK, stroke_width=4))
        out.append(poly([(x - 40, y + 150), (x + 100, y + 150), (x + 60, y + 110), (x, y + 110)],
                        fill=WOOD[2], stroke=INK, stroke_width=3))
    return g(out)


def vault(doc, colour=STONE[0]):
    """The shadow of a vaulted ceiling over the wall's top."""
    f = lin(doc, "vault", [(0, "#000"), (1, colour)])
    return g([path(f"M0,0 L{W},0 L{W},160 Q{W / 2},40 0,160Z", fill=f, opacity=0.85),
              path(f"M0,160 Q{W / 2},40 {W},160", fill="none", stroke=INK, stroke_width=5)])


def gem_emblem(doc, x, y, colour):
    from parts import gem
    return gem(doc, "round", colour, x, y, 34, 3, sparkle=False)


def item_emblem(doc, num, x, y, size, colour):
    return fixtures.ghost(doc, num, x, y, size, colour, 0.9, key=f"emb{num}")


def base(seed, tone, tint=None, tint_op=0.0, course=92):
    d = Doc(W, H)
    d.add(stone_wall(d, 0, 0, W, FLOOR, seed, course=course, block=(140, 260), tone=tone))
    if tint:
        d.add(rect(0, 0, W, FLOOR, fill=tint, opacity=tint_op))
    return d


def first_floor(num):
    colour = {1: "red", 2: "blue", 3: "green", 4: "yellow"}[num]
    d = base(100 + num, 1)
    d.add(vault(d))
    d.add(pillar(d, 0, 70, 0, FLOOR))
    d.add(pillar(d, W - 70, 70, 0, FLOOR))
    for x in (130, W - 130 - 150):
        d.add(banner(d, x, 200, 150, 420, GEM[colour], gem_emblem(d, x + 75, 330, colour)))
    d.add(torch(d, 220, 760))
    d.add(torch(d, W - 220, 760))
    d.add(flagstones(d, 200 + num))
    return d


def box_room(view):
    d = base(300 + view, 0, "#1a1008", 0.25, course=80)
    d.add(beams(d))
    rnd = random.Random(400 + view)
    # each view shows a different wall of the room: shelves, barrels, racks, a cart
    if view == 1:
        for y in (380, 560):
            d.add(rect(90, y, 260, 22, fill=wood(d), stroke=INK, stroke_width=3))
            for k in range(4):
                d.add(rect(110 + k * 60, y - 60, 40, 60, rx=6, fill=["#6a4a2a", "#4a5a4a", "#7a6a4a", "#5a3a3a"][k],
                           stroke=INK, stroke_width=3))
        d.add(g([path("M830,960 L970,960 Q1000,1070 970,1180 L830,1180 Q800,1070 830,960Z", fill=wood(d),
                      stroke=INK, stroke_width=4),
                 path("M818,1010 Q900,1022 982,1010 M812,1130 Q900,1142 988,1130", fill="none",
                      stroke=IRON[2], stroke_width=12),
                 ellipse(900, 962, 70, 12, fill=WOOD[1], stroke=INK, stroke_width=3)]))
    elif view == 2:
        d.add(cellar_wall(d))
    elif view == 3:
        d.add(guard_wall(d))
    else:
        d.add(loading_wall(d))
    d.add(torch(d, W / 2, 300))
    d.add(flagstones(d, 500 + view, light=STONE[2], dark=STONE[0], key="floor_d"))
    del rnd
    return d


def barrel_end(doc, cx, cy, r):
    """A barrel lying down, seen end on: its head, staves and hoops."""
    out = [circle(cx, cy, r, fill=wood(doc), stroke=INK, stroke_width=5),
           circle(cx, cy, r * 0.86, fill="none", stroke=IRON[2], stroke_width=r * 0.12),
           circle(cx, cy, r * 0.62, fill=WOOD[1], stroke=INK, stroke_width=3)]
    for k in (-1, 0, 1):
        out.append(path(f"M{n(cx - r * 0.6)},{n(cy + k * r * 0.3)} L{n(cx + r * 0.6)},{n(cy + k * r * 0.3)}",
                        stroke=INK, stroke_width=2, opacity=0.5))
    return g(out)


def cellar_wall(doc):
    """The box room's cellar wall: a great tun in a stone arch, the king's
    crown burnt into its head, and racks of barrels either side."""
    out = [path(fixtures.arch_d(330, 560, 420, 620), fill="#0c0908", stroke=INK, stroke_width=6),
           fixtures.arch_frame(doc, 330, 560, 420, 620, 40, seed=806)]
    out.append(rect(350, 1110, 380, 70, fill=wood(doc), stroke=INK, stroke_width=4))
    out.append(barrel_end(doc, 540, 900, 190))
    out.append(g(crown_emblem(doc, 540, 930, 150, GOLD[0], 3, stroke=INK), opacity=0.8))
    out.append(path("M540,1090 L540,1130", stroke=IRON[2], stroke_width=16))
    for x0 in (70, 820):
        out.append(rect(x0 - 10, 1150, 210, 30, fill=wood(doc), stroke=INK, stroke_width=3))
        for cx, cy in ((x0 + 45, 1090), (x0 + 145, 1090), (x0 + 95, 990)):
            out.append(barrel_end(doc, cx, cy, 52))
    for x0 in (90, 830):
        out.append(rect(x0, 620, 170, 18, fill=wood(doc), stroke=INK, stroke_width=3))
        for k in range(3):
            out.append(path(f"M{x0 + 28 + k * 56},{620} l-12,-70 l24,0Z", fill=["#3a5a3a", "#5a2a2a", "#3a3a5a"][k],
                            stroke=INK, stroke_width=3))
    return g(out)


def guard_wall(doc):
    """The box room's guard wall: halberds on their racks, a round shield
    with the king's crown over two crossed swords, a bench below."""
    out = []
    for x in (140, 940):
        out.append(rect(x - 22, 340, 44, 620, fill=wood(doc), stroke=INK, stroke_width=3))
        for k, y in enumerate((400, 560, 720)):
            sx = x + (70 if x < W / 2 else -70)
            out.append(path(f"M{sx},{y - 40} L{sx},{y + 560 - k * 120}", stroke=WOOD[1], stroke_width=12))
            blade = (f"M{sx},{y - 120} L{sx + 16},{y - 40} L{sx + 52},{y - 30} Q{sx + 60},{y + 10} "
                     f"{sx + 40},{y + 30} L{sx},{y + 10} L{sx - 16},{y - 40}Z")
            flip = "" if x < W / 2 else f" translate({2 * sx} 0) scale(-1 1)"
            out.append(path(blade, fill=iron(doc), stroke=INK, stroke_width=3, transform=flip.strip() or None))
            out.append(path(f"M{x - 22},{y} L{sx},{y}", stroke=IRON[3], stroke_width=8))
    for a in (-35, 35):
        out.append(g([rect(530, 420, 20, 440, fill=iron(doc), stroke=INK, stroke_width=3),
                      rect(490, 760, 100, 18, rx=6, fill=gold(doc), stroke=INK, stroke_width=3),
                      rect(528, 778, 24, 80, fill=WOOD[1], stroke=INK, stroke_width=3)],
                     transform=f"rotate({a} 540 640)"))
    out.append(circle(540, 640, 170, fill=ROYAL_RED[1], stroke=INK, stroke_width=6))
    out.append(circle(540, 640, 150, fill="none", stroke=GOLD[2], stroke_width=10))
    for k in range(12):
        a = math.radians(k * 30)
        out.append(circle(540 + 160 * math.cos(a), 640 + 160 * math.sin(a), 7, fill=GOLD[3], stroke=INK,
                          stroke_width=2))
    out.append(g(crown_emblem(doc, 540, 700, 170, gold(doc), 4)))
    out.append(rect(300, 1050, 480, 36, fill=wood(doc), stroke=INK, stroke_width=4))
    for x in (330, 720):
        out.append(rect(x, 1086, 30, 94, fill=WOOD[1], stroke=INK, stroke_width=3))
    return g(out)


def loading_wall(doc):
    """The box room's loading wall: a barred window high up with the night
    and the moon outside, crates and sacks stacked under it, a ladder, the
    hand cart."""
    out = [rect(380, 470, 320, 300, rx=12, fill=lin(doc, "night_w", [(0, NIGHT[2]), (1, NIGHT[0])]),
                stroke=INK, stroke_width=6),
           circle(620, 540, 40, fill="#f4ecc8"), circle(604, 532, 40, fill=NIGHT[1], opacity=0.0)]
    for x, y in ((430, 700), (470, 520), (640, 640)):
        out.append(circle(x, y, 5, fill="#fff8d0"))
    for x in range(420, 700, 56):
        out.append(rect(x - 7, 470, 14, 300, fill=iron(doc), stroke=INK, stroke_width=2))
    out.append(rect(360, 450, 360, 32, fill=STONE[4], stroke=INK, stroke_width=4))
    out.append(rect(360, 760, 360, 40, fill=STONE[4], stroke=INK, stroke_width=4))
    for x, y, w, h in ((90, 1000, 200, 180), (130, 840, 160, 160), (310, 1060, 150, 120)):
        out.append(g([rect(x, y, w, h, fill=wood(doc), stroke=INK, stroke_width=4),
                      path(f"M{x},{y} L{x + w},{y + h} M{x + w},{y} L{x},{y + h}", stroke=INK, stroke_width=4),
                      rect(x, y, w, h, fill="none", stroke=WOOD[1], stroke_width=10)]))
    for cx in (520, 610):
        out.append(path(f"M{cx - 50},1180 Q{cx - 60},1090 {cx - 24},1070 L{cx - 14},1040 L{cx + 14},1040 "
                        f"L{cx + 24},1070 Q{cx + 60},1090 {cx + 50},1180Z", fill="#b09a70", stroke=INK,
                        stroke_width=4))
    for x in (860, 960):
        out.append(path(f"M{x},400 L{x + 40},1170", stroke=WOOD[1], stroke_width=16))
    for k in range(9):
        y = 460 + k * 82
        x = 860 + (y - 400) * 40 / 770
        out.append(path(f"M{n(x)},{y} L{n(x + 100)},{y}", stroke=WOOD[2], stroke_width=12))
    out.append(g([rect(700, 1000, 240, 100, fill=wood(doc), stroke=INK, stroke_width=4),
                  circle(740, 1130, 40, fill=wood(doc), stroke=INK, stroke_width=4),
                  circle(900, 1130, 40, fill=wood(doc), stroke=INK, stroke_width=4),
                  path("M700,1020 L600,980", stroke=WOOD[1], stroke_width=12)]))
    return g(out)


GATE_ITEM = {9: 6, 10: 7, 11: 8, 12: 9}
GATE_COLOUR = {9: ROYAL_BLUE, 10: ("#2a0e3e", "#5a2a7a", "#8a5ab0"), 11: ("#0e2e2a", "#1e5a52", "#4a8a80"),
               12: ("#3e0e16", "#7a1e2e", "#b04a5a")}


def ring_emblem(doc, x, y, size, colour):
    """The ring's sign on its shield: an open band under a signet plate
    bearing a crown, so it reads as a ring and never as a filled pot."""
    band = size * 0.11
    rx, ry = size * 0.3, size * 0.27
    cy = y + size * 0.12
    top = cy - ry
    return g([ellipse(x, cy, rx, ry, fill="none", stroke=INK, stroke_width=band + 6),
              ellipse(x, cy, rx, ry, fill="none", stroke=colour, stroke_width=band),
              ellipse(x, top - size * 0.02, size * 0.2, size * 0.12, fill=colour, stroke=INK, stroke_width=4),
              g(crown_emblem(doc, x, top - size * 0.04, size * 0.22, INK, 0, tips=False, stroke="none"),
                opacity=0.75)])


def shield(doc, num, cx, top, w):
    """The carved shield of a gate room's treasure: its colour, a gold
    border and the treasure's sign."""
    deep, body, light = GATE_COLOUR[num]
    k = w / 220
    h = 240 * k

    def outline(inset):
        x0, x1, y0 = cx - w / 2 + inset, cx + w / 2 - inset, top + inset
        y1 = top + 130 * k
        return (f"M{n(x0)},{n(y0)} L{n(x1)},{n(y0)} L{n(x1)},{n(y1)} Q{n(x1)},{n(top + 210 * k)} "
                f"{n(cx)},{n(top + h - inset)} Q{n(x0)},{n(top + 210 * k)} {n(x0)},{n(y1)}Z")
    size = 170 * k
    sign = (ring_emblem(doc, cx, top + 112 * k, size, GOLD[3]) if GATE_ITEM[num] == 9
            else item_emblem(doc, GATE_ITEM[num], cx, top + 112 * k, size, GOLD[3]))
    return g([path(outline(0), fill=body, stroke=INK, stroke_width=5),
              path(outline(18 * k), fill="none", stroke=GOLD[3], stroke_width=4), sign])


def gate_room(num):
    d = base(600 + num, 0, "#203050", 0.28)
    d.add(vault(d, "#141a2a"))
    # iron chains down the walls and a carved emblem of the room's treasure
    for x in (110, W - 110):
        for k in range(12):
            y = 170 + k * 44
            d.add(ellipse(x, y, 12 if k % 2 else 7, 22, fill="none", stroke=IRON[3], stroke_width=7))
        d.add(rect(x - 30, 700, 60, 24, fill=iron(d), stroke=INK, stroke_width=3))
    if num == 12:
        # The way up to the great hall opens at the top of this wall: the
        # ring's shield hangs twice, either side of it.
        for cx in (W / 2 - 250, W / 2 + 250):
            d.add(shield(d, num, cx, 110, 170))
    else:
        d.add(shield(d, num, W / 2, 120, 220))
    d.add(torch(d, 250, 820))
    d.add(torch(d, W - 250, 820))
    d.add(flagstones(d, 700 + num, light="#4a5468", dark="#1e2430", key="floor_b"))
    return d


def switch_room():
    d = Doc(W, H)
    # brick: smaller, warmer courses
    d.add(stone_wall(d, 0, 0, W, FLOOR, 901, course=56, block=(110, 150), tone=0))
    d.add(rect(0, 0, W, FLOOR, fill="#6a2a18", opacity=0.35))
    d.add(vault(d, "#2a120a"))
    for x in (0, W - 60):
        d.add(rect(x, 0, 60, FLOOR, fill=iron(d), stroke=INK, stroke_width=4))
        for y in range(80, FLOOR, 120):
            d.add(rivet(d, x + 30, y, 8))
    d.add(rect(60, 260, W - 120, 30, fill=iron(d), stroke=INK, stroke_width=4))
    for x in range(120, W - 100, 140):
        d.add(rivet(d, x, 275, 7))
    # the works behind the switches: two great iron gears and the rods between them
    for cx, cy, r, teeth in ((250, 560, 130, 14), (830, 520, 100, 11)):
        pts = []
        for i in range(teeth * 2):
            a = math.pi * i / teeth
            rr = r if i % 2 == 0 else r * 0.84
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        d.add(g([poly(pts, fill=iron(d), stroke=INK, stroke_width=5),
                 circle(cx, cy, r * 0.55, fill=IRON[1], stroke=INK, stroke_width=4),
                 circle(cx, cy, r * 0.18, fill=gold(d), stroke=INK, stroke_width=4)] +
                [path(f"M{n(cx)},{n(cy)} L{n(cx + r * 0.55 * math.cos(math.radians(a)))},"
                      f"{n(cy + r * 0.55 * math.sin(math.radians(a)))}", stroke=INK, stroke_width=8)
                 for a in (0, 60, 120, 180, 240, 300)], opacity=0.9))
    d.add(rect(250, 700, 580, 22, fill=iron(d), stroke=INK, stroke_width=3))
    # two torches between the gears, below the row of plaques, clear of the
    # key box in the middle
    d.add(torch(d, W / 2 - 130, 470))
    d.add(torch(d, W / 2 + 130, 470))
    d.add(flagstones(d, 902, light="#5a4038", dark="#2a1a16", key="floor_r"))
    return d


def rose_window(doc, cx, cy, r):
    glass = rad(doc, "rose", [(0, "#ffe9a0", 1), (0.5, ROYAL_BLUE[2], 1), (1, ROYAL_BLUE[0], 1)])
    inner = r * 0.87
    return g([circle(cx, cy, r, fill=gold(doc), stroke=INK, stroke_width=5),
              circle(cx, cy, inner, fill=glass)] +
             [path(f"M{n(cx)},{n(cy)} L{n(cx + inner * math.cos(math.radians(a)))},"
                   f"{n(cy + inner * math.sin(math.radians(a)))}", stroke=GOLD[1], stroke_width=5)
              for a in range(0, 360, 30)] +
             [circle(cx, cy, r * 0.25, fill=ROYAL_RED[1], stroke=GOLD[1], stroke_width=5)])


def great_hall():
    d = base(950, 2, None, 0, course=110)
    # tall red drapes between pillars, gold trim, a rose window
    d.add(path(f"M0,0 L{W},0 L{W},120 Q{W / 2},-20 0,120Z", fill="#000", opacity=0.6))
    # Two rose windows high up, either side of the way out of the hall's
    # top, which opens between them.
    for cx in (W / 2 - 185, W / 2 + 185):
        d.add(rose_window(d, cx, 175, 72))
    for x in (0, W - 90):
        d.add(pillar(d, x, 90, 0, FLOOR))
    for x, flip in ((90, False), (W - 90 - 170, True)):
        f = lin(d, "drape", [(0, ROYAL_RED[2]), (0.5, ROYAL_RED[1]), (1, ROYAL_RED[0])], 0, 0, 1, 0)
        dd = (f"M{x},60 L{x + 170},60 L{x + 170},{FLOOR - 40} Q{x + 85},{FLOOR - 90} {x},{FLOOR - 40}Z")
        d.add(path(dd, fill=f, stroke=INK, stroke_width=4))
        for k in range(1, 4):
            xx = x + k * 42
            d.add(path(f"M{xx},70 Q{xx + (8 if k % 2 else -8)},{FLOOR / 2} {xx},{FLOOR - 60}", stroke="#000",
                       stroke_width=4, opacity=0.25, fill="none"))
        d.add(rect(x - 10, 46, 190, 24, rx=8, fill=gold(d), stroke=INK, stroke_width=3))
        d.add(g(crown_emblem(d, x + 85, 300, 80, gold(d), 3)))
    d.add(rect(0, FLOOR - 60, W, 60, fill=gold_dark(d), stroke=INK, stroke_width=4))
    d.add(chequer(d))
    return d


def escape_run():
    """Room 16: the tunnel out, cracking; light at its far end."""
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill="#0a080c"))
    glow = rad(d, "tunnelend", [(0, "#fff4c8", 1), (0.2, "#f0c070", 0.9), (0.6, "#6a4020", 0.3), (1, "#000", 0)])
    for k in range(8, 0, -1):
        s = k / 8
        w, h = W * s * 1.1, H * 0.75 * s
        x, y = W / 2 - w / 2, 640 - h * 0.55
        d.add(path(fixtures.arch_d(x, y, w, h), fill=STONE[min(4, 8 - k) // 2 + 1] if k % 2 else STONE[1],
                   stroke=INK, stroke_width=4, opacity=1))
    d.add(circle(W / 2, 560, 160, fill=glow))
    d.add(path(fixtures.arch_d(W / 2 - 70, 470, 140, 170), fill="#fff4d0"))
    # cracks
    for x0, y0, pts in ((200, 300, [(40, 60), (-20, 80), (30, 90)]), (820, 260, [(-30, 70), (20, 60), (-40, 100)])):
        dd = f"M{x0},{y0}" + "".join(f" l{a},{b}" for a, b in pts)
        d.add(path(dd, stroke="#000", stroke_width=6, fill="none"))
    d.add(path(f"M0,{H} L{W / 2 - 60},640 L{W / 2 + 60},640 L{W},{H}Z", fill=STONE[2], stroke=INK, stroke_width=4))
    for k in range(1, 8):
        y = 640 + (H - 640) * (k / 8) ** 1.6
        d.add(path(f"M0,{n(y)} L{W},{n(y)}", stroke=INK, stroke_width=2, opacity=0.5))
    return d


def rock(seed, w, h):
    rnd = random.Random(seed)
    d = Doc(w, h)
    pts = []
    for i in range(11):
        a = 2 * math.pi * i / 11
        r = 0.42 + rnd.uniform(-0.06, 0.06)
        pts.append((w / 2 + r * w * math.cos(a), h / 2 + r * h * math.sin(a)))
    f = lin(d, "rock", [(0, STONE[4]), (1, STONE[1])], 0, 0, 0.6, 1)
    d.add(poly(pts, fill=f, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    d.add(path(f"M{w * 0.3},{h * 0.35} l{w * 0.15},{h * 0.1} l{w * 0.1},{h * 0.2}", stroke=INK, stroke_width=3,
               fill="none", opacity=0.6))
    return d


def outside():
    """Room 17: out on the cliff road at dawn, the castle behind."""
    d = Doc(W, H)
    sky = lin(d, "dawn", [(0, NIGHT[2]), (0.45, SKY[1]), (0.8, SKY[2]), (1, "#f6d59a")])
    d.add(rect(0, 0, W, H, fill=sky))
    d.add(circle(W * 0.7, 760, 90, fill="#fff0b0"))
    d.add(halo(d, W * 0.7, 760, 300, "#fff0b0", "sun", 0.5))
    # far hills, sea
    d.add(path(f"M0,820 Q300,740 540,800 Q800,860 {W},780 L{W},{H} L0,{H}Z", fill="#5a7a9a"))
    d.add(path(f"M0,900 L{W},900 L{W},{H} L0,{H}Z", fill="#3e5a7c"))
    d.add(castle_silhouette(d, 120, 900, 1.0, "#2a2a3a"))
    # the cliff the road runs on
    d.add(path(f"M0,1040 Q400,960 {W},1080 L{W},{H} L0,{H}Z", fill=LEAF[1], stroke=INK, stroke_width=4))
    d.add(path(f"M200,{H} Q480,1200 {W / 2 + 80},1040", stroke="#c8b080", stroke_width=70, fill="none"))
    return d


def castle_silhouette(doc, x, base_y, s, colour):
    """The castle as a flat silhouette: keep, towers, battlements."""
    def tower(tx, w, h):
        out = [rect(tx, base_y - h, w, h, fill=colour)]
        for k in range(int(w // 24)):
            out.append(rect(tx + k * 24, base_y - h - 18, 14, 18, fill=colour))
        out.append(poly([(tx - 8, base_y - h - 18), (tx + w + 8, base_y - h - 18), (tx + w / 2, base_y - h - 18 - w)],
                        fill=colour))
        return out
    parts = []
    parts += tower(x, 90 * s, 300 * s)
    parts += tower(x + 90 * s, 260 * s, 200 * s)
    parts += tower(x + 150 * s, 110 * s, 420 * s)
    parts += tower(x + 350 * s, 80 * s, 260 * s)
    for k in range(4):
        parts.append(rect(x + 180 * s + k * 26, base_y - 360 * s, 10, 24, fill="#ffd070", opacity=0.7))
    return g(parts)


def result_room():
    """Room 18: a warm hall with a long table where what was carried out
    is laid out; the grade appears above it."""
    d = base(1800, 2, "#5a3010", 0.25)
    d.add(vault(d, "#2a160a"))
    d.add(g([rect(140, 150, W - 280, 380, rx=20, fill="#000", opacity=0.25)]))
    for x in (80, W - 80):
        d.add(torch(d, x, 640))
    # the long table, seen from the front
    d.add(rect(60, 900, W - 120, 40, fill=wood(d), stroke=INK, stroke_width=4))
    d.add(rect(80, 940, W - 160, 220, fill=WOOD[1], stroke=INK, stroke_width=4))
    f = lin(d, "cloth", [(0, ROYAL_RED[2]), (1, ROYAL_RED[0])])
    d.add(path(f"M60,900 L{W - 60},900 L{W - 80},1060 Q{W / 2},1100 80,1060Z", fill=f, stroke=INK, stroke_width=4))
    d.add(path(f"M60,910 L{W - 60},910", stroke=GOLD[3], stroke_width=6))
    d.add(flagstones(d, 1801, light=STONE[3], dark="#3a2418", key="floor_w"))
    return d


def four(room):
    """The four sisters who wait for the player outside: in the tunnel's
    light (room 16) or waving on the hill (room 17). Drawn over the room."""
    import title
    d = Doc(W, H)
    cloaks = [ROYAL_RED[1], ROYAL_BLUE[2], LEAF[2], GOLD[1]]
    if room == 16:
        for i, c in enumerate(cloaks):
            d.add(g(title.figure(d, 470 + i * 48, 640, 0.38, c, hood=False), opacity=0.9))
    else:
        for i, c in enumerate(cloaks):
            d.add(title.figure(d, 420 + i * 110, 1120 - (i % 2) * 16, 0.7, c, hood=False, arms_up=True))
    return d


def entries():
    for num in range(1, 5):
        yield f"rooms/room{num:02d}", first_floor(num), f"first floor, room {num}: grey ashlar, {['red', 'blue', 'green', 'yellow'][num - 1]} banners, torches"
    for view in range(1, 5):
        yield f"rooms/room{4 + view:02d}", box_room(view), f"the box room, view {view}: dark stone under beams"
    for num in range(9, 13):
        yield f"rooms/room{num:02d}", gate_room(num), f"gate room {num}: blue-grey stone, chains, the shield of item {GATE_ITEM[num]:02d}"
    yield "rooms/room14", switch_room(), "the switch room: red brick, iron pillars"
    yield "rooms/room15", great_hall(), "the great hall: red drapes, gold, a rose window, chequered floor"
    yield "rooms/room16", escape_run(), "the escape: a cracking tunnel, light at its end"
    yield "rooms/room17", outside(), "outside at dawn: the cliff road, the castle behind"
    yield "rooms/room18", result_room(), "the result room: a long table under torches"
    yield "rooms/rock_1", rock(1601, 260, 220), "a falling rock of the escape tunnel"
    yield "rooms/rock_2", rock(1602, 200, 180), "a second, smaller falling rock"
    yield "rooms/four_16", four(16), "drawn over the tunnel: four sisters waiting in the light at its end"
    yield "rooms/four_17", four(17), "drawn over the cliff road: the four sisters waving on the hill"
