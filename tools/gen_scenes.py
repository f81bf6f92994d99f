#!/usr/bin/env python3
"""Writes the five scenes, assets/scenes/NAME.json, from declared inputs.

Runs `kingskey discover-content` (every scene's controllers on the host
without content, every method run in several states) for what the logic
addresses: group slots, animation players and clips, tweens, sound banks,
picture lists and tap handlers. The other inputs are files: the game's field
tables (src/core/game_fields.json, written by tools/gen_fields.py), the art
catalogue, the clue data and the locale tables. The passes of tools/scenegen/
lay the scene out (docs/scene-format.md lists the rules); the "settings"
object of an existing scene file is kept as it is: other people edit it.
The generator refuses to write a game scene in which a player could reach a
developer control.

Re-run it whenever the logic, the art or the clues change:
    tools/gen_scenes.py --kingskey build/dev/kingskey
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scenegen import inputs, pipeline, rasters  # noqa: E402
from scenegen.model import count  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kingskey", default=inputs.path("build/dev/kingskey"))
    ap.add_argument("--facts", help="read discovered facts from this file instead of running kingskey")
    ap.add_argument("--out", default=inputs.path("assets/scenes"), help="folder the scenes are written to")
    args = ap.parse_args()
    if args.facts:
        with open(args.facts) as fh:
            facts = json.load(fh)
    else:
        facts = inputs.discover(args.kingskey)
    given = inputs.Inputs()
    docs = []
    for scene, f in facts.items():
        path = os.path.join(args.out, "%s.json" % scene)
        kept = inputs.path("assets/scenes/%s.json" % scene)
        old = json.load(open(kept)) if os.path.exists(kept) else {}
        doc = pipeline.build(scene, f, given, old)
        docs.append(doc)
        with open(path + ".tmp", "w", encoding="utf-8") as fh:
            json.dump(doc, fh, ensure_ascii=False, indent=1)
            fh.write("\n")
        os.replace(path + ".tmp", path)
        print("%s: %d objects, %d groups, %d players, %d tweens, %d unbound handlers" % (
            scene, count(doc["objects"]), len(doc["groups"]), len(doc["anim_handles"]), len(doc["tweens"]),
            len(doc["unbound_handlers"])))
    if os.path.abspath(args.out) == inputs.path("assets/scenes") and given.art:
        # Each picture rasterised at the largest size the scenes draw it.
        rasters.write(inputs.path("assets/art/raster_sizes.json"), docs, given.art)


if __name__ == "__main__":
    sys.exit(main())
