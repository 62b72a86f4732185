#!/usr/bin/env python3
# Writes Stage802's memories: the rig the stage design adds (content/prefabs/Stage802/Stage802
# Event.json), its animator (content/Animations/Stage802/Memories.json) and the four memory
# pictures (content/Textures/Memories/Memory 1.png ... Memory 4.png), line drawings in the overview's
# manner, warm as an old photograph. Each memory is a picture over the four views with its caption,
# the UI text STAGE802_MEMORY_<n> of "Basic_UI_Text". The stage's controller shows one memory per line
# of its first script's event block (Stage802Event.MemoryOn), and the animation takes the script's
# touch away while the memory shows, giving it back as it fades (SetTouchDisabled, SetTouchEnabled).
# Run: tools/memories/stage802_memories.py
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scenejson'))
from png import png_bytes  # noqa: E402
from scene_json import CONTENT, rect, stretch, ui, write  # noqa: E402

ROOT_NAME = 'Stage802 Event'
CANVAS = ROOT_NAME + '/Memory Canvas'
COUNT = 4
# Over the stage and its script overlay (sorting order 11), under the stage's dialogs (30).
SORTING_ORDER = 12

W, H = 800, 600  # a picture, in texture pixels and reference pixels alike
LINE = 5.0       # line width in pixels
CREAM = (255, 238, 210)
YELLOW = (250, 204, 84)
DIM = (255, 238, 210, 0.45)

BACKDROP = [0.11, 0.085, 0.06]
BACKDROP_ALPHA = 0.95
INK = [1.0, 0.94, 0.84]

# The memory's timing, in seconds: it fades in, holds, fades out; the script's touch comes back as
# it is gone, so each memory is seen before the next line.
FADE_IN, HOLD_UNTIL, GONE = 0.7, 3.3, 4.0


