#!/usr/bin/env python3
"""Damages one save file at a time, each of the ten in turn, in each of the ways a file goes bad on a phone: emptied,
cut short, garbled, holding a value of the wrong type, holding values out of range, or naming cards and other
authored objects that no longer exist. Each time the game must start, say in its log what it found, keep the other
nine sections exactly as an undamaged start keeps them, and play on: the bot opens a pack.

An unreadable section starts anew and is kept aside; a readable one keeps what it can and repairs the rest."""
import argparse
import json
import re
import shutil
import sys

from sweep_pilot import SECTIONS, SEED, Pilot, SweepFolder

PLAYED = ["PlayerData.dat=collector_player.json", "CollectionData.dat=collector_collection.json",
          "TrophyRoad.dat=road_veteran_trophy_road.json", "GameEvents.dat=first_tournament_open_events.json",
          "TournamentsSave.dat=tourney_veteran_tournaments.json", "ShopData.dat=gems_video_timer_shop.json",
          "Settings.dat=tuned_settings.json"]


def emptied(text):
    return ""


def cut(text):
    return text[:len(text) // 2]


def garbled(text):
    middle = len(text) // 2
    return text[:middle] + "".join(reversed(text[middle:middle + 24])) + text[middle + 24:]


DAMAGED_BYTES = {"emptied": emptied, "cut": cut, "garbled": garbled}


def wrongly_typed(section):
    """The first field after the version, holding a value of another type."""
    key = next(key for key in section if key != "version")
    value = section[key]
    section[key] = "many" if isinstance(value, (int, float)) and not isinstance(value, bool) else 7
    return section


def out_of_range(section):
    """Every whole number, at any depth, far out of range: below zero, or past any list or table; a saved time
    ({"value": n}) before the earliest a file can hold."""
    def spoil(value, depth=0):
        if isinstance(value, bool):
            return value
        if isinstance(value, int):
            return -7 if depth % 2 else 1_000_007
        if isinstance(value, list):
            return [spoil(item, depth + 1) for item in value]
        if isinstance(value, dict) and list(value) == ["value"] and isinstance(value["value"], int):
            return {"value": -7}
        if isinstance(value, dict):
            return {key: item if key == "version" else spoil(item, depth + 1) for key, item in value.items()}
        return value
    return spoil(section)


def unknown_objects(section):
    """Every saved reference to an authored object (a card, a pack, a league...) names one that no longer exists."""
    text = json.dumps(section)
    names = iter(range(1, 1_000_000))
    text = re.sub(r'"g": "[0-9a-f]+"', lambda _: f'"g": "{next(names):032x}"', text)
    return json.loads(text)


DAMAGED_JSON = {"wrongly typed": wrongly_typed, "out of range": out_of_range, "unknown objects": unknown_objects}
CHECKED = ["emptied", "cut", "garbled", "wrongly typed", "out of range", "unknown objects"]


def start(pilot_path, data, log, seed, prepared=()):
    """A game on `data`; its log lines after a few seconds, its ten sections, and whether the bot opened a pack."""
    pilot = Pilot(pilot_path, data, log=log, log_level="warning", seed=seed, options=prepared)
    pilot.run("wait 3")
    sections = {file: pilot.dump(file) for file in SECTIONS}
    try:
        pilot.run("bot packs 1")
        plays = None
    except RuntimeError as stuck:
        plays = str(stuck)
    pilot.ended()
    return sections, plays


def played_folder(pilot_path, folder, seed):
    """A middle-game save, all ten files written, and its sections as JSON."""
    data = folder / "played"
    pilot = Pilot(pilot_path, data, PLAYED, seed=seed)
    pilot.run("wait 3")
    sections = {file: pilot.dump(file) for file in SECTIONS}
    pilot.close()
    return data, sections


def said(log):
    return [line for line in log.read_text().splitlines() if line.startswith(("[warning]", "[error]"))]


def check(pilot_path, folder, played, control, file, damage, how, seed):
    data = folder / f"{file}-{damage}".replace(" ", "-")
    shutil.copytree(played[0], data)
    target = data / "saveData" / file
    prepared = []
    if damage == "unknown objects" and '"g":' not in json.dumps(played[1][file]):
        return [], None
    if damage in DAMAGED_BYTES:
        target.write_text(DAMAGED_BYTES[damage](target.read_text()))
    else:
        spoiled = folder / f"{file}-{damage}.json".replace(" ", "-")
        spoiled.write_text(json.dumps(how(json.loads(json.dumps(played[1][file]))), indent=1))
        target.unlink()
        prepared = ["--prepared-save", f"{file}={spoiled}"]
    log = folder / f"{file}-{damage}.log".replace(" ", "-")
    sections, plays = start(pilot_path, data, log, seed, prepared)
    faults = []
    told = [line for line in said(log) if line not in control["said"]]
    if not told:
        faults.append("nothing in the log")
    others = [other for other in SECTIONS if other != file and sections[other] != control["sections"][other]]
    if others:
        faults.append("changed " + ", ".join(others))
    if plays:
        faults.append(f"no pack: {plays}")
    return told, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("--files", nargs="+", default=SECTIONS, choices=SECTIONS)
    parser.add_argument("--damages", nargs="+", default=CHECKED,
                        choices=[*DAMAGED_BYTES, *DAMAGED_JSON])
    parser.add_argument("--seed", default=SEED, help="the game's seed, the same for every start")
    arguments = parser.parse_args()
    with SweepFolder("sweep-saves-", "the damaged data folders and their logs") as sweep:
        folder = sweep.path
        played = played_folder(arguments.pilot, folder, arguments.seed)
        control_data = folder / "control"
        shutil.copytree(played[0], control_data)
        sections, plays = start(arguments.pilot, control_data, folder / "control.log", arguments.seed)
        control = {"sections": sections, "said": set(said(folder / "control.log"))}
        if plays:
            print(f"the undamaged save does not play: {plays}")
            sweep.failed += 1
            return sweep.status()
        for file in arguments.files:
            for damage in arguments.damages:
                told, faults = check(arguments.pilot, folder, played, control, file, damage,
                                     DAMAGED_JSON.get(damage), arguments.seed)
                if faults is None:
                    print(f"{file} {damage}: the section holds no references")
                    continue
                first = told[0][:110] if told else ""
                print(f"{file} {damage}: " + ("; ".join(faults) or f"plays on; {first}"), flush=True)
                sweep.failed += bool(faults)
    return sweep.status()

if __name__ == "__main__":
    sys.exit(main())
