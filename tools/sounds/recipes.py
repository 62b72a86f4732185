#!/usr/bin/env python3
# Synthesises sounds from a recipe file (default content-src/sounds/midnight.json) into the content
# folder it names, 16-bit mono WAV. A sound is a sum of layers, each placed at "start" for "length"
# seconds (default: to the end) with a linear "attack" and "release":
#   tone   a sine at "freq", gliding to "glide" if given, with an optional "vibrato" [rate Hz, cents/10]
#   noise  white noise smoothed by a one-pole filter ("smooth" 0..1: 1 passes everything)
#   thump  a heartbeat knock: a sine at "freq" falling an octave, decaying over "decay" seconds
# A "loop" sound starts and ends at the same phase of its envelopes so it repeats without a click.
# Run: tools/sounds/recipes.py [RECIPES.json]
import json, math, os, random, struct, sys, wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')


def envelope(i, n, attack, release, rate):
    a = int(attack * rate)
    r = int(release * rate)
    level = 1.0
    if a > 0 and i < a:
        level = min(level, i / a)
    if r > 0 and i > n - r:
        level = min(level, max(0.0, (n - i) / r))
    return level


def render_layer(layer, out, rate, rng):
    start = int(layer.get('start', 0.0) * rate)
    n = int(layer['length'] * rate) if 'length' in layer else len(out) - start
    kind, level = layer['kind'], layer['level']
    attack, release = layer.get('attack', 0.0), layer.get('release', 0.0)
    phase, smoothed = 0.0, 0.0
    for i in range(min(n, len(out) - start)):
        t = i / rate
        if kind == 'tone':
            freq = layer['freq'] + (layer.get('glide', layer['freq']) - layer['freq']) * i / max(1, n)
            if 'vibrato' in layer:
                vrate, depth = layer['vibrato']
                freq *= 2 ** (depth * 10 / 1200 * math.sin(2 * math.pi * vrate * t))
            phase += 2 * math.pi * freq / rate
            value = math.sin(phase)
        elif kind == 'noise':
            smoothed += (rng.uniform(-1, 1) - smoothed) * layer.get('smooth', 1.0)
            value = smoothed * 3.0 * (1.0 - 0.6 * layer.get('smooth', 1.0))
        elif kind == 'thump':
            decay = layer['decay']
            freq = layer['freq'] * (1.0 - 0.5 * min(1.0, t / (decay * 4)))
            phase += 2 * math.pi * freq / rate
            value = math.sin(phase) * math.exp(-t / decay) * min(1.0, t / 0.003)
        else:
            raise SystemExit(f"unknown layer kind {kind!r}")
        out[start + i] += value * level * envelope(i, n, attack, release, rate)


def render(name, recipe, rate, folder):
    rng = random.Random(name)
    out = [0.0] * int(recipe['length'] * rate)
    for layer in recipe['layers']:
        render_layer(layer, out, rate, rng)
    if recipe.get('loop'):
        edge = int(0.01 * rate)  # a short cross-fade of the ends keeps the loop seamless
        for i in range(edge):
            w = i / edge
            out[i] = out[i] * w + out[len(out) - edge + i] * (1 - w)
        out = out[:len(out) - edge]
    path = os.path.join(ROOT, 'content', folder, name + '.wav')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, s)) * 32767)) for s in out))
    return path


def main():
    recipes = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'content-src', 'sounds', 'midnight.json')
    with open(recipes) as f:
        book = json.load(f)
    for name, recipe in book['sounds'].items():
        print(os.path.relpath(render(name, recipe, book['rate'], book['folder']), ROOT))


if __name__ == '__main__':
    main()
