"""Runs the passes over one scene, in order: each pass adds its part of the
object tree, so the order of passes is the drawing order of the roots."""
import importlib

from . import art, closeups, controls, covers, hud, itembar, locks, motion, output, phone, roomart, rooms, screens, title, words
from .model import Scene


def clue_pass():
    """The clue pass, when there is one: scenegen/clues.py with
    place(scene, clue_data), run after the words with the clue data of
    tools/data/clues.json."""
    try:
        return importlib.import_module(__package__ + ".clues")
    except ModuleNotFoundError as e:
        if e.name != __package__ + ".clues":
            raise
        return None


def build(name, facts, inputs, old):
    sc = Scene(name, facts, inputs, old)
    closeups.find_views(sc)
    rooms.place(sc)
    hud.place_strips(sc)
    hud.place_moves(sc)
    itembar.place(sc)
    closeups.place(sc)
    locks.place_wheels(sc)
    hud.place_leftovers(sc)
    title.place_heading(sc)
    controls.place(sc)
    covers.place(sc)
    motion.place_players(sc)
    motion.place_tweens(sc)
    output.place_controllers(sc)
    output.picture_lists(sc)
    locks.place_symbols(sc)
    art.place(sc)
    roomart.place(sc)
    phone.place(sc)
    words.place(sc)
    clues = clue_pass()
    if clues is not None and inputs.clues is not None:
        clues.place(sc, inputs.clues)
    roomart.lock_faces(sc)
    roomart.ending_words(sc)
    screens.place(sc)
    return output.document(sc)
