"""Card pictures: the art for a card's window, its layers, and whole cards for the contact sheets."""
from . import backdrops, plans
from .features import sparkle
from .geometry import INK, n
from .palette import SKY_PLATE
from .parts import Ids

# The art window in card units (the card is 252 x 352) and the pixels it bakes to. The window's own aspect
# is kept, so the game can draw the art 1:1 under its frame.
WINDOW = (12, 12, 228, 328)
ART_PX = (256, 368)
UNIT = ART_PX[0] / WINDOW[2]
BLEED = 16  # how far a layered creature may reach past the card's edge


def creature(g, prefix):
    ids = Ids(prefix)
    draw = plans.PLANS[g.plan][0]
    body = draw(g, ids)
    if g.shiny:
        # A shiny turns to face the other way as well as changing its coat, so it reads as its own card.
        body = f'<g transform="translate(240 0) scale(-1 1)">{body}</g>'
        body += "".join(sparkle(x, y, s) for x, y, s in ((36, 60, 1.1), (204, 48, 0.9), (214, 150, 0.7), (28, 160, 0.8)))
    return body


def placement(g):
    """Where the creature sits on the card: grown ones are bigger and stand taller, out of the window."""
    if g.stage >= 2:
        return "translate(-8 -10) scale(1.15)"
    return "translate(12 20) scale(0.95)"


def scene(card, g):
    far, near = backdrops.backdrop(card["element"], card.get("backdrop"), card["id"],
                                   holo=g.shiny or card["rarity"] in ("legendary", "mythic"))
    aura = ('<circle cx="120" cy="120" r="120" fill="url(#glow-white)" opacity="0.9"/>'
            '<use href="#fx-rays" transform="translate(120 120) scale(1.8)" opacity="0.5"/>') if g.stage >= 2 else ""
    return f'<g transform="translate(6 12)">{far}{aura}{near}</g>'


def art(defs_doc, card, g):
    x, y, w, h = WINDOW
    body = scene(card, g) + f'<g transform="{placement(g)}">{creature(g, "c")}</g>'
    return defs_doc(ART_PX[0], ART_PX[1], f"{x} {y} {w} {h}", body)


def back_layer(defs_doc, card, g):
    x, y, w, h = WINDOW
    return defs_doc(ART_PX[0], ART_PX[1], f"{x} {y} {w} {h}", scene(card, g))


def front_layer(defs_doc, card, g):
    size = (252 + 2 * BLEED, 352 + 2 * BLEED)
    px = tuple(round(s * UNIT) for s in size)
    body = f'<g transform="{placement(g)}">{creature(g, "f")}</g>'
    return defs_doc(px[0], px[1], f"{-BLEED} {-BLEED} {size[0]} {size[1]}", body)


PLATE = "M6 246Q70 232 126 244T246 240V346H6Z"
RARITY_LABEL = {"common": "COMMON", "rare": "RARE", "epic": "EPIC", "legendary": "LEGENDARY", "mythic": "MYTHIC",
                "promo": "PROMO"}
ABILITY_ICON = {"leaf": "guard", "tide": "splash", "spark": "chain", "ember": "flare", "shade": "dream", "frost": "chill"}
# Each ability's glyph (art/creatures/look_defs.svg "ability-<glyph>"); the catalogue gives it as the ability's icon.
ABILITY_GLYPH = {
    "Ripple Shield": "splash", "Bubble Burst": "bubbles", "Tidal Hug": "hug",
    "Cinder Toss": "flare", "Warm Glow": "sun", "Blaze Dash": "dash",
    "Static Snap": "chain", "Zap Relay": "bolt", "Thunder Clap": "thunder",
    "Seed Volley": "seeds", "Sap Mend": "mend", "Bramble Wall": "guard",
    "Shadow Step": "step", "Night Veil": "dream", "Lullaby": "lullaby",
    "Icicle Rain": "icicles", "Chill Breeze": "chill", "Snow Shelter": "shelter",
}
GLYPH_ELEMENT = {"splash": "tide", "bubbles": "tide", "hug": "tide", "flare": "ember", "sun": "ember",
                 "dash": "ember", "chain": "spark", "bolt": "spark", "thunder": "spark", "seeds": "leaf",
                 "mend": "leaf", "guard": "leaf", "step": "shade", "dream": "shade", "lullaby": "shade",
                 "icicles": "frost", "chill": "frost", "shelter": "frost"}


