"""The interface strips (upper and lower bar, the title's groups), the
large layers of the title and ending scenes, the music objects and the move
controls."""
import re

from .model import grid_positions
from .tables import COVER_GROUP, LAYERS, MUSIC_GROUP, OVERLAY_GROUP


def place_strips(sc):
    for g in sorted(sc.slots):
        if g in sc.handled:
            continue
        ss = sorted(sc.slots[g])
        if MUSIC_GROUP.search(g):
            if "Music" not in sc.objects:
                sc.add({"name": "Music", "pos": [0, 0], "size": [0, 0]})
            for s in ss:
                sc.slot_obj(g, s, (0, 0), (0, 0), "Music", visual=False)
            continue
        if COVER_GROUP.search(g):
            continue  # covers go last, above everything
        if OVERLAY_GROUP.match(g):
            continue  # overlays go after the HUD
        if g == "MoveButton":
            continue
        if g == "UI_Item" or re.match(r"Ans\d+button_0$", g):
            continue
        if not sc.game and g in LAYERS:
            x, y, w, h, fill = LAYERS[g]
            for s_ in ss:
                sc.slot_obj(g, s_, (x, y - 90 * s_ if s_ else y), (w, h) if s_ == 0 else (w, 80), None, fill=fill)
            continue
        # A strip of the HUD (UpperUI, bottomUI, the title's groups ...).
        sc.add({"name": g + " strip", "pos": [0, sc.hud_top], "size": [0, 0]})
        for s, pos in zip(ss, grid_positions(len(ss), 6, 172, 64, 0)):
            sc.slot_obj(g, s, pos, (164, 58), g + " strip")
        sc.hud_top -= 64 * ((len(ss) + 5) // 6) + 10


def place_moves(sc):
    """Movement controls: [0] holds the arrows, beside, above and below the
    room's own looks and controls."""
    if "MoveButton" not in sc.slots:
        return
    ss = sc.slots["MoveButton"]
    places = {1: (-480, 0, 100, 220), 2: (480, 0, 100, 220), 3: (0, 640, 260, 70), 4: (0, -600, 260, 100),
              11: (0, 590, 200, 30), 12: (0, -510, 200, 50)}
    o = sc.slot_obj("MoveButton", 0, (0, 0), (0, 0), None, visual=False)
    for s in ss:
        if s == 0:
            continue
        x, y, w, h = places.get(s, (-470 + 60 * s, -700, 50, 50))
        sc.slot_obj("MoveButton", s, (x, y), (w, h), o["name"], fill="#806020")


def place_leftovers(sc):
    """Any group still without objects (addressed slots of unknown kind)."""
    for g in sorted(sc.slots):
        if g in sc.groups or MUSIC_GROUP.search(g) or COVER_GROUP.search(g):
            continue
        sc.add({"name": g + " strip", "pos": [0, -300], "size": [0, 0]})
        for s, pos in zip(sorted(sc.slots[g]), grid_positions(len(sc.slots[g]), 6, 172, 64, 0)):
            sc.slot_obj(g, s, pos, (164, 58), g + " strip")
