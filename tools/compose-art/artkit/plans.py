"""The body plans. Each draws one creature in a 240-unit box with its feet on y 208 and its head about half
its height, from a genome (see genome.py). A plan's menus say which ears, tails and forms fit it; the genome
picks one of each, so no two creatures of a plan share a silhouette."""
import math

from .features import ear_pair, gem, tail
from .geometry import INK, ellipse, n, polygon, rrect, smooth
from .palette import shift
from .parts import face, flat, inked_line, line, marking, shaded, shadow

HEADED = ("points", "round", "floppy", "sprout", "bulb", "antennae", "crystals", "frills", "horns", "tuft")
TOPPERS = ("sprout", "bulb", "antennae", "crystals", "horns", "tuft", "none")


def _mane(g, ids, x, y, r):
    """Grown-up creatures wear a spiky ruff around the face: the same face, a bigger presence."""
    p = g.palette
    pts = []
    for i in range(19):
        a = math.pi * (-0.1 + 1.2 * i / 18)
        k = 1.32 if i % 2 == 0 else 1.02
        pts.append((x + math.cos(a) * r * k, y + r * 0.2 + math.sin(a) * r * 0.95 * k))
    tips = f'<path d="{ellipse(x, y + r * 0.2, r * 1.1, r * 1.0)}" fill="{p["belly"]}"/>'
    return shaded(ids, smooth(pts), p["accent"], shift(p["accent"], dl=-0.18), tips, stroke=4)


def _head(g, ids, x, y, r, cheeks=False, details=""):
    p = g.palette
    if cheeks:
        pts = [(x, y - r), (x + r * 0.75, y - r * 0.7), (x + r, y), (x + r * 1.25, y + r * 0.25), (x + r * 0.95, y + r * 0.45),
               (x + r * 1.1, y + r * 0.65), (x + r * 0.6, y + r * 0.9), (x, y + r * 0.95), (x - r * 0.6, y + r * 0.9),
               (x - r * 1.1, y + r * 0.65), (x - r * 0.95, y + r * 0.45), (x - r * 1.25, y + r * 0.25), (x - r, y),
               (x - r * 0.75, y - r * 0.7)]
        d = smooth(pts)
    else:
        d = ellipse(x, y, r * 1.06, r * 0.94)
    m = marking(g.marking, (x - r, y - r, 2 * r, 2 * r), p["accent"], p["belly"]) if g.marking == "mask" else ""
    muzzle = f'<path d="{ellipse(x, y + r * 0.55, r * 0.55, r * 0.38)}" fill="{p["belly"]}"/>' if g.muzzle else ""
    shine = line(f"M{n(x - r * 0.7)} {n(y - r * 0.25)}Q{n(x - r * 0.55)} {n(y - r * 0.62)} {n(x - r * 0.25)} {n(y - r * 0.78)}", "#fff", 4, 0.6)
    mark = gem(ids, x, y - r * 0.62, r * 0.16, p["accent"]) if g.stage >= 2 else ""
    return shaded(ids, d, p["base"], p["shade"], m + muzzle + details + shine) + mark


def _headed(g, ids, x, y, r, cheeks=False, details="", face_opts=None):
    behind, front = ear_pair(g.ears, g, ids, x, y, r, g.grow)
    mane = _mane(g, ids, x, y, r) if g.stage >= 2 else ""
    f = {"x": x, "y": y, "r": r}
    f.update(face_opts or {})
    return mane + behind + _head(g, ids, x, y, r, cheeks, details) + front + face(f, g)


def _body(g, ids, d, box, extra=""):
    p = g.palette
    x, y, w, h = box
    gleam = line(f"M{n(x + w * 0.16)} {n(y + h * 0.42)}Q{n(x + w * 0.2)} {n(y + h * 0.2)} {n(x + w * 0.38)} {n(y + h * 0.12)}", "#fff", 4, 0.45)
    # A mask belongs around the eyes, which _head draws; on a body it would only be a band.
    pattern = marking(g.marking, box, p["accent"], p["belly"]) if g.marking != "mask" else ""
    return shaded(ids, d, p["base"], p["shade"], pattern + extra + gleam)


def _leg(g, ids, x, top, bottom, w, far=False):
    p = g.palette
    base = shift(p["shade"], dl=-0.05) if far else p["base"]
    shade = shift(p["shade"], dl=-0.12) if far else p["shade"]
    sock = (f'<rect x="{n(x - 10)}" y="{n(bottom - 12)}" width="{n(w + 20)}" height="20" fill="{p["accent"]}"/>'
            if g.marking == "socks" else "")
    return shaded(ids, rrect(x, top, w, bottom - top, w * 0.48), base, shade, sock)


