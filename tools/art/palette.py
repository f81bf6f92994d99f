"""The one palette every picture of the castle is drawn from."""

INK = "#1c140f"          # outlines
INK_SOFT = "#3a2a20"

STONE = ["#24222a", "#3b3942", "#57545c", "#76716f", "#9a928a", "#c2b8a8"]
MORTAR = "#1a181e"
WOOD = ["#2e1b10", "#4e3020", "#74492b", "#9a6a3e", "#c08e5a"]
IRON = ["#15191c", "#2c3236", "#4a5257", "#6f797e", "#9aa3a6"]
TIN = ["#4b5157", "#7a8187", "#a3a9ad", "#c6cacc"]
CLAY = ["#5a3424", "#8a5038", "#b0704e", "#c99574"]
GOLD = ["#5a3a0c", "#9a6a16", "#d19a26", "#f0c850", "#fff0b0"]
PARCHMENT = ["#b79c72", "#d9c39a", "#efe2c4"]
ROYAL_RED = ["#4e0d18", "#8e1b2b", "#c23a46"]
ROYAL_BLUE = ["#121c3e", "#23356e", "#3e5aa8"]
NIGHT = ["#0c1020", "#1a2340", "#33406a"]
SKY = ["#3e5a8c", "#7d9cc4", "#e8c9a0"]
LEAF = ["#1f3a22", "#3d6a34", "#6e9a4c"]
FIRE = ["#8a2a08", "#e0601a", "#ffb030", "#fff0a0"]

# Precious stones: (deep, body, light) per colour name.
GEM = {
    "red": ("#5e0714", "#c4162e", "#ff7a8a"),
    "orange": ("#6e2604", "#e2641a", "#ffb27a"),
    "yellow": ("#7a6000", "#f4d820", "#fffbc8"),
    "green": ("#053d20", "#14965a", "#7af0b0"),
    "blue": ("#081e5e", "#2356d0", "#8ab8ff"),
    "purple": ("#2e0a52", "#7a36c8", "#c9a0ff"),
    "white": ("#7a8898", "#dfe8f2", "#ffffff"),
    "black": ("#000000", "#23212c", "#6a6878"),
}

# Plain glass of the copies: the same hues, greyed and cloudy.
GLASS = {
    "red": ("#4e2a2c", "#8c5054", "#b88a8c"),
    "blue": ("#2a344e", "#56688e", "#8e9cb8"),
    "green": ("#2a4436", "#557a62", "#8ea898"),
    "yellow": ("#54482a", "#9a8a52", "#c4b88a"),
}

SHADOW = "#000000"
