"""Shared parts: materials (gold, iron, wood, stone, tin, clay, glass,
gems), shadows and glow, glints, rivets, frames, the crowned lion and the
crowned key. Light always falls from the upper left."""
import math
import random

from palette import (CLAY, GEM, GLASS, GOLD, INK, IRON, MORTAR, PARCHMENT, STONE, TIN,
                     WOOD)
from svg import circle, el, ellipse, g, n, path, poly, pts_path, rect

# ---------------------------------------------------------------- materials


def lin(doc, key, stops, x1=0, y1=0, x2=0, y2=1):
    st = "".join(el("stop", offset=o, stop_color=c) for o, c in stops)
    return doc.use_def(key, el("linearGradient", st, id=key, x1=x1, y1=y1, x2=x2, y2=y2))


def rad(doc, key, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    st = "".join(el("stop", offset=o, stop_color=c, stop_opacity=op)
                 for o, c, op in stops)
    return doc.use_def(key, el("radialGradient", st, id=key, cx=cx, cy=cy, r=r,
                               fx=fx, fy=fy))


def gold(doc):
    return lin(doc, "gold", [(0, GOLD[4]), (0.25, GOLD[3]), (0.6, GOLD[2]), (1, GOLD[1])],
               0, 0, 0.6, 1)


def gold_dark(doc):
    return lin(doc, "goldd", [(0, GOLD[2]), (1, GOLD[0])], 0, 0, 0.5, 1)


def iron(doc):
    return lin(doc, "iron", [(0, IRON[3]), (0.5, IRON[2]), (1, IRON[1])], 0, 0, 0.6, 1)


def tin(doc):
    return lin(doc, "tin", [(0, TIN[2]), (0.6, TIN[1]), (1, TIN[0])], 0, 0, 0.5, 1)


def wood(doc):
    return lin(doc, "wood", [(0, WOOD[3]), (0.6, WOOD[2]), (1, WOOD[1])], 0, 0, 0.7, 1)


def clay(doc):
    return lin(doc, "clay", [(0, CLAY[3]), (0.6, CLAY[2]), (1, CLAY[1])], 0, 0, 0.6, 1)


def stone(doc):
    return lin(doc, "stone", [(0, STONE[4]), (1, STONE[2])], 0, 0, 0.4, 1)


def parchment(doc):
    return lin(doc, "parch", [(0, PARCHMENT[2]), (1, PARCHMENT[1])], 0, 0, 0.3, 1)


def gem_fill(doc, colour):
    d, b, l = GEM[colour]
    return rad(doc, f"gem_{colour}", [(0, l, 1), (0.45, b, 1), (1, d, 1)], 0.4, 0.35, 0.7)


def glass_fill(doc, colour):
    d, b, l = GLASS[colour]
    return rad(doc, f"glass_{colour}", [(0, l, 1), (0.6, b, 1), (1, d, 1)], 0.45, 0.4, 0.65)


# ------------------------------------------------------------------ effects


def shadow_filter(doc, key="shadow", dx=4, dy=7, blur=5, opacity=0.45):
    return doc.use_def(key, (
        f'<filter id="{key}" x="-30%" y="-30%" width="160%" height="160%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{n(blur)}"/>'
        f'<feOffset dx="{n(dx)}" dy="{n(dy)}" result="o"/>'
        f'<feFlood flood-color="#000" flood-opacity="{n(opacity)}"/>'
        f'<feComposite in2="o" operator="in"/>'
        f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'))


def silhouette_filter(doc, colour="#000", opacity=0.35):
    key = "sil"
    return doc.use_def(key, (
        f'<filter id="{key}"><feFlood flood-color="{colour}" flood-opacity="{n(opacity)}"/>'
        f'<feComposite in2="SourceAlpha" operator="in"/></filter>'))


def blur_filter(doc, key, sd):
    return doc.use_def(key, f'<filter id="{key}" x="-50%" y="-50%" width="200%" height="200%">'
                       f'<feGaussianBlur stdDeviation="{n(sd)}"/></filter>')


def halo(doc, cx, cy, r, colour=GOLD[3], key="halo", strength=0.75):
    fill = rad(doc, key, [(0, colour, strength), (0.55, colour, strength * 0.35),
                          (1, colour, 0)])
    return circle(cx, cy, r, fill=fill)


def glint(x, y, s, colour="#ffffff", opacity=1.0):
    """A four-pointed sparkle."""
    k = s * 0.18
    d = (f"M{n(x)},{n(y - s)} L{n(x + k)},{n(y - k)} L{n(x + s)},{n(y)} L{n(x + k)},{n(y + k)} "
         f"L{n(x)},{n(y + s)} L{n(x - k)},{n(y + k)} L{n(x - s)},{n(y)} L{n(x - k)},{n(y - k)}Z")
    return path(d, fill=colour, opacity=opacity)


def ground_shadow(doc, cx, cy, rx, ry, opacity=0.35):
    f = rad(doc, "gshadow", [(0, "#000", 1), (1, "#000", 0)])
    return ellipse(cx, cy, rx, ry, fill=f, opacity=opacity)


def rivet(doc, x, y, r=4, mat="iron"):
    f = iron(doc) if mat == "iron" else gold(doc)
    return g([circle(x, y, r, fill=f, stroke=INK, stroke_width=max(1, r * 0.3)),
              circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill="#ffffff", opacity=0.5)])


# --------------------------------------------------------------------- gems


def regular(cx, cy, r, k, rot=-90.0, sy=1.0):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / k)),
             cy + sy * r * math.sin(math.radians(rot + 360 * i / k))) for i in range(k)]


