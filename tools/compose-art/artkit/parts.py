"""Shading, faces and markings shared by every body plan.

A shape is filled with its shade, its base is overlaid shifted up-left (the one warm light), details are
clipped to it, and an ink outline goes on top. Ids are unique within one picture.
"""
from .geometry import INK, ellipse, n, smooth


class Ids:
    def __init__(self, prefix):
        self._prefix = prefix
        self._next = 0

    def __call__(self):
        self._next += 1
        return f"{self._prefix}{self._next}"


def shaded(ids, d, base, shade, details="", stroke=4.5, light=(-5, -7)):
    i = ids()
    return (f'<g><clipPath id="{i}c"><path id="{i}" d="{d}"/></clipPath>'
            f'<use href="#{i}" fill="{shade}"/><g clip-path="url(#{i}c)">'
            f'<use href="#{i}" transform="translate({light[0]} {light[1]})" fill="{base}"/>{details}</g>'
            f'<use href="#{i}" fill="none" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/></g>')


def flat(d, fill, stroke=4.5):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{stroke}" stroke-linejoin="round"/>'


def line(d, colour, width, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{o}/>')


def inked_line(d, colour, width):
    """A limb or stalk drawn as a stroke: an ink line under a thinner coloured one."""
    return line(d, INK, width + 8) + line(d, colour, width)


def shadow(cx, rx, y=209):
    return f'<ellipse cx="{n(cx)}" cy="{y}" rx="{n(rx)}" ry="9" fill="{INK}" opacity="0.25"/>'


def sheen(d):
    return line(d, "#fff", 4, 0.6)


def eye(x, y, scale, style, iris, right):
    t = f'transform="translate({n(x)} {n(y)}) scale({scale:.3f})"'
    if style == "wink" and right:
        return f'<path {t} d="M-11 2Q0-10 11 2" fill="none" stroke="{INK}" stroke-width="4.6" stroke-linecap="round"/>'
    if style == "sleepy":
        # Content, closed eyes with a lash flick: happy rather than cross.
        flip = 1 if right else -1
        return (f'<g {t}><path d="M-11 0Q0 11 11 0" fill="none" stroke="{INK}" stroke-width="4.6" stroke-linecap="round"/>'
                f'<path d="M{10 * flip} 1L{15 * flip} -3" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/></g>')
    body = f'<use href="#part-eye" {t} color="{iris}"/>'
    if style == "lashed":
        flip = -1 if not right else 1
        lash = (f'<g {t}><path d="M{8 * flip} -10L{15 * flip} -15M{10 * flip} -5L{17 * flip} -7" fill="none" '
                f'stroke="{INK}" stroke-width="3" stroke-linecap="round"/></g>')
        return body + lash
    return body


MOUTHS = ("open", "cat", "smile", "fang", "tiny")


def mouth(x, y, scale, style):
    t = f'transform="translate({n(x)} {n(y)}) scale({scale:.3f})"'
    if style == "open":
        return f'<use href="#part-mouth-open" {t}/>'
    if style == "cat":
        return f'<use href="#part-mouth-cat" {t}/>'
    if style == "smile":
        return f'<path {t} d="M-9 0Q0 10 9 0" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    if style == "fang":
        return (f'<g {t}><path d="M-9 0Q0 9 9 0" fill="none" stroke="{INK}" stroke-width="3" '
                f'stroke-linecap="round"/><path d="M3 3.6L5.5 9L7.6 2" fill="#fff" stroke="{INK}" stroke-width="2"/></g>')
    return f'<ellipse {t} cx="0" cy="2" rx="3.6" ry="3" fill="#7A1F45" stroke="{INK}" stroke-width="2.2"/>'


def face(f, genome, scale=1.0):
    """Eyes wide and low, blush always; f holds the head centre (x, y) and radius r."""
    x, y, r = f["x"], f["y"], f["r"] * scale
    spread = r * f.get("spread", 0.5)
    ey = y + r * f.get("drop", 0.12)
    es = r / 42 * f.get("eye", 1.0)
    parts = [f'<use href="#part-blush" transform="translate({n(x - spread * 1.35)} {n(ey + r * 0.33)}) scale({es:.2f})"/>',
             f'<use href="#part-blush" transform="translate({n(x + spread * 1.35)} {n(ey + r * 0.33)}) scale({es:.2f})"/>']
    style, iris = genome.eyes, genome.palette["iris"]
    parts.append(eye(x - spread, ey, es, style, iris, False))
    parts.append(eye(x + spread, ey, es, style, iris, True))
    if f.get("nose", True):
        parts.append(f'<path d="M{n(x - 4 * es)} {n(ey + r * 0.2)}h{n(8 * es)}l{n(-4 * es)} {n(4 * es)}Z" fill="{INK}" '
                     f'stroke="{INK}" stroke-width="2.4" stroke-linejoin="round"/>')
    parts.append(mouth(x, ey + r * (0.34 if f.get("nose", True) else 0.28), es * 0.85, genome.mouth))
    return "".join(parts)


def marking(kind, box, colour, belly):
    """A pattern laid inside a body's clip; box is the body's (x, y, w, h)."""
    x, y, w, h = box
    if kind == "socks":
        return f'<rect x="{n(x - 20)}" y="{n(y + h * 0.82)}" width="{n(w + 40)}" height="{n(h)}" fill="{colour}"/>'
    if kind == "stripes":
        d = "".join(f"M{n(x + w * t)} {n(y - 4)}q{n(w * 0.06)} {n(h * 0.22)} 0 {n(h * 0.42)}"
                    for t in (0.55, 0.68, 0.81))
        return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round"/>'
    if kind == "spots":
        return "".join(f'<circle cx="{n(x + w * a)}" cy="{n(y + h * b)}" r="{n(w * c)}" fill="{colour}"/>'
                       for a, b, c in ((0.68, 0.28, 0.08), (0.82, 0.5, 0.055), (0.6, 0.55, 0.05), (0.3, 0.2, 0.05)))
    if kind == "bib":
        return f'<path d="{ellipse(x + w * 0.42, y + h * 0.75, w * 0.32, h * 0.45)}" fill="{belly}"/>'
    if kind == "mask":
        return (f'<path d="{smooth([(x - 5, y + h * 0.45), (x + w * 0.5, y + h * 0.28), (x + w + 5, y + h * 0.45), (x + w * 0.5, y + h * 0.62)])}" '
                f'fill="{colour}" opacity="0.85"/>')
    if kind == "belly":
        return f'<path d="{ellipse(x + w * 0.5, y + h * 0.95, w * 0.38, h * 0.5)}" fill="{belly}"/>'
    return ""


MARKINGS = ("socks", "stripes", "spots", "bib", "belly", "mask", "none")
