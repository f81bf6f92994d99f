"""Controls: round bronze-rimmed buttons with a carved gold glyph, the
wide button, and the panel frame in pieces that stretch (corners stay,
edges and the middle repeat)."""
import math

from palette import GOLD, INK, IRON, PARCHMENT, ROYAL_RED, STONE, WOOD
from parts import gold, gold_dark, lin, rad, rivet, shadow_filter, star_pts, regular
from svg import Doc, circle, ellipse, g, n, path, poly, pts_path, rect

S = 160  # every round control: 160 x 160, well over the smallest tap size


def plate(doc, r=70):
    c = S / 2
    face = rad(doc, "btnface", [(0, STONE[3], 1), (0.7, STONE[1], 1), (1, STONE[0], 1)],
               0.4, 0.35, 0.7)
    return g([circle(c, c + 3, r + 2, fill="#000", opacity=0.45),
              circle(c, c, r, fill=gold(doc), stroke=INK, stroke_width=4),
              circle(c, c, r - 9, fill=face, stroke=INK, stroke_width=3),
              path(f"M{n(c - r + 16)},{n(c - 10)} A{n(r - 16)},{n(r - 16)} 0 0 1 {n(c + 10)},"
                   f"{n(c - r + 16)}", fill="none", stroke="#ffffff", stroke_width=3,
                   opacity=0.18, stroke_linecap="round")])


def glyph(doc, d, width=None, fill=True):
    """A gold glyph with a dark carved edge."""
    if fill:
        return g([path(d, fill=INK, stroke=INK, stroke_width=9, stroke_linejoin="round",
                       transform="translate(1.5 2.5)", opacity=0.8),
                  path(d, fill=gold(doc), stroke=INK, stroke_width=3, stroke_linejoin="round")])
    w = width or 14
    return g([path(d, fill="none", stroke=INK, stroke_width=w + 7, stroke_linecap="round",
                   stroke_linejoin="round"),
              path(d, fill="none", stroke=gold(doc), stroke_width=w, stroke_linecap="round",
                   stroke_linejoin="round")])


def arrow_d(rot):
    c = S / 2
    pts = [(0, -42), (36, -4), (14, -4), (14, 38), (-14, 38), (-14, -4), (-36, -4)]
    a = math.radians(rot)
    out = [(c + x * math.cos(a) - y * math.sin(a), c + x * math.sin(a) + y * math.cos(a))
           for x, y in pts]
    return pts_path(out)


def icon(body_fn):
    doc = Doc(S, S)
    doc.add(plate(doc))
    doc.add(body_fn(doc))
    return doc


def slash(doc):
    c = S / 2
    d = f"M{c - 40},{c - 40} L{c + 40},{c + 40}"
    return g([path(d, stroke=INK, stroke_width=20, stroke_linecap="round"),
              path(d, stroke=ROYAL_RED[2], stroke_width=11, stroke_linecap="round")])


def note(doc):
    return glyph(doc, "M66,104 m-18,0 a18,13 -20 1 0 36,0 a18,13 -20 1 0 -36,0 "
                      "M80,102 L80,42 L112,34 L112,56 L88,62 L88,102Z")


def speaker(doc, waves):
    out = [glyph(doc, "M40,66 L60,66 L86,44 L86,116 L60,94 L40,94Z")]
    if waves:
        out.append(glyph(doc, "M98,62 Q108,80 98,98", 8, fill=False))
        out.append(glyph(doc, "M110,50 Q128,80 110,110", 8, fill=False))
    return g(out)


def gear(doc):
    c = S / 2
    pts = []
    for i in range(8):
        for k, (r, da) in enumerate([(32, -14), (44, -9), (44, 9), (32, 14)]):
            a = math.radians(i * 45 + da)
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d = pts_path(pts) + f" M{c + 14},{c} A14,14 0 1 0 {c - 14},{c} A14,14 0 1 0 {c + 14},{c}Z"
    return g([path(d, fill=INK, transform="translate(1.5 2.5)", opacity=0.8, fill_rule="evenodd",
                   stroke=INK, stroke_width=9, stroke_linejoin="round"),
              path(d, fill=gold(doc), stroke=INK, stroke_width=3, fill_rule="evenodd",
                   stroke_linejoin="round")])


