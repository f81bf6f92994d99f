"""Every effect of the sound banks, designed for what it stands for.

Mechanisms, steps and stone are synthesised from noise, filters and struck
modes; chimes, the medal, fanfares and the maker's jingle are short phrases
played on the instrument bank. Each effect is normalised to the peak its
table row gives (louder for the great mechanisms than for the taps) and
written as mono Ogg Vorbis with a fixed stream serial.
"""
import array
import concurrent.futures
import os
import random
import subprocess
import wave

from . import dsp, smf
from .dsp import mix, modes, envelope, bandpass, lowpass, highpass, white, brown, times, fade, room

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def _rng(name):
    return random.Random(sum(ord(c) * 131 ** i for i, c in enumerate(name)) % 2 ** 32)


def click(rng, hz, sharp=1.0, length=0.06):
    """A small hard click: a short noise tick on a few bright modes."""
    body = modes(length, [(hz, 0.02 * sharp, 1.0), (hz * 1.63, 0.012 * sharp, 0.6), (hz * 2.31, 0.008 * sharp, 0.4)])
    tick = envelope(highpass(white(0.004, rng), 2000), 0.0002, 0.003)
    return mix(length, (body, 0, 0.7), (tick, 0, 0.8))


def knock(rng, hz, decay=0.08, length=0.25, noise=0.4):
    """A knock on wood or stone: low modes and a filtered thump."""
    body = modes(length, [(hz, decay, 1.0), (hz * 1.71, decay * 0.7, 0.5), (hz * 2.87, decay * 0.4, 0.3)])
    thump = envelope(lowpass(white(0.03, rng), hz * 6), 0.001, 0.025)
    return mix(length, (body, 0, 0.8), (thump, 0, noise))


def whoosh(rng, seconds, f0, f1, q=1.2):
    return fade(envelope(bandpass(white(seconds, rng), f0, q, f1), seconds * 0.35, seconds * 0.9), 0.01, 0.05)


def thud(rng, hz, decay, length):
    """A heavy body landing: very low modes, a dull burst and a rumble after."""
    # The low modes carry the weight; the knock an octave or two up is what
    # a phone's small speaker actually plays.
    body = modes(length, [(hz, decay, 1.0), (hz * 1.58, decay * 0.7, 0.6), (hz * 2.4, decay * 0.45, 0.35)])
    knockup = knock(rng, hz * 4.3, decay * 0.35, min(length, 0.5), 0.8)
    burst = envelope(lowpass(white(0.12, rng), 900), 0.002, 0.1)
    rumble = envelope(lowpass(brown(length, rng), 260), 0.02, length * 0.7)
    return mix(length, (body, 0, 0.7), (knockup, 0, 0.6), (burst, 0, 0.5), (rumble, 0, 0.5))


def ring(hz, decay, length, bright=True):
    """A small bell or metal ring; bright (gold) with bar-like partials, dull (iron) closer together."""
    ratios = [(1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.93, 0.12)] if bright else [(1, 1.0), (1.98, 0.45), (2.93, 0.25)]
    return modes(length, [(hz * r, decay / (1 + i * 0.6), a) for i, (r, a) in enumerate(ratios)])


# ---- Synthesised effects ----

def wheel_click(rng):
    # One notch of a symbol wheel: the pawl's click and its small settle.
    return mix(0.09, (click(rng, 3100), 0, 1.0), (click(rng, 3600, 0.6), 0.018, 0.35))


def control(rng):
    # A general tap on a control: a soft wooden tick.
    return mix(0.12, (knock(rng, 1250, 0.03, 0.12, 0.25), 0, 1.0), (click(rng, 4200, 0.5), 0, 0.2))


def open_view(rng):
    # Looking closer or moving on: a short breath of air rising.
    return mix(0.32, (whoosh(rng, 0.3, 500, 2200), 0, 1.0), (knock(rng, 300, 0.05, 0.15, 0.2), 0, 0.25))


def open_panel(rng):
    # A panel slides open: a wooden slide and a soft stop.
    slide = whoosh(rng, 0.28, 700, 1500, 2.0)
    return mix(0.4, (slide, 0, 0.8), (knock(rng, 620, 0.05, 0.15), 0.24, 0.5))


def close(rng):
    # Closing: the air falling back and a soft wooden stop.
    return mix(0.34, (whoosh(rng, 0.22, 1800, 600), 0, 0.8), (knock(rng, 420, 0.06, 0.18), 0.15, 0.6))


