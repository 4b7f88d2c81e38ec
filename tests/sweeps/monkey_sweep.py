#!/usr/bin/env python3
"""Lets the monkey loose, random taps and drags, on early, middle and late saves, with a seed for each run; then
the bot must be able to go on and open a pack, and no error may be logged. A run that leaves the bot stuck is a
soft-lock: the picture the bot was looking at is kept beside the report."""
import argparse
import shutil
import sys
from pathlib import Path

from sweep_pilot import Pilot, SweepFolder

SAVES = {
    # A fresh install, in its first tutorial.
    "early": [],
    # A collector with a full first set, a road veteran and the first tournament open.
    "middle": ["PlayerData.dat=collector_player.json", "CollectionData.dat=collector_collection.json",
               "TrophyRoad.dat=road_veteran_trophy_road.json", "GameEvents.dat=first_tournament_open_events.json"],
    # A star of the road with tournaments behind them and rich enough for the shop.
    "late": ["PlayerData.dat=star_player.json", "CollectionData.dat=collector_collection.json",
             "TournamentsSave.dat=tourney_veteran_tournaments.json", "GameEvents.dat=sprout_cup_done_events.json",
             "TrophyRoad.dat=star_trophy_road.json"],
}


def run(pilot_path, folder, save, seed, seconds):
    """The fault of one run, or None."""
    data = folder / f"{save}-{seed}"
    pilot = Pilot(pilot_path, data, SAVES[save], seed=seed, log=folder / f"{save}-{seed}.log", log_level="warning")
    try:
        pilot.run("wait 3")
        pilot.run(f"monkey {seconds}")
        # Whatever the monkey left on screen, the bot finishes it and goes on to a pack.
        pilot.run("bot packs 1")
        pilot.close()
    except RuntimeError as fault:
        pilot.ended()
        stuck = data / "bot-stuck.png"
        if stuck.exists():
            shutil.copy(stuck, Path.cwd() / f"monkey-stuck-{save}-{seed}.png")
        return str(fault)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("--saves", nargs="+", default=list(SAVES), choices=list(SAVES))
    parser.add_argument("--seeds", type=int, default=2, help="how many seeded runs from each save")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--seconds", type=int, default=30, help="how long the monkey plays in each run")
    arguments = parser.parse_args()
    with SweepFolder("sweep-monkey-", "the runs' data folders and logs") as sweep:
        for save in arguments.saves:
            for seed in range(arguments.first_seed, arguments.first_seed + arguments.seeds):
                fault = run(arguments.pilot, sweep.path, save, seed, arguments.seconds)
                print(f"{save}, seed {seed}: " + (fault or "the bot goes on"), flush=True)
                sweep.failed += fault is not None
    return sweep.status()


if __name__ == "__main__":
    sys.exit(main())
