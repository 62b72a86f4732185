#!/usr/bin/env python3
# Synthesises the game's sounds from the recipe files in content-src/sounds/ (one per group) into
# 16-bit mono WAV files under content/, or Ogg Vorbis ones for a file with "format": "ogg" (music:
# oggenc from vorbis-tools at its "quality", with a serial number taken from the sound's name, so the
# same recipe always gives the same bytes). A recipe file names its "rate", the content "folder" and its
# "sounds"; with a "seed" one random stream runs through its sounds in order, otherwise each sound
# draws from a stream seeded by its name. A sound lasts "length" seconds (default: its last layer
# plus a short tail) and is a sum of layers, each at "start" for "length" seconds:
#   tone     a sine at "freq", gliding to "glide", with an optional "vibrato" [rate Hz, cents/10]
#   noise    white noise smoothed by a one-pole filter ("smooth" 0..1: 1 passes everything)
#   thump    a heartbeat knock: a sine at "freq" falling an octave, decaying over "decay" seconds
#   note     a "square", "triangle" or sine "wave" sweeping "from" Hz "to" Hz
#   crushed  noise held for "hold" samples and rounded to a few levels: the digital grit
#   bursts   crushed noise and square buzz in random bursts with dropouts between them
#   arpeggio "bars" of a held "bass" note under the "chords" played one note a "beat", in a
#            "triangle" (default), "square" or "sine" "wave"
# tone, noise and thump take a linear "attack" and "release" in seconds; notes, crushed noise and
# bursts ramp over a few milliseconds. A "loop" sound cross-fades its ends so it repeats without a click.
# Run: tools/sounds/recipes.py [--check] [RECIPES.json ...]   (default: every file in content-src/sounds)
import glob, io, json, math, os, random, shutil, struct, subprocess, sys, tempfile, wave, zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
TAIL = 0.01  # seconds after the last layer of a sound without a length, so its release is not cut


def envelope(i, n, attack, release, rate):
    a = int(attack * rate)
    r = int(release * rate)
    level = 1.0
    if a > 0 and i < a:
        level = min(level, i / a)
    if r > 0 and i > n - r:
        level = min(level, max(0.0, (n - i) / r))
    return level


def edges(i, n, attack, release, rate):
    # The short ramps of clicks and bursts; zero leaves that end hard.
    level = 1.0
    if attack > 0:
        level = min(level, i / max(1, attack * rate))
    if release > 0:
        level = min(level, (n - 1 - i) / max(1, release * rate))
    return level


def wave_value(phase, kind):
    if kind == 'square':
        return 1.0 if math.sin(phase) >= 0 else -1.0
    if kind == 'triangle':
        return 2.0 / math.pi * math.asin(math.sin(phase))
    return math.sin(phase)


def add(out, n0, n, value):
    for i in range(n):
        if n0 + i >= len(out):
            break
        out[n0 + i] += value(i)


def add_shaped(layer, out, rate, rng):
    # tone, noise and thump: computed sample by sample under the attack/release envelope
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
        else:
            decay = layer['decay']
            freq = layer['freq'] * (1.0 - 0.5 * min(1.0, t / (decay * 4)))
            phase += 2 * math.pi * freq / rate
            value = math.sin(phase) * math.exp(-t / decay) * min(1.0, t / 0.003)
        out[start + i] += value * level * envelope(i, n, attack, release, rate)


def add_note(out, rate, at, length, f0, f1, kind, level, attack=0.004, release=0.02):
    n = int(length * rate)
    phase = [0.0]

    def value(i):
        phase[0] += 2 * math.pi * (f0 + (f1 - f0) * i / max(1, n - 1)) / rate
        return wave_value(phase[0], kind) * edges(i, n, attack, release, rate) * level
    add(out, int(at * rate), n, value)


def add_crushed(out, rate, rng, at, length, level, hold, attack, release):
    n = int(length * rate)
    held = [0.0]

    def value(i):
        if i % hold == 0:
            held[0] = round(rng.uniform(-1, 1) * 4) / 4
        return held[0] * level * edges(i, n, attack, release, rate)
    add(out, int(at * rate), n, value)


def add_bursts(layer, out, rate, rng):
    edge, end = layer['edge'], len(out) / rate - layer['end_gap']
    t = 0.0
    while t < end:
        length = rng.uniform(*layer['length'])
        if rng.random() < layer['noise_chance']:
            level = rng.uniform(*layer['noise_level'])
            add_crushed(out, rate, rng, t, length, level, rng.choice(layer['holds']), edge, edge)
        else:
            freq = rng.choice(layer['buzz_freqs'])
            level = rng.uniform(*layer['buzz_level'])
            n = int(length * rate)
            add(out, int(t * rate), n, lambda i: wave_value(2 * math.pi * freq * i / rate, 'square') * level
                * edges(i, n, edge, edge, rate))
        t += length + rng.uniform(*layer['gap'])