def lock_open(rng):
    # A lock gives: the latch clicks, the bolt draws back with a clunk and the shackle rattles.
    latch = click(rng, 2900, 1.6, 0.1)
    bolt = mix(0.3, (knock(rng, 430, 0.09, 0.3, 0.5), 0, 1.0),
               (modes(0.3, [(980, 0.12, 0.5), (1650, 0.08, 0.3), (2750, 0.05, 0.2)]), 0, 0.6))
    rattle = mix(0.2, *[(click(rng, 2400 + 300 * i, 0.8), 0.035 * i, 0.25 / (i + 1)) for i in range(4)])
    return room(mix(0.6, (latch, 0, 0.8), (bolt, 0.08, 1.0), (rattle, 0.22, 1.0)), 0.18, 0.7, 0.3)


def refusal(rng):
    # It will not move: two dull knocks and a short rattle of something held fast.
    a = knock(rng, 170, 0.09, 0.25, 0.6)
    b = knock(rng, 150, 0.09, 0.25, 0.6)
    rattle = mix(0.1, *[(click(rng, 900 + 120 * i, 1.2), 0.02 * i, 0.2) for i in range(4)])
    return mix(0.45, (a, 0, 1.0), (b, 0.13, 0.85), (rattle, 0.03, 0.6))


def socket_in(rng, bright, hz):
    # An item settles into its socket: a stone clunk, then its own ring (gold for A, iron for B).
    clunk = knock(rng, 300, 0.07, 0.3, 0.6)
    return room(mix(0.8, (clunk, 0, 0.9), (ring(hz, 0.7 if bright else 0.35, 0.8, bright), 0.02, 0.5)), 0.15, 0.8, 0.4)


def taken_back(rng):
    # An item lifted out of its socket: a short scrape upward and the release click.
    scrape = envelope(bandpass(white(0.2, rng), 900, 3, 1800), 0.12, 0.15)
    return mix(0.36, (scrape, 0, 0.7), (click(rng, 2000, 1.2, 0.1), 0.17, 0.6))


def page_flutter(rng):
    # Pages turning to the languages: a few quick paper flicks.
    out = [(envelope(bandpass(white(0.05, rng), 2500 + 300 * i, 1.5), 0.004, 0.04), 0.045 * i + 0.01 * i * i, 0.9 - 0.12 * i)
           for i in range(5)]
    return mix(0.42, *out)


def advert_question(rng):
    # The hint board asks first: a soft two-note question on a wooden bar.
    a = modes(0.5, [(659, 0.6, 1.0), (659 * 3.9, 0.1, 0.15)])
    b = modes(0.5, [(880, 0.7, 1.0), (880 * 3.9, 0.1, 0.15)])
    return mix(0.62, (a, 0, 0.8), (b, 0.14, 0.9))


def stone_slide(rng):
    # A stone wall sliding in its groove: low grinding, a rough scrape and the floor's rumble.
    n = 3.2
    grind = dsp.multiply(lowpass(brown(n, rng), 260), dsp.wobble(n, rng, 30, 0.6))
    scrape = dsp.multiply(lowpass(bandpass(white(n, rng), 850, 1.5), 2500), dsp.wobble(n, rng, 18, 0.9))
    grit = dsp.multiply(bandpass(brown(n, rng), 380, 1.2), dsp.wobble(n, rng, 40, 0.9))
    rumble = dsp.tone(n, 42, [(1, 1.0), (2, 0.3)])
    body = mix(n, (grind, 0, 1.0), (grit, 0, 0.6), (scrape, 0, 0.35), (rumble, 0, 0.25))
    return room(fade(body, 0.35, 0.7), 0.3, 1.2, 0.8)


def settle(rng):
    # The moved stone comes to rest: a heavy thud and grit falling after it.
    grit = mix(0.8, *[(click(rng, rng.uniform(1500, 3500), 0.6, 0.04), rng.uniform(0.1, 0.6), rng.uniform(0.05, 0.15))
                      for _ in range(10)])
    return room(mix(1.3, (thud(rng, 62, 0.45, 1.2), 0, 1.0), (grit, 0, 1.0)), 0.3, 1.2, 0.6)


def shut(rng):
    # Something heavy shuts: a deep boom with the hall's answer.
    return room(mix(1.3, (thud(rng, 58, 0.6, 1.3), 0, 1.0), (knock(rng, 180, 0.12, 0.3, 0.8), 0, 0.6),
                    (knock(rng, 330, 0.08, 0.3, 0.5), 0.005, 0.4)), 0.4, 1.4, 0.8)


