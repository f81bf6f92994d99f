#!/usr/bin/env python3
"""Writes src/core/game_fields.def: the one list of GameManager's state,
from which fields, save order, dump and debug names are generated, and the
same tables as data in src/core/game_fields.json for the content tools."""
import json
import os
import sys

def nn(i): return f"{i:02d}"
saved = ["OpningDemo", "BGMStart", "Exit_NoTreasure", "Exit_GoodTreasure", "Exit_PerfectTreasure"]
saved += [f"Map2BoxEye{nn(i)}_Open" for i in range(1, 5)]
for r in range(1, 5):
    saved += [f"Map1_{r}C_GateOpen", f"Map1_{r}WallC_Open", f"Map1_{r}WallL_Open", f"Map1_{r}WallR_Open"]
for r in range(1, 5):
    saved += [f"Map1_{r}L_Item{nn(r)}A_ON", f"Map1_{r}L_Item{nn(r)}B_ON"]
saved += ["Map2_BoxDoor_Open"]
for r in range(1, 5):
    it = nn(r + 5)
    saved += [f"Map3_{r}WallC_Item{it}A_ON", f"Map3_{r}WallC_Item{it}B_ON", f"Map3_{r}_Item{it}AGet",
              f"Map3_{r}_Item{it}BGet", f"Map3_{r}_WallC_Open", f"Map3_{r}_Use{it}Gate_Open",
              f"Map3_{r}_Use{it}BoxStandON"]
saved += ["Map3_4_BoxGateOpen", "Map4_1_BoxL_SwitchON", "Map4_1_BoxR_SwitchON", "Map4_1_BoxL_Item05BGet",
          "Map5_1_BigWall_Open", "Map5_1_ExitWall_Open", "Map5_1_ShakeStart"]
saved += [f"flag_Collect{nn(i)}" for i in range(1, 10)] + ["flag_MedalStart", "flag_MedalFull"]
for i in range(1, 11):
    saved += [f"flag_Item{nn(i)}A", f"flag_Item{nn(i)}B"]
for i in range(1, 5):
    for s in (1, 2):
        saved += [f"flag_Use{nn(i)}_{s}A", f"flag_Use{nn(i)}_{s}B"]
for s in range(1, 11):
    saved += [f"flag_Use05_{s}A", f"flag_Use05_{s}B"]
for i in range(6, 11):
    for s in (1, 2):
        saved += [f"flag_Use{nn(i)}_{s}A", f"flag_Use{nn(i)}_{s}B"]
saved += [f"flag_Ans{nn(i)}" for i in range(1, 16)]
assert len(saved) == 171, len(saved)

rooms = ["1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4", "3_1", "3_2", "3_3", "3_4", "4_1", "5_1", "6_1", "7_1", "8_1"]
scene = [f"inMap{r}" for r in rooms]
scene += ["flag_inCollect01"] + [f"inGallery{nn(i)}" for i in range(1, 4)] + [f"inDisplay{nn(i)}" for i in range(1, 10)]
scene += [f"Ans13_{nn(i)}" for i in range(1, 10)]
scene += [f"Hint_Item{nn(i)}" for i in range(1, 11)] + [f"Hint_Use{nn(i)}" for i in range(1, 11)] + [f"Hint_Ans{nn(i)}" for i in range(1, 16)]
scene += ["Debug_CorrectButtonON", "Debug_FreeMoveON", "flag_Epi01", "flag_Epi02", "flag_Epi03", "admob_ON"]
arrays = [8, 10, 8, 8, 8, 8, 10, 10, 10, 8, 5, 8, 0, 12, 8]

groups = ["BGM_obj", "screenFade", "UpperUI", "UI_Item", "bottomUI", "MoveButton", "CI_Setting",
          "CI_Gallery01", "CI_Gallery02", "CI_Gallery03", "CI_Items", "CI_Debug",
          "map1_1", "map1_2", "map1_3", "map1_4", "map1_1a", "map1_4a", "map2_1", "map2_2", "map2_3", "map2_4",
          "map3_1", "map3_2", "map3_3", "map3_4", "map4_1", "map5_1", "map6_1", "map7_1", "map8_1",
          "CI_OpeningDemo"] + [f"CI_map{i}" for i in range(1, 6)] + ["CI_exitCheck", "CI_result"]
