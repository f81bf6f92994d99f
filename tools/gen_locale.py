#!/usr/bin/env python3
"""Writes the localisation tables assets/locale/NAME.json for the seven languages.

The texts live in tools/locale/*.json, one file per part of the game (ui,
items, clues, hints, story, credits, scenes). Each maps a text key to its
translations, all seven side by side so that a translator sees the whole row:

    "ui.close": {"Japanese": "閉じる", "English": "Close", ...}

A key missing a language, an empty text, a key given in two files, a
placeholder such as {n} that one language drops, a text left in English in
another language, or a room or lock named by a number (the game never shows
those numbers: rooms are known by their looks, locks by their titles) stops
the run. A row whose text is rightly the same in every language (a
language's own name, a font's) says why under "//same".

    tools/gen_locale.py            write the tables
    tools/gen_locale.py --check    only check, and fail if the tables are stale
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "tools", "locale")
OUT = os.path.join(ROOT, "assets", "locale")
LANGS = ["Japanese", "English", "ChineseTraditional", "Chinese", "Korean", "Russian", "Spanish"]
PLACEHOLDER = re.compile(r"\{[a-z_]+\}")
# "Room 4", "lock 11" and the like in each language.
NUMBERED = {
    "Japanese": r"(?:部屋|暗号錠|錠) ?\d",
    "English": r"\b(?:[Rr]ooms?|[Ll]ocks?) \d",
    "ChineseTraditional": r"(?:房間|密碼鎖) ?\d",
    "Chinese": r"(?:房间|密码锁) ?\d",
    "Korean": r"(?:방|자물쇠) ?\d",
    "Russian": r"(?:[Кк]омнат\w*|[Зз]ам(?:ок|к\w*)) \d",
    "Spanish": r"\b(?:[Ss]alas?|[Cc]andados?) \d",
}


def read_sources():
    texts, where, problems = {}, {}, []
    for name in sorted(os.listdir(SOURCES)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(SOURCES, name), encoding="utf-8") as f:
            doc = json.load(f)
        for key, row in doc.items():
            if key.startswith("//"):
                continue
            if key in texts:
                problems.append("%s: %s is also in %s" % (name, key, where[key]))
                continue
            if not isinstance(row, dict):
                problems.append("%s: %s: must map each language to its text" % (name, key))
                continue
            for lang in LANGS:
                if not isinstance(row.get(lang), str) or not row[lang].strip():
                    problems.append("%s: %s: no %s text" % (name, key, lang))
            for lang in row:
                if lang not in LANGS and not lang.startswith("//"):
                    problems.append("%s: %s: unknown language %s" % (name, key, lang))
            english = row.get("English")
            if "//same" not in row:
                for lang in LANGS:
                    if lang != "English" and row.get(lang) == english:
                        problems.append("%s: %s: the %s text is still the English one" % (name, key, lang))
            if not key.startswith("room."):  # the room names themselves are never shown
                for lang, pattern in NUMBERED.items():
                    if re.search(pattern, row.get(lang) or ""):
                        problems.append("%s: %s: the %s text names a room or lock by a number the player never sees"
                                        % (name, key, lang))
            marks = {lang: sorted(PLACEHOLDER.findall(row.get(lang) or "")) for lang in LANGS}
            if len({tuple(m) for m in marks.values()}) > 1:
                problems.append("%s: %s: placeholders differ between languages" % (name, key))
            texts[key], where[key] = row, name
    return texts, problems


def tables(texts):
    return {lang: {k: texts[k][lang] for k in sorted(texts)} for lang in LANGS}


def render(table):
    return json.dumps(table, ensure_ascii=False, indent=1) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    texts, problems = read_sources()
    for p in problems:
        print("gen_locale: " + p, file=sys.stderr)
    if problems:
        return 1
    stale = []
    for lang, table in tables(texts).items():
        path = os.path.join(OUT, lang + ".json")
        want = render(table)
        have = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if have == want:
            continue
        if check:
            stale.append(path)
        else:
            os.makedirs(OUT, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(want)
    if stale:
        for path in stale:
            print("gen_locale: %s is out of date; run tools/gen_locale.py" % os.path.relpath(path, ROOT), file=sys.stderr)
        return 1
    print("%d tables of %d texts" % (len(LANGS), len(texts)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
