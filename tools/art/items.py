"""The ten items, each as the king's treasure (A) and as the plain copy (B).

A: gold, cut stones, glints, a warm halo behind. B: the same outline in
iron, tin, wood, clay or cloudy glass, matte, no halo, no glints."""
import math

from palette import GOLD, INK, IRON, TIN, WOOD, CLAY
from parts import (clay, crown_emblem, crown_shape, crowned_lion, gem, glass_bead, glint, gold,
                   gold_dark, halo, iron, key_shape, lin, rad, rivet, shadow_filter,
                   silhouette_filter, tin, wood, gem_outline, roman)
from svg import Doc, circle, ellipse, g, n, path, poly, rect

SIZE = 256
LW = 4  # outline width of items


def _frame(doc, v, body):
    """Halo (A only) and the drop shadow around an item's drawing."""
    out = []
    if v == "A":
        out.append(halo(doc, 128, 124, 124, GOLD[3], "halo", 0.55))
    out.append(g(body, filter=shadow_filter(doc, "shadow", 4, 7, 5, 0.5)))
    if v == "A":
        out.append(glint(206, 50, 13))
        out.append(glint(52, 206, 9, opacity=0.85))
    return out


# items 01-04: a stone in a gold claw, or a glass bead on a string
STONES = {1: ("red", "oval"), 2: ("blue", "octagon"), 3: ("green", "step"), 4: ("yellow", "drop")}


def _stone(doc, num, v):
    colour, cut = STONES[num]
    cx, cy, s = 128, 122, 70
    if v == "A":
        body = []
        # gold mount: a ring plate behind, four claws
        body.append(path(gem_outline(cut, cx, cy, s + 16), fill=gold(doc), stroke=INK,
                         stroke_width=LW))
        body.append(path(gem_outline(cut, cx, cy, s + 7), fill=gold_dark(doc), stroke=INK,
                         stroke_width=2, opacity=0.9))
        # bead rim on the mount
        for i in range(24):
            a = 2 * math.pi * i / 24
            rx = s + 12
            ry = rx * (0.8 if cut in ("oval", "step") else 1.0)
            if cut == "drop":
                continue
            body.append(circle(cx + rx * math.cos(a), cy + ry * math.sin(a), 2.6, fill=GOLD[4],
                               opacity=0.85))
        body.append(gem(doc, cut, colour, cx, cy, s, LW))
        if cut == "drop":
            # a gold cap over the point instead of claws
            body.append(path(f"M{cx - 26},{cy - s * 0.78} Q{cx},{cy - s * 1.45} {cx + 26},{cy - s * 0.78} "
                             f"Q{cx},{cy - s * 0.9} {cx - 26},{cy - s * 0.78}Z", fill=gold(doc), stroke=INK,
                             stroke_width=3))
        for a in ((45, 135, 225, 315) if cut != "drop" else ()):
            r = math.radians(a)
            px = cx + math.cos(r) * s * 0.86
            py = cy + math.sin(r) * s * (0.72 if cut in ("oval", "step") else 0.86)
            body.append(path(f"M{n(px - 9)},{n(py)} Q{n(px)},{n(py - 12)} {n(px + 9)},{n(py)} "
                             f"Q{n(px)},{n(py + 8)} {n(px - 9)},{n(py)}Z", fill=gold(doc),
                             stroke=INK, stroke_width=2.5,
                             transform=f"rotate({a + 90} {n(px)} {n(py)})"))
        if num == 4:
            # the mount's lower plate carries an engraving of three numerals
            body.append(rect(72, 206, 112, 34, rx=8, fill=gold(doc), stroke=INK,
                             stroke_width=3))
            body.append(roman(["VI", "VIII", "V"], 128, 223, 13, GOLD[0], 2.2))
        return body
    # B: the glass bead on a plain cord
    body = []
    body.append(path(f"M22,40 Q70,{cy} {cx},{cy} Q186,{cy} 234,40", fill="none",
                     stroke=WOOD[1], stroke_width=6, stroke_linecap="round"))
    body.append(glass_bead(doc, cut, colour, cx, cy, s * 0.92, LW))
    return body


def _key(doc, v):
    if v == "A":
        jewel = gem(doc, "round", "red", 0, -38, 9, 2, sparkle=False)
        k = key_shape(doc, gold(doc), LW, GOLD[4], jewel)
        extra = [glint(-18, -100, 10), glint(20, 60, 8)]
    else:
        k = key_shape(doc, iron(doc), LW, IRON[2])
        extra = [circle(-4, 30, 3, fill="#5a3a20", opacity=0.6),
                 circle(3, 55, 4, fill="#5a3a20", opacity=0.5)]  # rust spots
    return [g([k] + extra, transform="translate(128 126) rotate(35) scale(0.96)")]


