#!/usr/bin/env python3
"""Every generated file in the repository is what its generator writes today.

The test copies the source tree into a scratch folder, runs every generator
there (each writes into the tree it stands in), and compares the scratch tree
with the source tree: a file that a generator would change, add or remove is
reported, with the first differing lines of a text file.

After an intended change to a generator or to its inputs, run the generator
in the repository (the commands below, from the top folder) and review the
changed files in the diff like any other change.

    regen_test.py --source DIR --kingskey PROGRAM
"""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

# The generators, in the order they depend on each other (the sounds follow
# the scenes). "{kingskey}" is the program of this build.
GENERATORS = [
    ["tools/gen_fields.py"],
    ["tools/gen_slots.py"],
    ["tools/gen_scenes.py", "--kingskey", "{kingskey}"],
    ["tools/gen_sounds.py"],
    ["tools/gen_locale.py"],
]

SKIP_DIRS = {".git", "build", "__pycache__"}


def source_files(root):
    """The files of the source tree: what git tracks or would track, else every
    file outside the build folders."""
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                             check=True, capture_output=True).stdout
        names = [n for n in out.decode().split("\0") if n]
        return sorted(n for n in names if os.path.isfile(os.path.join(root, n)))
    except (OSError, subprocess.CalledProcessError):
        found = []
        for d, dirs, files in os.walk(root):
            dirs[:] = [x for x in dirs if x not in SKIP_DIRS]
            found += [os.path.relpath(os.path.join(d, f), root) for f in files]
        return sorted(found)


def tree_files(root):
    found = set()
    for d, dirs, files in os.walk(root):
        dirs[:] = [x for x in dirs if x not in SKIP_DIRS]
        found.update(os.path.relpath(os.path.join(d, f), root) for f in files)
    return found


def text_diff(a, b, name):
    try:
        la = open(a, encoding="utf-8").read().splitlines()
        lb = open(b, encoding="utf-8").read().splitlines()
    except UnicodeDecodeError:
        return "  (binary file differs)"
    lines = list(difflib.unified_diff(la, lb, "committed/" + name, "regenerated/" + name, lineterm="", n=1))
    return "\n".join("  " + l for l in lines[:12]) + ("\n  ..." if len(lines) > 12 else "")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--kingskey", required=True)
    args = ap.parse_args()
    source = os.path.abspath(args.source)
    files = source_files(source)
    with tempfile.TemporaryDirectory(prefix="kingskey-regen-") as scratch:
        for rel in files:
            dst = os.path.join(scratch, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copy2(os.path.join(source, rel), dst)
        for cmd in GENERATORS:
            argv = [sys.executable] + [a.format(kingskey=os.path.abspath(args.kingskey)) for a in cmd]
            run = subprocess.run(argv, cwd=scratch, capture_output=True, text=True)
            if run.returncode != 0:
                print("%s failed (%d):\n%s%s" % (" ".join(cmd), run.returncode, run.stdout, run.stderr))
                return 1
        before = set(files)
        after = tree_files(scratch)
        problems = []
        for rel in sorted(after - before):
            problems.append("%s: written by a generator but not in the repository" % rel)
        for rel in sorted(before - after):
            problems.append("%s: in the repository but removed by a generator" % rel)
        for rel in sorted(before & after):
            a, b = os.path.join(source, rel), os.path.join(scratch, rel)
            if open(a, "rb").read() != open(b, "rb").read():
                problems.append("%s: differs from what its generator writes\n%s" % (rel, text_diff(a, b, rel)))
    for p in problems:
        print(p)
    if problems:
        print("%d generated files are out of date; run the generators and review the diff" % len(problems))
        return 1
    print("every generated file is up to date (%d generators, %d files compared)" % (len(GENERATORS), len(files)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
