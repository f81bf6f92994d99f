"""The tap controls. A control is either a slot object itself (the item bar,
the move controls, the sound switches, gallery entries ...) or a button put
in the panel, view or room whose slots its handler works on; handlers whose
place nothing shows sit in the strip above the item bar."""
import re

from . import locks
from .model import grid_positions, pretty_handler, shape, tap_first_slot, home_group
from .tables import (ALSO_IN, DEV_HANDLER, EXTRA_BINDINGS, LABELS, OVERLAY_GROUP, ROOMS, ROOM_NAMES,
                     fixed_slot, home_of)


def bindings_of(sc, h):
    return [h] + [x for x in EXTRA_BINDINGS.get(h, []) if x in sc.methods]


def new_control(sc, h, parent, label=None, suffix=""):
    p = sc.objects[parent]
    pw = p.get("size", [0, 0])[0] or 1000
    spare = False
    closer = h.startswith("PushButton_Close_") and parent.endswith("[0]") and OVERLAY_GROUP.match(parent)
    k = sc.per_parent.get(parent, 0)
    if not closer:
        sc.per_parent[parent] = k + 1
    if h.startswith("PushButton_Close_"):
        label = "Close"
    if closer:
        pos = (420, 730)  # top right of the frame, beside its title
    elif re.match(r"CI_Gallery0\d\[10\]$", parent):
        pos = [(436, 540), (-300, -610), (300, -610)][min(k, 2)]  # the close where the page's is
        label = label or {"PushButton_Gallery0_MoveButton_L": "< previous",
                          "PushButton_Gallery0_MoveButton_R": "next >"}.get(h)
    elif re.match(r"CI_Gallery01\[2\d\]$", parent):
        pos = (0, 0)  # the locked entry itself, filled by its control
        label = "locked"
    elif parent == "CI_Setting[2]":
        pos = (300, 480)
    elif re.match(r"CI_Ans\d\d\[[13]\]$", parent):
        # A knob beyond the lock's wheels: kept with its lock, never shown,
        # so no finger meets a control that does nothing.
        pos = (-380 + 190 * (k % 5), -170 - 74 * (k // 5))
        label = "wheel " + h.rsplit("_", 1)[1]
        spare = True
    elif parent == "CI_Setting[0]":
        pos = (-340 + (k % 3) * 340, 520 - (k // 3) * 100)
    elif parent == "CI_Setting[1]":
        pos = (-180 + 360 * k, -80)
    elif parent == "map8_1[10]":
        pos = (-p["pos"][0], -300 - p["pos"][1])  # below the result room's looks
    elif parent.endswith("[0]") and OVERLAY_GROUP.match(parent):
        pos = (-400 + 190 * (k % 5), 650 - 74 * (k // 5))  # a row under the frame's title
    elif not sc.game and parent.endswith("[0]"):
        pos = (0, -60 * k)
    elif parent in [ROOM_NAMES[r] for r, _ in ROOMS.values()]:
        pos = (-290 + (k % 3) * 290, -160 - (k // 3) * 74)
    else:
        pos = (min(pw / 2 - 90, 400), 60 - 64 * k)
    o = {"name": ("Control " + h[len("PushButton_"):] if h.startswith("PushButton_") else "Control " + h) + suffix,
         "pos": list(pos), "size": [270 if parent in ROOM_NAMES.values() else
                                    320 if parent == "CI_Setting[0]" and not closer else 170, 64],
         "visual": shape(label or LABELS.get(h, pretty_handler(h)), "#6a4a1a", 20, "#f0d080"),
         "on_tap": bindings_of(sc, h)}
    if spare:
        return None
    sc.add(o, parent)
    sc.placed.setdefault(h, set()).add(parent)
    return o


def place(sc):
    extra_bound = {x for xs in EXTRA_BINDINGS.values() for x in xs if x in sc.methods}
    for h in sc.handlers:
        if h in extra_bound:
            continue
        ops = sc.facts["tap_ops"].get(h, [])
        bind = bindings_of(sc, h)
        target = fixed_slot(h)
        if target is None and sc.game:
            home = home_of(h)
            if home == "HUD":
                sc.hud_controls.append(h)
                continue
            if home and home in sc.objects:
                new_control(sc, h, home)
                continue
        if target is None:
            target = tap_first_slot(ops)
        if target and target in sc.objects and target.endswith("[0]") and \
                (OVERLAY_GROUP.match(target) or not sc.game):
            new_control(sc, h, target, pretty_handler(h))
            continue
        if target and target in sc.objects and "on_tap" not in sc.objects[target] and \
                sc.objects[target].get("size", [0, 0])[0] > 0:
            sc.objects[target]["on_tap"] = bind
            sc.objects[target]["visual"]["line"] = "#f0d080"
            continue
        if target and target in sc.objects:
            new_control(sc, h, sc.parent_of(target))
            continue
        home = home_group(ops)
        if home and "%s[0]" % home in sc.objects:
            new_control(sc, h, "%s[0]" % home)
            continue
        lm = re.match(r"PushButton_Ans(\d+)_", h)
        if lm and "CI_Ans%02d[1]" % int(lm.group(1)) in sc.objects:
            # A press handler beyond the lock's wheels: a knob of that lock
            # only, never of the frame all locks share.
            new_control(sc, h, locks.wheel_host(sc, int(lm.group(1))))
            continue
        rm = re.match(r"PushButton_Map(\d)_(\d)", h)
        if sc.game and rm and ("map%s_%s" % rm.groups()) in ROOMS:
            new_control(sc, h, ROOM_NAMES[ROOMS["map%s_%s" % rm.groups()][0]])
            continue
        sc.hud_controls.append(h)
    # A close control that closes several panels (the sockets' close-ups,
    # the hint board's pages, the gallery's pages) sits in every one of them.
    for h in sc.handlers:
        if not h.startswith("PushButton_Close_"):
            continue
        for op in sc.facts["tap_ops"].get(h, []):
            verb, _, arg = op.partition(" ")
            if verb == "hide" and arg.endswith("[0]") and OVERLAY_GROUP.match(arg):
                frame = sc.groups.get(arg[:-3], {}).get(0)
                if frame and frame not in sc.placed.get(h, set()) and sc.objects[frame].get("blocks_taps"):
                    new_control(sc, h, frame, suffix=" (%s)" % frame)
    for h in sc.handlers:
        for parent in ALSO_IN.get(h, []) if sc.game and h in sc.methods else []:
            if parent in sc.objects:
                new_control(sc, h, parent, suffix=" (%s)" % parent)
    place_hud(sc)


def place_hud(sc):
    """Above the item bar in the game; at the foot of the other scenes, clear
    of their heading and layers."""
    if not sc.hud_controls:
        return
    upper = "UpperUI[0]" if sc.game and "UpperUI[0]" in sc.objects else None
    if upper:
        # Part of the upper interface, which the escape hides: no panel
        # opens while the escape and the result play.
        strip = sc.objects[sc.parent_of(upper)]
        ux = strip["pos"][0] + sc.objects[upper]["pos"][0]
        uy = strip["pos"][1] + sc.objects[upper]["pos"][1]
        sc.add({"name": "Controls", "pos": [-ux, -740 - uy], "size": [0, 0]}, upper)
    else:
        ctl = sc.add({"name": "Controls", "pos": [0, -740 if sc.game else -760], "size": [0, 0]})
        # Below the panels and close-ups: an open panel covers the HUD.
        sc.roots.pop()
        first_overlay = next((i for i, o in enumerate(sc.roots) if OVERLAY_GROUP.match(o["name"])),
                             len(sc.roots))
        sc.roots.insert(first_overlay, ctl)
    for i, h in enumerate(sc.hud_controls):
        x, y = grid_positions(len(sc.hud_controls), 6, 176, 50, 0)[i]
        if sc.game:
            y = -y
        o = {"name": "Control " + h[len("PushButton_"):], "pos": [x, y], "size": [170, 46],
             "visual": shape(LABELS.get(h, pretty_handler(h)), "#5a3a1a", 16, "#f0d080"),
             "on_tap": bindings_of(sc, h)}
        sc.add(o, "Controls")


def check_reach(sc):
    """Refuses content in which a player could tap a developer control: each
    one must lie inside the developer panel, and nothing else may."""
    def walk(objs, inside):
        for o in objs:
            here = inside or o["name"] == "CI_Debug[0]"
            for m in o.get("on_tap", []):
                if bool(DEV_HANDLER.match(m)) != here:
                    raise SystemExit("%s: %s %s the developer panel" % (o["name"], m, "outside" if not here else
                                                                         "is no developer control but lies in"))
            walk(o.get("children", []), here)
    walk(sc.roots, False)