def _crown(doc, v):
    cx, foot, w, h = 128, 196, 200, 150
    outline = crown_shape(cx, foot, w, h)
    body = []
    fill = gold(doc) if v == "A" else tin(doc)
    body.append(poly(outline, fill=fill, stroke=INK, stroke_width=LW, stroke_linejoin="round"))
    # inner shadow of the far side
    body.append(poly(crown_shape(cx, foot - 40, w - 40, h - 60), fill="#000", opacity=0.18))
    # band
    body.append(rect(cx - w / 2, foot - 46, w, 46, rx=4, fill=fill, stroke=INK,
                     stroke_width=LW))
    tips = [(cx - w / 2, foot - h * 0.82), (cx - w / 4, foot - h * 0.88), (cx, foot - h * 0.95),
            (cx + w / 4, foot - h * 0.88), (cx + w / 2, foot - h * 0.82)]
    if v == "A":
        for (x, y) in tips:
            body.append(circle(x, y, 10, fill="#fff8ee", stroke=INK, stroke_width=2.5))
            body.append(circle(x - 3, y - 3, 3, fill="#ffffff"))
        colours = ["green", "red", "blue", "red", "green"]
        for i, c in enumerate(colours):
            x = cx - 80 + i * 40
            cut = "round" if i % 2 == 0 else "oval"
            body.append(gem(doc, cut, c, x, foot - 23, 13 if i == 2 else 11, 2, sparkle=i == 2))
        body.append(gem(doc, "drop", "blue", cx, foot - 90, 16, 2.5))
    else:
        for (x, y) in tips:
            body.append(circle(x, y, 7, fill=TIN[1], stroke=INK, stroke_width=2.5))
        for i in range(6):
            body.append(rivet(doc, cx - 85 + i * 34, foot - 23, 5))
        # dents
        body.append(path(f"M{cx + 40},{foot - 100} q10,12 4,26", stroke="#000", opacity=0.3,
                         stroke_width=3, fill="none"))
        body.append(path(f"M{cx - 70},{foot - 42} l18,0", stroke="#000", opacity=0.3,
                         stroke_width=3, fill="none"))
    return body


def _sceptre(doc, v):
    body = []
    if v == "A":
        rod = [rect(-10, -40, 20, 190, rx=6, fill=gold(doc), stroke=INK, stroke_width=LW)]
        for y in (-20, 40, 100, 140):
            rod.append(rect(-15, y, 30, 12, rx=4, fill=gold(doc), stroke=INK, stroke_width=3))
        # fleur claws around the ruby head
        for sx in (-1, 1):
            rod.append(path(f"M0,-38 Q{sx * 44},-50 {sx * 36},-92 Q{sx * 18},-70 0,-62Z",
                            fill=gold(doc), stroke=INK, stroke_width=3))
        rod.append(gem(doc, "round", "red", 0, -88, 28, 3))
        rod.append(crown_emblem(doc, 0, -116, 26, gold(doc), 2.5))
        rod.append(gem(doc, "round", "blue", 0, 70, 9, 2, sparkle=False))
    else:
        rod = [rect(-13, -70, 26, 216, rx=9, fill=wood(doc), stroke=INK, stroke_width=LW)]
        for y in (-40, 20, 90):
            rod.append(path(f"M-7,{y} q6,8 0,22", stroke=WOOD[0], opacity=0.5, stroke_width=2,
                            fill="none"))
        rod.append(circle(0, -88, 32, fill=wood(doc), stroke=INK, stroke_width=LW))
        rod.append(path("M-14,-96 q12,-6 22,6", stroke=WOOD[0], opacity=0.5, stroke_width=2.5,
                        fill="none"))
        rod.append(path("M-10,-78 q10,6 18,-2", stroke=WOOD[0], opacity=0.4, stroke_width=2,
                        fill="none"))
    body.append(g(rod, transform="translate(128 124) rotate(-30) scale(0.86)"))
    return body


