#!/usr/bin/env python3
"""Kills the game at random frames of a campaign played by the bot (packs, the album, levels, battles, the trophy
road, a promo box) and starts it again each time. At each kill:

- the files the kill left are read before the game starts again;
- a game started on them and left alone for a few seconds holds exactly what they held, but for an unlock already
  earned: a restart by itself neither loses nor grants anything (an unfinished level, battle or three-card game is
  simply not there);
- the bot can go on from wherever the game stood and open a pack;
- after that nothing that was already owned is gone: cards, their upgrades, gadgets, opened boxes, level and
  experience, and the road's claimed tiers.

Every run has the same seed (--seed, the sweeps' own by default), so a run killed at frame N has played exactly what
the unkilled run played up to N."""
import argparse
import concurrent.futures
import random
import shutil
import sys

from sweep_pilot import SECTIONS, SEED, Pilot, SweepFolder, play_until_killed

# From a fresh install: the tutorial, packs and their album pages, the first cup's battles, and trophy road matches
# with their three-card games; the wide run goes on to the first promo box.
CAMPAIGN = ["until state ShopState", "bot roadMatches 2"]
WIDE = ["until state ShopState", "bot roadMatches 3", "bot boxes 1"]
def read_all(pilot):
    return {file: pilot.dump(file) for file in SECTIONS}


# Lists that the first entry into the shop may add to: an event, a tournament or a league whose unlock the player had
# already earned, opened on entry as it would have been had the game gone on.
UNLOCKS = {("GameEvents.dat", "unlockedEvents"), ("TournamentsSave.dat", "tournamentsProgress"),
           ("TrophyRoad.dat", "leaguesProgress")}


def only_added(before, after):
    return isinstance(before, dict) and all(entry in after.get("_list", []) for entry in before.get("_list", []))


def one_offer_shown(before, after):
    """Each run of the game shows one special offer in the shop, a second after it is entered, and records it so that
    the next run shows another; once every offer has had its turn the round starts again."""
    return isinstance(after, list) and len(after) >= 1 and after[:-1] in (before, [])


def pool_opened(before, after):
    """The next pack pool, its hits already found, opened on entry: its hit schedule starts again. A kill after the
    pool's promo box was granted and before it was opened leaves the box waiting among the claims."""
    was, now = before["CollectionData.dat"], after["CollectionData.dat"]
    return now["currentPackPoolIndex"] == was["currentPackPoolIndex"] + 1 and now["hitTimelineCounter"] == 0


POOL = {("CollectionData.dat", "currentPackPoolIndex"), ("CollectionData.dat", "hitTimelineCounter")}


def changed_at_restart(before, after):
    """The saved values that a restart alone changed: none but unlocks and the run's special offer, since nothing is
    granted or decided before the player acts, and a timer that runs meanwhile is written only with the section's
    next change."""
    changes = []
    opened = pool_opened(before, after)
    for file in SECTIONS:
        for key in sorted(set(before[file]) | set(after[file])):
            was, now = before[file].get(key), after[file].get(key)
            if was == now or ((file, key) in UNLOCKS and only_added(was, now)) or (opened and (file, key) in POOL):
                continue
            if (file, key) == ("ShopData.dat", "specialOffersShown") and one_offer_shown(was, now):
                continue
            changes.append(f"{file}/{key}")
    return changes


def owned(collection):
    return {entry["key"]["g"]: entry["value"].get("upgradesAmount", 0) for entry in collection["cards"]["_list"]}


def claimed_tiers(road):
    tiers = set()
    for league in road.get("leaguesProgress", {}).get("_list", []):
        for tier in league["value"].get("tiersProgress", {}).get("_list", []):
            if tier["value"].get("claimed", False):
                tiers.add((league["key"]["g"], tier["key"]))
    return tiers


def lost_since(before, after):
    """What `before` owned that `after` no longer does."""
    lost = []
    cards, later = owned(before["CollectionData.dat"]), owned(after["CollectionData.dat"])
    gone = [guid for guid in cards if guid not in later]
    fewer = [guid for guid in cards if guid in later and later[guid] < cards[guid]]
    if gone:
        lost.append(f"{len(gone)} cards")
    if fewer:
        lost.append(f"upgrades of {len(fewer)} cards")
    for key in ["gadgets", "unpackedBoxes"]:
        mine = before["CollectionData.dat"].get(key, before["CollectionData.dat"]["promoBoxSave"].get(key, []))
        now = after["CollectionData.dat"].get(key, after["CollectionData.dat"]["promoBoxSave"].get(key, []))
        if any(item not in now for item in mine):
            lost.append(key)
    level = lambda player: (player["level"], player["experience"])
    if level(after["PlayerData.dat"]) < level(before["PlayerData.dat"]):
        lost.append(f"level {level(before['PlayerData.dat'])} became {level(after['PlayerData.dat'])}")
    if not claimed_tiers(before["TrophyRoad.dat"]) <= claimed_tiers(after["TrophyRoad.dat"]):
        lost.append("claimed road tiers")
    return lost


def reference(pilot_path, folder, campaign, seed):
    pilot = Pilot(pilot_path, folder / "reference", seed=seed)
    start = end = 0
    for line in campaign:
        pilot.run(line)
        if line.startswith("until"):
            start = pilot.frame
    end = pilot.frame
    pilot.close()
    return start, end


def killed_and_restarted(pilot_path, data, campaign, kill_at, seed):
    """The faults found at one kill; empty when there are none."""
    play_until_killed(pilot_path, data, campaign, kill_at, seed=seed)
    # The files as the kill left them, read before a single frame of the next start.
    pilot = Pilot(pilot_path, data, seed=seed)
    at_kill = read_all(pilot)
    pilot.run("wait 4")
    faults = [f"the restart changed {change}" for change in changed_at_restart(at_kill, read_all(pilot))]
    try:
        pilot.run("bot packs 1")
    except RuntimeError as stuck:
        return faults + [f"the game could not go on: {stuck}"]
    faults += [f"lost {what}" for what in lost_since(at_kill, read_all(pilot))]
    pilot.close()
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("--kills", type=int, default=24, help="how many random frames of the campaign to kill at")
    parser.add_argument("--draw", type=int, default=1, help="the seed of the kill frames")
    parser.add_argument("--jobs", type=int, default=1, help="how many kills to play at once")
    parser.add_argument("--seed", default=SEED, help="the game's seed, the same for every run")
    parser.add_argument("--wide", action="store_true", help="play the longer campaign, on to the first promo box")
    arguments = parser.parse_args()
    campaign = WIDE if arguments.wide else CAMPAIGN
    with SweepFolder("sweep-campaign-", "the failed kills' data folders") as sweep:
        folder = sweep.path
        start, end = reference(arguments.pilot, folder, campaign, arguments.seed)
        print(f"campaign: frames {start} to {end}")
        kills = sorted(random.Random(arguments.draw).sample(range(start + 1, end), arguments.kills))

        def one(kill_at):
            faults = killed_and_restarted(arguments.pilot, folder / f"kill-{kill_at}", campaign, kill_at,
                                          arguments.seed)
            if not faults:
                shutil.rmtree(folder / f"kill-{kill_at}", ignore_errors=True)
            return faults

        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            for kill_at, faults in zip(kills, pool.map(one, kills)):
                print(f"kill at {kill_at}: " + ("; ".join(faults) or "goes on, nothing lost"), flush=True)
                sweep.failed += bool(faults)
        print(f"{len(kills) - sweep.failed} of {len(kills)} kills clean")
    return sweep.status()

if __name__ == "__main__":
    sys.exit(main())
