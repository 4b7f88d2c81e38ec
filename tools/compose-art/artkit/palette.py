"""Colour maths and the element palettes a creature's base, shade, belly and accent come from."""
import colorsys

ELEMENTS = ("tide", "ember", "spark", "leaf", "shade", "frost")

# Hue families per element, in degrees, with a saturation and lightness to start from. A creature picks one
# family, so an element's cards share a mood without sharing a colour.
FAMILIES = {
    "tide": [(205, 0.80, 0.60), (190, 0.70, 0.55), (340, 0.75, 0.78), (225, 0.65, 0.62), (170, 0.60, 0.52),
             (260, 0.50, 0.72)],
    "ember": [(18, 0.92, 0.58), (4, 0.80, 0.58), (32, 0.95, 0.60), (350, 0.75, 0.62), (44, 0.90, 0.55),
              (12, 0.55, 0.45)],
    "spark": [(50, 0.95, 0.58), (40, 0.95, 0.56), (62, 0.85, 0.55), (28, 0.90, 0.60), (190, 0.60, 0.60),
              (300, 0.55, 0.70)],
    "leaf": [(100, 0.55, 0.52), (130, 0.50, 0.50), (80, 0.60, 0.50), (30, 0.45, 0.50), (155, 0.45, 0.48),
             (330, 0.55, 0.75)],
    "shade": [(268, 0.55, 0.58), (285, 0.50, 0.56), (245, 0.50, 0.56), (310, 0.45, 0.55), (230, 0.40, 0.52),
              (200, 0.35, 0.50)],
    "frost": [(205, 0.55, 0.88), (198, 0.60, 0.74), (240, 0.40, 0.86), (170, 0.40, 0.82), (252, 0.45, 0.78),
              (210, 0.20, 0.92)],
}

SKY_PLATE = {
    "tide": ("#3BA7FF", "#1F66D0"), "ember": ("#FF5A45", "#C42B3E"), "spark": ("#FFCF2E", "#E58F14"),
    "leaf": ("#5ECB4A", "#26904A"), "shade": ("#6B3FC4", "#3A2078"), "frost": ("#F0FAFF", "#9CC4E8"),
}


def hsl(h, s, l):
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360, max(0, min(1, l)), max(0, min(1, s)))
    return "#{:02X}{:02X}{:02X}".format(round(r * 255), round(g * 255), round(b * 255))


def parse(colour):
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shift(colour, dl=0.0, ds=0.0, dh=0.0):
    r, g, b = parse(colour)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return hsl(h * 360 + dh, s + ds, l + dl)


def mix(a, b, t):
    ca, cb = parse(a), parse(b)
    return "#{:02X}{:02X}{:02X}".format(*(round((x + (y - x) * t) * 255) for x, y in zip(ca, cb)))


def make(element, family, jitter):
    """Base, shade, belly and accent from an element family; jitter in [-1, 1] nudges the hue."""
    h, s, l = FAMILIES[element][family % len(FAMILIES[element])]
    h += jitter * 9
    base = hsl(h, s, l)
    shade = hsl(h + (8 if l > 0.7 else 4), min(1, s + 0.05), l - (0.2 if l > 0.75 else 0.15))
    belly = hsl(h + 20, 0.6, 0.93) if l < 0.8 else "#FFFFFF"
    accent_hue = {"tide": 330, "ember": 48, "spark": 200, "leaf": 340, "shade": 48, "frost": 190}[element]
    accent = hsl(accent_hue + jitter * 20, 0.85, 0.62)
    return {"base": base, "shade": shade, "belly": belly, "accent": accent}


def shiny(pal):
    """A shiny keeps the creature but swaps its coat for a pearly, brighter one."""
    return {"base": shift(pal["base"], dl=0.12, dh=150, ds=-0.05), "shade": shift(pal["shade"], dl=0.1, dh=150),
            "belly": "#FFFFFF", "accent": "#FFD23F"}
