#!/usr/bin/env python3
"""Draw the application icon for the desktop's icon theme at every size it is installed in.

The mark is the window icon's (tools/make_artwork.py), drawn anew at each size rather than scaled
from one picture, so that the small sizes stay sharp. The scalable icon, pagewick.svg, is drawn by
hand after the same design.

Usage:  python3 packaging/make_icons.py [output-folder]
        (default: packaging/icons beside this file; writes SIZExSIZE.png)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

import make_artwork  # noqa: E402

SIZES = (16, 32, 48, 128, 256)


def make_icon(size):
    scale = size / 64.0
    cv = make_artwork.Canvas(size, size, ss=8 if size <= 48 else 4)
    # Outlines no thinner than one pixel, or the small sizes lose the page's edge.
    make_artwork.draw_mark(cv, 0, 0, scale, max(1.0, 2.0 * scale))
    return cv


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "icons")
    os.makedirs(out_dir, exist_ok=True)
    for size in SIZES:
        make_icon(size).save(os.path.join(out_dir, "%dx%d.png" % (size, size)))
    print("icons written to", os.path.normpath(out_dir))


if __name__ == "__main__":
    main()
