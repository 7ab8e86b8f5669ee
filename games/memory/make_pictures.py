#!/usr/bin/env python3
"""Draws the memory game's card pictures into assets/Textures/ as PNG files.

Each picture is a stack of filled shapes, painted back to front with 4x4
samples per pixel so that the edges are smooth. Run it again after a change:
    python3 games/memory/make_pictures.py
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Textures")
SS = 4  # samples per pixel along each axis

BACK_W, BACK_H = 128, 144     # card backs and the shadow
FRONT_W, FRONT_H = 110, 124   # fronts are drawn 1.15 times larger, so they end up the size of a back


def hexc(v, a=255):
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, a)


# ---------------------------------------------------------------- shapes
# Each shape is a function (x, y) -> bool in picture coordinates (y down), 0..1 of the picture.

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def rrect(x0, y0, x1, y1, r):
    def f(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return f


def polygon(points):
    def f(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y):
                if x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
        return inside
    return f


def regular(cx, cy, r, n, turn=0.0):
    return polygon([(cx + r * math.cos(turn + 2 * math.pi * i / n), cy + r * math.sin(turn + 2 * math.pi * i / n))
                    for i in range(n)])


def star(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def capsule(ax, ay, bx, by, r):
    def f(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0, min(1, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        px, py = ax + t * vx - x, ay + t * vy - y
        return px * px + py * py <= r * r
    return f


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def heart(cx, cy, s):
    def f(x, y):
        u = (x - cx) / s
        v = -(y - cy) / s + 0.15
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return f


# ---------------------------------------------------------------- painting

def paint(w, h, layers):
    """layers: list of (shape, rgba). Returns rows of RGBA bytes."""
    aspect = h / w
    rows = []
    for py in range(h):
        row = bytearray()
        for px in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / w
                    y = (py + (sy + 0.5) / SS) / h * aspect
                    c = (0.0, 0.0, 0.0, 0.0)
                    for shape, col in layers:
                        if shape(x, y):
                            a = col[3] / 255
                            c = (col[0] / 255 * a + c[0] * (1 - a), col[1] / 255 * a + c[1] * (1 - a),
                                 col[2] / 255 * a + c[2] * (1 - a), a + c[3] * (1 - a))
                    for i in range(4):
                        acc[i] += c[i]
            n = SS * SS
            a = acc[3] / n
            if a > 0:
                row += bytes([round(acc[0] / n / a * 255), round(acc[1] / n / a * 255), round(acc[2] / n / a * 255),
                              round(a * 255)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, w, h, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------- the pictures
# Coordinates: x from 0 to 1 across, y from 0 down to the aspect (h / w).

WHITE = hexc(0xFFFFFF)
INK = hexc(0x2B2D42)
FA = FRONT_H / FRONT_W  # front aspect
MID = FA / 2


def card_face(extra):
    edge = rrect(0.02, 0.02, 0.98, FA - 0.02, 0.12)
    inner = rrect(0.06, 0.06, 0.94, FA - 0.06, 0.09)
    return [(edge, hexc(0xD9DDE8)), (inner, hexc(0xFFFDF6))] + extra


def eyes(cx, cy, gap, r, col=INK):
    return [(circle(cx - gap, cy, r), col), (circle(cx + gap, cy, r), col)]


FRONTS = {
    "MemoryCircle": [(circle(0.5, MID, 0.33), hexc(0xE63946))],
    "MemorySquare": [(rrect(0.2, MID - 0.3, 0.8, MID + 0.3, 0.05), hexc(0x1D6FE0))],
    "MemoryTriangle": [(polygon([(0.5, MID - 0.33), (0.86, MID + 0.28), (0.14, MID + 0.28)]), hexc(0x2BA84A))],
    "MemoryStar": [(star(0.5, MID + 0.03, 0.38, 0.16), hexc(0xFFC300))],
    "MemoryHeart": [(heart(0.5, MID + 0.02, 0.3), hexc(0xFF5DA2))],
    "MemoryDiamond": [(polygon([(0.5, MID - 0.38), (0.8, MID), (0.5, MID + 0.38), (0.2, MID)]), hexc(0xFF8C1A))],
    "MemoryHexagon": [(regular(0.5, MID, 0.34, 6), hexc(0x8E44D6))],
    "MemoryMoon": [(minus(circle(0.47, MID, 0.32), circle(0.62, MID - 0.08, 0.27)), hexc(0x3A3F8F))],
    "MemorySun": [(star(0.5, MID, 0.41, 0.29, 12), hexc(0xFFB000)),
                  (circle(0.5, MID, 0.25), hexc(0xFFE14D))] + eyes(0.5, MID - 0.03, 0.08, 0.03) +
                 [(minus(circle(0.5, MID + 0.04, 0.11), circle(0.5, MID - 0.02, 0.11)), INK)],
    "MemoryCat": [(polygon([(0.2, MID - 0.05), (0.24, MID - 0.38), (0.45, MID - 0.2)]), hexc(0xF39C38)),
                  (polygon([(0.8, MID - 0.05), (0.76, MID - 0.38), (0.55, MID - 0.2)]), hexc(0xF39C38)),
                  (ellipse(0.5, MID + 0.04, 0.32, 0.28), hexc(0xF39C38)),
                  (polygon([(0.26, MID - 0.12), (0.28, MID - 0.3), (0.39, MID - 0.19)]), hexc(0xFFC9D6)),
                  (polygon([(0.74, MID - 0.12), (0.72, MID - 0.3), (0.61, MID - 0.19)]), hexc(0xFFC9D6))] +
                 eyes(0.5, MID - 0.02, 0.12, 0.045) +
                 [(polygon([(0.45, MID + 0.08), (0.55, MID + 0.08), (0.5, MID + 0.14)]), hexc(0xE0527A)),
                  (capsule(0.08, MID + 0.1, 0.34, MID + 0.12, 0.008), INK),
                  (capsule(0.66, MID + 0.12, 0.92, MID + 0.1, 0.008), INK)],
    "MemoryFish": [(polygon([(0.62, MID), (0.9, MID - 0.2), (0.9, MID + 0.2)]), hexc(0x16A2C4)),
                   (ellipse(0.44, MID, 0.32, 0.2), hexc(0x22C1E6)),
                   (polygon([(0.38, MID - 0.18), (0.52, MID - 0.32), (0.56, MID - 0.16)]), hexc(0x16A2C4)),
                   (circle(0.27, MID - 0.04, 0.05), WHITE), (circle(0.26, MID - 0.04, 0.025), INK)],
    "MemoryFrog": [(circle(0.3, MID - 0.17, 0.13), hexc(0x5CBF2A)), (circle(0.7, MID - 0.17, 0.13), hexc(0x5CBF2A)),
                   (ellipse(0.5, MID + 0.06, 0.38, 0.25), hexc(0x5CBF2A)),
                   (circle(0.3, MID - 0.18, 0.08), WHITE), (circle(0.7, MID - 0.18, 0.08), WHITE),
                   (circle(0.3, MID - 0.17, 0.04), INK), (circle(0.7, MID - 0.17, 0.04), INK),
                   (minus(ellipse(0.5, MID + 0.08, 0.22, 0.12), ellipse(0.5, MID + 0.03, 0.24, 0.11)), hexc(0x2E6B12))],
    "MemoryPig": [(polygon([(0.2, MID - 0.16), (0.26, MID - 0.36), (0.4, MID - 0.24)]), hexc(0xF7A1B8)),
                  (polygon([(0.8, MID - 0.16), (0.74, MID - 0.36), (0.6, MID - 0.24)]), hexc(0xF7A1B8)),
                  (circle(0.5, MID + 0.02, 0.33), hexc(0xFFB8CB))] + eyes(0.5, MID - 0.09, 0.13, 0.04) +
                 [(ellipse(0.5, MID + 0.1, 0.15, 0.1), hexc(0xF28AA6)),
                  (ellipse(0.45, MID + 0.1, 0.03, 0.045), hexc(0xB3506D)),
                  (ellipse(0.55, MID + 0.1, 0.03, 0.045), hexc(0xB3506D))],
    "MemoryFlower": [(capsule(0.5, MID + 0.1, 0.5, FA - 0.12, 0.025), hexc(0x2BA84A)),
                     (ellipse(0.64, FA - 0.2, 0.1, 0.05), hexc(0x2BA84A))] +
                    [(circle(0.5 + 0.17 * math.cos(a), MID - 0.06 + 0.17 * math.sin(a), 0.12), hexc(0xFF6FB5))
                     for a in [2 * math.pi * i / 6 for i in range(6)]] +
                    [(circle(0.5, MID - 0.06, 0.11), hexc(0xFFD23F))],
    "MemoryApple": [(capsule(0.5, MID - 0.22, 0.54, MID - 0.34, 0.025), hexc(0x7A4A21)),
                    (ellipse(0.64, MID - 0.3, 0.11, 0.05), hexc(0x3DBB3D)),
                    (union(circle(0.38, MID + 0.04, 0.24), circle(0.62, MID + 0.04, 0.24),
                           ellipse(0.5, MID + 0.16, 0.26, 0.18)), hexc(0xD7263D)),
                    (ellipse(0.36, MID - 0.04, 0.05, 0.08), hexc(0xF2727F))],
    "MemoryBird": [(ellipse(0.47, MID + 0.03, 0.3, 0.26), hexc(0x3BA9FF)),
                   (ellipse(0.45, MID + 0.1, 0.17, 0.11), hexc(0x1E7FD6)),
                   (polygon([(0.74, MID - 0.04), (0.92, MID + 0.02), (0.74, MID + 0.08)]), hexc(0xFF9F1C)),
                   (circle(0.62, MID - 0.07, 0.05), WHITE), (circle(0.63, MID - 0.07, 0.025), INK),
                   (capsule(0.4, MID + 0.28, 0.38, MID + 0.36, 0.015), hexc(0xFF9F1C)),
                   (capsule(0.52, MID + 0.28, 0.54, MID + 0.36, 0.015), hexc(0xFF9F1C))],
}

BA = BACK_H / BACK_W


def back(base, accent, pattern):
    edge = rrect(0.02, 0.02, 0.98, BA - 0.02, 0.12)
    inner = rrect(0.07, 0.07, 0.93, BA - 0.07, 0.08)
    return [(edge, hexc(0xFFFFFF)), (inner, hexc(base)), (pattern, hexc(accent))]


def dots():
    shapes = [circle(0.18 + 0.16 * i, 0.2 + 0.16 * j, 0.045) for i in range(5) for j in range(6)
              if 0.2 + 0.16 * j < BA - 0.1]
    return union(*shapes)


def stripes():
    inner = rrect(0.07, 0.07, 0.93, BA - 0.07, 0.08)
    return lambda x, y: inner(x, y) and int((x + y) / 0.12) % 2 == 0


def diamonds():
    inner = rrect(0.07, 0.07, 0.93, BA - 0.07, 0.08)
    return lambda x, y: inner(x, y) and (abs(((x - 0.07) / 0.215) % 1 - 0.5) + abs(((y - 0.07) / 0.25) % 1 - 0.5)) < 0.3


BACKS = {
    "MemoryBackBlue": back(0x1D6FE0, 0x5FA8FF, dots()),
    "MemoryBackRed": back(0xE63946, 0xFF7A85, stripes()),
    "MemoryBackGreen": back(0x2BA84A, 0x7ADB8C, diamonds()),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    only = set(sys.argv[1:])
    jobs = [(n, FRONT_W, FRONT_H, card_face(l)) for n, l in FRONTS.items()]
    jobs += [(n, BACK_W, BACK_H, l) for n, l in BACKS.items()]
    jobs.append(("MemoryShadow", BACK_W, BACK_H, [(rrect(0.02, 0.02, 0.98, BA - 0.02, 0.12), (0, 0, 0, 90))]))
    for name, w, h, layers in jobs:
        if only and name not in only:
            continue
        write_png(os.path.join(OUT, name + ".png"), w, h, paint(w, h, layers))
        print("wrote", name)


if __name__ == "__main__":
    main()
