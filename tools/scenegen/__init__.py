"""The scene generator, as passes over one build of a scene.

inputs    the declared inputs: discovered facts, the game's field tables,
          the art catalogue, the clue data and the locale tables
tables    the game's slot meanings, room names and placement rules
model     the scene under construction and the helpers every pass shares
rooms     the fourteen rooms (and the escape rooms) on the room panel
hud       the strips of the upper and lower interface, the title and ending
          layers, the music objects and the move controls
itembar   the item bar: empty, A and B look of each item
closeups  panels and close-ups: frames, views, what each view holds
locks     the lock close-ups and their wheels and switches
panels    settings, gallery, hint board, developer panel
title     the heading of the title and ending scenes
controls  the tap controls, placed by their slot meanings
covers    full-screen covers
motion    animation players and tweens
art       pictures from the art catalogue for the slots that have one
words     locale keys for every shown text
clues     (optional) clue pictures and wheel symbols from the clue data
output    the scene file
"""
