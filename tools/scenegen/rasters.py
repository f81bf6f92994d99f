"""How large each picture is rasterised: at the largest size any scene draws
it, in logical pixels with its parents' scales applied, so no scene decodes
pixels it never shows. A picture is never rasterised larger than its own
ceiling: its drawn size for most pictures (a picture drawn far larger in one
place, an item in its close-up, stays at the size its artist gave it, so its
small looks stay crisp), twice that for the fixtures and close-ups (their
sockets and plates are drawn small and shown large), and half of it for the
room backdrops, which lie blurred behind everything. Written to
assets/art/raster_sizes.json ({svg: [w, h]}), which the build
(cmake/art.cmake) reads; a picture no scene draws keeps its drawn size.

The content check measures the same thing from the scenes and refuses a
raster much larger than drawn."""
import json
import math
import os


def ceiling(file):
    """How far a picture may be rasterised past its drawn (catalogue) size."""
    if file.startswith("rooms/room"):
        return 0.5
    if file.startswith(("fixtures/", "closeups/")):
        return 2.0
    return 1.0


def svg_of(picture):
    if picture.startswith("art/png/") and picture.endswith(".png"):
        return picture[len("art/png/"):-4] + ".svg"
    return None


def shown_sizes(docs):
    """{svg file: largest (w, h) any object of the scenes draws it at, its
    parents' scales applied}. A picture list's pictures are drawn in the
    places that show one of them (a lock's wheels start on their first
    symbol): each takes the largest of those places."""
    out = {}

    def note(f, w, h):
        old = out.get(f, (0, 0))
        out[f] = (max(old[0], w), max(old[1], h))

    def walk(objs, scale):
        for o in objs:
            s = scale * o.get("scale", 1)
            f = svg_of(o.get("visual", {}).get("picture", ""))
            w, h = o.get("size", [0, 0])
            if f and w > 0 and h > 0:
                note(f, w * abs(s), h * abs(s))
            walk(o.get("children", []), s)

    for doc in docs:
        walk(doc["objects"], 1)
    for doc in docs:
        for looks in doc.get("picture_lists", {}).values():
            files = [svg_of(v["picture"]) for v in looks if v and v.get("picture")]
            files = [f for f in files if f]
            shown = [out[f] for f in files if f in out]
            if not shown:
                continue  # drawn nowhere yet: each keeps its own size
            w, h = max(s[0] for s in shown), max(s[1] for s in shown)
            for f in files:
                note(f, w, h)
    return out


def size_table(docs, art):
    sizes = shown_sizes(docs)
    table = {}
    for entry in art.values():
        f = entry["file"]
        if f not in sizes:
            continue
        cw, ch = entry["size"]
        w, h = sizes[f]
        top = ceiling(f)
        # A picture drawn at another shape is rasterised at that shape.
        table[f] = [max(1, math.ceil(round(min(w, cw * top), 2))), max(1, math.ceil(round(min(h, ch * top), 2)))]
    return dict(sorted(table.items()))


def write(path, docs, art):
    rows = ['  %s: [%d, %d]' % (json.dumps(f), w, h) for f, (w, h) in size_table(docs, art).items()]
    text = "{\n" + ",\n".join(rows) + "\n}\n"
    with open(path + ".tmp", "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(path + ".tmp", path)
