"""Renders the whole art library to one PNG sheet for looking at (not
part of the build, its output is not kept).

    python3 tools/art/sheet.py [OUT_DIR] [--family items] [--cell 160]

Each picture is rasterised with rsvg-convert at a cell size (fitted,
keeping its shape) and laid out in a grid on a dark ground."""
import argparse
import json
import os
import subprocess
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out", nargs="?", default="/tmp/kingskey-art-sheet")
    ap.add_argument("--src", default=os.path.join(HERE, "..", "..", "assets", "art", "src"))
    ap.add_argument("--family", action="append")
    ap.add_argument("--cell", type=int, default=160)
    ap.add_argument("--cols", type=int, default=10)
    ap.add_argument("--light", action="store_true", help="a light ground instead of dark")
    a = ap.parse_args()
    with open(os.path.join(a.src, "catalog.json"), encoding="utf-8") as fh:
        cat = json.load(fh)
    os.makedirs(a.out, exist_ok=True)
    ids = [i for i in cat if not a.family or cat[i]["file"].split("/")[0] in a.family]
    cell, pad = a.cell, 8
    cells = []
    for i in ids:
        w, h = cat[i]["size"]
        k = min(cell / w, cell / h)
        pw, ph = max(1, round(w * k)), max(1, round(h * k))
        png = os.path.join(a.out, i + ".png")
        subprocess.run(["rsvg-convert", "-w", str(pw), "-h", str(ph), "-o", png,
                        os.path.join(a.src, cat[i]["file"])], check=True)
        cells.append((i, png, pw, ph))
    cols = min(a.cols, max(1, len(cells)))
    rows = (len(cells) + cols - 1) // cols
    W, H = cols * (cell + pad) + pad, rows * (cell + pad + 14) + pad
    ground = "#d8d0c0" if a.light else "#202024"
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{W}" height="{H}"><rect width="{W}" height="{H}" fill="{ground}"/>']
    for k, (i, png, pw, ph) in enumerate(cells):
        x = pad + (k % cols) * (cell + pad)
        y = pad + (k // cols) * (cell + pad + 14)
        parts.append(f'<rect x="{x}" y="{y}" width="{cell}" height="{cell}" fill="none" '
                     f'stroke="#555" stroke-width="1"/>')
        parts.append(f'<image x="{x + (cell - pw) / 2}" y="{y + (cell - ph) / 2}" width="{pw}" '
                     f'height="{ph}" xlink:href="{escape(os.path.basename(png))}"/>')
        parts.append(f'<text x="{x}" y="{y + cell + 11}" font-size="10" fill="#999" '
                     f'font-family="sans-serif">{escape(i)}</text>')
    parts.append("</svg>")
    svg = os.path.join(a.out, "sheet.svg")
    with open(svg, "w", encoding="utf-8") as fh:
        fh.write("".join(parts))
    out_png = os.path.join(a.out, "sheet.png")
    subprocess.run(["rsvg-convert", "-o", out_png, svg], check=True)
    print(out_png)


if __name__ == "__main__":
    sys.exit(main())
