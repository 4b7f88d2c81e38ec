"""Ears, crests and tails: the pieces that most change a silhouette, shared by the plans that have heads."""
import math

from .geometry import INK, ellipse, n, polygon, smooth, star
from .palette import shift
from .parts import inked_line, shaded, line

EARS = ("points", "round", "floppy", "sprout", "bulb", "antennae", "crystals", "frills", "horns", "tuft")
TAILS = ("flame", "fin", "bolt", "stub", "fluke", "plume", "curl", "leaf")


def ear_pair(kind, g, ids, hx, hy, hr, grow=1.0):
    """Drawn behind the head; returns (behind, front) SVG so sprouts and bulbs can sit over it."""
    p, behind, front = g.palette, [], []
    s = hr / 46 * grow
    for flip in (False, True):
        def P(dx, dy):
            return (hx - dx * s if not flip else hx + dx * s, hy + dy * s)
        if kind == "points":
            d = smooth([P(20, -30), P(44, -74), P(48, -76), P(46, -20)])
            inner = smooth([P(26, -34), P(42, -62), P(41, -28)])
            behind.append(shaded(ids, d, p["base"], p["shade"], f'<path d="{inner}" fill="{p["belly"]}"/>'))
        elif kind == "round":
            d = ellipse(*P(34, -36), 17 * s, 17 * s)
            inner = ellipse(*P(33, -37), 9 * s, 9 * s)
            behind.append(shaded(ids, d, p["base"], p["shade"], f'<path d="{inner}" fill="{p["accent"]}"/>'))
        elif kind == "floppy":
            d = smooth([P(30, -34), P(52, -28), P(62, 10), P(54, 26), P(44, 8), P(36, -10)])
            behind.append(shaded(ids, d, p["shade"], shift(p["shade"], dl=-0.08), ""))
        elif kind == "frills":
            for k, (dx, dy, a) in enumerate(((44, -10, -40), (52, 8, -10), (48, 26, 20))):
                x, y = P(dx, dy)
                ang = math.radians(a + 180 if not flip else -a)
                ex, ey = x + math.cos(ang) * 22 * s, y + math.sin(ang) * 22 * s
                behind.append(inked_line(f"M{n(x)} {n(y)}L{n(ex)} {n(ey)}", p["accent"], 9 * s))
                behind.append(f'<circle cx="{n(ex)}" cy="{n(ey)}" r="{n(7 * s)}" fill="{p["accent"]}" stroke="{INK}" stroke-width="4"/>')
        elif kind == "horns":
            d = smooth([P(14, -36), P(26, -72), P(32, -70), P(30, -34)])
            behind.append(shaded(ids, d, p["belly"], shift(p["belly"], dl=-0.18), ""))
        elif kind == "antennae":
            x0, y0 = P(12, -40)
            x1, y1 = P(34, -88)
            behind.append(inked_line(f"M{n(x0)} {n(y0)}Q{n((x0 + x1) / 2 + (-12 if not flip else 12) * s)} {n(y0 - 30 * s)} {n(x1)} {n(y1)}", p["shade"], 4 * s))
            front.append(shaded(ids, ellipse(x1, y1, 8 * s, 8 * s), p["accent"], shift(p["accent"], dl=-0.15)))
        elif kind == "tuft":
            d = smooth([P(22, -34), P(40, -60), P(36, -46), P(54, -52), P(42, -26)])
            behind.append(shaded(ids, d, p["base"], p["shade"]))
        elif kind == "crystals" and not flip:
            for dx, h, w in ((-26, 40, 12), (0, 58, 15), (26, 40, 12)):
                x, y = hx + dx * s, hy - hr * 0.8
                d = polygon([(x - w * s, y), (x, y - h * s), (x + w * s, y), (x, y + 10 * s)])
                behind.append(shaded(ids, d, p["accent"], shift(p["accent"], dl=-0.18),
                                     line(f"M{n(x - 3 * s)} {n(y - 8 * s)}L{n(x - 1)} {n(y - h * s * 0.6)}", "#fff", 3, 0.7)))
        elif kind == "sprout" and not flip:
            sx, sy = hx + 4 * s, hy - hr * 0.96
            front.append(inked_line(f"M{n(sx)} {n(sy)}Q{n(sx - 4 * s)} {n(sy - 18 * s)} {n(sx + 4 * s)} {n(sy - 30 * s)}", "#5ECB4A", 4.5 * s))
            leaf_l = smooth([(sx + 4 * s, sy - 30 * s), (sx - 18 * s, sy - 48 * s), (sx - 38 * s, sy - 38 * s), (sx - 16 * s, sy - 24 * s)])
            leaf_r = smooth([(sx + 4 * s, sy - 30 * s), (sx + 22 * s, sy - 56 * s), (sx + 46 * s, sy - 50 * s), (sx + 26 * s, sy - 28 * s)])
            front.append(shaded(ids, leaf_l, "#A4EE5C", "#52BC4A"))
            front.append(shaded(ids, leaf_r, "#7BE04F", "#36A84A",
                                line(f"M{n(sx + 8 * s)} {n(sy - 32 * s)}L{n(sx + 36 * s)} {n(sy - 48 * s)}", "#26904A", 2.5)))
        elif kind == "bulb" and not flip:
            sx, sy = hx, hy - hr * 0.96
            front.append(inked_line(f"M{n(sx)} {n(sy)}Q{n(sx + 12 * s)} {n(sy - 22 * s)} {n(sx + 2 * s)} {n(sy - 34 * s)}", p["shade"], 4 * s))
            front.append(shaded(ids, ellipse(sx + 2 * s, sy - 44 * s, 11 * s, 12 * s), "#FFF3A8", "#FFC93A"))
    return "".join(behind), "".join(front)


