"""The rooms as drawn places: every door, box, gate, stand, socket and eye
of a room stands at its own spot on the room's wall or floor, each of its
looks (closed, open, holding the treasure A or the copy B) a picture laid
at that same spot, and the room's controls are the fixtures themselves or
clear hit areas over them.

Coordinates are the room's own: x right, y up, the middle of the
1060 x 1500 backdrop at (0, 0); its floor begins at y = -430. The move
arrows keep the edges (x beyond +-380 at mid height, the top and the foot
in the middle), the item bar lies below y = -530 and the upper bar above
y = 662, so the fixtures stand within those.

The moving pieces of a fixture (door leaves, wall courses, box doors) go
under the slot of the look they belong to, so hiding the closed doors hides
their leaves too; the slot names, handles and clips stay as they are."""
import re

from .art import raster_of
from .tables import ROOM_NAMES

CLEAR = {"shape": "rect", "fill": "#00000000", "line": "#00000000"}
MIN = 144


class Room:
    """One room being laid out: its object, its group and what it holds."""

    def __init__(self, sc, number, group):
        self.sc = sc
        self.name = ROOM_NAMES[number]
        self.obj = sc.objects.get(self.name)
        self.group = group
        self.decos = 0

    def ok(self):
        return self.obj is not None and "picture" in self.obj.get("visual", {})

    def slot(self, s, group=None):
        return self.sc.objects.get("%s[%d]" % (group or self.group, s))

    def size_of(self, pid, w=None, h=None):
        aw, ah = self.sc.inputs.art[pid]["size"]
        if w is None:
            w = h * aw / ah
        if h is None:
            h = w * ah / aw
        return [round(w, 1), round(h, 1)]

    def look(self, o, pid, x, y, w=None, h=None, anchor=None):
        """Object o drawn as picture pid at (x, y), its width w (or height h)
        keeping the picture's proportions."""
        if o is None or raster_of(self.sc, pid) is None:
            return None
        o["pos"] = [x, y]
        o["size"] = self.size_of(pid, w, h)
        o["visual"] = {"picture": raster_of(self.sc, pid)}
        if anchor:
            o["anchor"] = anchor
        return o

    def hole(self, o):
        """A look the room does not draw: no picture, out of sight."""
        if o is not None:
            o["visual"] = dict(CLEAR)

    def deco(self, pid, x, y, w=None, h=None, under=None):
        """A picture of the room that never changes (an archway, an open
        box's inside, a pedestal), drawn under every look of the room."""
        path = raster_of(self.sc, pid)
        if path is None:
            return None
        self.decos += 1
        o = {"name": "%s %s %d" % (self.name, pid, self.decos), "pos": [x, y], "size": self.size_of(pid, w, h),
             "visual": {"picture": path}}
        self.sc.objects[o["name"]] = o
        kids = self.obj.setdefault("children", [])
        kids.insert(self.first_slot_index(), o)
        return o

    def first_slot_index(self):
        kids = self.obj.get("children", [])
        for i, c in enumerate(kids):
            if not c["name"].startswith(self.name + " "):
                return i
        return len(kids)

    def control(self, handler, x, y, w, h, pid=None):
        """The room's control for a handler: a fixture picture, or a clear
        hit area over the looks that show the fixture's state."""
        o = self.sc.objects.get("Control " + handler[len("PushButton_"):])
        if o is None:
            return None
        o["pos"] = [x, y]
        if pid and raster_of(self.sc, pid):
            o["size"] = self.size_of(pid, w, None)
            if o["size"][1] < h:
                o["size"] = self.size_of(pid, None, h)
            o["visual"] = {"picture": raster_of(self.sc, pid)}
        else:
            o["size"] = [max(w, MIN), max(h, MIN)]
            o["visual"] = dict(CLEAR)
        return o

    def hit(self, o, w, h):
        """A slot that is itself a control: a clear hit area of at least
        the minimum size."""
        if o is not None:
            o["size"] = [max(w, MIN), max(h, MIN)]
            o["visual"] = dict(CLEAR)

    def under(self, child, parent):
        """Moves look child under look parent, keeping where it stands."""
        if child is None or parent is None:
            return
        self.obj["children"].remove(child)
        child["pos"] = [child["pos"][0] - parent["pos"][0], child["pos"][1] - parent["pos"][1]]
        parent.setdefault("children", []).append(child)

    def before(self, first, other):
        """Draws look first before (under) look other."""
        kids = self.obj["children"]
        if first in kids and other in kids and kids.index(first) > kids.index(other):
            kids.remove(first)
            kids.insert(kids.index(other), first)

    def to_front_of_slots(self, o):
        """A control drawn under the room's looks (behind a wall that must
        cover it until it opens)."""
        kids = self.obj["children"]
        if o in kids:
            kids.remove(o)
            kids.insert(self.first_slot_index(), o)

    def held(self, slots, item, x, y, w):
        """The A and B looks of a socket: item's treasure and copy at the
        socket's spot."""
        for s, v in zip(slots, "AB"):
            self.look(self.slot(s), "item%02d_%s" % (item, v), x, y, w)


def place(sc):
    endings(sc)
    if not sc.game or not sc.inputs.art:
        return
    sc.laid_out = set()
    for n in range(1, 5):
        first_floor(sc, n)
    box_room(sc)
    for n in range(9, 13):
        gate_room(sc, n)
    switch_room(sc)
    great_hall(sc)
    motion(sc)
    tweens(sc)
    closeups(sc)
    locks(sc)
    # The move cover only stops taps while a move is under way: the rooms'
    # own covers do the fading.
    # The arrows' markers are drawn by the arrows themselves.
    for s in (11, 12):
        marker = sc.objects.get("MoveButton[%d]" % s)
        if marker is not None:
            marker["visual"] = dict(CLEAR)
    move_cover = sc.objects.get("screenFade[1]")
    if move_cover is not None:
        move_cover["visual"] = dict(CLEAR)
    # The rooms are known by their looks; their working names stay unseen
    # (under the upper bar, which shows the room through it).
    for name in sorted(sc.laid_out) + ["Box room view %d" % v for v in (2, 3, 4)]:
        label = sc.objects.get(name + " label")
        if label is not None:
            label["active"] = False


