"""Wheel symbols: each a 160 x 160 brass wheel face with the symbol
engraved (dark cut, lit lower edge) or, for the gem set, a stone set in
it. The wheel's ring, the five-step lever and the switch looks too."""
import math

from palette import GEM, GOLD, INK, IRON, NIGHT, ROYAL_RED, STONE
from parts import (gem, gold, iron, lin, rad, regular, rivet, roman, roman_of, star_pts,
                   shadow_filter, crown_shape)
from svg import Doc, circle, embed, ellipse, g, n, path, poly, pts_path, rect

S = 160
C = S / 2
CUT = "#3a2408"       # the engraving's dark
CUT_LIGHT = "#fff3c4"  # the lit lower edge of a cut


def face(doc):
    f = rad(doc, "brass", [(0, GOLD[4], 1), (0.45, GOLD[3], 1), (0.85, GOLD[2], 1),
                           (1, GOLD[1], 1)], 0.4, 0.35, 0.75)
    return g([circle(C, C, 76, fill=f, stroke=INK, stroke_width=4),
              circle(C, C, 68, fill="none", stroke=GOLD[1], stroke_width=2, opacity=0.7),
              circle(C, C, 66, fill="none", stroke=GOLD[4], stroke_width=1.5, opacity=0.6)])


def engrave(d, width=None, fill=False, rule="nonzero"):
    """An engraved mark: a lit copy shifted down-right, the dark cut on it."""
    if fill:
        return g([path(d, fill=CUT_LIGHT, opacity=0.8, transform="translate(1.6 1.6)",
                       fill_rule=rule),
                  path(d, fill=CUT, fill_rule=rule)])
    w = width or 9
    return g([path(d, fill="none", stroke=CUT_LIGHT, stroke_width=w, opacity=0.8,
                   transform="translate(1.6 1.6)", stroke_linecap="round", stroke_linejoin="round"),
              path(d, fill="none", stroke=CUT, stroke_width=w, stroke_linecap="round",
                   stroke_linejoin="round")])


def sym(body_fn):
    doc = Doc(S, S)
    doc.add(face(doc))
    doc.add(body_fn(doc))
    return doc


def T(d, dx=C, dy=C):
    """Path data drawn around (0, 0) moved to the face's centre."""
    return g(d, transform=f"translate({n(dx)} {n(dy)})")


# ------------------------------------------------------------------- digits
# drawn in a box x -26..26, y -42..42, as strokes
DIGITS = {
    0: "M0,-42 C34,-42 34,42 0,42 C-34,42 -34,-42 0,-42Z",
    1: "M-14,-28 L4,-42 L4,42 M-16,42 L22,42",
    2: "M-24,-24 C-20,-46 24,-48 24,-20 C24,0 -6,14 -26,42 L26,42",
    3: "M-24,-34 C-10,-48 24,-46 22,-22 C20,-6 4,-2 -6,-2 C10,-2 26,4 26,20 C26,46 -12,48 -26,32",
    4: "M12,42 L12,-42 L-28,16 L28,16",
    5: "M22,-42 L-18,-42 L-22,-4 C-6,-14 26,-12 26,14 C26,44 -12,48 -26,32",
    6: "M20,-38 C4,-48 -26,-40 -26,2 C-26,30 -16,42 0,42 C18,42 26,30 26,16 C26,0 14,-8 0,-8 C-14,-8 -24,2 -26,10",
    7: "M-26,-42 L26,-42 L-6,42",
    8: "M0,-2 C-20,-2 -24,-18 -24,-22 C-24,-36 -12,-42 0,-42 C12,-42 24,-36 24,-22 C24,-18 20,-2 0,-2 "
       "C-22,-2 -26,14 -26,20 C-26,34 -14,42 0,42 C14,42 26,34 26,20 C26,14 22,-2 0,-2Z",
    9: "M26,-10 C24,-2 14,8 0,8 C-14,8 -26,0 -26,-16 C-26,-30 -18,-42 0,-42 C16,-42 26,-30 26,-2 C26,40 -4,48 -20,38",
}

