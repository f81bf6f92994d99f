"""The heading of the title and ending scenes, in the current language."""

HEADING = {"TitleScene": "game.title", "End1Scene": "end.1", "End2Scene": "end.2", "End3Scene": "end.3"}


def place_heading(sc):
    if sc.name not in HEADING:
        return
    sc.roots.insert(0, {"name": "Heading", "pos": [0, 660], "size": [1000, 260],
                        "visual": {"text_key": HEADING[sc.name], "font_size": 72, "color": "#f0e0a0"}})
    sc.objects["Heading"] = sc.roots[0]