def quadruped(g, ids):
    form = g.form
    bx, by, rx, ry = [(134, 170, 54, 28), (132, 166, 48, 36), (132, 152, 44, 26)][form]
    leg_top = by
    out = [shadow(126, 80)]
    out.append(tail(g.tail, g, ids, bx + rx - 8, by - 6, g.grow))
    for x in (bx - rx * 0.45, bx + rx * 0.6):
        out.append(_leg(g, ids, x, leg_top, 205, 20, far=True))
    out.append(_body(g, ids, ellipse(bx, by, rx, ry), (bx - rx, by - ry, 2 * rx, 2 * ry)))
    for x in (bx - rx * 0.8, bx + rx * 0.25):
        out.append(_leg(g, ids, x, leg_top + 4, 209, 22))
    hr = 44 + 4 * g.r("head")
    out.append(_headed(g, ids, 94 + 4 * form, 102 + 6 * form, hr, cheeks=(form == 0)))
    return "".join(out)


def bird(g, ids):
    p = g.palette
    rx, ry = [(62, 64), (54, 72), (70, 58)][g.form]
    cy = 206 - ry - 8
    out = [shadow(120, rx + 6)]
    if g.tail != "none":
        out.append(tail(g.tail, g, ids, 150, cy + 20, g.grow * 0.8))
    for flip in (-1, 1):
        wx = 120 + flip * (rx - 6)
        w = smooth([(wx, cy - 6), (wx + flip * 34 * g.grow, cy - 26 * g.grow), (wx + flip * 46 * g.grow, cy + 2),
                    (wx + flip * 30 * g.grow, cy + 10), (wx + flip * 36 * g.grow, cy + 26), (wx, cy + 30)])
        out.append(shaded(ids, w, p["accent"], shift(p["accent"], dl=-0.18)))
    for fx in (102, 138):
        out.append(inked_line(f"M{fx} {n(cy + ry - 6)}V204M{fx - 8} 206L{fx} 200L{fx + 8} 206", "#FF9F2E", 4.5))
    belly = f'<path d="{ellipse(120, cy + ry * 0.6, rx * 0.62, ry * 0.5)}" fill="{p["belly"]}"/>'
    behind, front = ear_pair(g.ears, g, ids, 120, cy, ry * 0.82, g.grow) if g.ears != "none" else ("", "")
    out.append(behind)
    out.append(_body(g, ids, ellipse(120, cy, rx, ry), (120 - rx, cy - ry, 2 * rx, 2 * ry), belly))
    out.append(front)
    if g.stage >= 2:
        out.append(gem(ids, 120, cy - ry * 0.55, 8, p["accent"]))
    r = min(rx, ry) * 0.8
    out.append(face({"x": 120, "y": cy - 8, "r": r, "nose": False, "spread": 0.52}, g))
    out.append(flat(polygon([(112, cy + r * 0.32), (128, cy + r * 0.32), (120, cy + r * 0.52)]), "#FF9F2E", 3))
    return "".join(out)


def swimmer(g, ids):
    p = g.palette
    out = [shadow(128, 84)]
    if g.form == 1:  # a puffer: spikes around a ball
        cx, cy, r = 120, 132, 72
        pts = []
        for i in range(24):
            a = 2 * math.pi * i / 24
            k = 1.12 if i % 2 == 0 else 0.96
            pts.append((cx + math.cos(a) * r * k, cy + math.sin(a) * r * k * 0.96))
        out.append(tail(g.tail, g, ids, cx + r - 10, cy + 10, g.grow))
        out.append(_body(g, ids, smooth(pts), (cx - r, cy - r, 2 * r, 2 * r),
                         f'<path d="{ellipse(cx, cy + r * 0.65, r * 0.7, r * 0.45)}" fill="{p["belly"]}"/>'))
        fin = smooth([(cx - 20, cy - r + 6), (cx - 4, cy - r - 26), (cx + 22, cy - r - 18), (cx + 16, cy - r + 8)])
        out.append(shaded(ids, fin, p["accent"], shift(p["accent"], dl=-0.18)))
        out.append(face({"x": cx, "y": cy, "r": r * 0.62}, g))
        return "".join(out)
    bx, bl = (150, 56) if g.form == 0 else (140, 66)
    out.append(tail(g.tail, g, ids, bx + bl - 14, 176, g.grow))
    body = smooth([(70, 150), (bx, 150), (bx + bl, 174), (bx + bl - 6, 198), (bx, 206), (72, 206), (58, 180)])
    out.append(_body(g, ids, body, (60, 150, bx + bl - 60, 58)))
    for lx in (82, 150):
        out.append(shaded(ids, ellipse(lx, 204, 13, 8), p["base"], p["shade"], stroke=4))
    if g.form == 2:
        dorsal = smooth([(96, 80), (126, 40), (150, 60), (140, 92)])
        out.append(shaded(ids, dorsal, p["accent"], shift(p["accent"], dl=-0.18)))
    out.append(_headed(g, ids, 98, 116, 48, face_opts={"spread": 0.55}))
    return "".join(out)