# --------------------------------------------------------------------- runes
# twelve invented marks of straight cuts, in a box -24..24 x -40..40
RUNES = [
    "M-8,-40 L-8,40 M-8,-20 L16,-40 M-8,0 L16,-20",
    "M0,-40 L0,40 M-20,-20 L20,20 M20,-20 L-20,20",
    "M-16,-40 L-16,40 M-16,-40 L16,-10 L-16,20",
    "M-18,40 L0,-40 L18,40 M-10,6 L10,6",
    "M-16,-40 L-16,40 M16,-40 L16,40 M-16,-4 L16,-24",
    "M0,-40 L0,40 M0,-30 L-20,-10 M0,-30 L20,-10 M0,10 L-20,30 M0,10 L20,30",
    "M-18,-40 L18,-12 L-18,14 L18,40",
    "M0,-40 L-20,0 L0,40 L20,0Z M0,-40 L0,40",
    "M-18,-40 L-18,40 L18,40 M-18,0 L10,-20",
    "M-20,-40 L20,-40 M0,-40 L0,40 M-16,40 L16,10",
    "M-18,-30 L0,-40 L18,-30 M0,-40 L0,40 M-18,30 L0,40 L18,30",
    "M-18,-40 L-18,40 M-18,-40 L18,-40 L18,0 L-18,0 M0,0 L18,40",
]

# ---------------------------------------------------------------- shapes


def heart_d(s):
    return (f"M0,{n(s * 0.95)} C{n(-s * 1.4)},{n(-s * 0.05)} {n(-s * 0.75)},{n(-s * 1.05)} 0,"
            f"{n(-s * 0.45)} C{n(s * 0.75)},{n(-s * 1.05)} {n(s * 1.4)},{n(-s * 0.05)} 0,{n(s * 0.95)}Z")


def crescent_d(s):
    """A crescent opening to the right: the outer circle less an inner
    circle moved right."""
    d, r2 = s * 0.5, s * 0.82
    x = (s * s - r2 * r2 + d * d) / (2 * d)
    y = math.sqrt(s * s - x * x)
    return (f"M{n(x)},{n(-y)} A{n(s)},{n(s)} 0 1 0 {n(x)},{n(y)} "
            f"A{n(r2)},{n(r2)} 0 0 1 {n(x)},{n(-y)}Z")


def sun_d(s):
    d = pts_path(star_pts(0, 0, s, s * 0.62, 12))
    return d + f" M{n(s * 0.45)},0 A{n(s * 0.45)},{n(s * 0.45)} 0 1 0 {n(-s * 0.45)},0 " \
               f"A{n(s * 0.45)},{n(s * 0.45)} 0 1 0 {n(s * 0.45)},0Z"


def key_d():
    return ("M-6,-8 L-6,40 L8,40 L8,30 L18,30 L18,22 L8,22 L8,14 L16,14 L16,6 L8,6 L8,-8Z "
            "M1,-44 A20,20 0 1 0 1.01,-44Z M1,-32 A8,8 0 1 1 0.99,-32Z")


def shield_d(s):
    return (f"M{n(-s)},{n(-s)} L{n(s)},{n(-s)} L{n(s)},{n(-s * 0.1)} C{n(s)},{n(s * 0.6)} "
            f"{n(s * 0.4)},{n(s * 0.9)} 0,{n(s * 1.1)} C{n(-s * 0.4)},{n(s * 0.9)} {n(-s)},"
            f"{n(s * 0.6)} {n(-s)},{n(-s * 0.1)}Z")


SHAPES = {
    "circle": "M-40,0 A40,40 0 1 0 40,0 A40,40 0 1 0 -40,0Z",
    "triangle": pts_path(regular(0, 8, 48, 3)),
    "square": "M-34,-34 L34,-34 L34,34 L-34,34Z",
    "diamond": "M0,-46 L40,0 L0,46 L-40,0Z",
    "star": pts_path(star_pts(0, 4, 48, 20, 5)),
    "heart": heart_d(44),
    "cross": "M-12,-44 L12,-44 L12,-12 L44,-12 L44,12 L12,12 L12,44 L-12,44 L-12,12 L-44,12 "
             "L-44,-12 L-12,-12Z",
    "moon": crescent_d(44),
    "sun": sun_d(48),
    "crown": pts_path([(x - 128, y - 168) for x, y in crown_shape(128, 196, 96, 70)]) ,
    "key": key_d(),
    "shield": shield_d(38),
}

