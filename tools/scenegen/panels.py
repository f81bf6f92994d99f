"""The named panels: developer panel, gallery pages, hint board, settings."""
import re

from . import textfit
from .model import PALETTE, grid_positions, tap_first_slot


def debug_panel(sc, ss):
    """The developer panel: one cell per switched value with its off and on
    looks in the same place (one is shown at a time, each a control), and
    the fifteen correct-answer buttons [161] ... [175], hidden until the
    correct-answer switch shows them."""
    frame = sc.frame_of("CI_Debug", "Developer panel")
    looks = {}  # slot -> (key, on?)
    keys = []
    for h, ops in sorted(sc.facts["tap_ops"].items()):
        m = re.match(r"PushButton_Xdebug_(\w+?)(OFF|ON)$", h)
        target = tap_first_slot(ops)
        if not m or not target or not target.startswith("CI_Debug["):
            continue
        slot = int(target[len("CI_Debug["):-1])
        looks[slot] = (m.group(1), m.group(2) == "ON")
        if m.group(1) not in keys:
            keys.append(m.group(1))
    cell = {k: i for i, k in enumerate(keys)}
    for s in sorted(set(ss) - {0}):
        if s in looks:
            key, on = looks[s]
            i = cell[key]
            o = sc.slot_obj("CI_Debug", s, (-450 + (i % 10) * 100, 640 - (i // 10) * 52), (96, 46), frame["name"],
                         fill="#2f6f3f" if on else "#3a3a44")
            o["visual"]["label"] = key
            o["visual"]["font_size"] = 13
            o["active"] = not on  # every value starts clear
        elif 161 <= s <= 175:
            o = sc.slot_obj("CI_Debug", s, (-420 + ((s - 161) % 8) * 120, -60 - ((s - 161) // 8) * 70), (112, 60),
                         frame["name"], fill="#6f2f2f")
            o["visual"]["label"] = "Solve %02d" % (s - 160)
            o["visual"]["font_size"] = 16
            o["active"] = False
        else:
            o = sc.slot_obj("CI_Debug", s, (-450 + (s % 10) * 100, -300 - (s // 100) * 50), (96, 46), frame["name"])
            o["visual"]["font_size"] = 13


def gallery_page(sc, g, ss):
    """A gallery page: its entries in a three-by-three grid in the page view
    [20] (page 1: the locked look [20 + n] and the medal look [30 + n] of
    medal n in one place; pages 2 and 3: entry [10 + n], a small copy of
    its picture), and over it the picture view [10], a whole parchment of
    its own over the page (its close control where the page's is, which it
    covers), holding the nine pictures [1] ... [9] in one place, each with
    its caption under it."""
    page = int(g[-1])
    frame = sc.frame_of(g, "Gallery page %d" % page)
    view = sc.slot_obj(g, 20, (0, -40), (980, 1200), frame["name"], fill="#2a3448")
    view["active"] = False
    view["visual"]["label"] = ""
    cells = {n: (-300 + 300 * ((n - 1) % 3), 340 - 260 * ((n - 1) // 3)) for n in range(1, 10)}
    for s in sorted(set(ss)):
        n = s % 10
        if page == 1 and 21 <= s <= 39 and s != 30:
            o = sc.slot_obj(g, s, cells[n], (260, 220), view["name"], fill="#6f5f2f" if s > 30 else "#3a3a44")
            o["visual"]["label"] = ("Medal %d" % n) if s > 30 else "?"
            o["active"] = s < 30  # no medal is found at the start
        elif page > 1 and 11 <= s <= 19:
            # A small copy of the picture, in the picture's own proportions.
            o = sc.slot_obj(g, s, cells[n], (176, 220), view["name"], fill="#2f5f6f")
            o["visual"]["label"] = "Picture %d" % n
    shown = sc.slot_obj(g, 10, (0, 0), (1040, 1560), frame["name"], fill="#1c2230", blocks=True)
    shown["active"] = False
    shown["visual"]["label"] = ""
    for s in sorted(set(ss)):
        if 1 <= s <= 9:
            o = sc.slot_obj(g, s, (0, 170), (624, 780), shown["name"], fill=PALETTE[s % len(PALETTE)])
            o["visual"]["label"] = "Page %d, picture %d" % (page, s)
            o["visual"]["font_size"] = 36
            o["active"] = False
            sc.add({"name": "%s caption" % o["name"], "pos": [0, -470], "size": [900, 130],
                    "visual": {"text_key": "gallery.%02d.caption" % gallery_number(page, s), "font_size": 30,
                               "color": "#3a2410"}}, o["name"])
        elif page == 1 and s in (11, 12):
            # Shown once every medal is found: a gold badge and its words.
            if s == 11:
                o = sc.slot_obj(g, s, (-380, -420), (120, 120), shown["name"], fill="#6f5f2f")
                o["visual"]["label"] = ""
            else:
                o = sc.slot_obj(g, s, (70, -420), (760, 80), shown["name"], visual=False)
                o["visual"] = {"text_key": "gallery.complete", "font_size": 32, "color": "#7a5418"}
    rest = [s for s in sorted(set(ss)) if s not in sc.groups.get(g, {})]
    for s, pos in zip(rest, grid_positions(len(rest), 6, 168, 60, 660)):
        sc.slot_obj(g, s, pos, (160, 54), frame["name"])


def gallery_number(page, n):
    """The number of picture n of a gallery page among all twenty-seven."""
    return 9 * (page - 1) + n


def hint_board(sc):
    """One hint board for the three families: HintCI_Items[0], HintCI_Use[0]
    and HintCI_Ans[0] are the same frame, so the pages of every hint flag set
    show side by side in their own column (item n, using item n, lock n), and
    the board's close control hides it whichever family opened it."""
    frame = sc.frame_of("HintCI_Items", "Hints")
    # One band per family, top to bottom; a family's pages share its band,
    # since one close-up sets one page of a family at a time. A page names
    # its subject, says where to look, then gives the whole answer.
    families = [("HintCI_Items", "item", 420), ("HintCI_Use", "use", -30), ("HintCI_Ans", "ans", -480)]
    for g, family, y in families:
        if g not in sc.slots:
            continue
        sc.groups.setdefault(g, {})[0] = frame["name"]
        for s in sorted(set(sc.slots[g]) - {0}):
            o = sc.slot_obj(g, s, (0, y), (940, 440), frame["name"], fill="#efe2c4")
            o["visual"]["label"] = ""
            o["active"] = False  # a page shows only while its hint flag is set
            subject = "lock.%02d.title" % s if family == "ans" else "item.%02d.A.name" % s
            # The answer is printed upside down under a rule, as in a puzzle
            # book: a glance at the nudge does not give the answer away.
            for part, key, pos, size, font in (("subject", subject, 186, 54, 30),
                                               ("nudge", "hint.%s.%02d.nudge" % (family, s), 98, 118, 24),
                                               ("answer heading", "ui.hint.answer", 12, 30, 18),
                                               ("answer", "hint.%s.%02d.answer" % (family, s), -114, 200, 22)):
                part_obj = sc.add({"name": "%s %s" % (o["name"], part), "pos": [0, pos], "size": [880, size],
                                   "visual": {"text_key": key, "font_size": font,
                                              "color": "#2e1b10" if part in ("nudge", "answer") else
                                              "#7a5418" if part == "answer heading" else "#8e1b2b"}}, o["name"])
                if part == "answer":
                    part_obj["rotation"] = 180
                elif part == "nudge":
                    sc.add({"name": "%s rule" % o["name"], "pos": [0, 34], "size": [860, 3],
                            "visual": {"shape": "rect", "fill": "#7a541890", "line": "#00000000"}}, o["name"])
    for g in sorted(x for x in sc.slots if x.startswith("HintCI_") and x not in {f[0] for f in families}):
        sc.groups.setdefault(g, {})[0] = frame["name"]
        for s, pos in zip(sorted(set(sc.slots[g]) - {0}), grid_positions(len(sc.slots[g]), 6, 168, 60, -700)):
            sc.slot_obj(g, s, pos, (160, 54), frame["name"])["active"] = False


# The hint board's families from the top of the board down: the lock pages
# first, since a lock's page is the one most often shown alone, then the
# item's pages and the pages on using it, which show together.
HINT_ORDER = ["ans", "item", "use"]
HINT_FAMILY = {"HintCI_Items": "item", "HintCI_Use": "use", "HintCI_Ans": "ans"}
# A page's parts from the top: (part, gap above). The subject is set a little
# over the nudge, the "Answer" heading never under 24 px.
HINT_PARTS = [("subject", 12), ("nudge", 6), ("rule", 8), ("answer heading", 6), ("answer", 4)]
HINT_TOP, HINT_BOTTOM, HINT_GAP, HINT_PAD = 630, -760, 10, 12  # inside the board, from its middle
HINT_PAGE_W, HINT_TEXT_W = 980, 950
# The answers are set as large as the board allows, a lock's (a code, read
# while turning the wheels) a little larger still; the nudges as large as is
# left, never under 24 px.
HINT_LOCK_ANSWER_OVER = 2


def hint_part_sizes(family, nudge, answer):
    return {"subject": nudge + 2, "nudge": nudge, "answer heading": 24,
            "answer": answer + (HINT_LOCK_ANSWER_OVER if family == "ans" else 0)}


def hint_size_choices():
    """(nudge, answer) from the largest answer down, each answer with the
    largest nudge first."""
    for answer in range(32, 17, -1):
        for nudge in range(min(answer, 30), min(answer, 24) - 1, -1):
            yield nudge, answer


def hint_layout(sc):
    """The hint board's bands, each as tall as its family's longest words in
    the longest language need (the fonts as large as the whole board
    allows: every family's band must fit at once, since a room's close-up,
    an item's close-up and a lock can all be open when the board is asked
    for), stacked from under the heading down; the board's close control
    beside its heading."""
    frame = sc.objects.get("HintCI_Items[0]")
    if frame is None:
        return
    close = next((c for c in frame.get("children", []) if "PushButton_Close_CI_Hint" in c.get("on_tap", [])), None)
    if close is not None:
        close["pos"] = [436, 700]
    heading = sc.objects.get("HintCI_Items title")
    if heading is not None:
        heading["pos"], heading["size"] = [-20, 710], [700, 100]
    pages = {}  # family -> [page object]
    for c in frame.get("children", []):
        g = c["name"].split("[")[0]
        if g in HINT_FAMILY and c["name"] != "HintCI_Items[0]":
            pages.setdefault(HINT_FAMILY[g], []).append(c)
    tables = sc.inputs.tables

    def texts(key):
        return [(lang, t[key]) for lang, t in tables.items() if key in t]

    def part_heights(family, sizes):
        """{part: height} of a family's band at these type sizes."""
        out = {}
        for part, _ in HINT_PARTS:
            if part == "rule":
                out[part] = 3
                continue
            keys = [sc.objects["%s %s" % (p["name"], part)]["visual"]["text_key"] for p in pages[family]]
            out[part] = max(max(textfit.height(texts(k), sizes[part], HINT_TEXT_W) for k in keys), sizes[part] + 8)
        return out

    def band(heights):
        return sum(heights[p] + gap for p, gap in HINT_PARTS) + HINT_PAD

    order = [f for f in HINT_ORDER if f in pages]
    room = HINT_TOP - HINT_BOTTOM - HINT_GAP * (len(order) - 1)
    found = None
    for nudge, answer in hint_size_choices():
        sizes = {f: hint_part_sizes(f, nudge, answer) for f in order}
        heights = {f: part_heights(f, sizes[f]) for f in order}
        found = sizes, heights
        if sum(band(heights[f]) for f in order) <= room:
            break
    sizes, heights = found
    # What is left over goes to the bands evenly, below their words.
    spare = (room - sum(band(heights[f]) for f in order)) // max(1, len(order))
    top = HINT_TOP
    for f in order:
        h = band(heights[f]) + spare
        for p in pages[f]:
            p["pos"], p["size"] = [0, top - h / 2], [HINT_PAGE_W, h]
            y = h / 2
            for part, gap in HINT_PARTS:
                y -= gap
                ph = heights[f][part]
                o = sc.objects["%s %s" % (p["name"], part)]
                o["pos"] = [0, y - ph / 2]
                if part == "rule":
                    o["size"] = [HINT_TEXT_W - 40, 3]
                else:
                    o["size"] = [HINT_TEXT_W, ph]
                    o["visual"]["font_size"] = sizes[f][part]
                y -= ph
        top -= h + HINT_GAP


def settings_panel(sc, ss):
    """The settings panel: the grade looks [3] ... [8] in a row, the restart
    confirmation [1] and the language panel [2] as small panels over it, the
    language marks [10] ... [23] in the language panel, one place per
    language for both marks of its pair."""
    frame = sc.frame_of("CI_Setting", "Settings")
    grades = [s for s in ss if 3 <= s <= 8]
    for i, s in enumerate(grades):
        o = sc.slot_obj("CI_Setting", s, (-425 + 170 * i, 640), (160, 54), frame["name"], fill="#504030")
        o["visual"]["font_size"] = 16
    for s in sorted(set(ss) - {0}):
        if s == 1:
            o = sc.slot_obj("CI_Setting", 1, (0, 0), (760, 420), frame["name"], fill="#303850", blocks=True)
            o["visual"]["label"] = ""
            o["active"] = False
            sc.add({"name": "CI_Setting[1] title", "pos": [0, 150], "size": [700, 50],
                    "visual": {"text": "Restart from the beginning?", "font_size": 30, "color": "#ffffff"}},
                   o["name"])
        elif s == 2:
            o = sc.slot_obj("CI_Setting", 2, (0, -20), (820, 1100), frame["name"], fill="#303850", blocks=True)
            o["visual"]["label"] = ""
            o["active"] = False
            sc.add({"name": "CI_Setting[2] title", "pos": [0, 500], "size": [700, 50],
                    "visual": {"text": "Language", "font_size": 30, "color": "#ffffff"}}, o["name"])
    for s in sorted(set(ss)):
        if 10 <= s <= 23:
            pair, second = divmod(s - 10, 2)
            o = sc.slot_obj("CI_Setting", s, (-120, 380 - 110 * pair), (420, 90), "CI_Setting[2]",
                         fill="#2f6f3f" if second else "#3a3a44")
            o["active"] = not second if (s - 10) // 2 != 1 else bool(second)  # English chosen at first
            o["visual"]["label"] = "%s%s" % (["Japanese", "English", "Korean", "Traditional Chinese",
                                                "Simplified Chinese", "Russian", "Spanish"][pair],
                                               " (chosen)" if second else "")
            o["visual"]["font_size"] = 24
