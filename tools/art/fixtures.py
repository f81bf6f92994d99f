"""Fixtures of the rooms, each state its own picture on a clear ground:
doors, gates, sliding walls, boxes, key boxes, the box room's box and its
eyes, stands, sockets, pedestals, plaques, lock panels, the great hall's
big wall and the exit gate. Parts that move (door leaves, portcullis,
wall halves, gate halves, wall slabs) come also as pieces of their own."""
import math
import random

import items
from palette import GEM, GOLD, INK, IRON, PARCHMENT, ROYAL_RED, STONE, WOOD
from parts import (crown_emblem, crowned_lion, gem, gold, gold_dark, ground_shadow,
                   halo, iron, lin, lion_head, planks, rad, rivet, shadow_filter, stone,
                   stone_wall, wood)
from svg import Doc, circle, ellipse, g, n, path, poly, rect

ROOM_STONE = {1: "red", 2: "blue", 3: "green", 4: "yellow"}


def ghost(doc, num, x, y, size, colour="#000", opacity=0.55, key=None, look=None):
    """The outline of item num, filled flat, size px square. The stones
    take the outline of their gold mount, the rest their plain look."""
    look = look or ("A" if num <= 4 else "B")
    key = key or f"ghost{num}"
    f = doc.use_def(key, f'<filter id="{key}"><feFlood flood-color="{colour}" '
                         f'flood-opacity="{n(opacity)}"/><feComposite in2="SourceAlpha" '
                         f'operator="in"/></filter>')
    k = size / 256
    return g(items.DRAW[num](doc, look), filter=f,
             transform=f"translate({n(x - size / 2)} {n(y - size / 2)}) scale({n(k)})")


def dark_passage(doc, x, y, w, h, key="passage"):
    f = lin(doc, key, [(0, "#050407"), (1, "#1a1620")])
    return rect(x, y, w, h, fill=f)


def arch_d(x, y, w, h):
    r = w / 2
    return (f"M{n(x)},{n(y + h)} L{n(x)},{n(y + r)} A{n(r)},{n(r)} 0 0 1 {n(x + w)},{n(y + r)} "
            f"L{n(x + w)},{n(y + h)}Z")


