#!/usr/bin/env python3
"""Plays each rewarded-video placement to its ad page and ends the video each way a video can end: granted (the
reward granted, then the page closed), closed before the reward, or failed to show; and plays on with no video to be
had at all (gone). The placement pays exactly once when granted and never otherwise, what it pays shows in the save,
and the bot goes on afterwards: no outcome strands the player."""
import argparse
import json
import shutil
import sys
import tempfile
from pathlib import Path

from sweep_pilot import Pilot

ROAD = ["PlayerData.dat=challenger_poor_player.json", "CollectionData.dat=collector_collection.json",
        "TournamentsSave.dat=tourney_veteran_tournaments.json", "GameEvents.dat=sprout_cup_done_events.json",
        "TrophyRoad.dat=challenge_video_trophy_road.json"]
PAGE = "grant-reward-button"

# Each placement: the save and seed it is reached from, the lines that bring its ad page up, what it pays (a saved
# value that a granted video changes and no other outcome does) and the goal the bot goes on with afterwards.
PLACEMENTS = {
    "DoubleReward": {
        "seed": 3, "saves": [],
        "lead": ["until state ShopState", f"bot videos 1 until visible {PAGE}"],
        "pays": ("PlayerData.dat", "/currenciesDict/_list/0/value"),
        "then": "bot packs 1",
    },
    "GetFreePack": {
        "seed": 3, "saves": ["PlayerData.dat=short_of_a_pack_player.json"],
        "lead": ["until state ShopState", "bot packs 8 until visible FreePackButton", "wait 1", "tap FreePackButton",
                 f"until visible {PAGE}"],
        "pays": ("CollectionData.dat", "/hitTimelineCounter"),
        "then": "bot packs 1",
    },
    "GetSuperPack": {
        "seed": 3, "saves": [],
        "lead": ["until state ShopState", "bot packs 3", f"bot videos 1 until visible {PAGE}"],
        "pays": ("CollectionData.dat", "/currentPackCards"),
        "then": "bot packs 1",
    },
    "IAPRVTimerButton": {
        "seed": 3, "saves": ["PlayerData.dat=shopper_player.json"],
        "lead": ["until state ShopState", "wait 2", "tap 0.100 0.042", "wait 3", "tap IAP-gems-video",
                 f"until visible {PAGE}"],
        "pays": ("PlayerData.dat", "/currenciesDict"),
        "then": "bot packs 1",
    },
    # Another card turned over in the three-card game shows in nothing saved until the game ends: the paid line is
    # the whole check.
    "ThreeCardRevealAnotherCard": {
        "seed": 8, "saves": [],
        "lead": ["until state ShopState", "bot roadMatches 3 until visible RetryButton", "wait 1", "tap RetryButton",
                 f"until visible {PAGE}"],
        "pays": None,
        "then": "bot roadMatches 1",
    },
    "TrophyRoadChallengeMatch": {
        "seed": 5, "saves": ROAD,
        "lead": ["until state ShopState", "wait 2", "tap 0.700 0.042", "wait 3", "tap NextMatchButton",
                 "until visible ConfirmButton", "wait 1", "tap ConfirmButton", f"until visible {PAGE}"],
        "pays": ("TrophyRoad.dat", "/challengeMatchBought"),
        "then": "bot roadMatches 1",
    },
}
def granted(pilot):
    pilot.run(f"tap {PAGE}")
    pilot.run("wait 0.5")
    # A page may close itself once it has paid.
    if any(line.startswith("close-button ") for line in pilot.run("buttons")):
        pilot.run("tap close-button")


OUTCOMES = {
    "granted": granted,
    "closed": lambda pilot: pilot.run("tap close-button"),
    "failed": lambda pilot: pilot.run("tap fail-to-show-button"),
}
# The stand-in ad network with no ad to fill any unit: no video can be had.
NO_FILL = {"initSeconds": 0.5, "default": {"fill": False, "seconds": 0.5}}


def value(pilot, pointer):
    if pointer is None:
        return None
    file, at = pointer
    try:
        return pilot.run(f"dump {file} {at}")[0]
    except RuntimeError:
        return None


def paid(log, placement):
    return sum(f"Rewarded video paid: {placement}" in line for line in log.read_text().splitlines())


def play(pilot_path, folder, placement, outcome):
    """The faults of one placement ended one way, and what it paid."""
    recipe = PLACEMENTS[placement]
    log = folder / f"{placement}-{outcome}.log"
    pilot = Pilot(pilot_path, folder / f"{placement}-{outcome}", recipe["saves"], log=log, log_level="info",
                  seed=recipe["seed"])
    faults = []
    try:
        for line in recipe["lead"]:
            pilot.run(line)
        if not any(placement == text for text in pilot.run("texts")):
            raise RuntimeError(f"the ad page does not show {placement}")
        before = value(pilot, recipe["pays"])
        OUTCOMES[outcome](pilot)
        pilot.run("wait 2")
        after = value(pilot, recipe["pays"])
        pilot.run(recipe["then"])
        pilot.close()
    except RuntimeError as fault:
        pilot.ended()
        return [str(fault)], None
    times = paid(log, placement)
    if times != (1 if outcome == "granted" else 0):
        faults.append(f"paid {times} times")
    if recipe["pays"] and (before != after) != (outcome == "granted"):
        faults.append(f"{recipe['pays'][0]}{recipe['pays'][1]} went from {before} to {after}")
    return faults, "changed" if before != after else "unchanged"


def gone(pilot_path, folder, placement):
    """With no video to be had, the way to the placement's offer plays on without it, and nothing pays."""
    recipe = PLACEMENTS[placement]
    script = folder / "no-fill.json"
    script.write_text(json.dumps(NO_FILL))
    log = folder / f"{placement}-gone.log"
    pilot = Pilot(pilot_path, folder / f"{placement}-gone", recipe["saves"], log=log, log_level="info",
                  seed=recipe["seed"],
                  options=["--set", "adBackend=network", "--set", f"adNetworkScript={script}"])
    try:
        pilot.run("wait 3")
        pilot.run(recipe["then"])
        pilot.close()
    except RuntimeError as fault:
        pilot.ended()
        return [str(fault)]
    return [f"paid {paid(log, placement)} times"] if paid(log, placement) else []


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("--placements", nargs="+", default=list(PLACEMENTS), choices=list(PLACEMENTS))
    arguments = parser.parse_args()
    folder = Path(tempfile.mkdtemp(prefix="sweep-videos-"))
    failed = 0
    try:
        for placement in arguments.placements:
            for outcome in OUTCOMES:
                faults, change = play(arguments.pilot, folder, placement, outcome)
                print(f"{placement} {outcome}: " + ("; ".join(faults) or f"pays as it should ({change})"),
                      flush=True)
                failed += bool(faults)
            faults = gone(arguments.pilot, folder, placement)
            print(f"{placement} gone: " + ("; ".join(faults) or "plays on without it"), flush=True)
            failed += bool(faults)
        return 1 if failed else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
