#!/usr/bin/env python3
"""Writes the card catalogue's authored files from the creature lists in art/creatures/sets and the design tables
below: cards, card pools, pack pools, packs, promo boxes, gadgets, rarities, battle types, abilities, extra cards,
the catalogue's root, the level table and the catalogue's string tables in English and Spanish.

The output is checked in under assets/, so a change to the catalogue reads as a diff of the data the game loads.
`--check` writes nothing and fails when the checked-in files differ from what the sources give (a test runs it).
Every guid is derived from the object's id, so it never changes while the id stays."""
import argparse
import json
import math
import sys
import uuid
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/compose-art"))
from artkit.cards import ABILITY_GLYPH  # noqa: E402  the composer draws each ability's glyph; its icon is that picture
GUIDS = uuid.UUID("5d1f0b8e-2f41-4c35-9a57-0c7f3b2ad6e1")

# Element: battle type title (en, es), colour category (enum value), card colour, the two moves.
ELEMENTS = {
    "tide": ("Tide", "Marea", 0, "#3BA7FF", [("Splash", "Chapoteo", 10), ("Undertow", "Resaca", 30)]),
    "ember": ("Ember", "Brasa", 1, "#FF5A45", [("Singe", "Chamusco", 10), ("Flare Up", "Llamarada", 30)]),
    "spark": ("Spark", "Chispa", 2, "#FFCF2E", [("Jolt", "Sacudida", 10), ("Arc Flash", "Arco Voltaico", 30)]),
    "leaf": ("Leaf", "Hoja", 3, "#5ECB4A", [("Vine Whip", "Látigo Cepa", 10), ("Root Slam", "Raizazo", 30)]),
    "shade": ("Shade", "Sombra", 4, "#6B3FC4", [("Gloom", "Penumbra", 10), ("Eclipse", "Eclipse", 30)]),
    "frost": ("Frost", "Escarcha", 5, "#F0FAFF", [("Nip", "Pellizco Helado", 10), ("Blizzard", "Ventisca", 30)]),
}
# Each type beats the next two round this ring, so any three alternate types (tide, ember, leaf) make a fair
# triangle for a mini-game that starts with three.
RING = ["tide", "frost", "ember", "spark", "leaf", "shade"]

RARITIES = {  # index, en, es, badge colour
    "common": (0, "Common", "Común", "#C9803F"),
    "rare": (1, "Rare", "Rara", "#B8C6D8"),
    "epic": (2, "Epic", "Épica", "#9B5CF0"),
    "legendary": (3, "Legendary", "Legendaria", "#FFD23F"),
    "mythic": (4, "Mythic", "Mítica", "#F0428A"),
    "promo": (5, "Promo", "Promo", "#FF5A8A"),
}

