#!/usr/bin/env python3
"""Composes the game's creature and card art as SVG from the creature lists.

    compose_art.py --sets art/creatures/sets --defs art/creatures/look_defs.svg --out DIR [--l10n assets/l10n] [--list]

Writes images/... (game pictures) and sheets/... (whole cards and one contact sheet per set) below DIR, and with
--l10n localized/<code>/images/... for the pictures that print a name another language says differently. A file
whose content is unchanged is left alone, so only the pictures that depend on an edited creature are baked
again. --list prints the files it would write, one a line, and writes nothing.
"""
import argparse
import copy
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from artkit import cards, furniture  # noqa: E402
from artkit.defs import Defs, document  # noqa: E402
from artkit.genome import Breeder  # noqa: E402


def load_sets(folder):
    paths = sorted(pathlib.Path(folder).glob("*.json"))
    sets = [json.loads(p.read_text()) for p in paths]
    return sorted(sets, key=lambda s: s["order"])


def layered(card, g):
    return card.get("parallax", False) or g.stage >= 2


def load_names(folder):
    """The names that packs, promo boxes and binder covers print, per language other than the first: {code: {entry:
    text}} from each language's "Catalogue" string table ("pool-<id>", "set-<id>")."""
    folder = pathlib.Path(folder)
    codes = [locale["code"] for locale in json.loads((folder / "locales.json").read_text())["locales"]]
    return {code: json.loads((folder / code / "Catalogue.json").read_text()) for code in codes[1:]}


def translations(names, card_set):
    """(path prefix, the set with its printed names) for the first language, then for each other language in which
    the set's or one of its pools' names differ."""
    yield "", card_set
    for code, table in (names or {}).items():
        named = copy.deepcopy(card_set)
        named["name"] = table.get(f"set-{card_set['id']}", card_set["name"])
        for pool in named["pools"]:
            pool["name"] = table.get(f"pool-{pool['id']}", pool["name"])
        if named != card_set:
            yield f"localized/{code}/", named


def compose(sets, defs, names=None):
    """Every output file as {relative path: SVG text}. A picture that prints a name has a copy for each language whose
    name differs, under "localized/<code>/", which the game prefers while that language is selected."""
    files = {}

    def doc(w, h, box, body):
        return document(defs, w, h, box, body)

    breeder = Breeder()
    genomes = {}
    for card_set in sets:
        for card in card_set["cards"] + card_set["promoCards"]:
            genomes[card["id"]] = breeder.breed(card)

    for card_set in sets:
        sid = card_set["id"]
        everything = card_set["cards"] + card_set["promoCards"]
        sheet = []
        for number, card in enumerate(everything, 1):
            g = genomes[card["id"]]
            base = f"images/cards/{sid}/{card['id']}"
            files[f"{base}.svg"] = cards.art(doc, card, g)
            if layered(card, g):
                files[f"{base}_back.svg"] = cards.back_layer(doc, card, g)
                files[f"{base}_front.svg"] = cards.front_layer(doc, card, g)
            total = len(card_set["cards"])
            body = cards.whole_card(card, g, number if card["rarity"] != "promo" else number - total, total)
            files[f"sheets/{sid}/{card['id']}.svg"] = doc(furniture.CARD_PX[0], furniture.CARD_PX[1], "0 0 252 352", body)
            caption = card["name"] + (" (promo)" if card["rarity"] == "promo" else "")
            sheet.append((f"{sid}/{card['id']}.png", caption))
        w, h, body = furniture.contact_sheet(card_set, sheet)
        files[f"sheets/{sid}.svg"] = doc(w, h, f"0 0 {w} {h}", body)

        for prefix, named in translations(names, card_set):
            for pool in named["pools"]:
                files[f"{prefix}images/packs/{pool['id']}.svg"] = doc(440, 720, "0 0 220 360",
                                                                      furniture.pack(pool, genomes[pool["hero"]]))
                hero = next(c for c in everything if c["id"] == pool["promoHero"])
                files[f"{prefix}images/boxes/{pool['id']}-box.svg"] = doc(
                    480, 560, "0 0 240 280", furniture.promo_box(pool, genomes[hero["id"]], hero["element"]))
            files[f"{prefix}images/binders/{sid}.svg"] = doc(400, 520, "0 0 400 520",
                                                             furniture.binder(named, genomes[card_set["coverHero"]]))

    px = furniture.CARD_PX
    for rarity in furniture.RARITIES:
        files[f"images/frames/frame_{rarity}.svg"] = doc(px[0], px[1], "0 0 252 352", "".join(furniture.frame(rarity)))
    for element in cards.SKY_PLATE:
        files[f"images/frames/plate_{element}.svg"] = doc(px[0], px[1], "0 0 252 352", furniture.plate(element))
    for element, (colour, _) in cards.SKY_PLATE.items():
        files[f"images/frames/seal_{element}.svg"] = doc(round(furniture.SEAL_BOX * UNIT_PX), round(furniture.SEAL_BOX * UNIT_PX),
                                                         f"0 0 {furniture.SEAL_BOX} {furniture.SEAL_BOX}",
                                                         furniture.seal(colour))
    pw, ph = furniture.PILL_BOX
    files["images/frames/ability_pill.svg"] = doc(round(pw * UNIT_PX), round(ph * UNIT_PX), f"0 0 {pw} {ph}", furniture.pill())
    for rarity in furniture.RARITIES:
        box = furniture.CORNER_BOX
        files[f"images/frames/corner_{rarity}.svg"] = doc(round(box * UNIT_PX), round(box * UNIT_PX), f"0 0 {box} {box}",
                                                          furniture.corner(rarity))
    for joined in (False, True):
        files[f"images/frames/piece_{'join' if joined else 'full'}.svg"] = doc(px[0], px[1], "0 0 252 352",
                                                                               furniture.piece_frame(joined))
    files["images/frames/card_back.svg"] = doc(px[0], px[1], "0 0 252 352", furniture.card_back())
    x, y, w, h = cards.WINDOW
    for currency in furniture.BONUS_SKY:
        files[f"images/extra_cards/{currency}.svg"] = doc(cards.ART_PX[0], cards.ART_PX[1], f"{x} {y} {w} {h}",
                                                          furniture.bonus(currency))
    for name, ref in furniture.ICONS.items():
        files[f"images/icons/{name}.svg"] = doc(144, 144, "0 0 72 72", furniture.icon(ref))
    return files


# Face pieces bake at twice the card's pixel density, since they carry the text a player reads at play size.
UNIT_PX = 2 * cards.UNIT


def write_if_changed(path, text):
    if path.exists() and path.read_text() == text:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sets", required=True)
    parser.add_argument("--defs", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--l10n", help="the string tables, for the names pictures print in other languages")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    try:
        names = load_names(args.l10n) if args.l10n else None
        files = compose(load_sets(args.sets), Defs(args.defs), names)
    except (ValueError, KeyError) as error:
        print(f"compose-art: {error}", file=sys.stderr)
        return 1
    if args.list:
        print("\n".join(sorted(files)))
        return 0
    out = pathlib.Path(args.out)
    changed = sum(write_if_changed(out / rel, text) for rel, text in files.items())
    print(f"compose-art: {len(files)} pictures, {changed} changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
