"""The app's icon: the king's key on royal blue, readable down to 48 px."""
from palette import GOLD, INK, ROYAL_BLUE
from parts import crown_emblem, gem, gold, halo, key_shape, lin
from svg import Doc, g, rect


def app_icon():
    d = Doc(512, 512)
    d.add(rect(0, 0, 512, 512, rx=96, fill=lin(d, "iconbg", [(0, ROYAL_BLUE[2]), (1, ROYAL_BLUE[0])])))
    d.add(rect(16, 16, 480, 480, rx=84, fill="none", stroke=GOLD[2], stroke_width=10))
    d.add(halo(d, 256, 256, 230, GOLD[3], "iconhalo", 0.45))
    jewel = gem(d, "round", "red", 0, -38, 10, 2.5, sparkle=False)
    d.add(g(key_shape(d, gold(d), 6, GOLD[4], jewel), transform="translate(270 290) rotate(35) scale(1.28)"))
    d.add(crown_emblem(d, 150, 170, 120, gold(d), 5))
    return d


def entries():
    yield "icon/kingskey", app_icon(), "the app's icon (512x512): the king's key and a crown on royal blue"