# Ability: Spanish name, multiplier (real power over pure power), AI aggressivity and target priority (-2 to 2),
# and the description in both languages, which says exactly what its behaviours below do.
ABILITIES = {
    "Ripple Shield": ("Escudo Onda", 1.3, 0, -1,
                      "Once per battle, a blow that would knock it out leaves it with 1 power.",
                      "Una vez por batalla, un golpe que lo dejaría fuera lo deja con 1 de poder."),
    "Bubble Burst": ("Estallido Burbuja", 1.2, 1, 0,
                     "Each turn of its team, after the attack, bubbles burst on every foe, sharing 30% of its power.",
                     "En cada turno de su equipo, tras el ataque, estallan burbujas sobre cada rival y reparten el 30 % de su poder."),
    "Tidal Hug": ("Abrazo de Marea", 1.2, -1, 1,
                  "As each turn of its team starts, heals a random ally by 20% of its own power.",
                  "Al empezar cada turno de su equipo, cura a un aliado al azar un 20 % de su propio poder."),
    "Cinder Toss": ("Lanzabrasas", 1.15, 2, 1,
                    "Attacks from afar: the target takes its whole power and can't strike back.",
                    "Ataca desde lejos: el objetivo recibe todo su poder y no puede devolver el golpe."),
    "Warm Glow": ("Calidez", 1.25, -1, 2,
                  "As each turn of its team starts, heals itself and every ally by 10% of its power.",
                  "Al empezar cada turno de su equipo, se cura a sí y a cada aliado un 10 % de su poder."),
    "Blaze Dash": ("Carrera Ígnea", 1.0, 2, 0,
                   "Dashes in with a plain, fierce strike.",
                   "Se lanza con un golpe directo y feroz."),
    "Static Snap": ("Chasquido", 1.15, 1, 0,
                    "When it fights, it charges itself with static for a round: it can't be frozen or poisoned.",
                    "Al luchar se carga de estática durante una ronda: no se le puede congelar ni envenenar."),
    "Zap Relay": ("Relevo Eléctrico", 1.2, 2, 1,
                  "Attacks from afar: its bolt hits the target and one more foe, sharing its power.",
                  "Ataca desde lejos: su rayo alcanza al objetivo y a otro rival, que se reparten su poder."),
    "Thunder Clap": ("Trueno", 1.1, 1, 1,
                     "Attacks from afar: thunder strikes every foe, sharing its power among them.",
                     "Ataca desde lejos: el trueno alcanza a cada rival, que se reparten su poder."),
    "Seed Volley": ("Ráfaga de Semillas", 1.3, 1, 0,
                    "When it strikes, seeds fly at the other foes, sharing its power among them.",
                    "Al golpear, lanza semillas a los demás rivales, que se reparten su poder."),
    "Sap Mend": ("Savia Curativa", 1.2, -1, 2,
                 "As each turn of its team starts, heals a random ally by 20% of its power, then itself by 10%.",
                 "Al empezar cada turno de su equipo, cura a un aliado al azar un 20 % de su poder y luego a sí un 10 %."),
    "Bramble Wall": ("Muro de Zarzas", 1.4, -2, -2,
                     "Poisons any card it fights (10 power lost as that card's turn ends) and takes a fifth less "
                     "damage on the rival's turns.",
                     "Envenena a toda carta con la que lucha (pierde 10 de poder al acabar su turno) y recibe una "
                     "quinta parte menos de daño en los turnos del rival."),
    "Shadow Step": ("Paso Sombrío", 1.0, 1, 0,
                    "Slips out of the shadows with a plain strike.",
                    "Sale de las sombras con un golpe directo."),
    "Night Veil": ("Velo Nocturno", 1.3, 0, -1,
                   "Hidden by the night: one blow in four misses it.",
                   "Oculto por la noche: uno de cada cuatro golpes le falla."),
    "Lullaby": ("Nana", 1.3, 0, 1,
                "When it fights, sings a random foe to sleep: that card misses its next attack and strikes back "
                "with 0.",
                "Al luchar, duerme a un rival al azar: esa carta pierde su próximo ataque y devuelve los golpes "
                "con 0."),
    "Icicle Rain": ("Lluvia de Carámbanos", 1.25, 0, -2,
                    "When it falls, icicles hit every foe for 40% of its starting power.",
                    "Al caer, los carámbanos golpean a cada rival con el 40 % de su poder inicial."),
    "Chill Breeze": ("Brisa Gélida", 1.3, 1, 1,
                     "Freezes the card it fights: that card misses its next attack and strikes back with 0.",
                     "Congela a la carta con la que lucha: pierde su próximo ataque y devuelve los golpes con 0."),
    "Snow Shelter": ("Refugio de Nieve", 1.2, 0, -1,
                     "When it falls, heals every ally by half the blow that knocked it out.",
                     "Al caer, cura a cada aliado la mitad del golpe que lo dejó fuera."),
}

# Abilities that only ascension's perks give (authored beside the perks, in ScriptableData/Ascension/Abilities): their
# names are read from this table like the others'.
PERK_ABILITIES = {"Haunting Glow": "Brillo Espectral", "Wild Spark": "Chispa Salvaje"}
# The two abilities of the first battle's scripted decks (authored in ScriptableData/Battle): named the same way.
TUTORIAL_ABILITIES = {"Strike": "Golpe", "Throw": "Lanzamiento"}

# The sets' Spanish names. Creatures keep theirs, and a shiny is named after its plain card (see `card`).
SET_ES = {"brightwood": "Bosqueluz", "tidecrest": "Crestamar", "starfall": "Lluviestelar"}
# The shelf model of each pool's gadget, built by the game from shapes of its own.
GADGET_MODELS = {
    "moss-hollow": "moss-crystal", "cinder-path": "cinder-trophy", "dewdrop-pond": "dew-bottle",
    "aurora-peak": "aurora-crystal", "moonlit-grove": "moon-trophy", "comet-field": "comet-globe",
    "coral-shallows": "coral-compass", "storm-pier": "pier-bell", "lantern-deep": "lantern",
}

POOL_ES = {
    "moss-hollow": "Hondonada Musgosa", "cinder-path": "Senda de Ceniza", "dewdrop-pond": "Estanque de Rocío",
    "coral-shallows": "Bajíos de Coral", "storm-pier": "Muelle Tormenta", "lantern-deep": "Abismo Farol",
    "aurora-peak": "Pico Aurora", "moonlit-grove": "Arboleda Lunar", "comet-field": "Campo de Cometas",
}