# --------------------------------------------------------------- beasts
# Front heads (lion, stag, bear, owl) and heads in profile facing left
# (eagle, boar, horse, wolf), all within about -50..50.

BEASTS = {
    "lion": None,  # drawn from the shared lion part below
    "eagle": ("M-20,-20 C-32,-22 -44,-14 -48,0 C-49,6 -47,12 -42,14 C-43,8 -40,4 -34,4 "
              "L-18,8 C-16,16 -12,22 -8,26 L-4,46 L4,36 L12,48 L20,36 L28,48 L34,34 L44,40 "
              "C46,20 46,0 40,-16 C34,-34 18,-44 0,-42 C-8,-40 -14,-32 -20,-20Z "
              "M-4,-18 A6,6 0 1 0 -3.99,-18Z"),
    "stag": ("M-8,-6 L-26,-24 L-44,-30 L-36,-38 L-26,-32 L-30,-48 L-22,-48 L-18,-32 L-12,-42 "
             "L-6,-38 L-12,-24 L-4,-14 L4,-14 L12,-24 L6,-38 L12,-42 L18,-32 L22,-48 L30,-48 "
             "L26,-32 L36,-38 L44,-30 L26,-24 L8,-6 L16,-4 L10,4 L10,24 C10,40 4,48 0,48 "
             "C-4,48 -10,40 -10,24 L-10,4 L-16,-4Z"),
    "boar": ("M-48,-6 L-48,14 L-30,22 L0,26 L30,38 L40,24 L48,14 L40,6 L48,-4 L40,-10 "
             "L46,-20 L34,-22 L30,-46 L14,-30 L0,-30 C-14,-26 -30,-16 -48,-6Z "
             "M-8,-16 A4.5,4.5 0 1 0 -7.99,-16Z"),
    "horse": ("M30,48 C34,20 30,-4 20,-20 L26,-40 L14,-30 L8,-46 L0,-30 C-16,-28 -30,-14 -40,4 "
              "C-46,12 -44,22 -36,24 C-28,26 -20,20 -14,14 C-8,12 -2,14 2,20 C-6,30 -10,40 -10,48Z "
              "M-14,-10 A4,4 0 1 0 -13.99,-10Z"),
    "wolf": ("M36,48 C40,30 40,10 30,-6 L34,-30 L20,-16 C14,-20 8,-22 2,-20 L-18,-44 L-20,-28 "
             "C-26,-22 -30,-14 -32,-8 L-46,-4 L-44,4 L-28,8 C-22,12 -14,14 -8,20 C-12,32 -16,40 -16,48Z "
             "M-10,-16 A4,4 0 1 0 -9.99,-16Z"),
    "bear": ("M-30,-30 A14,14 0 1 1 -16,-40 C-6,-44 6,-44 16,-40 A14,14 0 1 1 30,-30 "
             "C40,-16 42,4 36,20 C28,40 12,46 0,46 C-12,46 -28,40 -36,20 C-42,4 -40,-16 -30,-30Z"),
    "owl": ("M-30,-44 L-16,-30 C-6,-34 6,-34 16,-30 L30,-44 L32,-20 C40,-6 40,14 34,28 "
            "C26,44 12,48 0,48 C-12,48 -26,44 -34,28 C-40,14 -40,-6 -32,-20Z"),
}