def _snail(g, ids):
    p = g.palette
    out = [shadow(124, 90)]
    foot = smooth([(44, 206), (52, 172), (90, 168), (180, 184), (214, 204), (120, 209)])
    out.append(_body(g, ids, foot, (44, 168, 170, 41)))
    spiral = line("M146 132m-30 0a30 30 0 1 1 30 30a18 18 0 1 1 -16 -24a8 8 0 1 1 10 10", shift(p["accent"], dl=-0.22), 6)
    out.append(shaded(ids, ellipse(146, 130, 56, 54), p["accent"], shift(p["accent"], dl=-0.2), spiral))
    out.append(_headed(g, ids, 74, 126, 42))
    return "".join(out)


def shelled(g, ids):
    p = g.palette
    if g.form == 2:  # a snail: the shell is a spiral carried on a foot
        return _snail(g, ids)
    rx, ry, top = [(66, 54, 168), (58, 66, 168), (78, 40, 172)][g.form]
    out = [shadow(124, 88)]
    out.append(tail(g.tail, g, ids, 140 + rx - 10, 180, g.grow * 0.7))
    for x in (88, 168):
        out.append(_leg(g, ids, x, 170, 207, 26, far=True))
    shell_d = smooth([(140 - rx, top + 4), (140 - rx * 0.8, top - ry * 0.8), (140, top - ry), (140 + rx * 0.8, top - ry * 0.8),
                      (140 + rx, top + 4), (140, top + 12)])
    hexes = "".join(f'<path d="{polygon([(x + 12 * math.cos(a * math.pi / 3), y + 12 * math.sin(a * math.pi / 3)) for a in range(6)])}" fill="none" stroke="{shift(p["accent"], dl=-0.2)}" stroke-width="4"/>'
                    for x, y in ((140, top - ry * 0.55), (112, top - ry * 0.3), (168, top - ry * 0.3)))
    out.append(shaded(ids, shell_d, p["accent"], shift(p["accent"], dl=-0.22), hexes))
    if g.form == 1:
        for sx in (-30, 0, 30):
            out.append(shaded(ids, polygon([(140 + sx - 10, top - ry * 0.9 + abs(sx) * 0.5), (140 + sx, top - ry - 22 + abs(sx) * 0.5),
                                            (140 + sx + 10, top - ry * 0.9 + abs(sx) * 0.5)]), p["belly"], shift(p["belly"], dl=-0.15), stroke=4))
    out.append(shaded(ids, rrect(140 - rx - 6, top - 4, 2 * rx + 12, 18, 9), p["belly"], shift(p["belly"], dl=-0.15)))
    for x in (70, 150):
        out.append(_leg(g, ids, x, 176, 209, 28))
    out.append(_headed(g, ids, 72, 128, 44))
    return "".join(out)


def moth(g, ids):
    p = g.palette
    out = [shadow(120, 50)]
    lift = 8  # the wings hover a little above the ground
    shapes = {
        0: ([(120, 120), (40, 64), (16, 96), (34, 134), (120, 150)], [(120, 150), (50, 148), (44, 190), (80, 196), (120, 168)]),
        1: ([(120, 120), (30, 40), (10, 70), (40, 136), (120, 150)], [(120, 150), (40, 160), (60, 206), (96, 190), (120, 168)]),
        2: ([(120, 120), (46, 56), (20, 110), (56, 140), (120, 150)], [(120, 150), (70, 164), (58, 214), (84, 186), (104, 200), (120, 168)]),
    }[g.form]
    for pts in (shapes[1], shapes[0]):
        for flip in (False, True):
            q = [(240 - x, y - lift) if flip else (x, y - lift) for x, y in pts]
            cx = sum(x for x, _ in q) / len(q)
            cy = sum(y for _, y in q) / len(q)
            spot = f'<circle cx="{n(cx)}" cy="{n(cy)}" r="11" fill="{p["accent"]}" stroke="{INK}" stroke-width="3"/>'
            out.append(shaded(ids, smooth(q), p["base"], p["shade"], spot if g.marking != "none" else ""))
    abdomen = ellipse(120, 162, 20, 34)
    bands = "".join(f'<rect x="90" y="{y}" width="60" height="7" fill="{p["shade"]}"/>' for y in (160, 174, 188))
    out.append(shaded(ids, abdomen, p["belly"], shift(p["belly"], dl=-0.15), bands))
    out.append(_headed(g, ids, 120, 96, 40, face_opts={"spread": 0.5}))
    return "".join(out)


