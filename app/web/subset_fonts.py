#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its content and its code's string literals use
(plus printable ASCII, for numbers and names), so the page downloads a small fraction of each font.
The code counts because some shown texts are built there (the mission line's brackets, the menu's
score lines).

usage: subset_fonts.py CONTENT_DIR CODE_DIR OUT_DIR FONT.ttf...
"""
import json
import pathlib
import re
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
    return chars


# A C++ raw string literal, an ordinary one, and the escapes inside the latter.
RAW_LITERAL = re.compile(r'R"([^(\s]*)\((.*?)\)\1"', re.S)
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r'\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|.)', re.S)
SIMPLE = {"n": "\n", "t": "\t", "r": "\r"}


def literal_text(body):
    """The literal's characters: byte escapes are joined and read as UTF-8, as the game does."""
    out = bytearray()
    pos = 0
    for m in ESCAPE.finditer(body):
        out += body[pos:m.start()].encode("utf-8")
        e = m.group(1)
        if e[0] == "x":
            out.append(int(e[1:], 16) & 0xFF)
        elif e[0] in "uU":
            out += chr(int(e[1:], 16)).encode("utf-8")
        elif e[0] in "01234567":
            out.append(int(e, 8) & 0xFF)
        else:
            out += SIMPLE.get(e, e).encode("utf-8")
        pos = m.end()
    out += body[pos:].encode("utf-8")
    return out.decode("utf-8", errors="ignore")


def code_characters(root):
    chars = set()
    for path in sorted(root.rglob("*")):
        if path.suffix in (".cpp", ".h"):
            source = path.read_text(encoding="utf-8")
            chars.update("".join(m.group(2) for m in RAW_LITERAL.finditer(source)))
            for m in LITERAL.finditer(RAW_LITERAL.sub("", source)):
                chars.update(literal_text(m.group(1)))
    return chars


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    content, code, out = pathlib.Path(argv[1]), pathlib.Path(argv[2]), pathlib.Path(argv[3])
    out.mkdir(parents=True, exist_ok=True)
    chars = content_characters(content) | code_characters(code)
    text = "".join(sorted(c for c in chars if c.isprintable()))
    for font in argv[4:]:
        options = subset.Options()
        options.layout_features = ["*"]
        source = subset.load_font(font, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(source)
        subset.save_font(source, str(out / pathlib.Path(font).name), options)


if __name__ == "__main__":
    main(sys.argv)
