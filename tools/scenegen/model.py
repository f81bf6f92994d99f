"""The scene under construction and the helpers every pass shares."""
import re

from .tables import INITIAL, MEANINGS, OVERLAY_GROUP, COVER_GROUP, ROOMS, ROOM_NAMES, SECOND_ROOM_GROUPS

PALETTE = ["#2f4f6f", "#4f2f6f", "#2f6f4f", "#6f4f2f", "#6f2f3f", "#3f5f2f", "#2f5f6f", "#5f2f5f"]


def color_for(name):
    return PALETTE[sum(map(ord, name)) % len(PALETTE)]


def shape(label, fill, font=22, line="#c8c8d2", ellipse=False):
    return {"shape": "ellipse" if ellipse else "rect", "fill": fill, "line": line, "label": label,
            "font_size": font}


def pretty_handler(h):
    s = h[len("PushButton_"):] if h.startswith("PushButton_") else h
    m = re.match(r"Ans(\d+)_(\d+)$", s)
    if m:
        return "Lock %02d wheel %s" % (int(m.group(1)), m.group(2))
    m = re.match(r"Map(\d)_(\d)_?(.*)$", s)
    if m:
        return "%s – %s" % (room_of_token(m.group(1), m.group(2)), m.group(3).replace("_", " "))
    return s.replace("_", " ")


def room_of_token(f, r):
    g = "map%s_%s" % (f, r)
    return ROOM_NAMES.get(ROOMS[g][0], g) if g in ROOMS else "Room %s-%s" % (f, r)


def slot_label(group, slot):
    meaning = MEANINGS.get((group, slot))
    m = re.match(r"Ans(\d+)button_0$", group)
    if m:
        return "Lock %s wheel %d" % (m.group(1), slot + 1)
    base = "%s[%d]" % (group, slot)
    if group in ROOMS:
        base = "%s – %s" % (ROOM_NAMES[ROOMS[group][0]], base)
    if group in SECOND_ROOM_GROUPS:
        base = "%s – %s" % (ROOM_NAMES[ROOMS[SECOND_ROOM_GROUPS[group]][0]], base)
    return base + (" (%s)" % meaning if meaning else "")


def grid_positions(n, cols, cell_w, cell_h, top, left=None):
    left = -cols * cell_w / 2 + cell_w / 2 if left is None else left
    return [(left + (i % cols) * cell_w, top - (i // cols) * cell_h) for i in range(n)]


def tap_first_slot(ops):
    """The slot a handler hides or swaps before it opens anything: its own button."""
    for op in ops:
        verb, _, arg = op.partition(" ")
        if verb == "show" and arg.endswith("[0]"):
            return None
        if verb in ("hide", "picture"):
            return arg.split(" ")[0]
    return None


def home_group(ops):
    """The panel a handler works inside: one it changes without opening it."""
    opened, touched = set(), []
    for op in ops:
        verb, _, arg = op.partition(" ")
        if verb == "show" and arg.endswith("[0]"):
            opened.add(arg[:-3])
        elif verb in ("show", "hide", "picture"):
            touched.append(arg.split("[")[0])
    for g in touched:
        if OVERLAY_GROUP.match(g) and g not in opened:
            return g
    return None


def count(objs):
    return sum(1 + count(o.get("children", [])) for o in objs)


class Scene:
    """One scene being built: its objects by name, its roots in drawing
    order, and what the logic addresses in it."""

    def __init__(self, name, facts, inputs, old):
        self.name = name
        self.facts = facts
        self.inputs = inputs
        self.old = old
        self.game = name == "GameScene"
        self.objects = {}      # name -> object dict
        self.roots = []        # top-level objects, in drawing order
        self.groups = {}       # group -> {slot: object name}
        self.anim = {}
        self.tweens = []
        self.controls = {}     # handler -> object name carrying it
        self.placed = {}       # handler -> the objects its controls were put in
        self.per_parent = {}   # parent -> how many controls it holds
        self.hud_controls = []
        self.handled = set()   # groups already laid out
        self.hud_top = 880
        # The slots of each group the logic addresses, with the animation
        # handles' slots of the game scene.
        self.slots = {g: sorted(v) for g, v in facts["slots"].items()}
        self.bindings = inputs.anim_handles if self.game else []
        for h, g, s in self.bindings:
            if g != "panelMaps":
                self.slots.setdefault(g, [])
                if s not in self.slots[g]:
                    self.slots[g].append(s)
        self.methods = {m for names in facts["methods"].values() for m in names}
        self.handlers = sorted(m for m in self.methods if m.startswith("PushButton_"))
        self.views, self.view_of = {}, {}

    def add(self, obj, parent=None):
        assert obj["name"] not in self.objects, obj["name"]
        self.objects[obj["name"]] = obj
        if parent is None:
            self.roots.append(obj)
        else:
            self.objects[parent].setdefault("children", []).append(obj)
        return obj

    def initially_active(self, g, s):
        if (g, s) in INITIAL:
            return INITIAL[(g, s)]
        key = "%s[%d]" % (g, s)
        shown = self.facts["shown_first"].get(key, 0)
        hidden = self.facts["hidden_first"].get(key, 0)
        if OVERLAY_GROUP.match(g) and s == 0:
            return False  # panels and close-ups start closed
        if COVER_GROUP.search(g):
            return hidden > 0 and shown == 0  # only a cover the scene lifts at start is up
        return hidden >= shown

    def slot_obj(self, g, s, pos, size, parent, fill=None, blocks=False, visual=True):
        o = {"name": "%s[%d]" % (g, s), "pos": list(pos), "size": list(size),
             "active": self.initially_active(g, s)}
        if visual:
            o["visual"] = shape(slot_label(g, s), fill or color_for(g), 20 if size[0] < 300 else 26)
        if blocks:
            o["blocks_taps"] = True
        if (g, s) in self.inputs.music:
            o["music"] = "audio/" + self.inputs.music[(g, s)]
        self.add(o, parent)
        self.groups.setdefault(g, {})[s] = o["name"]
        return o

    def frame_of(self, g, title):
        """The frame [0] of a panel or close-up, closed, with its heading."""
        frame = self.slot_obj(g, 0, (0, 60), (1040, 1560), None, fill="#202838", blocks=True)
        frame["visual"]["label"] = ""
        frame["active"] = False  # every panel and close-up starts closed
        self.add({"name": g + " title", "pos": [0, 730], "size": [900, 60],
                  "visual": {"text": title, "font_size": 34, "color": "#ffffff"}}, frame["name"])
        return frame

    def parent_of(self, name):
        def walk(objs, parent):
            for o in objs:
                if o["name"] == name:
                    return parent
                r = walk(o.get("children", []), o["name"])
                if r:
                    return r
            return None
        return walk(self.roots, None) or "Controls"

    def control_of(self, handler):
        for o in self.objects.values():
            if handler in o.get("on_tap", []):
                return o["name"]
        return None