def seal(g, ids):
    p = g.palette
    out = [shadow(126, 84)]
    hx, hy = [(84, 112), (90, 96), (100, 124)][g.form]
    body = smooth([(hx - 34, hy + 30), (hx + 40, hy + 24), (178, 170), (206, 190), (200, 206), (120, 208), (58, 206), (50, 170)])
    out.append(tail(g.tail, g, ids, 196, 196, g.grow))
    out.append(_body(g, ids, body, (50, hy, 160, 208 - hy),
                     f'<path d="{ellipse(hx + 10, 190, 44, 30)}" fill="{p["belly"]}"/>'))
    out.append(shaded(ids, smooth([(hx + 30, 176), (hx + 56, 196), (hx + 34, 206), (hx + 16, 192)]), p["base"], p["shade"], stroke=4))
    out.append(_headed(g, ids, hx, hy, 46, face_opts={"spread": 0.5}))
    for s in (-1, 1):
        out.append(line(f"M{n(hx + s * 14)} {n(hy + 24)}l{n(s * 22)} -4M{n(hx + s * 14)} {n(hy + 29)}l{n(s * 22)} 3", INK, 2.2))
    return "".join(out)


def serpent(g, ids):
    p = g.palette
    tiers = 2 + (g.form % 2)
    out = [shadow(120, 76)]
    out.append(tail(g.tail, g, ids, 176, 196, g.grow * 0.8))
    y, rx = 188, 74
    for i in range(tiers):
        ry = 22
        band = marking(g.marking if g.marking != "mask" else "stripes", (120 - rx, y - ry, 2 * rx, 2 * ry), p["accent"], p["belly"])
        under = f'<path d="{ellipse(120, y + ry * 0.8, rx * 0.85, ry * 0.45)}" fill="{p["belly"]}"/>'
        out.append(shaded(ids, ellipse(120, y, rx, ry), p["base"], p["shade"], under + band))
        y -= 30
        rx -= 14
    neck = rrect(104, y - 10, 32, 44, 16)
    out.append(shaded(ids, neck, p["base"], p["shade"], f'<rect x="112" y="{y - 10}" width="16" height="44" fill="{p["belly"]}"/>'))
    if g.form == 2:
        hood = smooth([(120, y - 74), (176, y - 50), (170, y), (120, y - 10), (70, y), (64, y - 50)])
        out.append(shaded(ids, hood, p["accent"], shift(p["accent"], dl=-0.18)))
    out.append(_headed(g, ids, 120, y - 36, 42, face_opts={"spread": 0.5}))
    out.append(f'<path d="M120 {n(y - 36 + 42 * 0.62)}v8l-4 5M120 {n(y - 36 + 42 * 0.62 + 8)}l4 5" fill="none" stroke="#FF4F7A" stroke-width="2.5"/>')
    return "".join(out)


def dragon(g, ids):
    p = g.palette
    out = [shadow(124, 78)]
    spade = g.tail if g.tail != "stub" else "bolt"
    out.append(tail(spade, g, ids, 160, 190, g.grow))
    for flip in (-1, 1):
        w = [(120 + flip * 30, 150), (120 + flip * 86 * g.grow, 106 - 20 * g.form), (120 + flip * 74 * g.grow, 148),
             (120 + flip * 64 * g.grow, 138), (120 + flip * 56 * g.grow, 160), (120 + flip * 40, 172)]
        out.append(shaded(ids, polygon(w), p["accent"], shift(p["accent"], dl=-0.2)))
    body = ellipse(122, 166, 46 + 4 * g.form, 42)
    plates = "".join(f'<rect x="100" y="{y}" width="44" height="9" rx="4" fill="{p["belly"]}"/>' for y in (142, 156, 170, 184))
    out.append(_body(g, ids, body, (76, 124, 92, 84), plates))
    for x in (86, 134):
        out.append(_leg(g, ids, x, 184, 209, 26))
    out.append(_headed(g, ids, 118, 96, 46, face_opts={"spread": 0.5}))
    return "".join(out)


def frog(g, ids):
    p = g.palette
    rx, ry, cy = [(86, 56, 150), (96, 48, 158), (74, 64, 142)][g.form]
    out = [shadow(120, rx + 4)]
    for flip in (-1, 1):
        leg = smooth([(120 + flip * (rx - 20), cy + 10), (120 + flip * (rx + 16), cy + 24), (120 + flip * (rx + 8), 206),
                      (120 + flip * (rx - 30), 206)])
        out.append(shaded(ids, leg, p["base"], p["shade"]))
    behind, front = ear_pair(g.ears, g, ids, 120, cy - ry * 0.6, 46, g.grow) if g.ears not in ("none",) else ("", "")
    out.append(behind)
    bumps = [(120 + f * rx * 0.48, cy - ry * 0.9) for f in (-1, 1)]
    pts = [(120 - rx, cy + 6), (120 - rx * 0.8, cy - ry * 0.55), bumps[0], (120 - rx * 0.2, cy - ry * 0.78),
           (120 + rx * 0.2, cy - ry * 0.78), bumps[1], (120 + rx * 0.8, cy - ry * 0.55), (120 + rx, cy + 6),
           (120 + rx * 0.7, cy + ry * 0.9), (120 - rx * 0.7, cy + ry * 0.9)]
    throat = f'<path d="{ellipse(120, cy + ry * 0.7, rx * 0.6, ry * 0.45)}" fill="{p["belly"]}"/>'
    out.append(_body(g, ids, smooth(pts), (120 - rx, cy - ry, 2 * rx, 2 * ry), throat))
    out.append(front)
    for fx in (88, 152):
        out.append(shaded(ids, ellipse(fx, 204, 17, 8), p["base"], p["shade"], stroke=4))
    if g.stage >= 2:
        out.append(gem(ids, 120, cy - ry * 0.4, 8, p["accent"]))
    out.append(face({"x": 120, "y": cy - ry * 0.62, "r": 50, "spread": 0.2 + rx * 0.0045, "nose": False}, g))
    return "".join(out)


