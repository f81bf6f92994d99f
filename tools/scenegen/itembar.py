"""The item bar: the empty, A and B looks of item n share a cell."""
from .model import shape


def place(sc):
    if "UI_Item" not in sc.slots and not sc.game:
        return
    sc.add({"name": "Item bar", "pos": [0, -850], "size": [1060, 120], "visual": shape("", "#101418", 20)})
    looks = sorted(set(sc.slots.get("UI_Item", [])) | set(range(1, 31)))
    for s in looks:
        if s == 0:
            continue
        item = (s - 1) % 10 + 1
        kind = ["empty", "A", "B"][(s - 1) // 10] if s <= 30 else "?"
        fill = {"empty": "#303030", "A": "#2060a0", "B": "#a06020"}.get(kind, "#444444")
        o = sc.slot_obj("UI_Item", s, (-477 + (item - 1) * 106, 0), (100, 100), "Item bar", fill=fill)
        o["visual"]["label"] = "Item %02d %s" % (item, kind)
