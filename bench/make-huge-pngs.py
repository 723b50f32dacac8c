#!/usr/bin/env python3
"""Writes COUNT RGB PNGs of SIDE x SIDE pixels that are small on disk (bands
of a gradient, so the rows compress to almost nothing), for measuring the
image pass's peak memory on pictures that decode to hundreds of megabytes.

    make-huge-pngs.py DIR [COUNT=8] [SIDE=16000]
"""

import os
import struct
import sys
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, side, seed):
    band_rows = 500
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)))
        z = zlib.compressobj(6)
        idat = bytearray()
        for y in range(side):
            if y % band_rows == 0:
                band = y // band_rows
                row = bytearray(side * 3)
                for x in range(side):
                    v = (x * 255 // side + band * 37 + seed * 91) & 0xFF
                    row[3 * x:3 * x + 3] = bytes((v, (v * 3 + band) & 0xFF, 255 - v))
                line = b"\x00" + bytes(row)             # filter None: the band's first row
            else:
                line = b"\x02" + bytes(side * 3)        # filter Up: the same as above
            idat += z.compress(line)
            if len(idat) > (1 << 20):
                f.write(chunk(b"IDAT", bytes(idat)))
                idat.clear()
        idat += z.flush()
        f.write(chunk(b"IDAT", bytes(idat)))
        f.write(chunk(b"IEND", b""))


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    side = int(sys.argv[3]) if len(sys.argv) > 3 else 16000
    os.makedirs(out, exist_ok=True)
    for i in range(count):
        write_png(os.path.join(out, f"huge{i}.png"), side, i)
    print(f"{count} PNGs of {side} x {side} in {out}")


if __name__ == "__main__":
    main()