def beast(doc, name):
    if name == "lion":
        mane = pts_path(star_pts(0, 0, 48, 38, 14))
        face_d = "M-30,2 A30,30 0 1 0 30,2 A30,30 0 1 0 -30,2Z"
        return T([engrave(mane, fill=True),
                  path(face_d, fill=GOLD[3], stroke=CUT, stroke_width=3),
                  engrave("M-13,-6 L-7,-6 M7,-6 L13,-6", 5),
                  engrave("M-8,8 L8,8 L0,16Z", fill=True),
                  engrave("M0,16 L0,22 M-12,24 Q0,16 12,24", 3.5)])
    d = BEASTS[name]
    inner = []
    if name == "bear":
        inner = [circle(-12, -6, 5, fill=GOLD[3]), circle(12, -6, 5, fill=GOLD[3]),
                 ellipse(0, 16, 14, 11, fill=GOLD[3]), ellipse(0, 10, 6, 4, fill=CUT)]
    elif name == "owl":
        inner = [circle(-14, -8, 13, fill=GOLD[3]), circle(14, -8, 13, fill=GOLD[3]),
                 circle(-14, -8, 6, fill=CUT), circle(14, -8, 6, fill=CUT),
                 path("M-6,4 L6,4 L0,16Z", fill=GOLD[4]),
                 path("M-18,24 Q-12,28 -6,24 M6,24 Q12,28 18,24 M-10,34 Q-4,38 2,34 M8,36 Q12,38 16,34",
                      fill="none", stroke=GOLD[3], stroke_width=2.5)]
    elif name == "stag":
        inner = [circle(-5, 8, 2.6, fill=GOLD[3]), circle(5, 8, 2.6, fill=GOLD[3])]
    elif name == "boar":
        inner = [path("M-28,16 Q-38,8 -34,-8", fill="none", stroke=GOLD[4], stroke_width=5,
                      stroke_linecap="round"),
                 ellipse(-46, 4, 2.5, 6, fill=GOLD[3])]
    elif name == "horse":
        inner = [path("M4,-26 C14,-14 22,6 24,30", fill="none", stroke=GOLD[3], stroke_width=2.5)]
    elif name == "eagle":
        inner = [path("M-34,4 L-18,8", fill="none", stroke=GOLD[3], stroke_width=2)]
    return T([engrave(d, fill=True, rule="evenodd")] + inner)


# ------------------------------------------------------------------ moons


def moon_lit_d(k, r):
    """The lit part of the moon k/8 of the way round (0 new, 4 full),
    lit from the right while waxing."""
    th = math.radians(45 * k)
    if k == 4:
        return f"M0,{-r} A{r},{r} 0 1 1 0,{r} A{r},{r} 0 1 1 0,{-r}Z"
    waxing = k < 4
    if not waxing:
        th = math.radians(45 * (8 - k))
    rx = abs(r * math.cos(th))
    limb_sweep = 1 if waxing else 0
    # crescent: terminator bulges towards the lit side; gibbous: away from it
    crescent = th < math.pi / 2
    term_sweep = (0 if crescent else 1) if waxing else (1 if crescent else 0)
    return (f"M0,{-r} A{r},{r} 0 0 {limb_sweep} 0,{r} A{n(rx)},{r} 0 0 {term_sweep} 0,{-r}Z")


def moon(doc, k):
    r = 46
    lit = rad(doc, "moonlit", [(0, "#fffbe8", 1), (1, "#d8d2bc", 1)], 0.4, 0.4, 0.7)
    out = [circle(0, 0, r + 4, fill=CUT), circle(0, 0, r, fill="#2a2440")]
    if k != 0:
        out.append(path(moon_lit_d(k, r), fill=lit))
    out.append(circle(0, 0, r, fill="none", stroke=CUT_LIGHT, stroke_width=1.5, opacity=0.6))
    return T(out)


# ------------------------------------------------------------------- clock


def clock(doc, k):
    out = [circle(0, 0, 50, fill="#f4ead0", stroke=CUT, stroke_width=4)]
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = 38 if i % 3 else 32
        out.append(path(f"M{n(r0 * math.cos(a))},{n(r0 * math.sin(a))} L{n(45 * math.cos(a))},"
                        f"{n(45 * math.sin(a))}", stroke=CUT, stroke_width=4 if i % 3 == 0 else 2.5,
                        stroke_linecap="round"))
    # a broad hand with a long head, so its hour reads at a glance on a phone
    hand = "M-8,8 L-6,-20 L-15,-22 L0,-45 L15,-22 L6,-20 L8,8Z"
    out.append(path(hand, fill=CUT, stroke=CUT, stroke_width=2, stroke_linejoin="round",
                    transform=f"rotate({k * 30})"))
    out.append(circle(0, 0, 6, fill=GOLD[2], stroke=CUT, stroke_width=2.5))
    return T(out)


# ------------------------------------------------------------------ arrows


def arrow(doc, k):
    d = "M0,-46 L30,-12 L11,-12 L11,44 L-11,44 L-11,-12 L-30,-12Z"
    return T(g(engrave(d, fill=True), transform=f"rotate({k * 45})"))


# -------------------------------------------------------------------- suits