def crab(g, ids):
    p = g.palette
    big = [1.0, 1.25, 0.85][g.form]
    out = [shadow(120, 86)]
    for flip in (-1, 1):
        for k in range(3):
            x0, y0 = 120 + flip * 48, 172 + k * 8
            out.append(inked_line(f"M{x0} {y0}L{n(x0 + flip * (26 + k * 4))} {n(y0 + 6)}L{n(x0 + flip * (34 + k * 6))} 206", p["shade"], 6))
    if g.form == 2:
        spiral = ellipse(150, 118, 50, 46)
        swirl = line("M150 118m-24 0a24 22 0 1 1 24 22a14 13 0 1 1 -12 -20", shift(p["accent"], dl=-0.2), 5)
        out.append(shaded(ids, spiral, p["accent"], shift(p["accent"], dl=-0.2), swirl))
    for flip in (-1, 1):
        ax = 120 + flip * 58
        arm = f"M{120 + flip * 40} 160Q{n(ax + flip * 14)} 150 {n(ax + flip * 10)} 118"
        out.append(inked_line(arm, p["base"], 9))
        cx, cy = ax + flip * 10, 100 - 4 * big
        claw = smooth([(cx - 20 * big, cy + 12 * big), (cx - 22 * big, cy - 14 * big), (cx - 6 * big, cy - 28 * big),
                       (cx + 2 * big, cy - 8 * big), (cx + 12 * big, cy - 26 * big), (cx + 24 * big, cy - 6 * big),
                       (cx + 14 * big, cy + 16 * big)])
        out.append(shaded(ids, claw, p["base"], p["shade"]))
    behind, front = ear_pair(g.ears, g, ids, 120, 150, 40, g.grow) if g.ears != "none" else ("", "")
    out.append(behind)
    shell = smooth([(56, 170), (70, 134), (120, 118), (170, 134), (184, 170), (150, 196), (90, 196)])
    out.append(_body(g, ids, shell, (56, 118, 128, 78)))
    out.append(front)
    out.append(face({"x": 120, "y": 152, "r": 40, "nose": False}, g))
    return "".join(out)


def jelly(g, ids):
    p = g.palette
    rx, ry, top = [(62, 56, 40), (52, 70, 26), (80, 42, 52)][g.form]
    bottom = top + ry * 1.7
    out = [shadow(120, 52)]
    count = 5 if g.form != 2 else 6
    for i in range(count):
        x = 120 - rx * 0.7 + i * rx * 1.4 / (count - 1)
        wave = "".join(f"Q{n(x + (10 if k % 2 else -10))} {n(bottom + 14 + k * 26)} {n(x)} {n(bottom + 26 + k * 26)}"
                       for k in range(int((196 - bottom) / 26)))
        out.append(inked_line(f"M{n(x)} {n(bottom)}{wave}", p["accent"] if i % 2 else p["base"], 7))
    pts = [(120 - rx, bottom)]
    for i in range(9):
        a = math.pi + math.pi * i / 8
        pts.append((120 + rx * math.cos(a), top + ry + ry * math.sin(a) * 1.0))
    pts.append((120 + rx, bottom))
    scallop = [(120 + rx - k * rx / 3, bottom + (10 if k % 2 else 0)) for k in range(1, 6)]
    bell = smooth(pts + scallop)
    behind, front = ear_pair(g.ears, g, ids, 120, top + ry * 0.9, ry * 0.75, g.grow) if g.ears != "none" else ("", "")
    out.append(behind)
    inner = f'<path d="{ellipse(120, top + ry * 0.7, rx * 0.55, ry * 0.45)}" fill="#fff" opacity="0.25"/>'
    out.append(_body(g, ids, bell, (120 - rx, top, 2 * rx, ry * 1.7), inner))
    out.append(front)
    if g.stage >= 2:
        out.append(gem(ids, 120, top + 16, 8, p["accent"]))
    out.append(face({"x": 120, "y": top + ry * 1.0, "r": min(rx, ry) * 0.75, "nose": False}, g))
    return "".join(out)