def hide_rest(r, keep):
    """Every look of the room not drawn here stays out of sight."""
    for c in r.obj.get("children", []):
        if c["name"] in keep or c.get("on_tap") or "picture" in c.get("visual", {}):
            continue
        if c.get("visual", {}).get("shape"):
            c["visual"] = dict(CLEAR)


def door_spot(r, x, y, w, g=None):
    """The centre doors: the open archway under everything, the closed
    doors as two leaves under the closed look, the gate's grid in front."""
    arch = r.deco("doors_open", x, y, w)
    aw, ah = arch["size"]
    k = aw / 440.0
    top = y + ah / 2 - 10 * k
    leaf_h = 610 * k
    cy = top - leaf_h / 2
    doors = r.slot(7, g)
    if doors is not None:
        doors["pos"], doors["size"] = [x, cy], [380 * k, leaf_h]
        r.hole(doors)
        for s, pid, edge, anchor in ((8, "doorleaf_l", x - aw / 2 + 30 * k, [0, 0.5]),
                                     (9, "doorleaf_r", x + aw / 2 - 30 * k, [1, 0.5])):
            leaf = r.look(r.slot(s, g), pid, edge, cy, 200 * k, leaf_h, anchor)
            r.under(leaf, doors)
    r.look(r.slot(10, g), "portcullis_arch", x, cy, 380 * k, leaf_h)
    return arch


def sliding_wall(r, closed, pieces, x, y, w):
    """A sliding wall: its dark opening drawn on the wall, the closed look
    holding the three courses that slide aside."""
    r.deco("wall_open", x, y, w)
    o = r.slot(closed)
    if o is None:
        return
    h = w * 600 / 360.0
    o["pos"], o["size"] = [x, y], [w, h]
    r.hole(o)
    for k, s in enumerate(pieces):
        piece = r.look(r.slot(s), "wallpiece_%d" % (k + 1), x, y + h / 3 - k * h / 3, w, h / 3)
        r.under(piece, o)


def first_floor(sc, n):
    g = "map1_%d" % n
    r = Room(sc, n, g)
    if not r.ok():
        return
    sc.laid_out.add(r.name)
    # The centre wall: the doors and their gate, the gate's lock above.
    door_spot(r, 0, -150, 330)
    r.control("PushButton_Map1_%d_Ans%02d" % (n, n + 6), 0, 200, 150, 150, "lockpanel_closed")
    r.control("PushButton_Map1_%d_WallTop" % n, 0, 410, 202, MIN, "plaque")
    # The left wall: its slab over a dark opening, the niche above it.
    sliding_wall(r, 15, (16, 17, 18), -270, 170, 200)
    r.control("PushButton_Map1_%d_WallLeft" % n, -270, 170, 200, 333)
    r.deco("niche_%02d" % n, -270, 440, 144)
    r.control("PushButton_Map1_%d_Item%02dB" % (n, n), -270, 440, 144, 168)
    r.held((22, 23), n, -270, 430, 86)
    # The key box on the floor, its code lock on the wall above it.
    for s, pid in ((1, "keybox_closed"), (2, "keybox_open")):
        r.look(r.slot(s), pid, -265, -330, 210)
    r.control("PushButton_Map1_%d_Box01" % n, -265, -330, 210, 171)
    r.control("PushButton_Map1_%d_Ans%02d" % (n, n), -265, -130, 150, 150, "lockpanel_closed")
    # The right wall: its slab, and below it the stone lion whose eye
    # takes the room's stone; asleep while the wall is shut.
    sliding_wall(r, 11, (12, 13, 14), 270, 170, 200)
    r.look(r.slot(4), "eye_socket_%d" % n, 270, -250, 220)
    r.look(r.slot(5), "eye_socket_%d_awake" % n, 270, -250, 220)
    r.held((20, 21), n, 270 + 22, -250 + 8, 56)
    r.control("PushButton_Map1_%d_WallRight" % n, 270, -250, 220, 220)
    r.control("PushButton_Map1_%d_Que%02d" % (n, n), 270, 440, 202, MIN, "plaque")
    hide_rest(r, ())


def box_room(sc):
    r = Room(sc, 5, "map2_1")
    if not r.ok():
        return
    sc.laid_out.add(r.name)
    # The box with four eyes, standing in the middle of the first view:
    # everything of it goes under the box, which rises as a whole.
    x, y, w = 0, -130, 460
    box = r.look(r.slot(2), "eyebox_4", x, y, w)
    if box is None:
        return
    k = w / 560.0
    h = 620 * k

    def at(px, py):
        return [x - w / 2 + px * k, y + h / 2 - py * k]

    for i, (px, py) in enumerate([(120, 160), (440, 160), (120, 240), (440, 240)]):
        eye = r.look(r.slot(3 + i), "eye_closed", *at(px, py), w=120 * k)
        r.under(eye, box)
    sx, sy = at(280, 415)
    seal = r.slot(7)
    if seal is not None:
        r.look(seal, "seal_recess", sx, sy, 150)
        r.under(seal, box)
    r.held((8, 9), 10, sx, sy, 110)
    r.under(r.slot(8), box)
    r.under(r.slot(9), box)
    # The doors belong to the look shown while they are shut ([10]), so
    # once they have swung open and the socket is ready they are out of
    # the way, also in a game resumed with the doors open.
    shut = r.slot(10)
    if shut is not None:
        r.hole(shut)
        shut["pos"], shut["size"] = [x, sy], [244 * k, 234 * k]
        r.under(shut, box)
    for s, pid, px, anchor in ((12, "boxdoor_l", 158, [0, 0.5]), (11, "boxdoor_r", 402, [1, 0.5])):
        d = r.look(r.slot(s), pid, at(px, 0)[0], sy, 122 * k, 234 * k, anchor)
        r.under(d, box)
        if d is not None and shut is not None:
            box["children"].remove(d)
            d["pos"] = [d["pos"][0] - shut["pos"][0], d["pos"][1] - shut["pos"][1]]
            shut.setdefault("children", []).append(d)
    hide_rest(r, ())