def heavy_gate(rng):
    # A heavy iron gate or lid: hinges creak, the chain rattles, it clanks home.
    creak_len = 1.0
    f = dsp.tone(creak_len, 190, [(1, 1.0), (2, 0.6), (3, 0.4), (4, 0.3), (5, 0.2)], glide_to=240, vibrato=0.04)
    creak = fade(dsp.multiply(bandpass(f, 900, 2.0), dsp.wobble(creak_len, rng, 25, 0.8)), 0.08, 0.2)
    chain = mix(1.2, *[(click(rng, rng.uniform(1800, 3200), 0.7, 0.05), rng.uniform(0.2, 1.1), rng.uniform(0.1, 0.3))
                       for _ in range(16)])
    clank = modes(0.8, [(220, 0.5, 1.0), (530, 0.35, 0.6), (1210, 0.2, 0.4), (2300, 0.12, 0.3)])
    return room(mix(2.0, (creak, 0, 0.5), (chain, 0, 0.8), (clank, 1.15, 0.8), (thud(rng, 90, 0.2, 0.4), 1.15, 0.5)),
                0.3, 1.1, 0.6)


def door_bolted(rng):
    # The way back is shut behind: a door slams, a bolt is thrown and the sound runs round the walls.
    boom = thud(rng, 55, 0.5, 1.0)
    bolt = mix(0.3, (modes(0.3, [(640, 0.15, 1.0), (1450, 0.1, 0.5), (2900, 0.06, 0.3)]), 0, 0.8),
               (click(rng, 2600, 1.5, 0.1), 0, 0.6))
    return room(mix(1.6, (boom, 0, 1.0), (bolt, 0.28, 0.7)), 0.45, 1.5, 1.0)


def rock_fall(rng):
    # Rock coming down in the passage: a crack, stones striking in a rush, a long rumble and grit.
    n = 3.0
    crack = envelope(highpass(white(0.08, rng), 900), 0.001, 0.07)
    layers = [(crack, 0, 0.7), (envelope(lowpass(brown(n, rng), 140), 0.2, 2.4, 0.3), 0.05, 0.9)]
    t = 0.08
    for i in range(22):
        hz = rng.uniform(70, 320)
        layers.append((knock(rng, hz, rng.uniform(0.08, 0.22), 0.35, 0.9), t, rng.uniform(0.4, 1.0) * (1 - i / 30)))
        t += rng.uniform(0.02, 0.06) if i < 12 else rng.uniform(0.06, 0.2)
    for _ in range(18):
        layers.append((click(rng, rng.uniform(1200, 3000), 0.6, 0.04), rng.uniform(0.3, 2.3), rng.uniform(0.05, 0.15)))
    return room(fade(mix(n, *layers), 0.0, 0.5), 0.35, 1.3, 0.8)


def footsteps(rng):
    # Climbing the stairs: four steps on stone, heel then toe, each a little further off.
    layers = []
    for i in range(4):
        g = 1.0 - 0.15 * i
        layers.append((knock(rng, rng.uniform(110, 140), 0.05, 0.2, 0.9), 0.32 * i, g))
        layers.append((knock(rng, rng.uniform(180, 230), 0.03, 0.15, 0.6), 0.32 * i + 0.06, g * 0.5))
        layers.append((envelope(bandpass(white(0.06, rng), 1800, 1.0), 0.005, 0.05), 0.32 * i + 0.05, g * 0.15))
    return room(mix(1.4, *layers), 0.3, 1.0, 0.5)


def drip(rng):
    # Water dropping somewhere in the walls.
    d = envelope(dsp.tone(0.05, 1300, glide_to=1900), 0.001, 0.04)
    return room(mix(0.3, (d, 0, 1.0), (d, 0.16, 0.25)), 0.5, 1.3, 0.6)


def distant_rumble(rng):
    # Something heavy moving far off.
    low = lowpass(brown(1.6, rng), 220)
    return fade(mix(1.6, (low, 0, 1.0), (bandpass(brown(1.6, rng), 420, 1.0), 0, 0.4)), 0.4, 0.9)


def torch(rng):
    # A torch's crackle.
    return mix(0.9, *[(click(rng, rng.uniform(800, 2400), 0.5, 0.03), rng.uniform(0, 0.8), rng.uniform(0.2, 0.8))
                      for _ in range(14)])


def wind(rng):
    # A draught through an arrow slit.
    return fade(bandpass(white(1.5, rng), 500, 2.5, 800), 0.5, 0.8)