def mushroom(g, ids):
    p = g.palette
    out = [shadow(120, 64)]
    stem = smooth([(86, 130), (154, 130), (162, 180), (150, 206), (90, 206), (78, 180)])
    out.append(shaded(ids, stem, p["belly"], shift(p["belly"], dl=-0.14)))
    for x in (92, 132):
        out.append(shaded(ids, ellipse(x + 8, 205, 16, 8), p["shade"], shift(p["shade"], dl=-0.1), stroke=4))
    if g.form == 0:
        cap = smooth([(30, 126), (54, 66), (120, 40), (186, 66), (210, 126), (120, 136)])
    elif g.form == 1:
        cap = smooth([(44, 128), (82, 80), (116, 18), (132, 22), (168, 84), (198, 128), (120, 138)])
    else:
        cap = smooth([(16, 124), (50, 86), (120, 70), (190, 86), (224, 124), (120, 134)])
    spots = "".join(f'<path d="{ellipse(x, y, r, r * 0.85)}" fill="{p["belly"]}"/>'
                    for x, y, r in ((80, 90, 14), (140, 64, 11), (176, 102, 12), (112, 108, 8))) if g.marking != "none" else ""
    behind, front = ear_pair(g.ears, g, ids, 120, 96, 44, g.grow) if g.ears not in ("none", "floppy", "points", "round") else ("", "")
    out.append(behind)
    out.append(shaded(ids, cap, p["base"], p["shade"], spots))
    out.append(front)
    if g.stage >= 2:
        out.append(_mane(g, ids, 120, 130, 36))
    out.append(face({"x": 120, "y": 160, "r": 36, "nose": False}, g))
    return "".join(out)


def golem(g, ids):
    p = g.palette
    w, h = [(112, 108), (126, 96), (96, 126)][g.form]
    out = [shadow(120, w * 0.7)]
    for x in (90, 130):
        out.append(_leg(g, ids, x, 180, 209, 24, far=False))
    for flip in (-1, 1):
        ax = 120 + flip * (w / 2 + 4)
        out.append(shaded(ids, rrect(ax - 16, 120, 32, 56, 14), p["shade"], shift(p["shade"], dl=-0.1)))
        out.append(shaded(ids, ellipse(ax, 184, 22, 18), p["base"], p["shade"]))
    top = 196 - h
    body = smooth([(120 - w / 2, top + 24), (120 - w * 0.3, top), (120 + w * 0.3, top), (120 + w / 2, top + 24),
                   (120 + w / 2 + 6, 170), (120 + w * 0.3, 196), (120 - w * 0.3, 196), (120 - w / 2 - 6, 170)])
    cracks = line(f"M{n(120 + w * 0.3)} {n(top + 10)}l-10 18l8 10M{n(120 - w * 0.36)} {170}l12 -10l-2 -12", shift(p["shade"], dl=-0.12), 3)
    moss = f'<path d="M{n(120 - w)} {n(top + 12)}Q120 {n(top + 28)} {n(120 + w)} {n(top + 12)}V{n(top - 20)}H{n(120 - w)}Z" fill="{p["accent"]}"/>' if g.marking in ("spots", "bib") else ""
    behind, front = ear_pair(g.ears, g, ids, 120, top + 46, 46, g.grow) if g.ears != "none" else ("", "")
    out.append(behind)
    out.append(shaded(ids, body, p["base"], p["shade"], cracks + moss))
    out.append(front)
    if g.stage >= 2:
        out.append(gem(ids, 120, top + 14, 10, p["accent"]))
    out.append(face({"x": 120, "y": top + 50, "r": 42, "nose": False}, g))
    return "".join(out)


def ghost(g, ids):
    p = g.palette
    out = [shadow(120, 46)]
    lean = [0, 18, -14][g.form]
    hem = 186
    pts = [(120 + lean * 0.3, 44), (170, 70), (176, 130), (172, hem)]
    for k in range(5):
        pts.append((172 - (k + 0.5) * 26, hem + (14 if k % 2 == 0 else -2)))
    pts += [(66, 130), (70, 70)]
    if g.tail != "none":
        out.append(tail(g.tail, g, ids, 160 + lean * 0.2, 170, g.grow * 0.9))
    behind, front = ear_pair(g.ears, g, ids, 120, 104, 46, g.grow) if g.ears != "none" else ("", "")
    out.append(behind)
    out.append(shaded(ids, smooth(pts), p["base"], p["shade"], f'<path d="{ellipse(120, 176, 44, 24)}" fill="{p["belly"]}" opacity="0.6"/>'))
    out.append(front)
    for flip in (-1, 1):
        arm = smooth([(120 + flip * 50, 130), (120 + flip * 76, 122 - 10 * g.form), (120 + flip * 70, 146), (120 + flip * 50, 150)])
        out.append(shaded(ids, arm, p["base"], p["shade"], stroke=4))
    if g.stage >= 2:
        out.append(gem(ids, 120, 64, 9, p["accent"]))
    out.append(face({"x": 120, "y": 104, "r": 44, "nose": False}, g))
    return "".join(out)


