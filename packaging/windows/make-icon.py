#!/usr/bin/env python3
"""Packs the committed hicolor PNG renderings of the program's icon into the
Windows icon file lorit.ico (each size stored as PNG, which Windows reads
since Vista). Run it after packaging/render-icons.sh and commit the result:

    python3 packaging/windows/make-icon.py
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
HICOLOR = os.path.join(HERE, "..", "icons", "hicolor")
SIZES = (16, 24, 32, 48, 64, 128, 256)


def main():
    images = []
    for size in SIZES:
        with open(os.path.join(HICOLOR, "%dx%d" % (size, size), "apps", "lorit.png"), "rb") as f:
            data = f.read()
        assert data[:8] == b"\x89PNG\r\n\x1a\n"
        width, height = struct.unpack(">II", data[16:24])
        assert (width, height) == (size, size), (size, width, height)
        images.append((size, data))
    # ICONDIR, then one ICONDIRENTRY per image, then the images; a size of
    # 256 is written as 0.
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    with open(os.path.join(HERE, "lorit.ico"), "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
