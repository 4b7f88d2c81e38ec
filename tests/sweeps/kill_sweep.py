#!/usr/bin/env python3
"""Kills the game at frames spread over a stretch of play, starts it again and plays on to the same point, then checks
that the saved collection, Money and experience are those of a run that was never killed: nothing lost, nothing
paid twice.

A sweep names the save it starts from, the commands that lead into the stretch and those that play through it, and
how a restarted game plays on from wherever it stands. Every run has the same seed, so the game decides the same
packs; a restart reads the contents that were saved with them."""
import argparse
import shutil
import sys
import tempfile
from pathlib import Path

from sweep_pilot import Pilot, play_until_killed

COMPARED = [("CollectionData.dat", "/cards"), ("CollectionData.dat", "/newCards"), ("CollectionData.dat", "/gadgets"),
            ("CollectionData.dat", "/promoBoxSave"), ("PlayerData.dat", "/currenciesDict"),
            ("PlayerData.dat", "/experience")]


def resume_pack(pilot, reference):
    # A restart in the pack opening opens the same pack again; anywhere else the pack is committed.
    if pilot.saved("PlayerData.dat", "gameLoopPhase") == 1:
        pilot.run("bot packs 1")


def resume_page_gift(pilot, reference):
    # Until the gift's pack is decided the album goes on to it; once decided it opens; once committed, all is done.
    decided = pilot.saved("CollectionData.dat", "hitTimelineCounter", 0) > reference["counter"]
    if pilot.saved("PlayerData.dat", "gameLoopPhase") == 1 or not decided:
        pilot.run("bot packs 1")


def resume_promo_box(pilot, reference):
    # While a box is open the game comes back into it, whatever item was being opened.
    if pilot.saved("PlayerData.dat", "gameLoopPhase") == 4:
        pilot.run("bot boxes 1")


def resume_level(pilot, reference):
    # A level writes nothing until it finishes: a restart before that plays a level again from the shop.
    if pilot.saved("MinigamesData.dat", "levelTotal", 0) == reference["levels"]:
        for line in ["until state ShopState", "wait 3", "bot levels 1"]:
            pilot.run(line)


SWEEPS = {
    # From the purchase to the offer of the next pack: the tear, the cards, the commit.
    "pack": {
        "saves": [],
        "before": ["until state ShopState", "wait 3", "tap BuyButton", "wait 0.1"],
        "through": ["bot packs 1"],
        "resume": resume_pack,
    },
    # The last card of page 1 pushed into its sleeve, the page's gift pack decided, shown, opened and committed.
    "page-gift": {
        "saves": ["PlayerData.dat=album_player.json", "CollectionData.dat=album_gift_collection.json"],
        "before": ["until log StartSleeveGame", "wait 0.8"],
        "through": ["bot packs 1"],
        "resume": resume_page_gift,
    },
    # A claimed box from its plastic to its last item: its pack, its cards, its gadget on the shelf.
    "promo-box": {
        "saves": ["PlayerData.dat=promo_box_player.json", "CollectionData.dat=promo_box_claimed.json"],
        "before": ["until state PromoBoxState", "wait 2"],
        "through": ["bot boxes 1"],
        "resume": resume_promo_box,
    },
    # A late card-jam level from the play button to its end: its prize steps, its triples, its finish.
    "card-jam": {
        "saves": ["PlayerData.dat=short_of_a_pack_player.json", "MinigamesData.dat=card_jam_late_minigames.json"],
        "before": ["until state ShopState", "wait 3", "tap PlayButton", "until state CardJamGameState"],
        "through": ["bot levels 1"],
        "resume": resume_level,
    },
}


def values(pilot):
    pilot.run("wait 0.2")
    return [pilot.run(f"dump {file} {pointer}")[0] for file, pointer in COMPARED]


def reference(pilot_path, folder, sweep):
    pilot = Pilot(pilot_path, folder / "reference", sweep["saves"])
    for line in sweep["before"]:
        pilot.run(line)
    start = pilot.frame
    counter = pilot.saved("CollectionData.dat", "hitTimelineCounter", 0)
    levels = pilot.saved("MinigamesData.dat", "levelTotal", 0)
    for line in sweep["through"]:
        pilot.run(line)
    found = {"start": start, "end": pilot.frame, "counter": counter, "levels": levels, "values": values(pilot)}
    pilot.close()
    return found


def killed_and_resumed(pilot_path, data, kill_at, sweep, wanted):
    play_until_killed(pilot_path, data, sweep["before"] + sweep["through"], kill_at, saves=sweep["saves"])
    # The restarted game starts from the files the kill left, not from the prepared save.
    pilot = Pilot(pilot_path, data)
    pilot.run("wait 2")
    phase = pilot.saved("PlayerData.dat", "gameLoopPhase")
    sweep["resume"](pilot, wanted)
    found = values(pilot)
    pilot.close()
    return phase, found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("sweep", choices=SWEEPS)
    parser.add_argument("--kills", type=int, default=10, help="how many kill frames to spread over the stretch")
    arguments = parser.parse_args()
    sweep = SWEEPS[arguments.sweep]
    folder = Path(tempfile.mkdtemp(prefix=f"sweep-{arguments.sweep}-"))
    try:
        wanted = reference(arguments.pilot, folder, sweep)
        start, end = wanted["start"], wanted["end"]
        print(f"{arguments.sweep}: frames {start} to {end}")
        faults = 0
        for i in range(arguments.kills):
            kill_at = start + 1 + (end - start - 1) * i // max(1, arguments.kills - 1)
            phase, found = killed_and_resumed(arguments.pilot, folder / f"kill-{kill_at}", kill_at, sweep, wanted)
            wrong = [f"{file}{pointer}" for (file, pointer), a, b in zip(COMPARED, wanted["values"], found) if a != b]
            print(f"kill at {kill_at} (phase {phase}): " + ("same" if not wrong else "differs in " + ", ".join(wrong)))
            faults += bool(wrong)
        return 1 if faults else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
