#!/usr/bin/env python3
"""Renders norvane.svg, the one source of the program's icon, to the PNG sizes of the icon theme.

    make_icon.py [FOLDER]          writes FOLDER/norvane-<size>.png (FOLDER: this script's own)
    make_icon.py --check [FOLDER]  exits 1 when a PNG there differs from a fresh rendering

Reads the little SVG the icon is drawn in (circle, ellipse, line and polygon with solid fill and
stroke, painted in document order) and samples each pixel on a grid, so the small sizes stay as
crisp as an anti-aliased renderer would make them, with nothing to install besides Python.
"""
import math
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
SVG_NS = "{http://www.w3.org/2000/svg}"


def colour(text):
    if text is None or text == "none":
        return None
    if not (len(text) == 7 and text[0] == "#"):
        raise ValueError(f"unsupported colour {text!r}")
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def segment_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def inside_polygon(px, py, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


class Shape:
    """One SVG element: tests whether a point lies in its fill or on its stroke."""

    def __init__(self, element):
        tag = element.tag.replace(SVG_NS, "")
        number = lambda name: float(element.get(name, "0"))
        self.fill = colour(element.get("fill", "#000000" if tag != "line" else "none"))
        self.stroke = colour(element.get("stroke"))
        self.half_width = float(element.get("stroke-width", "1")) / 2
        if tag == "circle":
            self.kind, self.centre, self.radii = "ellipse", (number("cx"), number("cy")), (number("r"),) * 2
        elif tag == "ellipse":
            self.kind, self.centre, self.radii = "ellipse", (number("cx"), number("cy")), (number("rx"), number("ry"))
        elif tag == "line":
            self.kind = "polyline"
            self.points = [(number("x1"), number("y1")), (number("x2"), number("y2"))]
            self.fill = None
        elif tag == "polygon":
            self.kind = "polygon"
            values = [float(v) for v in element.get("points").replace(",", " ").split()]
            self.points = list(zip(values[0::2], values[1::2]))
        else:
            raise ValueError(f"unsupported element <{tag}>")

    def paint(self, x, y):
        """The colour this shape gives the point, or None where it leaves it alone."""
        if self.kind == "ellipse":
            (cx, cy), (rx, ry) = self.centre, self.radii
            ex, ey = x - cx, y - cy
            level = (ex / rx) ** 2 + (ey / ry) ** 2 - 1
            # Distance to the outline to first order: the level over its gradient's length.
            gradient = math.hypot(2 * ex / (rx * rx), 2 * ey / (ry * ry)) or 1e-9
            if self.stroke and abs(level) / gradient <= self.half_width:
                return self.stroke
            return self.fill if level <= 0 else None
        if self.stroke:
            for a, b in zip(self.points, self.points[1:] + (self.points[:1] if self.kind == "polygon" else [])):
                if segment_distance(x, y, a, b) <= self.half_width:
                    return self.stroke
        if self.fill and self.kind == "polygon" and inside_polygon(x, y, self.points):
            return self.fill
        return None


def load(path):
    root = ElementTree.parse(path).getroot()
    box = [float(v) for v in root.get("viewBox").split()]
    return box, [Shape(e) for e in root if e.tag.startswith(SVG_NS)]


def render(box, shapes, size):
    """Rows of RGBA bytes: each pixel the average of its samples, transparent where none paints."""
    x0, y0, width, height = box
    n = max(2, -(-256 // size))  # about 256 samples across the icon whatever the size
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                y = y0 + (py + (sy + 0.5) / n) * height / size
                for sx in range(n):
                    x = x0 + (px + (sx + 0.5) / n) * width / size
                    painted = None
                    for shape in shapes:
                        painted = shape.paint(x, y) or painted
                    if painted:
                        acc[0] += painted[0]
                        acc[1] += painted[1]
                        acc[2] += painted[2]
                        acc[3] += 1
            if acc[3] == 0:
                row += bytes(4)
            else:
                row += bytes([round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                              round(255 * acc[3] / (n * n))])
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    size = len(rows)
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def read_png(path):
    """Rows of RGBA bytes of a PNG as write_png writes it (8-bit RGBA, filter 0), else None."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if header is None or header[2:] != (8, 6, 0, 0, 0):
        return None
    width, height = header[0], header[1]
    raw = zlib.decompress(idat)
    stride = 1 + 4 * width
    rows = [raw[i * stride:(i + 1) * stride] for i in range(height)]
    if any(r[0] != 0 for r in rows):
        return None
    return [r[1:] for r in rows]


def main(args):
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    folder = args[0] if args else os.path.dirname(os.path.abspath(__file__))
    box, shapes = load(os.path.join(folder, "norvane.svg"))
    stale = []
    for size in SIZES:
        path = os.path.join(folder, f"norvane-{size}.png")
        rows = render(box, shapes, size)
        if check:
            if not os.path.exists(path) or read_png(path) != rows:
                stale.append(path)
        else:
            write_png(path, rows)
    for path in stale:
        print(f"{path} is not norvane.svg rendered; run {sys.argv[0]}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
