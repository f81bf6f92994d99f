#!/usr/bin/env python3
"""Synthesises every sound and music file the scenes name, into assets/audio/.

One-shots are short enveloped tones (a pitch and timbre of their own per
bank entry, so different roles sound different); music files are two-bar
loops of a simple chord pattern. Everything is made here from numbers:
    tools/gen_sounds.py
"""
import glob
import json
import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 22050


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 24000)) for s in samples))


def one_shot(seed):
    base = 220 * 2 ** ((seed * 5 % 24) / 12)
    length = 0.12 + (seed % 4) * 0.06
    n = int(RATE * length)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1, t * 200) * math.exp(-t * (8 + seed % 5 * 3))
        sweep = 1 + (0.5 if seed % 3 == 0 else -0.25 if seed % 3 == 1 else 0) * t / length
        f = base * sweep
        s = math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)
        out.append(0.6 * env * s)
    return out


def music(seed):
    roots = [0, 5, 7, 3, 8, 10, 2, 9, 4, 11, 6, 1]
    key = 110 * 2 ** (roots[seed % 12] / 12)
    beat = 0.25
    pattern = [0, 4, 7, 12, 7, 4, 0, 7] if seed % 2 == 0 else [0, 3, 7, 10, 7, 3, 0, 5]
    out = []
    for k in range(16):
        f = key * 2 ** (pattern[k % 8] / 12)
        n = int(RATE * beat)
        for i in range(n):
            t = i / RATE
            env = min(1, t * 80) * math.exp(-t * 4)
            out.append(0.35 * env * (math.sin(2 * math.pi * f * t) + 0.2 * math.sin(6 * math.pi * f * t)) +
                       0.12 * math.sin(2 * math.pi * key / 2 * (len(out) / RATE)))
    return out


def main():
    wanted = set()
    for scene in glob.glob(os.path.join(ROOT, "assets/scenes/*.json")):
        doc = json.load(open(scene))
        for entries in doc.get("sound_banks", {}).values():
            wanted.update(e for e in entries if e)
        stack = list(doc.get("objects", []))
        while stack:
            o = stack.pop()
            if "music" in o:
                wanted.add(o["music"])
            stack.extend(o.get("children", []))
    for rel in sorted(wanted):
        path = os.path.join(ROOT, "assets", rel)
        name = os.path.basename(rel)
        seed = sum(ord(c) * (i + 1) for i, c in enumerate(name))
        if name.startswith("music_"):
            write(path, music(int(name[6:8])))
        else:
            write(path, one_shot(seed % 97))
    print("%d sound files in assets/audio" % len(wanted))


if __name__ == "__main__":
    main()