def arch_frame(doc, x, y, w, h, t=34, seed=1):
    """Voussoirs round an arch opening."""
    rnd = random.Random(seed)
    r = w / 2
    cx, cy = x + w / 2, y + r
    out = []
    k = 11
    for i in range(k):
        a0 = math.pi + math.pi * i / k
        a1 = math.pi + math.pi * (i + 1) / k
        pts = [(cx + r * math.cos(a0), cy + r * math.sin(a0)),
               (cx + (r + t) * math.cos(a0), cy + (r + t) * math.sin(a0)),
               (cx + (r + t) * math.cos(a1), cy + (r + t) * math.sin(a1)),
               (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        out.append(poly(pts, fill=rnd.choice(STONE[3:5]), stroke=INK, stroke_width=3))
    for side in (x - t, x + w):
        yy = cy
        while yy < y + h - 1:
            hh = min(60, y + h - yy)
            out.append(rect(side, yy, t, hh, fill=rnd.choice(STONE[3:5]), stroke=INK,
                            stroke_width=3))
            yy += hh
    return g(out)


# ------------------------------------------------------------------ doors

DOOR_W, DOOR_H = 440, 620


def door_leaf(doc, side, seed):
    w, h = DOOR_W / 2 - 20, DOOR_H - 40
    out = [planks(doc, 0, 0, w, h, seed, vertical=True, count=3)]
    for yy in (70, h - 110):
        out.append(rect(-2, yy, w + 4, 26, fill=iron(doc), stroke=INK, stroke_width=3))
        for xx in (18, w / 2, w - 18):
            out.append(rivet(doc, xx, yy + 13, 5))
    ring_x = w - 34 if side == "l" else 34
    out.append(circle(ring_x, h / 2, 18, fill="none", stroke=INK, stroke_width=9))
    out.append(circle(ring_x, h / 2, 18, fill="none", stroke=IRON[3], stroke_width=5))
    return g(out)


def door_pieces():
    for side in ("l", "r"):
        d = Doc(DOOR_W // 2 - 20, DOOR_H - 40)
        d.add(door_leaf(d, side, 3 if side == "l" else 4))
        yield (f"fixtures/door_leaf_{side}", d,
               f"centre door, {'left' if side == 'l' else 'right'} leaf alone (swings on its outer edge)")


def arched_leaf(side):
    """A centre door's leaf cut to its half of the arch, the size and place
    it has in the closed doors (the left one at x 30, the right at x 210 of
    the 440 x 620 picture): the scene swings it on its outer edge."""
    w, h = DOOR_W / 2 - 20, DOOR_H - 10
    x0 = 30 if side == "l" else DOOR_W / 2 - 10
    d = Doc(int(w), int(h))
    k = n(h / (DOOR_H - 40))
    arch = arch_d(30 - x0, 0, DOOR_W - 60, h)
    clip = d.use_def("lclip" + side, f'<clipPath id="lclip{side}"><path d="{arch}"/></clipPath>')
    d.add(g([g(door_leaf(d, side, 3 if side == "l" else 4), transform=f"scale(1 {k})")], clip_path=clip))
    d.add(path(arch, fill="none", stroke=INK, stroke_width=5))
    return d


def portcullis_arch():
    """The first-floor gate's grid cut to the arch of the centre doors, so
    it stands in front of them."""
    w, h = DOOR_W - 60, DOOR_H - 10
    d = Doc(w, h)
    clip = d.use_def("pclip", f'<clipPath id="pclip"><path d="{arch_d(0, 0, w, h)}"/></clipPath>')
    d.add(g([portcullis(d, w, h - 10)], clip_path=clip))
    return d


def box_door(side):
    """One of the box room's box doors alone, the size of its half of the
    opening (122 x 234), to swing on its outer edge."""
    w, h = 122, 234
    d = Doc(w, h)
    d.add(planks(d, 0, 0, w, h, 40 if side == "l" else 41, vertical=True, count=2))
    d.add(rect(0, 0, w, h, fill="none", stroke=INK, stroke_width=4))
    d.add(circle(w - 22 if side == "l" else 22, h / 2, 10, fill=gold(d), stroke=INK, stroke_width=3))
    return d


def wall_piece(k):
    """One of the three courses a sliding wall parts into, top to bottom."""
    d = Doc(SLAB_W, SLAB_H // 3)
    d.add(slab(d, SLAB_W, SLAB_H // 3, 22 + k, carve=False))
    d.add(rect(24, 20, SLAB_W - 48, SLAB_H // 3 - 40, rx=6, fill="none", stroke="#000", stroke_width=4,
               opacity=0.3))
    return d


def doors(open_):
    d = Doc(DOOR_W, DOOR_H)
    d.add(arch_frame(d, 30, 10, DOOR_W - 60, DOOR_H - 10, 28, 7))
    d.add(path(arch_d(30, 10, DOOR_W - 60, DOOR_H - 10), fill="#07060a"))
    if open_:
        # stairs going up into the dark, lit from the far end
        glow = rad(d, "upglow", [(0, "#d8a860", 0.55), (1, "#d8a860", 0)], 0.5, 0.25, 0.6)
        d.add(path(arch_d(30, 10, DOOR_W - 60, DOOR_H - 10), fill=glow))
        for i in range(7):
            y = DOOR_H - 20 - i * 52
            wdt = (DOOR_W - 80) * (1 - i * 0.09)
            d.add(rect(DOOR_W / 2 - wdt / 2, y - 24, wdt, 24, fill=STONE[2 + (i % 2)],
                       stroke=INK, stroke_width=2, opacity=1 - i * 0.11))
        # leaves folded back against the jambs
        for x in (34, DOOR_W - 34 - 44):
            d.add(rect(x, 130, 44, DOOR_H - 160, fill=wood(d), stroke=INK, stroke_width=3))
    else:
        clip = d.use_def("dclip", f'<clipPath id="dclip"><path d="{arch_d(30, 10, DOOR_W - 60, DOOR_H - 10)}"/></clipPath>')
        k = n((DOOR_H - 10) / (DOOR_H - 40))
        d.add(g([g(door_leaf(d, "l", 3), transform=f"translate(30 10) scale(1 {k})"),
                 g(door_leaf(d, "r", 4), transform=f"translate({DOOR_W / 2 - 10} 10) scale(1 {k})")],
                clip_path=clip))
        d.add(path(arch_d(30, 10, DOOR_W - 60, DOOR_H - 10), fill="none", stroke=INK, stroke_width=5))
    return d


# ------------------------------------------------------------------ gates

GATE_W, GATE_H = 460, 660


def portcullis(doc, w, h):
    out = []
    bars = 7
    for i in range(bars):
        x = 14 + i * (w - 28) / (bars - 1)
        out.append(rect(x - 8, 0, 16, h - 10, fill=iron(doc), stroke=INK, stroke_width=3))
        out.append(poly([(x - 9, h - 14), (x + 9, h - 14), (x, h + 6)], fill=IRON[2], stroke=INK,
                        stroke_width=3))
    for k in range(5):
        y = 30 + k * (h - 80) / 4
        out.append(rect(0, y - 8, w, 16, fill=iron(doc), stroke=INK, stroke_width=3))
        for i in range(bars):
            x = 14 + i * (w - 28) / (bars - 1)
            out.append(rivet(doc, x, y, 5))
    return g(out)


def gate(state):
    """The first-floor centre gate: an iron portcullis in a stone arch.
    closed: down; open: raised out of sight; raised: the grid held at the top."""
    d = Doc(GATE_W, GATE_H)
    d.add(arch_frame(d, 36, 10, GATE_W - 72, GATE_H - 10, 30, 11))
    d.add(path(arch_d(36, 10, GATE_W - 72, GATE_H - 10), fill="#07060a"))
    glow = rad(d, "gglow", [(0, "#c09060", 0.45), (1, "#c09060", 0)], 0.5, 0.35, 0.6)
    d.add(path(arch_d(36, 10, GATE_W - 72, GATE_H - 10), fill=glow))
    clip = d.use_def("gclip", f'<clipPath id="gclip"><path d="{arch_d(36, 10, GATE_W - 72, GATE_H - 10)}"/></clipPath>')
    if state == "closed":
        d.add(g(g(portcullis(d, GATE_W - 72, GATE_H - 30), transform="translate(36 20)"),
                clip_path=clip))
    elif state == "raised":
        d.add(g(g(portcullis(d, GATE_W - 72, GATE_H - 30), transform=f"translate(36 {20 - (GATE_H - 170)})"),
                clip_path=clip))
    return d


def portcullis_piece():
    d = Doc(GATE_W - 72, GATE_H - 30 + 10)
    d.add(portcullis(d, GATE_W - 72, GATE_H - 30))
    return d


# ---------------------------------------------------------- sliding walls

SLAB_W, SLAB_H = 360, 600


def slab(doc, w, h, seed, carve=True):
    out = [g(stone_wall(doc, 0, 0, w, h, seed, course=75, block=(90, 170), tone=1, shade=False)),
           rect(0, 0, w, h, fill="none", stroke=INK, stroke_width=4)]
    if carve:
        out.append(rect(30, 30, w - 60, h - 60, rx=6, fill="none", stroke="#000", stroke_width=5,
                        opacity=0.35))
        out.append(rect(33, 33, w - 60, h - 60, rx=6, fill="none", stroke="#fff", stroke_width=2,
                        opacity=0.15))
    return g(out)


def wall_slab():
    d = Doc(SLAB_W, SLAB_H)
    d.add(slab(d, SLAB_W, SLAB_H, 21))
    return d


def wall_gap():
    """The place of a sliding slab once it has slid away: a recess in the
    wall seen from the front, its side walls and ceiling in shadow, its
    back wall faintly lit, so it reads as a hollow to look into."""
    d = Doc(SLAB_W, SLAB_H)
    W, H, i = SLAB_W, SLAB_H, 18
    d.add(rect(0, 0, W, H, fill=STONE[0], stroke=INK, stroke_width=4))
    bx, by, bw, bh = 70, 80, W - 140, H - 150   # the back wall
    d.add(g(stone_wall(d, bx, by, bw, bh, 23, course=60, block=(70, 120), tone=0, shade=False)))
    d.add(rect(bx, by, bw, bh, fill="#000", opacity=0.45))
    d.add(halo(d, W / 2, by + bh * 0.55, bw * 0.7, "#d8c8a0", "recessglow", 0.35))
    # ceiling, sides and floor of the recess, darker towards the front
    d.add(poly([(i, i), (W - i, i), (bx + bw, by), (bx, by)], fill="#08070a", opacity=0.95))
    d.add(poly([(i, i), (bx, by), (bx, by + bh), (i, H - i)], fill=STONE[1], opacity=0.9))
    d.add(poly([(W - i, i), (W - i, H - i), (bx + bw, by + bh), (bx + bw, by)], fill=STONE[0], opacity=0.95))
    d.add(poly([(i, H - i), (bx, by + bh), (bx + bw, by + bh), (W - i, H - i)], fill=STONE[2]))
    for a, b in (((i, i), (bx, by)), ((W - i, i), (bx + bw, by)), ((i, H - i), (bx, by + bh)),
                 ((W - i, H - i), (bx + bw, by + bh))):
        d.add(path(f"M{n(a[0])},{n(a[1])} L{n(b[0])},{n(b[1])}", stroke=INK, stroke_width=3))
    d.add(rect(bx, by, bw, bh, fill="none", stroke=INK, stroke_width=3))
    d.add(rect(i, i, W - 2 * i, H - 2 * i, fill="none", stroke=INK, stroke_width=4))
    # the slab's groove at the edge it slid into
    d.add(rect(0, 0, 12, H, fill="#000", opacity=0.5))
    return d


def half(doc, w, h, seed, top):
    """A half of a gate room's centre wall, with an iron edge where the
    halves meet."""
    out = [slab(doc, w, h, seed, carve=False)]
    y = h - 22 if top else 0
    out.append(rect(0, y, w, 22, fill=iron(doc), stroke=INK, stroke_width=3))
    for i in range(6):
        out.append(rivet(doc, 30 + i * (w - 60) / 5, y + 11, 5))
    # the crowned-key carving shared by both halves
    cy = h - 10 if top else 10
    out.append(g(crown_emblem(doc, w / 2, cy + (20 if top else 40) * (-1 if top else 1) + (0 if top else 10),
                              70, STONE[4], 3), opacity=0.8))
    return g(out)


HALF_W, HALF_H = 500, 320


def inner_gate_half(doc, side):
    w, h = 250, 640
    out = [rect(0, 0, w, h, fill=IRON[1], stroke=INK, stroke_width=4)]
    for i in range(5):
        x = 20 + i * (w - 40) / 4
        out.append(rect(x - 7, 10, 14, h - 20, fill=iron(doc), stroke=INK, stroke_width=2))
    for y in (60, h / 2, h - 60):
        out.append(rect(6, y - 10, w - 12, 20, fill=iron(doc), stroke=INK, stroke_width=3))
    edge = w - 8 if side == "l" else 8
    out.append(rect(edge - 8, 0, 16, h, fill=gold_dark(doc), stroke=INK, stroke_width=3))
    return g(out)


# ------------------------------------------------------------------ boxes


def chest(doc, w, h, open_, mat="wood", emblem=None):
    """A chest w x h; open shows the lid up and the dark inside."""
    body_h = h * 0.62
    lid_h = h - body_h
    out = [ground_shadow(doc, w / 2, h - 6, w * 0.52, 16)]
    fill = wood(doc) if mat == "wood" else iron(doc)
    band = iron(doc) if mat == "wood" else gold_dark(doc)
    by = h - body_h - 10
    if open_:
        # lid thrown back: a strip seen from below above the box
        out.append(rect(12, by - lid_h * 0.7, w - 24, lid_h * 0.7, rx=10, fill=WOOD[1] if mat == "wood" else IRON[1],
                        stroke=INK, stroke_width=4))
        out.append(rect(12, by - lid_h * 0.7, w - 24, 10, fill="#000", opacity=0.3))
    out.append(rect(6, by, w - 12, body_h, rx=8, fill=fill, stroke=INK, stroke_width=4))
    if mat == "wood":
        for i in range(1, 3):
            yy = by + i * body_h / 3
            out.append(path(f"M8,{n(yy)} L{n(w - 8)},{n(yy)}", stroke=INK, stroke_width=2, opacity=0.6))
    for x in (30, w - 54):
        out.append(rect(x, by, 24, body_h, fill=band, stroke=INK, stroke_width=3))
    if open_:
        out.append(rect(18, by + 4, w - 36, 30, fill="#0a0806", stroke=INK, stroke_width=3))
    else:
        lid = (f"M6,{n(by + 4)} L6,{n(by - lid_h + 40)} Q{n(w / 2)},{n(by - lid_h - 8)} "
               f"{n(w - 6)},{n(by - lid_h + 40)} L{n(w - 6)},{n(by + 4)}Z")
        out.append(path(lid, fill=fill, stroke=INK, stroke_width=4))
        key = f"lid{int(w)}{mat}"
        clip = doc.use_def(key, f'<clipPath id="{key}"><path d="{lid}"/></clipPath>')
        out.append(g([rect(x, by - lid_h - 20, 24, lid_h + 24, fill=band, stroke=INK, stroke_width=3)
                      for x in (30, w - 54)], clip_path=clip))
        out.append(path(lid, fill="none", stroke=INK, stroke_width=4))
        # lock plate
        out.append(rect(w / 2 - 26, by - 16, 52, 60, rx=6, fill=gold(doc) if emblem else iron(doc),
                        stroke=INK, stroke_width=3))
        out.append(path(f"M{n(w / 2)},{n(by + 2)} a7,7 0 1 1 0.01,0 M{n(w / 2 - 4)},{n(by + 8)} "
                        f"l-3,18 l14,0 l-3,-18Z", fill=INK))
    if emblem == "key":
        out.append(g(crown_emblem(doc, w / 2, by + body_h - 22, 54, gold(doc), 3)))
    return g(out, filter=shadow_filter(doc, "shadow", 4, 8, 6, 0.45))


def chest_doc(w, h, open_, mat="wood", emblem=None):
    d = Doc(w, h)
    d.add(chest(d, w, h, open_, mat, emblem))
    return d


# --------------------------------------------------------- box room's box

EB_W, EB_H = 560, 620


def eye(doc, cx, cy, open_, w=90):
    h = w * 0.55
    out = [ellipse(cx, cy, w / 2 + 8, h / 2 + 8, fill=gold(doc), stroke=INK, stroke_width=3)]
    if open_:
        iris = rad(doc, "iris", [(0, "#fff6c0", 1), (0.4, "#f0b020", 1), (1, "#7a3a00", 1)])
        out.append(ellipse(cx, cy, w / 2, h / 2, fill="#f6f0e0", stroke=INK, stroke_width=3))
        out.append(circle(cx, cy, h * 0.42, fill=iris, stroke=INK, stroke_width=2))
        out.append(ellipse(cx, cy, h * 0.12, h * 0.34, fill=INK))
        out.append(circle(cx - h * 0.14, cy - h * 0.16, h * 0.08, fill="#fff"))
    else:
        out.append(ellipse(cx, cy, w / 2, h / 2, fill=STONE[2], stroke=INK, stroke_width=3))
        out.append(path(f"M{n(cx - w / 2)},{n(cy)} Q{n(cx)},{n(cy + h * 0.45)} {n(cx + w / 2)},{n(cy)}",
                        fill="none", stroke=INK, stroke_width=4))
        for i in range(5):
            x = cx - w * 0.32 + i * w * 0.16
            out.append(path(f"M{n(x)},{n(cy + h * 0.2)} l{n((i - 2) * 3)},10", stroke=INK, stroke_width=3))
    return g(out)


def eyebox_body(doc, eyes_open):
    """The box with four eyes; eyes_open: which of its four eyes are open."""
    out = [ground_shadow(doc, EB_W / 2, EB_H - 10, EB_W * 0.5, 20)]
    out.append(rect(20, 40, EB_W - 40, EB_H - 60, rx=14, fill=wood(doc), stroke=INK, stroke_width=5))
    out.append(rect(20, 40, EB_W - 40, 60, rx=14, fill=iron(doc), stroke=INK, stroke_width=4))
    out.append(rect(20, EB_H - 70, EB_W - 40, 50, rx=10, fill=iron(doc), stroke=INK, stroke_width=4))
    for x in (60, EB_W - 60):
        for y in (70, EB_H - 45):
            out.append(rivet(doc, x, y, 7))
    for i, (x, y) in enumerate([(120, 160), (EB_W - 120, 160), (120, 240), (EB_W - 120, 240)]):
        out.append(eye(doc, x, y, eyes_open[i]))
    # door frame in the middle where the socket hides
    out.append(rect(EB_W / 2 - 130, 290, 260, 250, rx=8, fill=IRON[1], stroke=INK, stroke_width=4))
    return g(out, filter=shadow_filter(doc, "shadow", 4, 8, 6, 0.45))


def eyebox_doors(doc, open_):
    x0, y0, w, h = EB_W / 2 - 122, 298, 244, 234
    out = []
    if open_:
        out.append(rect(x0, y0, w, h, fill="#0a0806"))
        out.append(rect(x0 - 40, y0, 38, h, fill=wood(doc), stroke=INK, stroke_width=3))
        out.append(rect(x0 + w + 2, y0, 38, h, fill=wood(doc), stroke=INK, stroke_width=3))
    else:
        for k, x in enumerate((x0, x0 + w / 2)):
            out.append(planks(doc, x, y0, w / 2, h, 40 + k, vertical=True, count=2))
            out.append(circle(x + (w / 2 - 22 if k == 0 else 22), y0 + h / 2, 10, fill=gold(doc),
                              stroke=INK, stroke_width=3))
    return g(out)


# ------------------------------------------------------------- sockets


def eye_socket(num, awake=False):
    """The right wall's stone lion with one empty eye, rimmed in the
    room's stone colour. Awake (once its stone is in), its other eye
    glows and a light plays round the head."""
    W = 300
    d = Doc(W, W)
    st = lin(d, "lionstone", [(0, STONE[4]), (1, STONE[2])], 0, 0, 0.5, 1)
    d.add(g(lion_head(d, W / 2, W / 2, 135, st, STONE[3], 4, INK, 0.8),
            filter=shadow_filter(d, "shadow", 4, 8, 6, 0.5)))
    # left eye carved plain, right eye the socket
    colour = ROOM_STONE[num]
    dk, body, lt = GEM[colour]
    d.add(circle(W / 2 + 30, W / 2 - 11, 26, fill=body, stroke=INK, stroke_width=4))
    d.add(circle(W / 2 + 30, W / 2 - 11, 18, fill="#050406", stroke=dk, stroke_width=2))
    if awake:
        d.add(halo(d, W / 2 - 30, W / 2 - 11, 60, GEM[colour][2], "eyeglow", 0.9))
        d.add(circle(W / 2 - 30, W / 2 - 11, 14, fill=GEM[colour][2], stroke=INK, stroke_width=3))
        d.add(circle(W / 2 - 34, W / 2 - 15, 4, fill="#fff"))
    else:
        d.add(circle(W / 2 - 30, W / 2 - 11, 12, fill=STONE[1], stroke=INK, stroke_width=3))
    return d


def niche(num):
    """A small niche in the left wall with the room's stone outline."""
    W, H = 240, 280
    d = Doc(W, H)
    d.add(arch_frame(d, 40, 20, W - 80, H - 40, 26, 30 + num))
    d.add(path(arch_d(40, 20, W - 80, H - 40), fill=STONE[0]))
    d.add(rect(30, H - 34, W - 60, 24, fill=STONE[3], stroke=INK, stroke_width=3))
    colour = ROOM_STONE[num]
    d.add(ghost(d, num, W / 2, H / 2 + 20, 130, GEM[colour][1], 0.55))
    return d


def velvet(doc):
    """The lining of a socket that holds an item: deep red velvet, lit in
    the middle, so gold, iron, tin, wood and clay all stand out on it."""
    return rad(doc, "velvet", [(0, ROYAL_RED[2], 1), (0.55, ROYAL_RED[1], 1), (1, ROYAL_RED[0], 1)], 0.45, 0.4, 0.65)


def keyplate():
    """A key socket: a gold-rimmed plate with the crowned-key emblem and
    a keyhole."""
    W = 220
    d = Doc(W, W)
    d.add(g([circle(W / 2, W / 2, 96, fill=iron(d), stroke=INK, stroke_width=5),
             circle(W / 2, W / 2, 80, fill=velvet(d)),
             circle(W / 2, W / 2, 84, fill="none", stroke=gold(d), stroke_width=8),
             crown_emblem(d, W / 2, 72, 70, gold(d), 3),
             path(f"M{W / 2},112 a16,16 0 1 1 0.01,0 M{W / 2 - 8},124 l-8,50 l32,0 l-8,-50Z",
                  fill="#050406", stroke=GOLD[1], stroke_width=2)] +
            [rivet(d, W / 2 + 72 * math.cos(math.radians(a)), W / 2 + 72 * math.sin(math.radians(a)), 5)
             for a in (45, 135, 225, 315)], filter=shadow_filter(d, "shadow", 3, 6, 5, 0.5)))
    return d


def seal_recess():
    W = 260
    d = Doc(W, W)
    d.add(circle(W / 2, W / 2, 120, fill=stone(d), stroke=INK, stroke_width=5))
    d.add(circle(W / 2, W / 2, 100, fill=STONE[1], stroke=INK, stroke_width=4))
    d.add(g(crowned_lion(d, W / 2, W / 2 + 4, 62, STONE[0], STONE[1], STONE[0], 3, "#000", 0.6),
            opacity=0.9))
    d.add(path(f"M{W / 2 - 100},{W / 2} A100,100 0 0 1 {W / 2},{W / 2 - 100}", fill="none",
               stroke="#000", stroke_width=8, opacity=0.4))
    return d


def stand(num):
    """A box stand: a cushion on a short plinth, moulded to item num."""
    W, H = 260, 300
    d = Doc(W, H)
    d.add(ground_shadow(d, W / 2, H - 12, 110, 16))
    d.add(rect(50, 170, W - 100, H - 190, fill=stone(d), stroke=INK, stroke_width=4))
    d.add(rect(36, 160, W - 72, 22, fill=STONE[4], stroke=INK, stroke_width=3))
    cush = rad(d, "cush", [(0, ROYAL_RED[2], 1), (1, ROYAL_RED[0], 1)], 0.4, 0.3, 0.8)
    d.add(path("M30,160 Q30,40 130,40 Q230,40 230,160Z", fill=cush, stroke=INK, stroke_width=4))
    for x, y in ((40, 150), (220, 150), (130, 44)):
        d.add(circle(x, y, 8, fill=gold(d), stroke=INK, stroke_width=2))
    d.add(ghost(d, num, W / 2, 108, 120, "#000", 0.45))
    return d


def keystand():
    W, H = 240, 340
    d = Doc(W, H)
    d.add(ground_shadow(d, W / 2, H - 12, 100, 16))
    d.add(rect(70, 150, 100, H - 170, fill=stone(d), stroke=INK, stroke_width=4))
    d.add(rect(40, 130, 160, 26, fill=STONE[4], stroke=INK, stroke_width=3))
    d.add(rect(50, H - 40, 140, 26, fill=STONE[3], stroke=INK, stroke_width=3))
    d.add(g(crown_emblem(d, W / 2, 250, 60, gold(d), 3)))
    d.add(rect(56, 8, 128, 124, rx=10, fill=STONE[1], stroke=INK, stroke_width=4))
    d.add(rect(66, 18, 108, 104, rx=6, fill=velvet(d), stroke=INK, stroke_width=2))
    # the key's shape pressed into the velvet: a darker red, never the
    # grey of the iron copy
    d.add(ghost(d, 5, W / 2, 70, 116, ROYAL_RED[0], 0.9))
    return d


def pedestal(num):
    W, H = 220, 360
    d = Doc(W, H)
    colour = ROOM_STONE.get(num)
    top = GEM[colour][1] if colour else GOLD[2]
    d.add(ground_shadow(d, W / 2, H - 10, 100, 14))
    d.add(rect(50, 150, W - 100, H - 180, fill=stone(d), stroke=INK, stroke_width=4))
    d.add(rect(30, 126, W - 60, 30, rx=4, fill=STONE[4], stroke=INK, stroke_width=3))
    d.add(rect(36, H - 44, W - 72, 30, fill=STONE[3], stroke=INK, stroke_width=3))
    d.add(rect(40, 112, W - 80, 16, fill=top, stroke=INK, stroke_width=3))
    d.add(rect(W / 2 - 50, 176, 100, 120, rx=8, fill=velvet(d), stroke=top, stroke_width=5))
    d.add(ghost(d, num, W / 2, 236, 92, top, 0.9))
    return d


def glasscase(num):
    """The gate room's centre-wall socket: a niche behind glass with the
    item's outline; the item shows through."""
    W, H = 280, 320
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, rx=10, fill=gold_dark(d), stroke=INK, stroke_width=5))
    d.add(rect(20, 20, W - 40, H - 40, rx=4, fill=velvet(d), stroke=INK, stroke_width=3))
    d.add(ghost(d, num, W / 2, H / 2 + 10, 170, ROYAL_RED[0], 0.9))
    gl = lin(d, "glass", [(0, "#ffffff"), (1, "#9ab")], 0, 0, 1, 1)
    d.add(rect(20, 20, W - 40, H - 40, rx=4, fill=gl, opacity=0.12))
    d.add(path(f"M40,{H - 60} L{W - 120},40 M70,{H - 40} L{W - 60},60", stroke="#fff", stroke_width=6,
               opacity=0.25))
    return d


# ----------------------------------------------------- plaques and panels


def plaque(w, h, seed):
    """A question or message panel: parchment in a carved stone frame.
    The scene lays the words over it."""
    d = Doc(w, h)
    pa = lin(d, "parch", [(0, PARCHMENT[2]), (1, PARCHMENT[1])], 0, 0, 0.3, 1)
    d.add(g([rect(4, 4, w - 8, h - 8, rx=14, fill=stone(d), stroke=INK, stroke_width=5),
             rect(26, 26, w - 52, h - 52, rx=6, fill=pa, stroke=INK, stroke_width=3)] +
            [rivet(d, x, y, 7, "gold") for x, y in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16))],
            filter=shadow_filter(d, "shadow", 4, 8, 6, 0.45)))
    # lines of writing too small to read from across the room: tap to read
    rnd = random.Random(seed)
    rows = 5
    for i in range(rows):
        y = 70 + i * (h - 140) / max(1, rows - 1)
        x0, x1 = 70, w - 70 - (rnd.random() * 0.35 * (w - 92) if i == rows - 1 else rnd.random() * 20)
        pts = []
        x = x0
        while x < x1:
            pts.append(f"L{n(x)},{n(y + rnd.uniform(-5, 5))}")
            x += rnd.uniform(16, 30)
        d.add(path(f"M{x0},{n(y)} " + " ".join(pts), fill="none", stroke=INK, stroke_width=11, opacity=0.5,
                   stroke_linecap="round", stroke_linejoin="round"))
    return d


def lockpanel(open_):
    """A code lock on the wall: an iron plate with four small wheels and
    a handle; open, the plate's door stands ajar and the wheels glow."""
    W, H = 320, 320
    d = Doc(W, H)
    d.add(g([rect(8, 8, W - 16, H - 16, rx=18, fill=iron(d), stroke=INK, stroke_width=5),
             rect(28, 28, W - 56, H - 56, rx=10, fill=IRON[1], stroke=INK, stroke_width=3)] +
            [rivet(d, x, y, 6) for x, y in ((22, 22), (W - 22, 22), (22, H - 22), (W - 22, H - 22))],
            filter=shadow_filter(d, "shadow", 4, 8, 6, 0.45)))
    for i in range(4):
        x = 66 + i * 63
        fill = GOLD[3] if open_ else GOLD[2]
        d.add(rect(x - 24, 90, 48, 110, rx=8, fill=gold(d), stroke=INK, stroke_width=3))
        for k in range(3):
            d.add(path(f"M{x - 22},{110 + k * 35} L{x + 22},{110 + k * 35}", stroke=GOLD[0], stroke_width=2))
        del fill
    if open_:
        d.add(g([rect(40, 226, W - 80, 50, rx=10, fill="#0a0806", stroke=INK, stroke_width=3),
                 halo(d, W / 2, 250, 90, GOLD[3], "lockhalo", 0.5)]))
        d.add(path("M60,250 L110,250", stroke=GOLD[4], stroke_width=10, stroke_linecap="round"))
    else:
        d.add(rect(40, 226, W - 80, 50, rx=10, fill=IRON[0], stroke=INK, stroke_width=3))
        d.add(path(f"M{W / 2},240 a9,9 0 1 1 0.01,0 M{W / 2 - 5},246 l-4,20 l18,0 l-4,-20Z", fill="#000"))
    return d


# ---------------------------------------------------- great hall, exit


BW_W, BW_H = 540, 920


def bigwall_half(doc, side):
    out = [slab(doc, BW_W, BW_H, 61 if side == "l" else 62, carve=False)]
    edge = BW_W - 30 if side == "l" else 0
    out.append(rect(edge, 0, 30, BW_H, fill=gold_dark(doc), stroke=INK, stroke_width=3))
    # each half carries half of the great crowned lion, so the closed wall shows it whole
    cx = BW_W if side == "l" else 0
    clip = doc.use_def(f"bwclip{side}", f'<clipPath id="bwclip{side}"><rect x="0" y="0" '
                                       f'width="{BW_W}" height="{BW_H}"/></clipPath>')
    out.append(g(crowned_lion(doc, cx, 400, 230, GOLD[1], GOLD[2], GOLD[3], 6, GOLD[0], 0.9),
                 clip_path=clip, opacity=0.85))
    for k in range(4):
        out.append(path(f"M0,{200 + k * 200} L{BW_W},{200 + k * 200}", stroke=INK, stroke_width=3, opacity=0.5))
    return g(out)


def exitgate(open_):
    W, H = 640, 820
    d = Doc(W, H)
    d.add(arch_frame(d, 60, 20, W - 120, H - 20, 44, 71))
    d.add(path(arch_d(60, 20, W - 120, H - 20), fill="#07060a"))
    if open_:
        sky = lin(d, "exitsky", [(0, "#f6d59a"), (0.5, "#e8a060"), (1, "#6a86b8")], 0, 1, 0, 0)
        d.add(path(arch_d(60, 20, W - 120, H - 20), fill=sky))
        d.add(path(f"M60,{H} L{W / 2 - 40},{H - 200} L{W / 2 + 40},{H - 200} L{W - 60},{H}Z",
                   fill="#6e9a4c", stroke=INK, stroke_width=3))
        d.add(circle(W / 2, H - 260, 60, fill="#fff0b0", opacity=0.8))
    else:
        clip = d.use_def("eclip", f'<clipPath id="eclip"><path d="{arch_d(60, 20, W - 120, H - 20)}"/></clipPath>')
        d.add(g([planks(d, 60, 20, W - 120, H - 20, 73, vertical=True, count=6)] +
                [rect(60, y, W - 120, 30, fill=iron(d), stroke=INK, stroke_width=3) for y in (160, 420, 680)] +
                [rivet(d, 80 + i * (W - 160) / 7, y + 15, 6) for y in (160, 420, 680) for i in range(8)] +
                [g(crowned_lion(d, W / 2, 300, 90, GOLD[1], GOLD[2], GOLD[3], 4, GOLD[0], 0.9))],
                clip_path=clip))
    return d


def entries():
    yield from door_pieces()
    for side in ("l", "r"):
        yield (f"fixtures/doorleaf_{side}", arched_leaf(side),
               f"centre door, {'left' if side == 'l' else 'right'} leaf cut to its half of the arch")
    yield "fixtures/portcullis_arch", portcullis_arch(), "the first-floor gate's grid cut to the centre doors' arch"
    for side in ("l", "r"):
        yield (f"fixtures/boxdoor_{side}", box_door(side),
               f"the box room's box, its {'left' if side == 'l' else 'right'} door alone (swings open)")
    yield "fixtures/doors_closed", doors(False), "the centre doors in their arch, closed"
    yield "fixtures/doors_open", doors(True), "the centre doors swung back, stairs up beyond"
    for st, what in (("closed", "down"), ("raised", "held at the top of its arch"), ("open", "gone up out of sight")):
        yield f"fixtures/gate_{st}", gate(st), f"the centre gate: an iron portcullis in a stone arch, {what}"
    yield "fixtures/portcullis", portcullis_piece(), "the centre gate's iron grid alone, for raising"
    yield "fixtures/wall_closed", wall_slab(), "a sliding stone slab of a wall, closed"
    for k in (1, 2, 3):
        yield f"fixtures/wallpiece_{k}", wall_piece(k), f"course {k} of a sliding wall, top to bottom (slides aside)"
    yield "fixtures/wall_open", wall_gap(), "the same place with the slab slid away: a dark opening"
    for top in (True, False):
        d = Doc(HALF_W, HALF_H)
        d.add(half(d, HALF_W, HALF_H, 51 if top else 52, top))
        yield (f"fixtures/wallhalf_{'top' if top else 'bottom'}", d,
               f"a gate room's centre wall, {'top' if top else 'bottom'} half, closed")
    d = Doc(HALF_W, HALF_H * 2)
    d.add(rect(0, 0, HALF_W, HALF_H * 2, fill=STONE[0], stroke=INK, stroke_width=4))
    d.add(dark_passage(d, 16, 16, HALF_W - 32, HALF_H * 2 - 32, "whgap"))
    yield "fixtures/wallhalf_open", d, "a gate room's centre wall opened: the dark space the halves leave"
    for side in ("l", "r"):
        d = Doc(250, 640)
        d.add(inner_gate_half(d, side))
        yield (f"fixtures/innergate_{side}", d,
               f"a gate room's inner gate, {'left' if side == 'l' else 'right'} half (slides aside)")
    yield "fixtures/box_closed", chest_doc(380, 300, False), "a wooden chest bound in iron, closed"
    yield "fixtures/box_open", chest_doc(380, 300, True), "the wooden chest, lid up, dark inside"
    yield "fixtures/keybox_closed", chest_doc(320, 260, False, "wood", "key"), "a key box: iron-bound, the crowned-key emblem, closed"
    yield "fixtures/keybox_open", chest_doc(320, 260, True, "wood", "key"), "the key box open"
    yield "fixtures/ironbox_closed", chest_doc(320, 260, False, "iron"), "an iron box of the switch room, closed"
    yield "fixtures/ironbox_open", chest_doc(320, 260, True, "iron"), "the iron box open"
    for k, what in ((0, "all eyes closed"), (4, "all four eyes open")):
        d = Doc(EB_W, EB_H)
        d.add(eyebox_body(d, [i < k for i in range(4)]))
        yield f"fixtures/eyebox_{k}", d, f"the box room's box, {what}; its doors come separately"
    for k in (1, 2, 3):
        d = Doc(EB_W, EB_H)
        d.add(eyebox_body(d, [i < k for i in range(4)]))
        yield f"fixtures/eyebox_{k}", d, f"the box room's box with {k} of its four eyes open"
    for open_ in (False, True):
        d = Doc(EB_W, EB_H)
        d.add(eyebox_doors(d, open_))
        yield (f"fixtures/eyebox_doors_{'open' if open_ else 'closed'}", d,
               f"the box's doors, {'open' if open_ else 'closed'}, laid over the box at the same place")
    for open_ in (False, True):
        d = Doc(120, 90)
        d.add(eye(d, 60, 45, open_))
        yield f"fixtures/eye_{'open' if open_ else 'closed'}", d, f"one eye, {'open' if open_ else 'closed'}"
    for num in range(1, 5):
        yield f"fixtures/eye_socket_{num}", eye_socket(num), f"room {num}'s stone lion with its empty eye socket ({ROOM_STONE[num]} rim)"
        yield (f"fixtures/eye_socket_{num}_awake", eye_socket(num, True),
               f"room {num}'s stone lion awake: its carved eye glows {ROOM_STONE[num]}")
        yield f"fixtures/niche_{num:02d}", niche(num), f"room {num}'s left-wall niche with item {num:02d}'s outline"
    yield "fixtures/keyplate", keyplate(), "a key socket: an iron plate with the crowned-key emblem and a keyhole"
    yield "fixtures/seal_recess", seal_recess(), "a round recess with the crowned lion, the seal's imprint"
    for num in range(6, 10):
        yield f"fixtures/stand_{num:02d}", stand(num), f"a box stand: a cushion moulded to item {num:02d}"
        yield f"fixtures/glasscase_{num:02d}", glasscase(num), f"a centre-wall socket behind glass with item {num:02d}'s outline"
    yield "fixtures/keystand", keystand(), "the switch room's key stand with the crowned-key emblem"
    for num in (1, 2, 3, 4, 6, 7, 8, 9):
        yield f"fixtures/pedestal_{num:02d}", pedestal(num), f"a great hall offering pedestal for item {num:02d}"
    yield "fixtures/plaque", plaque(560, 400, 1), "a question or message panel: parchment in a stone frame (560x400)"
    yield "fixtures/plaque_wide", plaque(900, 520, 2), "a wide panel for the hall's messages (900x520)"
    yield "fixtures/lockpanel_closed", lockpanel(False), "a code lock on the wall, shut"
    yield "fixtures/lockpanel_open", lockpanel(True), "the code lock opened: its slot lit"
    for side in ("l", "r"):
        d = Doc(BW_W, BW_H)
        d.add(bigwall_half(d, side))
        yield (f"fixtures/bigwall_{side}", d,
               f"the great hall's big wall, {'left' if side == 'l' else 'right'} half (slides aside)")
    d = Doc(BW_W * 2, BW_H)
    d.add(bigwall_half(d, "l"))
    d.add(g(bigwall_half(d, "r"), transform=f"translate({BW_W} 0)"))
    yield "fixtures/bigwall_closed", d, "the big wall closed: both halves, the great crowned lion whole"
    d = Doc(BW_W * 2, BW_H)
    d.add(rect(0, 0, BW_W * 2, BW_H, fill=STONE[0]))
    d.add(dark_passage(d, 30, 30, BW_W * 2 - 60, BW_H - 30, "bwgap"))
    yield "fixtures/bigwall_open", d, "behind the big wall: the dark space where the exit gate stands"
    yield "fixtures/exitgate_closed", exitgate(False), "the exit gate: a great barred door in an arch, the crowned lion on it"
    yield "fixtures/exitgate_open", exitgate(True), "the exit gate open: the sky and the road out"