def gate_room(sc, n):
    g = "map3_%d" % (n - 8)
    item = n - 3
    r = Room(sc, n, g)
    if not r.ok():
        return
    sc.laid_out.add(r.name)
    tag = "Map3_%d" % (n - 8)
    # The centre wall: two halves that part up and down in front of the
    # inner gate's two halves, which slide aside; the dark way behind.
    cx, cy, w = 0, -110, 300
    r.deco("wallhalf_open", cx, cy, w)
    hh = w * 320 / 500.0
    for s, pid, x, anchor in ((14, "innergate_l", cx - w / 2, [0, 0.5]), (15, "innergate_r", cx + w / 2, [1, 0.5])):
        r.look(r.slot(s), pid, x, cy, w / 2, 2 * hh, anchor)
    r.look(r.slot(11), "wallhalf_top", cx, cy + hh / 2, w)
    r.look(r.slot(12), "wallhalf_bottom", cx, cy - hh / 2, w)
    for s in (11, 12):
        for t in (14, 15):
            r.before(r.slot(t), r.slot(s))
    # The glass case above the wall, the key socket and the lock beside
    # the shield.
    r.deco("glasscase_%02d" % item, 0, 236, MIN)
    r.control("PushButton_%s_WallC_Item%02dA" % (tag, item), 0, 236, MIN, 165)
    r.held((19, 20), item, 0, 226, 100)
    r.deco("keyplate", -270, 330, 150)
    r.control("PushButton_%s_WallTop" % tag, -270, 330, 150, 150)
    r.held((21, 22), 5, -270, 330, 96)
    r.control("PushButton_%s_Ans%02d" % (tag, n + 2), 270, 330, 150, 150, "lockpanel_closed")
    side = -270 if n != 11 else 270
    r.control("PushButton_%s_Wall%s" % (tag, "Left" if n != 11 else "Right"), side, 110, 202, MIN, "plaque")
    # The box stand (out once the lock is solved) on the left of the floor,
    # the loose copy on the right.
    r.look(r.slot(16), "stand_%02d" % item, -270, -290, 170)
    r.control("PushButton_%sBox_Use%02d_1" % (tag, item), -270, -290, 170, 196)
    r.held((17, 18), item, -270, -262, 84)
    loose = r.slot(4)
    if loose is not None and raster_of(sc, "item%02d_B" % item):
        r.look(loose, "item%02d_B" % item, 215 if n == 12 else 270, -340, 150)
    if n == 12:
        # Room 12's chest: its closed look lifts off the open one.
        r.look(r.slot(25), "box_open", 380, -310, 170)
        r.look(r.slot(23), "box_closed", 380, -310, 170)
        r.before(r.slot(25), r.slot(23))
    hide_rest(r, ())


def switch_room(sc):
    r = Room(sc, 14, "map4_1")
    if not r.ok():
        return
    sc.laid_out.add(r.name)
    # Three iron boxes: the two locked ones on the floor, the key box over
    # the key stand; each box's door is its closed look over the open one.
    for s, handler, x, y in ((14, "BoxL01", -270, -260), (15, "BoxR01", 270, -260), (13, "BoxC01", 0, -10)):
        r.deco("ironbox_open", x, y, 190)
        r.look(r.slot(s), "ironbox_closed", x, y, 190)
        r.control("PushButton_Map4_1_" + handler, x, y, 190, 154)
    r.deco("keystand", 0, -300, 150)
    r.control("PushButton_Map4_1_Use05_1", 0, -300, 150, 213)
    r.held((16, 17), 5, 0, -238, 72)
    # The three plaques in a row under the iron rail, the middle one clear
    # of the way up above it.
    for handler, x in (("WallLeft", -290), ("WallTop", 0), ("WallRight", 290)):
        r.control("PushButton_Map4_1_" + handler, x, 425, 202, MIN, "plaque")
    hide_rest(r, ())


PEDESTALS = {1: (-425, -330), 2: (-275, -330), 3: (-425, -110), 4: (-275, -110),
             6: (275, -330), 7: (425, -330), 8: (275, -110), 9: (425, -110)}


def great_hall(sc):
    r = Room(sc, 15, "map5_1")
    if not r.ok():
        return
    sc.laid_out.add(r.name)
    # The eight offering pedestals, four each side; the socket button of
    # each is a clear area over it, the offering lies on its top.
    for item, (x, y) in PEDESTALS.items():
        r.deco("pedestal_%02d" % item, x, y, 110)
        r.hit(r.slot(item), 144, 180)
        if r.slot(item) is not None:
            r.slot(item)["pos"] = [x, y]
        r.held((30 + item, 40 + item), item, x, y + 42, 74)
    # The big wall high in the middle, the seal's socket behind it; its
    # halves slide apart into the walls beside it.
    wx, wy, ww = 0, 170, 380
    wh = ww * 920 / 1080.0
    r.deco("bigwall_open", wx, wy, ww)
    seal = r.slot(12)
    if seal is not None:
        r.deco("seal_recess", wx, wy, 160)
        r.hit(seal, 160, 160)
        seal["pos"] = [wx, wy]
    r.held((40, 50), 10, wx, wy, 110)
    for s, pid in ((26, "bigwall_l"), (21, "bigwall_r")):
        half = r.look(r.slot(s), pid, 0, wy, ww / 2, wh)
        if half is not None:
            half["anchor"] = [0, 0.5] if s == 26 else [1, 0.5]
            half["pos"] = [wx - ww / 2, wy] if s == 26 else [wx + ww / 2, wy]
    # The way out under it: the exit gate, open sky behind.
    r.deco("exitgate_open", 0, -150, 200)
    r.look(r.slot(51), "exitgate_closed", 0, -150, 200)
    r.control("PushButton_Map5_1_ExitCheck", 0, -150, 200, 256)
    # The key socket and the hall's lock either side of the big wall, the
    # question above it, the two messages on the drapes.
    r.deco("keyplate", -270, 120, 150)
    r.control("PushButton_Map5_1_Use05_10", -270, 120, 150, 150)
    r.held((35, 45), 5, -270, 120, 92)
    r.control("PushButton_Map5_1_Ans15", 270, 120, 150, 150, "lockpanel_closed")
    r.control("PushButton_Map5_1C_Que15", 0, 430, 202, MIN, "plaque")
    r.control("PushButton_Map5_1L_Messege01", -390, 410, 202, MIN, "plaque")
    r.control("PushButton_Map5_1R_Messege01", 390, 410, 202, MIN, "plaque")
    hide_rest(r, ())