def candle(doc):
    """Hint: a lit candle."""
    flame = rad(doc, "flame", [(0, "#fffbe0", 1), (0.5, "#ffc040", 1), (1, "#e05010", 1)],
                0.5, 0.65, 0.6)
    return g([glyph(doc, "M66,78 L94,78 L94,118 L66,118Z"),
              glyph(doc, "M50,118 L110,118 L104,128 L56,128Z"),
              path("M80,34 Q96,54 88,66 Q80,76 72,66 Q64,54 80,34Z", fill=flame, stroke=INK,
                   stroke_width=3),
              path("M80,66 L80,78", stroke=INK, stroke_width=3)])


def frame_pic(doc):
    """Gallery: a framed landscape."""
    sky = lin(doc, "gsky", [(0, "#7d9cc4"), (1, "#e8c9a0")])
    return g([rect(38, 46, 84, 68, rx=4, fill=gold(doc), stroke=INK, stroke_width=4),
              rect(48, 56, 64, 48, fill=sky, stroke=INK, stroke_width=2),
              path("M48,104 L66,80 L78,92 L92,72 L112,104Z", fill="#3d6a34", stroke=INK,
                   stroke_width=2, stroke_linejoin="round"),
              circle(98, 66, 6, fill="#fff0b0")])


def vignette():
    """The escape's dark: clear in the middle, night at the edges (drawn at
    half size; the screen shows it stretched to the whole screen)."""
    d = Doc(540, 960)
    fill = rad(d, "vignette", [(0, "#000", 0), (0.5, "#000", 0.1), (0.8, "#05040a", 0.55), (1, "#05040a", 0.85)],
               0.5, 0.45, 0.72)
    d.add(rect(0, 0, 540, 960, fill=fill))
    return d


def entries():
    c = S / 2
    rots = {"up": 0, "right": 90, "down": 180, "left": 270}
    for name, rot in rots.items():
        yield (f"ui/arrow_{name}", icon(lambda d, r=rot: glyph(d, arrow_d(r))),
               f"movement control: arrow {name}")
    yield "ui/vignette", vignette(), "the escape's dark: clear in the middle, night at the edges (shown 1080x1920)"
    yield "ui/close", icon(lambda d: glyph(d, f"M{c - 32},{c - 32} L{c + 32},{c + 32} "
                                              f"M{c + 32},{c - 32} L{c - 32},{c + 32}", 16,
                                           fill=False)), "close: a cross"
    yield "ui/ok", icon(lambda d: glyph(d, f"M{c - 36},{c + 2} L{c - 10},{c + 28} L{c + 36},{c - 26}",
                                        16, fill=False)), "confirm: a tick"
    yield "ui/back", icon(lambda d: g([glyph(d, f"M{c + 30},{c + 34} L{c + 30},{c - 2} "
                                                f"Q{c + 30},{c - 20} {c + 12},{c - 20} L{c - 14},{c - 20}",
                                             14, fill=False),
                                       glyph(d, f"M{c - 40},{c - 20} L{c - 12},{c - 46} "
                                                f"L{c - 12},{c + 6}Z")])), "back: a turning arrow"
    yield "ui/settings", icon(gear), "settings: a gear"
    yield "ui/hint", icon(candle), "hints: a lit candle"
    yield "ui/gallery", icon(frame_pic), "medal gallery: a framed picture"
    yield "ui/music_on", icon(note), "music on: a note"
    yield "ui/music_off", icon(lambda d: g([g(note(d), opacity=0.55), slash(d)])), \
        "music off: the note struck through"
    yield "ui/sound_on", icon(lambda d: speaker(d, True)), "sound effects on: a horn with waves"
    yield "ui/sound_off", icon(lambda d: g([g(speaker(d, False), opacity=0.55), slash(d)])), \
        "sound effects off: the horn struck through"
    yield "ui/collection", icon(medal_glyph), "collection: a medal"
    yield "ui/language", icon(globe), "language: a globe"
    yield "ui/home", icon(castle_glyph), "back to the title: a castle"
    yield "ui/restart", icon(lambda d: glyph(d, f"M{c + 34},{c} A34,34 0 1 1 {c + 10},{c - 32}", 13,
                                             fill=False) + glyph(d, f"M{c + 2},{c - 50} L{c + 30},{c - 32} "
                                                                    f"L{c + 2},{c - 12}Z")), \
        "restart: a circling arrow"
    yield "ui/link", icon(lambda d: glyph(d, f"M{c - 30},{c + 30} L{c + 30},{c - 30} M{c - 2},{c - 32} "
                                             f"L{c + 32},{c - 32} L{c + 32},{c + 2}", 13, fill=False)), \
        "outside page: an arrow out"
    yield "ui/advert", icon(advert_glyph), "watch a test advert for a hint: a screen with a play mark"
    yield "ui/star_on", star(True), "a grade star of the settings panel, won: gold"
    yield "ui/star_off", star(False), "a grade star not won yet: a dark hollow"
    for name, doc, what in frames():
        yield name, doc, what


