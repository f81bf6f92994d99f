"""The game's slot meanings, room names and the rules that place its
controls and panels."""
import re

from .inputs import read_json

W, H = 1080, 1920

# Room groups of the game scene: group -> (room number, panel position).
ROOMS = {
    "map1_1": (1, (0, 0)), "map1_2": (2, (-1500, 0)), "map1_3": (3, (-3000, 0)), "map1_4": (4, (-4500, 0)),
    "map2_1": (5, (0, 2000)), "map2_2": (6, (-1500, 2000)), "map2_3": (7, (-3000, 2000)),
    "map2_4": (8, (-4500, 2000)),
    "map3_1": (9, (0, -2000)), "map3_2": (10, (-1500, -2000)), "map3_3": (11, (-3000, -2000)),
    "map3_4": (12, (-4500, -2000)),
    "map4_1": (14, (0, 4000)), "map5_1": (15, (0, -4000)),
    "map6_1": (16, (-3000, -4000)), "map7_1": (17, (-6000, -4000)), "map8_1": (18, (3000, -4000)),
}
SECOND_ROOM_GROUPS = {"map1_1a": "map1_1", "map1_4a": "map1_4"}
ROOM_NAMES = {1: "Room 1", 2: "Room 2", 3: "Room 3", 4: "Room 4", 5: "Box room", 6: "Box room view 2",
              7: "Box room view 3", 8: "Box room view 4", 9: "Gate room 9", 10: "Gate room 10",
              11: "Gate room 11", 12: "Gate room 12", 14: "Switch room", 15: "Great hall",
              16: "Escape 1", 17: "Escape 2", 18: "Result room"}

# The slots of the room groups and the movement controls, the table the
# logic's names are generated from (tools/gen_slots.py).
SLOT_FAMILIES = {f["name"]: f for f in read_json("tools/data/room_slots.json")["families"]}
_MOVES = SLOT_FAMILIES["move"]
MOVE_GROUP = _MOVES["groups"][0]
# Handler -> the MoveButton slot whose object is its control.
MOVE_HANDLERS = {s["handler"]: s["slot"] for s in _MOVES["slots"] if "handler" in s}

# The single slots of the table's families, with the groups they stand for.
_SLOTS = [(g, s) for f in SLOT_FAMILIES.values() for g in f["groups"] for s in f["slots"] if "slot" in s]

# Slot meanings worth a word on screen: the table's words, and the sound
# switches the logic does not name.
MEANINGS = {(g, s["slot"]): s["word"] for g, s in _SLOTS if "word" in s}
MEANINGS.update({
    ("Button_BGM", 0): "music muted", ("Button_BGM", 1): "music on", ("Button_SE", 0): "sounds muted",
    ("Button_SE", 1): "sounds on",
})
for _n in range(1, 11):
    MEANINGS[("CI_Items", _n)] = "item %02d, not held" % _n
    MEANINGS[("CI_Items", 10 + _n)] = "item %02d, variant A" % _n
    MEANINGS[("CI_Items", 20 + _n)] = "item %02d, variant B" % _n
MUSIC_GROUP = re.compile(r"BGM_obj|SoundObj|BGM\d*obj", re.I)
OVERLAY_GROUP = re.compile(r"^(CI_|HintCI_|ADCheck)")
COVER_GROUP = re.compile(r"Fade", re.I)
LANG_CODES = ["JPN", "ENG", "TWA", "CHN", "KOR", "RUS", "SPA"]
# Controls that call a second controller's method besides their handler.
EXTRA_BINDINGS = {"PushButton_ADCheck_Watch": ["ShowAdMobReward"]}
for code in LANG_CODES:
    EXTRA_BINDINGS["PushButton_Languag_%sON" % code] = ["PushButton_ChangeLanguag_%s" % code]

# Large layers of the title and ending scenes: group -> (x, y, w, h, fill) of slot 0.
LAYERS = {"Title_Obj": (0, -250, 900, 420, "#30405080"), "Title_DemoObj": (0, 200, 900, 300, "#304030a0"),
          "TitleLogo": (0, 420, 700, 120, "#504030"), "Loading_ZervaLogo": (0, 0, 1080, 1920, "#101010"),
          "Ending1obj": (0, 0, 900, 500, "#403040"), "Ending2obj": (0, 0, 900, 500, "#404030"),
          "Ending3obj": (0, 0, 900, 500, "#304040")}

