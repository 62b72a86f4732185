#!/usr/bin/env python3
# Synthesises the glitch crackle (Sounds/Glitch.wav): a loop of digital dropouts, bit-crushed noise
# bursts and a buzzing square tone that stutters, 16-bit mono at 48 kHz. The camera managers play
# it muted in a loop and unmute it while a glitch shows, so it starts and ends anywhere without a
# click: every burst fades in and out over a few milliseconds. Run: tools/sounds/glitch.py
import math, os, random, struct, wave

RATE = 48000
LENGTH = 1.2  # seconds; the loop is long enough that its repeats are not heard
random.seed(7)

samples = [0.0] * int(RATE * LENGTH)

def burst(start, length, make):
    n0, n = int(start * RATE), int(length * RATE)
    edge = max(1, int(0.004 * RATE))
    for i in range(n):
        k = n0 + i
        if k >= len(samples):
            break
        fade = min(1.0, i / edge, (n - 1 - i) / edge)
        samples[k] += make(i) * fade

def crushed_noise(level, hold):
    state = {'v': 0.0}
    def make(i):
        if i % hold == 0:
            state['v'] = random.uniform(-1, 1)
        return round(state['v'] * 4) / 4 * level  # a few levels only: the digital grit
    return make

def buzz(freq, level):
    return lambda i: (1.0 if math.sin(2 * math.pi * freq * i / RATE) >= 0 else -1.0) * level

t = 0.0
while t < LENGTH - 0.05:
    length = random.uniform(0.02, 0.11)
    if random.random() < 0.6:
        burst(t, length, crushed_noise(random.uniform(0.25, 0.5), random.choice((3, 6, 12, 24))))
    else:
        burst(t, length, buzz(random.choice((110, 220, 330, 660)), random.uniform(0.15, 0.3)))
    t += length + random.uniform(0.0, 0.06)  # dropouts between bursts

path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'Sounds', 'Glitch.wav')
with wave.open(path, 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(RATE)
    w.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
