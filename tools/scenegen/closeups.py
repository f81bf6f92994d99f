"""Panels and close-ups (CI_*, HintCI_*, ADCheck): slot 0 is the frame, its
views hold what follows them. The lock close-ups and the named panels have
their own passes (locks, panels)."""
import re

from . import locks, panels
from .model import grid_positions, slot_label
from .tables import OVERLAY_GROUP, TITLES, VIEW_OF, overlay_rank


def find_views(sc):
    """Views of an overlay: the slot an opener shows first after the frame.
    What it shows later are looks and buttons of that view (a socket's A
    and B looks, its button), which come and go on their own and so must
    not hold one another."""
    for h, ops in sorted(sc.facts["tap_ops"].items()):
        opened, view = None, None
        for op in ops:
            verb, _, arg = op.partition(" ")
            if verb == "show" and arg.endswith("[0]"):
                opened, view = arg[:-3], None
            elif verb in ("show", "hide") and opened and arg.startswith(opened + "["):
                n = int(arg[len(opened) + 1:-1])
                if view is None and verb == "show":
                    view = n
                    sc.views.setdefault(opened, set()).add(n)
                elif view is not None and n != view:
                    sc.view_of.setdefault((opened, n), view)
    for (g, n), v in VIEW_OF.items():
        sc.views.setdefault(g, set()).add(v)
        sc.view_of[(g, n)] = v


def place(sc):
    overlays = sorted((g for g in sc.slots if OVERLAY_GROUP.match(g) and g not in sc.handled),
                      key=lambda g: (overlay_rank(g), g))
    for g in overlays:
        if re.match(r"CI_Ans\d\d$", g):
            if "CI_Ans01[0]" not in sc.objects:
                locks.place_closeups(sc)
            continue
        if g == "CI_Debug":
            panels.debug_panel(sc, sc.slots[g])
            continue
        if g == "CI_Setting":
            panels.settings_panel(sc, sc.slots[g])
            continue
        if g.startswith("HintCI_"):
            if "HintCI_Items[0]" not in sc.objects:
                panels.hint_board(sc)
            continue
        if re.match(r"CI_Gallery0[123]$", g):
            panels.gallery_page(sc, g, sc.slots[g])
            continue
        closeup(sc, g)


def closeup(sc, g):
    ss = sorted(set(sc.slots[g]) | {0})
    frame = sc.frame_of(g, next((t for pat, t in TITLES if re.match(pat, g)), g))
    vs = sorted(sc.views.get(g, set()) - {0})
    owner = {}
    current = None
    for s in ss[1:]:
        if s in vs:
            current = s
        # Slots no opener names (a socket button only its re-enabler shows)
        # go with the view numbered just below them.
        owner[s] = None if s in vs else sc.view_of.get((g, s), current)
    loose = [s for s in ss[1:] if owner[s] is None and s not in vs]
    for s, pos in zip(loose, grid_positions(len(loose), 6, 168, 60, 660)):
        sc.slot_obj(g, s, pos, (160, 54), frame["name"])
    top_after_loose = 660 - 60 * ((len(loose) + 5) // 6) - 20
    for v in vs:
        vo = sc.slot_obj(g, v, (0, top_after_loose - 560), (980, 1100), frame["name"], fill="#2a3448c0")
        vo["visual"]["label"] = ""
        vo["active"] = False  # its opener shows it; two views never show at once
        sc.add({"name": "%s[%d] title" % (g, v), "pos": [0, 520], "size": [900, 50],
                "visual": {"text": slot_label(g, v) + " – view", "font_size": 28, "color": "#d0d8e8"}},
               vo["name"])
        inner = [s for s in ss[1:] if owner[s] == v and s != v]
        for s, pos in zip(inner, grid_positions(len(inner), 5, 190, 84, 440)):
            sc.slot_obj(g, s, pos, (180, 76), vo["name"])
