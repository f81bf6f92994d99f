#!/usr/bin/env python3
"""The logic names every slot it shows or hides.

What a slot of a group shows is written once, in tools/data/room_slots.json,
and reaches the logic as the names of src/core/room_slots.h. This check reads
the logic's sources and reports each call that draws a slot (show, hide and
the helpers built on them) with a bare number for a slot, and each socket or
room row that gives a slot field a bare number; a number there would be a
second, unnamed statement of what the slot means.

    named_slots_test.py --source DIR
"""
import argparse
import os
import re
import sys

# The logic's folders: everything but the platform, the engine and the program.
LOGIC = ["ads", "closeups", "collection", "core", "debug", "escape", "exploration", "frontend", "hints",
         "inventory", "locks", "rooms"]
GENERATED = {os.path.join("core", "room_slots.h")}

# Calls whose integer arguments are all slots of a group.
SLOT_CALLS = ["show", "hide", "showIf", "showLook", "showSecond", "hideSecond", "socketLook",
              "socketLookWithButton", "keySocketLook", "openView", "eachVariantLook", "variantLookInTurn",
              "picture", "showOrHide"]
CALL = re.compile(r"\b(%s)\s*\(" % "|".join(SLOT_CALLS))
# Row fields that hold a slot (designated initialisers and assignments).
SLOT_FIELDS = ["button", "picA", "picB", "goingA", "goingB", "viewA", "viewB", "lookA", "lookB", "loose",
               "view", "slot"]
FIELD = re.compile(r"(?:\.|\br\.)(%s)\s*=\s*(\d+)\b" % "|".join(SLOT_FIELDS))
# A bare number, or a number added to or multiplied with one name ("20 + n").
BARE = re.compile(r"^\d+$|^\d+\s*[-+*]\s*[\w.]+$|^[\w.]+\s*[-+*]\s*\d+$")


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def arguments(text, start):
    """The top-level arguments of the call whose open bracket ends at start."""
    depth, cur, out = 0, "", []
    for c in text[start:]:
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                out.append(cur)
                return out
            depth -= 1
        if c == "," and depth == 0:
            out.append(cur)
            cur = ""
        else:
            cur += c
    return out


def findings(rel, text):
    text = strip_comments(text)
    line = lambda pos: text.count("\n", 0, pos) + 1
    for m in CALL.finditer(text):
        for arg in arguments(text, m.end()):
            if BARE.match(arg.strip()):
                yield "%s:%d: %s(...) draws slot %s" % (rel, line(m.start()), m.group(1), arg.strip())
    for m in FIELD.finditer(text):
        yield "%s:%d: row field %s = %s" % (rel, line(m.start()), m.group(1), m.group(2))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    args = ap.parse_args()
    src = os.path.join(os.path.abspath(args.source), "src")
    found, files = [], 0
    for folder in LOGIC:
        for d, _, names in os.walk(os.path.join(src, folder)):
            for n in sorted(names):
                rel = os.path.relpath(os.path.join(d, n), src)
                if not n.endswith((".cpp", ".h")) or rel in GENERATED:
                    continue
                files += 1
                with open(os.path.join(d, n), encoding="utf-8") as fh:
                    found += list(findings(rel, fh.read()))
    if files == 0:
        sys.exit("no logic sources under %s" % src)
    for f in found:
        print(f)
    if found:
        print("%d slots given as bare numbers: name them in tools/data/room_slots.json "
              "(tools/gen_slots.py writes src/core/room_slots.h)" % len(found))
        return 1
    print("%d logic files name every slot they draw" % files)
    return 0


if __name__ == "__main__":
    sys.exit(main())
