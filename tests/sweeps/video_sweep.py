#!/usr/bin/env python3
"""Plays each rewarded-video placement to its ad page and ends the video each way a video can end: granted (the
reward granted, then the page closed), closed before the reward, or failed to show; and plays on with no video to be
had at all (gone). The placement pays exactly once when granted and never otherwise, what it pays shows in the save,
and the bot goes on afterwards: no outcome strands the player. Each interstitial placement is reached by play as well:
its page is the first interstitial to show, and the bot closes it and goes on."""
import argparse
import json
import shutil
import sys
import tempfile
from pathlib import Path

from sweep_pilot import SAVES, Pilot

ROAD = ["PlayerData.dat=challenger_poor_player.json", "CollectionData.dat=collector_collection.json",
        "TournamentsSave.dat=tourney_veteran_tournaments.json", "GameEvents.dat=sprout_cup_done_events.json",
        "TrophyRoad.dat=challenge_video_trophy_road.json"]
PAGE = "grant-reward-button"
SPINS = ["PlayerData.dat=wheel_player.json", "CollectionData.dat=collector_collection.json",
         "TrophyRoad.dat=road_veteran_trophy_road.json"]
LEVELS = ["PlayerData.dat=short_of_a_pack_player.json", "MinigamesData.dat=memory_late_minigames.json"]
# A player who has met the tournaments, for the matches that end in an interstitial.
VETERAN = ["PlayerData.dat=collector_player.json", "CollectionData.dat=collector_collection.json",
           "TournamentsSave.dat=tourney_veteran_tournaments.json"]
SKIP_TUTORIAL = ["--debug", "skipTutorial=true"]

# Each placement: the save and seed it is reached from, the lines that bring its ad page up ("press NAME" waits for
# the control to be offered, then taps it; "seek GOAL N" plays until the placement's own page shows), what it pays (a saved value that a granted video changes and no other
# outcome does) and the goal the bot goes on with afterwards. `edits` sets values of a prepared save, each at its JSON pointer.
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
        "seed": 5, "saves": [],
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
    # A skipped level is finished and paid at once; one not skipped is still being played.
    "SkipMinigame": {
        "seed": 3, "saves": LEVELS, "options": SKIP_TUTORIAL,
        "lead": ["until state ShopState", "wait 3", "tap PlayButton", "until state MemoryGameState",
                 "press SkipButton", f"until visible {PAGE}"],
        "pays": ("MinigamesData.dat", "/levelTotal"),
        "then": "bot levels 1",
    },
    "ChallengeLevel": {
        "seed": 23, "options": SKIP_TUTORIAL,
        "saves": ["MinigamesData.dat=card_jam_challenge_minigames.json", "PlayerData.dat=short_of_a_pack_player.json"],
        "lead": ["until state ShopState", "wait 3", f"bot levels 1 until visible {PAGE}"],
        "pays": ("MinigamesData.dat", "/gamesProgress/0/challengeLevelDone"),
        "then": "bot levels 1",
    },
    "LevelUp": {
        "seed": 3, "saves": [],
        "lead": ["until state ShopState", "bot packs 12 until visible VideoButton", "press VideoButton",
                 f"until visible {PAGE}"],
        "pays": ("PlayerData.dat", "/currenciesDict"),
        "then": "bot packs 1",
    },
    "TasksRefresh": {
        "seed": 4, "saves": ["PlayerData.dat=shopper_player.json", "CollectionData.dat=collector_collection.json",
                             "TrophyRoad.dat=road_veteran_trophy_road.json"],
        "lead": ["until state ShopState", "bot tasks 1 until visible TasksRefreshButton", "wait 1",
                 "press TasksRefreshButton",
                 f"until visible {PAGE}"],
        "pays": ("GameTasksSave.dat", "/currentTasksSave"),
        "then": "bot packs 1",
    },
    # Three road wins since the last offer: the next win, back on the road, offers the league's super pack. With no
# Money for a pack, the bot stays on the road.
    "TrophyRoadSuperPack": {
        "seed": 1, "saves": ["PlayerData.dat=star_player.json", "CollectionData.dat=collector_collection.json",
                             "TournamentsSave.dat=tourney_veteran_tournaments.json",
                             "GameEvents.dat=sprout_cup_done_events.json", "TrophyRoad.dat=star_trophy_road.json"],
        "edits": {"TrophyRoad.dat": {"/superPackRVWins": 3, "/superPackRVCounter": 0},
                  "PlayerData.dat": {"/currenciesDict/_list/0/value": 0}},
        "lead": ["until state ShopState", "seek roadMatches 4"],
        "pays": ("CollectionData.dat", "/currentPackCards"),
        "then": "bot packs 1",
    },
    # The wheel's video spin pays a spin, whose prize comes as the wheel stops: the paid line is the whole check.
    "LuckySpin": {
        "seed": 3, "saves": SPINS,
        "lead": ["until state ShopState", "seek spins 3"],
        "pays": None,
        "then": "bot packs 1",
    },
    # A card won on the wheel is offered again for a video while another card of its kind is still to be had.
    "LuckySpinAnotherCard": {
        "seed": 1, "saves": ["PlayerData.dat=wheel_player.json", "CollectionData.dat=pool_near_collection.json",
                             "TrophyRoad.dat=road_veteran_trophy_road.json"],
        "lead": ["until state ShopState", "seek spins 3"],
        "pays": None,
        "then": "bot packs 1",
    },
}