def star_pts(cx, cy, r1, r2, k, rot=-90.0):
    out = []
    for i in range(2 * k):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + 180 * i / k)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def gem_outline(cut, cx, cy, s):
    """The outline of a cut stone of size s (half width) as a path."""
    if cut == "oval":
        return (f"M{n(cx - s)},{n(cy)} A{n(s)},{n(s * 0.8)} 0 1 1 {n(cx + s)},{n(cy)} "
                f"A{n(s)},{n(s * 0.8)} 0 1 1 {n(cx - s)},{n(cy)}Z")
    if cut == "octagon":
        return pts_path(regular(cx, cy, s * 1.04, 8, -67.5))
    if cut == "step":
        w, h, c = s, s * 0.78, s * 0.3
        return pts_path([(cx - w + c, cy - h), (cx + w - c, cy - h), (cx + w, cy - h + c),
                         (cx + w, cy + h - c), (cx + w - c, cy + h), (cx - w + c, cy + h),
                         (cx - w, cy + h - c), (cx - w, cy - h + c)])
    if cut == "drop":
        return (f"M{n(cx)},{n(cy - s * 1.15)} C{n(cx + s * 0.45)},{n(cy - s * 0.6)} "
                f"{n(cx + s)},{n(cy - s * 0.1)} {n(cx + s)},{n(cy + s * 0.35)} "
                f"A{n(s)},{n(s * 0.75)} 0 0 1 {n(cx - s)},{n(cy + s * 0.35)} "
                f"C{n(cx - s)},{n(cy - s * 0.1)} {n(cx - s * 0.45)},{n(cy - s * 0.6)} "
                f"{n(cx)},{n(cy - s * 1.15)}Z")
    if cut == "hexagon":
        return pts_path(regular(cx, cy, s * 1.05, 6, 0))
    if cut == "triangle":
        return pts_path(regular(cx, cy + s * 0.2, s * 1.2, 3, -90))
    if cut == "lozenge":
        return pts_path([(cx, cy - s * 1.1), (cx + s * 0.9, cy), (cx, cy + s * 1.1), (cx - s * 0.9, cy)])
    if cut == "round":
        return (f"M{n(cx - s)},{n(cy)} A{n(s)},{n(s)} 0 1 1 {n(cx + s)},{n(cy)} "
                f"A{n(s)},{n(s)} 0 1 1 {n(cx - s)},{n(cy)}Z")
    raise ValueError(cut)


