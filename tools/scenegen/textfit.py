"""How tall a text runs when it wraps in a box, estimated from its characters.

The generator sizes the boxes of texts whose length varies a lot between
languages and pages (the hint pages) before any font is opened: each
character is given a width a little over its width in the painter's fonts
(DejaVu Sans for Latin and Cyrillic, Noto Sans CJK for Japanese, Korean and
Chinese), lines break at spaces and, in a text without spaces, anywhere, as
the painter's wrapping does. tests/locale/fit_test.cpp measures every box
with the real fonts, also with each text 40 % longer; the generator sizes
for the longer text too.
"""
import math

# Line height over font size: DejaVu Sans, Noto Sans CJK.
LINE_LATIN = 1.17
LINE_CJK = 1.45
CJK_LANGUAGES = {"Japanese", "Korean", "Chinese", "ChineseTraditional"}


def char_width(c):
    """A character's advance in ems, rounded up."""
    o = ord(c)
    if c == " ":
        return 0.32
    if 0x1100 <= o <= 0x11FF or 0x2E80 <= o <= 0x9FFF or 0xAC00 <= o <= 0xD7AF or 0xF900 <= o <= 0xFAFF or \
            0xFF00 <= o <= 0xFF60 or 0x3000 <= o <= 0x303F:
        return 1.0
    if c in "il.,:;'|!()[]`ı":
        return 0.36
    if c in "mwMW\u0448\u0449\u0416\u0428\u0429\u042e\u0436\u044e\u0444\u0424":
        return 1.0
    if c.isupper():
        return 0.74
    if c.isdigit():
        return 0.64
    if 0x0400 <= o <= 0x04FF:
        return 0.64
    if c.isalpha():
        return 0.62
    return 0.5 if o < 0x2000 else 1.0


def lengthened(text):
    """The text 40 % longer, as the fit test grows it: its own characters
    repeated, in words of six where it has spaces."""
    letters = [c for c in text if c not in " \n"]
    if not letters:
        return text
    extra = (len(text) * 4 + 9) // 10
    spaced = " " in text
    out = text + (" " if spaced else "")
    added = 0
    i = 0
    while added < extra:
        out += letters[i % len(letters)]
        i += 1
        added += 1
        if spaced and added % 6 == 0 and added < extra:
            out += " "
    return out


def line_count(text, size, width):
    """Lines the text takes wrapped at `width` pixels in `size` pixel type."""
    lines = 0
    for para in text.split("\n"):
        lines += 1
        x = 0.0
        for word in para.split(" ") if " " in para else [para]:
            w = sum(char_width(c) for c in word) * size
            gap = char_width(" ") * size if x > 0 else 0
            if x > 0 and x + gap + w <= width:
                x += gap + w
                continue
            if x > 0:
                lines += 1
                x = 0.0
            # A word longer than the line breaks where it overflows.
            for c in word:
                cw = char_width(c) * size
                if x > 0 and x + cw > width:
                    lines += 1
                    x = 0.0
                x += cw
    return lines


def height(texts, size, width):
    """The height the tallest of `texts` needs in any of their languages,
    each also 40 % longer: texts is a list of (language, text)."""
    best = 0
    for language, text in texts:
        # The painter's lines are whole pixels apart.
        line = math.ceil((LINE_CJK if language in CJK_LANGUAGES else LINE_LATIN) * size) + 1
        for t in (text, lengthened(text)):
            best = max(best, line_count(t, size, width) * line)
    return best
