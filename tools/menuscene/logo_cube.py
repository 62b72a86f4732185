#!/usr/bin/env python3
"""Draws the main menu's logo cube (content/Textures/Logo Cube.png): a cube seen from a corner, its
three faces in three greys so that the sprite's tint shades them, each face split into four as the
game's square is. main_scene.py writes it with the scene.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenejson"))
from png import png_bytes  # noqa: E402

SIZE = 256
SAMPLES = 4  # per pixel and axis, for smooth edges
GRID = 0.04  # half width of the lines that split a face, in face units


def faces():
    c, r = SIZE / 2, SIZE / 2 - 8
    dx, dy = r * math.sqrt(3) / 2, r / 2
    top, bottom = (c, c - r), (c, c + r)
    ul, ur, ll, lr, mid = (c - dx, c - dy), (c + dx, c - dy), (c - dx, c + dy), (c + dx, c + dy), (c, c)
    # Each face as its origin corner and two edge vectors, with its grey.
    def face(o, a, b, grey):
        return o, (a[0] - o[0], a[1] - o[1]), (b[0] - o[0], b[1] - o[1]), grey
    return [face(ul, top, mid, 255), face(ll, ul, bottom, 196), face(mid, ur, bottom, 140)]


def shade(x, y, shapes):
    """The grey at a point and whether the cube covers it."""
    for (ox, oy), (ax, ay), (bx, by), grey in shapes:
        det = ax * by - ay * bx
        u = ((x - ox) * by - (y - oy) * bx) / det
        v = (ax * (y - oy) - ay * (x - ox)) / det
        if 0 <= u <= 1 and 0 <= v <= 1:
            on_line = abs(u - 0.5) < GRID or abs(v - 0.5) < GRID
            return int(grey * 0.62) if on_line else grey
    return None


def pixels():
    shapes = faces()
    rows = bytearray()
    for py in range(SIZE):
        rows.append(0)  # PNG filter: none
        for px in range(SIZE):
            total, hits = 0, 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    g = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, shapes)
                    if g is not None:
                        total, hits = total + g, hits + 1
            grey = total // hits if hits else 0
            rows += bytes((grey, grey, grey, 255 * hits // (SAMPLES * SAMPLES)))
    return bytes(rows)


def write_png(path):
    with open(path, "wb") as f:
        f.write(png_bytes(SIZE, SIZE, pixels()))

