"""The castle's music, written as notes.

Each piece is a loop of whole bars. Its parts (pad, arpeggio, bass, melody,
drums) are built from one chord progression; the melody is a motif that is
stated, answered and varied, so the loop has phrases rather than a pattern.
A seeded random source picks between close choices, so every run writes the
same notes.
"""
import random

from . import smf

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
}


class Harmony:
    """Scale degrees to keys: degree 0 is the tonic; degrees past 6 climb octaves."""

    def __init__(self, tonic, mode):
        self.tonic = tonic
        self.scale = MODES[mode]

    def key(self, degree, octave=0):
        o, d = divmod(degree, 7)
        return self.tonic + 12 * (o + octave) + self.scale[d]

    def chord(self, root, size=3):
        return [root + 2 * i for i in range(size)]

    def nearest_degree(self, key, degrees):
        """The degree (any octave) among the chord degrees closest to a key."""
        best = None
        for d in degrees:
            for o in range(-3, 4):
                k = self.key(d + 7 * o)
                if best is None or abs(k - key) < abs(best[0] - key):
                    best = (k, d + 7 * o)
        return best[1]


class Piece:
    def __init__(self, name, tonic, mode, micros_per_beat, beats_per_bar, progression, seed):
        self.name = name
        self.h = Harmony(tonic, mode)
        self.micros = micros_per_beat
        self.meter = beats_per_bar
        self.progression = progression  # one chord root (scale degree) per bar; a tuple for a seventh
        self.bars = len(progression)
        self.rng = random.Random(seed)
        self.tracks = []
        self.channels = iter([0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15])

    @property
    def beats(self):
        return self.bars * self.meter

    @property
    def seconds(self):
        return self.beats * self.micros / 1e6

    def chord_of(self, bar):
        c = self.progression[bar % self.bars]
        if isinstance(c, tuple):
            return self.h.chord(c[0], c[1])
        return self.h.chord(c)

    def track(self, program, volume=96, pan=64, reverb=50, drums=False, name=""):
        t = smf.Track(9 if drums else next(self.channels), program, volume, pan, reverb, name)
        self.tracks.append(t)
        return t

    def write(self, path, passes):
        """The loop written `passes` times back to back, then one bar for the tails."""
        smf.write(path, self.tracks, self.micros, self.beats * passes + self.meter, self.meter, passes, self.beats)


# ---- Parts ----

def pad(p, program, octave, velocity=52, volume=80, pan=64, reverb=70, voices=3, swell=True):
    """Held chords, one per bar, voiced close to the previous one."""
    t = p.track(program, volume, pan, reverb, name="pad")
    prev = None
    for bar in range(p.bars):
        degrees = p.chord_of(bar)[:voices]
        keys = sorted(p.h.key(d, octave) for d in degrees)
        if prev:
            # Move each voice by the smallest step: invert the chord toward the last one.
            centre = sum(prev) / len(prev)
            while sum(keys) / len(keys) - centre > 6:
                keys = sorted(keys[:-1] + [keys[-1] - 12])
            while centre - sum(keys) / len(keys) > 6:
                keys = sorted([keys[0] + 12] + keys[1:])
        prev = keys
        for k in keys:
            t.note(bar * p.meter, p.meter, k, velocity)
        if swell:
            t.cc(bar * p.meter, 11, 90)
            t.cc(bar * p.meter + p.meter / 2, 11, 110)
    return t


