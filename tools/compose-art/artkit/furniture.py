"""Everything around the creatures: frames and plates the game lays over card art, the card back, badges,
icons, pack wrappers, promo boxes and binder covers."""
from .cards import ABILITY_GLYPH, GLYPH_ELEMENT, PLATE, SKY_PLATE, UNIT, creature, display_text
from .geometry import INK, rrect
from .palette import ELEMENTS

RARITIES = ("common", "rare", "epic", "legendary", "mythic", "promo")
FRAME_FILL = {"common": "url(#frame-common)", "rare": "url(#frame-rare)", "epic": "url(#frame-epic)",
              "legendary": "url(#metal-gold)", "mythic": "url(#foil-rainbow)", "promo": "url(#frame-promo)"}
CARD_PX = (round(252 * UNIT), round(352 * UNIT))


def frame(rarity):
    """The card's border with its window cut out, so the art shows through."""
    hole = rrect(0, 0, 252, 352, 18) + rrect(12, 12, 228, 328, 10)
    body = [f'<path d="{hole}" fill="{FRAME_FILL[rarity]}" fill-rule="evenodd"/>']
    if rarity == "promo":
        body.append('<clipPath id="rim"><path d="' + hole + '" clip-rule="evenodd"/></clipPath>'
                    '<rect x="6" y="6" width="240" height="340" rx="13" fill="none" stroke="#fff" stroke-width="11" '
                    'stroke-dasharray="13 13" clip-path="url(#rim)"/>')
    if rarity in ("legendary", "mythic"):
        body.append('<use href="#card-foil-streaks"/>')
    body.append('<rect x="0" y="0" width="252" height="352" rx="18" fill="none" class="ink" stroke-width="5"/>'
                '<path d="M5 120V70M76 5H150" class="line" stroke="#fff" stroke-width="2.5" opacity="0.7"/>'
                '<rect x="12" y="12" width="228" height="328" rx="10" fill="none" class="ink" stroke-width="3.5"/>')
    if rarity in ("rare", "epic", "legendary"):
        body.append(f'<use href="#card-trim-{rarity}"/>')
    return body


def plate(element):
    """The name plate, clipped to the art window: the game lays it over the art and the frame's inner edge."""
    return ('<g clip-path="url(#card-window)">'
            f'<g transform="translate(0 -5)"><path d="{PLATE}" fill="{INK}" opacity="0.25"/></g>'
            f'<path d="{PLATE}" fill="url(#plate-{element})" class="ink" stroke-width="4"/>'
            '<path d="M6 251Q70 237 126 249T246 245" class="line" stroke="#fff" stroke-width="2.5" opacity="0.45"/>'
            '<rect x="6" y="321" width="240" height="24" fill="#2B1238"/></g>'
            '<rect x="12" y="12" width="228" height="328" rx="10" fill="none" class="ink" stroke-width="3.5"/>')


# The pieces of a card's face that the game places one by one, each in a box of card units.
SEAL_BOX = 84
CORNER_BOX = 52
PILL_BOX = (212, 32)


def seal(colour):
    """The power seal, in the element's colour; the game writes the number over it."""
    h = SEAL_BOX / 2
    return f'<use href="#card-power-seal" transform="translate({h} {h - 2})" color="{colour}"/>'


def corner(rarity):
    """The rarity badge on its cream disc, for the card's top right corner."""
    h = CORNER_BOX / 2
    return (f'<circle cx="{h}" cy="{h}" r="22.5" fill="#FFF4DC" class="ink" stroke-width="3.5"/>'
            f'<use href="#badge-{rarity}" transform="translate({h} {h if rarity != "promo" else h - 2.5}) scale(0.78)"/>')


def pill():
    """The cream pill the ability's icon and name sit on."""
    w, h = PILL_BOX
    return (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{(h - 6) / 2}" fill="#FFF4DC" class="ink" '
            'stroke-width="3"/>')


def piece_frame(joined):
    """The frame of one jigsaw quarter, drawn at twice the card's scale since it covers a quarter: the card's corner
    at the bottom left, its edges running right and up. The game mirrors it for the other three. A loose piece also
    wears a thin rim along its cut edges."""
    flip = 'transform="translate(0 352) scale(2 -2)"'
    body = [f'<g {flip}><path d="M0 176V9Q0 0 9 0H126V6H10Q6 6 6 10V176Z" fill="#FFF4DC"/>'
            '<path d="M1.25 176V9Q1.25 1.25 9 1.25H126M6 176V10Q6 6 10 6H126" fill="none" class="ink" '
            'stroke-width="1.75"/></g>']
    if not joined:
        body.append('<path d="M0 3H249V352" fill="none" stroke="#FFF4DC" stroke-width="6"/>'
                    '<path d="M0 6H246V352" fill="none" class="ink" stroke-width="3"/>')
    return "".join(body)


WRAP = ("M0 6" + "l5.5-6l5.5 6" * 20 + "V36Q212 52 214 80Q219 180 214 280Q212 308 220 324V354"
        + "l-5.5 6l-5.5-6" * 20 + "V324Q8 308 6 280Q1 180 6 80Q8 52 0 36Z")


