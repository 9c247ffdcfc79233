#!/usr/bin/env python3
"""Draws norvane-32.png and norvane-16.png from the shapes of norvane.svg (8 x 8 samples a pixel)."""
import math
import struct
import sys
import zlib


def hexrgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def in_triangle(px, py, a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    d1, d2, d3 = side((px, py), a, b), side((px, py), b, c), side((px, py), c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def sample(x, y):
    """Colour (r, g, b, a) at a point of the 32 x 32 design, shapes painted in order."""
    colour = None
    d = math.hypot(x - 16, y - 16)
    if d <= 14:
        colour = hexrgb("#1f5f8b")
    ex, ey = x - 16, y - 16
    f = (ex / 6) ** 2 + (ey / 14) ** 2 - 1
    g = math.hypot(2 * ex / 36, 2 * ey / 196) or 1e-9
    if d <= 14 and abs(f) / g <= 0.6:
        colour = hexrgb("#8fc3e6")
    if 2 <= x <= 30 and abs(y - 16) <= 0.6 and d <= 14:
        colour = hexrgb("#8fc3e6")
    if abs(d - 14) <= 0.75:
        colour = hexrgb("#0d3b5c")
    if in_triangle(x, y, (16, 3), (12.5, 16), (19.5, 16)):
        colour = hexrgb("#f28c28")
    if in_triangle(x, y, (16, 29), (12.5, 16), (19.5, 16)):
        colour = hexrgb("#f4f4f4")
    if d <= 1.6:
        colour = hexrgb("#0d3b5c")
    return (0, 0, 0, 0) if colour is None else colour + (255,)


def render(size, n=8):
    scale = 32 / size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    r, g, b, a = sample((px + (sx + 0.5) / n) * scale, (py + (sy + 0.5) / n) * scale)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / (n * n)
            if acc[3] == 0:
                row += bytes(4)
            else:
                row += bytes([round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha)])
        rows.append(row)
    return rows


def write_png(path, rows):
    size = len(rows)
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    for size in (32, 16):
        write_png(f"{folder}/norvane-{size}.png", render(size))