def stone_tap(rng):
    # A pebble knocked across the floor.
    return mix(0.5, (knock(rng, 420, 0.05, 0.2), 0, 1.0), (knock(rng, 460, 0.04, 0.2), 0.14, 0.5),
               (knock(rng, 500, 0.03, 0.2), 0.23, 0.25))


# ---- Phrases on the instrument bank ----

def bank_phrase(work, name, seconds, parts, tempo=500000):
    """Renders (program, [(beat, length, key, velocity)], volume, reverb) parts; returns mono samples."""
    tracks = []
    for ch, (program, notes, volume, reverb) in enumerate(parts):
        t = smf.Track(9 if program is None else ch, program or 0, volume, 64, reverb)
        for beat, length, key, velocity in notes:
            t.note(beat, length, key, velocity)
        tracks.append(t)
    mid = os.path.join(work, name + ".mid")
    raw = os.path.join(work, name + ".render.wav")
    beats = seconds * 1e6 / tempo
    smf.write(mid, tracks, tempo, beats)
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-r", "44100", "-g", "0.6", "-O", "s32", "-T", "wav", "-o",
                    "synth.chorus.active=0", "-F", raw, SOUNDFONT, mid], check=True, stdout=subprocess.DEVNULL)
    with wave.open(raw) as w:
        data = array.array("i")
        data.frombytes(w.readframes(w.getnframes()))
    mono = [(data[i] + data[i + 1]) / 2 ** 32 for i in range(0, len(data) - 1, 2)]
    mono = mono[:dsp.n_of(seconds)]
    return fade(mono, 0.0, min(0.3, seconds / 3))


def reveal(work):
    # Something shows itself or a mechanism has finished: two soft celesta notes over a harp.
    return bank_phrase(work, "reveal", 1.3, [(8, [(0, 1, 81, 80), (0.5, 1.5, 88, 86)], 110, 70),
                                             (46, [(0, 2, 69, 60), (0.25, 2, 76, 56)], 90, 70)])


def pickup(work):
    # An item comes into the hands: a quick rising glockenspiel figure.
    return bank_phrase(work, "pickup", 0.9, [(9, [(0, 0.5, 84, 80), (0.16, 0.5, 88, 86), (0.32, 1, 91, 96)], 110, 50),
                                             (46, [(0.32, 1.2, 79, 60)], 80, 60)], 450000)


def medal(work):
    # A medal found: a bright arpeggio on glockenspiel and celesta, the harp below.
    notes = [(0.25 * i, 1.5, k, 84 + 3 * i) for i, k in enumerate([79, 84, 88, 91, 96])]
    return bank_phrase(work, "medal", 1.6, [(9, notes, 110, 60), (8, [(1.0, 2, 84, 80), (1.0, 2, 88, 76)], 100, 70),
                                            (46, [(0, 3, 60, 70), (0.1, 3, 67, 66)], 90, 70)], 400000)


def fanfare(work):
    # Every treasure out: a short brass fanfare with a timpani roll under the last chord.
    tr = [(0, 0.33, 74, 96), (0.33, 0.33, 74, 90), (0.66, 0.34, 74, 94), (1, 0.5, 79, 104), (1.5, 0.5, 78, 98),
          (2, 2.2, 81, 112)]
    horns = [(2, 2.2, 62, 96), (2, 2.2, 66, 92), (2, 2.2, 69, 92)]
    timp = [(2 + 0.125 * i, 0.125, 38, 60 + 3 * i) for i in range(12)] + [(3.5, 1, 38, 110)]
    return bank_phrase(work, "fanfare", 2.6, [(56, tr, 120, 60), (60, horns, 100, 60), (47, timp, 100, 50)], 450000)


def exit_yes(work):
    # Leaving for good: strings and horns swell into one resolute chord, a timpani stroke.
    chord = [(0, 2.5, k, 90) for k in (50, 57, 62, 66, 69)]
    return bank_phrase(work, "exit_yes", 1.8, [(48, chord, 110, 60), (60, [(0, 2.5, 62, 88), (0, 2.5, 66, 84)], 100, 60),
                                               (47, [(0, 1, 38, 110)], 100, 50)])


def maker_jingle(work):
    # The maker's name: a harp sweeping up and a celesta answering.
    sweep = [(0.12 * i, 1.5, k, 70 + 2 * i) for i, k in enumerate([62, 64, 66, 69, 71, 74, 76, 78, 81, 83, 86])]
    answer = [(1.4, 0.5, 86, 88), (1.7, 0.5, 81, 84), (2.0, 1.6, 90, 92)]
    return bank_phrase(work, "maker", 3.0, [(46, sweep, 110, 70), (8, answer, 110, 70)], 500000)


