"""Element backdrops: a sky, a far and a near scenery layer, particles. Drawn in the creature's 240 box,
reaching past it so the art window is always covered. Scenery has no outlines."""
import random

from .geometry import n, polygon, smooth

SCENES = {
    "leaf": ("meadow", "grove"), "tide": ("reef", "shore"), "ember": ("volcano", "dunes"),
    "spark": ("sunburst", "storm"), "shade": ("moonwood", "starfield"), "frost": ("glacier", "aurora"),
}


def _hills(rng, y, amp, colour, count=4):
    xs = [-20 + i * 280 / count for i in range(count + 1)]
    pts = [(x, y + rng.uniform(-amp, amp)) for x in xs]
    return f'<path d="{smooth([(-20, 340)] + pts + [(260, 340)], closed=False)}Z" fill="{colour}"/>'


def _particles(rng, kind, count, colour):
    out = []
    for _ in range(count):
        x, y, s = rng.uniform(0, 240), rng.uniform(0, 170), rng.uniform(0.35, 0.75)
        if kind == "bubble":
            out.append(f'<use href="#fx-bubble" transform="translate({n(x)} {n(y)}) scale({s:.2f})"/>')
        elif kind == "dot":
            out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(s * 4)}" fill="{colour}" opacity="0.9"/>')
        elif kind == "bolt":
            out.append(f'<path transform="translate({n(x)} {n(y)}) rotate({rng.randint(-30, 30)}) scale({s:.2f})" '
                       f'd="M5-21L-14 4H-3L-6 21L14-5H3Z" fill="{colour}"/>')
        elif kind == "leafy":
            out.append(f'<path transform="translate({n(x)} {n(y)}) rotate({rng.randint(0, 360)}) scale({s:.2f})" '
                       f'd="M0-10Q9 0 0 10Q-9 0 0-10Z" fill="{colour}"/>')
        else:
            out.append(f'<use href="#fx-sparkle" transform="translate({n(x)} {n(y)}) scale({s:.2f})" color="{colour}"/>')
    return "".join(out)


def far_layer(scene, rng):
    if scene == "meadow":
        return ('<circle cx="70" cy="50" r="46" fill="url(#glow-white)"/>'
                f'<use href="#fx-cloud" transform="translate({n(rng.uniform(40, 110))} 40) scale(0.8)" color="#fff"/>'
                f'<use href="#fx-cloud" transform="translate({n(rng.uniform(170, 230))} 84) scale(0.7)" color="#fff"/>'
                + _hills(rng, 126, 14, "#9BE0A0")
                + "".join(f'<circle cx="{n(x)}" cy="{n(rng.uniform(100, 120))}" r="{n(rng.uniform(14, 22))}" fill="#62C48A"/>'
                          for x in (rng.uniform(0, 40), rng.uniform(190, 240))))
    if scene == "grove":
        trunks = "".join(f'<rect x="{n(x)}" y="-10" width="{n(w)}" height="200" fill="#3F9E6A" opacity="0.55"/>'
                         for x, w in ((rng.uniform(-10, 20), 26), (rng.uniform(60, 90), 14), (rng.uniform(180, 220), 30)))
        return ('<path d="M-10 40H250V-10H-10Z" fill="#B8F0A8" opacity="0.4"/>' + trunks
                + "".join(f'<circle cx="{n(x)}" cy="{n(rng.uniform(0, 30))}" r="{n(rng.uniform(30, 46))}" fill="#4FB46C" opacity="0.7"/>'
                          for x in (20, 110, 210)) + _hills(rng, 150, 10, "#8ED89A"))
    if scene == "reef":
        return ('<path d="M50-10H90L40 220H-10ZM120-10H142L130 220H84ZM176-10H206L240 220H180Z" fill="#fff" opacity="0.13"/>'
                + _hills(rng, 170, 10, "#2A6FCB"))
    if scene == "shore":
        return ('<rect x="-10" y="-10" width="260" height="120" fill="#8FE6FF" opacity="0.55"/>'
                '<circle cx="180" cy="60" r="30" fill="#FFF3B0"/>'
                f'<path d="M-10 120Q60 {n(rng.uniform(108, 118))} 130 120T250 116V170H-10Z" fill="#2AA0E8"/>'
                '<path d="M-10 132Q40 126 90 132T190 130T250 132" fill="none" stroke="#fff" stroke-width="3" opacity="0.6"/>')
    if scene == "volcano":
        peak = rng.uniform(60, 180)
        return ('<circle cx="130" cy="110" r="70" fill="#FFE9A0" opacity="0.4"/>'
                + f'<path d="{polygon([(-10, 160), (peak - 60, 110), (peak - 14, 60), (peak + 14, 60), (peak + 60, 110), (250, 160), (250, 340), (-10, 340)])}" fill="#B03A66"/>'
                + f'<path d="M{n(peak - 14)} 60Q{n(peak)} 74 {n(peak + 14)} 60L{n(peak + 6)} 84L{n(peak - 2)} 70L{n(peak - 10)} 88Z" fill="#FFB45C"/>')
    if scene == "dunes":
        return ('<circle cx="60" cy="70" r="34" fill="#FFE9A0" opacity="0.8"/>' + _hills(rng, 150, 16, "#D8567A")
                + _hills(rng, 176, 10, "#A83A66"))
    if scene == "sunburst":
        return (f'<use href="#fx-rays" transform="translate({n(rng.uniform(90, 150))} 110) scale(2.1)" opacity="0.6"/>'
                f'<use href="#fx-cloud" transform="translate(26 {n(rng.uniform(160, 184))}) scale(1.2)" color="#FFF8E0"/>'
                f'<use href="#fx-cloud" transform="translate(220 {n(rng.uniform(160, 184))}) scale(1.1)" color="#FFF8E0"/>')
    if scene == "storm":
        return ('<rect x="-10" y="-10" width="260" height="90" fill="#5A4AA8" opacity="0.6"/>'
                + "".join(f'<use href="#fx-cloud" transform="translate({n(x)} {n(rng.uniform(10, 40))}) scale(1.3)" color="#7C6AC8"/>'
                          for x in (20, 110, 200))
                + f'<path transform="translate({n(rng.uniform(30, 210))} 70) scale(1.4)" d="M5-21L-14 4H-3L-6 21L14-5H3Z" fill="#FFF3A8"/>')
    if scene == "moonwood":
        mx = rng.uniform(70, 170)
        pines = "".join(f'<path transform="translate({n(x)} {n(y)}) scale({s})" d="M0-50L14-26H8L21-4H12L26 18H-26L-12-4H-21L-8-26H-14Z" fill="#241450"/>'
                        for x, y, s in ((14, 196, 1.1), (56, 214, 0.8), (226, 192, 1.1), (184, 214, 0.8)))
        return (f'<circle cx="{n(mx)}" cy="82" r="112" fill="url(#glow-white)" opacity="0.5"/>'
                f'<circle cx="{n(mx)}" cy="80" r="62" fill="#FFF0C8"/><circle cx="{n(mx + 24)}" cy="62" r="9" fill="#F2D9A8"/>'
                + pines)
    if scene == "starfield":
        return (f'<circle cx="{n(rng.uniform(40, 200))}" cy="60" r="28" fill="#FF9FD0"/>'
 + f'<circle cx="{n(rng.uniform(20, 220))}" cy="{n(rng.uniform(90, 130))}" r="10" fill="#FFD6F0" opacity="0.8"/>'
                + _hills(rng, 168, 12, "#5A2C9C"))
    if scene == "glacier":
        return (f'<path d="{polygon([(-10, 160), (26, 104), (70, 160), (140, 150), (rng.uniform(160, 200), 84), (250, 160), (250, 340), (-10, 340)])}" fill="#8FB4EA"/>'
                '<path d="M-10 66Q50 10 120 44T250 30" fill="none" stroke="#8FFFE0" stroke-width="20" opacity="0.3"/>')
    if scene == "aurora":
        return ('<path d="M-10 56Q50 0 120 40T250 24" fill="none" stroke="#8FFFE0" stroke-width="26" opacity="0.4"/>'
                f'<path d="M-10 86Q60 {n(rng.uniform(30, 50))} 130 64T250 56" fill="none" stroke="#FFC2F0" stroke-width="12" opacity="0.4"/>'
                + _hills(rng, 150, 14, "#B8D8F8"))
    return ""


