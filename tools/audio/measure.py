"""Loudness, length and loop seam of audio files, measured from the decoded samples.

    python3 -m tools.audio.measure assets/audio/music_*.ogg
"""
import array
import re
import subprocess
import sys


def loudness(path):
    """Integrated loudness (LUFS), loudness range (LU) and peaks (dBFS, dBTP), from ffmpeg's EBU R128 meter."""
    r = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-filter_complex",
                        "ebur128=peak=sample+true", "-f", "null", "-"], capture_output=True, text=True, check=True)
    summary = r.stderr[r.stderr.rfind("Summary:"):]

    def grab(label):
        m = re.search(label + r":\s+(-?[\d.]+|-inf)", summary)
        return float(m.group(1)) if m else float("nan")

    return {"integrated": grab("I"), "range": grab("LRA"), "peak": grab(r"Sample peak:\s+Peak"),
            "true_peak": grab(r"True peak:\s+Peak")}


def decode(path, rate=44100, channels=2):
    r = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-i", path, "-f", "s16le", "-ac",
                        str(channels), "-ar", str(rate), "-"], capture_output=True, check=True)
    a = array.array("h")
    a.frombytes(r.stdout)
    return a


def seam(samples, channels=2):
    """The jump from the last frame back to the first, beside the file's own frame-to-frame steps.

    Returns (jump, near, worst): the seam's largest channel step, the
    largest step within 10 ms either side of the seam, and the 99.9th
    percentile of all steps in the file, in 16-bit sample units. A click
    shows as a jump well above its neighbours.
    """
    n = len(samples) // channels
    jump = max(abs(samples[c] - samples[(n - 1) * channels + c]) for c in range(channels))
    near = 0
    for lo, hi in ((0, 441), (n - 442, n - 1)):
        for i in range(lo, hi):
            for c in range(channels):
                near = max(near, abs(samples[(i + 1) * channels + c] - samples[i * channels + c]))
    steps = sorted(abs(samples[i + channels] - samples[i]) for i in range(0, len(samples) - channels, 7))
    return jump, near, steps[int(len(steps) * 0.999)]


def report(paths):
    print("%-34s %8s %8s %6s %8s %8s %6s %6s %6s" % ("file", "seconds", "LUFS", "LRA", "peak", "truepk",
                                                    "seam", "near", "p99.9"))
    for path in paths:
        level = loudness(path)
        s = decode(path)
        jump, typical, worst = seam(s)
        print("%-34s %8.2f %8.1f %6.1f %8.1f %8.1f %6d %6d %6d" % (
            path.split("/")[-1], len(s) / 2 / 44100, level["integrated"], level["range"], level["peak"],
            level["true_peak"], jump, typical, worst))


if __name__ == "__main__":
    report(sys.argv[1:])