def gem(doc, cut, colour, cx, cy, s, line_w=None, sparkle=True):
    """A faceted precious stone: body, table facet, facet lines, glints."""
    lw = line_w if line_w is not None else max(1.2, s * 0.07)
    d, b, l = GEM[colour]
    out = [path(gem_outline(cut, cx, cy, s), fill=gem_fill(doc, colour), stroke=INK,
                stroke_width=lw, stroke_linejoin="round")]
    # table: the same outline, smaller, lighter
    t = 0.55
    out.append(path(gem_outline(cut, cx - s * 0.05, cy - s * 0.08, s * t), fill=l,
                    opacity=0.35, stroke=d, stroke_width=lw * 0.5))
    # facet rays from the table to the rim
    rays = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        x1, y1 = cx - s * 0.05 + math.cos(a) * s * t * 0.95, cy - s * 0.08 + math.sin(a) * s * t * 0.8
        x2, y2 = cx + math.cos(a) * s * 0.97, cy + math.sin(a) * s * 0.8
        rays.append(f"M{n(x1)},{n(y1)} L{n(x2)},{n(y2)}")
    out.append(path(" ".join(rays), stroke=d, stroke_width=lw * 0.5, opacity=0.6, fill="none"))
    # a lit facet upper left, a dark one lower right
    out.append(path(gem_outline(cut, cx - s * 0.3, cy - s * 0.32, s * 0.22), fill="#ffffff",
                    opacity=0.55))
    if sparkle:
        out.append(glint(cx - s * 0.35, cy - s * 0.38, s * 0.45))
    return g(out)


def glass_bead(doc, cut, colour, cx, cy, s, line_w=None):
    """A plain glass bead of the copies: cloudy, smooth, a string hole,
    no facets, no shine beyond one soft dull highlight."""
    lw = line_w if line_w is not None else max(1.2, s * 0.07)
    d, b, l = GLASS[colour]
    out = [path(gem_outline(cut, cx, cy, s), fill=glass_fill(doc, colour), stroke=INK,
                stroke_width=lw, stroke_linejoin="round")]
    out.append(ellipse(cx - s * 0.3, cy - s * 0.35, s * 0.28, s * 0.14, fill=l, opacity=0.45,
                       transform=f"rotate(-25 {n(cx - s * 0.3)} {n(cy - s * 0.35)})"))
    # cloudy bubbles
    out.append(circle(cx + s * 0.35, cy + s * 0.2, s * 0.08, fill="none", stroke=l,
                      stroke_width=lw * 0.5, opacity=0.6))
    out.append(circle(cx + s * 0.15, cy + s * 0.45, s * 0.05, fill="none", stroke=l,
                      stroke_width=lw * 0.5, opacity=0.6))
    # the string hole, dark, at the centre
    out.append(ellipse(cx, cy, s * 0.14, s * 0.11, fill=INK, opacity=0.8))
    return g(out)


# ------------------------------------------------------------------ emblems