# ---------------------------------------------------------------- motion
#
# The clips of a room's moving pieces, written once the pieces stand where
# they are drawn (a clip's values are absolute: its x and y are the piece's
# own place). The clip names are the logic's; what they move is the room's.

SWING = 1.2   # a door or a box door swinging
SLIDE = 1.6   # a wall course sliding into its pocket
LIFT = 2.0    # a gate or a wall half going up or down


def clip(d, **tracks):
    return {"duration": d, "tracks": {k: v for k, v in tracks.items()}}


def set_clips(o, clips, default=None):
    """Gives object o these clips (by the logic's names); the default clip,
    if the logic plays one, is the one named."""
    if o is None:
        return
    anim = o.setdefault("animator", {"clips": {}})
    for name, c in clips.items():
        if name:  # the logic's unnamed clip is the default one
            anim["clips"][name] = c
    if default is not None:
        anim["clips"]["Default"] = clips[default]
        anim["default"] = "Default"


def hinge(o, opening, closing, default=None, d=SWING):
    """A leaf on a hinge at its outer edge (its anchor): opening it turns it
    edge-on, so it narrows to a sliver; closing brings it back."""
    if o is None:
        return
    c = {}
    for name in opening:
        c[name] = clip(d, scale_x=[[0, 1], [d * 0.3, 0.8], [d, 0.12]])
    for name in closing:
        c[name] = clip(d, scale_x=[[0, 0.12], [d * 0.7, 0.8], [d, 1]])
    set_clips(o, c, default)


def pose(value_open, value_shut, prop, names_open=(), names_shut=()):
    return dict({n: clip(0, **{prop: [[0, value_open]]}) for n in names_open},
                **{n: clip(0, **{prop: [[0, value_shut]]}) for n in names_shut})


def pocket(o, opening, closing, delay, default=None, open_stop=(), shut_stop=()):
    """A piece that slides into the wall beside it: anchored at that edge,
    it shrinks into it, after `delay` (the courses go one after another)."""
    if o is None:
        return
    d = SLIDE + delay
    c = {}
    for name in opening:
        c[name] = clip(d, scale_x=[[0, 1], [delay, 1], [d, 0]])
    for name in closing:
        c[name] = clip(d, scale_x=[[0, 0], [delay, 0], [d, 1]])
    c.update(pose(0, 1, "scale_x", open_stop, shut_stop))
    set_clips(o, c, default)


def lid(o, opening, closing, default=None, open_stop=(), shut_stop=(), rise=36, d=0.9):
    """A closed look lifting off its open look below: it rises a little
    and fades, showing the open box under it; closing sets it back."""
    if o is None:
        return
    x, y = o["pos"]
    c = {}
    for name in opening:
        c[name] = clip(d, y=[[0, y], [d, y + rise]], alpha=[[0, 1], [d * 0.3, 1], [d, 0]])
    for name in closing:
        c[name] = clip(d, y=[[0, y + rise], [d, y]], alpha=[[0, 0], [d * 0.7, 1], [d, 1]])
    for name in open_stop:
        c[name] = clip(0, y=[[0, y + rise]], alpha=[[0, 0]])
    for name in shut_stop:
        c[name] = clip(0, y=[[0, y]], alpha=[[0, 1]])
    set_clips(o, c, default)


def settle(o):
    """An item put into a socket: it drops in and settles."""
    if o is None:
        return
    x, y = o["pos"]
    set_clips(o, {"": clip(0.5, y=[[0, y + 30], [0.35, y - 4], [0.5, y]], alpha=[[0, 0], [0.2, 1]])}, "")


def cover(o, room_obj):
    """A room's own cover over all its looks: dark as the player leaves,
    clearing as the player arrives, so a room change fades."""
    if o is None or room_obj is None:
        return
    o["pos"], o["size"] = [0, 0], list(room_obj["size"])
    o["visual"] = {"shape": "rect", "fill": "#000000", "line": "#00000000"}
    o["alpha"] = 0
    kids = room_obj["children"]
    if o in kids:
        kids.remove(o)
        kids.append(o)
    anim = o.setdefault("animator", {"clips": {}})
    for name in list(anim["clips"]):
        if name in ("Idle", "Default"):
            continue
        low = name.lower()
        if "stop" in low:
            anim["clips"][name] = clip(0.45, alpha=[[0, 1], [0.45, 0]])
        else:
            anim["clips"][name] = clip(0.45, alpha=[[0, 0], [0.45, 1]])
    anim["clips"]["Idle"] = clip(0, alpha=[[0, 0]])
    anim["clips"]["Default"] = anim["clips"]["Idle"]
    anim["default"] = "Default"


