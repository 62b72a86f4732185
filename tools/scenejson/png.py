# PNG files of 8-bit RGBA pixels, for the pictures the content generators draw.
import struct
import zlib


def png_bytes(width, height, rows):
    """`rows`: each pixel row as a filter byte (0, none) and then R, G, B and A of every pixel."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))
