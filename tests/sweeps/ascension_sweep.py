#!/usr/bin/env python3
"""Plays whole ascension runs by the bot, killing the game at frames spread over a run and starting it again, and
checks that each run ends once, with a card switch and a perk taken, and pays its final reward exactly once: the
run resumes from its save wherever it was stopped, and opening the tab after the run pays nothing again."""
import argparse
import shutil
import sys
import tempfile
from pathlib import Path

from sweep_pilot import Pilot

PREPARED = ["PlayerData.dat=ascension_player.json", "CollectionData.dat=collector_collection.json",
            "TournamentsSave.dat=tourney_veteran_tournaments.json"]
PAID = "[ASCENSION] Final reward module"
SWITCHED = "[ASCENSION] Switched"
PERK = "[ASCENSION] Perk taken"


def ascension(pilot, key):
    return pilot.saved("AscensionSave.dat", key)


def count(log, text):
    return sum(text in line for line in Path(log).read_text().splitlines())


def play_run(pilot_path, folder, kill_at):
    """A run from the unlock to its chest, killed once at `kill_at` (none: never), then opened again after it."""
    folder.mkdir(parents=True, exist_ok=True)
    data, log = folder / "data", folder / "game.log"
    pilot = Pilot(pilot_path, data, PREPARED, kill_at, log, log_level="info")
    start = end = 0
    # After the bot has seen the reward paid, the chest's presentation plays on for a while.
    for line in ["until state ShopState", "wait 2", "bot ascensions 1", "wait 6"]:
        if pilot.run(line) is None:
            break
        if line == "wait 2":
            start = pilot.frame
        if line.startswith("bot"):
            end = pilot.frame
    pilot.ended()
    # The restarted game reads the files the kill left; it plays on only while the run is still bought.
    pilot = Pilot(pilot_path, data, log=log, log_level="info")
    pilot.run("until state ShopState")
    pilot.run("wait 2")
    if ascension(pilot, "bought"):
        pilot.run("bot ascensions 1")
        pilot.run("wait 2")
    pilot.close()
    # Opening the tab once the run is over offers a new run and pays nothing more.
    pilot = Pilot(pilot_path, data, log=log, log_level="info")
    pilot.run("until state ShopState")
    pilot.run("wait 2")
    pilot.run("tap 0.9 0.042")
    pilot.run("wait 3")
    buttons = pilot.run("buttons")
    state = {key: ascension(pilot, key) for key in ["bought", "matchIdx", "perks", "firstPurchase"]}
    pilot.close()
    faults = []
    if count(log, PAID) != 1:
        faults.append(f"final reward paid {count(log, PAID)} times")
    if count(log, SWITCHED) < 1 or count(log, PERK) < 1:
        faults.append(f"{count(log, SWITCHED)} switches and {count(log, PERK)} perks taken")
    if state["bought"] or state["matchIdx"] != 5 or not state["perks"] or not state["firstPurchase"]:
        faults.append(f"the save after the run: {state}")
    if not any(line.startswith("AscensionBuyButton") for line in buttons):
        faults.append("no new run offered after the run")
    return start, end, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("--kills", type=int, default=4, help="how many kill frames to spread over the run")
    parser.add_argument("--keep", action="store_true", help="keep the runs' folders and logs")
    arguments = parser.parse_args()
    folder = Path(tempfile.mkdtemp(prefix="sweep-ascension-"))
    try:
        start, end, faults = play_run(arguments.pilot, folder / "reference", None)
        print(f"ascension: a run from frame {start} to {end}: " + ("; ".join(faults) or "paid once"))
        failed = bool(faults)
        # Spread over the run, and twice around its payment: just before it, and as the chest plays.
        kills = [start + (end - start) * (i + 1) // (arguments.kills + 1) for i in range(arguments.kills)]
        for kill_at in kills + [end - 20, end + 90]:
            _, _, faults = play_run(arguments.pilot, folder / f"kill-{kill_at}", kill_at)
            print(f"kill at {kill_at}: " + ("; ".join(faults) or "paid once"))
            failed |= bool(faults)
        return 1 if failed else 0
    finally:
        if not arguments.keep: shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
