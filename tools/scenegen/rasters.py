"""How large each drawn fixture is rasterised: at the largest size any
scene shows it, so no room carries pictures far larger than they are drawn
(a backdrop's fixtures are shown at a third of their drawn size) and no
close-up blows a small raster up. Written to assets/art/raster_zoom.json,
which the build (cmake/art.cmake) reads; the rooms' backdrops keep their
own rule there."""
import json
import math
import os

FAMILIES = ("fixtures/", "closeups/")
STEP = 0.25
LOWEST, HIGHEST = 0.25, 2.0


def shown_sizes(docs):
    """{svg file: largest (w, h) any object of the scenes draws it at}."""
    out = {}

    def walk(objs):
        for o in objs:
            pic = o.get("visual", {}).get("picture", "")
            if pic.startswith("art/png/") and pic.endswith(".png"):
                f = pic[len("art/png/"):-4] + ".svg"
                w, h = o.get("size", [0, 0])
                old = out.get(f, (0, 0))
                out[f] = (max(old[0], w), max(old[1], h))
            walk(o.get("children", []))

    for doc in docs:
        walk(doc["objects"])
        for looks in doc.get("picture_lists", {}).values():
            for v in looks:
                if v and v.get("picture"):
                    f = v["picture"][len("art/png/"):-4] + ".svg"
                    out.setdefault(f, (1e9, 1e9))  # size unknown: keep it whole
    return out


def zoom_table(docs, art):
    sizes = shown_sizes(docs)
    table = {}
    for entry in art.values():
        f = entry["file"]
        if not f.startswith(FAMILIES) or f not in sizes:
            continue
        cw, ch = entry["size"]
        w, h = sizes[f]
        ratio = max(w / cw, h / ch)
        # A tenth larger than the raster is drawn smoothly enough.
        zoom = min(HIGHEST, max(LOWEST, math.ceil((ratio - 0.1) / STEP - 1e-9) * STEP))
        if zoom != 1:
            table[f] = zoom
    return dict(sorted(table.items()))


def write(path, docs, art):
    text = json.dumps(zoom_table(docs, art), indent=1) + "\n"
    with open(path + ".tmp", "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(path + ".tmp", path)
