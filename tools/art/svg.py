"""A tiny SVG writer: documents, definitions that are added once, and
number formatting that never changes between runs."""


def n(v):
    """A number as short, fixed text (two decimals at most)."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, (int, float)):
            v = n(v)
        out.append(f'{k}="{v}"')
    return (" " + " ".join(out)) if out else ""


def el(tag, children=None, **a):
    if children is None or children == "":
        return f"<{tag}{attrs(a)}/>"
    if isinstance(children, (list, tuple)):
        children = "".join(children)
    return f"<{tag}{attrs(a)}>{children}</{tag}>"


def g(children, **a):
    return el("g", children, **a)


def path(d, **a):
    return el("path", d=d, **a)


def circle(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def rect(x, y, w, h, rx=None, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **a)


def line(x1, y1, x2, y2, **a):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)


def poly(pts, **a):
    return el("polygon", points=" ".join(f"{n(x)},{n(y)}" for x, y in pts), **a)


def polyline(pts, **a):
    return el("polyline", points=" ".join(f"{n(x)},{n(y)}" for x, y in pts), **a)


def pts_path(pts, close=True):
    s = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts)
    return s + ("Z" if close else "")


class Doc:
    """One SVG file. Parts ask for gradients and filters by name through
    `use_def`; each definition is written once, in the order first asked."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []

    def use_def(self, key, text):
        if key not in self.defs:
            self.defs[key] = text
        return f"url(#{key})"

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n')
        defs = ""
        if self.defs:
            defs = "<defs>\n" + "\n".join(self.defs.values()) + "\n</defs>\n"
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def embed(target, source, transform):
    """Draws `source` inside `target` under a transform, taking over its
    definitions (the first definition of an id wins, so sources drawn
    together must agree on shared ids, as all our parts do)."""
    for k, v in source.defs.items():
        target.use_def(k, v)
    return g(source.body, transform=transform)