def ending_tap(work, name, keys):
    # A control in an ending: one soft chord in the ending's own key.
    return bank_phrase(work, name, 0.8, [(8, [(0, 1, k, 84) for k in keys], 110, 60),
                                         (46, [(0, 1.5, keys[0] - 12, 60)], 80, 60)])


# Bank entries: file stem -> (maker, peak dBFS).  A maker takes the work folder
# if it renders from the instrument bank, else a seeded random source.
SYNTH = {
    "se_ui_00": (control, -6), "se_ui_01": (open_view, -6), "se_ui_02": (open_panel, -5), "se_ui_03": (close, -6),
    "se_ui_04": (lock_open, -3), "se_ui_05": (refusal, -4), "se_ui_09": (control, -9),
    "se_ui_12": (stone_tap, -8), "se_ui_13": (wheel_click, -6),
    "se_ui_14": (wheel_click, -9), "se_ui_16": (page_flutter, -6),
    "se_ui_11": (advert_question, -5),
    "se_ui_15": (lambda r: socket_in(r, True, 1320), -3), "se_ui_18": (lambda r: socket_in(r, True, 1480), -3),
    "se_ui_19": (lambda r: socket_in(r, False, 620), -3), "se_ui_20": (taken_back, -5),
    "se_bg_00": (stone_slide, -2), "se_bg_01": (settle, -2), "se_bg_02": (shut, -2), "se_bg_03": (heavy_gate, -2),
    "se_bg_04": (drip, -10), "se_bg_05": (door_bolted, -2), "se_bg_06": (distant_rumble, -8),
    "se_bg_07": (stone_tap, -8), "se_bg_08": (rock_fall, -1), "se_bg_09": (wind, -10), "se_bg_10": (torch, -10),
    "se_bg_11": (distant_rumble, -10), "se_bg_12": (drip, -12), "se_bg_13": (footsteps, -3),
}
BANK = {
    "se_ui_06": (reveal, -4), "se_ui_07": (pickup, -3), "se_ui_08": (medal, -3), "se_ui_10": (fanfare, -2),
    "se_ui_17": (exit_yes, -3), "se_title_00": (maker_jingle, -3),
    "se_end1_00": (lambda w: ending_tap(w, "end1", [81, 84]), -6),
    "se_end2_00": (lambda w: ending_tap(w, "end2", [79, 83]), -6),
    "se_end3_00": (lambda w: ending_tap(w, "end3", [86, 90, 93]), -6),
}


def write_effect(path, samples, peak_db, work, serial):
    g = 10 ** (peak_db / 20) / (max(abs(v) for v in samples) or 1)
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, v * g)) * 32767)) for v in samples))
    tmp = os.path.join(work, os.path.basename(path) + ".wav")
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(dsp.RATE)
        w.writeframes(pcm.tobytes())
    subprocess.run(["oggenc", "--quiet", "-q", "3", "-s", str(serial), "-o", path, tmp], check=True)


# Knocks, thuds and mechanisms whose body is held up against their first
# peak, so that at their peak level they are not much quieter than the music.
HEAVY = {"se_ui_04", "se_ui_05", "se_ui_15", "se_ui_18", "se_ui_19",
         "se_bg_00", "se_bg_01", "se_bg_02", "se_bg_03", "se_bg_05", "se_bg_08", "se_bg_13"}


def _make_one(args):
    stem, out_dir, work = args
    if stem in SYNTH:
        maker, peak = SYNTH[stem]
        samples = maker(_rng(stem))
    else:
        maker, peak = BANK[stem]
        samples = maker(work)
    if stem in HEAVY:
        samples = dsp.compress(samples, -22, 4, 0.002, 0.12)
    serial = sum(ord(c) * 31 ** i for i, c in enumerate(stem)) % 2 ** 31
    write_effect(os.path.join(out_dir, stem + ".ogg"), samples, peak, work, serial)


def make_all(out_dir, work, stems):
    """Makes the named bank entries side by side; returns the stems it has no design for."""
    os.makedirs(work, exist_ok=True)
    missing = [s for s in stems if s not in SYNTH and s not in BANK]
    known = [s for s in stems if s not in missing]
    with concurrent.futures.ProcessPoolExecutor() as pool:
        list(pool.map(_make_one, [(s, out_dir, work) for s in known]))
    return missing