def display_text(x, y, text, size, fill="#fff", anchor="start"):
    sw = size * 0.22
    return (f'<text x="{x}" y="{n(y + size * 0.075)}" font-size="{size}" text-anchor="{anchor}" fill="{INK}" '
            f'stroke-width="{n(sw)}" class="display">{text}</text>'
            f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="{anchor}" fill="{fill}" stroke-width="{n(sw)}" '
            f'class="display">{text}</text>')


def whole_card(card, g, number, total):
    """The card as a player sees it, for contact sheets and store art."""
    rarity, element = card["rarity"], card["element"]
    layered = g.stage >= 2
    body = [f'<use href="#card-frame-{rarity}"/>']
    if rarity in ("legendary", "mythic"):
        body.append('<use href="#card-foil-streaks"/>')
    inner = scene(card, g) + ("" if layered else f'<g transform="{placement(g)}">{creature(g, "c")}</g>')
    plate = (f'<g transform="translate(0 -5)"><path d="{PLATE}" fill="{INK}" opacity="0.25"/></g>'
             f'<path d="{PLATE}" fill="url(#plate-{element})" class="ink" stroke-width="4"/>'
             '<rect x="6" y="321" width="240" height="24" fill="#2B1238"/>')
    body.append(f'<g clip-path="url(#card-window)">{inner}{"" if layered else plate}</g>')
    body.append('<rect x="12" y="12" width="228" height="328" rx="10" fill="none" class="ink" stroke-width="3.5"/>')
    if rarity in ("rare", "epic", "legendary"):
        body.append(f'<use href="#card-trim-{rarity}"/>')
    if layered:
        body.append(f'<g transform="{placement(g)}">{creature(g, "c")}</g>')
        body.append(f'<g clip-path="url(#card-window)">{plate}</g>')
    if "ability" in card:
        colour = SKY_PLATE[element][1]
        body.append('<rect x="26" y="290" width="206" height="26" rx="13" fill="#FFF4DC" class="ink" stroke-width="3"/>'
                    f'<use href="#ability-{ABILITY_GLYPH.get(card["ability"], ABILITY_ICON[element])}" transform="translate(35 303)" color="{colour}"/>'
                    f'<text x="56" y="309" font-size="17" font-weight="800" fill="{INK}">{card["ability"]}</text>')
    name = card["name"]
    # The name must stop short of the power seal: M PLUS 2 Black runs about 0.68 em a letter.
    size = min(28.0, 146 / (0.68 * len(name)))
    body.append(display_text(22, 276, name, round(size, 1)))
    power = str(card.get("power", ""))
    body.append(f'<use href="#card-power-seal" transform="translate(205 244) scale(0.96)" color="{SKY_PLATE[element][0]}"/>')
    body.append(display_text(205, 258 if len(power) < 3 else 255, power, 41 if len(power) < 3 else 29, anchor="middle"))
    serial = f"P{number:02d}" if rarity == "promo" else f"{number:03d}/{total:03d}"
    label = RARITY_LABEL[rarity] + (" / EVOLVED" if g.stage >= 2 else "") + (" / SHINY" if g.shiny else "")
    body.append(f'<text x="22" y="335" font-size="11.5" font-weight="800" fill="#FFF4DC" letter-spacing="0.6">{label}</text>'
                f'<text x="231" y="335" font-size="11.5" font-weight="800" fill="#CDB8F5" text-anchor="end">{serial}</text>')
    body.append(f'<use href="#icon-{element}" transform="translate(28 28) scale(0.86)"/>')
    body.append('<circle cx="224" cy="28" r="22.5" fill="#FFF4DC" class="ink" stroke-width="3.5"/>')
    body.append(f'<use href="#badge-{rarity}" transform="translate(224 {28 if rarity != "promo" else 25.5}) scale(0.78)"/>')
    return "".join(body)