def band_size(name):
    """The font size that keeps a pool's name within 180 of the pack's 220 units: 21, smaller for a long name (M PLUS 2
    Black capitals run about 0.75 em a letter)."""
    return f"{round(min(21.0, 180 / (0.75 * len(name))), 1):g}"


def pack(pool, hero):
    c1, c2, c3 = pool["print"]
    grad = (f'<linearGradient id="print" x2="0" y2="1"><stop offset="0" stop-color="{c1}"/><stop offset="0.5" '
            f'stop-color="{c2}"/><stop offset="1" stop-color="{c3}"/></linearGradient>')
    return (f'{grad}<clipPath id="wrap-clip"><path id="wrap" d="{WRAP}"/></clipPath>'
            '<use href="#wrap" fill="url(#print)"/><g clip-path="url(#wrap-clip)">'
            '<use href="#fx-rays" transform="translate(110 190) scale(1.9)" opacity="0.55"/>'
            '<circle cx="110" cy="190" r="90" fill="url(#glow-white)" opacity="0.7"/>'
            f'<g transform="translate(3 84) scale(0.86)">{creature(hero, "p")}</g>'
            '<path d="M0 282Q110 266 220 282V330H0Z" fill="#2B1238"/>'
            '<path d="M0 282Q110 266 220 282" class="line" stroke="url(#foil-rainbow)" stroke-width="5"/>'
            '<use href="#pack-crimp"/><use href="#pack-crimp" transform="translate(0 324)"/>'
            '<rect x="0" y="0" width="220" height="360" fill="url(#pack-pillow)"/>'
            '<path d="M0 36H220M0 324H220" class="line" stroke="#2B1238" stroke-width="3"/>'
            '<path d="M8 42L26 50M212 42L196 50M15 110Q12 170 15 230" class="line" stroke="#fff" stroke-width="3" opacity="0.55"/>'
            '</g><use href="#wrap" fill="none" class="ink" stroke-width="4.5"/>'
            '<use href="#logo-word" transform="translate(110 88) rotate(-4) scale(0.86)"/>'
            f'<text x="110" y="310" font-size="{band_size(pool["name"])}" font-weight="900" fill="#fff" text-anchor="middle">{pool["name"].upper()}</text>'
            '<use href="#fx-sparkle" transform="translate(190 118)" color="#fff"/>'
            '<use href="#fx-sparkle" transform="translate(32 254) scale(0.8)" color="#fff"/>')


def promo_box(pool, hero, element):
    """The front of a pool's promo box: its promo creature on a lit board, a rosette and the word PROMO."""
    c1, c2, _ = pool["print"]
    return (f'<linearGradient id="board" x2="0" y2="1"><stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>'
            '<rect x="4" y="4" width="232" height="272" rx="22" fill="url(#board)" class="ink" stroke-width="5"/>'
            '<clipPath id="inside"><rect x="16" y="16" width="208" height="206" rx="14"/></clipPath>'
            f'<g clip-path="url(#inside)"><rect x="16" y="16" width="208" height="206" fill="url(#sky-{element})"/>'
            '<use href="#fx-rays" transform="translate(120 120) scale(1.6)" opacity="0.5"/>'
            f'<g transform="translate(26 24) scale(0.78)">{creature(hero, "b")}</g></g>'
            '<rect x="16" y="16" width="208" height="206" rx="14" fill="none" class="ink" stroke-width="4"/>'
            '<rect x="22" y="230" width="196" height="38" rx="19" fill="#2B1238"/>'
            '<text x="120" y="249" font-size="13" font-weight="900" fill="#FFD23F" text-anchor="middle" letter-spacing="3">PROMO</text>'
            f'<text x="120" y="264" font-size="14" font-weight="800" fill="#fff" text-anchor="middle">{pool["name"].upper()}</text>'
            '<circle cx="212" cy="30" r="24" fill="#FFF4DC" class="ink" stroke-width="3.5"/>'
            '<use href="#badge-promo" transform="translate(212 28) scale(0.85)"/>'
            '<path d="M14 60V30Q14 14 30 14H90" class="line" stroke="#fff" stroke-width="3" opacity="0.5"/>')


def binder(card_set, hero):
    c1, c2, c3 = card_set["cover"]
    return (f'<linearGradient id="leather" x2="1" y2="1"><stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>'
            '<rect x="6" y="6" width="388" height="508" rx="28" fill="url(#leather)" class="ink" stroke-width="6"/>'
            f'<rect x="26" y="26" width="348" height="468" rx="18" fill="none" stroke="{c3}" stroke-width="4" stroke-dasharray="10 8"/>'
            '<rect x="6" y="6" width="44" height="508" rx="20" fill="#2B1238" opacity="0.25"/>'
            '<use href="#fx-rays" transform="translate(210 250) scale(1.8)" opacity="0.3"/>'
            '<circle cx="210" cy="250" r="120" fill="url(#glow-white)" opacity="0.45"/>'
            f'<g transform="translate(80 110) scale(1.1)">{creature(hero, "h")}</g>'
            '<use href="#logo-word" transform="translate(210 78) scale(1.1)"/>'
            f'<rect x="70" y="410" width="280" height="56" rx="28" fill="{c3}" class="ink" stroke-width="4"/>'
            f'<text x="210" y="448" font-size="32" font-weight="900" fill="{INK}" text-anchor="middle">{card_set["name"]}</text>'
            '<use href="#fx-sparkle" transform="translate(340 150) scale(1.2)" color="#fff"/>'
            '<use href="#fx-sparkle" transform="translate(80 360)" color="#fff"/>')