def motion(sc):
    """Every room's moving pieces, once they stand where they are drawn."""
    if not sc.game or not getattr(sc, "laid_out", None):
        return
    obj = sc.objects.get
    for n in range(1, 5):
        g = "map1_%d" % n
        hinge(obj("%s[8]" % g), [""], ["Map1C_DoopTop_Close"], "")
        hinge(obj("%s[9]" % g), [""], ["Map1C_DoorBottom_Close"], "")
        for side, first in (("L", 16), ("R", 12)):
            for k in range(3):
                o = obj("%s[%d]" % (g, first + k))
                if o is None:
                    continue
                w = o["size"][0]
                # anchored at the wall's outer edge, where its pocket is
                o["anchor"] = [0, 0.5] if side == "L" else [1, 0.5]
                o["pos"][0] = -w / 2 if side == "L" else w / 2
                default = "" if side == "R" else None
                pocket(o, ["Map1%s_Wall%d_Open" % (side, k + 1)] + ([""] if side == "R" else []),
                       ["Map1%s_Wall%d_Close" % (side, k + 1)], 0.35 * k, default)
        cover(obj("%s[0]" % g), obj(ROOM_NAMES[n]))
    # The box room: the box rises on its socket's filling; its doors swing.
    box = obj("map2_1[2]")
    if box is not None:
        x, y = box["pos"]
        set_clips(box, {"Map2_Box_Open": clip(LIFT, y=[[0, y], [LIFT, y + 110]]),
                        "Map2_Box_Close": clip(LIFT, y=[[0, y + 110], [LIFT, y]]),
                        "Map2_Box_OpenStop": clip(0, y=[[0, y + 110]]), "Map2_Box_Stop": clip(0, y=[[0, y]])})
    for s in (11, 12):
        hinge(obj("map2_1[%d]" % s), [""], ["Map2_BoxDoor_Close"], "")
    for s in (8, 9):
        settle(obj("map2_1[%d]" % s))
    cover(obj("map2_1[1]"), obj(ROOM_NAMES[5]))
    # The gate rooms: the centre wall's halves go up and down, the inner
    # gate's halves slide aside, room 12's chest opens.
    for n in range(1, 5):
        g = "map3_%d" % n
        for s, top, names in ((11, True, "Top"), (12, False, "Bott")):
            o = obj("%s[%d]" % (g, s))
            if o is None:
                continue
            x, y = o["pos"]
            h = o["size"][1]
            o["anchor"] = [0.5, 1] if top else [0.5, 0]
            o["pos"] = [x, y + h / 2 if top else y - h / 2]
            c = {"Map3_WallC_%s_Open" % names: clip(LIFT, scale_y=[[0, 1], [LIFT, 0]]),
                 "Map3_WallC_%s_Close" % names: clip(LIFT, scale_y=[[0, 0], [LIFT, 1]])}
            set_clips(o, c)
        for s, names in ((14, "L"), (15, "R")):
            pocket(obj("%s[%d]" % (g, s)), ["Map3_WallC_%s_Open" % names], ["Map3_WallC_%s_Close" % names], 0)
        cover(obj("%s[0]" % g), obj(ROOM_NAMES[8 + n]))
    lid(obj("map3_4[23]"), ["Map3_4_Box_Open"], ["Map3_4_Box_Close"], open_stop=["Map3_4_Box_OpenStop"],
        shut_stop=["Map3_4_Box_CloseStop"])
    f = obj("map3_4[25]")
    if f is not None:
        still = clip(0, alpha=[[0, 1]])
        set_clips(f, {n: still for n in ("Map3_4_BoxF_Open", "Map3_4_BoxF_Close", "Map3_4_BoxF_CloseStop")})
    # The switch room's boxes open their lids.
    lid(obj("map4_1[13]"), ["Map4_BoxC_Open01"], ["Map4_BoxC_Close01"], open_stop=["Map4_BoxC_OpenStop"],
        shut_stop=["Map4_BoxC_CloseStop"])
    for s in (14, 15):
        lid(obj("map4_1[%d]" % s), [""], [], "")
    cover(obj("map4_1[0]"), obj(ROOM_NAMES[14]))
    # The great hall: the big wall's halves slide into the walls beside it,
    # the exit gate goes up, each offering settles on its pedestal.
    for first, side in ((26, "L"), (21, "R")):
        for k in range(4):
            o = obj("map5_1[%d]" % (first + k))
            if o is None:
                continue
            if k:
                o["visual"] = dict(CLEAR)
            pocket(o, ["Map5_1Wall%s01_Open" % side], ["Map5_1Wall%s01_Close" % side], 0.2 * k,
                   open_stop=["Map5_1Wall%s01_OpenStop" % side])
    gate = obj("map5_1[51]")
    if gate is not None:
        x, y = gate["pos"]
        h = gate["size"][1]
        gate["anchor"], gate["pos"] = [0.5, 1], [x, y + h / 2]
        set_clips(gate, {"Map5_1C_Gate_Open": clip(LIFT, scale_y=[[0, 1], [LIFT, 0.04]]),
                         "Map5_1C_Gate_Close": clip(LIFT, scale_y=[[0, 0.04], [LIFT, 1]])})
    for s in list(range(31, 41)) + list(range(41, 51)):
        settle(obj("map5_1[%d]" % s))
    cover(obj("map5_1[0]"), obj(ROOM_NAMES[15]))


def tweens(sc):
    """Tweens the logic restarts on a room's pieces: the first-floor key
    box's lid as its lock opens, the gate room's box stand rising."""
    if not sc.game or not getattr(sc, "laid_out", None):
        return
    for tw in sc.tweens:
        m = tw["id"]
        k = re.match(r"Map1_(\d)_BoxOpen_(Move|Fade)$", m)
        if k and "map1_%s[1]" % k.group(1) in sc.objects:
            tw["target"] = "map1_%s[1]" % k.group(1)
            tw["tracks"] = ({"y": [[0, 0], [0.3, 6], [0.6, -4], [1, 20]]} if k.group(2) == "Move"
                            else {"alpha": [[0, 1], [0.5, 1], [1, 0]]})
            continue
        k = re.match(r"Map3_(\d)_Box_Use\d\d_1ON$", m)
        if k and "map3_%s[16]" % k.group(1) in sc.objects:
            tw["target"] = "map3_%s[16]" % k.group(1)
            tw["tracks"] = {"y": [[0, -140], [1.6, 0]], "alpha": [[0, 0], [0.4, 1]]}


# ------------------------------------------------------------- close-ups
#
# A socket's close-up: the socket drawn large in the middle of its view, on
# the wall it is set in; its button a clear area over it; the treasure and
# the copy, when they lie in it, drawn in it at the same spot.