# Economy of the pools, by the pool's position over all sets (0 to 8).
# A pool's schedule gives five hits over its packs, a super pack taking two places of it. With the super pack offered
# for a video after every third pack, 45 packs give a new hit every four or five packs opened, and the fifth hit, at the
# pool's last pack, opens the next pool.
PACKS_PER_POOL = 45
REQUIRED_HITS = 5
DUPLICATE_HIT_PROBABILITY = 0.3
def progression_price(i): return 50 if i == 0 else 140 + 5 * i  # the opening minutes rely on 50 for the first
def shop_price(i): return 2 * progression_price(i) + 20
def super_price(i): return 6 * progression_price(i)
WHEEL_POOL = 1  # the lucky-spin wheel opens with the second pool, so its packs bring tickets from then on
EXTRA_CARDS = {  # id: currency, amount
    "Money5": ("Money", 5), "Money10": ("Money", 10), "Money25": ("Money", 25),
    "Gem5": ("Gem", 5), "Gem20": ("Gem", 20), "Ticket1": ("Ticket", 1),
}
PROGRESSION_EXTRAS = {"Money5": 14, "Money10": 6, "Gem5": 2}
SHOP_EXTRAS = {"Money10": 14, "Money25": 6, "Gem5": 4}
SUPER_EXTRAS = {"Gem5": 70, "Gem20": 30, "Money25": 20}
TICKET_WEIGHT = 8
# How many items each pack holds.
PROGRESSION_ITEMS, SHOP_ITEMS, SUPER_ITEMS = 3, 4, 5
# The share of hit packs a player meets: the schedule's five hits over the pool's packs, two numbers a super pack.
SCHEDULED_HITS = 5

# Upgrade tiers by rarity: each adds a share of the base power; the evolving card's last tier evolves.
TIERS = {"rare": 2, "epic": 3, "legendary": 3, "mythic": 4}
TIER_SHARE = 0.08


def guid(kind, key):
    return uuid.uuid5(GUIDS, f"{kind}:{key}").hex


def ref(folder, name):
    return f"ScriptableData/{folder}/{name}"


def colour(hex_text, alpha=1.0):
    h = hex_text.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return {"x": round(r, 4), "y": round(g, 4), "z": round(b, 4), "w": alpha}


def text(table, entry):
    return {"table": table, "entry": entry}


def slug(name):
    return name.lower().replace(" ", "-")


def pool(name):
    return ref("Pools/Battle", name)


def ground(opponent, casting=0, target=0):
    """Selector of one side's ground; states: 0 none, 1 included first, 2 left out."""
    return {"type": "GroundSelector", "opponentSide": opponent, "castingCardState": casting, "targetCardState": target}


def random_cards(opponent, amount, casting=0, target=0):
    return {"type": "RandomCardsSelector", "opponentSide": opponent, "amount": amount, "castingCardState": casting,
            "targetCardState": target}


TARGET = {"type": "TargetCardSelector"}
CASTER = {"type": "CastingCardSelector"}
INCLUDED, EXCLUDED = 1, 2
FREEZE_TINT, DREAM_TINT, STATIC_TINT, POISON_TINT = "#9CD8FF", "#C8B4FF", "#FFF08A", "#A8E890"


def ranged(selector, ball, hit):
    return {"type": "RangedAttackBehaviour", "targetSelector": selector, "fireballPool": pool(ball),
            "hitVfxPool": pool(hit)}


def volley(kind, selector, ball, hit, **numbers):
    return {"type": kind, **numbers, "targetSelector": selector, "fireballPool": pool(ball), "hitVfxPool": pool(hit)}


def heal(kind, selector, **numbers):
    return {"type": kind, "targetSelector": selector, **numbers, "healballPool": pool("HealOrb"),
            "healVfxPool": pool("HealBloom")}


def freeze(selector, tint):
    return {"type": "FreezeBehaviour", "targetSelector": selector, "turnsDuration": 1, "freezeColor": colour(tint),
            "freezeExplosionVfxPool": pool("FrostBlast"), "freezeHitVfxPool": pool("FrostAura")}