groups += [f"CI_Use{nn(i)}" for i in range(1, 11)] + [f"CI_Ans{nn(i)}" for i in range(1, 16)]
groups += [f"Ans{nn(i)}button_0" for i in range(1, 16)]
groups += ["ADCheck", "HintCI_Items", "HintCI_Use", "HintCI_Ans", "HintCI_Epi"]
assert len(groups) == 84, len(groups)

anims = [("MapMove01", "panelMaps", 0), ("MapMove02", "map2_1", 0)]
anims += [(f"Map1_{r}_Move01", f"map1_{r}", 0) for r in range(1, 5)]
anims += [("Map2_1_Move01", "map2_1", 1)]
anims += [(f"Map3_{r}_Move01", f"map3_{r}", 0) for r in range(1, 5)]
anims += [("Map4_1_Move01", "map4_1", 0), ("Map5_1_Move01", "map5_1", 0), ("Map6_1_Move01", "map6_1", 0), ("Map8_1_Move01", "map8_1", 0)]
anims += [(f"CI_Medal{nn(i)}_ON", "CI_Gallery01", 30 + i) for i in range(1, 10)]
anims += [(f"CI_Gallery2_Medal{nn(i)}_Tap", "CI_Gallery02", 10 + i) for i in range(1, 10)]
anims += [(f"CI_Gallery3_Medal{nn(i)}_Tap", "CI_Gallery03", 10 + i) for i in range(1, 10)]
for r in range(1, 5):
    anims += [(f"map1_{r}C_DoorTop_Move", f"map1_{r}", 8), (f"map1_{r}C_DoorBottom_Move", f"map1_{r}", 9)]
for r in range(1, 5):
    anims += [(f"map1_{r}R_Wall{w}_Move", f"map1_{r}", 11 + w) for w in (1, 2, 3)]
for r in range(1, 5):
    anims += [(f"map1_{r}L_Wall{w}_Move", f"map1_{r}", 15 + w) for w in (1, 2, 3)]
for r in range(1, 5):
    anims += [(f"CI_Use{nn(r)}_1_Item{nn(r)}A_ON", f"CI_Use{nn(r)}", 3), (f"CI_Use{nn(r)}_1_Item{nn(r)}B_ON", f"CI_Use{nn(r)}", 4)]
for r, base in zip(range(1, 5), (11, 16, 21, 26)):
    anims += [(f"CI_Map1_{r}L_Item{nn(r)}A_ON", "CI_map1", base), (f"CI_Map1_{r}L_Item{nn(r)}B_ON", "CI_map1", base + 1)]
anims += [("map2_Box_Move", "map2_1", 2), ("map2_Use10_1A_ON", "map2_1", 8), ("map2_Use10_1B_ON", "map2_1", 9),
          ("map2_BoxDoorR_Open", "map2_1", 11), ("map2_BoxDoorL_Open", "map2_1", 12)]
for r in range(1, 5):
    anims += [(f"map3_{r}C_Gate_{s}", f"map3_{r}", sl) for s, sl in (("Top", 11), ("Bottom", 12), ("Left", 14), ("Right", 15))]
for r in range(1, 5):
    it = nn(r + 5)
    anims += [(f"map3_{r}_Item{it}A_ON", f"CI_Use{it}", 5), (f"map3_{r}_Item{it}B_ON", f"CI_Use{it}", 6)]
for r, base in zip(range(1, 5), (5, 15, 25, 35)):
    it = nn(r + 5)
    anims += [(f"map3_{r}WallC_Item{it}A_ON", "CI_map3", base), (f"map3_{r}WallC_Item{it}B_ON", "CI_map3", base + 1)]
for r, base in zip(range(1, 5), (62, 72, 82, 92)):
    anims += [(f"map3_{r}_Item05A_ON", "CI_Use05", base), (f"map3_{r}_Item05B_ON", "CI_Use05", base + 1)]
anims += [("map3_4_BoxT_Move", "map3_4", 23), ("map3_4_BoxF_Move", "map3_4", 25)]
anims += [("map4_BoxC_DoorMove", "map4_1", 13), ("map4_BoxDoorL_Open", "map4_1", 14), ("map4_BoxDoorR_Open", "map4_1", 15)]
anims += [("CI_Use05_1_Item05AON", "CI_Use05", 13), ("CI_Use05_1_Item05BON", "CI_Use05", 15)]
anims += [(f"map5_1Wall_R{nn(i)}_Move", "map5_1", 20 + i) for i in range(1, 5)]
anims += [(f"map5_1Wall_L{nn(i)}_Move", "map5_1", 25 + i) for i in range(1, 5)]
anims += [("map5_1ExitShake", "map5_1", 19), ("map5_1Gate_C01_Move", "map5_1", 51)]
items = [1, 2, 3, 4, 6, 7, 8, 9, 10]
anims += [(f"map5_1_Item{nn(i)}A_ON", "map5_1", 30 + i) for i in items]
anims += [(f"map5_1_Item{nn(i)}B_ON", "map5_1", 40 + i) for i in items]
anims += [("CI_Use05_10_Item05AON", "CI_Use05", 102), ("CI_Use05_10_Item05BON", "CI_Use05", 103)]
anims += [(f"Result_NoItem{nn(i)}", "map8_1", 10 + i) for i in range(1, 11)]
assert len(anims) == 182, len(anims)
assert len({a[0] for a in anims}) == 182