# Authored looks the scene starts with where the logic only changes them
# later: the new game shows room 1 with its movement controls as the room
# display would draw them (the way up opens with the room's lock).
# No escape has been graded yet either: start-up shows a badge only for a
# grade (the table's shown_at_start).
INITIAL = {(g, s["slot"]): s["shown_at_start"] for g, s in _SLOTS if "shown_at_start" in s}
# Music and sounds play at the start: each switch shows its "on" look.
INITIAL.update({("Button_BGM", 0): False, ("Button_SE", 0): False})
# The music group is silent until the logic starts a piece.
INITIAL.update({("BGM_obj", s): False for s in range(15)})

# Handlers of the developer panel. No control that a player can reach in a
# normal game may carry one: they live in CI_Debug[0], which only a
# developer run opens (the panel's own opener refuses elsewhere).
DEV_HANDLER = re.compile(r"^PushButton_(Ans\d\d_DebugCorrect|Xdebug_\w+|Close_DebugCI)$")

# Panels and close-ups from the bottom up: what opens over another is drawn
# above it (the gallery over the settings panel the collection button opens
# with it, the item close-up over a room close-up, the hint board over
# both, the developer panel over everything).
OVERLAY_ORDER = [r"^CI_OpeningDemo$", r"^CI_map", r"^CI_Use", r"^CI_Ans", r"^CI_exitCheck$", r"^CI_Items$",
                 r"^CI_Setting$", r"^CI_Gallery", r"^ADCheck$", r"^HintCI_", r"^CI_result$", r"^CI_Debug$"]

# Controls whose place the logic's trace does not show (they open nothing
# and hide nothing of their own): handler -> the panel or view they sit in.
# "HUD" is the strip above the item bar, always within reach.
HOMES = [
    (r"^PushButton_ExitCheck_(Yes|No)$", "CI_exitCheck[0]"),
    (r"^PushButton_ADCheck_(Watch|Bake)$", "ADCheck[0]"),
    (r"^PushButton_(GotoTitle|Restart|LanguageSetting|Twitter|PlayZerva|ReviewStar|Close_SettingCI|"
     r"Banner[12](ON|OFF)|CI_Debug|Gallery01Menu)$", "CI_Setting[0]"),
    (r"^PushButton_RestartCheck_(Yes|No)$", "CI_Setting[1]"),
    (r"^PushButton_Close_LanguageCI$", "CI_Setting[2]"),
    (r"^PushButton_(Gallery0[23]Menu|Close_CI_Gallery)$", "CI_Gallery01[0]"),
    (r"^PushButton_(Close_GalleryImages|Gallery0_MoveButton_[LR])$", "CI_Gallery01[10]"),
    (r"^PushButton_Gallery00_NoMedal$", "CI_Gallery01[21]"),
    (r"^PushButton_Result01_End01$", "map8_1[10]"),
    (r"^PushButton_(UI_Setting|UI_CollectON|ADCheck_Hints)$", "HUD"),
]

# Words on the controls a player meets first.
LABELS = {"PushButton_UI_Setting": "Settings", "PushButton_UI_CollectON": "Medals", "PushButton_ADCheck_Hints": "Hints",
          "PushButton_GotoTitle": "Back to the title", "PushButton_Restart": "Restart", "PushButton_LanguageSetting":
          "Language", "PushButton_RestartCheck_Yes": "Yes, restart", "PushButton_RestartCheck_No": "No",
          "PushButton_Twitter": "Maker's page", "PushButton_PlayZerva": "More games", "PushButton_ReviewStar":
          "Review", "PushButton_CI_Debug": "Developer panel", "PushButton_Gallery01Menu": "Gallery",
          "PushButton_Banner1ON": "Top banner: off", "PushButton_Banner1OFF": "Top banner: on",
          "PushButton_Banner2ON": "Bottom banner: off", "PushButton_Banner2OFF": "Bottom banner: on",
          "PushButton_ExitCheck_Yes": "Leave the castle", "PushButton_ExitCheck_No": "Stay",
          "PushButton_ADCheck_Watch": "Watch an advert", "PushButton_ADCheck_Bake": "Back",
          "PushButton_Gallery02Menu": "Page 2", "PushButton_Gallery03Menu": "Page 3",
          "PushButton_Result01_End01": "To the ending", "PushButton_CI_Ans07Input_Open": "Open the code panel"}