NEAR = {
    "meadow": ("#6CCB5C", "#52B650"), "grove": ("#5CBF5A", "#3FA24A"), "reef": ("#F2D9A0", "#E6C384"),
    "shore": ("#F7E2A8", "#EED08A"), "volcano": ("#7E2C56", "#5E2148"), "dunes": ("#7E2C56", "#5E2148"),
    "sunburst": ("#8E7AE0", "#7460CC"), "storm": ("#6A58C8", "#4F3EA8"), "moonwood": ("#3A1E70", "#241450"),
    "starfield": ("#3A1E70", "#241450"), "glacier": ("#A5D8FA", "#F4FCFF"), "aurora": ("#DDF0FF", "#F4FCFF"),
}

PARTICLES = {"leaf": ("leafy", "#FFF4DC"), "tide": ("bubble", "#fff"), "ember": ("sparkle", "#FFE98A"),
             "spark": ("bolt", "#fff"), "shade": ("sparkle", "#fff"), "frost": ("dot", "#fff")}


def near_layer(scene, element, rng):
    a, b = NEAR[scene]
    out = _hills(rng, 184, 8, a) + _hills(rng, 208, 5, b)
    if scene == "reef":
        for x in (rng.uniform(6, 30), rng.uniform(210, 236)):
            out += (f'<path d="M{n(x)} 214Q{n(x - 12)} 196 {n(x + 2)} 180T{n(x)} 146" fill="none" stroke="#2FD0A8" '
                    'stroke-width="8" stroke-linecap="round"/>')
    if scene == "meadow":
        for x in (rng.uniform(10, 60), rng.uniform(150, 230)):
            out += (f'<g transform="translate({n(x)} {n(rng.uniform(200, 222))})"><circle r="4" fill="#fff"/>'
                    '<circle r="2" fill="#FFC93A"/></g>')
    if scene == "glacier":
        out += '<path d="M2 196L40 172H206L240 194L218 230H24Z" fill="#A5D8FA"/><path d="M2 192L40 168H206L240 190L216 218H26Z" fill="#F4FCFF"/>'
    return out


def sky(element):
    return f'<rect x="-20" y="-20" width="280" height="380" fill="url(#sky-{element})"/>'


def backdrop(element, scene, seed, holo=False):
    """Returns (far, near): the far part holds sky, far scenery and particles, the near part the ground."""
    rng = random.Random(seed)
    scene = scene or SCENES[element][rng.randrange(2)]
    kind, colour = PARTICLES[element]
    far = sky(element) + far_layer(scene, rng) + _particles(rng, kind, 5, colour)
    if holo:
        far += ('<rect x="-20" y="-20" width="280" height="380" fill="url(#foil-bands)" opacity="0.38"/>'
                '<use href="#fx-rays" transform="translate(120 110) scale(2)" opacity="0.45"/>')
    return far, near_layer(scene, element, rng)