def suit(doc, name):
    red = ROYAL_RED[1]
    black = "#1c1a22"
    if name == "heart":
        d, c = heart_d(34), red
    elif name == "diamond":
        d, c = "M0,-44 L28,0 L0,44 L-28,0Z", red
    elif name == "spade":
        d, c = ("M0,-42 C-14,-20 -40,-8 -36,14 C-33,28 -14,30 -4,20 L-12,42 L12,42 L4,20 "
                "C14,30 33,28 36,14 C40,-8 14,-20 0,-42Z"), black
    else:
        d, c = ("M0,-8 A16,16 0 1 1 8,-26 A16,16 0 1 1 0,-40 Z M-4,0 A16,16 0 1 1 -20,24 "
                "A16,16 0 1 1 -4,0Z M4,0 A16,16 0 1 0 20,24 A16,16 0 1 0 4,0Z "
                "M-4,10 L-12,42 L12,42 L4,10Z"), black
        d = ("M0,-42 A17,17 0 1 1 -0.01,-42Z M-22,-6 A17,17 0 1 1 -22.01,-6Z "
             "M22,-6 A17,17 0 1 1 21.99,-6Z M-5,-6 L-12,42 L12,42 L5,-6Z")
    # enamel in the cut, a gold rim round it
    return T([path(d, fill=CUT, stroke=CUT, stroke_width=6, stroke_linejoin="round"),
              path(d, fill=c, stroke=GOLD[4], stroke_width=1.5, stroke_linejoin="round")])


# --------------------------------------------------------------------- gems

GEM_CUT = {"red": "round", "orange": "oval", "yellow": "drop", "green": "step",
           "blue": "octagon", "purple": "hexagon", "white": "lozenge", "black": "triangle"}


def gem_sym(doc, colour):
    return g([circle(C, C, 54, fill=CUT, opacity=0.6),
              circle(C, C, 52, fill="none", stroke=GOLD[1], stroke_width=3),
              gem(doc, GEM_CUT[colour], colour, C, C + 2, 40, 3)])


# ---------------------------------------------------------- ring, lever, switches


def wheel_ring():
    """The wheel's rim: a knurled iron ring that a face sits in (its
    centre is open, 152 across, so a 160 face fills it)."""
    W = 200
    doc = Doc(W, W)
    c = W / 2
    f = iron(doc)
    knurl = []
    for i in range(36):
        a = math.radians(i * 10)
        knurl.append(path(f"M{n(c + 84 * math.cos(a))},{n(c + 84 * math.sin(a))} L{n(c + 97 * math.cos(a))},"
                          f"{n(c + 97 * math.sin(a))}", stroke=INK, stroke_width=3))
    d = (f"M{c - 98},{c} A98,98 0 1 0 {c + 98},{c} A98,98 0 1 0 {c - 98},{c}Z "
         f"M{c - 76},{c} A76,76 0 1 1 {c + 76},{c} A76,76 0 1 1 {c - 76},{c}Z")
    doc.add(g([path(d, fill=f, fill_rule="evenodd", stroke=INK, stroke_width=4)] + knurl +
              [circle(c, c, 84, fill="none", stroke=IRON[4], stroke_width=2, opacity=0.5),
               circle(c, c, 77, fill="none", stroke=INK, stroke_width=3)],
              filter=shadow_filter(doc, "shadow", 3, 5, 4, 0.5)))
    # the pointer at the top that marks the reading
    doc.add(poly([(c - 10, 0), (c + 10, 0), (c, 16)], fill=ROYAL_RED[2], stroke=INK,
                 stroke_width=2.5))
    return doc


def wheel_side():
    """A wheel seen edge-on between symbols, for a drum look: a band
    160 x 60 with ridges, drawn as the rim that turns."""
    doc = Doc(160, 60)
    f = lin(doc, "drum", [(0, IRON[1]), (0.5, IRON[3]), (1, IRON[1])])
    doc.add(rect(2, 2, 156, 56, rx=8, fill=f, stroke=INK, stroke_width=3))
    for i in range(12):
        x = 10 + i * 12.5
        doc.add(path(f"M{n(x)},6 L{n(x)},54", stroke=INK, stroke_width=2, opacity=0.6))
    return doc


