"""Writes the game's art sources (SVG) and their catalogue.

    python3 tools/art/build.py [OUT_DIR]

OUT_DIR defaults to assets/art/src. Running it again writes the same
files byte for byte."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import items  # noqa: E402

FAMILIES = []


def family(fn):
    FAMILIES.append(fn)
    return fn


@family
def item_family():
    for num in range(1, 11):
        for v in "AB":
            what = items.WHAT[num][0 if v == "A" else 1]
            yield f"items/item{num:02d}_{v}", items.item(num, v), what
        yield (f"items/item{num:02d}_empty", items.empty_slot(num),
               f"the item bar's empty place for item {num:02d}: its outline pressed in")
    yield "items/slot_empty", items.empty_slot(), "the item bar's empty place, plain"


def load_more():
    # further families live in their own modules and register here
    for mod in ("ui", "symbols", "fixtures", "rooms", "medals", "title", "endings", "icon", "closeups"):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), mod + ".py")
        if os.path.exists(path):
            m = __import__(mod)
            FAMILIES.append(m.entries)


def build(out):
    load_more()
    catalog = {}
    written = set()
    for fam in FAMILIES:
        for rel, doc, what in fam():
            ident = rel.split("/", 1)[1]
            if ident in catalog:
                raise SystemExit(f"two pictures share the id {ident}")
            file = rel + ".svg"
            full = os.path.join(out, file)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            text = doc.text()
            old = None
            if os.path.exists(full):
                with open(full, encoding="utf-8") as fh:
                    old = fh.read()
            if old != text:
                with open(full, "w", encoding="utf-8", newline="\n") as fh:
                    fh.write(text)
            written.add(file)
            catalog[ident] = {"file": file, "size": [doc.w, doc.h], "what": what}
    # sources no generator writes any more are stale
    for root, _, files in os.walk(out):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), out).replace(os.sep, "/")
            if rel.endswith(".svg") and rel not in written:
                os.remove(os.path.join(root, f))
    text = json.dumps(dict(sorted(catalog.items())), indent=1, ensure_ascii=False) + "\n"
    with open(os.path.join(out, "catalog.json"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)
    return catalog


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "art", "src")
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else default)
    cat = build(out)
    print(f"{len(cat)} pictures in {out}")