tweens = [("goTitleIcon_Tap01", "goTitleIcon_Tap01"), ("reStartIcon_Tap01", "reStartIcon_Tap01"),
          ("twitterIcon_Tap01", "TwitterIcon_Tap01"), ("gamesIcon_Tap01", "GamesIcon_Tap01"),
          ("reviewIcon_Tap01", "ReviewIcon_Tap01"), ("kotobaIcon_Tap01", "KotobaIcon_Tap01")]
for kind in ("OFF", "AON", "BON"):
    tweens += [(f"ui_Item{nn(i)}{kind}Icon_Tap", f"UI_Item{nn(i)}{kind}Icon_Tap") for i in range(1, 11)]
tweens += [(f"map1_{r}_Ans{nn(r)}Tap01", f"Map1_{r}Ans{nn(r)}_Tap01") for r in range(1, 5)]
tweens += [(f"map1_{r}_Box_Tap01", f"Map1_{r}Box_Tap01") for r in range(1, 5)]
tweens += [(f"map1_{r}_BoxOpen_Move", f"Map1_{r}_BoxOpen_Move") for r in range(1, 5)]
tweens += [(f"map1_{r}_BoxOpen_Fade", f"Map1_{r}_BoxOpen_Fade") for r in range(1, 5)]
tweens += [(f"map3_{r}Box_Use{nn(r+5)}_ON", f"Map3_{r}_Box_Use{nn(r+5)}_1ON") for r in range(1, 5)]
tweens += [("map4_WallC_TopOpen", "Use05_1_DoorT_Open"), ("map4_WallC_BottomOpen", "Use05_1_DoorB_Open")]
assert len(tweens) == 58, len(tweens)

out = ["// Generated by tools/gen_fields.py; edit the script, not this file.",
       "// The one list of GameManager's state and scene references.", ""]
out.append("// Saved values after MapNo, in save order: KK_SAVED_FLAG(name)")
out.append("#define KK_SAVED_FLAGS(X) \\")
out += [f"  X({n}) \\" for n in saved]
out.append("")
out.append("// Scene-lifetime flags: KK_SCENE_FLAG(name)")
out.append("#define KK_SCENE_FLAGS(X) \\")
out += [f"  X({n}) \\" for n in scene]
out.append("")
out.append("// Wheel position arrays: X(name, length)")
out.append("#define KK_POSITION_ARRAYS(X) \\")
out += [f"  X(Ans{nn(i+1)}buttonNO, {n}) \\" for i, n in enumerate(arrays)]
out.append("")
out.append("// Object groups of the game scene: X(name)")
out.append("#define KK_GROUPS(X) \\")
out += [f"  X({n}) \\" for n in groups]
out.append("")
out.append("// Animation handles: X(handle, group, slot); panelMaps is the single panel object")
out.append("#define KK_ANIM_HANDLES(X) \\")
out += [f"  X({h}, {g}, {s}) \\" for h, g, s in anims]
out.append("")
out.append("// Tween handles: X(handle, \"tween id\")")
out.append("#define KK_TWEEN_HANDLES(X) \\")
out += [f"  X({h}, \"{i}\") \\" for h, i in tweens]
out.append("")
target = sys.argv[1] if len(sys.argv) > 1 else "src/core/game_fields.def"
open(target, "w").write("\n".join(out) + "\n")
tables = {"saved_flags": saved, "scene_flags": scene,
          "position_arrays": [[f"Ans{nn(i+1)}buttonNO", n] for i, n in enumerate(arrays)],
          "groups": groups, "anim_handles": [list(a) for a in anims],
          "tween_handles": [list(t) for t in tweens]}
with open(os.path.splitext(target)[0] + ".json", "w") as fh:
    json.dump(tables, fh, indent=1)
    fh.write("\n")
