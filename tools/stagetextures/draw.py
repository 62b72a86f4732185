#!/usr/bin/env python3
# Draws the stage textures: the goal worlds' grid (Textures/Grid.png), one line of it for the floor
# grid that world 1 lays out of line sprites (Textures/Grid Line.png) and the direction labels
# (Textures/Direction Top|Left|Front.png) as white pixel-font pictures. Run: tools/stagetextures/draw.py
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scenejson'))
from png import png_bytes  # noqa: E402


def png(path, w, h, px):  # px: function(x,y)->alpha 0..255 (white), y=0 top
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw += bytes((255, 255, 255, px(x, y)))
    with open(path, 'wb') as f:
        f.write(png_bytes(w, h, bytes(raw)))


root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'Textures') + os.sep
# Grid: the 11 lines 0..10 each way, 100 px apart, centred so the texture centre is unit 5.
PAD, HALF = 4, 2
W = 1000 + 2 * PAD + 1
def grid(x, y):
    on = lambda k: (k - PAD) % 100 <= HALF or (k - PAD) % 100 >= 100 - HALF
    inside = lambda k: PAD - HALF <= k <= W - 1 - PAD + HALF
    return 255 if inside(x) and inside(y) and (on(x) or on(y)) else 0
png(root + 'Grid.png', W, W, grid)
# World 1's floor grid seen in perspective: lines as thin sprites shade a few pixels each and sample a
# tiny texture, where the grid texture blends its whole square from a 4 MB picture.
# A line across, one pixel along (sprites stretch it): clear edge texels so that filtering softens the
# edges as the grid texture's do and a line under a pixel wide still shows.
png(root + 'Grid Line.png', 2 * HALF + 3, 1, lambda x, y: 255 if 0 < x < 2 * HALF + 2 else 0)

FONT = {
 'T': ["11111","00100","00100","00100","00100","00100","00100"],
 'O': ["01110","10001","10001","10001","10001","10001","01110"],
 'P': ["11110","10001","10001","11110","10000","10000","10000"],
 'L': ["10000","10000","10000","10000","10000","10000","11111"],
 'E': ["11111","10000","10000","11110","10000","10000","11111"],
 'F': ["11111","10000","10000","11110","10000","10000","10000"],
 'R': ["11110","10001","10001","11110","10100","10010","10001"],
 'N': ["10001","11001","10101","10011","10001","10001","10001"],
}
S, GAP = 8, 8  # pixel scale, letter gap; each label as wide as its word, to stand in a view's corner
def label(word):
    h = 7 * S
    w = len(word) * (5 * S + GAP) - GAP
    def px(x, y):
        col, r = divmod(x, 5 * S + GAP)
        if col >= len(word) or r >= 5 * S:
            return 0
        return 255 if FONT[word[col]][y // S][r // S] == '1' else 0
    return w, h, px
for name, word in (('Top', 'TOP'), ('Left', 'LEFT'), ('Front', 'FRONT')):
    w, h, px = label(word)
    png(root + 'Direction ' + name + '.png', w, h, px)