# Each interstitial: where a player meets it once the first-install delay is over. The bot plays there until an ad
# page shows ("meet GOAL N"), which must be this placement's, and then goes on, closing it as a player does.
INTERSTITIALS = {
    "LevelCompleted": {
        "seed": 3, "saves": LEVELS, "options": SKIP_TUTORIAL,
        "lead": ["until state ShopState", "wait 41", "meet levels 1"],
        "then": "bot packs 1",
    },
    "BeforeGoldPack": {
        "seed": 3, "saves": ["PlayerData.dat=album_player.json", "CollectionData.dat=album_gift_collection.json"],
        "lead": ["until log StartSleeveGame", "wait 41", "meet packs 1"],
        "then": "bot packs 1",
    },
    "AfterTournamentMatch": {
        "seed": 5, "saves": [*VETERAN, "GameEvents.dat=tourney_sprout_cup_events.json"],
        "edits": {"PlayerData.dat": {"/currenciesDict/_list/0/value": 0}},
        "lead": ["until state ShopState", "wait 41", "meet battles 1"],
        "then": "bot packs 1",
    },
    "AfterTrophyRoadMatch": {
        "seed": 3, "saves": [*VETERAN, "GameEvents.dat=sprout_cup_done_events.json"],
        "lead": ["until state ShopState", "wait 41", "meet roadMatches 1"],
        "then": "bot roadMatches 1",
    },
    "AfterAscensionMatch": {
        "seed": 2, "saves": ["PlayerData.dat=ascension_player.json", "CollectionData.dat=collector_collection.json",
                             "TournamentsSave.dat=tourney_veteran_tournaments.json"],
        "lead": ["until state ShopState", "wait 41", "meet ascensions 1"],
        "then": "bot packs 1",
    },
}
# The first-install delay already over: an interstitial may show after the interval of any start.
INTERSTITIALS_READY = {"PlayerData.dat": {"/timeToStartInterstitialAds": 0}}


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


def count(log, line):
    return sum(line in logged for logged in log.read_text().splitlines())


def paid(log, placement):
    return count(log, f"Rewarded video paid: {placement}")


def prepared(folder, recipe, edits=None):
    """The recipe's prepared saves, those it edits written anew beside the run."""
    edits = {file: {**recipe.get("edits", {}).get(file, {}), **(edits or {}).get(file, {})}
             for file in {*recipe.get("edits", {}), *(edits or {})}}
    saves = []
    for save in recipe["saves"]:
        file, name = save.split("=")
        if file in edits:
            section = json.loads((SAVES / name).read_text())
            for pointer, value in edits[file].items():
                *path, last = pointer.strip("/").split("/")
                place = section
                for key in path:
                    place = place[int(key)] if isinstance(place, list) else place[key]
                place[int(last) if isinstance(place, list) else last] = value
            name = folder / f"{file}.json"
            name.write_text(json.dumps(section))
        saves.append(f"{file}={name}")
    for file in edits.keys() - {save.split("=")[0] for save in recipe["saves"]}:
        raise RuntimeError(f"{file} is edited but not prepared")
    return saves


def press(pilot, name, seconds=60):
    """Taps a control as soon as the game offers it."""
    for _ in range(int(seconds * 2)):
        if any(line.rsplit(" ", 2)[0] == name for line in pilot.run("buttons")):
            pilot.run(f"tap {name}")
            return
        pilot.run("wait 0.5")
    raise RuntimeError(f"{name} was never offered")


def shown_placement(pilot):
    texts = pilot.run("texts")
    return texts[texts.index("Placement") + 1] if "Placement" in texts[:-1] else None


def seek(pilot, placement, goal):
    """Plays towards the goal until this placement's ad page shows; the videos of other offers on the way (a double
    reward, say) are watched to their reward, as a player keen on videos would."""
    for _ in range(8):
        pilot.run(f"bot {goal} until visible {PAGE}")
        if shown_placement(pilot) in (placement, None):
            return
        granted(pilot)
    raise RuntimeError(f"no ad page of {placement} came")


