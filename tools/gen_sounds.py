#!/usr/bin/env python3
"""Makes every sound and piece of music the scenes name, into assets/audio/.

    tools/gen_sounds.py            # everything (under a minute)
    tools/gen_sounds.py --effects  # the effects only

The music is composed as notes (tools/audio/compose.py), rendered with
FluidSynth on the FluidR3 GM instrument bank, cut into seamless loops and
brought to one loudness (tools/audio/music.py). The effects are designed
one by one (tools/audio/effects.py). Needs fluidsynth, fluid-soundfont-gm,
vorbis-tools, sox and ffmpeg (all in scripts/install-deps.sh). The same
tools give the same files again, byte for byte: every random choice is
seeded and every Ogg stream has a fixed serial.
"""
import argparse
import glob
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from audio import effects, measure, music  # noqa: E402

OUT = os.path.join(ROOT, "assets", "audio")


def named_by_scenes():
    """Every file under assets/ that a scene names as a bank entry or as music."""
    names = set()
    for scene in glob.glob(os.path.join(ROOT, "assets/scenes/*.json")):
        doc = json.load(open(scene))
        for entries in doc.get("sound_banks", {}).values():
            names.update(e for e in entries if e)
        stack = list(doc.get("objects", []))
        while stack:
            o = stack.pop()
            if o.get("music"):
                names.add(o["music"])
            stack.extend(o.get("children", []))
    return names


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--effects", action="store_true", help="make the effects only")
    ap.add_argument("--work", default=os.path.join(ROOT, "build", "audio-work"), help="folder for renders")
    args = ap.parse_args()
    os.makedirs(OUT, exist_ok=True)
    wanted = named_by_scenes()
    stems = sorted(os.path.basename(n)[:-4] for n in wanted if not os.path.basename(n).startswith("music_"))
    missing = effects.make_all(OUT, os.path.join(args.work, "effects"), stems)
    made = {"audio/%s.ogg" % s for s in stems if s not in missing}
    if not args.effects:
        for m in music.make_all(OUT, os.path.join(args.work, "music")):
            made.add("audio/music_%s.ogg" % m["name"])
    else:
        made.update(n for n in wanted if os.path.basename(n).startswith("music_"))
    # Files no scene names any more are removed, so the folder holds what the game plays.
    for path in glob.glob(os.path.join(OUT, "*")):
        if "audio/" + os.path.basename(path) not in made:
            os.remove(path)
    unmade = sorted(n for n in wanted if n not in made)
    if unmade or missing:
        sys.exit("no design for: " + ", ".join(unmade + missing))
    print("%d files in assets/audio" % len(made))
    measure.report(sorted(os.path.join(ROOT, "assets", n) for n in made if "music_" in n))


if __name__ == "__main__":
    main()
