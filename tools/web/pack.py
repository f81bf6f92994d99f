#!/usr/bin/python3
"""Packs the web version's files into its two downloads.

    pack.py --assets assets --art-dir DIR --later web/later-package.txt \
        --font SRC@DEST ... --file-packager file_packager.py --out-dir DIR

The second package (kingskey-more.data, loaded by kingskey-more.js, which
the page adds once the title is up) holds every asset that matches a
pattern of the later-package list; the first (kingskey.data, loaded by
kingskey-data.js, which is linked into the game) holds the fonts and the
rest, so that a file new to the game is there from the start.
The game reads them under /assets. Its pictures come from the web rasters
in ART_DIR (the same paths as under assets/, made smaller for download),
one for every drawn source under assets/art/src.
"""
import argparse
import fnmatch
import pathlib
import subprocess
import sys


def patterns(path):
    out = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            out.append(line)
    return out


def files(assets, art_dir):
    """(path under assets/, file to pack) for every file the game may read."""
    out = {}
    for f in sorted(assets.rglob("*")):
        rel = f.relative_to(assets).as_posix()
        if f.is_file() and not rel.startswith("art/"):
            out[rel] = f
    for svg in sorted((assets / "art/src").rglob("*.svg")):
        rel = "art/png/" + svg.relative_to(assets / "art/src").with_suffix(".png").as_posix()
        raster = art_dir / rel
        if not raster.is_file():
            sys.exit(f"pack.py: no web raster {raster}")
        out[rel] = raster
    return out


def package(packager, out_dir, name, loader, entries):
    args = [sys.executable, str(packager), f"{name}.data", f"--js-output={loader}.part"]
    args.append("--preload")
    args += [f"{src.resolve()}@{dest}" for dest, src in entries]
    subprocess.run(args, cwd=out_dir, check=True, stdout=subprocess.DEVNULL)
    (out_dir / f"{loader}.part").replace(out_dir / loader)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", type=pathlib.Path, required=True)
    ap.add_argument("--art-dir", type=pathlib.Path, required=True)
    ap.add_argument("--later", type=pathlib.Path, required=True)
    ap.add_argument("--font", action="append", default=[], help="SRC@DEST, packed first")
    ap.add_argument("--file-packager", type=pathlib.Path, required=True)
    ap.add_argument("--out-dir", type=pathlib.Path, required=True)
    a = ap.parse_args()

    later_patterns = patterns(a.later)
    first, later = [], []
    for rel, src in files(a.assets, a.art_dir).items():
        (later if any(fnmatch.fnmatchcase(rel, p) for p in later_patterns) else first).append(("/assets/" + rel, src))
    # A pattern left over (a file renamed or gone) only widens the first
    # download: said, not fatal.
    unused = [p for p in later_patterns if not any(fnmatch.fnmatchcase(d[len("/assets/"):], p) for d, _ in later)]
    if unused:
        print(f"pack.py: {a.later}: no file matches {', '.join(unused)}", file=sys.stderr)
    for font in a.font:
        src, dest = font.split("@", 1)
        first.append((dest, pathlib.Path(src)))

    a.out_dir.mkdir(parents=True, exist_ok=True)
    package(a.file_packager, a.out_dir, "kingskey", "kingskey-data.js", first)
    package(a.file_packager, a.out_dir, "kingskey-more", "kingskey-more.js", later)
    for label, entries in (("first", first), ("later", later)):
        size = sum(src.stat().st_size for _, src in entries)
        print(f"web package {label}: {len(entries)} files, {size / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
