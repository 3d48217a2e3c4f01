#!/usr/bin/env python3
"""Figures of a box in a screenshot, for the window test.

  pixels.py contrast SHOT WINDOW_W X Y W H
      the brightness (0-255) from the darkest tenth of the pixels in the
      middle of the box to the brightest tenth.
  pixels.py picture SHOT WINDOW_W X Y W H PICTURE [X Y W H PICTURE ...]
      for each box, a line: the mean brightness the screenshot shows where
      the picture drawn in the box is opaque, the picture's own mean
      brightness there, the number of pixels compared, and how alike the
      two are in shape (their correlation in per cent: near 100 where the box
      shows the picture in its own colours, near 0 for another picture; the
      dark tint of an unfound card leaves too little shape to tell).

Boxes are in window points; SHOT is as wide as the drawable, so WINDOW_W
gives the scale. Only the standard library: the PNGs are 8-bit RGB or RGBA.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and ctype in (2, 6) and interlace == 0, f"{path}: unexpected PNG kind"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(h):
        f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def middle(shot, window_w, x, y, w, h):
    """The screenshot pixels in the middle of the box, clear of frames and rims."""
    width, height, _, _ = shot
    k = width / window_w  # drawable pixels per window point
    x0, y0 = max(0, int((x + w * 0.2) * k)), max(0, int((y + h * 0.2) * k))
    x1, y1 = min(width, int((x + w * 0.8) * k)), min(height, int((y + h * 0.8) * k))
    return k, [(px, py) for py in range(y0, y1) for px in range(x0, x1)]


def contrast(shot, window_w, box):
    _, _, bpp, rows = shot
    _, pixels = middle(shot, window_w, *box)
    values = sorted(max(rows[py][px * bpp:px * bpp + 3]) for px, py in pixels)
    n = len(values)
    return values[n * 9 // 10] - values[n // 10] if n else 0


def picture(shot, window_w, box, path):
    # Compared where the picture is opaque, so the card behind it does not
    # count; a tinted picture shows darker there than its own pixels.
    _, _, bpp, rows = shot
    pw, ph, pbpp, prows = read_png(path)
    x, y, w, h = box
    k, pixels = middle(shot, window_w, *box)
    pairs = []
    for px, py in pixels:
        u = min(pw - 1, int(((px + 0.5) / k - x) / w * pw))
        v = min(ph - 1, int(((py + 0.5) / k - y) / h * ph))
        p = prows[v][u * pbpp:u * pbpp + pbpp]
        if pbpp == 4 and p[3] < 255:
            continue
        pairs.append((max(rows[py][px * bpp:px * bpp + 3]), max(p[:3])))
    n = len(pairs)
    if not n:
        return "0 0 0 0"
    shown = sum(a for a, _ in pairs) / n
    own = sum(b for _, b in pairs) / n
    cov = sum((a - shown) * (b - own) for a, b in pairs)
    var_a = sum((a - shown) ** 2 for a, _ in pairs)
    var_b = sum((b - own) ** 2 for _, b in pairs)
    alike = cov / (var_a * var_b) ** 0.5 if var_a > 0 and var_b > 0 else 0
    return f"{shown:.0f} {own:.0f} {n} {100 * alike:.0f}"


def main(argv):
    groups = len(argv) - 3
    if argv[:1] == ["contrast"] and groups == 4:
        print(contrast(read_png(argv[1]), int(argv[2]), tuple(int(v) for v in argv[3:7])))
    elif argv[:1] == ["picture"] and groups > 0 and groups % 5 == 0:
        shot = read_png(argv[1])
        for at in range(3, len(argv), 5):
            box = tuple(int(v) for v in argv[at:at + 4])
            print(picture(shot, int(argv[2]), box, argv[at + 4]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