def lever(k):
    """The lever of the five-step lock, pulled k steps (0 up-left ... 4 up-right)."""
    W, H = 300, 260
    doc = Doc(W, H)
    px, py = W / 2, 200
    # quadrant plate with five notches
    plate = iron(doc)
    doc.add(path(f"M{px - 110},{py} A110,110 0 0 1 {px + 110},{py} L{px + 110},{py + 44} "
                 f"L{px - 110},{py + 44}Z", fill=plate, stroke=INK, stroke_width=4))
    for i in range(5):
        a = math.radians(-150 + i * 30)
        doc.add(circle(px + 92 * math.cos(a), py + 92 * math.sin(a), 7,
                       fill=GOLD[3] if i == k else IRON[0], stroke=INK, stroke_width=2))
    for x in (px - 92, px + 92):
        doc.add(rivet(doc, x, py + 24, 6))
    a = math.radians(-150 + k * 30)
    ex, ey = px + 148 * math.cos(a), py + 148 * math.sin(a)
    arm = g([path(f"M{n(px)},{n(py)} L{n(ex)},{n(ey)}", stroke=INK, stroke_width=22,
                  stroke_linecap="round"),
             path(f"M{n(px)},{n(py)} L{n(ex)},{n(ey)}", stroke=IRON[3], stroke_width=14,
                  stroke_linecap="round"),
             circle(ex, ey, 22, fill=ROYAL_RED[1], stroke=INK, stroke_width=4),
             circle(ex - 7, ey - 7, 6, fill="#ffffff", opacity=0.4),
             circle(px, py, 20, fill=gold(doc), stroke=INK, stroke_width=4)],
            filter=shadow_filter(doc, "shadow", 4, 6, 4, 0.5))
    doc.add(arm)
    return doc


def lever_moon(k):
    """The moon lever's face as a whole: a round window showing the moon of
    the lever's step (0 new ... 4 full) over the lever pulled k steps, so
    one tap moves the lever and turns the moon together (420 x 600)."""
    W, H = 420, 600
    doc = Doc(W, H)
    cx, cy, r = W / 2, 170, 150
    lit = rad(doc, "moonlit", [(0, "#fffbe8", 1), (1, "#d8d2bc", 1)], 0.4, 0.4, 0.7)
    sky = rad(doc, "nightsky", [(0, NIGHT[2], 1), (1, NIGHT[0], 1)], 0.4, 0.35, 0.8)
    moon_r = 104
    parts = [circle(cx, cy, r, fill=sky, stroke=INK, stroke_width=6),
             circle(cx, cy, moon_r + 5, fill=CUT),
             circle(cx, cy, moon_r, fill="#2a2440")]
    if k:
        parts.append(g(path(moon_lit_d(k, moon_r), fill=lit), transform=f"translate({n(cx)} {n(cy)})"))
    parts += [circle(cx, cy, moon_r, fill="none", stroke=CUT_LIGHT, stroke_width=2, opacity=0.6),
              circle(cx, cy, r - 7, fill="none", stroke=gold(doc), stroke_width=14),
              circle(cx, cy, r + 1, fill="none", stroke=INK, stroke_width=3)]
    doc.add(g(parts, filter=shadow_filter(doc, "shadow", 4, 6, 4, 0.5)))
    doc.add(embed(doc, lever(k), f"translate({n(W / 2 - 195)} {n(H - 338)}) scale(1.3)"))
    return doc


def switch(look):
    """A wall switch: 0 as first seen (handle level, lamp dark), 1 on
    (handle up, lamp lit), 2 off (handle down, lamp dark)."""
    W, H = 160, 220
    doc = Doc(W, H)
    doc.add(rect(10, 10, 140, 200, rx=14, fill=iron(doc), stroke=INK, stroke_width=4))
    for x, y in [(26, 26), (134, 26), (26, 194), (134, 194)]:
        doc.add(rivet(doc, x, y, 5))
    # lamp
    if look == 1:
        doc.add(circle(80, 52, 30, fill=rad(doc, "lampglow", [(0, "#fff6b0", 0.9), (1, "#ffcc40", 0)])))
        doc.add(circle(80, 52, 16, fill="#ffe070", stroke=INK, stroke_width=3))
        doc.add(circle(75, 47, 5, fill="#ffffff", opacity=0.8))
    else:
        doc.add(circle(80, 52, 16, fill="#3a3020", stroke=INK, stroke_width=3))
        doc.add(circle(75, 47, 4, fill="#ffffff", opacity=0.15))
    # slot and handle
    doc.add(rect(66, 90, 28, 100, rx=12, fill=IRON[0], stroke=INK, stroke_width=3))
    hy = {0: 140, 1: 104, 2: 176}[look]
    doc.add(g([rect(52, hy - 14, 56, 28, rx=10, fill=ROYAL_RED[1] if look == 1 else STONE[3],
                    stroke=INK, stroke_width=3),
               rect(58, hy - 10, 44, 8, rx=4, fill="#ffffff", opacity=0.25)],
              filter=shadow_filter(doc, "shadow", 2, 4, 3, 0.5)))
    return doc


