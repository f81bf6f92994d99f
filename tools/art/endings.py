"""The three endings, the result room's pieces and the test adverts."""
import math
import random

import items
import rooms
import title
from palette import FIRE, GOLD, INK, IRON, LEAF, NIGHT, ROYAL_BLUE, ROYAL_RED, SKY, STONE, WOOD
from parts import (crown_emblem, gold, gold_dark, halo, iron, lin, rad, rivet, star_pts, glint, wood,
                   planks)
from svg import Doc, circle, ellipse, embed, g, n, path, poly, pts_path, rect

SW, SH = 1080, 1920


def landscape(doc, sky_stops, sun=None, seed=5):
    out = [rect(0, 0, SW, SH, fill=lin(doc, "endsky", sky_stops))]
    if sun:
        x, y, r, c = sun
        out.append(halo(doc, x, y, r * 3.5, c, "endsun", 0.5))
        out.append(circle(x, y, r, fill=c))
    # the screen's words and controls take its lower part: the picture's
    # subject stands between the sky and y = 1150
    out.append(path(f"M0,860 Q300,780 560,840 Q820,900 {SW},800 L{SW},{SH} L0,{SH}Z", fill="#4a6a5a"))
    out.append(g(title.castle_big(doc, 660, 840, 0.5), opacity=0.9))
    out.append(path(f"M0,980 Q540,900 {SW},1000 L{SW},{SH} L0,{SH}Z", fill=LEAF[1], stroke=INK, stroke_width=4))
    out.append(path(f"M200,{SH} Q380,1300 520,960", stroke="#c8b080", stroke_width=110, fill="none"))
    return g(out)


def end1():
    """No treasure: the road at dusk in the rain, empty hands."""
    d = Doc(SW, SH)
    d.add(landscape(d, [(0, NIGHT[0]), (0.5, "#3a3a50"), (1, "#6a6070")], (300, 700, 50, "#c0a890")))
    rnd = random.Random(71)
    for _ in range(140):
        x, y = rnd.uniform(0, SW), rnd.uniform(0, SH)
        d.add(path(f"M{n(x)},{n(y)} l-10,40", stroke="#a8b8d0", stroke_width=2.5, opacity=0.55))
    d.add(title.figure(d, 470, 1140, 1.2, "#3a3440"))
    # an empty sack turned out beside the road
    d.add(path("M600,1140 Q660,1070 720,1140Z", fill=WOOD[2], stroke=INK, stroke_width=4))
    return d


def end2():
    """Good: a sunny road, a small chest with some gold under the arm."""
    d = Doc(SW, SH)
    d.add(landscape(d, [(0, SKY[0]), (0.6, SKY[1]), (1, SKY[2])], (820, 360, 80, "#fff0b0")))
    d.add(title.figure(d, 470, 1140, 1.2, "#2a4a6a", arms_up=False))
    d.add(g([halo(d, 615, 990, 110, GOLD[3], "chestglow", 0.6),
             rect(540, 990, 150, 100, rx=8, fill=wood(d), stroke=INK, stroke_width=4),
             rect(540, 990, 150, 22, fill=iron(d), stroke=INK, stroke_width=3)]))
    for num in (2, 7):
        it = items.item(num, "A")
        d.add(embed(d, it, f"translate({520 + (num == 7) * 90} 870) scale(0.5)"))
    return d


