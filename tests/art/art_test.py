"""Checks of the art library in assets/art/src.

- The committed sources are exactly what tools/art/build.py writes (no
  hand edits that the next run would lose, no stale files).
- Every catalogued picture is an SVG of the size the catalogue says.
- Different pictures never rasterise to identical pixels, and the two
  looks of every item (and its empty place) differ clearly at item-bar
  size, not just in a few pixels.
"""
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SRC = os.path.join(ROOT, "assets", "art", "src")
BUILD = os.path.join(ROOT, "tools", "art", "build.py")
BAR = 120  # item-bar size on screen


def load_catalog():
    with open(os.path.join(SRC, "catalog.json"), encoding="utf-8") as fh:
        return json.load(fh)


def rasterise(svg, w, h):
    out = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), svg],
                         check=True, capture_output=True).stdout
    return out


def decode_png(data):
    """(width, height, bytes of RGBA) of an 8-bit RGBA or RGB PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, w = 8, b"", None
    while pos < len(data):
        ln, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + ln]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype in (2, 6), (depth, ctype)
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + ln
    raw = zlib.decompress(idat)
    stride = w * bpp
    out = bytearray()
    prev = bytearray(stride)
    i = 0
    for _ in range(h):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pr) & 255
        out += line
        prev = line
    if bpp == 3:
        rgba = bytearray()
        for k in range(0, len(out), 3):
            rgba += out[k:k + 3] + b"\xff"
        out = rgba
    return w, h, bytes(out)


def on_ground(rgba, ground=(40, 38, 46)):
    """Composite over the item bar's dark ground; returns RGB bytes."""
    out = bytearray()
    for k in range(0, len(rgba), 4):
        r, g, b, a = rgba[k:k + 4]
        out += bytes(((r * a + ground[0] * (255 - a)) // 255, (g * a + ground[1] * (255 - a)) // 255,
                      (b * a + ground[2] * (255 - a)) // 255))
    return bytes(out)


def mean_difference(p, q):
    """Mean absolute difference per channel, 0..255."""
    return sum(abs(a - b) for a, b in zip(p, q)) / len(p)


class Sources(unittest.TestCase):
    def test_regenerating_writes_the_committed_files(self):
        tmp = tempfile.mkdtemp()
        try:
            subprocess.run([sys.executable, BUILD, tmp], check=True, capture_output=True)
            made = set()
            for root, _, files in os.walk(tmp):
                for f in files:
                    made.add(os.path.relpath(os.path.join(root, f), tmp))
            kept = set()
            for root, _, files in os.walk(SRC):
                for f in files:
                    kept.add(os.path.relpath(os.path.join(root, f), SRC))
            self.assertEqual(sorted(kept - made), [], "files the generator no longer writes")
            self.assertEqual(sorted(made - kept), [], "generated files not committed")
            differ = []
            for rel in sorted(made):
                with open(os.path.join(tmp, rel), "rb") as a, open(os.path.join(SRC, rel), "rb") as b:
                    if a.read() != b.read():
                        differ.append(rel)
            self.assertEqual(differ, [], "committed files differ from a fresh run")
        finally:
            shutil.rmtree(tmp)

    def test_every_entry_is_an_svg_of_its_size(self):
        cat = load_catalog()
        self.assertTrue(cat)
        for ident, e in cat.items():
            with self.subTest(ident):
                self.assertEqual(os.path.basename(e["file"]), ident + ".svg")
                root = ET.parse(os.path.join(SRC, e["file"])).getroot()
                self.assertEqual(root.tag, "{http://www.w3.org/2000/svg}svg")
                self.assertEqual([int(root.get("width")), int(root.get("height"))], e["size"])
                self.assertTrue(e["what"].strip())
                # no words: pictures carry no text elements
                self.assertFalse([el for el in root.iter()
                                  if el.tag.endswith("}text") or el.tag.endswith("}tspan")])


class Looks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cat = load_catalog()

    def render(self, ident, fit=None):
        e = self.cat[ident]
        w, h = e["size"]
        if fit:
            k = min(fit / w, fit / h)
            w, h = max(1, round(w * k)), max(1, round(h * k))
        return rasterise(os.path.join(SRC, e["file"]), w, h)

    def test_no_two_pictures_render_the_same(self):
        # small renders first; a match there is confirmed at full size
        by_hash = {}
        for ident in sorted(self.cat):
            by_hash.setdefault((tuple(self.cat[ident]["size"]),
                                hashlib.sha256(self.render(ident, 96)).hexdigest()), []).append(ident)
        same = []
        for group in by_hash.values():
            if len(group) > 1:
                full = {}
                for ident in group:
                    full.setdefault(hashlib.sha256(self.render(ident)).hexdigest(), []).append(ident)
                same += [g for g in full.values() if len(g) > 1]
        self.assertEqual(same, [])

    def test_item_looks_differ_clearly_at_bar_size(self):
        # the treasure, the copy and the empty place of each item; and the
        # same look of different items
        looks = {}
        for num in range(1, 11):
            for look in ("A", "B", "empty"):
                ident = f"item{num:02d}_{look}"
                self.assertIn(ident, self.cat)
                w, h, rgba = decode_png(self.render(ident, BAR))
                self.assertEqual((w, h), (BAR, BAR))
                looks[ident] = on_ground(rgba)
        for num in range(1, 11):
            a, b, e = (looks[f"item{num:02d}_{x}"] for x in ("A", "B", "empty"))
            with self.subTest(item=num):
                self.assertGreater(mean_difference(a, b), 12, "A and B too alike")
                self.assertGreater(mean_difference(a, e), 12)
                self.assertGreater(mean_difference(b, e), 12)
        for look in ("A", "B"):
            for i in range(1, 11):
                for j in range(i + 1, 11):
                    with self.subTest(look=look, items=(i, j)):
                        self.assertGreater(mean_difference(looks[f"item{i:02d}_{look}"],
                                                           looks[f"item{j:02d}_{look}"]), 4)


if __name__ == "__main__":
    unittest.main(verbosity=1)