def _orb(doc, v):
    cx, cy, r = 128, 146, 80
    body = []
    if v == "A":
        f = rad(doc, "orbgold", [(0, GOLD[4], 1), (0.35, GOLD[3], 1), (0.8, GOLD[2], 1),
                                 (1, GOLD[1], 1)], 0.38, 0.32, 0.75)
        body.append(circle(cx, cy, r, fill=f, stroke=INK, stroke_width=LW))
        # cross bands with studs
        body.append(path(f"M{cx - r},{cy} Q{cx},{cy + 30} {cx + r},{cy}", fill="none",
                         stroke=INK, stroke_width=14))
        body.append(path(f"M{cx - r},{cy} Q{cx},{cy + 30} {cx + r},{cy}", fill="none",
                         stroke=GOLD[1], stroke_width=9))
        body.append(path(f"M{cx},{cy - r} L{cx},{cy + r}", stroke=INK, stroke_width=14))
        body.append(path(f"M{cx},{cy - r} L{cx},{cy + r}", stroke=GOLD[1], stroke_width=9))
        for x in (cx - 46, cx + 46):
            body.append(gem(doc, "round", "green", x, cy + 12, 10, 2, sparkle=False))
        body.append(gem(doc, "octagon", "red", cx, cy + 15, 14, 2.5))
        # cross on top
        body.append(rect(cx - 8, cy - r - 56, 16, 60, rx=3, fill=gold(doc), stroke=INK,
                         stroke_width=LW))
        body.append(rect(cx - 28, cy - r - 42, 56, 16, rx=3, fill=gold(doc), stroke=INK,
                         stroke_width=LW))
        body.append(gem(doc, "round", "white", cx, cy - r - 34, 7, 2, sparkle=False))
    else:
        f = rad(doc, "orbwood", [(0, WOOD[4], 1), (0.5, WOOD[3], 1), (1, WOOD[1], 1)],
                0.4, 0.35, 0.75)
        body.append(circle(cx, cy, r, fill=f, stroke=INK, stroke_width=LW))
        for k in range(3):
            body.append(ellipse(cx + 10, cy + 8, 22 + k * 18, 12 + k * 10, fill="none",
                                stroke=WOOD[0], stroke_width=2, opacity=0.35))
        # a plain peg cross
        body.append(rect(cx - 7, cy - r - 50, 14, 54, fill=wood(doc), stroke=INK,
                         stroke_width=LW))
        body.append(rect(cx - 24, cy - r - 38, 48, 13, fill=wood(doc), stroke=INK,
                         stroke_width=LW))
    return body


def _ellipse_d(cx, cy, rx, ry):
    """An ellipse as path data, to cut holes with the even-odd rule."""
    return (f"M{n(cx - rx)},{n(cy)} a{n(rx)},{n(ry)} 0 1,0 {n(2 * rx)},0 "
            f"a{n(rx)},{n(ry)} 0 1,0 {n(-2 * rx)},0 Z")


def _ring(doc, v):
    """A ring standing on its edge, its plate on top: the hoop is open, so
    what lies behind it shows through and it never reads as a pot."""
    cx, cy = 128, 150  # the middle of the hoop
    rx, ry, hole_rx, hole_ry = 80, 76, 54, 52
    body = []
    fill = gold(doc) if v == "A" else iron(doc)
    dark = GOLD[1] if v == "A" else IRON[1]
    light = GOLD[4] if v == "A" else IRON[4]
    hoop = _ellipse_d(cx, cy, rx, ry) + " " + _ellipse_d(cx, cy + 4, hole_rx, hole_ry)
    body.append(path(hoop, fill=fill, fill_rule="evenodd", stroke=INK, stroke_width=LW))
    # the inside of the hoop, seen below its top: a darker band
    body.append(path(f"M{cx - hole_rx},{cy + 4} a{hole_rx},{hole_ry} 0 0,1 {2 * hole_rx},0 "
                     f"a{hole_rx - 4},{hole_ry - 10} 0 0,0 {-2 * (hole_rx)},0 Z",
                     fill=dark, opacity=0.85))
    # light along the outer left edge
    body.append(path(f"M{cx - rx + 10},{cy + 30} a{rx - 10},{ry - 8} 0 0,1 {rx - 20},{-ry + 2}",
                     fill="none", stroke=light, stroke_width=5, stroke_linecap="round", opacity=0.8))
    # the plate on top of the hoop
    py = cy - ry + 6
    body.append(ellipse(cx, py + 8, 58, 32, fill=dark, stroke=INK, stroke_width=LW))
    body.append(ellipse(cx, py, 56, 30, fill=fill, stroke=INK, stroke_width=LW))
    if v == "A":
        body.append(ellipse(cx, py, 44, 22, fill=GOLD[2], stroke=GOLD[0], stroke_width=2))
        # crest: a crowned lion, squashed into the plate
        body.append(g(crowned_lion(doc, 0, 0, 30, GOLD[1], GOLD[3], GOLD[4], 2, GOLD[0], 0.9),
                      transform=f"translate({cx} {py + 2}) scale(0.92 0.58)"))
        for a in range(0, 360, 30):
            r = math.radians(a)
            body.append(circle(cx + 50 * math.cos(r), py + 26 * math.sin(r), 2.5, fill=GOLD[4]))
    else:
        body.append(ellipse(cx, py, 44, 22, fill=IRON[2], stroke=IRON[1], stroke_width=2))
        body.append(path(f"M{cx - 20},{py - 8} l30,12", stroke="#000", stroke_width=3, opacity=0.35))
        body.append(circle(cx + 52, cy + 30, 4, fill="#5a3a20", opacity=0.6))
        body.append(circle(cx - 60, cy + 40, 3, fill="#5a3a20", opacity=0.5))
    return body