# What each ability does in battle: its attack (a melee strike when not given), its extra behaviour and its damage
# modifier. The descriptions above say the same in words.
BEHAVIOURS = {
    "Ripple Shield": {"damageModifier": {"type": "SurviveOnceDamageModifier", "surviveHp": 1,
                                         "poisonSurviveVfx": pool("SurviveFlash")}},
    "Bubble Burst": {"extraBehaviour": volley("EnthusiasticBehaviour", ground(True), "TideBolt", "TideBurst",
                                              damagePowerPercent=0.3)},
    "Tidal Hug": {"extraBehaviour": heal("HealBehaviour", random_cards(False, 1, casting=EXCLUDED),
                                         healPowerPercent=0.2)},
    "Cinder Toss": {"attackBehaviour": ranged(TARGET, "EmberBolt", "EmberBurst")},
    "Warm Glow": {"extraBehaviour": heal("HealBehaviour", ground(False), healPowerPercent=0.1)},
    "Blaze Dash": {},
    "Static Snap": {"extraBehaviour": {
        "type": "ElectrifyBehaviour", "targetSelector": CASTER, "turnsDuration": 1, "damageInitialPowerPercent": 0,
        "electrifiedColor": colour(STATIC_TINT), "electricityExplosionVfxPool": pool("StaticBlast"),
        "electricityDamageVfxPool": pool("StaticAura")}},
    "Zap Relay": {"attackBehaviour": ranged(random_cards(True, 2, target=INCLUDED), "SparkBolt", "SparkBurst")},
    "Thunder Clap": {"attackBehaviour": ranged(ground(True, target=INCLUDED), "SparkBolt", "SparkBurst")},
    "Seed Volley": {"extraBehaviour": volley("SplitDamageAttackBehaviour", ground(True, target=EXCLUDED),
                                             "LeafBolt", "LeafBurst")},
    "Sap Mend": {"extraBehaviour": heal("HealCastBehaviour", random_cards(False, 1, casting=EXCLUDED),
                                        healAllyPowerPercent=0.2, healCasterPowerPercent=0.1)},
    "Bramble Wall": {
        "extraBehaviour": {"type": "PoisonBehaviour", "targetSelector": TARGET, "turnsDuration": 1,
                           "damagePerTurn": 10, "poisonColor": colour(POISON_TINT),
                           "poisonExplosionVfxPool": pool("PoisonBlast"), "poisonDamageVfxPool": pool("PoisonAura")},
        "damageModifier": {"type": "DamageMultiplierModifier", "affectedSide": 0, "multiplier": 0.8}},
    "Shadow Step": {},
    "Night Veil": {"damageModifier": {"type": "DodgeChanceDamageModifier", "dodgeChance": 24,
                                      "shieldVfx": pool("ShieldFlash")}},
    "Lullaby": {"extraBehaviour": freeze(random_cards(True, 1), DREAM_TINT)},
    "Icicle Rain": {"extraBehaviour": volley("HauntingBehaviour", ground(True), "FrostBolt", "FrostBurst",
                                             damageInitialPowerPercent=0.4)},
    "Chill Breeze": {"extraBehaviour": freeze(TARGET, FREEZE_TINT)},
    "Snow Shelter": {"extraBehaviour": heal("InspiringBehaviour", ground(False, casting=EXCLUDED),
                                            healPowerPercent=0.5)},
}


def dictionary(pairs):
    return {"_list": [{"key": k, "value": v} for k, v in pairs]}


