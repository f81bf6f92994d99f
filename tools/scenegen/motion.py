"""Animation players and tweens: every clip and tween id the logic plays,
on the object its handle drives."""
from .model import shape


def make_clip(name):
    n = name.lower()
    if n.endswith("stop") or "stop_" in n or n.startswith("stop"):
        a = 0.45 if "open" in n else 1.0
        return {"duration": 0, "tracks": {"alpha": [[0, a]], "scale": [[0, 1]]}}
    if "open" in n or "fall" in n or "_d" in n[-3:] or "_u" in n[-3:]:
        return {"duration": 1, "tracks": {"alpha": [[0, 1], [1, 0.45]], "scale": [[0, 1], [0.5, 1.06], [1, 1]]}}
    if "close" in n:
        return {"duration": 1, "tracks": {"alpha": [[0, 0.45], [1, 1]]}}
    return {"duration": 0.6, "tracks": {"scale": [[0, 1], [0.3, 1.1], [0.6, 1]]}}


def default_clip():
    return {"duration": 1.2, "tracks": {"rotation": [[0, 0], [0.3, 4], [0.6, -4], [0.9, 2], [1.2, 0]]}}


def place_players(sc):
    clips = sc.facts["clips"]
    bound = {h: ("panelMaps" if g == "panelMaps" else "%s[%d]" % (g, s)) for h, g, s in sc.bindings}
    for h in sorted(set(clips) | set(bound)):
        target = bound.get(h)
        if target is None:
            target = "Player " + h
            sc.add({"name": target, "pos": [0, -400 + 40 * (len(sc.anim) % 10)], "size": [300, 36],
                    "visual": shape(h, "#304030", 18)}, None)
        names = clips.get(h, [])
        if h == "MapMove01":
            # The panel carries every room: its clips only fade it, so the
            # position the logic sets is never fought over. The room is
            # drawn 0.5 s after the tap: the panel is dark by then and
            # brightens on the new room.
            anim = {"clips": {c: {"duration": 0.9, "tracks": {"alpha": [[0, 1], [0.45, 0], [0.55, 0], [0.9, 1]]}}
                              for c in names if c}}
        else:
            anim = {"clips": {c: make_clip(c) for c in names if c}}
        anim["clips"]["Idle"] = {"duration": 0, "tracks": {"scale": [[0, 1]]}}
        if "" in names or h in bound:
            anim["clips"]["Default"] = default_clip() if h != "MapMove01" else anim["clips"]["Idle"]
            anim["default"] = "Default"
        merged = sc.objects[target].get("animator", {})
        merged.setdefault("clips", {}).update(anim["clips"])
        if "default" in anim:
            merged["default"] = anim["default"]
        sc.objects[target]["animator"] = merged
        sc.anim[h] = target


def place_tweens(sc):
    tween_targets = {}
    for h, ops in sc.facts["tap_ops"].items():
        for op in ops:
            if op.startswith("tween "):
                tween_targets.setdefault(op[6:], sc.controls.get(h) or sc.control_of(h))
    for t in sorted(sc.facts["tweens"]):
        target = tween_targets.get(t)
        if not target:
            target = "Tween " + t
            sc.add({"name": target, "pos": [0, -300], "size": [0, 0]}, None)
        n = t.lower()
        if "tap" in n:
            tracks = {"scale": [[0, 1], [0.12, 1.18], [0.3, 1]]}
        elif "fade" in n:
            tracks = {"alpha": [[0, 1], [0.6, 0.3]]}
        elif "up" in n:
            tracks = {"y": [[0, 0], [2, 400]]}
        else:
            tracks = {"y": [[0, 0], [0.6, 40]]}
        sc.tweens.append({"id": t, "target": target, "delay": 0, "tracks": tracks})
