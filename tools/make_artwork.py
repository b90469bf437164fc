#!/usr/bin/env python3
"""Draw Pagewick's artwork: the toolbar glyphs, the window icon and the About picture.

Only the Python 3 standard library is used. Shapes are rasterised on a
supersampled mask (scanline fill of polygons), reduced to per-pixel coverage
and composited onto an RGBA canvas, which is written out as a PNG file.

Every picture is drawn from shapes in its own design pixels, so it can be
rasterised at any density: the toolbar glyphs are written at 20 x 20 and, as
NAME@2x.png, at 40 x 40 for screens of double density (Qt picks the file that
suits the screen); the About picture likewise; the window icon at each size a
desktop asks for (window_icon_N.png).

Usage:  python3 tools/make_artwork.py [output-folder]
        (default output folder: src/ui/kit/artwork beside this tools folder)
"""

import math
import os
import struct
import sys
import zlib

# ----------------------------------------------------------------------------
# PNG output
# ----------------------------------------------------------------------------


def write_png(path, width, height, rgba):
    """Write 8-bit RGBA pixels (a bytes-like of width*height*4) as a PNG."""
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)  # filter type: none
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(tag, data):
        body = tag + data
        return (struct.pack(">I", len(data)) + body
                + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


# ----------------------------------------------------------------------------
# Colours
# ----------------------------------------------------------------------------


def rgb(text, alpha=1.0):
    """'#RRGGBB' -> (r, g, b, a) with components from 0 to 1."""
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0,
            int(text[4:6], 16) / 255.0, alpha)