def star(won):
    """A grade star: gold with a carved edge when won, a dark hollow in the
    parchment when not."""
    doc = Doc(S, S)
    c = S / 2
    d = pts_path(star_pts(c, c + 4, 72, 30, 5))
    if won:
        doc.add(g([path(d, fill=INK, opacity=0.5, transform="translate(3 5)"),
                   path(d, fill=gold(doc), stroke=INK, stroke_width=5, stroke_linejoin="round"),
                   path(pts_path(star_pts(c, c + 4, 40, 17, 5)), fill="#fff4c0", opacity=0.35)]))
    else:
        doc.add(path(d, fill="#5a4632", stroke=INK, stroke_width=5, stroke_linejoin="round", opacity=0.45))
    return doc


def medal_glyph(doc):
    c = S / 2
    return g([glyph(doc, f"M{c - 20},{c - 46} L{c - 6},{c - 10} L{c + 6},{c - 10} L{c + 20},{c - 46}"
                         f" L{c + 8},{c - 46} L{c},{c - 26} L{c - 8},{c - 46}Z"),
              glyph(doc, pts_path(star_pts(c, c + 18, 32, 18, 8)))])


def globe(doc):
    c = S / 2
    return g([glyph(doc, f"M{c - 40},{c} A40,40 0 1 0 {c + 40},{c} A40,40 0 1 0 {c - 40},{c}Z"),
              path(f"M{c - 40},{c} L{c + 40},{c} M{c},{c - 40} L{c},{c + 40} "
                   f"M{c - 34},{c - 20} Q{c},{c - 10} {c + 34},{c - 20} "
                   f"M{c - 34},{c + 20} Q{c},{c + 10} {c + 34},{c + 20}", fill="none",
                   stroke=INK, stroke_width=3),
              ellipse(c, c, 18, 40, fill="none", stroke=INK, stroke_width=3)])


def castle_glyph(doc):
    return glyph(doc, "M38,120 L38,62 L48,62 L48,70 L56,70 L56,62 L66,62 L66,80 L94,80 L94,62 "
                      "L104,62 L104,70 L112,70 L112,62 L122,62 L122,120 L92,120 L92,100 "
                      "Q80,86 68,100 L68,120Z M70,48 L80,32 L90,48Z M74,48 L86,48 L86,80 L74,80Z")


def advert_glyph(doc):
    return g([glyph(doc, "M36,50 L124,50 L124,110 L36,110Z"),
              rect(46, 60, 68, 40, fill=STONE[0], stroke=INK, stroke_width=2),
              poly([(72, 66), (92, 80), (72, 94)], fill="#ffffff"),
              # the stripe that marks every advert picture of this game as a test
              g([rect(36, 112, 88, 10, fill="#f0c020", stroke=INK, stroke_width=2)] +
                [path(f"M{44 + 14 * i},112 l-8,10", stroke=INK, stroke_width=4)
                 for i in range(6)])])


# ------------------------------------------------------------------ frames


def panel_full(w, h):
    doc = Doc(w, h)
    doc.add(panel_body(doc, 0, 0, w, h))
    return doc