# Headings of the panels and close-ups.
TITLES = [(r"CI_Items$", "Item"), (r"CI_map1$", "First floor"), (r"CI_map3$", "Gate room wall"),
          (r"CI_map4$", "Switch room"), (r"CI_map5$", "Great hall"), (r"CI_Use0[1-4]$", "Eye socket"),
          (r"CI_Use05$", "Key socket"), (r"CI_Use(0[6-9]|10)$", "Item stand"),
          (r"CI_exitCheck$", "Leave the castle?"), (r"ADCheck$", "Watch an advert for the hints?"),
          (r"HintCI_", "Hints"), (r"CI_OpeningDemo$", "Opening"), (r"CI_result$", "Result")]

# Views whose opener discovery cannot see from a new game (the switch
# room's open boxes show only once their locks are solved): slot -> view,
# from the slot table.
VIEW_OF = {(g, s["slot"]): s["view"] for f in SLOT_FAMILIES.values() for g in f["groups"] for s in f["slots"]
           if "view" in s}

# Controls a second panel needs too: the gallery's later pages are drawn
# over the first and cover its controls, so each carries its own way out.
ALSO_IN = {
    "PushButton_Close_GalleryImages": ["CI_Gallery02[10]", "CI_Gallery03[10]"],
    "PushButton_Gallery0_MoveButton_L": ["CI_Gallery02[10]", "CI_Gallery03[10]"],
    "PushButton_Gallery0_MoveButton_R": ["CI_Gallery02[10]", "CI_Gallery03[10]"],
    # Every locked entry of page 1 refuses with the same handler.
    "PushButton_Gallery00_NoMedal": ["CI_Gallery01[%d]" % (20 + n) for n in range(2, 10)],
    "PushButton_Gallery03Menu": ["CI_Gallery02[0]"],
}


def fixed_slot(h):
    """The group slot whose object is itself the control of handler h, where
    the game's slot meanings say so."""
    m = re.match(r"PushButton_UI_Item(\d\d)(OFF|A_ON|B_ON)$", h)
    if m:  # the item bar: empty look n, A look 10 + n, B look 20 + n
        return "UI_Item[%d]" % (int(m.group(1)) + {"OFF": 0, "A_ON": 10, "B_ON": 20}[m.group(2)])
    if h in MOVE_HANDLERS:  # the four move controls inside MoveButton[0]
        return "%s[%d]" % (MOVE_GROUP, MOVE_HANDLERS[h])
    m = re.match(r"PushButton_Ans(\d\d)_DebugCorrect$", h)
    if m:  # the developer panel's correct-answer buttons 161 ... 175
        return "CI_Debug[%d]" % (160 + int(m.group(1)))
    m = re.match(r"PushButton_Gallery0([123])_0(\d)$", h)
    if m:  # a picture entry: page 1's medal look [30 + n], pages 2 and 3's entry [10 + n]
        return "CI_Gallery0%s[%d]" % (m.group(1), (30 if m.group(1) == "1" else 10) + int(m.group(2)))
    m = re.match(r"PushButton_(BGM|SE)_(ON|OFF)$", h)
    if m:  # a sound switch is its two looks: [0] while muted, [1] while playing
        return "Button_%s[%d]" % (m.group(1), 1 if m.group(2) == "ON" else 0)
    return None


def home_of(h):
    for pattern, home in HOMES:
        if re.match(pattern, h):
            return home
    return None


def overlay_rank(g):
    return next((i for i, p in enumerate(OVERLAY_ORDER) if re.match(p, g)), len(OVERLAY_ORDER))