# (group, view): (ground, socket picture, socket width, button, A, B,
#                 item, where the item sits from the socket's middle, item size)
def socket_views():
    out = {}
    for n in range(1, 5):
        out[("CI_Use%02d" % n, 1)] = ("wall_room%d" % n, "eye_socket_%d" % n, 560, 2, 3, 4, n, (56, 20), 120)
    out[("CI_Use05", 10)] = ("wall_switch", "keystand", 360, 12, 13, 15, 5, (0, 150), 170)
    for v, ground in ((60, "wall_gate"), (70, "wall_gate"), (80, "wall_gate"), (90, "wall_gate"),
                      (100, "wall_hall")):
        out[("CI_Use05", v)] = (ground, "keyplate", 420, v + 1, v + 2, v + 3, 5, (0, 0), 260)
    for v in (20, 30, 40, 50):
        out[("CI_Use05", v)] = ("keybox_inside", "keyplate", 300, v + 2, v + 4, v + 6, 5, (0, 0), 190)
    for n in range(6, 10):
        out[("CI_Use%02d" % n, 1)] = ("wall_gate", "stand_%02d" % n, 440, 4, 5, 6, n, (0, 80), 220)
    # The first floor's left-wall niches (the copy lies in it at first) and
    # the gate rooms' glass cases (the treasure stands in it at first).
    for n, v in ((1, 10), (2, 15), (3, 20), (4, 25)):
        out[("CI_map1", v)] = ("wall_room%d" % n, "niche_%02d" % n, 420, v + 3, v + 1, v + 2, n, (0, 30), 230)
    for n, v in ((6, 3), (7, 13), (8, 23), (9, 33)):
        out[("CI_map3", v)] = ("wall_gate", "glasscase_%02d" % n, 440, v + 1, v + 2, v + 3, n, (0, 16), 270)
    return out


LOOSE = {20: 2, 30: 3, 40: 4, 50: 1}  # the key boxes' loose treasure: view -> item


def closeups(sc):
    obj = sc.objects.get
    for (g, v), (ground, pid, w, button, a, b, item, (dx, dy), size) in socket_views().items():
        view = obj("%s[%d]" % (g, v))
        if view is None or raster_of(sc, pid) is None:
            continue
        if raster_of(sc, ground):
            view["visual"] = {"picture": raster_of(sc, ground)}
        box = ground == "keybox_inside"
        sx, sy = (200, -60) if box else (0, -20)
        aw, ah = sc.inputs.art[pid]["size"]
        socket = {"name": "%s[%d] socket" % (g, v), "pos": [sx, sy], "size": [w, round(w * ah / aw, 1)],
                  "visual": {"picture": raster_of(sc, pid)}}
        sc.objects[socket["name"]] = socket
        kids = view.setdefault("children", [])
        first = next((i for i, c in enumerate(kids) if c["name"].startswith(g + "[")), len(kids))
        kids.insert(first, socket)
        ix, iy = sx + dx, sy + dy
        o = obj("%s[%d]" % (g, button))
        if o is not None:
            o["pos"], o["size"] = [sx, sy], [max(MIN, min(w, 460)), max(MIN, min(socket["size"][1], 460))]
            o["visual"] = dict(CLEAR)
        for s, look in ((a, "A"), (b, "B")):
            o = obj("%s[%d]" % (g, s))
            if o is not None and raster_of(sc, "item%02d_%s" % (item, look)):
                o["pos"], o["size"] = [ix, iy], [size, size]
                o["visual"] = {"picture": raster_of(sc, "item%02d_%s" % (item, look))}
        if box:
            loose = obj("%s[%d]" % (g, v + 1))
            if loose is not None and raster_of(sc, "item%02d_A" % LOOSE[v]):
                loose["pos"], loose["size"] = [-180, -60], [300, 300]
                loose["visual"] = {"picture": raster_of(sc, "item%02d_A" % LOOSE[v])}
            for s in (v + 3, v + 5):
                o = obj("%s[%d]" % (g, s))
                if o is not None and o.get("visual", {}).get("shape"):
                    o["visual"] = dict(CLEAR)
    # Behind each first-floor room's left slab: the hollow it uncovers.
    for n, v in ((1, 5), (2, 6), (3, 7), (4, 8)):
        view = obj("CI_map1[%d]" % v)
        if view is not None and raster_of(sc, "recess_room%d" % n):
            view["visual"] = {"picture": raster_of(sc, "recess_room%d" % n)}
    # The close-ups' headings large enough to read on a phone.
    for g in sorted(sc.groups):
        title = obj("%s title" % g)
        if title is not None and re.match(r"CI_(Use\d\d|map\d|Ans01)$", g) and title.get("visual"):
            title["visual"]["font_size"] = 42
            title["size"] = [title["size"][0], max(title["size"][1], 68)]
    # The switch room's boxes seen open: a switch in each locked box (its
    # first look over its "on" look), the loose copy of the key in the
    # right one, the loose seal in the key box.
    for v, switch, look in ((5, 11, 12), (6, 13, 14)):
        view = obj("CI_map4[%d]" % v)
        if view is None or raster_of(sc, "switch_1") is None:
            continue
        if raster_of(sc, "ironbox_inside"):
            view["visual"] = {"picture": raster_of(sc, "ironbox_inside")}
        x = 160 if v == 6 else 0
        lit = {"name": "CI_map4[%d] switch on" % v, "pos": [x, -40], "size": [240, 330],
               "visual": {"picture": raster_of(sc, "switch_1")}}
        sc.objects[lit["name"]] = lit
        view.setdefault("children", []).insert(0, lit)
        o = obj("CI_map4[%d]" % look)
        if o is not None:
            o["pos"], o["size"], o["visual"] = [x, -40], [240, 330], {"picture": raster_of(sc, "switch_0")}
        o = obj("CI_map4[%d]" % switch)
        if o is not None:
            o["pos"], o["size"], o["visual"] = [x, -40], [240, 330], dict(CLEAR)
            kids = view["children"]
            kids.remove(o)
            kids.append(o)
    for name, item, x in (("CI_map4[10]", "item05_B", -200), ("CI_map4[15]", "item10_A", 0)):
        o = obj(name)
        if o is not None and raster_of(sc, item):
            o["pos"], o["size"], o["visual"] = [x, -60], [300, 300], {"picture": raster_of(sc, item)}
    # The top wall seen close: its beam and gears, and the medal in the
    # hollow of a loose brick high in the corner.
    view = obj("CI_map4[1]")
    if view is not None and raster_of(sc, "switch_top"):
        view["visual"] = {"picture": raster_of(sc, "switch_top")}
        medal = obj("CI_map4[8]")
        if medal is not None and sc.parent_of(medal["name"]) == view["name"]:
            # the hollow's middle, face pixels (165, 250) of 960 x 1200
            medal["pos"] = [round((165 - 480) * view["size"][0] / 960.0, 1),
                            round((600 - 250) * view["size"][1] / 1200.0, 1)]
    view = obj("CI_map4[7]")
    if view is not None and raster_of(sc, "ironbox_inside"):
        view["visual"] = {"picture": raster_of(sc, "ironbox_inside")}
    # A medal found in a close-up is the medal itself.
    for o in list(sc.objects.values()):
        m = re.match(r"PushButton_Collect0(\d)_Get01$", (o.get("on_tap") or [""])[0])
        if m and raster_of(sc, "medal0" + m.group(1)) and "picture" not in o.get("visual", {}) or \
                m and o.get("visual", {}).get("picture", "").endswith("button_pressed.png"):
            o["size"], o["visual"] = [200, 200], {"picture": raster_of(sc, "medal0" + m.group(1))}
    # The close-ups of the rooms end above the item bar, so the player can
    # choose what to put in while looking at the socket.
    for g in sorted(sc.groups):
        frame = obj("%s[0]" % g)
        if not re.match(r"CI_(Use\d\d|map\d)$", g) or frame is None or frame["size"] != [1040, 1560]:
            continue
        frame["pos"], frame["size"] = [frame["pos"][0], frame["pos"][1] + 100], [1040, 1360]
        for c in frame.get("children", []):
            c["pos"] = [c["pos"][0], c["pos"][1] - (120 if c["name"] == g + " title" else 100)]
    shared = obj("CI_Use05[2]")
    if shared is not None and shared.get("visual", {}).get("shape"):
        shared["visual"] = dict(CLEAR)


