"""The lock close-ups, their wheels and the nine switches."""
import re

from .model import grid_positions


def place_closeups(sc):
    """Every lock close-up sits in one shared frame, CI_Ans01[0], which is
    slot 0 of all fifteen lock groups: the shared close control hides that
    frame and every lock's view [1]. A lock's view starts hidden, so opening
    one lock shows that lock alone. In the view: the closed look [4] and the
    open look [5] in one place, the code panel [3] holding the wheels (the
    room-gate locks 07 to 10 cover it with their opener [7] until it is
    tapped), and the lock's other looks."""
    frame = sc.frame_of("CI_Ans01", "Code lock")
    locks = sorted(g for g in sc.slots if re.match(r"CI_Ans\d\d$", g))
    for g in locks:
        sc.groups.setdefault(g, {})[0] = frame["name"]
        n = int(g[6:])
        view = sc.slot_obj(g, 1, (0, -30), (980, 1380), frame["name"], fill="#2a3448")
        view["active"] = False
        view["visual"]["label"] = ""
        sc.add({"name": "%s[1] title" % g, "pos": [0, 640], "size": [900, 50],
                "visual": {"text": "Lock %02d" % n, "font_size": 30, "color": "#d0d8e8"}}, view["name"])
        others = [s for s in sorted(sc.slots[g]) if s not in (0, 1, 3, 4, 5, 7)]
        for s in sorted(set(sc.slots[g]) - {0, 1}):
            if s == 3:
                o = sc.slot_obj(g, 3, (0, 60), (940, 560), view["name"], fill="#34405a")
                o["visual"]["label"] = ""
                sc.add({"name": "%s[3] title" % g, "pos": [0, 240], "size": [900, 40],
                        "visual": {"text": "code panel", "font_size": 24, "color": "#b0b8c8"}}, o["name"])
            elif s in (4, 5):
                o = sc.slot_obj(g, s, (0, 520), (360, 70), view["name"], fill="#603030" if s == 4 else "#306030")
                o["visual"]["label"] = "Lock %02d %s" % (n, "closed" if s == 4 else "open")
            elif s == 7 and 7 <= n <= 10:
                o = sc.slot_obj(g, 7, (0, 60), (940, 560), view["name"], fill="#4a3a20")
                o["visual"]["label"] = "Lock %02d – tap to open the code panel" % n
                o["visual"]["font_size"] = 28
            else:
                k = others.index(s) if s in others else len(others)
                sc.slot_obj(g, s, (-300 + 200 * (k % 4), -420 - 90 * (k // 4)), (180, 76), view["name"])
    return frame


def wheel_host(sc, lock):
    g = "CI_Ans%02d" % lock
    return "%s[3]" % g if "%s[3]" % g in sc.objects else "%s[1]" % g


def place_wheels(sc):
    """Wheels and switches of the locks sit in their lock's code panel ([3])
    where it has one, else in its view ([1])."""
    for g in sorted(sc.slots):
        m = re.match(r"Ans(\d+)button_0$", g)
        if not m:
            continue
        host = wheel_host(sc, int(m.group(1)))
        if g == "Ans13button_0":
            # Three looks per switch share its place; one is shown at a time,
            # look 0 at the start.
            for s in sorted(set(sc.slots[g])):
                look, switch = divmod(s, 10)
                o = sc.slot_obj(g, s, (-400 + switch * 100, 20), (92, 110), host,
                                fill=["#405060", "#3f6f3f", "#5a3a3a"][look])
                o["visual"]["label"] = "%d%s" % (switch + 1, ["", " on", " off"][look])
                o["active"] = look == 0
            continue
        ss = sorted(set(sc.slots[g]) | set(range(0, 7 if m.group(1) == "15" else 5)))
        for s, pos in zip(ss, grid_positions(len(ss), 7, 120, 120, 60)):
            o = sc.slot_obj(g, s, pos, (110, 110), host, fill="#405060")
            o["active"] = True
            if s not in sc.slots[g]:  # beyond the wheels the solution reads: not shown
                o["visual"]["label"] = "spare"
                o["active"] = False


DIGITS = ["digit_%d" % d for d in range(10)]


def symbols_of(sc, lock):
    """The pictures on lock n's wheels, position 0 first: the lock's set in
    the clue data, else the ten digits."""
    data = (sc.inputs.clues or {}).get("locks", {}).get("%02d" % lock)
    return data["symbols"] if data and data.get("symbols") else DIGITS


def symbol_visual(sc, symbol, position):
    from .art import raster_of
    path = raster_of(sc, symbol)
    if path:
        return {"picture": path}
    # Not drawn yet: the position's number on a plain disc.
    return {"shape": "ellipse", "fill": "#e8dcc0", "line": "#5a4020", "label": str(position),
            "font_size": 44, "text_color": "#2a1c0c"}


def place_symbols(sc):
    """Each lock's picture list shows its wheel symbols; a wheel starts at
    position 0 and sits on a drawn rim."""
    for name, looks in sc.pictures.items():
        m = re.match(r"Ans(\d\d)buttonPicture$", name)
        if not m:
            continue
        symbols = symbols_of(sc, int(m.group(1)))
        sc.pictures[name] = [symbol_visual(sc, symbols[i % len(symbols)], i % len(symbols))
                             for i in range(len(looks))]
    for g in sorted(sc.slots):
        m = re.match(r"Ans(\d\d)button_0$", g)
        if not m or g == "Ans13button_0":
            continue
        symbols = symbols_of(sc, int(m.group(1)))
        for s, obj in sorted(sc.groups.get(g, {}).items()):
            o = sc.objects[obj]
            o["visual"] = symbol_visual(sc, symbols[0], 0)
