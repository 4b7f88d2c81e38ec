"""Path helpers: every shape in the art is a closed path built from these."""
import math

INK = "#2B1238"


def n(x):
    """Formats a coordinate compactly so the written SVG stays small and stable."""
    s = f"{x:.1f}"
    return s[:-2] if s.endswith(".0") else s


def smooth(points, closed=True):
    """A Catmull-Rom curve through the points, written as cubic Beziers."""
    pts = list(points)
    count = len(pts)
    d = [f"M{n(pts[0][0])} {n(pts[0][1])}"]
    last = count if closed else count - 1
    for i in range(last):
        p0 = pts[(i - 1) % count] if closed or i > 0 else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % count]
        p3 = pts[(i + 2) % count] if closed or i + 2 < count else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}")
    return "".join(d) + ("Z" if closed else "")


def ellipse(cx, cy, rx, ry):
    return (f"M{n(cx - rx)} {n(cy)}a{n(rx)} {n(ry)} 0 1 0 {n(2 * rx)} 0"
            f"a{n(rx)} {n(ry)} 0 1 0 {n(-2 * rx)} 0Z")


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{n(x + r)} {n(y)}H{n(x + w - r)}Q{n(x + w)} {n(y)} {n(x + w)} {n(y + r)}"
            f"V{n(y + h - r)}Q{n(x + w)} {n(y + h)} {n(x + w - r)} {n(y + h)}"
            f"H{n(x + r)}Q{n(x)} {n(y + h)} {n(x)} {n(y + h - r)}V{n(y + r)}Q{n(x)} {n(y)} {n(x + r)} {n(y)}Z")


def polygon(points):
    return "M" + "L".join(f"{n(x)} {n(y)}" for x, y in points) + "Z"


def blob(cx, cy, rx, ry, count=12, bumps=0.0, phase=0.0, squash_bottom=0.0):
    """An ellipse-like closed curve; bumps make it scalloped, squash_bottom flattens its base."""
    pts = []
    for i in range(count):
        a = phase + 2 * math.pi * i / count
        k = 1 + (bumps if i % 2 else -bumps)
        x = cx + rx * k * math.cos(a)
        y = cy + ry * k * math.sin(a)
        if squash_bottom and math.sin(a) > 0:
            y = cy + (y - cy) * (1 - squash_bottom * math.sin(a))
        pts.append((x, y))
    return smooth(pts)


def star(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + 180 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def mirror(points, axis=120):
    return [(2 * axis - x, y) for x, y in points]


def lerp(a, b, t):
    return a + (b - a) * t
