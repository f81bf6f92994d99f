"""Medals (nine bronze reliefs and the locked look) and the nine gallery
pictures, small paintings in gold frames made from the castle's own
scenes."""
import math

import items
import rooms
import symbols
from palette import GOLD, INK, IRON, ROYAL_BLUE, ROYAL_RED, STONE
from parts import crown_emblem, crowned_lion, gold, halo, iron, lin, rad, rivet, star_pts, glint
from svg import Doc, circle, embed, g, n, path, poly, pts_path, rect

M = 240
BRONZE = ["#3a2210", "#6e4420", "#a06a34", "#d49a5a", "#f4cf98"]
MEDAL_BEASTS = ["lion", "eagle", "stag", "boar", "horse", "wolf", "bear", "owl"]
RIBBONS = [ROYAL_RED[1], ROYAL_BLUE[1], "#1e6a3a", "#8a6a10", "#5a2a7a", "#1e5a6a", "#7a3a1a",
           "#3a3a4a", "#8e1b2b"]


def medal(k):
    """Medal k (1-9): a ribbon, a bronze disc with a beast (or, for the
    ninth, the crowned lion) in relief and a beaded rim."""
    d = Doc(M, M)
    c = M / 2
    rib = RIBBONS[k - 1]
    d.add(poly([(c - 60, 0), (c - 10, 0), (c + 10, 90), (c - 40, 90)], fill=rib, stroke=INK, stroke_width=3))
    d.add(poly([(c + 10, 0), (c + 60, 0), (c + 40, 90), (c - 10, 90)], fill=rib, stroke=INK, stroke_width=3,
               opacity=0.85))
    f = rad(d, "bronze", [(0, BRONZE[4], 1), (0.45, BRONZE[3], 1), (0.85, BRONZE[2], 1), (1, BRONZE[1], 1)],
            0.4, 0.35, 0.75)
    cy = 138
    body = [circle(c, cy, 92, fill=f, stroke=INK, stroke_width=4),
            circle(c, cy, 78, fill="none", stroke=BRONZE[1], stroke_width=3)]
    for i in range(30):
        a = 2 * math.pi * i / 30
        body.append(circle(c + 85 * math.cos(a), cy + 85 * math.sin(a), 3, fill=BRONZE[4], opacity=0.9))
    if k <= 8:
        relief = symbols.beast(d, MEDAL_BEASTS[k - 1])
        body.append(g(relief, transform=f"translate({n(c - 80 * 0.95)} {n(cy - 80 * 0.95)}) scale(0.95)"))
    else:
        body.append(crowned_lion(d, c, cy + 4, 56, BRONZE[1], BRONZE[3], BRONZE[4], 3, BRONZE[0], 0.9))
    d.add(g(body, filter=None))
    d.add(glint(c - 48, cy - 52, 12))
    return d


def locked():
    d = Doc(M, M)
    c, cy = M / 2, 138
    d.add(rect(c - 50, 0, 100, 90, fill=STONE[1], stroke=INK, stroke_width=3))
    d.add(circle(c, cy, 92, fill=iron(d), stroke=INK, stroke_width=4))
    d.add(circle(c, cy, 78, fill=IRON[1], stroke=INK, stroke_width=3))
    d.add(path(f"M{c},{cy - 14} a20,20 0 1 1 0.01,0 M{c - 10},{cy} l-10,48 l40,0 l-10,-48Z", fill="#050406",
               stroke=IRON[3], stroke_width=2))
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        d.add(rivet(d, c + 62 * math.cos(r), cy + 62 * math.sin(r), 6))
    return d


# ----------------------------------------------------------------- gallery

GW, GH = 720, 900


def framed(inner_doc, iw, ih, caption_colour=None):
    """A painting: `inner_doc` fitted into a gold frame, portrait 720x900."""
    d = Doc(GW, GH)
    d.add(rect(0, 0, GW, GH, rx=12, fill=gold(d), stroke=INK, stroke_width=6))
    d.add(rect(24, 24, GW - 48, GH - 48, rx=6, fill=lin(d, "framein", [(0, GOLD[1]), (1, GOLD[0])]),
               stroke=INK, stroke_width=3))
    x0, y0, w, h = 48, 48, GW - 96, GH - 96
    k = max(w / iw, h / ih)
    clip = d.use_def("picclip", f'<clipPath id="picclip"><rect x="{x0}" y="{y0}" width="{w}" height="{h}"/></clipPath>')
    ox = x0 + (w - iw * k) / 2
    oy = y0 + (h - ih * k) / 2
    d.add(g(embed(d, inner_doc, f"translate({n(ox)} {n(oy)}) scale({n(k)})"), clip_path=clip))
    d.add(rect(x0, y0, w, h, fill="none", stroke=INK, stroke_width=4))
    for x, y in ((12, 12), (GW - 12, 12), (12, GH - 12), (GW - 12, GH - 12)):
        d.add(circle(x, y, 10, fill=GOLD[4], stroke=INK, stroke_width=2))
    return d


