"""A small Standard MIDI File writer: format 1, one track per part.

Times are in beats (quarter notes) as floats; they are turned into ticks
at 480 per beat when the file is written.
"""
import struct

TICKS = 480


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


class Track:
    def __init__(self, channel, program, volume=100, pan=64, reverb=40, name=""):
        self.channel = channel
        self.name = name
        # The part's set-up at tick 0, then its notes and controller moves:
        # (tick, order, bytes), where order keeps note-offs before note-ons at one tick.
        c = 0xB0 | channel
        self.setup = [bytes([c, 0, 0])]
        if channel != 9:
            self.setup.append(bytes([0xC0 | channel, program]))
        # No chorus: its sweep would not repeat with the loop.
        self.setup += [bytes([c, 7, volume]), bytes([c, 10, pan]), bytes([c, 91, reverb]), bytes([c, 93, 0])]
        self.events = []

    def cc(self, beat, number, value):
        self.events.append((round(beat * TICKS), 1, bytes([0xB0 | self.channel, number, max(0, min(127, value))])))

    def note(self, beat, length, key, velocity):
        if not 0 <= key <= 127:
            raise ValueError("key %d out of range" % key)
        on = round(beat * TICKS)
        off = max(on + 1, round((beat + length) * TICKS) - 1)
        self.events.append((on, 2, bytes([0x90 | self.channel, key, max(1, min(127, int(velocity)))])))
        self.events.append((off, 0, bytes([0x80 | self.channel, key, 0])))

    def encode(self, end_tick, passes=1, span_tick=0):
        """The part's bytes, its events written `passes` times, each `span_tick` after the last."""
        body = b""
        if self.name:
            name = self.name.encode("ascii")
            body += _varlen(0) + b"\xff\x03" + _varlen(len(name)) + name
        for data in self.setup:
            body += _varlen(0) + data
        events = [(t + p * span_tick, o, d) for p in range(passes) for t, o, d in self.events]
        last = 0
        for tick, _, data in sorted(events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += _varlen(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return _chunk(b"MTrk", body)


def write(path, tracks, micros_per_beat, end_beat, beats_per_bar=4, passes=1, span_beats=0):
    end_tick = round(end_beat * TICKS)
    tempo = b"\x00\xff\x51\x03" + struct.pack(">I", micros_per_beat)[1:]
    meter = b"\x00\xff\x58\x04" + bytes([beats_per_bar, 2, 24, 8])
    conductor = _chunk(b"MTrk", meter + tempo + _varlen(end_tick) + b"\xff\x2f\x00")
    head = _chunk(b"MThd", struct.pack(">HHH", 1, len(tracks) + 1, TICKS))
    with open(path, "wb") as f:
        f.write(head + conductor + b"".join(t.encode(end_tick, passes, round(span_beats * TICKS)) for t in tracks))
