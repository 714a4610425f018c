#!/usr/bin/env python3
"""Draws the busy-lamp icons of qml/images/blf/ (32 x 32 PNG, straight alpha).

    qml/tools/draw_blf_icons.py [output folder]    (default: qml/images/blf)

A lamp is a disc in the style's status colours, the same in the light and
the dark style: idle green, ringing orange with a halo, busy red with a bar,
unknown a grey ring. Each pixel is sampled 8 x 8 times, so the edges are
smooth. Needs nothing but the Python standard library.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 32
SAMPLES = 8

GREEN = (0x2E, 0x9E, 0x4F)   # SymbolicGreen
ORANGE = (0xD9, 0x77, 0x06)  # SymbolicOrange
RED = (0xD0, 0x2E, 0x2E)     # SymbolicRed
GREY = (0x8A, 0x91, 0x9C)    # between the light and dark secondary texts
WHITE = (0xFF, 0xFF, 0xFF)

CENTRE = SIZE / 2.0


def radius(x, y):
    return math.hypot(x - CENTRE, y - CENTRE)


def disc(r):
    return lambda x, y: radius(x, y) <= r


def ring(inner, outer):
    return lambda x, y: inner <= radius(x, y) <= outer


def bar(half_width, half_height):
    return lambda x, y: abs(x - CENTRE) <= half_width and abs(y - CENTRE) <= half_height


# Each icon: layers painted in order, (shape, colour); later layers cover
# earlier ones.
ICONS = {
    "blf_idle": [(disc(11.0), GREEN)],
    "blf_ringing": [(ring(12.5, 15.0), ORANGE), (disc(9.5), ORANGE)],
    "blf_busy": [(disc(11.0), RED), (bar(6.0, 1.75), WHITE)],
    "blf_unknown": [(ring(8.0, 11.0), GREY)],
}


def render(layers):
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # PNG filter: none
        for px in range(SIZE):
            red = green = blue = alpha = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) * step
                    y = py + (sy + 0.5) * step
                    colour = None
                    for shape, layer_colour in layers:
                        if shape(x, y):
                            colour = layer_colour
                    if colour is not None:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        alpha += 1.0
            if alpha == 0:
                row += bytes(4)
            else:
                row += bytes([round(red / alpha), round(green / alpha), round(blue / alpha),
                              round(255 * alpha / (SAMPLES * SAMPLES))])
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9))
            + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "images", "blf")
    os.makedirs(folder, exist_ok=True)
    for name, layers in ICONS.items():
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as out:
            out.write(png(render(layers)))
        print(path)


if __name__ == "__main__":
    main()