def end3():
    """Perfect: dawn, fireworks over the castle, every treasure held high."""
    d = Doc(SW, SH)
    d.add(landscape(d, [(0, ROYAL_BLUE[0]), (0.5, "#a0587a"), (1, "#f6c88a")], (540, 800, 70, "#fff4c0")))
    rnd = random.Random(73)
    for (x, y, c) in ((200, 300, FIRE[2]), (780, 220, "#ff7a9a"), (460, 470, "#8ab8ff"), (900, 520, GOLD[3])):
        for k in range(16):
            a = 2 * math.pi * k / 16
            d.add(path(f"M{n(x + 30 * math.cos(a))},{n(y + 30 * math.sin(a))} L{n(x + 120 * math.cos(a))},"
                       f"{n(y + 120 * math.sin(a))}", stroke=c, stroke_width=6, stroke_linecap="round"))
        d.add(circle(x, y, 18, fill="#fff"))
    d.add(title.figure(d, 540, 1150, 1.2, ROYAL_RED[1], arms_up=True))
    it = items.item(6, "A")
    d.add(embed(d, it, "translate(460 700) scale(0.62)"))
    # the other nine treasures in an arc round the one who carried them out
    for i, num in enumerate((1, 2, 3, 4, 5, 7, 8, 9, 10)):
        it = items.item(num, "A")
        a = math.radians(200 + i * 17.5)
        x, y = 540 + 380 * math.cos(a), 1010 + 150 * math.sin(a) + (80 if i in (0, 8) else 0)
        d.add(embed(d, it, f"translate({n(x - 58)} {n(y - 58)}) scale(0.45)"))
    del rnd
    return d


# ------------------------------------------------------------- result room


def success_banner():
    """The banner the result screen raises (the words are laid over it)."""
    d = Doc(900, 240)
    f = lin(d, "sban", [(0, ROYAL_RED[2]), (1, ROYAL_RED[0])])
    d.add(poly([(0, 70), (120, 70), (120, 220), (0, 220), (44, 145)], fill=ROYAL_RED[0], stroke=INK, stroke_width=4))
    d.add(poly([(900, 70), (780, 70), (780, 220), (900, 220), (856, 145)], fill=ROYAL_RED[0], stroke=INK,
               stroke_width=4))
    d.add(rect(80, 30, 740, 170, rx=10, fill=f, stroke=INK, stroke_width=5))
    d.add(rect(96, 46, 708, 138, rx=6, fill="none", stroke=GOLD[3], stroke_width=5))
    for x in (130, 770):
        d.add(poly(star_pts(x, 115, 22, 9, 5), fill=gold(d), stroke=INK, stroke_width=2))
    return d


def item_base(lit):
    d = Doc(200, 200)
    c = 100
    if lit:
        d.add(halo(d, c, c, 100, GOLD[3], "basehalo", 0.4))
    d.add(ellipse(c, 150, 84, 30, fill=STONE[0], opacity=0.5))
    f = rad(d, "cushion" + ("l" if lit else "d"),
            [(0, ROYAL_RED[2] if lit else "#4a3a3e", 1), (1, ROYAL_RED[0] if lit else "#221a1c", 1)], 0.4, 0.3, 0.8)
    d.add(path("M20,130 Q20,70 100,70 Q180,70 180,130 Q180,160 100,160 Q20,160 20,130Z", fill=f, stroke=INK,
               stroke_width=4))
    for x, y in ((28, 128), (172, 128)):
        d.add(circle(x, y, 7, fill=gold(d) if lit else IRON[2], stroke=INK, stroke_width=2))
    return d


def grade(k):
    """What the escape brought out: 1 an empty chest, 2 a chest with some
    gold, 3 a chest overflowing, a crown on top."""
    d = Doc(640, 520)
    if k > 1:
        d.add(halo(d, 320, 260, 300 if k == 3 else 220, GOLD[3], "gradehalo", 0.6 if k == 3 else 0.4))
    d.add(ellipse(320, 470, 250, 34, fill="#000", opacity=0.35))
    d.add(rect(110, 250, 420, 220, rx=14, fill=wood(d), stroke=INK, stroke_width=5))
    for x in (150, 466):
        d.add(rect(x, 250, 26, 220, fill=iron(d), stroke=INK, stroke_width=3))
    # lid thrown back
    d.add(path("M110,250 L130,120 Q320,70 510,120 L530,250Z", fill=WOOD[1], stroke=INK, stroke_width=5))
    d.add(rect(126, 240, 388, 36, fill="#0a0806", stroke=INK, stroke_width=3))
    if k == 1:
        d.add(path("M200,258 l40,6 M380,262 l30,-4", stroke=STONE[3], stroke_width=4))
    else:
        rnd = random.Random(80 + k)
        count = 18 if k == 2 else 60
        top = 236 if k == 2 else 150
        for _ in range(count):
            x = rnd.uniform(150, 490)
            y = rnd.uniform(top, 262)
            d.add(ellipse(x, y, 22, 10, fill=gold(d), stroke=INK, stroke_width=2))
        if k == 3:
            d.add(crown_emblem(d, 320, 150, 150, gold(d), 4))
            for x, y, c in ((210, 200, "red"), (430, 190, "blue"), (300, 226, "green")):
                from parts import gem
                d.add(gem(d, "round", c, x, y, 20, 2))
            d.add(glint(470, 110, 24))
            d.add(glint(160, 140, 18))
    return d


