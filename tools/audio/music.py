"""Renders each composed piece to a seamless Ogg Vorbis loop.

The notes are written twice back to back and rendered with FluidSynth.
The second pass is the loop: it begins with the tails of the first pass's
last notes, exactly as the piece sounds when it comes round again. Its last
40 ms are crossfaded into the 40 ms that precede it in the render, so the
loop's final sample runs straight into its first. Each loop is then brought
to the same integrated loudness and encoded with a fixed stream serial.
"""
import array
import concurrent.futures
import os
import subprocess
import wave

from . import compose, measure

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TARGET_LUFS = -16.0
PEAK_CEILING = -1.0  # dBFS, sample peak after the gain
QUALITY = "0"
SEAM = int(0.040 * RATE)


def render(piece, work):
    mid = os.path.join(work, piece.name + ".mid")
    raw = os.path.join(work, piece.name + ".render.wav")
    piece.write(mid, passes=2)
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", "0.6", "-O", "s32", "-T", "wav",
                    "-o", "synth.chorus.active=0", "-o", "synth.reverb.active=1", "-F", raw, SOUNDFONT, mid],
                   check=True, stdout=subprocess.DEVNULL)
    return raw


def cut_loop(raw, frames):
    """The second pass of a two-pass render, its end blended into what precedes its start."""
    data = array.array("i")
    if raw.endswith(".raw"):
        with open(raw, "rb") as f:
            data.frombytes(f.read())
    else:
        with wave.open(raw) as w:
            assert w.getnchannels() == 2 and w.getsampwidth() == 4 and w.getframerate() == RATE
            data.frombytes(w.readframes(w.getnframes()))
    if len(data) < 4 * frames:
        raise RuntimeError("%s: render shorter than two passes" % raw)
    loop = data[2 * frames:4 * frames]
    for i in range(SEAM):
        w = (i + 1) / SEAM
        for c in range(2):
            j = 2 * (frames - SEAM + i) + c
            loop[j] = int(round((1 - w) * loop[j] + w * data[j]))
    return loop


def write_wav(path, samples, width=4):
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(width)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def make(piece, out, work):
    frames = round(piece.seconds * RATE)
    raw = render(piece, work)
    loop_wav = os.path.join(work, piece.name + ".loop.wav")
    write_wav(loop_wav, cut_loop(raw, frames))
    level = measure.loudness(loop_wav)
    gain = TARGET_LUFS - level["integrated"]
    if level["peak"] + gain > PEAK_CEILING:
        # The loudest attacks would pass the ceiling: a look-ahead limiter
        # holds them half a decibel under it. It runs over the whole
        # render, so its state where the loop ends is the one it has where
        # the loop starts, and its delay shifts both passes alike.
        limited = os.path.join(work, piece.name + ".limited.raw")
        limit = 10 ** ((PEAK_CEILING - 0.5) / 20)
        subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", raw, "-af",
                        "volume=%.2fdB,alimiter=limit=%.4f:attack=4:release=120:level=false:latency=true"
                        % (gain, limit), "-f", "s32le", "-c:a", "pcm_s32le", limited], check=True)
        write_wav(loop_wav, cut_loop(limited, frames))
        level = measure.loudness(loop_wav)
        gain = TARGET_LUFS - level["integrated"]
    gain = min(gain, PEAK_CEILING - level["peak"])
    final = os.path.join(work, piece.name + ".wav")
    subprocess.run(["sox", "-D", loop_wav, "-b", "16", final, "gain", "%.2f" % gain], check=True)
    serial = sum(ord(c) * 31 ** i for i, c in enumerate(piece.name)) % 2 ** 31
    subprocess.run(["oggenc", "--quiet", "-q", QUALITY, "-s", str(serial), "-o", out, final], check=True)
    return {"name": piece.name, "seconds": frames / RATE, "gain": gain}


def _make_one(args):
    build, out_dir, work = args
    piece = build()
    return make(piece, os.path.join(out_dir, "music_%s.ogg" % piece.name), work)


def make_all(out_dir, work):
    """Every piece, rendered side by side (each render is one process and the output does not depend on the order)."""
    os.makedirs(work, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor() as pool:
        return list(pool.map(_make_one, [(b, out_dir, work) for b in compose.PIECES]))