def arpeggio(p, program, octave, pattern, step, velocity=60, volume=90, pan=64, reverb=50, accent=10, hold=1.0):
    """Chord tones in a fixed order (indices into the chord, +3 an octave up)."""
    t = p.track(program, volume, pan, reverb, name="arp")
    per_bar = int(round(p.meter / step))
    for bar in range(p.bars):
        chord = p.chord_of(bar)
        for i in range(per_bar):
            idx = pattern[i % len(pattern)]
            if idx is None:
                continue
            o, j = divmod(idx, len(chord))
            k = p.h.key(chord[j] + 7 * o, octave)
            v = velocity + (accent if i % (per_bar // 2 or 1) == 0 else 0) + p.rng.randint(-4, 4)
            t.note(bar * p.meter + i * step, step * hold, k, v)
    return t


def bass(p, program, octave, rhythm, velocity=70, volume=100, pan=64, reverb=30):
    """Roots and fifths on the bar's rhythm: (beat, length, 0 root / 4 fifth / 7 octave)."""
    t = p.track(program, volume, pan, reverb, name="bass")
    for bar in range(p.bars):
        root = p.chord_of(bar)[0]
        for beat, length, interval in rhythm:
            k = p.h.key(root + interval, octave)
            t.note(bar * p.meter + beat, length, k, velocity + (8 if beat == 0 else 0))
    return t


def melody(p, program, octave, rhythms, form, velocity=78, volume=100, pan=64, reverb=55, rest_bars=()):
    """A motif over four-bar phrases; `form` names each phrase (A, A2, B, ...).

    The first statement of a letter makes its contour; a repeat (A2) keeps the
    rhythm and shape and is fitted to the chords of its own bars, with its
    last bar made anew, so phrases answer rather than copy.
    """
    t = p.track(program, volume, pan, reverb, name="melody")
    shapes = {}
    rng = p.rng
    last = p.h.key(4, octave)
    for phrase, label in enumerate(form):
        letter = label[0]
        first_bar = phrase * 4
        if letter not in shapes:
            bars = []
            for b in range(4):
                r = rhythms[letter][b % len(rhythms[letter])]
                steps = [rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3]) for _ in r]
                bars.append((r, steps))
            shapes[letter] = bars
        for b, (r, steps) in enumerate(shapes[letter]):
            bar = first_bar + b
            if bar >= p.bars or bar in rest_bars:
                continue
            chord = p.chord_of(bar)
            vary = label != letter and b == 3
            if vary:
                r = rhythms[letter][(b + 1) % len(rhythms[letter])]
                steps = [rng.choice([-2, -1, 1, 2]) for _ in r]
            deg = p.h.nearest_degree(last, chord)
            for i, ((beat, length), s) in enumerate(zip(r, steps)):
                strong = beat == int(beat) and int(beat) % 2 == 0
                if i == 0 or strong:
                    target = p.h.nearest_degree(p.h.key(deg + s), chord)
                    deg = target
                else:
                    deg = deg + (1 if s > 0 else -1 if s < 0 else 0)
                key = p.h.key(deg, octave)
                # Keep the line in a singable range around its octave.
                while key > p.h.key(9, octave):
                    deg -= 7
                    key = p.h.key(deg, octave)
                while key < p.h.key(-2, octave):
                    deg += 7
                    key = p.h.key(deg, octave)
                v = velocity + (8 if beat == 0 else 0) - (6 if not strong else 0) + rng.randint(-3, 3)
                t.note(bar * p.meter + beat, length, key, v)
                last = key
    return t


def drums(p, hits, volume=100, reverb=40):
    """Percussion (the drum channel): (beat, key, velocity) per bar; a dict of bar -> hits overrides."""
    t = p.track(0, volume, 64, reverb, drums=True, name="drums")
    for bar in range(p.bars):
        pattern = hits(bar) if callable(hits) else hits
        for beat, key, velocity in pattern:
            t.note(bar * p.meter + beat, 0.25, key, velocity + p.rng.randint(-5, 5))
    return t


# ---- The pieces ----

Q = [(0, 1), (1, 1), (2, 1), (3, 1)]


def title():
    # The castle seen from outside: a harp and strings in D minor, a horn
    # calling the theme, a slow walk at 75 beats a minute (51.2 s).
    prog = [0, 5, 2, 6, 0, 3, 4, 4, 5, 2, 3, 0, 3, 5, 4, (4, 4)]
    p = Piece("title", 50, "minor", 800000, 4, prog, 11)
    pad(p, 48, 0, velocity=50, volume=82, pan=54)
    pad(p, 52, 0, velocity=36, volume=60, pan=74, voices=3)
    arpeggio(p, 46, -1, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, velocity=54, volume=92, pan=40)
    bass(p, 43, -2, [(0, 2, 0), (2, 2, 4)], velocity=58, volume=86)
    rh = {"A": [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 3), (3, 1)], [(0, 4)]],
          "B": [[(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)], [(0, 2), (2, 2)], [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)], [(0, 4)]]}
    melody(p, 60, 1, rh, ["A", "A2", "B", "A2"], velocity=72, volume=92, pan=70)
    drums(p, lambda bar: [(0, 41, 54)] if bar % 4 == 3 else [], volume=70)
    return p


