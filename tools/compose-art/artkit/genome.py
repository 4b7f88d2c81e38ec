"""What a creature is made of. Authored fields win; a generator seeded by the card's id fills the rest, and
re-rolls a filled part until the silhouette is new within its plan, so adding a card never changes another."""
import hashlib
import random
from dataclasses import dataclass, field, replace

from . import palette
from .parts import MARKINGS, MOUTHS
from .plans import PLANS

EYES = ("round", "wink", "lashed", "sleepy")


@dataclass(frozen=True)
class Genome:
    plan: str
    ears: str
    tail: str
    form: int
    marking: str
    eyes: str
    mouth: str
    palette: dict = field(hash=False, compare=False)
    stage: int = 1
    shiny: bool = False
    muzzle: bool = False
    seed: str = ""

    @property
    def grow(self):
        return 1.0 + 0.28 * (self.stage - 1)

    @property
    def silhouette(self):
        return (self.plan, self.ears, self.tail, self.form, self.stage)

    def r(self, key):
        h = hashlib.sha256(f"{self.seed}/{key}".encode()).digest()
        return int.from_bytes(h[:4], "big") / 2**32

    def with_ears(self, ears):
        return replace(self, ears=ears)

    def with_muzzle(self, muzzle):
        return replace(self, muzzle=muzzle)


class Breeder:
    """Fills and checks genomes for one whole catalogue, in authored order."""

    def __init__(self):
        self._taken = {}
        self._by_id = {}

    def breed(self, card):
        cid = card["id"]
        if "evolvesFrom" in card or "shinyOf" in card:
            source = self._by_id[card.get("evolvesFrom") or card["shinyOf"]]
            g = replace(source, seed=cid)
            if "evolvesFrom" in card:
                g = replace(g, stage=source.stage + 1)
            else:
                g = replace(g, shiny=True, palette=palette.shiny(source.palette) | {"iris": "#FF5FB8"})
            g = self._override(g, card)
            if "evolvesFrom" in card:
                self._claim(g, cid)
            self._by_id[cid] = g
            return g
        rng = random.Random(hashlib.sha256(cid.encode()).hexdigest())
        plan = card["plan"]
        if plan not in PLANS:
            raise ValueError(f"{cid}: unknown body plan '{plan}'")
        _, ears, tails, forms = PLANS[plan]
        pal = palette.make(card["element"], rng.randrange(6), rng.uniform(-1, 1))
        pal["iris"] = palette.shift(pal["accent"], dl=-0.05)
        for _ in range(200):
            g = Genome(plan=plan, ears=card.get("ears", rng.choice(ears)), tail=card.get("tail", rng.choice(tails)),
                       form=card.get("form", rng.randrange(forms)), marking=card.get("marking", rng.choice(MARKINGS)),
                       eyes=card.get("eyes", rng.choice(EYES)), mouth=card.get("mouth", rng.choice(MOUTHS)),
                       palette=pal | card.get("palette", {}), seed=cid)
            if g.silhouette not in self._taken:
                break
            if all(k in card for k in ("ears", "tail", "form")):
                break
        self._claim(g, cid)
        self._by_id[cid] = g
        return g

    def _override(self, g, card):
        keep = {k: card[k] for k in ("ears", "tail", "form", "marking", "eyes", "mouth") if k in card}
        g = replace(g, **keep)
        if "palette" in card:
            g = replace(g, palette=g.palette | card["palette"])
        return g

    def _claim(self, g, cid):
        other = self._taken.get(g.silhouette)
        if other:
            raise ValueError(f"{cid} repeats the silhouette of {other}: {g.silhouette}")
        self._taken[g.silhouette] = cid