def crown_shape(cx, cy, w, h, points=5):
    """A crown's outline: a band with `points` tips, centre (cx, cy) of
    the band's foot, width w, height h."""
    left, right, top, foot = cx - w / 2, cx + w / 2, cy - h, cy
    band = cy - h * 0.32
    pts = [(left, foot), (left, top + h * 0.18)]
    k = points
    for i in range(k):
        x0 = left + w * i / (k - 1)
        if i > 0:
            # valley between two tips
            pts.append((x0 - w / (k - 1) / 2, band - h * 0.08))
        if 0 < i < k - 1:
            pts.append((x0, top + (h * 0.05 if i == k // 2 else h * 0.12)))
    pts.append((right, top + h * 0.18))
    pts.append((right, foot))
    return pts


def crown_emblem(doc, cx, cy, w, fill, line_w=2.0, tips=True, stroke=INK):
    """A small crown used as an emblem (on the key's bow, the lion's head,
    the sockets)."""
    h = w * 0.7
    out = [poly(crown_shape(cx, cy, w, h), fill=fill, stroke=stroke, stroke_width=line_w,
                stroke_linejoin="round")]
    out.append(rect(cx - w / 2, cy - h * 0.22, w, h * 0.22, fill="none", stroke=stroke,
                    stroke_width=line_w * 0.7))
    if tips:
        for x, y in [(cx - w / 2, cy - h * 0.82), (cx, cy - h * 0.95), (cx + w / 2, cy - h * 0.82)]:
            out.append(circle(x, y, w * 0.07, fill=fill, stroke=stroke, stroke_width=line_w * 0.6))
    return g(out)


def lion_head(doc, cx, cy, s, mane, face, line_w=2.5, detail="#000", detail_op=0.7):
    """A lion's head seen from the front, size s (radius of the mane)."""
    out = [poly(star_pts(cx, cy, s, s * 0.8, 14), fill=mane, stroke=INK, stroke_width=line_w,
                stroke_linejoin="round")]
    out.append(circle(cx, cy + s * 0.05, s * 0.62, fill=face, stroke=INK, stroke_width=line_w))
    # ears
    for sx in (-1, 1):
        out.append(circle(cx + sx * s * 0.45, cy - s * 0.42, s * 0.15, fill=face, stroke=INK,
                          stroke_width=line_w * 0.8))
    # eyes, muzzle
    for sx in (-1, 1):
        out.append(ellipse(cx + sx * s * 0.22, cy - s * 0.08, s * 0.08, s * 0.06, fill=detail,
                           opacity=detail_op))
    out.append(path(f"M{n(cx - s * 0.13)},{n(cy + s * 0.12)} L{n(cx + s * 0.13)},{n(cy + s * 0.12)} "
                    f"L{n(cx)},{n(cy + s * 0.26)}Z", fill=detail, opacity=detail_op))
    out.append(path(f"M{n(cx)},{n(cy + s * 0.26)} L{n(cx)},{n(cy + s * 0.36)} "
                    f"M{n(cx - s * 0.2)},{n(cy + s * 0.42)} Q{n(cx)},{n(cy + s * 0.3)} "
                    f"{n(cx + s * 0.2)},{n(cy + s * 0.42)}", fill="none", stroke=detail,
                    stroke_width=line_w * 0.8, opacity=detail_op, stroke_linecap="round"))
    return g(out)


def crowned_lion(doc, cx, cy, s, mane, face, crown, line_w=2.5, detail="#000", detail_op=0.7):
    return g([lion_head(doc, cx, cy + s * 0.18, s * 0.82, mane, face, line_w, detail, detail_op),
              crown_emblem(doc, cx, cy - s * 0.55, s * 0.75, crown, line_w * 0.8)])


def key_shape(doc, fill, line_w, emblem_fill, jewel=None):
    """The king's key, drawn upright around (0, 0): bow on top with the
    crown on it, shaft, bit. About 230 units tall."""
    out = []
    # shaft
    out.append(rect(-9, -40, 18, 150, rx=4, fill=fill, stroke=INK, stroke_width=line_w))
    # collar rings
    for y in (-30, 8):
        out.append(rect(-15, y, 30, 10, rx=3, fill=fill, stroke=INK, stroke_width=line_w))
    # bit
    out.append(path("M9,70 L46,70 L46,82 L34,82 L34,92 L46,92 L46,108 L9,108Z", fill=fill,
                    stroke=INK, stroke_width=line_w, stroke_linejoin="round"))
    # bow: a ring with a pierced centre
    out.append(circle(0, -78, 44, fill=fill, stroke=INK, stroke_width=line_w))
    out.append(circle(0, -78, 30, fill="none", stroke=INK, stroke_width=line_w * 0.6,
                      opacity=0.6))
    out.append(crown_emblem(doc, 0, -68, 38, emblem_fill, line_w * 0.7))
    if jewel:
        out.append(jewel)
    return g(out)


# ------------------------------------------------------------------ surfaces


def stone_wall(doc, x, y, w, h, seed, course=90, block=(120, 220), tone=0, shade=True):
    """Coursed ashlar: rows of blocks with mortar joints, each block a
    slightly different tone; a soft vignette in the corners."""
    rnd = random.Random(seed)
    base = STONE[2 + tone] if tone <= 2 else STONE[4]
    out = [rect(x, y, w, h, fill=MORTAR)]
    tones = [STONE[min(5, 2 + tone)], STONE[min(5, 3 + tone)], STONE[min(5, 2 + tone)],
             STONE[min(5, 1 + tone + 1)]]
    yy = y
    row = 0
    while yy < y + h:
        ch = course
        xx = x - (rnd.uniform(0, block[0]) if row else 0)
        while xx < x + w:
            bw = rnd.uniform(*block)
            c = rnd.choice(tones)
            x0, x1 = max(x, xx + 3), min(x + w, xx + bw - 3)
            y0, y1 = yy + 3, min(y + h, yy + ch - 3)
            if x1 > x0 and y1 > y0:
                out.append(rect(x0, y0, x1 - x0, y1 - y0, rx=4, fill=c))
                # lit top edge, shaded bottom edge
                out.append(rect(x0, y0, x1 - x0, 3, fill="#ffffff", opacity=0.10))
                out.append(rect(x0, y1 - 4, x1 - x0, 4, fill="#000", opacity=0.18))
                if rnd.random() < 0.25:
                    cx = rnd.uniform(x0 + 10, max(x0 + 11, x1 - 10))
                    cy = rnd.uniform(y0 + 8, max(y0 + 9, y1 - 8))
                    out.append(path(f"M{n(cx)},{n(cy)} l{n(rnd.uniform(-18, 18))},"
                                    f"{n(rnd.uniform(6, 16))} l{n(rnd.uniform(-10, 10))},"
                                    f"{n(rnd.uniform(4, 12))}", stroke="#000", opacity=0.22,
                                    stroke_width=2, fill="none"))
            xx += bw
        yy += ch
        row += 1
    if shade:
        f = rad(doc, "vign", [(0, "#000", 0), (0.7, "#000", 0.15), (1, "#000", 0.55)],
                0.5, 0.45, 0.75)
        out.append(rect(x, y, w, h, fill=f))
    del base
    return g(out)


def planks(doc, x, y, w, h, seed, vertical=True, count=5, mat=None):
    """Wooden boards with grain lines."""
    rnd = random.Random(seed)
    fill = mat or wood(doc)
    out = [rect(x, y, w, h, fill=fill, stroke=INK, stroke_width=3)]
    if vertical:
        bw = w / count
        for i in range(count):
            bx = x + i * bw
            if i:
                out.append(path(f"M{n(bx)},{n(y)} L{n(bx)},{n(y + h)}", stroke=INK,
                                stroke_width=2.5, opacity=0.8))
            for _ in range(3):
                gx = bx + rnd.uniform(bw * 0.2, bw * 0.8)
                out.append(path(f"M{n(gx)},{n(y + 4)} Q{n(gx + rnd.uniform(-8, 8))},"
                                f"{n(y + h / 2)} {n(gx + rnd.uniform(-4, 4))},{n(y + h - 4)}",
                                stroke=WOOD[0], stroke_width=1.5, opacity=0.35, fill="none"))
    else:
        bh = h / count
        for i in range(count):
            by = y + i * bh
            if i:
                out.append(path(f"M{n(x)},{n(by)} L{n(x + w)},{n(by)}", stroke=INK,
                                stroke_width=2.5, opacity=0.8))
            for _ in range(3):
                gy = by + rnd.uniform(bh * 0.2, bh * 0.8)
                out.append(path(f"M{n(x + 4)},{n(gy)} Q{n(x + w / 2)},"
                                f"{n(gy + rnd.uniform(-6, 6))} {n(x + w - 4)},"
                                f"{n(gy + rnd.uniform(-3, 3))}",
                                stroke=WOOD[0], stroke_width=1.5, opacity=0.35, fill="none"))
    return g(out)


def bevel_frame(doc, x, y, w, h, t, outer, inner_dark="#000", rx=0):
    """A raised frame of thickness t: lit top-left, shaded bottom-right."""
    out = [rect(x, y, w, h, rx=rx, fill=outer, stroke=INK, stroke_width=3)]
    out.append(path(f"M{n(x + 2)},{n(y + h - 2)} L{n(x + 2)},{n(y + 2)} L{n(x + w - 2)},{n(y + 2)} "
                    f"L{n(x + w - t)},{n(y + t)} L{n(x + t)},{n(y + t)} L{n(x + t)},{n(y + h - t)}Z",
                    fill="#ffffff", opacity=0.18))
    out.append(path(f"M{n(x + w - 2)},{n(y + 2)} L{n(x + w - 2)},{n(y + h - 2)} L{n(x + 2)},"
                    f"{n(y + h - 2)} L{n(x + t)},{n(y + h - t)} L{n(x + w - t)},{n(y + h - t)} "
                    f"L{n(x + w - t)},{n(y + t)}Z", fill="#000", opacity=0.25))
    out.append(rect(x + t, y + t, w - 2 * t, h - 2 * t, rx=max(0, rx - t), fill=inner_dark,
                    stroke=INK, stroke_width=2))
    return g(out)


def roman(words, cx, cy, h, colour, width=None, bars=False):
    """Roman numerals drawn as strokes (no font): I, V and X. With bars,
    a rule above and below the whole numeral, as on a clock dial."""
    glyph_w = {"I": 0.22, "V": 0.62, "X": 0.62}
    gap = h * 0.2
    space = h * 0.7
    if isinstance(words, str):
        words = [words]
    total = sum(sum(glyph_w[c] * h + gap for c in w) - gap for w in words) + space * (len(words) - 1)
    x = cx - total / 2
    d = []
    t, b = cy - h / 2, cy + h / 2
    for w in words:
        for c in w:
            gw = glyph_w[c] * h
            if c == "I":
                d.append(f"M{n(x + gw / 2)},{n(t)} L{n(x + gw / 2)},{n(b)}")
            elif c == "V":
                d.append(f"M{n(x)},{n(t)} L{n(x + gw / 2)},{n(b)} L{n(x + gw)},{n(t)}")
            else:
                d.append(f"M{n(x)},{n(t)} L{n(x + gw)},{n(b)} M{n(x + gw)},{n(t)} L{n(x)},{n(b)}")
            x += gw + gap
        x += space - gap
    sw = width or max(1.5, h * 0.16)
    if bars:
        x0, x1 = cx - total / 2 - sw, cx + total / 2 + sw
        d.append(f"M{n(x0)},{n(t - sw * 0.2)} L{n(x1)},{n(t - sw * 0.2)} "
                 f"M{n(x0)},{n(b + sw * 0.2)} L{n(x1)},{n(b + sw * 0.2)}")
    return path(" ".join(d), fill="none", stroke=colour, stroke_width=sw,
                stroke_linecap="round" if not bars else "square", stroke_linejoin="round")


def roman_of(k):
    vals = [(10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]
    out = ""
    for v, s in vals:
        while k >= v:
            out += s
            k -= v
    return out