def endings(sc):
    """An ending's later slots carry its music and its timing, no look of
    their own: nothing of them is drawn over the ending's picture."""
    for name, o in sc.objects.items():
        m = re.match(r"Ending\dobj\[(\d+)\]$", name)
        if m and int(m.group(1)) > 0 and o.get("visual", {}).get("shape"):
            o["visual"] = dict(CLEAR)


def lock_faces(sc):
    """Run after the clues have given the wheels their symbols: the moon
    lever shows, at each of its steps, the lever pulled that far under a
    window with that step's moon."""
    name = "Ans11buttonPicture"
    looks = sc.pictures.get(name) if hasattr(sc, "pictures") else None
    if not looks:
        return
    lever = [raster_of(sc, "levermoon_%d" % k) for k in range(len(looks))]
    if all(lever):
        sc.pictures[name] = [{"picture": p} for p in lever]
        wheel = sc.objects.get("Ans11button_0[0]")
        if wheel is not None:
            wheel["visual"] = {"picture": lever[0]}


def ending_words(sc):
    """An ending's words under its people, clear of them and of the
    controls, on a dark band so they read on any sky or grass."""
    words = sc.objects.get("Ending words")
    picture = sc.objects.get("Ending picture")
    ctl = sc.objects.get("Controls")
    if words is None or picture is None or ctl is None:
        return
    # The round buttons stay round.
    for o in ctl.get("children", []):
        pic = o.get("visual", {}).get("picture", "")
        if pic.startswith("art/png/ui/") and not pic.endswith(("/button.png", "/button_pressed.png", "/button_quiet.png")):
            o["size"] = [160, 160]
    top = max(ctl["pos"][1] + o["pos"][1] + o["size"][1] / 2 for o in ctl.get("children", []))
    y = top + 24 + 125
    words["pos"], words["size"] = [0, y], [900, 230]
    band = {"name": "Ending words band", "pos": [0, y], "size": [960, 250],
            "visual": {"shape": "rect", "fill": "#0c0a08a8", "line": "#00000000"}}
    sc.objects[band["name"]] = band
    kids = picture.setdefault("children", [])
    kids.insert(kids.index(words), band)


# Wheels across the lock's face, by how many a lock has: (face size, step
# between wheels, wheels in the first row). The face's iron lies within
# x +-416 of the view's middle.
WHEEL_ROWS = {1: (300, 0, 1), 2: (190, 240, 2), 3: (190, 240, 3), 4: (180, 205, 4), 5: (150, 165, 5),
              6: (150, 165, 6), 7: (160, 190, 4)}


def wheel_row(sc, n):
    """Lock n's wheels as drums in a row (two rows for seven) across its
    code panel: each face between two ridged bands of the drum it turns
    on, so a wheel reads as a wheel that turns when tapped."""
    wheels = [o for o in (sc.objects.get("Ans%02dbutton_0[%d]" % (n, k)) for k in range(10))
              if o is not None and o.get("on_tap")]
    if not wheels or n == 13 or len(wheels) not in WHEEL_ROWS:
        return
    host = sc.parent_of(wheels[0]["name"])
    parent = sc.objects.get(host) if host else None
    if parent is None:
        return
    if n == 11:
        # The moon lever stands in the recess of its face, whole: its window
        # over its handle (its looks are set with the lock's pictures).
        wheels[0]["pos"], wheels[0]["size"] = [0, -83 - parent["pos"][1]], [440, 629]
        return
    size, step, first = WHEEL_ROWS[len(wheels)]
    rows = [wheels[:first], wheels[first:]] if len(wheels) > first else [wheels]
    band_h = round(size * 0.28)
    row_gap = size + 2 * band_h + 30
    side = raster_of(sc, "wheel_side")
    for r, row in enumerate(rows):
        y = (len(rows) - 1) * row_gap / 2 - r * row_gap
        for k, o in enumerate(row):
            x = (k - (len(row) - 1) / 2) * step
            o["pos"], o["size"] = [round(x, 1), round(y, 1)], [size, size]
            if side is None:
                continue
            kids = parent.setdefault("children", [])
            for dy, tag in ((size / 2 + band_h / 2 - 16, "top"), (-size / 2 - band_h / 2 + 16, "foot")):
                band = {"name": "%s drum %s" % (o["name"], tag), "pos": [round(x, 1), round(y + dy, 1)],
                        "size": [round(size * 0.86), band_h], "visual": {"picture": side}}
                sc.objects[band["name"]] = band
                kids.insert(kids.index(o), band)


