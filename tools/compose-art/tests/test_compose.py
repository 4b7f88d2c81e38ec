"""The composer's promises: every card its own silhouette, evolutions and shinies that keep their face,
pictures whose references all resolve, and files left alone when nothing changed."""
import copy
import os
import pathlib
import re
import tempfile
import unittest

import compose_art
from artkit.defs import Defs
from artkit.genome import Breeder

ROOT = pathlib.Path(__file__).resolve().parents[3]
SETS = ROOT / "art/creatures/sets"
DEFS = ROOT / "art/creatures/look_defs.svg"


def card(cid, plan="bear", **fields):
    return {"id": cid, "name": cid, "plan": plan, "element": "leaf", "rarity": "common"} | fields


class Catalogue(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sets = compose_art.load_sets(SETS)
        cls.files = compose_art.compose(cls.sets, Defs(DEFS))

    def test_sets_hold_63_cards_with_unique_ids_and_names(self):
        ids, names = set(), set()
        for card_set in self.sets:
            self.assertEqual(63, len(card_set["cards"]), card_set["id"])
            for c in card_set["cards"] + card_set["promoCards"]:
                self.assertNotIn(c["id"], ids)
                self.assertNotIn(c["name"].lower(), names)
                ids.add(c["id"])
                names.add(c["name"].lower())

    def test_each_set_has_every_element_and_rarity_and_every_variant(self):
        for card_set in self.sets:
            cards = card_set["cards"]
            self.assertEqual({"tide", "ember", "spark", "leaf", "shade", "frost"}, {c["element"] for c in cards})
            self.assertEqual({"common", "rare", "epic", "legendary", "mythic"}, {c["rarity"] for c in cards})
            self.assertTrue({"promo"} == {c["rarity"] for c in card_set["promoCards"]})
            for flag in ("evolvesFrom", "shinyOf", "parallax"):
                self.assertTrue(any(flag in c for c in cards), f"{card_set['id']} has no {flag}")

    def test_evolutions_grow_from_a_card_of_their_own_set(self):
        for card_set in self.sets:
            ids = {c["id"] for c in card_set["cards"]}
            for c in card_set["cards"]:
                if "evolvesFrom" in c:
                    self.assertIn(c["evolvesFrom"], ids)

    def test_every_reference_in_every_picture_resolves(self):
        for path, text in self.files.items():
            defined = set(re.findall(r'id="([\w-]+)"', text))
            used = set(re.findall(r'(?:href="#|url\(#)([\w-]+)', text))
            self.assertEqual(set(), used - defined, path)

    def test_layered_cards_have_both_layers(self):
        for card_set in self.sets:
            for c in card_set["cards"]:
                base = f"images/cards/{card_set['id']}/{c['id']}"
                self.assertIn(f"{base}.svg", self.files)
                if c.get("parallax") or "evolvesFrom" in c:
                    self.assertIn(f"{base}_back.svg", self.files)
                    self.assertIn(f"{base}_front.svg", self.files)

    def test_every_pool_has_a_pack_and_a_promo_box(self):
        for card_set in self.sets:
            self.assertEqual(3, len(card_set["pools"]))
            for pool in card_set["pools"]:
                self.assertIn(f"images/packs/{pool['id']}.svg", self.files)
                self.assertIn(f"images/boxes/{pool['id']}-box.svg", self.files)

    def test_a_language_that_names_a_pool_differently_gets_its_own_pack_box_and_cover(self):
        pool = self.sets[0]["pools"][0]
        set_id = self.sets[0]["id"]
        names = {"es": {f"pool-{pool['id']}": "Hondonada de los Musgos Largos"},
                 "fr": {f"pool-{pool['id']}": pool["name"]}}
        files = compose_art.compose(self.sets, Defs(DEFS), names)
        pack = files[f"localized/es/images/packs/{pool['id']}.svg"]
        self.assertIn("HONDONADA DE LOS MUSGOS LARGOS", pack)
        size = float(re.search(r'font-size="([\d.]+)"[^>]*>HONDONADA', pack).group(1))
        self.assertLessEqual(size * 0.75 * len("HONDONADA DE LOS MUSGOS LARGOS"), 181, "the long name keeps a margin")
        self.assertIn(f"localized/es/images/boxes/{pool['id']}-box.svg", files)
        self.assertIn(f"localized/es/images/binders/{set_id}.svg", files)
        self.assertFalse([f for f in files if f.startswith("localized/fr/")], "the same names need no copy")
        self.assertEqual(files[f"images/packs/{pool['id']}.svg"], self.files[f"images/packs/{pool['id']}.svg"])


class Genomes(unittest.TestCase):
    def test_a_repeated_silhouette_is_refused(self):
        breeder = Breeder()
        breeder.breed(card("a", ears="round", tail="stub", form=0))
        with self.assertRaisesRegex(ValueError, "repeats the silhouette of a"):
            breeder.breed(card("b", ears="round", tail="stub", form=0))

    def test_generated_parts_avoid_taken_silhouettes(self):
        breeder = Breeder()
        shapes = {breeder.breed(card(f"c{i}", plan="moth")).silhouette for i in range(12)}
        self.assertEqual(12, len(shapes))

    def test_an_evolution_keeps_its_face_and_grows(self):
        breeder = Breeder()
        young = breeder.breed(card("young", plan="rabbit"))
        grown = breeder.breed(card("grown", plan="rabbit", evolvesFrom="young"))
        self.assertEqual((young.eyes, young.mouth, young.palette), (grown.eyes, grown.mouth, grown.palette))
        self.assertEqual(young.stage + 1, grown.stage)
        self.assertGreater(grown.grow, young.grow)

    def test_a_shiny_keeps_the_shape_and_changes_the_coat(self):
        breeder = Breeder()
        plain = breeder.breed(card("plain", plan="frog"))
        shiny = breeder.breed(card("shiny", plan="frog", shinyOf="plain"))
        self.assertEqual(plain.silhouette, shiny.silhouette)
        self.assertNotEqual(plain.palette["base"], shiny.palette["base"])
        self.assertTrue(shiny.shiny)

    def test_an_unknown_plan_is_named(self):
        with self.assertRaisesRegex(ValueError, "unknown body plan 'teapot'"):
            Breeder().breed(card("x", plan="teapot"))

    def test_adding_a_card_changes_no_other(self):
        first, second = Breeder(), Breeder()
        cards = [card(f"k{i}", plan="golem") for i in range(5)]
        before = [first.breed(copy.deepcopy(c)) for c in cards]
        after = [second.breed(copy.deepcopy(c)) for c in cards + [card("new", plan="golem")]][:5]
        self.assertEqual([g.silhouette for g in before], [g.silhouette for g in after])


class Writing(unittest.TestCase):
    def test_an_unchanged_picture_is_not_rewritten(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "a/b.svg"
            self.assertTrue(compose_art.write_if_changed(path, "<svg/>"))
            os.utime(path, (1, 1))
            self.assertFalse(compose_art.write_if_changed(path, "<svg/>"))
            self.assertEqual(1, path.stat().st_mtime)
            self.assertTrue(compose_art.write_if_changed(path, "<svg></svg>"))

    def test_defs_bring_what_they_use_and_nothing_else(self):
        text = Defs(DEFS).needed('<use href="#icon-tide"/>')
        self.assertIn('id="glyph-tide"', text)
        self.assertNotIn('id="icon-ember"', text)


if __name__ == "__main__":
    unittest.main()