def card_back():
    return '<use href="#card-back"/>'


ICONS = {f"element_{e}": f"icon-{e}" for e in ELEMENTS} | {
    "currency_money": "icon-coin", "currency_gem": "icon-gem", "currency_ticket": "icon-ticket",
    "currency_trophy": "icon-trophy"} | {f"badge_{r}": f"badge-{r}" for r in RARITIES} | {
    f"ability_{glyph}": f"ability-{glyph}" for glyph in ABILITY_GLYPH.values()} | {
    "0": "icon-spark"}  # the power bolt that a rich text inlines as its sprite 0


# A bonus card's sky (top, bottom) and the glow behind its prize.
BONUS_SKY = {"money": ("#FFB23F", "#C9561A", "#FFF3A8"), "gem": ("#B45CE0", "#4E32A0", "#FFD3EE"),
             "ticket": ("#3BC8E0", "#1F66D0", "#E0FFFB")}


def bonus(currency):
    """A bonus card's art, drawn for the card's art window: a sunburst sky, a heap of the currency's small icons
    and the big one in front, so it reads at play size as what the card pays."""
    top, bottom, glow = BONUS_SKY[currency]
    ref = f"icon-{'coin' if currency == 'money' else currency}"
    heap = [(-62, 70, 0.9, -14), (58, 78, 0.85, 12), (-30, 108, 0.8, 8), (34, 116, 0.75, -10), (0, 90, 0.7, 4)]
    sparkles = [(-70, -98, 1.2), (74, -72, 0.9), (-82, 12, 0.7), (86, 30, 1.0), (60, -128, 0.6)]
    out = (f'<defs><linearGradient id="bonus-sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
           f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
           f'<radialGradient id="bonus-glow"><stop offset="0" stop-color="{glow}" stop-opacity="0.95"/>'
           f'<stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient></defs>'
           '<rect x="0" y="0" width="252" height="352" fill="url(#bonus-sky)"/>'
           '<g transform="translate(126 150)">'
           '<use href="#fx-rays" transform="scale(2.4)" opacity="0.55"/>'
           '<circle r="110" fill="url(#bonus-glow)"/>')
    out += "".join(f'<use href="#{ref}" transform="translate({x} {y}) rotate({a}) scale({k})"/>' for x, y, k, a in heap)
    out += f'<use href="#{ref}" transform="translate(0 -10) scale(2.6)"/>'
    out += "".join(f'<use href="#fx-sparkle" transform="translate({x} {y}) scale({k})" color="#fff"/>'
                   for x, y, k in sparkles)
    return out + '</g>'


def icon(ref):
    if ref.startswith("ability-"):  # drawn at name-plate size, in its element's colour as on the card
        colour = SKY_PLATE[GLYPH_ELEMENT[ref.removeprefix("ability-")]][1]
        return f'<use href="#{ref}" transform="translate(36 36) scale(2.15)" color="{colour}"/>'
    scale = 1.45 if ref.startswith("badge-") else 1.0  # badges are drawn small for the card's corner
    return f'<use href="#{ref}" transform="translate(36 36) scale({scale})"/>'


def contact_sheet(card_set, images, columns=9):
    """A grid of baked whole cards; images are paths relative to the sheet."""
    cw, ch, gap, top = 252, 352, 24, 110
    rows = (len(images) + columns - 1) // columns
    width, height = columns * (cw + gap) + gap, top + rows * (ch + gap + 26) + gap
    body = [f'<rect width="{width}" height="{height}" fill="#3A2474"/><rect width="{width}" height="90" fill="#2D1B5E"/>',
            display_text(gap, 62, f"{card_set['name']}: {len(card_set['cards'])} cards and {len(card_set['promoCards'])} promos", 40)]
    for i, (path, caption) in enumerate(images):
        x = gap + (i % columns) * (cw + gap)
        y = top + (i // columns) * (ch + gap + 26)
        body.append(f'<rect x="{x + 2}" y="{y + 8}" width="{cw}" height="{ch}" rx="20" fill="#0E0624" opacity="0.45"/>'
                    f'<image href="{path}" x="{x}" y="{y}" width="{cw}" height="{ch}"/>'
                    f'<text x="{x + cw / 2}" y="{y + ch + 22}" font-size="16" font-weight="700" fill="#CDB8F5" text-anchor="middle">{caption}</text>')
    return width, height, "".join(body)
