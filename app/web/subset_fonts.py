#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its content uses (plus printable ASCII, for
numbers and names), so the page downloads a small fraction of each font.

usage: subset_fonts.py CONTENT_DIR OUT_DIR FONT.ttf...
"""
import json
import pathlib
import sys

from fontTools import subset


def content_characters(root):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(root.rglob("*")):
        if path.suffix == ".txt":
            chars.update(path.read_text(encoding="utf-8"))
        elif path.suffix == ".json":
            # Through the parser, so escaped characters count as what they stand for.
            stack = [json.loads(path.read_text(encoding="utf-8"))]
            while stack:
                value = stack.pop()
                if isinstance(value, str):
                    chars.update(value)
                elif isinstance(value, dict):
                    stack.extend(value.keys())
                    stack.extend(value.values())
                elif isinstance(value, list):
                    stack.extend(value)
    return "".join(sorted(c for c in chars if c.isprintable()))


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    content, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = content_characters(content)
    for font in argv[3:]:
        options = subset.Options()
        options.layout_features = ["*"]
        source = subset.load_font(font, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(source)
        subset.save_font(source, str(out / pathlib.Path(font).name), options)


if __name__ == "__main__":
    main(sys.argv)