def beetle(g, ids):
    p = g.palette
    out = [shadow(120, 80)]
    for flip in (-1, 1):
        for k in range(3):
            y = 160 + k * 16
            out.append(inked_line(f"M{120 + flip * 44} {y}l{flip * 36} 8l{flip * 4} {206 - y - 8}", p["shade"], 5))
    wing = shift(p["accent"], dl=-0.05)
    shell = smooth([(46, 166), (62, 128), (120, 112), (178, 128), (194, 166), (170, 200), (120, 206), (70, 200)])
    split = line("M120 116V204", INK, 3.5) + f'<path d="{ellipse(92, 140, 16, 9)}" fill="#fff" opacity="0.35"/>'
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{p["shade"]}"/>'
                   for x, y in ((90, 168), (150, 168), (100, 190), (140, 190))) if g.marking != "none" else ""
    out.append(shaded(ids, shell, wing, shift(wing, dl=-0.18), split + dots))
    out.append(_headed(g, ids, 120, 104, 40, face_opts={"spread": 0.5, "nose": False}))
    horn = shift(p["shade"], dl=-0.08)
    if g.form == 0:  # a rhino horn rising from the brow
        out.append(shaded(ids, smooth([(108, 76), (104, 40), (114, 8), (128, 14), (124, 44), (132, 76)]), horn, shift(horn, dl=-0.1)))
    elif g.form == 1:  # stag pincers over the head
        for flip in (-1, 1):
            out.append(shaded(ids, smooth([(120 + flip * 22, 74), (120 + flip * 48, 36), (120 + flip * 36, 14), (120 + flip * 30, 34), (120 + flip * 8, 66)]),
                              horn, shift(horn, dl=-0.1)))
    else:  # a three-pronged crown
        for dx, h in ((-22, 28), (0, 44), (22, 28)):
            out.append(shaded(ids, polygon([(120 + dx - 8, 72), (120 + dx, 72 - h), (120 + dx + 8, 72)]), horn, shift(horn, dl=-0.1), stroke=4))
    return "".join(out)


def rabbit(g, ids):
    p = g.palette
    out = [shadow(122, 70)]
    out.append(tail("stub" if g.tail not in ("plume", "curl", "flame", "leaf") else g.tail, g, ids, 168, 182, g.grow))
    out.append(_body(g, ids, ellipse(126, 168, 48, 40), (78, 128, 96, 80)))
    hx, hy, hr = 112, 98, 46
    s = g.grow
    for i, flip in enumerate((-1, 1)):
        lop = g.form == 1 or (g.form == 2 and i == 1)
        if lop:
            ear = smooth([(hx + flip * 20, hy - 36), (hx + flip * 54, hy - 30 * s), (hx + flip * 66, hy + 20 * s), (hx + flip * 50, hy + 26 * s), (hx + flip * 34, hy - 10)])
        else:
            ear = smooth([(hx + flip * 8, hy - 40), (hx + flip * 12, hy - 96 * s), (hx + flip * 30, hy - 102 * s), (hx + flip * 34, hy - 36)])
        inner = f'<path d="{ellipse(hx + flip * 21, hy - 66 * s, 7, 24 * s)}" fill="{p["accent"]}"/>' if not lop else ""
        out.append(shaded(ids, ear, p["base"], p["shade"], inner))
    for fx in (92, 148):
        out.append(shaded(ids, ellipse(fx, 202, 22, 10), p["belly"], shift(p["belly"], dl=-0.12), stroke=4))
    g2 = g.with_ears("none") if g.ears in ("points", "round", "floppy") else g
    out.append(_headed(g2, ids, hx, hy, hr, face_opts={"spread": 0.48}))
    return "".join(out)


def bear(g, ids):
    p = g.palette
    rx, ry, cy = [(56, 46, 162), (48, 54, 156), (64, 42, 166)][g.form]
    out = [shadow(120, rx + 10)]
    if g.tail != "none":
        out.append(tail(g.tail, g, ids, 160, 170, g.grow * 0.8))
    out.append(_body(g, ids, ellipse(120, cy, rx, ry), (120 - rx, cy - ry, 2 * rx, 2 * ry),
                     f'<path d="{ellipse(120, cy + 10, rx * 0.6, ry * 0.6)}" fill="{p["belly"]}"/>'))
    for flip in (-1, 1):
        if g.form == 1 and flip < 0:  # waving
            arm = smooth([(120 - rx + 10, cy - 10), (120 - rx - 22, cy - 50), (120 - rx - 6, cy - 62), (120 - rx + 22, cy - 20)])
        elif g.form == 2:  # hugging its belly
            arm = smooth([(120 + flip * (rx - 2), cy - 20), (120 + flip * (rx - 30), cy + 4), (120 + flip * (rx - 40), cy + 18), (120 + flip * (rx + 4), cy + 6)])
        else:
            arm = ellipse(120 + flip * (rx - 4), cy - 4, 16, 24)
        out.append(shaded(ids, arm, p["base"], p["shade"]))
        out.append(shaded(ids, ellipse(120 + flip * 30, 202, 22, 12), p["base"], p["shade"],
                          f'<circle cx="{120 + flip * 30}" cy="200" r="7" fill="{p["belly"]}"/>'))
    gb = g.with_muzzle(True)
    out.append(_headed(gb, ids, 120, 90, 46, face_opts={"spread": 0.5}))
    return "".join(out)


