"""The rooms on the room panel: one picture per room, holding every slot of
its group (and of its second group) in one grid."""
from .model import grid_positions, shape
from .tables import ROOMS, ROOM_NAMES, SECOND_ROOM_GROUPS


def place(sc):
    if not sc.game:
        return
    sc.add({"name": "panelMaps", "pos": [0, 0], "size": [0, 0], "animator": {}})
    for g, (room, (px, py)) in ROOMS.items():
        rname = ROOM_NAMES[room]
        sc.add({"name": rname, "pos": [-px, -py], "size": [1060, 1500],
                "visual": shape(rname, "#1c2230", 34, "#5a6a8a")}, "panelMaps")
        sc.add({"name": rname + " label", "pos": [0, 820], "size": [900, 60],
                "visual": {"text_key": "room.%d" % room, "font_size": 40, "color": "#e0e6f0"}}, rname)
        groups_here = [g] + [a for a, b in SECOND_ROOM_GROUPS.items() if b == g]
        cells = []
        for gg in groups_here:
            for s in sorted(sc.slots.get(gg, [])):
                cells.append((gg, s))
            sc.handled.add(gg)
        for (gg, s), pos in zip(cells, grid_positions(len(cells), 6, 172, 78, 540)):
            sc.slot_obj(gg, s, pos, (164, 70), rname)