def first_floor():
    # Exploring the lower rooms: a music box and pizzicato over soft strings,
    # curious and unhurried, A minor turning to C (46.08 s).
    prog = [0, 5, 2, 6, 3, 0, (4, 4), 4, 2, 5, 3, 0, 5, 3, (4, 4), 4]
    p = Piece("first_floor", 57, "minor", 720000, 4, prog, 23)
    pad(p, 49, 0, velocity=44, volume=74)
    arpeggio(p, 45, -1, [0, 2, 1, 2], 1, velocity=58, volume=88, pan=44, hold=0.6)
    bass(p, 32, -2, [(0, 1.5, 0), (2, 1, 4), (3, 1, 7)], velocity=56, volume=80)
    rh = {"A": [[(0, 0.5), (0.5, 0.5), (1, 1), (2, 1), (3, 1)], [(0, 1.5), (1.5, 0.5), (2, 2)],
                [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 2)], [(0, 3)]],
          "B": [[(0, 2), (2, 1), (3, 1)], [(0, 1), (1, 1), (2, 2)], [(1, 1), (2, 1), (3, 1)], [(0, 3)]]}
    melody(p, 10, 1, rh, ["A", "B", "A2", "B2"], velocity=70, volume=84, pan=78)
    melody(p, 73, 1, {"A": [[(0, 4)], [(0, 2), (2, 2)]]}, ["A", "A", "A2", "A2"], velocity=46, volume=60, pan=30,
           rest_bars=range(0, 8))
    return p


def gate_rooms():
    # The gate rooms and the switch room: stone and iron, E dorian, a marimba
    # ostinato, clarinet and bassoon trading a question (53.76 s).
    prog = [0, 0, 3, 3, 0, 6, 3, 4, 5, 3, 0, 6, 5, 3, 4, (4, 4)]
    p = Piece("gate_rooms", 52, "dorian", 840000, 4, prog, 37)
    pad(p, 48, -1, velocity=46, volume=76)
    arpeggio(p, 12, 0, [0, None, 2, 1, None, 2, 3, None], 0.5, velocity=56, volume=82, pan=36, hold=0.8)
    bass(p, 43, -2, [(0, 3, 0), (3, 1, 4)], velocity=54, volume=84)
    rh = {"A": [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 2)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)], [(0, 3)]],
          "B": [[(0, 2), (2, 1), (3, 1)], [(0, 3), (3, 1)], [(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 4)]]}
    melody(p, 71, 0, rh, ["A", "A2", "B", "A2"], velocity=68, volume=88, pan=74)
    melody(p, 70, -1, {"A": [[(2, 1), (3, 1)], [(0, 2)], [(2, 2)], [(0, 3)]]}, ["A", "A", "A", "A2"],
           velocity=54, volume=70, pan=52)
    drums(p, lambda bar: [(0, 64, 40), (2.5, 63, 30)] if bar % 2 else [(0, 64, 44)], volume=60)
    return p


def great_hall():
    # The great hall: wide and solemn, choir and horns in G minor with a
    # slow timpani roll at each phrase's end (51.2 s).
    prog = [0, 3, 6, 2, 5, 3, (4, 4), 4, 0, 5, 3, 6, 2, 5, (4, 4), (4, 4)]
    p = Piece("great_hall", 55, "harmonic", 800000, 4, prog, 41)
    pad(p, 52, 0, velocity=50, volume=84)
    pad(p, 48, -1, velocity=46, volume=76, pan=44)
    arpeggio(p, 46, -1, [0, 1, 2, 4, 2, 1], 4 / 6, velocity=48, volume=80, pan=86)
    bass(p, 58, -2, [(0, 4, 0)], velocity=52, volume=70)
    rh = {"A": [[(0, 2), (2, 1), (3, 1)], [(0, 3), (3, 1)], [(0, 1), (1, 1), (2, 2)], [(0, 4)]],
          "B": [[(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 2), (2, 2)], [(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 4)]]}
    melody(p, 60, 0, rh, ["A", "B", "A2", "B2"], velocity=74, volume=92, pan=60)
    drums(p, lambda bar: [(0, 41, 60), (3, 41, 40), (3.5, 41, 50)] if bar % 4 == 3 else [(0, 41, 46)], volume=76)
    return p