def entries():
    for i in range(10):
        yield f"symbols/digit_{i}", sym(lambda d, i=i: T(engrave(DIGITS[i], 10))), f"wheel: digit {i}"
    for i in range(1, 13):
        word = roman_of(i)
        # long numerals are set smaller so they stay inside the face
        per_h = sum({"I": 0.22, "V": 0.62, "X": 0.62}[c] + 0.2 for c in word) - 0.2
        h = min(56, 96 / per_h)
        yield (f"symbols/roman_{i}", sym(lambda d, w=word, h=h: g([
            roman(w, C + 1.6, C + 1.6, h, CUT_LIGHT, 8, bars=True),
            roman(w, C, C, h, CUT, 8, bars=True)])), f"wheel: roman numeral {i}")
    for c in ("red", "orange", "yellow", "green", "blue", "purple", "white", "black"):
        yield (f"symbols/gem_{c}", sym(lambda d, c=c: gem_sym(d, c)),
               f"wheel: a {c} stone, cut {GEM_CUT[c]}")
    for name, d in SHAPES.items():
        yield f"symbols/shape_{name}", sym(lambda doc, d=d: T(engrave(d, fill=True, rule="evenodd"))), \
            f"wheel: shape {name}"
    names = ["new moon", "waxing crescent", "first quarter", "waxing gibbous", "full moon",
             "waning gibbous", "last quarter", "waning crescent"]
    for k in range(8):
        yield f"symbols/moon_{k}", sym(lambda d, k=k: moon(d, k)), f"wheel: {names[k]}"
    for k in range(12):
        yield (f"symbols/clock_{k}", sym(lambda d, k=k: clock(d, k)),
               f"wheel: a clock's single hand at {k if k else 12} o'clock")
    for k in range(12):
        yield f"symbols/rune_{k}", sym(lambda d, k=k: T(engrave(RUNES[k], 9))), f"wheel: rune {k}"
    for k in range(8):
        yield (f"symbols/arrow_{k}", sym(lambda d, k=k: arrow(d, k)),
               f"wheel: arrow turned {k * 45} degrees clockwise from straight up")
    for s in ("spade", "heart", "diamond", "club"):
        yield f"symbols/suit_{s}", sym(lambda d, s=s: suit(d, s)), f"wheel: card suit {s} in enamel"
    for b in ("lion", "eagle", "stag", "boar", "horse", "wolf", "bear", "owl"):
        yield f"symbols/beast_{b}", sym(lambda d, b=b: beast(d, b)), f"wheel: beast {b}"
    yield "symbols/wheel_ring", wheel_ring(), "a wheel's knurled iron rim (200x200) with the reading mark on top; a face sits in its open centre"
    yield "symbols/wheel_side", wheel_side(), "a wheel's ridged edge seen side-on (160x60)"
    for k in range(5):
        yield f"symbols/lever_{k}", lever(k), f"the five-step lever (300x260) pulled {k} steps from the left"
    for k in range(5):
        yield (f"symbols/levermoon_{k}", lever_moon(k),
               f"the moon lever (420x600): a window with the moon of step {k} (0 new, 4 full) over the lever pulled {k} steps")
    for look, what in ((0, "as first seen: handle level, lamp dark"), (1, "on: handle up, lamp lit"),
                       (2, "off: handle down, lamp dark")):
        yield f"symbols/switch_{look}", switch(look), f"a wall switch, {what}"
