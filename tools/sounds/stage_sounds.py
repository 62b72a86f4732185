#!/usr/bin/env python3
# Synthesises the stage sounds from their recipes in content-src/sounds/stage_sounds.json: the short
# UI clicks (accept, error, open, close, done, blink, typing) as chirps of square or triangle tones with
# a little crushed noise, and the stage music as a slow arpeggio over a bass line that loops without a
# seam. 16-bit mono WAV files under content/Sounds/. Run: tools/sounds/stage_sounds.py
import json, math, os, random, struct, wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
recipes = json.load(open(os.path.join(ROOT, 'content-src', 'sounds', 'stage_sounds.json'), encoding='utf-8'))
RATE = recipes['rate']
random.seed(11)


def tone(phase, wave_kind):
    if wave_kind == 'square':
        return 1.0 if math.sin(phase) >= 0 else -1.0
    if wave_kind == 'triangle':
        return 2.0 / math.pi * math.asin(math.sin(phase))
    return math.sin(phase)


def add_note(samples, at, length, f0, f1, wave_kind, level, attack=0.004, release=0.02):
    n0, n = int(at * RATE), int(length * RATE)
    phase = 0.0
    for i in range(n):
        k = n0 + i
        if k >= len(samples):
            break
        t = i / max(1, n - 1)
        phase += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
        env = min(1.0, i / max(1, attack * RATE), (n - 1 - i) / max(1, release * RATE))
        samples[k] += tone(phase, wave_kind) * env * level


def add_noise(samples, at, length, level, hold):
    n0, n = int(at * RATE), int(length * RATE)
    v = 0.0
    for i in range(n):
        if i % hold == 0:
            v = round(random.uniform(-1, 1) * 4) / 4
        fade = min(1.0, (n - 1 - i) / max(1, 0.004 * RATE))
        if n0 + i < len(samples):
            samples[n0 + i] += v * level * fade


def write(name, samples):
    path = os.path.join(ROOT, 'content', 'Sounds', *name.split('/')) + '.wav'
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    print(path)


for sound in recipes['sounds']:
    end = max(n['at'] + n['length'] for n in sound['notes'] + sound.get('noise', []))
    samples = [0.0] * int((end + 0.01) * RATE)
    for n in sound['notes']:
        add_note(samples, n['at'], n['length'], n['from'], n['to'], n['wave'], sound['level'])
    for z in sound.get('noise', []):
        add_noise(samples, z['at'], z['length'], z['level'], z['hold'])
    write(sound['file'], samples)

music = recipes['music']
beat = music['beat']
bar = beat * 4
samples = [0.0] * int(bar * music['bars'] * RATE)
for b in range(music['bars']):
    chord = music['chords'][b % len(music['chords'])]
    start = b * bar
    # The bass holds the bar; it ends a little early so the loop's next bar starts clean.
    add_note(samples, start, bar - 0.02, music['bass'][b % len(music['bass'])], music['bass'][b % len(music['bass'])],
             'triangle', music['level'], attack=0.05, release=0.3)
    for step in range(4):
        f = chord[step % len(chord)] * (2 if step == 3 else 1)
        add_note(samples, start + step * beat, beat * 0.9, f, f, 'triangle', music['level'] * 0.6,
                 attack=0.01, release=0.25)
write(music['file'], samples)