def whale(g, ids):
    p = g.palette
    rx, ry = [(90, 48), (82, 56), (96, 42)][g.form]
    cy = 206 - ry
    out = [shadow(120, rx)]
    fl = smooth([(176, cy), (196, cy - 40), (178, cy - 76), (206, cy - 62), (232, cy - 80), (222, cy - 40), (196, cy + 10)])
    out.append(shaded(ids, fl, p["base"], p["shade"]))
    grooves = "".join(f'<path d="M{n(120 - rx)} {n(cy + 18 + k * 9)}H{n(120 + rx)}" stroke="{shift(p["belly"], dl=-0.1)}" stroke-width="3"/>' for k in range(3))
    body = smooth([(120 - rx, cy + 16), (120 - rx * 0.8, cy - ry * 0.8), (120, cy - ry), (120 + rx * 0.8, cy - ry * 0.6),
                   (120 + rx, cy + 10), (120 + rx * 0.7, cy + ry), (120 - rx * 0.7, cy + ry)])
    belly = f'<path d="{ellipse(110, cy + ry * 0.9, rx * 0.8, ry * 0.55)}" fill="{p["belly"]}"/>' + grooves
    behind, front = ear_pair(g.ears, g, ids, 96, cy - 4, 44, g.grow) if g.ears != "none" else ("", "")
    out.append(behind)
    out.append(_body(g, ids, body, (120 - rx, cy - ry, 2 * rx, 2 * ry), belly))
    out.append(front)
    out.append(shaded(ids, smooth([(110, cy + 20), (140, cy + 34), (128, cy + 46), (104, cy + 34)]), p["base"], p["shade"], stroke=4))
    if g.stage >= 2:
        out.append(gem(ids, 96, cy - ry * 0.6, 9, p["accent"]))
    out.append(face({"x": 86, "y": cy - 4, "r": 40, "nose": False}, g))
    return "".join(out)


PLANS = {
    "quadruped": (quadruped, HEADED, ("flame", "bolt", "plume", "curl", "stub", "leaf"), 3),
    "bird": (bird, TOPPERS, ("fin", "plume", "bolt", "none"), 3),
    "swimmer": (swimmer, ("frills", "tuft", "antennae", "crystals", "points", "bulb"), ("fin", "fluke", "curl", "flame"), 3),
    "shelled": (shelled, ("sprout", "horns", "round", "bulb", "crystals", "tuft"), ("stub", "leaf", "fin", "bolt"), 3),
    "moth": (moth, ("antennae", "tuft", "crystals", "horns", "bulb"), ("none",), 3),
    "seal": (seal, ("tuft", "round", "sprout", "crystals", "bulb", "frills", "horns"), ("fluke", "fin", "curl"), 3),
    "serpent": (serpent, ("horns", "frills", "sprout", "crystals", "antennae", "tuft"), ("leaf", "flame", "bolt", "fin", "stub"), 3),
    "dragon": (dragon, ("horns", "points", "crystals", "frills", "tuft"), ("flame", "bolt", "fin", "curl", "leaf"), 3),
    "frog": (frog, ("none", "sprout", "crystals", "antennae", "bulb", "horns"), ("none",), 3),
    "crab": (crab, ("none", "antennae", "crystals", "horns", "bulb"), ("none",), 3),
    "jelly": (jelly, ("none", "bulb", "crystals", "antennae", "sprout"), ("none",), 3),
    "mushroom": (mushroom, ("none", "sprout", "bulb", "antennae", "crystals"), ("none",), 3),
    "golem": (golem, ("crystals", "horns", "sprout", "none", "antennae"), ("none",), 3),
    "ghost": (ghost, ("none", "points", "horns", "antennae", "crystals", "tuft"), ("curl", "flame", "none", "bolt"), 3),
    "beetle": (beetle, ("antennae", "crystals", "horns", "bulb", "tuft", "round"), ("none",), 3),
    "rabbit": (rabbit, ("none", "sprout", "bulb", "crystals", "horns"), ("stub", "plume", "curl", "flame", "leaf"), 3),
    "bear": (bear, ("round", "points", "tuft", "sprout", "crystals", "horns"), ("none", "stub", "leaf", "flame"), 3),
    "whale": (whale, ("none", "sprout", "crystals", "horns", "bulb", "antennae"), ("none",), 3),
}
