#!/usr/bin/env python3
"""Draws the application icon (a white pause sign on a green circle) at every size Windows
asks for and writes it as resources/hushwell.ico. The picture matches the tray icon the
program draws at run time, scaled from its 64-pixel geometry."""

import math
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
GREEN = (27, 154, 98)


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def segment_distance(px, py, x, y0, y1):
    return math.hypot(px - x, py - clamp(py, y0, y1))


def draw(size):
    """Returns rows top to bottom of (r, g, b, a) with straight (not premultiplied) alpha."""
    k = size / 64.0
    rows = []
    for y in range(size):
        cy = y + 0.5
        shade = 1 - 0.14 * cy / size
        base = [clamp(c * shade, 0, 255) for c in GREEN]
        row = []
        for x in range(size):
            cx = x + 0.5
            circle = clamp(0.5 - (math.hypot(cx - 32 * k, cy - 32 * k) - 29.5 * k), 0, 1)
            if circle == 0:
                row.append((0, 0, 0, 0))
                continue
            d = min(segment_distance(cx, cy, a * k, 20.5 * k, 43.5 * k) for a in (25.5, 38.5))
            bar = clamp(0.5 - (d - 4.1 * k), 0, 1)
            colour = [round(b * (1 - bar) + 255 * bar) for b in base]
            row.append((*colour, round(255 * circle)))
        rows.append(row)
    return rows


def bmp_entry(size, rows):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytes(mask_stride * size)  # alpha decides; the AND mask stays all zero
    return header + pixels + mask


def png_entry(size, rows):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main(path):
    images = [(s, png_entry(s, draw(s)) if s == 256 else bmp_entry(s, draw(s))) for s in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        dim = 0 if size == 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/hushwell.ico")
