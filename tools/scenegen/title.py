"""The heading of the title and ending scenes, in the current language."""

HEADING = {"TitleScene": "game.title", "End1Scene": "end.1", "End2Scene": "end.2", "End3Scene": "end.3"}


def place_heading(sc):
    if sc.name not in HEADING:
        return
    sc.roots.insert(0, {"name": "Heading", "pos": [0, 660], "size": [1000, 260],
                        "visual": {"text_key": HEADING[sc.name], "font_size": 72, "color": "#f0e0a0"}})
    sc.objects["Heading"] = sc.roots[0]
    if sc.name != "TitleScene":
        # The endings' skies are busy (rain, fireworks): the heading stands on a dark band.
        sc.roots.insert(0, {"name": "Heading band", "pos": [0, 660], "size": [1040, 150],
                            "visual": {"shape": "rect", "fill": "#0a0810a0"}})
        sc.objects["Heading band"] = sc.roots[0]
