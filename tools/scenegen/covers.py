"""Full-screen covers come last: they cover, and stop taps."""
from .tables import COVER_GROUP, MUSIC_GROUP, W, H


def place(sc):
    for g in sorted(sc.slots):
        if not COVER_GROUP.search(g) or MUSIC_GROUP.search(g):
            continue
        for s in sorted(set(sc.slots[g])):
            o = sc.slot_obj(g, s, (0, 0), (W, H), None, fill="#000000d8", blocks=True)
            o["visual"]["font_size"] = 36