def escape():
    # The run out under falling rock: D minor at 150, low strings driving
    # sixteenths, trombones stabbing, toms and timpani (51.2 s).
    prog = [0, 0, 5, 5, 3, 3, 4, 4, 0, 0, 5, 5, 6, 6, (4, 4), (4, 4)] * 2
    p = Piece("escape", 50, "harmonic", 400000, 4, prog, 53)
    arpeggio(p, 48, -1, [0, 0, 3, 0, 1, 0, 3, 0, 2, 0, 3, 0, 1, 0, 3, 0], 0.25, velocity=62, volume=96, pan=48,
             accent=16, hold=0.8)
    arpeggio(p, 44, 0, [0, 1, 2, 1], 1, velocity=48, volume=70, pan=80, hold=1.0)
    bass(p, 43, -2, [(0, 0.5, 0), (1, 0.5, 0), (1.5, 0.5, 0), (2.5, 0.5, 0), (3, 0.5, 7)], velocity=76, volume=100)
    brass = p.track(57, 92, 70, 40, name="brass")
    for bar in range(p.bars):
        chord = p.chord_of(bar)
        if bar % 2 == 0:
            for d in chord[:3]:
                brass.note(bar * 4, 0.75, p.h.key(d, -1), 80)
                brass.note(bar * 4 + 1.5, 0.5, p.h.key(d, -1), 72)
    rh = {"A": [[(0, 1), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)], [(0, 2), (2, 2)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)], [(0, 4)]],
          "B": [[(0, 2), (2, 1), (3, 1)], [(0, 1), (1, 1), (2, 2)], [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)], [(0, 4)]]}
    melody(p, 60, 0, rh, ["A", "A2", "B", "A2", "A", "B2", "B", "A2"], velocity=82, volume=90, pan=60,
           rest_bars=range(0, 4))

    def hits(bar):
        h = [(0, 36, 96), (1.5, 36, 70), (2, 38, 78), (3, 41, 66), (3.5, 45, 70)]
        if bar % 8 == 7:
            h += [(2.5, 47, 74), (3.25, 45, 70), (3.75, 43, 80)]
        if bar % 8 == 0:
            h.append((0, 49, 80))
        h += [(i * 0.5, 42, 46 + (10 if i % 2 == 0 else 0)) for i in range(8)]
        return h

    drums(p, hits, volume=94)
    timp = p.track(47, 96, 64, 50, name="timpani")
    for bar in range(p.bars):
        root = p.chord_of(bar)[0]
        timp.note(bar * 4, 1, p.h.key(root, -2), 84)
        if bar % 4 == 3:
            for i in range(8):
                timp.note(bar * 4 + 2 + i * 0.25, 0.25, p.h.key(root, -2), 60 + i * 5)
    return p


def result():
    # The count of what came out: a held breath, piano and strings in F,
    # gentle and expectant (48 s).
    prog = [0, 3, 5, 4, 0, 3, 1, 4, 5, 3, 0, 4, 5, 1, (4, 4), 4, 0, 3, 5, 4, 0, 3, 1, 4]
    p = Piece("result", 53, "major", 500000, 4, prog, 61)
    pad(p, 49, 0, velocity=44, volume=78)
    arpeggio(p, 0, -1, [0, 2, 4, 2, 3, 2, 4, 2], 0.5, velocity=50, volume=86, pan=44, hold=1.6)
    bass(p, 32, -2, [(0, 2, 0), (2, 2, 4)], velocity=54, volume=76)
    rh = {"A": [[(0, 2), (2, 1), (3, 1)], [(0, 3)], [(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 3)]],
          "B": [[(1, 1), (2, 1), (3, 1)], [(0, 2), (2, 2)], [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 4)]]}
    melody(p, 73, 1, rh, ["A", "B", "A2", "B", "A2", "B2"], velocity=66, volume=84, pan=70)
    melody(p, 9, 2, {"A": [[(0, 1)], [(2, 1)]]}, ["A"] * 6, velocity=40, volume=58, pan=86)
    return p