def still_life(nums, variant, ground):
    """Treasures laid out on cloth, as a picture of its own (720x900)."""
    d = Doc(720, 900)
    d.add(rect(0, 0, 720, 900, fill=ground))
    d.add(path("M0,560 Q360,500 720,560 L720,900 L0,900Z", fill=ROYAL_RED[1], stroke=INK, stroke_width=4))
    d.add(halo(d, 360, 420, 420, GOLD[3], "stillhalo", 0.35))
    spots = [(360, 330, 300), (180, 600, 230), (540, 600, 230), (360, 720, 220), (160, 300, 200), (560, 300, 200)]
    for (x, y, s), num in zip(spots, nums):
        it = items.item(num, variant)
        d.add(embed(d, it, f"translate({x - s / 2} {y - s / 2}) scale({n(s / 256)})"))
    return d


def scene_picture(k):
    """The pictures of the gallery's second and third pages (10-27)."""
    import endings
    import fixtures
    import title
    if k <= 15:
        num = [2, 3, 4, 5, 8, 10][k - 10]
        return framed(rooms.first_floor(num) if num <= 4 else rooms.box_room(num - 4) if num <= 8
                      else rooms.gate_room(num), 1080, 1500)
    if k <= 18:
        return framed([rooms.gate_room(11), rooms.gate_room(12), rooms.switch_room()][k - 16], 1080, 1500)
    if k <= 21:
        return framed([rooms.result_room(), title.title_background(), title.studio_mark()][k - 19], 1080,
                      1500 if k == 19 else 1920)
    if k <= 25:
        return framed(title.story(k - 21), 960, 720)
    return framed([endings.end2(), endings.end3()][k - 26], 1080, 1920)


def gallery(k):
    if k >= 10:
        return scene_picture(k)
    if k == 1:
        return framed(rooms.outside(), 1080, 1500)
    if k == 2:
        return framed(rooms.great_hall(), 1080, 1500)
    if k == 3:
        return framed(still_life([6, 7, 8, 9], "A", ROYAL_BLUE[0]), 720, 900)
    if k == 4:
        return framed(still_life([1, 2, 3, 4], "A", "#1a1020"), 720, 900)
    if k == 5:
        return framed(still_life([5, 10], "A", "#102018"), 720, 900)
    if k == 6:
        return framed(still_life([6, 7, 8, 9], "B", STONE[1]), 720, 900)
    if k == 7:
        return framed(rooms.first_floor(1), 1080, 1500)
    if k == 8:
        return framed(rooms.gate_room(9), 1080, 1500)
    return framed(rooms.escape_run(), 1080, 1500)


GALLERY_WHAT = ["the castle from the cliff road at dawn", "the great hall", "the crown, sceptre, orb and ring",
                "the four royal stones", "the king's key and the royal seal", "the steward's plain copies",
                "a first-floor room", "a gate room", "the tunnel out",
                "first-floor room 2", "first-floor room 3", "first-floor room 4", "the box room",
                "the box room's far wall", "the sceptre's gate room", "the orb's gate room",
                "the ring's gate room", "the switch room", "the result room", "the castle by night",
                "the lantern and the book", "the king's treasures", "the steward at his bench",
                "waking in the stone room", "the way out", "the sunny road home", "fireworks at dawn"]


def entries():
    for k in range(1, 10):
        what = f"medal {k}: bronze, " + (f"a {MEDAL_BEASTS[k - 1]} in relief" if k <= 8 else "the crowned lion")
        yield f"medals/medal{k:02d}", medal(k), what
    yield "medals/locked", locked(), "a medal not yet found: a dark iron disc with a keyhole"
    for k in range(1, 28):
        yield f"gallery/gallery{k:02d}", gallery(k), f"gallery picture {k}: {GALLERY_WHAT[k - 1]}, in a gold frame"