def add_arpeggio(layer, out, rate):
    beat, level, kind = layer['beat'], layer['level'], layer.get('wave', 'triangle')
    bar = beat * 4
    for b in range(layer['bars']):
        chord, bass = layer['chords'][b % len(layer['chords'])], layer['bass'][b % len(layer['bass'])]
        start = b * bar
        # The bass holds the bar; it ends a little early so the loop's next bar starts clean.
        add_note(out, rate, start, bar - 0.02, bass, bass, 'triangle', level, attack=0.05, release=0.3)
        for step in range(4):
            f = chord[step % len(chord)] * (2 if step == 3 else 1)
            add_note(out, rate, start + step * beat, beat * 0.9, f, f, kind, level * 0.6,
                     attack=0.01, release=0.25)


def add_layer(layer, out, rate, rng):
    kind = layer['kind']
    if kind in ('tone', 'noise', 'thump'):
        add_shaped(layer, out, rate, rng)
    elif kind == 'note':
        add_note(out, rate, layer['start'], layer['length'], layer['from'], layer['to'], layer['wave'], layer['level'])
    elif kind == 'crushed':
        add_crushed(out, rate, rng, layer['start'], layer['length'], layer['level'], layer['hold'], 0.0, 0.004)
    elif kind == 'bursts':
        add_bursts(layer, out, rate, rng)
    elif kind == 'arpeggio':
        add_arpeggio(layer, out, rate)
    else:
        raise SystemExit(f"unknown layer kind {kind!r}")


def render(name, recipe, rate, rng):
    length = recipe.get('length')
    if length is None:
        length = max(layer['start'] + layer['length'] for layer in recipe['layers']) + TAIL
    out = [0.0] * int(length * rate)
    rng = rng or random.Random(name)  # seeded by its name, a sound renders the same alone
    for layer in recipe['layers']:
        add_layer(layer, out, rate, rng)
    if recipe.get('loop'):
        edge = int(0.01 * rate)  # a short cross-fade of the ends keeps the loop seamless
        for i in range(edge):
            w = i / edge
            out[i] = out[i] * w + out[len(out) - edge + i] * (1 - w)
        out = out[:len(out) - edge]
    data = io.BytesIO()
    with wave.open(data, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, s)) * 32767)) for s in out))
    return data.getvalue()


EXTENSIONS = {'wav': '.wav', 'ogg': '.ogg'}


def encode_ogg(name, wav, quality):
    if not shutil.which('oggenc'):
        sys.exit('oggenc not found: install vorbis-tools (scripts/deps.sh test)')
    with tempfile.TemporaryDirectory() as work:
        source, target = os.path.join(work, 'in.wav'), os.path.join(work, 'out.ogg')
        with open(source, 'wb') as f:
            f.write(wav)
        # The stream's serial number is the one thing oggenc would otherwise choose at random.
        serial = zlib.crc32(name.encode('utf-8')) & 0x7fffffff
        subprocess.run(['oggenc', '-Q', '-q', str(quality), '-s', str(serial), '-o', target, source], check=True)
        with open(target, 'rb') as f:
            return f.read()


def main():
    args = sys.argv[1:]
    check = '--check' in args
    files = [a for a in args if a != '--check'] or sorted(glob.glob(os.path.join(ROOT, 'content-src', 'sounds', '*.json')))
    stale = []
    for recipes in files:
        with open(recipes, encoding='utf-8') as f:
            book = json.load(f)
        shared = random.Random(book['seed']) if 'seed' in book else None
        form = book.get('format', 'wav')
        for name, recipe in book['sounds'].items():
            base = os.path.join(ROOT, 'content', *book['folder'].split('/'), *name.split('/'))
            path = base + EXTENSIONS[form]
            data = render(name, recipe, book['rate'], shared)
            if form == 'ogg':
                data = encode_ogg(name, data, book.get('quality', 0))
            shown = os.path.relpath(path, ROOT)
            # The game loads a sound by its name alone: a file of the other format would shadow it.
            others = [base + e for f, e in EXTENSIONS.items() if f != form and os.path.exists(base + e)]
            if check:
                if not os.path.exists(path) or open(path, 'rb').read() != data or others:
                    stale.append(shown)
                continue
            for other in others:
                os.remove(other)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
            print(shown)
    if stale:
        sys.exit('differs from its recipe (run tools/sounds/recipes.py): ' + ', '.join(stale))


if __name__ == '__main__':
    main()
