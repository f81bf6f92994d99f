"""Pictures from the art library. The catalogue (assets/art/src/catalog.json)
lists each drawn picture by id; the build rasterises assets/art/src/F/ID.svg
to art/F/ID.png, which a visual names as {"picture": "art/F/ID.png"}."""


def raster_of(sc, art_id):
    """The raster a catalogue entry becomes, or None when it is not drawn."""
    entry = sc.inputs.art.get(art_id)
    if not entry:
        return None
    f = entry["file"]
    return "art/" + (f[:-4] if f.endswith(".svg") else f) + ".png"


def place(sc):
    """Nothing to place while the library is empty."""
    if not sc.inputs.art:
        return