def _seal(doc, v):
    cx, cy, r = 128, 132, 104
    body = []
    if v == "A":
        body.append(circle(cx, cy, r, fill=gold(doc), stroke=INK, stroke_width=LW))
        body.append(circle(cx, cy, r - 14, fill=gold_dark(doc), stroke=INK, stroke_width=2.5))
        body.append(circle(cx, cy, r - 18, fill=gold(doc)))
        for i in range(36):
            a = 2 * math.pi * i / 36
            body.append(circle(cx + (r - 7) * math.cos(a), cy + (r - 7) * math.sin(a), 3.2,
                               fill=GOLD[4], stroke=GOLD[0], stroke_width=1))
        body.append(crowned_lion(doc, cx, cy + 4, 64, GOLD[1], GOLD[3], GOLD[4], 3, GOLD[0],
                                 0.95))
        for a in (0, 90, 180, 270):
            rr = math.radians(a + 45)
            body.append(gem(doc, "round", "red", cx + (r - 30) * math.cos(rr),
                            cy + (r - 30) * math.sin(rr), 7, 1.5, sparkle=False))
    else:
        # clay: uneven rim, a crude imprint, a crack
        pts = []
        for i in range(40):
            a = 2 * math.pi * i / 40
            rr = r - 4 + 5 * math.sin(i * 2.3) + 3 * math.cos(i * 1.7)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        body.append(poly(pts, fill=clay(doc), stroke=INK, stroke_width=LW,
                         stroke_linejoin="round"))
        body.append(circle(cx, cy, r - 22, fill="none", stroke=CLAY[1], stroke_width=5,
                           opacity=0.8))
        body.append(g(crowned_lion(doc, cx, cy + 4, 60, CLAY[2], CLAY[2], CLAY[2], 3, CLAY[0],
                                   0.8), opacity=0.75))
        body.append(path(f"M{cx + 60},{cy - 70} l-14,26 l8,10 l-16,22", stroke=INK,
                         stroke_width=3, fill="none", opacity=0.7, stroke_linejoin="round"))
    return body


DRAW = {1: lambda d, v: _stone(d, 1, v), 2: lambda d, v: _stone(d, 2, v),
        3: lambda d, v: _stone(d, 3, v), 4: lambda d, v: _stone(d, 4, v),
        5: _key, 6: _crown, 7: _sceptre, 8: _orb, 9: _ring, 10: _seal}

WHAT = {
    1: ("the king's ruby, an oval stone in a gold claw", "copy of the ruby: a red glass bead"),
    2: ("the king's sapphire, an octagonal stone in a gold claw",
        "copy of the sapphire: a blue glass bead"),
    3: ("the king's emerald, a step-cut stone in a gold claw",
        "copy of the emerald: a green glass bead"),
    4: ("the king's topaz, a drop-cut stone, three numerals on its gold mount",
        "copy of the topaz: a yellow glass bead"),
    5: ("the king's key: gold, a crown and a ruby on its bow", "an iron key of the same shape"),
    6: ("the crown: gold, pearls and stones", "a tin crown with rivets"),
    7: ("the sceptre: gold, a ruby head between gold leaves", "a wooden rod with a knob"),
    8: ("the orb: gold with bands, stones and a cross", "a wooden ball with a peg cross"),
    9: ("the signet ring: gold, the crowned lion on its plate", "an iron ring, plain plate"),
    10: ("the royal seal: a gold disc with the crowned lion", "a clay disc, a crude lion pressed in"),
}


def item(num, v):
    doc = Doc(SIZE, SIZE)
    doc.add(_frame(doc, v, DRAW[num](doc, v)))
    return doc


def empty_slot(num=None):
    """The item bar's empty place: a recessed stone tile; with a number,
    the faint outline of that item pressed into it."""
    doc = Doc(SIZE, SIZE)
    f = lin(doc, "slot", [(0, "#2a2630"), (1, "#3e3944")], 0, 0, 0.3, 1)
    doc.add(rect(10, 10, 236, 236, rx=28, fill=f, stroke=INK, stroke_width=4))
    doc.add(rect(18, 18, 220, 220, rx=22, fill="none", stroke="#000", stroke_width=6,
                 opacity=0.35))
    doc.add(path("M30,236 L226,236 Q236,236 236,226 L236,30", fill="none", stroke="#ffffff",
                 stroke_width=3, opacity=0.12))
    if num is not None:
        doc.add(g(DRAW[num](doc, "B"), filter=silhouette_filter(doc, "#000", 0.38),
                  transform="translate(38 38) scale(0.7)"))
    return doc
