#!/usr/bin/env python3
# Synthesises the menu's four UI sounds (Sounds/Retro UI Sounds/*.wav): short square-wave blips,
# 16-bit mono at 48 kHz, each note with a few milliseconds of fade so it starts and ends without a
# click. Positive rises, Negative falls, Selection is one tick, Done a rising pair.
# Run: tools/sounds/ui_blips.py content/Sounds/Retro\ UI\ Sounds
import math
import struct
import sys
import wave

RATE = 48000
SOUNDS = {
    "Positive": [(660, 0.05), (990, 0.07)],
    "Negative": [(440, 0.05), (294, 0.08)],
    "Selection": [(880, 0.035)],
    "Done": [(523, 0.05), (784, 0.05), (1047, 0.09)],
}


def note(freq, seconds, volume=0.22):
    n = int(RATE * seconds)
    fade = int(RATE * 0.004)
    out = []
    for i in range(n):
        square = 1.0 if math.sin(2 * math.pi * freq * i / RATE) >= 0 else -1.0
        env = min(1.0, i / fade, (n - i) / fade)
        out.append(square * env * volume)
    return out


def main(folder):
    for name, notes in SOUNDS.items():
        samples = [s for f, d in notes for s in note(f, d)]
        with wave.open(f"{folder}/{name}.wav", "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


if __name__ == "__main__":
    main(sys.argv[1])
