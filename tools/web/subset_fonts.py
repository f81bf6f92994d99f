#!/usr/bin/python3
"""Cuts the game's fonts down to the characters its texts use, for the web
build, where every byte is downloaded.

    subset_fonts.py --locale-dir assets/locale --scenes-dir assets/scenes \
        --latin DejaVuSans.ttf --cjk NotoSansCJK-Regular.ttc --out-dir DIR

Writes DIR/DejaVuSans.ttf (every character of every language table) and
DIR/NotoSansCJK-Regular.ttc with the first four faces (Japanese, Korean,
Simplified and Traditional Chinese, in the order the painter opens them):
each face keeps its own language's characters plus every character that the
Latin-script languages, the scenes and the game's own fixed texts use, since
the painter falls back on those faces for text the Latin face lacks.
"""
import argparse
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# Face order inside the collection, and the language table each one serves.
CJK_FACES = ["Japanese", "Korean", "Chinese", "ChineseTraditional"]

# Printable ASCII and the Latin-1 block: digits, codes and names typed into
# texts that are not in any table (the test adverts' "×", "–" and the like).
BASE = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                                              0x2026, 0x00D7, 0x2190, 0x2192, 0x25B2, 0x25BC}


def strings(value):
    """Every string inside a JSON value."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def characters(texts):
    return {ord(c) for t in texts for c in t if ord(c) >= 0x20}


def tables(locale_dir):
    out = {}
    for path in sorted(pathlib.Path(locale_dir).glob("*.json")):
        doc = json.loads(path.read_text(encoding="utf-8"))
        out[path.stem] = characters(v for k, v in doc.items() if isinstance(v, str) and not k.startswith("//"))
    return out


def cut(font, codepoints):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = False
    sub = subset.Subsetter(options)
    sub.populate(unicodes=sorted(codepoints))
    sub.subset(font)
    return font


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--locale-dir", required=True)
    ap.add_argument("--scenes-dir", required=True)
    ap.add_argument("--latin", required=True)
    ap.add_argument("--cjk", required=True)
    ap.add_argument("--out-dir", required=True)
    a = ap.parse_args(argv)

    per_language = tables(a.locale_dir)
    if not per_language:
        sys.exit(f"subset_fonts: no language tables in {a.locale_dir}")
    scenes = set()
    for path in sorted(pathlib.Path(a.scenes_dir).glob("*.json")):
        scenes |= characters(strings(json.loads(path.read_text(encoding="utf-8"))))
    every = set().union(*per_language.values()) | scenes | BASE
    shared = BASE | scenes
    for lang, chars in per_language.items():
        if lang not in CJK_FACES:
            shared |= chars

    out = pathlib.Path(a.out_dir)
    out.mkdir(parents=True, exist_ok=True)
    latin = cut(TTFont(a.latin), every)
    latin.save(out / "DejaVuSans.ttf")

    # Each face read on its own: inside the collection the faces share
    # tables, and cutting one must not cut the next.
    faces = []
    for index, lang in enumerate(CJK_FACES):
        faces.append(cut(TTFont(a.cjk, fontNumber=index), per_language.get(lang, set()) | shared))
    result = TTCollection()
    result.fonts = faces
    result.save(out / "NotoSansCJK-Regular.ttc")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