def end_no_treasure():
    # Out, with empty hands: piano and cello in A minor, wistful but warm,
    # ending each phrase on a hopeful major chord (53.76 s).
    prog = [0, 5, 3, 4, 0, 5, 1, 4, 5, 3, 0, (4, 4), 5, 3, 1, 4]
    p = Piece("end_no_treasure", 57, "minor", 840000, 4, prog, 71)
    pad(p, 48, -1, velocity=40, volume=72)
    arpeggio(p, 0, -1, [0, 1, 2, 3, 2, 1], 4 / 6, velocity=48, volume=88, pan=44, hold=1.4)
    bass(p, 42, -2, [(0, 4, 0)], velocity=52, volume=78)
    rh = {"A": [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 3)], [(0, 1), (1, 1), (2, 2)], [(0, 3)]],
          "B": [[(0, 2), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 3)], [(0, 4)]]}
    melody(p, 42, 0, rh, ["A", "A2", "B", "A2"], velocity=70, volume=90, pan=66)
    return p


def end_good():
    # Out with some of the treasure: a walking guitar, flute and strings in
    # G major, content and light (51.2 s).
    prog = [0, 4, 5, 3, 0, 4, 3, 4, 5, 2, 3, 0, 1, 4, 0, (4, 4)]
    p = Piece("end_good", 55, "major", 800000, 4, prog, 83)
    pad(p, 48, 0, velocity=42, volume=72)
    arpeggio(p, 24, -1, [0, 2, 1, 2, 3, 2, 1, 2], 0.5, velocity=58, volume=92, pan=42, hold=1.2)
    bass(p, 32, -2, [(0, 1.5, 0), (1.5, 0.5, 4), (2, 2, 4)], velocity=56, volume=82)
    rh = {"A": [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 2)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1), (3, 1)], [(0, 3)]],
          "B": [[(0, 2), (2, 1), (3, 1)], [(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 4)]]}
    melody(p, 73, 1, rh, ["A", "A2", "B", "A2"], velocity=74, volume=90, pan=72)
    drums(p, [(1, 75, 40), (3, 75, 44)], volume=50)
    return p


def end_perfect():
    # Every treasure carried out: bright D major at 120, brass and strings,
    # glockenspiel sparkle and a festive snare (48 s).
    prog = [0, 4, 5, 3, 0, 3, 4, 4, 0, 4, 5, 2, 3, 0, (4, 4), 4, 5, 3, 0, 4, 3, 1, (4, 4), 4]
    p = Piece("end_perfect", 50, "major", 500000, 4, prog, 97)
    pad(p, 48, 0, velocity=56, volume=84)
    arpeggio(p, 9, 1, [0, 1, 2, 3, 2, 1, 2, 3], 0.5, velocity=46, volume=70, pan=84, hold=0.8)
    arpeggio(p, 46, -1, [0, 1, 2, 3], 1, velocity=56, volume=80, pan=40)
    bass(p, 58, -2, [(0, 1, 0), (1, 1, 4), (2, 1, 0), (3, 1, 4)], velocity=60, volume=80)
    rh = {"A": [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 2), (2, 1), (3, 1)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)], [(0, 4)]],
          "B": [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)], [(0, 2), (2, 2)], [(0, 4)]]}
    melody(p, 56, 1, rh, ["A", "A2", "B", "A2", "B2", "A2"], velocity=80, volume=92, pan=60)
    melody(p, 61, 0, {"A": [[(0, 2), (2, 2)], [(0, 4)]]}, ["A"] * 6, velocity=56, volume=70, pan=50)

    def hits(bar):
        h = [(0, 36, 70), (2, 38, 60), (3.5, 38, 44)]
        if bar % 8 == 7:
            h += [(3, 38, 60), (3.25, 38, 66), (3.75, 38, 74)]
        if bar % 8 == 0:
            h.append((0, 49, 70))
        return h

    drums(p, hits, volume=74)
    return p


PIECES = [title, first_floor, gate_rooms, great_hall, escape, result, end_no_treasure, end_good, end_perfect]