def badge(k):
    """The grade badge of the upper bar: 1 iron, 2 silver, 3 gold with a crown."""
    d = Doc(160, 160)
    fills = {1: iron(d), 2: lin(d, "silver", [(0, "#f0f4f6"), (1, "#7a8488")], 0, 0, 0.6, 1), 3: gold(d)}
    d.add(poly(star_pts(80, 84, 74, 60, 12), fill=fills[k], stroke=INK, stroke_width=4))
    d.add(circle(80, 84, 48, fill=ROYAL_BLUE[1] if k == 3 else STONE[1], stroke=INK, stroke_width=3))
    if k == 3:
        d.add(crown_emblem(d, 80, 100, 60, gold(d), 3))
    elif k == 2:
        d.add(poly(star_pts(80, 84, 30, 13, 5), fill="#dfe6ea", stroke=INK, stroke_width=3))
    else:
        d.add(circle(80, 84, 16, fill=IRON[3], stroke=INK, stroke_width=3))
    return d


# ------------------------------------------------------------------ adverts


def hazard(doc, x, y, w, h, key):
    clip = doc.use_def(key, f'<clipPath id="{key}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>')
    stripes = [rect(x, y, w, h, fill="#f0c020")]
    step = 60
    for k in range(-int(h // step) - 2, int(w // step) + 2):
        sx = x + k * step
        stripes.append(poly([(sx, y + h), (sx + 30, y + h), (sx + 30 + h, y), (sx + h, y)], fill="#1c1a16"))
    return g(stripes, clip_path=clip)


def advert(kind):
    """The stand-in advert screens of the test build. Hazard stripes all
    round and a flask, the sign of a test, so nobody takes them for a real
    advert; the scene writes "test advert" over them in the player's language."""
    d = Doc(SW, SH)
    d.add(rect(0, 0, SW, SH, fill="#2a2a30"))
    d.add(hazard(d, 0, 0, SW, 90, "hz1"))
    d.add(hazard(d, 0, SH - 90, SW, 90, "hz2"))
    d.add(hazard(d, 0, 0, 60, SH, "hz3"))
    d.add(hazard(d, SW - 60, 0, 60, SH, "hz4"))
    c = SW / 2
    # a flask with bubbles
    d.add(g([path(f"M{c - 50},560 L{c - 50},760 L{c - 230},1120 Q{c - 250},1180 {c - 190},1180 L{c + 190},1180 "
                  f"Q{c + 250},1180 {c + 230},1120 L{c + 50},760 L{c + 50},560Z", fill="#dfe8f0", stroke=INK,
                  stroke_width=8, opacity=0.95),
             path(f"M{c - 140},960 L{c + 140},960 L{c + 230},1120 Q{c + 250},1180 {c + 190},1180 L{c - 190},1180 "
                  f"Q{c - 250},1180 {c - 230},1120Z", fill="#5ad0a0", stroke=INK, stroke_width=6),
             rect(c - 80, 520, 160, 50, rx=10, fill=STONE[3], stroke=INK, stroke_width=6)] +
            [circle(c + dx, y, r, fill="#fff", opacity=0.7) for dx, y, r in ((-60, 1060, 18), (40, 1010, 12), (90, 1100, 20))]))
    if kind == "rewarded":
        # the reward: a lit candle, the hint's sign
        d.add(g([rect(c + 220, 1320, 80, 170, fill="#efe2c4", stroke=INK, stroke_width=5),
                 path(f"M{c + 260},1230 Q{c + 300},1290 {c + 260},1320 Q{c + 220},1290 {c + 260},1230Z",
                      fill="#ffc040", stroke=INK, stroke_width=4),
                 halo(d, c + 260, 1280, 140, FIRE[2], "candlehalo", 0.5)]))
        d.add(circle(c - 220, 1400, 90, fill="none", stroke="#f0c020", stroke_width=18))
        d.add(path(f"M{c - 220},1330 A70,70 0 0 1 {c - 150},1400", fill="none", stroke="#2a2a30", stroke_width=20))
    elif kind == "interstitial":
        d.add(g([circle(c, 1400, 110, fill="#f0c020", stroke=INK, stroke_width=6),
                 poly([(c - 36, 1340), (c + 60, 1400), (c - 36, 1460)], fill="#1c1a16")]))
    return d


def banner():
    d = Doc(1080, 160)
    d.add(rect(0, 0, 1080, 160, fill="#2a2a30"))
    d.add(hazard(d, 0, 0, 1080, 24, "hb1"))
    d.add(hazard(d, 0, 136, 1080, 24, "hb2"))
    d.add(path("M120,40 L120,70 L90,124 Q86,132 96,132 L164,132 Q174,132 170,124 L140,70 L140,40Z",
               fill="#dfe8f0", stroke=INK, stroke_width=4))
    return d


def sisters(room):
    """The four sisters who wait for the player outside, cut to their own
    size: small in the tunnel's light (room 16), waving on the hill
    (room 17)."""
    cloaks = [ROYAL_RED[1], ROYAL_BLUE[2], LEAF[2], GOLD[1]]
    if room == 16:
        d = Doc(240, 120)
        for i, c in enumerate(cloaks):
            d.add(g(title.figure(d, 48 + i * 48, 114, 0.38, c, hood=False), opacity=0.9))
    else:
        d = Doc(480, 230)
        for i, c in enumerate(cloaks):
            d.add(title.figure(d, 75 + i * 110, 224 - (i % 2) * 16, 0.7, c, hood=False, arms_up=True))
    return d


def entries():
    yield "endings/end1", end1(), "ending without treasure: a rainy road at dusk, empty hands (1080x1920)"
    yield "endings/end2", end2(), "good ending: a sunny road, a small chest with some gold"
    yield "endings/end3", end3(), "perfect ending: fireworks at dawn, the crown held high, every treasure"
    yield "result/banner", success_banner(), "the result screen's banner (words laid over it)"
    yield "result/item_base", item_base(True), "the place of an item on the result table, lit"
    yield "result/item_base_off", item_base(False), "the place of an item not carried out, dark"
    for k in (1, 2, 3):
        what = ["an empty chest", "a chest with some gold", "a chest overflowing, the crown on top"][k - 1]
        yield f"result/grade_{k}", grade(k), f"the grade picture: {what}"
        yield f"result/badge_{k}", badge(k), f"the grade badge of the upper bar, grade {k}"
    yield "escape/sisters_16", sisters(16), "the four sisters waiting in the light at the tunnel's end (escape)"
    yield "escape/sisters_17", sisters(17), "the four sisters waving on the hill by the cliff road (escape)"
    yield "ads/test_interstitial", advert("interstitial"), "stand-in full-screen advert of the test build: hazard stripes, a flask"
    yield "ads/test_rewarded", advert("rewarded"), "stand-in rewarded advert of the test build: hazard stripes, a flask, a candle"
    yield "ads/test_banner", banner(), "stand-in banner advert of the test build (1080x160)"