def locks(sc):
    """The code locks' close-ups: the title of the lock on its face, the
    shut look and the opened look at the top of the face, the code panel's
    cover a shut lock to tap, the nine switches in their nine places."""
    obj = sc.objects.get
    for n in range(1, 16):
        g = "CI_Ans%02d" % n
        title = obj("%s[1] title" % g)
        if title is not None:
            # on the lock's iron face, in its gold, large enough to read on
            # a phone
            title["pos"], title["size"] = [0, 540], [820, 104]
            title.setdefault("visual", {})["color"] = "#f0d890"
            title["visual"]["font_size"] = 42
        shut, opened = obj("%s[4]" % g), obj("%s[5]" % g)
        if shut is not None:
            shut["visual"] = dict(CLEAR)
        if opened is not None and raster_of(sc, "lockpanel_open"):
            opened["pos"], opened["size"] = [0, 420], [130, 130]
            opened["visual"] = {"picture": raster_of(sc, "lockpanel_open")}
        for s in (6, 8):
            o = obj("%s[%d]" % (g, s))
            if o is not None and o.get("visual", {}).get("shape"):
                o["visual"] = dict(CLEAR)
        cover = obj("%s[7]" % g)
        if cover is not None and cover.get("on_tap") and raster_of(sc, "lockpanel_closed"):
            cover["pos"], cover["size"] = [0, 60], [420, 420]
            cover["visual"] = {"picture": raster_of(sc, "lockpanel_closed")}
        elif cover is not None and cover.get("visual", {}).get("shape"):
            cover["visual"] = dict(CLEAR)
        # The code panel is an iron plate the wheels sit on; under it, on the
        # lock's face, the lock drawn open, which shows once the panel is put
        # away: a solved lock opened again shows itself open.
        panel = obj("%s[3]" % g)
        view = obj("%s[1]" % g)
        if n != 13 and panel is not None and view is not None and raster_of(sc, "lock_codepanel") \
                and raster_of(sc, "lockpanel_open"):
            if n == 11:
                panel["pos"], panel["size"] = [0, -83], [500, 680]
            panel["visual"] = {"picture": raster_of(sc, "lock_codepanel")}
            shown = {"name": "%s[1] opened" % g, "pos": [panel["pos"][0], panel["pos"][1]], "size": [360, 360],
                     "visual": {"picture": raster_of(sc, "lockpanel_open")}}
            sc.objects[shown["name"]] = shown
            kids = view.setdefault("children", [])
            kids.insert(kids.index(panel), shown)
        elif n <= 6 and view is not None and raster_of(sc, "lock_codepanel"):
            # The box locks' wheels sit in the view itself: the same iron
            # plate lies under them, drawn as part of the face.
            plate = {"name": "%s[1] code plate" % g, "pos": [0, 0], "size": [940, 560],
                     "visual": {"picture": raster_of(sc, "lock_codepanel")}}
            kids = view.setdefault("children", [])
            first = next((k for k, o in enumerate(kids) if re.match(r"Ans\d\dbutton_0\[", o["name"])), len(kids))
            sc.objects[plate["name"]] = plate
            kids.insert(first, plate)
        echo = raster_of(sc, "echo_%02d" % n)
        if echo and view is not None:
            # under the lock's name, over its code plate (the box locks'
            # plates sit lower, the lever's recess higher)
            y, side = (384, 170) if n <= 6 else (433, 110) if n == 11 else (414, 136)
            o = {"name": "%s[1] clue echo" % g, "pos": [0, y], "size": [side, side], "visual": {"picture": echo}}
            sc.objects[o["name"]] = o
            view.setdefault("children", []).insert(0, o)
        wheel_row(sc, n)
    switch_lock(sc)


# The switch lock's face (960 x 1200) is drawn 980 x 1380 in its view.
FACE_X, FACE_Y = 980 / 960.0, 1380 / 1200.0


def face_box(x0, y0, x1, y1):
    """A box of face pixels as (pos, size) in the lock's view."""
    return ([round((x0 + x1 - 960) / 2 * FACE_X, 1), round((1200 - y0 - y1) / 2 * FACE_Y, 1)],
            [round((x1 - x0) * FACE_X, 1), round((y1 - y0) * FACE_Y, 1)])


def switch_lock(sc):
    """The switch lock's face has its places three by three; a switch and
    its two other looks stand in each (the places are 280 apart across and
    300 down the face). The switches stand on their board ([3], cut from
    the face), which the logic puts away with them once the lock is open;
    under the board the face then shows the switches as they opened it,
    one to eight off and the ninth on, with the open lock's mark."""
    obj = sc.objects.get
    panel, view = obj("CI_Ans13[3]"), obj("CI_Ans13[1]")
    board = raster_of(sc, "lock_switchboard")
    if panel is not None and board:
        panel["pos"], panel["size"] = face_box(95, 176, 865, 1100)
        panel["visual"] = {"picture": board}
    places = []
    for k in range(9):
        r, c = divmod(k, 3)
        x = (200 + 280 * c - 480) * FACE_X
        # a little low in its place, clear of the close control above
        y = (600 - 250 - 300 * r) * FACE_Y - 30
        places.append((round(x, 1), round(y, 1)))
        for look in (0, 10, 20):
            o = obj("Ans13button_0[%d]" % (k + look))
            if o is not None:
                o["pos"] = [places[k][0], round(y - (panel["pos"][1] if panel else 0), 1)]
                o["size"] = [160, 220]
    on, off, mark = raster_of(sc, "switch_1"), raster_of(sc, "switch_2"), raster_of(sc, "lockpanel_open")
    if panel is None or view is None or not (board and on and off and mark):
        return
    kids = view.setdefault("children", [])
    opened = {"name": "CI_Ans13[1] opened", "pos": [0, 0], "size": [0, 0],
              "children": [{"name": "CI_Ans13[1] opened switch %d" % (k + 1), "pos": list(p), "size": [160, 220],
                            "visual": {"picture": on if k == 8 else off}} for k, p in enumerate(places)]}
    # the open lock's mark over the crown at the foot of the face
    opened["children"].append({"name": "CI_Ans13[1] opened mark", "pos": [0, -505], "size": [140, 140],
                               "visual": {"picture": mark}})
    for o in [opened] + opened["children"]:
        sc.objects[o["name"]] = o
    kids.insert(kids.index(panel), opened)
    # The lock's name is written over the board's top edge.
    title = obj("CI_Ans13[1] title")
    if title in kids:
        kids.remove(title)
        kids.insert(kids.index(panel) + 1, title)
