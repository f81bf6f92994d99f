"""Every text a player sees is a key of the locale tables. The layout passes
write readable working labels (slot and handler names); this pass keeps a
label only where the game has words for it and drops the rest, so a normal
run shows no internal name. The developer panel keeps its labels: only a
developer run opens it (and `--debug` draws every object's name anyway)."""
import re

# Controls that carry words: handler -> key.
CONTROL_KEYS = {
    "PushButton_UI_Setting": "ui.settings", "PushButton_UI_CollectON": "ui.medals",
    "PushButton_ADCheck_Hints": "ui.hints", "PushButton_GotoTitle": "ui.to_title",
    "PushButton_Restart": "ui.restart", "PushButton_LanguageSetting": "ui.language",
    "PushButton_RestartCheck_Yes": "ui.yes", "PushButton_RestartCheck_No": "ui.no",
    "PushButton_Twitter": "ui.social", "PushButton_PlayZerva": "ui.games",
    "PushButton_ReviewStar": "ui.review", "PushButton_Gallery01Menu": "ui.gallery",
    "PushButton_Banner1ON": "ui.banner_top.off", "PushButton_Banner1OFF": "ui.banner_top.on",
    "PushButton_Banner2ON": "ui.banner_bottom.off", "PushButton_Banner2OFF": "ui.banner_bottom.on",
    "PushButton_ExitCheck_Yes": "ui.exit", "PushButton_ExitCheck_No": "ui.stay",
    "PushButton_ADCheck_Watch": "ui.watch", "PushButton_ADCheck_Bake": "ui.back",
    "PushButton_Gallery02Menu": "ui.page2", "PushButton_Gallery03Menu": "ui.page3",
    "PushButton_Gallery0_MoveButton_L": "ui.previous", "PushButton_Gallery0_MoveButton_R": "ui.next",
    "PushButton_Result01_End01": "ui.to_ending", "PushButton_GameStart": "title.start",
    "PushButton_StartGame": "title.start", "PushButton_Continue": "ui.continue",
    "PushButton_Review": "ui.review",
}
# Headings of panels and close-ups: frame group -> key.
PANEL_KEYS = [(r"CI_Items$", "panel.item"), (r"CI_map1$", "panel.first_floor"), (r"CI_map3$", "panel.gate_wall"),
              (r"CI_map4$", "room.14"), (r"CI_map5$", "room.15"), (r"CI_Use0[1-4]$", "panel.eye_socket"),
              (r"CI_Use05$", "panel.key_socket"), (r"CI_Use(0[6-9]|10)$", "panel.stand"),
              (r"CI_exitCheck$", "ui.exit.question"), (r"ADCheck$", "ui.hint.question"),
              (r"HintCI_", "panel.hints"), (r"CI_OpeningDemo$", "panel.opening"), (r"CI_result$", "panel.result"),
              (r"CI_Ans01$", "panel.lock"), (r"CI_Setting$", "panel.settings"),
              (r"CI_Gallery0\d$", "panel.gallery")]
LANGUAGE_ORDER = ["ja", "en", "zh_hant", "zh_hans", "ko", "ru", "es"]
# The settings panel's language marks, a pair per language, in this order.
MARK_ORDER = ["ja", "en", "ko", "zh_hant", "zh_hans", "ru", "es"]
GRADE_KEYS = {2: "ui.grade.none", 3: "ui.grade.good", 4: "ui.grade.perfect"}


def key_for_object(sc, o):
    """The locale key an object's own text should show, or None."""
    name = o["name"]
    taps = o.get("on_tap", [])
    if taps and taps[0] in CONTROL_KEYS:
        return CONTROL_KEYS[taps[0]]
    if taps and taps[0].startswith("PushButton_Close_"):
        return "ui.close"
    m = re.match(r"(\w+) title$", name)
    if m and name.endswith(" title"):
        base = m.group(1)
        for pat, key in PANEL_KEYS:
            if re.match(pat, base):
                return key
    m = re.match(r"CI_Ans(\d\d)\[1\] title$", name)
    if m:
        return "lock.%s.title" % m.group(1)
    if name == "CI_Setting[1] title":
        return "ui.restart.question"
    if name == "CI_Setting[2] title":
        return "panel.language"
    m = re.match(r"PushButton_(Change)?Languag_?(JPN|ENG|TWA|CHN|KOR|RUS|SPA)", taps[0]) if taps else None
    if m:
        return "ui.language." + LANGUAGE_ORDER[["JPN", "ENG", "TWA", "CHN", "KOR", "RUS", "SPA"].index(m.group(2))]
    m = re.match(r"CI_Setting\[(\d+)\]$", name)
    if m and 10 <= int(m.group(1)) <= 23:
        return "ui.language." + MARK_ORDER[(int(m.group(1)) - 10) // 2]
    m = re.match(r"UpperUI\[(\d)\]$", name)
    if m and int(m.group(1)) in GRADE_KEYS:
        return GRADE_KEYS[int(m.group(1))]
    return None


def place(sc):
    known = sc.inputs.locale

    def walk(objs, in_debug):
        for o in objs:
            here = in_debug or o["name"] == "CI_Debug[0]"
            v = o.get("visual")
            if v is not None and not here:
                key = key_for_object(sc, o)
                if key is not None and key not in known:
                    raise SystemExit("%s: %s shows %s, which the locale tables lack" % (sc.name, o["name"], key))
                if "label" in v and v["label"].isdigit():
                    pass  # a wheel's number reads in every language
                elif "label" in v:
                    del v["label"]
                    if key:
                        v["label_key"] = key
                elif "text" in v:
                    del v["text"]
                    if key:
                        v["text_key"] = key
                    else:
                        del o["visual"]  # a working heading with no words yet
            walk(o.get("children", []), here)
    walk(sc.roots, False)
    for name, looks in sc.pictures.items():
        for v in looks:
            if v is not None and "label" in v and not v["label"].isdigit():
                del v["label"]