class Catalogue:
    def __init__(self, sets):
        self.sets = sorted(sets, key=lambda s: s["order"])
        self.files = {}
        self.strings = {"en": {}, "es": {}}
        self.cards = {}  # id -> source record
        for card_set in self.sets:
            for card in card_set["cards"] + card_set["promoCards"]:
                self.cards[card["id"]] = dict(card, set=card_set["id"])
        self.evolution_of = {c["evolvesFrom"]: c["id"] for c in self.cards.values() if "evolvesFrom" in c}
        self.layout = [self.plan_pools(card_set) for card_set in self.sets]

    def say(self, entry, en, es):
        self.strings["en"][entry] = en
        self.strings["es"][entry] = es

    def write(self, path, record):
        self.files[f"assets/ScriptableData/{path}.json"] = record

    # Which pool each card of a set belongs to, and as what.
    def plan_pools(self, card_set):
        pools = [dict(pool, commons=[], hits=[], specials=[], promos=[]) for pool in card_set["pools"]]
        cards = card_set["cards"]
        commons = [c["id"] for c in cards if c["rarity"] == "common" and "shinyOf" not in c]
        for pool in pools:  # a pool's wrapper shows its hero, so the hero is one of its commons
            if pool["hero"] in commons:
                pool["commons"].append(pool["hero"])
                commons.remove(pool["hero"])
        share = math.ceil((len(commons) + len(pools)) / len(pools))
        for pool in pools:
            while len(pool["commons"]) < share and commons:
                pool["commons"].append(commons.pop(0))
        # Hits grow rarer from pool to pool: rares fill the early pools, legends and myths the last.
        hits = [c for c in cards if c["rarity"] != "common" and "shinyOf" not in c and "evolvesFrom" not in c]
        by_rarity = {r: [c["id"] for c in hits if c["rarity"] == r] for r in ("rare", "epic", "legendary", "mythic")}
        spread = {"rare": (5, 5, 4), "epic": (2, 3, 3), "legendary": (1, 1, 2), "mythic": (0, 0, 2)}
        for rarity, counts in spread.items():
            queue = list(by_rarity[rarity])
            for pool, count in zip(pools, counts):
                pool["hits"] += [queue.pop(0) for _ in range(min(count, len(queue)))]
            pools[-1]["hits"] += queue
        shinies = [c["id"] for c in cards if "shinyOf" in c]
        for pool in pools:
            pool["specials"] = list(shinies)
        promos = [c["id"] for c in card_set["promoCards"]]
        for pool in pools:  # the box's picture shows its hero promo
            pool["promos"].append(pool["promoHero"])
            promos.remove(pool["promoHero"])
        for pool in pools:
            pool["promos"].append(promos.pop(0))
        return pools

    def build(self):
        self.rarities()
        self.battle_types()
        self.abilities()
        self.extra_cards()
        global_index = 0
        level_rows = []
        for set_index, (card_set, pools) in enumerate(zip(self.sets, self.layout)):
            availability = {}
            for pool_index, pool in enumerate(pools):
                self.pool(card_set, pools, pool_index, global_index, availability)
                level_rows += self.levels(pool, global_index, set_index)
                global_index += 1
            for card in card_set["cards"] + card_set["promoCards"]:
                self.card(self.cards[card["id"]], availability.get(card["id"], ([], [])))
            self.card_set(card_set, pools)
        self.root()
        self.level_table(level_rows)
        self.string_tables()
        return self.files

    def rarities(self):
        for key, (index, en, es, tint) in RARITIES.items():
            self.say(f"rarity-{key}", en, es)
            self.write(f"Rarities/{en}", {
                "type": "CardRarityData", "index": index, "displayName": en,
                "badgeImage": f"images/frames/corner_{key}", "badgeMaterial": "ui", "icon": f"images/icons/badge_{key}",
                "color": colour(tint), "defaultMaterial": "card", "shinyMaterial": "card:SHINY",
                "parallax3DMaterial": "card:PARALLAX", "evolutionMaterial": "card:EVOLVED",
                "borderTexture": f"images/frames/frame_{key}"})

    def battle_types(self):
        for key, (en, es, _, _, moves) in ELEMENTS.items():
            self.say(f"element-{key}", en, es)
            at = RING.index(key)
            beaten = [RING[(at + 1) % 6], RING[(at + 2) % 6]]
            for move_en, move_es, _ in moves:
                self.say(f"move-{slug(move_en)}", move_en, move_es)
            self.write(f"BattleTypes/{en}", {
                "type": "BattleTypeData", "title": en, "icon": f"images/icons/element_{key}",
                "winAgainst": [ref("BattleTypes", ELEMENTS[b][0]) for b in beaten],
                "moves": [{"displayName": m, "damage": d} for m, _, d in moves]})

    def abilities(self):
        for name, (es, multiplier, aggressivity, priority, about_en, about_es) in ABILITIES.items():
            key = slug(name)
            self.say(f"ability-{key}", name, es)
            self.say(f"ability-{key}-description", about_en, about_es)
            self.write(f"Abilities/{name}", {
                "type": "TournamentBattleAbility", "guid": guid("ability", key), "displayName": name,
                "description": text("Catalogue", f"ability-{key}-description"),
                "icon": f"images/icons/ability_{ABILITY_GLYPH[name]}",
                "cardPowerValueMultiplier": multiplier, "aggressivity": aggressivity, "targetPriority": priority,
                **BEHAVIOURS[name]})
        for name, es in {**PERK_ABILITIES, **TUTORIAL_ABILITIES}.items():
            self.say(f"ability-{slug(name)}", name, es)

    def extra_cards(self):
        for name, (currency, amount) in EXTRA_CARDS.items():
            self.write(f"ExtraCards/{name}", {
                "type": "CurrencyECData", "guid": guid("extra", name), "cardSpriteReference":
                    f"images/extra_cards/{currency.lower()}", "displayName": f"{amount}",
                "cardColor": colour(RARITIES["rare"][3]), "currency": ref("Currencies", currency), "amount": amount})

    def pool(self, card_set, pools, pool_index, global_index, availability):
        pool = pools[pool_index]
        pid, sid = pool["id"], card_set["id"]
        cards = lambda ids: [ref(f"Cards/{sid}", i) for i in ids]
        for kind in ("hits", "commons", "specials"):
            self.write(f"CardPools/{pid}-{kind}", {"type": "CardPool", "cards": cards(pool[kind])})
        earlier = [ref("CardPools", f"{p['id']}-hits") for p in pools[:pool_index]]
        by_type = dictionary([(0, [ref("CardPools", f"{pid}-hits")]), (1, earlier),
                              (2, [ref("CardPools", f"{pid}-commons")]), (3, [ref("CardPools", f"{pid}-specials")])])
        self.say(f"pool-{pid}", pool["name"], POOL_ES[pid])
        packs = self.packs(card_set, pools, pool_index, global_index)
        gadget = f"{pid}-gadget"
        self.write(f"Gadgets/{gadget}", {"type": "GadgetData", "guid": guid("gadget", pid),
                                         "gadget": f"gadgets/{GADGET_MODELS[pid]}", "boxScale": {"x": 1, "y": 1, "z": 1}})
        self.say(f"box-{pid}", f"{pool['name']} Box", f"Caja de {POOL_ES[pid]}")
        self.write(f"PromoBoxes/{pid}", {
            "type": "PromoBoxData", "guid": guid("box", pid), "displayName": f"{pool['name']} Box",
            "singleCards": cards(pool["promos"]), "gadget": ref("Gadgets", gadget),
            "cardPacks": [ref("Packs", packs["super"])],
            "boxTopTexture": f"images/boxes/{pid}-box", "boxBottomTexture": f"images/boxes/{pid}-box",
            "previewSprite": f"images/boxes/{pid}-box"})
        hits = [self.cards[h] for h in pool["hits"]]
        strongest = sorted(hits, key=lambda c: -c["power"])[:2]
        average = round(sum(self.cards[c]["power"] for c in pool["commons"]) / len(pool["commons"]))
        self.write(f"PackPools/{pid}", {
            "type": "PackPool", "requiredHitsToUnlock": REQUIRED_HITS, "packsAmount": PACKS_PER_POOL,
            "duplicateHitProbability": DUPLICATE_HIT_PROBABILITY, "cardPoolsByType": by_type,
            "progressionPack": ref("Packs", packs["progression"]), "superPack": ref("Packs", packs["super"]),
            "shopPack": ref("Packs", packs["shop"]), "promoBox": ref("PromoBoxes", pid),
            "superHitCards": [{"card": ref(f"Cards/{sid}", c["id"]), "powerDifference": c["power"] - average}
                              for c in strongest],
            "threeCardGameShinyCards": cards([pool["specials"][pool_index % len(pool["specials"])]]),
            "progressionMapBackground": f"images/packs/{pid}", "battleGamePlayMatBackground": f"images/packs/{pid}",
            "progressionMapCheckpointCard": ref(f"Cards/{sid}", pool["hits"][-1])})
        # Where each card of the pool can be found, for the missing-card information.
        def found(card_id, source, *pack_names):
            sources, in_packs = availability.setdefault(card_id, ([], []))
            if source not in sources:
                sources.append(source)
            in_packs += [ref("Packs", p) for p in pack_names if ref("Packs", p) not in in_packs]
        every = (packs["progression"], packs["super"], packs["shop"])
        for card_id in pool["hits"] + pool["commons"]:
            found(card_id, 0, *every)
        for earlier_pool in pools[:pool_index]:
            for card_id in earlier_pool["hits"]:
                found(card_id, 0, *every)
        for card_id in pool["specials"]:
            found(card_id, 0, packs["super"])
        found(pool["specials"][pool_index % len(pool["specials"])], 4)
        for card_id in pool["promos"]:
            found(card_id, 1)
        for card_id in pool["hits"]:
            if card_id in self.evolution_of:
                found(self.evolution_of[card_id], 6)

    def packs(self, card_set, pools, pool_index, global_index):
        pool = pools[pool_index]
        pid = pool["id"]
        tickets = {"Ticket1": TICKET_WEIGHT} if global_index >= WHEEL_POOL else {}
        hit_share = SCHEDULED_HITS / PACKS_PER_POOL
        kinds = {
            "progression": ("ProgressionPackVariant", progression_price(global_index), PROGRESSION_ITEMS,
                            PROGRESSION_EXTRAS | tickets, "Pack", "Sobre", hit_share),
            "shop": ("ShopPackVariant", shop_price(global_index), SHOP_ITEMS, SHOP_EXTRAS | tickets,
                     "Shop Pack", "Sobre de Tienda", 0.2),
            "super": ("SuperPackVariant", super_price(global_index), SUPER_ITEMS, SUPER_EXTRAS,
                      "Super Pack", "Sobre Súper", min(1.0, 2 * hit_share)),
        }
        names = {}
        for kind, (variant, price, items, extras, en, es, hit_chance) in kinds.items():
            name = f"{pid}-{kind}"
            names[kind] = name
            self.say(f"pack-{name}", f"{pool['name']} {en}", f"{es} de {POOL_ES[pid]}")
            self.write(f"Packs/{name}", {
                "type": "CardPackData", "guid": guid("pack", name), "displayName": text("Catalogue", f"pack-{name}"),
                "price": price, "cardsAmount": items, "variant": {"type": variant},
                "extraCardsDropRates": dictionary([(ref("ExtraCards", e), w) for e, w in extras.items()]),
                "Graphics": {"PackTexture": f"images/packs/{pid}", "BoxTexture": f"images/boxes/{pid}-box",
                             "Icon": f"images/packs/{pid}", "ItemFrameColor": colour(pool["print"][1]),
                             "PreviewImage": f"images/packs/{pid}"},
                "dropInfos": dictionary(self.odds(pools, pool_index, kind, items, extras, hit_chance))})
        return names

    def odds(self, pools, pool_index, kind, items, extras, hit_chance):
        """The odds a new player of the pool meets, per rarity: the guaranteed count and the percent chance of at
        least one, worked out from the recipe the pack runs (the content check measures them against the real draws)."""
        pool = pools[pool_index]
        rarity = lambda ids: [self.cards[i]["rarity"] for i in ids]
        share = lambda ids, r: rarity(ids).count(r) / len(ids) if ids else 0
        earlier = [h for p in pools[:pool_index] for h in p["hits"]]
        # Not a hit: a duplicate hit (none owned yet, so a common), else one in ten a new earlier hit.
        previous = (1 - hit_chance) * (1 - DUPLICATE_HIT_PROBABILITY) * 0.1 if earlier else 0
        chance = {}
        for r in ("rare", "epic", "legendary", "mythic"):
            p = hit_chance * share(pool["hits"], r) + previous * share(earlier, r)
            if kind == "super":
                p = 1 - (1 - p) * (1 - share(pool["specials"], r))
            chance[r] = p
        # Commons fill what the hit, the special and the extra card leave.
        commons = items - 2 - (1 if kind == "super" else 0)
        rows = [(ref("Rarities", "Common"), {"minDropAmount": commons, "dropChance": 100})]
        for r, p in chance.items():
            if p > 0:
                rows.append((ref("Rarities", RARITIES[r][1]), {"minDropAmount": 0, "dropChance": max(1, round(100 * p))}))
        return rows

    def card(self, card, availability):
        cid, sid = card["id"], card["set"]
        title_en = card["name"]
        title_es = f"{self.cards[card['shinyOf']]['name']} Destello" if "shinyOf" in card else title_en
        self.say(f"card-{cid}", title_en, title_es)
        element = ELEMENTS[card["element"]]
        layered = card.get("parallax") or "evolvesFrom" in card
        art = f"images/cards/{sid}/{cid}"
        record = {
            "type": "CardData", "guid": guid("card", cid),
            "packsAvailability": availability[1], "availabilities": availability[0],
            "cardName": title_en, "rarity": ref("Rarities", RARITIES[card["rarity"]][1]),
            "cardSpriteReference": art, "battleType": ref("BattleTypes", element[0]),
            "cardColor": colour(element[3]), "colorCategory": element[2],
            "variant": 1 if "shinyOf" in card else 2 if card.get("parallax") else 0,
        }
        if "shinyOf" in card:  # the foil's strength and bands, spread from the id so no two shinies shine alike
            seed = int(guid("shiny", cid)[:8], 16)
            record["shinyValue1"] = round(0.35 + (seed % 1000) / 1000 * 0.15, 3)
            record["shinyValue2"] = round(((seed // 1000) % 1000) / 1000 * 0.5, 3)
        if layered:
            record["parallaxBackgroundSprite"] = f"{art}_back"
            record["overlaySpriteReference"] = f"{art}_front"
        if card.get("parallax"):
            record["parallax3DSprite"] = f"{art}_front"
        record["baseRealPower"] = card["power"]
        record["ability"] = ref("Abilities", card["ability"])
        tiers = TIERS.get(card["rarity"], 0) if self.is_hit(cid) else 0
        if tiers:
            step = max(1, round(card["power"] * TIER_SHARE))
            record["upgradeTiers"] = [{"realPowerIncrement": step} for _ in range(tiers)]
            if cid in self.evolution_of:
                record["upgradeTiers"][-1] |= {"evolve": True,
                                               "evolutionCard": ref(f"Cards/{sid}", self.evolution_of[cid])}
        if "evolvesFrom" in card:
            record["previousEvolutionCard"] = ref(f"Cards/{sid}", card["evolvesFrom"])
        self.write(f"Cards/{sid}/{cid}", record)

    def is_hit(self, cid):
        return any(cid in pool["hits"] for pools in self.layout for pool in pools)

    def card_set(self, card_set, pools):
        sid = card_set["id"]
        self.say(f"set-{sid}", card_set["name"], SET_ES[sid])
        self.write(f"Sets/{card_set['name']}", {
            "type": "CardSet", "displayName": text("Catalogue", f"set-{sid}"),
            "cards": [ref(f"Cards/{sid}", c["id"]) for c in card_set["cards"]],
            "gadgets": [ref("Gadgets", f"{p['id']}-gadget") for p in pools],
            "promoCards": [ref(f"Cards/{sid}", c["id"]) for c in card_set["promoCards"]],
            "packPools": [ref("PackPools", p["id"]) for p in pools],
            "Graphics": {"SetImage": f"images/binders/{sid}", "SetUnlockedPopupImage": f"images/binders/{sid}",
                         "BinderCoverMaterial": "standard", "WallMaterial": "standard",
                         "binderPageStyles": [
                             {"pagesAmount": 3, "textColor": colour("#FFF4DC")},
                             {"pagesAmount": 2, "textColor": colour(card_set["cover"][2])},
                             {"pagesAmount": 2, "textColor": colour("#FFD23F")}]}})

    def root(self):
        self.write("Global Data", {
            "type": "GlobalData", "buildNumber": "1",
            "sets": [ref("Sets", s["name"]) for s in self.sets],
            "promoCardRarity": ref("Rarities", "Promo"), "commonCardRarity": ref("Rarities", "Common")})

    def levels(self, pool, global_index, set_index):
        """Four levels a pool, each a quarter of it long; experience asked grows with the level."""
        rows = []
        for step in range(4):
            pack_index = (step + 1) * PACKS_PER_POOL // 4 - 1
            level = 4 * global_index + step
            rows.append({"packId": {"packPool": ref("PackPools", pool["id"]), "packIndex": pack_index},
                         "experienceToLevelUp": 100 + 25 * level, "rewardedGems": 5 + 5 * set_index})
        return rows

    def level_table(self, rows):
        # The last row is the top level: it is reached and never left.
        rows[-1]["experienceToLevelUp"] = rows[-2]["experienceToLevelUp"]
        rows[-1]["rewardedGems"] = 0
        self.write("Player Level Progression", {
            "type": "PlayerLevelProgressionData", "cardsExperienceMultiplierIncrementPerSet": 0.5,
            "cardsExperienceMultiplierIncrementPerShopRow": 0.1, "levels": rows})

    def string_tables(self):
        for language, table in self.strings.items():
            self.files[f"assets/l10n/{language}/Catalogue.json"] = dict(sorted(table.items()))


def render(record):
    return json.dumps(record, indent=2, ensure_ascii=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when the checked-in files are stale")
    args = parser.parse_args()
    sets = [json.loads(p.read_text()) for p in sorted((ROOT / "art/creatures/sets").glob("*.json"))]
    files = Catalogue(sets).build()
    owned = [ROOT / "assets/ScriptableData" / d for d in
             ("Cards", "CardPools", "PackPools", "Packs", "PromoBoxes", "Gadgets", "Sets", "Rarities", "BattleTypes",
              "Abilities", "ExtraCards")]
    stale = [str(p.relative_to(ROOT)) for d in owned if d.exists() for p in d.rglob("*.json")
             if str(p.relative_to(ROOT)) not in files]
    changed = [path for path, record in files.items()
               if not (ROOT / path).exists() or (ROOT / path).read_text() != render(record)]
    if args.check:
        for path in changed + stale:
            print(f"{path} is not what tools/content/make_catalogue.py writes; run it", file=sys.stderr)
        return 1 if changed or stale else 0
    for path in stale:
        (ROOT / path).unlink()
    for path in changed:
        (ROOT / path).parent.mkdir(parents=True, exist_ok=True)
        (ROOT / path).write_text(render(files[path]))
    print(f"{len(files)} files, {len(changed)} written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
