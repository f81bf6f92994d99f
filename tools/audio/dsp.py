"""Mono signal building blocks for the effects, on plain lists of floats at 44.1 kHz."""
import collections
import math

RATE = 44100


def n_of(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * n_of(seconds)


def white(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(n_of(seconds))]


def brown(seconds, rng, leak=0.995):
    out, v = [], 0.0
    for _ in range(n_of(seconds)):
        v = leak * v + rng.uniform(-1, 1) * 0.1
        out.append(v)
    return normalised(out)


def normalised(x, peak=1.0):
    m = max((abs(v) for v in x), default=0) or 1
    return [v * peak / m for v in x]


def lowpass(x, hz):
    a = 1 - math.exp(-2 * math.pi * hz / RATE)
    out, y = [], 0.0
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, hz):
    low = lowpass(x, hz)
    return [v - l for v, l in zip(x, low)]


def bandpass(x, hz, q, hz_end=None):
    """A resonant band-pass (constant peak gain); its centre may glide from hz to hz_end."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    n = len(x)
    b0 = b2 = a1 = a2 = 0.0
    for i, v in enumerate(x):
        if i % 32 == 0:
            f = hz if hz_end is None else hz * (hz_end / hz) ** (i / max(1, n - 1))
            w = 2 * math.pi * min(f, RATE * 0.45) / RATE
            alpha = math.sin(w) / (2 * q)
            a0 = 1 + alpha
            b0, b2 = alpha / a0, -alpha / a0
            a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out.append(y)
    return out


def envelope(x, attack, decay, hold=0.0):
    """Linear attack, optional hold, exponential decay (decay = time to fall 60 dB)."""
    a, h = n_of(attack), n_of(hold)
    k = math.log(1000) / max(1e-4, decay) / RATE
    out = []
    for i, v in enumerate(x):
        if i < a:
            g = i / a
        elif i < a + h:
            g = 1.0
        else:
            g = math.exp(-k * (i - a - h))
        out.append(v * g)
    return out


def fade(x, fade_in, fade_out):
    a, b = n_of(fade_in), n_of(fade_out)
    n = len(x)
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


def modes(seconds, parts):
    """A struck body: damped sines, each (hz, 60 dB decay time, amplitude)."""
    n = n_of(seconds)
    out = [0.0] * n
    for hz, decay, amp in parts:
        if hz >= RATE * 0.45:
            continue
        k = math.exp(-math.log(1000) / decay / RATE)
        c = 2 * math.cos(2 * math.pi * hz / RATE)
        # Two-pole resonator driven by one impulse: y[n] = c*y[n-1]*k - k^2*y[n-2]
        y1, y2 = amp * math.sin(2 * math.pi * hz / RATE), 0.0
        out[0] += 0.0
        for i in range(1, n):
            out[i] += y1
            y = c * k * y1 - k * k * y2
            y2, y1 = y1, y
            if abs(y1) < 1e-6 and abs(y2) < 1e-6:
                break
    return out


def tone(seconds, hz, partials=((1, 1.0),), glide_to=None, vibrato=0.0):
    """A steady or gliding tone with harmonic-ratio partials (ratio, amplitude)."""
    n = n_of(seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = hz if glide_to is None else hz * (glide_to / hz) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)
        phase += 2 * math.pi * f / RATE
        out.append(sum(a * math.sin(r * phase) for r, a in partials))
    return out


def mix(length, *layers):
    """Adds (signal, start seconds, gain) layers into one signal of `length` seconds."""
    out = [0.0] * n_of(length)
    for sig, at, gain in layers:
        s = n_of(at)
        for i, v in enumerate(sig):
            j = s + i
            if j >= len(out):
                break
            out[j] += v * gain
    return out


def times(x, g):
    return [v * g for v in x]


def multiply(x, y):
    return [a * b for a, b in zip(x, y)]


def wobble(seconds, rng, rate_hz, depth):
    """A slowly wandering gain around 1 (a rough surface's grain)."""
    n = n_of(seconds)
    out, v, target = [], 1.0, 1.0
    step = max(1, int(RATE / rate_hz))
    for i in range(n):
        if i % step == 0:
            target = 1 + rng.uniform(-depth, depth)
        v += (target - v) * 0.002
        out.append(v)
    return out


def room(x, wet=0.25, size=1.0, tail=1.2):
    """A small stone room: four combs and two all-passes (Schroeder), with `tail` seconds added."""
    dry = list(x) + [0.0] * n_of(tail)
    combs = [int(d * size) for d in (1557, 1617, 1491, 1422)]
    acc = [0.0] * len(dry)
    for d in combs:
        buf = [0.0] * d
        fb, low, idx = 0.80, 0.0, 0
        for i, v in enumerate(dry):
            y = buf[idx]
            low = y * 0.6 + low * 0.4
            buf[idx] = v + low * fb
            idx = (idx + 1) % d
            acc[i] += y
    for d in (225, 556):
        buf = [0.0] * d
        idx = 0
        for i, v in enumerate(acc):
            b = buf[idx]
            y = -v + b
            buf[idx] = v + b * 0.5
            idx = (idx + 1) % d
            acc[i] = y
    return [d + wet * 0.25 * a for d, a in zip(dry, acc)]


def compress(x, threshold_db=-20.0, ratio=4.0, attack=0.003, release=0.15):
    """A peak compressor: above the threshold the level rises only 1/ratio as fast.

    Heavy knocks and thuds are one sharp peak over a long body; held down,
    their body can be brought up to sit with the music without the peak
    reaching full scale.
    """
    # The detector looks `attack` seconds ahead and takes the loudest sample
    # there at once, so the first peak itself is held down.
    t = 10 ** (threshold_db / 20)
    ahead = max(1, int(attack * RATE))
    r = math.exp(-1 / (release * RATE))
    env, out = 0.0, []
    peak = max((abs(v) for v in x), default=0) or 1
    levels = [abs(v) / peak for v in x] + [0.0] * ahead
    # The loudest of the next `ahead` samples, kept by a queue of falling levels.
    queue = collections.deque()
    for j in range(ahead):
        while queue and levels[queue[-1]] <= levels[j]:
            queue.pop()
        queue.append(j)
    for i, v in enumerate(x):
        j = i + ahead
        while queue and levels[queue[-1]] <= levels[j]:
            queue.pop()
        queue.append(j)
        while queue[0] < i:
            queue.popleft()
        level = levels[queue[0]]
        env = level if level > env else r * env + (1 - r) * level
        g = 1.0 if env <= t else (t * (env / t) ** (1 / ratio)) / env
        out.append(v * g)
    return out