def meet(pilot, goal):
    """Plays towards the goal, again and again, until an interstitial's page shows; a video offered on the way is
    watched to its reward."""
    for _ in range(8):
        pilot.run(f"bot {goal} until visible close-button")
        buttons = [line.rsplit(" ", 2)[0] for line in pilot.run("buttons")]
        if PAGE in buttons:
            granted(pilot)
        elif "close-button" in buttons:
            return
    raise RuntimeError("no interstitial came")


def lead(pilot, placement, lines):
    for line in lines:
        if line.startswith("press "):
            press(pilot, line.removeprefix("press "))
        elif line.startswith("seek "):
            seek(pilot, placement, line.removeprefix("seek "))
        elif line.startswith("meet "):
            meet(pilot, line.removeprefix("meet "))
        else:
            pilot.run(line)


def start(pilot_path, folder, recipe, name, edits=None, options=()):
    data = folder / name
    data.mkdir(parents=True)
    log = folder / f"{name}.log"
    pilot = Pilot(pilot_path, data / "game", prepared(data, recipe, edits), log=log, log_level="info",
                  seed=recipe["seed"], options=[*recipe.get("options", []), *options])
    return pilot, log


def play(pilot_path, folder, placement, outcome):
    """The faults of one placement ended one way, and what it paid."""
    recipe = PLACEMENTS[placement]
    pilot, log = start(pilot_path, folder, recipe, f"{placement}-{outcome}")
    faults = []
    try:
        lead(pilot, placement, recipe["lead"])
        shown = shown_placement(pilot)
        if shown != placement:
            raise RuntimeError(f"the ad page does not show {placement} but {shown or 'nothing'}")
        before = value(pilot, recipe["pays"])
        OUTCOMES[outcome](pilot)
        pilot.run("wait 2")
        after = value(pilot, recipe["pays"])
        pilot.run(recipe["then"])
        pilot.close()
    except RuntimeError as fault:
        pilot.ended()
        return [str(fault)], None
    if count(log, f"Rewarded video shown: {placement}") != 1:
        faults.append(f"shown {count(log, f'Rewarded video shown: {placement}')} times")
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
    pilot, log = start(pilot_path, folder, recipe, f"{placement}-gone",
                       options=["--set", "adBackend=network", "--set", f"adNetworkScript={script}"])
    try:
        pilot.run("wait 3")
        pilot.run(recipe["then"])
        pilot.close()
    except RuntimeError as fault:
        pilot.ended()
        return [str(fault)]
    faults = [f"paid {paid(log, placement)} times"] if paid(log, placement) else []
    shown = count(log, f"Rewarded video shown: {placement}")
    return faults + ([f"shown {shown} times"] if shown else [])


def interstitial(pilot_path, folder, placement):
    """The faults of reaching an interstitial by play: its page, its one log line, and the bot going on after it."""
    recipe = INTERSTITIALS[placement]
    pilot, log = start(pilot_path, folder, recipe, placement, INTERSTITIALS_READY)
    try:
        lead(pilot, placement, recipe["lead"])
        if not any(line.startswith("close-button ") for line in pilot.run("buttons")):
            raise RuntimeError("no ad page shows")
        pilot.run(recipe["then"])
        pilot.close()
    except RuntimeError as fault:
        pilot.ended()
        return [str(fault)]
    shown = [line for line in log.read_text().splitlines() if "Interstitial shown: " in line]
    first = shown[0].split("Interstitial shown: ")[1].strip() if shown else None
    return [] if first == placement else [f"the first interstitial shown was {first}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("--placements", nargs="*", default=list(PLACEMENTS), choices=list(PLACEMENTS))
    parser.add_argument("--interstitials", nargs="*", default=list(INTERSTITIALS), choices=list(INTERSTITIALS))
    parser.add_argument("--outcomes", nargs="+", default=[*OUTCOMES, "gone"], choices=[*OUTCOMES, "gone"])
    arguments = parser.parse_args()
    folder = Path(tempfile.mkdtemp(prefix="sweep-videos-"))
    failed = 0
    try:
        for placement in arguments.placements:
            for outcome in arguments.outcomes:
                if outcome == "gone":
                    faults = gone(arguments.pilot, folder, placement)
                    print(f"{placement} gone: " + ("; ".join(faults) or "plays on without it"), flush=True)
                else:
                    faults, change = play(arguments.pilot, folder, placement, outcome)
                    print(f"{placement} {outcome}: " + ("; ".join(faults) or f"pays as it should ({change})"),
                          flush=True)
                failed += bool(faults)
        for placement in arguments.interstitials:
            faults = interstitial(arguments.pilot, folder, placement)
            print(f"{placement} interstitial: " + ("; ".join(faults) or "shown, and the bot goes on"), flush=True)
            failed += bool(faults)
        return 1 if failed else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
