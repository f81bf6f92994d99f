"""The declared inputs of the generator, each read from its own file."""
import json
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def path(*parts):
    return os.path.join(ROOT, *parts)


def read_json(rel, default=None):
    p = path(rel)
    if not os.path.exists(p):
        return default
    with open(p, encoding="utf-8") as fh:
        return json.load(fh)


def discover(kingskey):
    """What the logic addresses, from `kingskey discover-content`."""
    env = dict(os.environ, KINGSKEY_ASSETS=path("assets"))
    out = subprocess.run([kingskey, "discover-content"], check=True, capture_output=True, env=env).stdout
    return json.loads(out)


class Inputs:
    """Everything a build reads besides the discovered facts."""

    def __init__(self):
        # The game's field and slot tables, written by tools/gen_fields.py
        # beside the C++ list it generates.
        fields = read_json("src/core/game_fields.json")
        if fields is None:
            raise SystemExit("src/core/game_fields.json is missing: run tools/gen_fields.py")
        self.fields = fields
        self.anim_handles = [(h, g, int(s)) for h, g, s in fields["anim_handles"]]
        # The art library: id -> {"file", "size", "what"}; none yet is fine.
        self.art = read_json("assets/art/src/catalog.json", {}) or {}
        # The clue data (wheel symbol sets, clue pictures); optional.
        self.clues = read_json("tools/data/clues.json")
        # The piece each music object plays, written by the audio tools:
        # (group, slot) -> file under assets/audio.
        slots = read_json("tools/audio/music_slots.json", {}) or {}
        self.music = {(g, int(s)): f for g, by_slot in slots.items() if not g.startswith("_")
                      for s, f in by_slot.items()}
        # The English locale table: which keys exist.
        self.locale = read_json("assets/locale/English.json", {}) or {}
        # Every language's table: the boxes of long texts are sized for the
        # longest language.
        folder = path("assets/locale")
        self.tables = {f[:-5]: read_json("assets/locale/" + f, {}) for f in sorted(os.listdir(folder))
                       if f.endswith(".json")} if os.path.isdir(folder) else {}
