#!/usr/bin/env python3
"""Writes the localisation tables assets/locale/NAME.json for the seven languages.

The texts are written here; each table maps a text key to its translation.
    tools/gen_locale.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# key: (Japanese, English, ChineseTraditional, Chinese, Korean, Russian, Spanish)
TEXTS = {
    "game.title": ("キングスキー", "King's Key", "國王之鑰", "国王之钥", "킹스 키", "Королевский ключ", "La llave del rey"),
    "title.start": ("はじめる", "Start", "開始", "开始", "시작", "Начать", "Empezar"),
    "room.1": ("部屋 1", "Room 1", "房間 1", "房间 1", "방 1", "Комната 1", "Sala 1"),
    "room.2": ("部屋 2", "Room 2", "房間 2", "房间 2", "방 2", "Комната 2", "Sala 2"),
    "room.3": ("部屋 3", "Room 3", "房間 3", "房间 3", "방 3", "Комната 3", "Sala 3"),
    "room.4": ("部屋 4", "Room 4", "房間 4", "房间 4", "방 4", "Комната 4", "Sala 4"),
    "room.5": ("箱の部屋", "Box room", "箱子房間", "箱子房间", "상자의 방", "Комната с ящиком", "Sala de la caja"),
    "room.6": ("箱の部屋 2", "Box room view 2", "箱子房間 2", "箱子房间 2", "상자의 방 2", "Комната с ящиком 2", "Sala de la caja 2"),
    "room.7": ("箱の部屋 3", "Box room view 3", "箱子房間 3", "箱子房间 3", "상자의 방 3", "Комната с ящиком 3", "Sala de la caja 3"),
    "room.8": ("箱の部屋 4", "Box room view 4", "箱子房間 4", "箱子房间 4", "상자의 방 4", "Комната с ящиком 4", "Sala de la caja 4"),
    "room.9": ("門の部屋 9", "Gate room 9", "門之房間 9", "门之房间 9", "문의 방 9", "Комната ворот 9", "Sala de la puerta 9"),
    "room.10": ("門の部屋 10", "Gate room 10", "門之房間 10", "门之房间 10", "문의 방 10", "Комната ворот 10", "Sala de la puerta 10"),
    "room.11": ("門の部屋 11", "Gate room 11", "門之房間 11", "门之房间 11", "문의 방 11", "Комната ворот 11", "Sala de la puerta 11"),
    "room.12": ("門の部屋 12", "Gate room 12", "門之房間 12", "门之房间 12", "문의 방 12", "Комната ворот 12", "Sala de la puerta 12"),
    "room.14": ("スイッチの部屋", "Switch room", "開關房間", "开关房间", "스위치의 방", "Комната рычагов", "Sala de los interruptores"),
    "room.15": ("大広間", "Great hall", "大廳", "大厅", "대전당", "Большой зал", "Gran salón"),
    "room.16": ("脱出 1", "Escape 1", "逃脫 1", "逃脱 1", "탈출 1", "Побег 1", "Huida 1"),
    "room.17": ("脱出 2", "Escape 2", "逃脫 2", "逃脱 2", "탈출 2", "Побег 2", "Huida 2"),
    "room.18": ("結果", "Result", "結果", "结果", "결과", "Итог", "Resultado"),
    "end.1": ("エンディング 1：宝なし", "Ending 1: no treasure", "結局 1：沒有寶物", "结局 1：没有宝物", "엔딩 1: 보물 없음", "Финал 1: без сокровищ", "Final 1: sin tesoro"),
    "end.2": ("エンディング 2：宝あり", "Ending 2: good treasure", "結局 2：好寶物", "结局 2：好宝物", "엔딩 2: 좋은 보물", "Финал 2: хорошее сокровище", "Final 2: buen tesoro"),
    "end.3": ("エンディング 3：完璧な宝", "Ending 3: perfect treasure", "結局 3：完美寶物", "结局 3：完美宝物", "엔딩 3: 완벽한 보물", "Финал 3: идеальное сокровище", "Final 3: tesoro perfecto"),
}
LANGS = ["Japanese", "English", "ChineseTraditional", "Chinese", "Korean", "Russian", "Spanish"]


def main():
    os.makedirs(os.path.join(ROOT, "assets/locale"), exist_ok=True)
    for i, lang in enumerate(LANGS):
        table = {k: v[i] for k, v in TEXTS.items()}
        with open(os.path.join(ROOT, "assets/locale/%s.json" % lang), "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False, indent=1)
            f.write("\n")
    print("%d tables of %d texts" % (len(LANGS), len(TEXTS)))


if __name__ == "__main__":
    main()