class Picture:
    def __init__(self):
        self.px = [0.0] * (W * H * 4)

    def line(self, a, b, color=CREAM, width=LINE):
        alpha = color[3] if len(color) > 3 else 1.0
        (x0, y0), (x1, y1) = a, b
        r = width / 2 + 1
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        for y in range(max(0, int(min(y0, y1) - r)), min(H, int(max(y0, y1) + r) + 1)):
            for x in range(max(0, int(min(x0, x1) - r)), min(W, int(max(x0, x1) + r) + 1)):
                cx, cy = x + 0.5, y + 0.5
                t = max(0.0, min(1.0, ((cx - x0) * dx + (cy - y0) * dy) / length2))
                d = math.hypot(cx - (x0 + t * dx), cy - (y0 + t * dy))
                cover = max(0.0, min(1.0, width / 2 + 0.5 - d)) * alpha
                if cover <= 0:
                    continue
                i = (y * W + x) * 4
                # "over" compositing of a straight colour on what is drawn
                a_old = self.px[i + 3]
                a_new = cover + a_old * (1 - cover)
                for k in range(3):
                    self.px[i + k] = (color[k] * cover + self.px[i + k] * a_old * (1 - cover)) / a_new
                self.px[i + 3] = a_new

    def path(self, points, color=CREAM, closed=False, width=LINE):
        ends = list(zip(points, points[1:] + points[:1] if closed else points[1:]))
        for a, b in ends:
            self.line(a, b, color, width)

    def arc(self, cx, cy, rx, ry, start, end, color=CREAM, steps=40, width=LINE):
        points = [(cx + rx * math.cos(math.radians(start + (end - start) * k / steps)),
                   cy + ry * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]
        self.path(points, color, width=width)

    def png(self):
        rows = bytearray()
        for y in range(H):
            rows.append(0)
            for x in range(W):
                i = (y * W + x) * 4
                rows += bytes(int(round(max(0.0, min(255.0, v)))) for v in self.px[i:i + 3])
                rows.append(int(round(self.px[i + 3] * 255)))
        return png_bytes(W, H, bytes(rows))


def cup(p, x, y, chipped=False):
    """A cup standing at (x, y), the middle of its base: rim, sides, the front of its base, a handle."""
    rx, ry, tall = 36, 11, 56
    if chipped:  # a notch out of the rim's front
        p.arc(x, y - tall, rx, ry, 0, 60)
        p.arc(x, y - tall, rx, ry, 84, 360)
        p.path([(x + rx * math.cos(math.radians(60)), y - tall + ry * math.sin(math.radians(60))),
                (x + 8, y - tall + 17), (x + rx * math.cos(math.radians(84)), y - tall + ry * math.sin(math.radians(84)))])
    else:
        p.arc(x, y - tall, rx, ry, 0, 360)
    p.line((x - rx, y - tall), (x - rx + 4, y))
    p.line((x + rx, y - tall), (x + rx - 4, y))
    p.arc(x, y, rx - 4, ry, 0, 180)
    p.arc(x + rx + 4, y - tall / 2, 16, 18, -90, 90)


def kitchen(p):
    """A Sunday: the table under the window, two cups, one chipped."""
    p.path([(300, 50), (500, 50), (500, 190), (300, 190)], closed=True)
    p.line((400, 50), (400, 190))
    p.line((300, 120), (500, 120))
    p.path([(230, 300), (570, 300), (650, 380), (150, 380)], closed=True)
    p.path([(150, 380), (150, 398), (650, 398), (650, 380)])
    for x in (172, 628):
        p.line((x, 398), (x, 560))
    for x in (250, 550):  # the far legs, under the table
        p.line((x, 398), (x, 470), DIM)
    cup(p, 340, 345)
    cup(p, 470, 352, chipped=True)


def stairs(p):
    """The stairs, twelve steps, with the rail."""
    steps, x0, y0, run, rise = 12, 110, 560, 44, 34
    depth = (64, -34)
    front, back = [(x0, y0)], [(x0 + depth[0], y0 + depth[1])]
    for k in range(steps):
        x, y = x0 + k * run, y0 - k * rise
        for q in ((x, y - rise), (x + run, y - rise)):
            front.append(q)
            back.append((q[0] + depth[0], q[1] + depth[1]))
        p.line((x, y - rise), (x + depth[0], y - rise + depth[1]))
    p.path(front)
    p.path(back, DIM)
    top = front[-1]
    p.line(top, (top[0], y0))
    p.line((x0, y0), (top[0], y0))
    rail = lambda x: (x, y0 - (x - x0) / run * rise - 110)
    p.line(rail(x0 + 10), rail(top[0] - 10))
    for k in range(0, steps + 1, 3):
        x = x0 + k * run + (run / 2 if k < steps else -10)
        p.line(rail(x), (x, y0 - k * rise - (rise if k < steps else 0)))


def coat(p):
    """Her coat on its hook by the door, the one bright thing."""
    p.path([(390, 70), (620, 70), (620, 570), (390, 570)], closed=True)
    p.path([(420, 110), (590, 110), (590, 300), (420, 300)], closed=True, color=DIM)
    p.path([(420, 340), (590, 340), (590, 530), (420, 530)], closed=True, color=DIM)
    p.arc(575, 320, 11, 11, 0, 360)
    p.line((225, 140), (275, 140))
    p.arc(262, 130, 10, 12, 90, 270)
    collar = (250, 152)
    p.path([(200, 205), collar, (300, 205)], YELLOW)
    p.path([(200, 205), (182, 470), (318, 470), (300, 205)], YELLOW)
    p.path([(200, 205), (160, 405), (184, 410)], YELLOW)
    p.path([(300, 205), (340, 405), (316, 410)], YELLOW)
    p.path([collar, (238, 226), (250, 470)], YELLOW)
    for y in (250, 300, 350, 400):
        p.arc(262, y, 5, 5, 0, 360, YELLOW, steps=16)


def morning(p):
    """The morning: the door left open, rain outside, the hook empty."""
    p.path([(300, 70), (500, 70), (500, 560), (300, 560)], closed=True)
    p.path([(300, 70), (196, 40), (196, 596), (300, 560)])
    p.arc(215, 330, 9, 11, 0, 360)
    for k in range(14):
        x, y = 322 + (k * 53) % 160, 100 + (k * 97) % 400
        p.line((x, y), (x - 10, y + 34), DIM, width=3)
    for end in ((120, 600), (250, 600), (560, 600), (700, 600)):
        p.line((300 if end[0] < 400 else 500, 560), end, DIM, width=3)
    p.line((590, 190), (640, 190))
    p.arc(627, 180, 10, 12, 90, 270)


PICTURES = [kitchen, stairs, coat, morning]


def text(value, size, color, style=None):
    t = {'type': 'Text', 'text': value, 'fontSize': size, 'alignment': 'MIDDLE_CENTER', 'color': color,
         'raycastTarget': False}
    if style:
        t['fontStyle'] = style
    return t


def memory(n):
    """Memory n, hidden: a backdrop over the four views, its frame, its picture and its caption."""
    clear = lambda rgb: rgb + [0]
    return ui(f'Memory {n}', rect((960, 1000)), [{'type': 'Image', 'color': clear(BACKDROP), 'raycastTarget': False}], [
        ui('Frame', stretch(), [{'type': 'Image', 'color': clear(INK), 'frameWidth': 3, 'raycastTarget': False}]),
        ui('Picture', rect((W, H), (0, 140)),
           [{'type': 'Image', 'sprite': f'Textures/Memories/Memory {n}', 'color': [1, 1, 1, 0], 'raycastTarget': False}]),
        ui(f'STAGE802_MEMORY_{n}', rect((880, 220), (0, -320)), [text('', 48, clear(INK), 'ITALIC')])],
        active=False)


def rig():
    root = {'name': ROOT_NAME, 'components': [
        {'type': 'Stage802Event', 'memoryList': [f'{CANVAS}/Memory {n}' for n in range(1, COUNT + 1)],
         'eventAnim': ROOT_NAME},
        {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Stage802/Memories'},
        {'type': 'UITextManager', 'basicUITextList': [{'target': f'{CANVAS}/Memory {n}/STAGE802_MEMORY_{n}'}
                                                      for n in range(1, COUNT + 1)]}],
        'children': [ui('Memory Canvas', {}, [
            {'type': 'Canvas', 'renderMode': 'SCREEN_SPACE_OVERLAY', 'sortingOrder': SORTING_ORDER},
            {'type': 'CanvasScaler', 'uiScaleMode': 'SCALE_WITH_SCREEN_SIZE', 'referenceResolution': [1080, 1920],
             'matchWidthOrHeight': 0}], [memory(n) for n in range(1, COUNT + 1)])]}
    return {'kind': 'prefab', 'root': root}


def fade(full, delay=0.0):
    return [[0, 0], [FADE_IN + delay, full], [HOLD_UNTIL, full], [GONE, 0]]


def controller():
    curves = []
    for n in range(1, COUNT + 1):
        m = f'Memory Canvas/Memory {n}'
        curves += [
            {'path': m, 'component': 'Image', 'field': 'color.a', 'keys': fade(BACKDROP_ALPHA)},
            {'path': m + '/Frame', 'component': 'Image', 'field': 'color.a', 'keys': fade(0.6)},
            {'path': m + '/Picture', 'component': 'Image', 'field': 'color.a', 'keys': fade(1, 0.2)},
            {'path': m + f'/STAGE802_MEMORY_{n}', 'component': 'Text', 'field': 'color.a', 'keys': fade(1, 0.4)},
            {'path': m, 'property': 'localScale', 'keys': [[0, [0.97, 0.97, 1]], [GONE, [1.02, 1.02, 1]]]}]
    shown = {'length': GONE, 'curves': curves,
             'events': [{'time': 0, 'function': 'SetTouchDisabled'}, {'time': GONE, 'function': 'SetTouchEnabled'}]}
    return {'kind': 'animator', 'parameters': [{'name': 'Memory On', 'type': 'trigger'}], 'defaultState': 'Idle',
            'states': [{'name': 'Idle'},
                       {'name': 'Memory On', 'clip': shown, 'transitions': [{'to': 'Idle', 'exitTime': 1}]}],
            'anyState': [{'to': 'Memory On', 'conditions': ['Memory On']}]}


def main():
    write('prefabs/Stage802/Stage802 Event.json', rig())
    write('Animations/Stage802/Memories.json', controller())
    folder = os.path.join(CONTENT, 'Textures', 'Memories')
    os.makedirs(folder, exist_ok=True)
    for n, draw in enumerate(PICTURES, 1):
        p = Picture()
        draw(p)
        with open(os.path.join(folder, f'Memory {n}.png'), 'wb') as f:
            f.write(p.png())


if __name__ == '__main__':
    main()