def mix(c1, c2, t):
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def linear_gradient(x0, y0, x1, y1, c0, c1):
    """Colour function along the line (x0, y0) -> (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1.0

    def colour(x, y):
        t = ((x - x0) * dx + (y - y0) * dy) / length2
        return mix(c0, c1, min(1.0, max(0.0, t)))
    return colour


def radial_gradient(cx, cy, r, c0, c1):
    def colour(x, y):
        t = math.hypot(x - cx, y - cy) / r
        return mix(c0, c1, min(1.0, max(0.0, t)))
    return colour


# ----------------------------------------------------------------------------
# Geometry: every shape becomes one or more closed polygons (point lists)
# in pixel coordinates, y pointing down. Angles are in degrees, counted
# counter-clockwise as seen on screen (0 = right, 90 = up).
# ----------------------------------------------------------------------------


def arc(cx, cy, r, a0, a1, ry=None, steps=None):
    ry = r if ry is None else ry
    if steps is None:
        steps = max(6, int(abs(a1 - a0) / 6))
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + r * math.cos(a), cy - ry * math.sin(a)))
    return pts


def circle(cx, cy, r, ry=None):
    return arc(cx, cy, r, 0, 360, ry, steps=max(24, int(r * 6)))[:-1]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rounded_rect(x0, y0, x1, y1, r):
    pts = []
    pts += arc(x1 - r, y0 + r, r, 90, 0, steps=8)
    pts += arc(x1 - r, y1 - r, r, 0, -90, steps=8)
    pts += arc(x0 + r, y1 - r, r, 270, 180, steps=8)
    pts += arc(x0 + r, y0 + r, r, 180, 90, steps=8)
    return pts


def bezier(p0, p1, p2, p3, steps=16):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        pts.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return pts


def star(cx, cy, r_out, r_in, points=4, turn=90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


def gear(cx, cy, r_out, r_in, teeth):
    pts = []
    step = 360.0 / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            ang = math.radians(a + da * step)
            pts.append((cx + r * math.cos(ang), cy - r * math.sin(ang)))
    return pts


def stroke_polys(pts, width, closed=False, cap="round"):
    """Polygons whose union is the stroke of a polyline."""
    half = width / 2.0
    polys = []
    seq = list(pts) + ([pts[0]] if closed else [])
    for (x0, y0), (x1, y1) in zip(seq, seq[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length < 1e-9:
            continue
        nx, ny = -dy / length * half, dx / length * half
        if cap == "square":
            ex, ey = dx / length * half, dy / length * half
        else:
            ex = ey = 0.0
        polys.append([(x0 + nx - ex, y0 + ny - ey), (x1 + nx + ex, y1 + ny + ey),
                      (x1 - nx + ex, y1 - ny + ey), (x0 - nx - ex, y0 - ny - ey)])
    if cap == "round":
        joints = seq if not closed else seq[:-1]
        for (x, y) in joints:
            polys.append(circle(x, y, half))
    elif cap == "butt":
        # round joins inside the line, flat ends
        for (x, y) in seq[1:-1]:
            polys.append(circle(x, y, half))
    return polys


# ----------------------------------------------------------------------------
# Raster: a supersampled coverage mask and an RGBA canvas
# ----------------------------------------------------------------------------


class Mask:
    def __init__(self, canvas):
        self.cv = canvas
        self.data = bytearray(canvas.sw * canvas.sh)
        self.bbox = None  # in sample rows/columns: x0, y0, x1, y1 (exclusive)

    def _grow(self, x0, y0, x1, y1):
        if self.bbox is None:
            self.bbox = [x0, y0, x1, y1]
        else:
            b = self.bbox
            b[0], b[1], b[2], b[3] = min(b[0], x0), min(b[1], y0), max(b[2], x1), max(b[3], y1)

    def add(self, contours, rule="nonzero"):
        """Fill one compound path (a list of closed contours) into the mask."""
        ss = self.cv.ss * self.cv.scale  # samples per design pixel
        ox, oy = self.cv.origin
        sw, sh = self.cv.sw, self.cv.sh
        edges = []
        ymin, ymax = float("inf"), float("-inf")
        for contour in contours:
            n = len(contour)
            for i in range(n):
                xa, ya = contour[i]
                xb, yb = contour[(i + 1) % n]
                xa, ya, xb, yb = (xa + ox) * ss, (ya + oy) * ss, (xb + ox) * ss, (yb + oy) * ss
                if ya == yb:
                    continue
                direction = 1 if yb > ya else -1
                if ya > yb:
                    xa, ya, xb, yb = xb, yb, xa, ya
                edges.append((ya, yb, xa, (xb - xa) / (yb - ya), direction))
                ymin, ymax = min(ymin, ya), max(ymax, yb)
        if not edges:
            return self
        row0 = max(0, int(math.floor(ymin)))
        row1 = min(sh, int(math.ceil(ymax)) + 1)
        data = self.data
        touched = False
        bx0, bx1 = sw, 0
        for row in range(row0, row1):
            yc = row + 0.5
            hits = []
            for ya, yb, xa, slope, direction in edges:
                if ya <= yc < yb:
                    hits.append((xa + (yc - ya) * slope, direction))
            if not hits:
                continue
            hits.sort()
            winding = 0
            base = row * sw
            for k in range(len(hits) - 1):
                winding += hits[k][1]
                inside = (winding != 0) if rule == "nonzero" else (k % 2 == 0)
                if not inside:
                    continue
                c0 = max(0, int(math.ceil(hits[k][0] - 0.5)))
                c1 = min(sw, int(math.ceil(hits[k + 1][0] - 0.5)))
                if c1 > c0:
                    data[base + c0:base + c1] = b"\x01" * (c1 - c0)
                    touched = True
                    bx0, bx1 = min(bx0, c0), max(bx1, c1)
        if touched:
            self._grow(bx0, row0, bx1, row1)
        return self

    def add_each(self, polys):
        for p in polys:
            self.add([p])
        return self

    def _combine(self, other, op):
        a = int.from_bytes(self.data, "little")
        b = int.from_bytes(other.data, "little")
        if op == "and":
            r = a & b
        else:  # subtract
            r = a & ~b
        self.data = bytearray(r.to_bytes(len(self.data), "little"))

    def intersect(self, other):
        self._combine(other, "and")
        if self.bbox and other.bbox:
            b, o = self.bbox, other.bbox
            self.bbox = [max(b[0], o[0]), max(b[1], o[1]), min(b[2], o[2]), min(b[3], o[3])]
        else:
            self.bbox = None
        return self

    def subtract(self, other):
        if other.bbox:
            self._combine(other, "sub")
        return self

    def coverage(self):
        """Yield (x, y, fraction) for every pixel the mask touches."""
        if not self.bbox:
            return
        ss, sw = self.cv.ss, self.cv.sw
        x0, y0, x1, y1 = self.bbox
        px0, py0 = x0 // ss, y0 // ss
        px1, py1 = min(self.cv.w, -(-x1 // ss)), min(self.cv.h, -(-y1 // ss))
        total = float(ss * ss)
        data = self.data
        for py in range(py0, py1):
            sums = [0] * (px1 - px0)
            for sub in range(ss):
                base = (py * ss + sub) * sw
                line = data[base + px0 * ss:base + px1 * ss]
                if not any(line):
                    continue
                for i in range(px1 - px0):
                    sums[i] += line[i * ss:(i + 1) * ss].count(1)
            for i, s in enumerate(sums):
                if s:
                    yield px0 + i, py, s / total


class Canvas:
    """An RGBA picture of w x h design pixels, rasterised at `scale` device
    pixels per design pixel with ss x ss samples per device pixel. Every
    drawing call takes design coordinates."""

    def __init__(self, w, h, ss=8, scale=1):
        self.scale = scale
        self.origin = (0.0, 0.0)  # design coordinates are drawn shifted by this
        self.w, self.h, self.ss = int(round(w * scale)), int(round(h * scale)), ss
        self.sw, self.sh = self.w * ss, self.h * ss
        self.px = [0.0] * (self.w * self.h * 4)  # straight-alpha RGBA, 0..1

    def mask(self, *paths, rule="nonzero"):
        m = Mask(self)
        for p in paths:
            m.add([p], rule)
        return m

    def paint(self, mask, colour, opacity=1.0):
        func = colour if callable(colour) else None
        px = self.px
        scale = self.scale
        ox, oy = self.origin
        for x, y, cov in mask.coverage():
            c = func((x + 0.5) / scale - ox, (y + 0.5) / scale - oy) if func else colour
            sa = cov * opacity * c[3]
            if sa <= 0:
                continue
            i = (y * self.w + x) * 4
            da = px[i + 3]
            oa = sa + da * (1 - sa)
            for k in range(3):
                px[i + k] = (c[k] * sa + px[i + k] * da * (1 - sa)) / oa
            px[i + 3] = oa

    # convenience drawing calls ------------------------------------------------
    def fill(self, poly, colour, opacity=1.0, clip=None, rule="nonzero", holes=()):
        m = Mask(self).add([poly] + list(holes), rule)
        if clip is not None:
            m.intersect(clip)
        self.paint(m, colour, opacity)

    def fill_many(self, polys, colour, opacity=1.0, clip=None):
        m = Mask(self).add_each(polys)
        if clip is not None:
            m.intersect(clip)
        self.paint(m, colour, opacity)

    def stroke(self, pts, width, colour, closed=False, cap="round", opacity=1.0, clip=None):
        self.fill_many(stroke_polys(pts, width, closed, cap), colour, opacity, clip)

    def shape(self, poly, fill, line, width=1.0, holes=()):
        """Fill a polygon and draw its outline."""
        self.fill(poly, fill, holes=holes)
        self.stroke(poly, width, line, closed=True)
        for h in holes:
            self.stroke(h, width, line, closed=True)

    def to_bytes(self):
        out = bytearray(self.w * self.h * 4)
        for i, v in enumerate(self.px):
            out[i] = max(0, min(255, int(round(v * 255))))
        return out

    def save(self, path, region=None):
        """Write the picture, or the region (x, y, w, h in design pixels) of it."""
        if region is None:
            write_png(path, self.w, self.h, self.to_bytes())
            return
        x, y, w, h = (int(v * self.scale) for v in region)
        full = self.to_bytes()
        stride = self.w * 4
        part = bytearray()
        for row in range(y, y + h):
            part += full[row * stride + x * 4:row * stride + (x + w) * 4]
        write_png(path, w, h, part)


# ----------------------------------------------------------------------------
# The Pagewick palette
# ----------------------------------------------------------------------------

INK = rgb("#1E2838")          # outlines
PAPER = rgb("#FFFFFF")
PAPER_SHADE = rgb("#D9E1EC")
BLUE = rgb("#2A62C6")
BLUE_LIGHT = rgb("#7EA9EA")
BLUE_DARK = rgb("#173E86")
AMBER = rgb("#F3B23A")
AMBER_LIGHT = rgb("#FFD877")
AMBER_DARK = rgb("#B9780F")
RED = rgb("#CF3B2B")
GREEN = rgb("#3D9A4E")
STEEL = rgb("#8D98AA")
STEEL_LIGHT = rgb("#D3D9E2")
STEEL_DARK = rgb("#4C586A")
LINE_GREY = rgb("#9AA6B8")


# ----------------------------------------------------------------------------
# Reusable pieces
# ----------------------------------------------------------------------------


def page(cv, x0, y0, x1, y1, ear, lines=(), line_colour=LINE_GREY, line_w=1.0,
         fill=PAPER, outline_w=1.0):
    """A sheet of paper with a folded top-right corner and text lines."""
    body = [(x0, y0), (x1 - ear, y0), (x1, y0 + ear), (x1, y1), (x0, y1)]
    cv.fill(body, fill)
    for (lx0, ly, lx1) in lines:
        cv.stroke([(lx0, ly), (lx1, ly)], line_w, line_colour, cap="butt")
    fold = [(x1 - ear, y0), (x1 - ear, y0 + ear), (x1, y0 + ear)]
    cv.fill(fold, PAPER_SHADE)
    cv.stroke(body, outline_w, INK, closed=True)
    cv.stroke(fold[:3], outline_w, INK)


def printer(cv, ox, oy, s=1.0, paper_lines=True):
    """A small desk printer, drawn in a 20 x 20 box at (ox, oy), scaled by s."""
    def P(x, y):
        return (ox + x * s, oy + y * s)

    def R(x0, y0, x1, y1):
        return [P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)]
    # paper waiting at the top
    cv.shape(R(5.5, 1.5, 14.5, 8), PAPER, INK)
    # body
    body = [P(1.5, 7.5), P(18.5, 7.5), P(18.5, 14.5), P(1.5, 14.5)]
    cv.fill(body, linear_gradient(0, oy + 7.5 * s, 0, oy + 14.5 * s, STEEL_LIGHT, STEEL))
    cv.stroke(body, 1.0, INK, closed=True)
    # ready light
    cv.fill(circle(*P(15.5, 10), 1.0 * s), GREEN)
    # printed sheet coming out at the front
    sheet = [P(4.5, 12.5), P(15.5, 12.5), P(15.5, 18.5), P(4.5, 18.5)]
    cv.fill(sheet, PAPER)
    if paper_lines:
        for y in (14.5, 16.5):
            cv.stroke([P(6.5, y), P(13.5, y)], 1.0 * s, BLUE, cap="butt")
    cv.stroke(sheet, 1.0, INK, closed=True)
    # slot shadow
    cv.stroke([P(3, 12.5), P(17, 12.5)], 1.0, INK, cap="butt")


def folder(cv, ox, oy, s=1.0):
    """An open folder in a 20 x 20 box at (ox, oy), scaled by s."""
    def P(x, y):
        return (ox + x * s, oy + y * s)
    back = [P(1.5, 3.5), P(7.5, 3.5), P(9.5, 5.5), P(16.5, 5.5), P(16.5, 16.5), P(1.5, 16.5)]
    cv.fill(back, AMBER_DARK)
    cv.stroke(back, 1.0, INK, closed=True)
    sheet = [P(4.5, 7.5), P(14.5, 7.5), P(14.5, 12), P(4.5, 12)]
    cv.fill(sheet, PAPER)
    cv.stroke(sheet, 1.0, INK, closed=True)
    flap = [P(4.5, 9.5), P(19.0, 9.5), P(16.5, 16.5), P(1.5, 16.5)]
    cv.fill(flap, linear_gradient(0, oy + 9.5 * s, 0, oy + 16.5 * s, AMBER_LIGHT, AMBER))
    cv.stroke(flap, 1.0, INK, closed=True)


def two_panes(cv, x0, y0, x1, y1, split, lower_fill=PAPER):
    """A window with two stacked text areas: the blue main one above."""
    frame = rect(x0, y0, x1, y1)
    cv.fill(frame, PAPER)
    cv.fill(rect(x0, y0, x1, split), linear_gradient(0, y0, 0, split, BLUE_LIGHT, BLUE))
    cv.fill(rect(x0, split, x1, y1), lower_fill)
    y = math.floor(y0) + 2.5
    while y < split - 1:
        cv.stroke([(x0 + 2, y), (x1 - 3 if y < split - 3 else x1 - 7, y)], 1.0, PAPER, cap="butt")
        y += 2
    y = math.floor(split) + 2.5
    while y < y1 - 1:
        cv.stroke([(x0 + 2, y), (x1 - 3 if y < y1 - 3 else x1 - 7, y)], 1.0, STEEL, cap="butt")
        y += 2
    cv.stroke([(x0, split), (x1, split)], 1.0, INK, cap="butt")
    cv.stroke(frame, 1.0, INK, closed=True)


def magnifier(cv, cx, cy, r, handle_to, lens_w=1.6, handle_w=2.6):
    cv.fill(circle(cx, cy, r), rgb("#E9F2FF", 0.75))
    cv.stroke(circle(cx, cy, r), lens_w + 1.0, INK, closed=True)
    cv.stroke(circle(cx, cy, r), lens_w - 0.2, STEEL_LIGHT, closed=True)
    ang = math.atan2(handle_to[1] - cy, handle_to[0] - cx)
    start = (cx + (r + lens_w / 2) * math.cos(ang), cy + (r + lens_w / 2) * math.sin(ang))
    cv.stroke([start, handle_to], handle_w + 1.0, INK)
    cv.stroke([start, handle_to], handle_w - 0.6, AMBER_DARK)


def brackets(cv, cx, cy, size, width, colour, slash_colour):
    """The '< / >' mark: two angle brackets with a slash between."""
    h = size / 2.0
    cv.stroke([(cx - h * 0.45, cy - h), (cx - h * 1.35, cy), (cx - h * 0.45, cy + h)], width, colour)
    cv.stroke([(cx + h * 0.45, cy - h), (cx + h * 1.35, cy), (cx + h * 0.45, cy + h)], width, colour)
    cv.stroke([(cx + h * 0.28, cy - h * 1.1), (cx - h * 0.28, cy + h * 1.1)], width * 0.9, slash_colour)


# ----------------------------------------------------------------------------
# Toolbar glyphs, 20 x 20
# ----------------------------------------------------------------------------

GLYPH = 20


def glyph_new(cv):
    page(cv, 4.5, 1.5, 15.5, 18.5, 4, lines=[(6.5, 8.5, 13.5), (6.5, 10.5, 13.5),
                                             (6.5, 12.5, 11.5)])
    spark = star(14.5, 14.5, 5.0, 1.5, points=4, turn=90)
    cv.fill(spark, AMBER_LIGHT)
    cv.stroke(spark, 1.0, AMBER_DARK, closed=True)
    cv.fill(circle(14.5, 14.5, 1.0), PAPER)


def glyph_open(cv):
    folder(cv, 0, 0)


def glyph_save(cv):
    body = [(2.5, 2.5), (15, 2.5), (17.5, 5), (17.5, 17.5), (2.5, 17.5)]
    cv.fill(body, linear_gradient(0, 2, 0, 18, BLUE_LIGHT, BLUE))
    cv.stroke(body, 1.0, INK, closed=True)
    shutter = rect(5.5, 2.5, 14.5, 7.5)
    cv.fill(shutter, STEEL_LIGHT)
    cv.stroke(shutter, 1.0, INK, closed=True)
    cv.fill(rect(11, 3.5, 13, 6.5), STEEL_DARK)
    label = rect(4.5, 10.5, 15.5, 17.5)
    cv.fill(label, PAPER)
    cv.stroke([(6.5, 12.5), (13.5, 12.5)], 1.0, BLUE, cap="butt")
    cv.stroke([(6.5, 14.5), (13.5, 14.5)], 1.0, BLUE, cap="butt")
    cv.stroke(label, 1.0, INK, closed=True)


def glyph_cut(cv):
    # blades: long tapered shapes crossing above the handles
    for (bx, by), (tx, ty) in (((7.0, 12.0), (14.5, 1.0)), ((13.0, 12.0), (5.5, 1.0))):
        dx, dy = tx - bx, ty - by
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        blade = [(bx + nx * 1.8, by + ny * 1.8), (tx + nx * 0.3, ty + ny * 0.3),
                 (tx - nx * 0.3, ty - ny * 0.3), (bx - nx * 1.8, by - ny * 1.8)]
        cv.fill(blade, linear_gradient(bx, by, tx, ty, STEEL, STEEL_LIGHT))
        cv.stroke(blade, 0.9, INK, closed=True)
    cv.fill(circle(10, 7.6, 1.1), INK)
    for cx in (5.5, 14.5):
        cv.stroke(circle(cx, 15.0, 3.0), 3.0, INK, closed=True)
        cv.stroke(circle(cx, 15.0, 3.0), 1.6, RED, closed=True)


def glyph_copy(cv):
    page(cv, 2.5, 1.5, 12.5, 13.5, 3, lines=[(4.5, 5.5, 9.5), (4.5, 7.5, 10.5), (4.5, 9.5, 8.5)])
    page(cv, 7.5, 6.5, 17.5, 18.5, 3, lines=[(9.5, 10.5, 15.5), (9.5, 12.5, 15.5),
                                             (9.5, 14.5, 13.5)], line_colour=BLUE)


def glyph_paste(cv):
    board = rounded_rect(2.5, 3.5, 14.5, 18.5, 1.5)
    cv.fill(board, linear_gradient(0, 3, 0, 19, rgb("#C98F45"), rgb("#9A6424")))
    cv.stroke(board, 1.0, INK, closed=True)
    clip = rounded_rect(5.5, 1.5, 11.5, 5.5, 1.0)
    cv.fill(clip, STEEL_LIGHT)
    cv.stroke(clip, 1.0, INK, closed=True)
    page(cv, 8.5, 7.5, 18.5, 18.5, 3, lines=[(10.5, 11.5, 16.5), (10.5, 13.5, 16.5),
                                             (10.5, 15.5, 14.5)], line_colour=BLUE)


def glyph_printer_setup(cv):
    printer(cv, 0, -0.5, 0.82, paper_lines=False)
    g = gear(14.0, 14.0, 5.2, 3.9, 8)
    hole = circle(14.0, 14.0, 1.6)
    cv.fill(g, linear_gradient(9, 9, 19, 19, BLUE_LIGHT, BLUE_DARK), holes=[hole])
    cv.stroke(g, 1.0, INK, closed=True)
    cv.stroke(hole, 1.0, INK, closed=True)


def glyph_print(cv):
    printer(cv, 0, 0)


def glyph_second_text_area(cv):
    two_panes(cv, 1.5, 2.5, 18.5, 17.5, 9.5)


def glyph_open_text_area_2(cv):
    two_panes(cv, 1.5, 1.5, 16.5, 15.5, 7.5, lower_fill=rgb("#FFF1C8"))
    folder(cv, 8.3, 8.3, 0.58)


def glyph_find_line(cv):
    page(cv, 2.5, 1.5, 13.5, 18.5, 3, lines=[])
    cv.fill(rect(3, 6, 13, 9), AMBER)
    for y in (4.5, 7.5, 10.5, 13.5, 16.5):
        cv.stroke([(4.5, y), (11.5, y)], 1.0, INK if y == 7.5 else LINE_GREY, cap="butt")
    magnifier(cv, 13.2, 12.2, 3.5, (18.3, 17.8))


def glyph_help(cv):
    disc = circle(10, 10, 8.5)
    cv.fill(disc, radial_gradient(7.5, 6.5, 12, BLUE_LIGHT, BLUE_DARK))
    cv.stroke(disc, 1.0, INK, closed=True)
    hook = arc(10, 7.6, 2.9, 165, -45, steps=24)
    end = hook[-1]
    hook += [(10.0, end[1] + 1.4), (10.0, 12.0)]
    cv.stroke(hook, 2.3, PAPER)
    cv.fill(circle(10, 15.0, 1.35), PAPER)


def glyph_open_in_browser(cv):
    cx, cy, r = 10, 10, 8.5
    disc = circle(cx, cy, r)
    cv.fill(disc, radial_gradient(7, 6.5, 13, BLUE_LIGHT, BLUE))
    inside = cv.mask(circle(cx, cy, r - 0.3))
    # land, in green, clipped to the globe
    land1 = [(3, 5), (7, 3.5), (9.5, 5.5), (8, 8.5), (9, 11), (6.5, 14), (4.5, 12), (2.5, 9)]
    land2 = [(12, 9), (15, 7.5), (18.5, 9), (18, 13), (15, 16.5), (12.5, 15.5), (13.5, 12)]
    cv.fill(land1, GREEN, clip=inside)
    cv.fill(land2, GREEN, clip=inside)
    white = rgb("#FFFFFF", 0.8)
    cv.stroke(circle(cx, cy, 4.0, r), 0.8, white, closed=True, clip=inside)
    cv.stroke([(cx, 0), (cx, 20)], 0.8, white, clip=inside, cap="butt")
    cv.stroke([(0, cy), (20, cy)], 0.8, white, clip=inside, cap="butt")
    for y in (5.5, 14.5):
        cv.stroke([(0, y), (20, y)], 0.6, white, clip=inside, cap="butt")
    cv.stroke(disc, 1.0, INK, closed=True)


GLYPHS = [
    ("new.png", glyph_new),
    ("open.png", glyph_open),
    ("save.png", glyph_save),
    ("cut.png", glyph_cut),
    ("copy.png", glyph_copy),
    ("paste.png", glyph_paste),
    ("printer_setup.png", glyph_printer_setup),
    ("print.png", glyph_print),
    ("second_text_area.png", glyph_second_text_area),
    ("open_text_area_2.png", glyph_open_text_area_2),
    ("find_line.png", glyph_find_line),
    ("help.png", glyph_help),
    ("open_in_browser.png", glyph_open_in_browser),
]


# ----------------------------------------------------------------------------
# Window icon, 64 x 64: the Pagewick mark, a page carrying < / >
# ----------------------------------------------------------------------------


def flame(cv, cx, base_y, h, w):
    """A small candle flame standing on base_y."""
    outer = (bezier((cx, base_y), (cx - w, base_y - h * 0.1), (cx - w * 0.7, base_y - h * 0.6),
                    (cx + w * 0.05, base_y - h))
             + bezier((cx + w * 0.05, base_y - h), (cx + w * 0.5, base_y - h * 0.55),
                      (cx + w, base_y - h * 0.15), (cx, base_y))[1:])
    cv.fill(outer, linear_gradient(0, base_y - h, 0, base_y, AMBER_LIGHT, rgb("#E8731F")))
    inner_h, inner_w = h * 0.5, w * 0.45
    inner = (bezier((cx, base_y - h * 0.08), (cx - inner_w, base_y - h * 0.15),
                    (cx - inner_w * 0.6, base_y - h * 0.4), (cx, base_y - h * 0.08 - inner_h))
             + bezier((cx, base_y - h * 0.08 - inner_h), (cx + inner_w * 0.6, base_y - h * 0.4),
                      (cx + inner_w, base_y - h * 0.15), (cx, base_y - h * 0.08))[1:])
    cv.fill(inner, rgb("#FFF6D0"))


def draw_mark(cv, x0, y0, s, outline_w, snap=lambda v: v, text_lines=True):
    """The page mark in a 64 x 64 design box at (x0, y0), scaled by s.

    snap moves an outline's coordinate onto the device pixel grid, so that
    the outline of a small icon stays one sharp pixel wide."""
    def P(x, y):
        return (x0 + x * s, y0 + y * s)
    px0, py0 = (snap(v) for v in P(11, 5))
    px1, py1 = (snap(v) for v in P(53, 60))
    ear = px1 - snap(P(53 - 13, 0)[0])
    # soft shadow
    shadow = [(px0 + 2 * s, py0 + 2 * s), (px1 - ear + 2 * s, py0 + 2 * s),
              (px1 + 2 * s, py0 + ear + 2 * s), (px1 + 2 * s, py1 + 2 * s), (px0 + 2 * s, py1 + 2 * s)]
    cv.fill(shadow, rgb("#000000", 0.25))
    body = [(px0, py0), (px1 - ear, py0), (px1, py0 + ear), (px1, py1), (px0, py1)]
    cv.fill(body, linear_gradient(px0, py0, px1, py1, PAPER, rgb("#E8EEF7")))
    # text lines below the mark
    if text_lines:
        for (lx0, ly, lx1) in ((18, 47, 46), (18, 52.5, 38)):
            cv.stroke([P(lx0, ly), P(lx1, ly)], 2.2 * s, LINE_GREY)
    fold = [(px1 - ear, py0), (px1 - ear, py0 + ear), (px1, py0 + ear)]
    cv.fill(fold, PAPER_SHADE)
    cv.stroke(body, outline_w, INK, closed=True)
    cv.stroke(fold, outline_w, INK)
    cx, cy = P(32, 29)
    brackets(cv, cx, cy, 17 * s, 4.4 * s, BLUE, AMBER_DARK)


# The sizes a desktop asks a program's window icon for: its task bar, title
# bars, switchers and menus at normal and double density.
WINDOW_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def make_window_icon(size=64):
    """The mark at size x size pixels; its outline is 2 pixels wide at 64,
    never thinner than one whole pixel, and lies on the pixel grid."""
    k = size / 64.0
    outline_px = max(1, int(round(2 * k)))

    def snap(v):
        d = v * k
        d = math.floor(d) + 0.5 if outline_px % 2 else round(d)
        return d / k
    cv = Canvas(64, 64, ss=max(6, int(round(384 / size))), scale=k)
    draw_mark(cv, 0, 0, 1.0, outline_px / k, snap=snap, text_lines=size >= 32)
    return cv


# ----------------------------------------------------------------------------
# Lettering for the About picture: a small monoline geometric alphabet.
# Glyphs are designed on a grid where the x-height is 1 and y points up;
# each glyph is a list of strokes (point lists) plus dots, and an advance.
# ----------------------------------------------------------------------------


def _arc_up(cx, cy, r, a0, a1, ry=None, steps=None):
    """arc() in the glyph grid (y up): same angle convention, y not flipped."""
    ry = r if ry is None else ry
    if steps is None:
        steps = max(8, int(abs(a1 - a0) / 5))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


CAP = 1.42   # capital and ascender height
O = 0.5      # radius of round letters

LETTERS = {
    "P": ([[(0, 0), (0, CAP), (0.36, CAP)] + _arc_up(0.36, CAP - 0.34, 0.34, 90, -90)
           + [(0, CAP - 0.68)]], [], 0.78),
    "V": ([[(0, CAP), (0.5, 0), (1.0, CAP)]], [], 1.0),
    "a": ([_arc_up(O, O, O, 0, 360), [(1.0, 1.0), (1.0, 0)]], [], 1.0),
    "c": ([_arc_up(O, O, O, 48, 312)], [], 0.92),
    "e": ([_arc_up(O, O, O, 0, 318), [(0, O), (1.0, O)]], [], 1.0),
    "g": ([_arc_up(O, O, O, 0, 360),
           [(1.0, 1.0), (1.0, -0.06)] + _arc_up(O, -0.06, O, 0, -150)], [], 1.0),
    "i": ([[(0, 0), (0, 1.0)]], [(0, 1.36)], 0.0),
    "k": ([[(0, 0), (0, CAP)], [(0.74, 1.0), (0, 0.36)], [(0.24, 0.58), (0.78, 0)]], [], 0.78),
    "n": ([[(0, 0), (0, 1.0)], [(0, 0.5)] + _arc_up(0.46, 0.54, 0.46, 180, 0) + [(0.92, 0)]], [], 0.92),
    "o": ([_arc_up(O, O, O, 0, 360)], [], 1.0),
    "r": ([[(0, 0), (0, 1.0)], [(0, 0.46)] + _arc_up(0.46, 0.54, 0.46, 180, 70)], [], 0.62),
    "s": ([_arc_up(0.34, 0.75, 0.25, 25, 270) + _arc_up(0.34, 0.25, 0.25, 90, -155)], [], 0.68),
    "v": ([[(0, 1.0), (0.44, 0), (0.88, 1.0)]], [], 0.88),
    "w": ([[(0, 1.0), (0.3, 0), (0.6, 0.9), (0.9, 0), (1.2, 1.0)]], [], 1.2),
    "2": ([_arc_up(0.42, 1.04, 0.38, 160, -30) + [(0, 0), (0.86, 0)]], [], 0.86),
    "4": ([[(0.62, 0), (0.62, CAP), (0, 0.42), (0.9, 0.42)]], [], 0.9),
    ".": ([], [(0, 0)], 0.0),
    " ": ([], [], 0.45),
}


def text_width(text, size, tracking):
    return sum(LETTERS[ch][2] * size for ch in text) + tracking * size * (len(text) - 1)


def draw_text(cv, text, x, baseline, size, weight, colour, tracking=0.34, dot_scale=0.72,
              dot_hook=None):
    """Draw text with the stroke alphabet; size is the x-height in pixels.

    dot_hook, if given, is called with the centre of each dot instead of
    drawing it (the About picture lights the dot of its i as a flame)."""
    half = weight / 2.0
    polys = []
    pen = x
    for ch in text:
        strokes, dots, advance = LETTERS[ch]
        for st in strokes:
            pts = [(pen + px * size, baseline - py * size) for (px, py) in st]
            polys += stroke_polys(pts, weight)
        for (dx, dy) in dots:
            centre = (pen + dx * size, baseline - dy * size)
            if dot_hook:
                dot_hook(centre)
            else:
                polys.append(circle(centre[0], centre[1], half / dot_scale * 0.9))
        pen += advance * size + tracking * size
    cv.fill_many(polys, colour)
    return pen


# ----------------------------------------------------------------------------
# About picture, 321 x 201, shown on a black panel
# ----------------------------------------------------------------------------


# The About panel is a black square of 337 x 337 with a 7-pixel black margin;
# its picture control shows the top 321 x 201 of the picture and the panel's
# face the whole of it, so that the picture fills the square.
ABOUT_WIDTH, ABOUT_HEIGHT = 321, 323
ABOUT_TOP_HEIGHT = 201


def make_about(scale=1):
    w, h = ABOUT_WIDTH, ABOUT_HEIGHT
    cv = Canvas(w, h, ss=4, scale=scale)
    # night-blue backdrop that fades to black at the edges
    cv.fill(rect(0, 0, w, h), radial_gradient(92, 96, 300, rgb("#17305A"), rgb("#000000")))
    # faint "source lines" under the name, like a page of code
    for i, (lx, lw) in enumerate(((150, 120), (164, 90), (164, 104), (178, 70), (164, 84),
                                  (150, 60), (150, 112), (164, 78), (178, 96), (178, 52),
                                  (164, 88), (150, 40))):
        y = 140 + i * 9
        cv.stroke([(lx, y), (lx + lw, y)], 3.0, rgb("#5F86C8", 0.28 * (1 - i / 16.0)))
    # glow behind the mark
    cv.fill(circle(74, 100, 70), radial_gradient(74, 100, 70, rgb("#4C7FD6", 0.45),
                                                 rgb("#4C7FD6", 0.0)))
    draw_mark(cv, 74 - 32 * 1.9, 100 - 33 * 1.9, 1.9, 2.4)
    # name and version; the dot of the i is a small flame: the page's wick
    size = 17.5
    weight = 4.3
    name = "Pagewick"
    width = text_width(name, size, 0.34)
    x = 138 + (172 - width) / 2.0
    baseline = 98
    draw_text(cv, name, x + 1.2, baseline + 1.6, size, weight, rgb("#000000", 0.55),
              dot_hook=lambda centre: None)
    flames = []
    draw_text(cv, name, x, baseline, size, weight, rgb("#F4F7FC"), dot_hook=flames.append)
    for (fx, fy) in flames:
        flame(cv, fx, fy + 4.5, 13.0, 4.8)
    cv.stroke([(x, 113), (x + width, 113)], 1.6, AMBER, cap="butt")
    draw_text(cv, "version 2.4", x, 127, 6.6, 1.5, rgb("#A9C1E8"), tracking=0.42)
    # the toolbar's thirteen glyphs in a row on a dim shelf at the foot
    shelf_top = 284
    cv.fill(rounded_rect(6.5, shelf_top - 6.5, w - 6.5, shelf_top + 26.5, 4),
            rgb("#9FB6DD", 0.12))
    cv.stroke(rounded_rect(6.5, shelf_top - 6.5, w - 6.5, shelf_top + 26.5, 4), 1.0,
              rgb("#9FB6DD", 0.35), closed=True)
    step = 23
    left = (w - (len(GLYPHS) * step - (step - GLYPH))) // 2
    for i, (_, draw) in enumerate(GLYPHS):
        cv.origin = (left + i * step, shelf_top)
        draw(cv)
    cv.origin = (0.0, 0.0)
    return cv


# ----------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src", "ui", "kit", "artwork")
    os.makedirs(out_dir, exist_ok=True)

    def path(name, scale=1):
        base, ext = os.path.splitext(name)
        return os.path.join(out_dir, base + ("@%dx" % scale if scale > 1 else "") + ext)
    for scale in (1, 2):
        for name, draw in GLYPHS:
            cv = Canvas(GLYPH, GLYPH, ss=8, scale=scale)
            draw(cv)
            cv.save(path(name, scale))
        about = make_about(scale)
        about.save(path("about.png", scale), region=(0, 0, ABOUT_WIDTH, ABOUT_TOP_HEIGHT))
        about.save(path("about_panel.png", scale))
    make_window_icon().save(os.path.join(out_dir, "window_icon.png"))
    for size in WINDOW_ICON_SIZES:
        make_window_icon(size).save(os.path.join(out_dir, "window_icon_%d.png" % size))
    print("artwork written to", os.path.normpath(out_dir))


if __name__ == "__main__":
    main()