def panel_body(doc, x, y, w, h, t=28):
    """A panel: a dark-wood frame with gold trim around parchment."""
    fr = lin(doc, "pwood", [(0, WOOD[2]), (1, WOOD[0])], 0, 0, 0.3, 1)
    pa = lin(doc, "parch", [(0, PARCHMENT[2]), (1, PARCHMENT[1])], 0, 0, 0.2, 1)
    out = [rect(x + 2, y + 2, w - 4, h - 4, rx=22, fill=fr, stroke=INK, stroke_width=4),
           rect(x + t - 8, y + t - 8, w - 2 * t + 16, h - 2 * t + 16, rx=14, fill="none",
                stroke=gold(doc), stroke_width=5),
           rect(x + t, y + t, w - 2 * t, h - 2 * t, rx=8, fill=pa, stroke=INK, stroke_width=3)]
    for (cx, cy) in [(x + t - 8, y + t - 8), (x + w - t + 8, y + t - 8), (x + t - 8, y + h - t + 8),
                     (x + w - t + 8, y + h - t + 8)]:
        out.append(poly(regular(cx, cy, 13, 4, 0), fill=gold(doc), stroke=INK, stroke_width=2.5))
    return g(out)


def button_body(doc, x, y, w, h, pressed=False):
    face = lin(doc, "bface" + ("p" if pressed else ""),
               [(0, ROYAL_RED[1] if pressed else ROYAL_RED[2]),
                (1, ROYAL_RED[0] if pressed else ROYAL_RED[1])])
    dy = 4 if pressed else 0
    out = []
    if not pressed:
        out.append(rect(x + 4, y + 8, w - 8, h - 8, rx=h * 0.3, fill="#000", opacity=0.45))
    out += [rect(x + 2, y + 2 + dy, w - 4, h - 10, rx=h * 0.3, fill=gold(doc), stroke=INK,
                 stroke_width=4),
            rect(x + 12, y + 12 + dy, w - 24, h - 30, rx=h * 0.22, fill=face, stroke=INK,
                 stroke_width=3),
            rect(x + 20, y + 16 + dy, w - 40, (h - 30) * 0.35, rx=h * 0.12, fill="#ffffff",
                 opacity=0.12)]
    return g(out)


def quiet_button_body(doc, x, y, w, h):
    """A secondary choice: dark iron with a thin gold rim, so that it never
    competes with the red button of a screen's one main action."""
    face = lin(doc, "qface", [(0, IRON[2]), (1, IRON[0])])
    return g([rect(x + 6, y + 10, w - 12, h - 14, rx=h * 0.3, fill="#000", opacity=0.35),
              rect(x + 6, y + 6, w - 12, h - 16, rx=h * 0.3, fill=face, stroke=GOLD[2],
                   stroke_width=3),
              rect(x + 18, y + 14, w - 36, (h - 16) * 0.3, rx=h * 0.12, fill="#ffffff",
                   opacity=0.06)])


def frames():
    # whole frames at the sizes the screens use most
    yield "ui/panel", panel_full(960, 1200), "panel frame: wood, gold trim, parchment (960x1200)"
    yield "ui/panel_small", panel_full(900, 640), "small panel frame for questions (900x640)"
    d = Doc(480, 160)
    d.add(button_body(d, 0, 0, 480, 160))
    yield "ui/button", d, "wide button frame, words go on it (480x160)"
    d = Doc(480, 160)
    d.add(button_body(d, 0, 0, 480, 160, pressed=True))
    yield "ui/button_pressed", d, "wide button frame, pressed"
    d = Doc(480, 160)
    d.add(quiet_button_body(d, 0, 0, 480, 160))
    yield "ui/button_quiet", d, "wide frame of a secondary choice (the banner choices), words go on it (480x160)"
    # stretchable pieces: a 192x192 panel cut in three by three; the corner
    # pieces stay, the edges and middle stretch
    for name, (sx, sy) in {"tl": (0, 0), "t": (1, 0), "tr": (2, 0), "l": (0, 1), "c": (1, 1),
                           "r": (2, 1), "bl": (0, 2), "b": (1, 2), "br": (2, 2)}.items():
        d = Doc(64, 64)
        d.add(g(panel_body(d, 0, 0, 192, 192), transform=f"translate({-sx * 64} {-sy * 64})"))
        yield f"ui/panel_{name}", d, f"panel frame piece ({name}) of a 3x3 cut, 64x64"
    for name, sx in {"l": 0, "c": 1, "r": 2}.items():
        d = Doc(80, 160)
        d.add(g(button_body(d, 0, 0, 240, 160), transform=f"translate({-sx * 80} 0)"))
        yield f"ui/button_{name}", d, f"wide button piece ({name}) of a 1x3 cut, 80x160"
