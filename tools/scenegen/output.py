"""The scene file: the object tree with its controllers, the groups, players,
tweens, sound banks and picture lists."""
from .controls import check_reach
from .model import PALETTE, shape
from .tables import W, H


def place_controllers(sc):
    root = sc.add({"name": "Controllers", "pos": [0, 0], "size": [0, 0]})
    sc.controller_decl = []
    for c in sc.facts["controllers"]:
        if c["object"] not in sc.objects:
            sc.add({"name": c["object"], "pos": [0, 0], "size": [0, 0]}, root["name"])
        sc.controller_decl.append({"object": c["object"], "class": c["class"]})


def picture_lists(sc):
    """The pictures a swap can choose from: at least twelve a list."""
    pictures = {}
    for p, idx in sc.facts["pictures"].items():
        n = max(max(idx) + 1, 12)
        pictures[p] = [shape("symbol %d" % i, PALETTE[i % len(PALETTE)], 22) for i in range(n)]
    sc.pictures = pictures


def document(sc):
    bound_names = set()
    for o in sc.objects.values():
        bound_names.update(o.get("on_tap", []))
    unbound = [m for m in sorted(sc.methods) if m.startswith("PushButton_") and m not in bound_names]
    groups = {}
    for g, m in sc.groups.items():
        n = max(m) + 1
        groups[g] = [m.get(i) for i in range(n)]
    banks = {}
    for b, idx in sc.facts["sounds"].items():
        n = max(idx) + 1
        if b == "SE_UI":
            n = max(n, 21)
        banks[b] = ["audio/%s_%02d.ogg" % (b.lower(), i) for i in range(n)]
    if sc.game:
        check_reach(sc)
    # A panel that covers its siblings (the restart confirmation, the
    # language panel) is drawn after them, so it also takes their taps.
    for o in sc.objects.values():
        if "children" in o:
            o["children"].sort(key=lambda c: bool(c.get("blocks_taps")))
    return {"name": sc.name,
            "settings": sc.old.get("settings", {}),
            "size": [W, H],
            "objects": sc.roots,
            "groups": groups,
            "anim_handles": sc.anim,
            "tweens": sc.tweens,
            "sound_banks": banks,
            "picture_lists": sc.pictures,
            "controllers": sc.controller_decl,
            "unbound_handlers": unbound}