def tail(kind, g, ids, ax, ay, grow=1.0, side=1):
    """A tail rooted at (ax, ay) sweeping up and out to the given side."""
    p = g.palette
    s = grow

    def P(dx, dy):
        return (ax + dx * s * side, ay + dy * s)

    if kind == "flame":
        d = smooth([P(-6, 10), P(30, 6), P(52, -22), P(44, -60), P(34, -40), P(26, -78), P(12, -44), P(4, -58), P(-4, -20)])
        core = smooth([P(4, 4), P(30, -2), P(38, -30), P(26, -22), P(18, -46), P(8, -20)])
        return shaded(ids, d, "#FF5340", "#D92F45", f'<path d="{core}" fill="#FFB52E"/>')
    if kind == "bolt":
        d = polygon([P(-4, 6), P(30, -4), P(22, -22), P(50, -34), P(40, -60), P(62, -76), P(24, -54), P(32, -36), P(4, -26)])
        return shaded(ids, d, "#FFE14F", "#F5A31E")
    if kind == "fin":
        d = smooth([P(-4, 8), P(26, 2), P(58, -30), P(54, 4), P(66, 26), P(30, 20)])
        return shaded(ids, d, p["accent"], shift(p["accent"], dl=-0.18),
                      line(smooth([P(12, 8), P(40, -6), P(52, -18)], closed=False), "#fff", 2.5, 0.5))
    if kind == "fluke":
        d = smooth([P(-4, 6), P(26, -10), P(34, -34), P(18, -58), P(44, -50), P(70, -62), P(56, -36), P(40, -8), P(16, 14)])
        return shaded(ids, d, p["base"], p["shade"])
    if kind == "stub":
        return shaded(ids, ellipse(*P(6, -4), 14 * s, 13 * s), p["belly"], shift(p["belly"], dl=-0.12))
    if kind == "plume":
        d = smooth([P(-4, 8), P(30, 10), P(60, -10), P(66, -46), P(50, -74), P(38, -50), P(20, -30), P(0, -16)])
        tip = ellipse(*P(52, -58), 16 * s, 18 * s)
        return shaded(ids, d, p["base"], p["shade"], f'<path d="{tip}" fill="{p["belly"]}"/>')
    if kind == "curl":
        d = smooth([P(-4, 6), P(30, 4), P(52, -20), P(46, -52), P(22, -56), P(16, -36), P(30, -30), P(34, -20), P(14, -12), P(-2, -6)])
        return shaded(ids, d, p["base"], p["shade"], f'<path d="{ellipse(*P(30, -46), 12 * s, 10 * s)}" fill="{p["accent"]}"/>')
    if kind == "leaf":
        stem = inked_line(smooth([P(0, 0), P(20, -10), P(30, -30)], closed=False), "#5ECB4A", 4)
        d = smooth([P(30, -30), P(22, -60), P(40, -84), P(60, -58), P(46, -34)])
        return stem + shaded(ids, d, "#7BE04F", "#36A84A", line(smooth([P(34, -34), P(40, -60), P(42, -76)], closed=False), "#26904A", 2.5))
    return ""


def sparkle(x, y, size, colour="#fff"):
    return f'<use href="#fx-sparkle" transform="translate({n(x)} {n(y)}) scale({size:.2f})" color="{colour}"/>'


def gem(ids, x, y, r, colour):
    return shaded(ids, star(x, y, r, r * 0.55, 4), colour, shift(colour, dl=-0.2))
