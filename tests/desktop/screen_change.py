#!/usr/bin/python3
"""Counts the pixels that differ between two screenshots of the same size.

Usage: screen_change.py BEFORE.png AFTER.png MIN_CHANGED
Prints the count and the bounding box of the change; exit status 0 when at
least MIN_CHANGED pixels changed, 1 when fewer did, 2 when a file cannot be
read. Reads 8-bit RGB and RGBA PNGs, as compositors write them, with nothing
but the standard library.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[x] = (line[x] + guess) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def main():
    before_path, after_path, minimum = sys.argv[1], sys.argv[2], int(sys.argv[3])
    try:
        w1, h1, c1, before = read_png(before_path)
        w2, h2, c2, after = read_png(after_path)
    except (OSError, ValueError, zlib.error, TypeError) as error:
        print(f"screen_change: {error}")
        return 2
    if (w1, h1) != (w2, h2):
        print(f"screen_change: sizes differ, {w1}x{h1} and {w2}x{h2}")
        return 2
    changed, box = 0, [w1, h1, -1, -1]
    for y in range(h1):
        a, b = before[y], after[y]
        if a == b:
            continue
        for x in range(w1):
            if a[x * c1:x * c1 + 3] != b[x * c2:x * c2 + 3]:
                changed += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    print(f"{changed} pixels changed, within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}")
    return 0 if changed >= minimum else 1


if __name__ == "__main__":
    sys.exit(main())
