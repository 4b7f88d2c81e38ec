#!/usr/bin/env python3
"""Plays a day of live operations, quits, and starts again a day later: the day's tasks are dealt anew and the free
gems can be taken again, both read from the saves with the device's clock moved on. A start at the same hour, from
a copy of the same saves, must keep both, so neither can pass by chance."""
import json
import shutil
import sys
import tempfile
from pathlib import Path

from sweep_pilot import Pilot

SAVES = ["PlayerData.dat=shopper_player.json", "CollectionData.dat=collector_collection.json",
         "TrophyRoad.dat=road_veteran_trophy_road.json"]
GEMS = "caf7f9fd2d334c5490d26cab2fdf800f"
SHOP_TAB, HOME_TAB = "0.100 0.042", "0.500 0.042"


def dump(pilot, file, pointer=""):
    return json.loads(pilot.run(f"dump {file} {pointer}".strip())[0])


def gems(pilot):
    return next(entry["value"] for entry in dump(pilot, "PlayerData.dat", "/currenciesDict/_list")
                if entry["key"]["g"] == GEMS)


def take_free_gems(pilot):
    """Opens the shop tab's gems and presses the free card; returns the gems it paid. A special offer that the tab
    shows first is closed, as a player who came for the gems would."""
    before = gems(pilot)
    for line in ["until state ShopState", "wait 2", f"tap {SHOP_TAB}", "until visible Section-gems", "wait 1.5"]:
        pilot.run(line)
    if any(line.startswith("OfferCloseButton ") for line in pilot.run("buttons")):
        pilot.run("tap OfferCloseButton")
        pilot.run("wait 1")
    for line in ["tap Section-gems", "wait 1", "tap IAP-gems-free", "wait 2", f"tap {HOME_TAB}", "wait 1"]:
        pilot.run(line)
    return gems(pilot) - before


def tasks(pilot):
    save = dump(pilot, "GameTasksSave.dat")
    return save["expirationTime"]["value"], [(task["task"]["g"], task["claimed"]) for task in save["currentTasksSave"]]


def first_day(pilot_path, data):
    pilot = Pilot(pilot_path, data, SAVES)
    for line in ["until state ShopState", "wait 3"]:
        pilot.run(line)
    # The bot meets whatever the start shows (the cup's popup, a tutorial) on its way to a claimed task.
    for line in ["bot tasks 1", "wait 1", "tap TasksCloseButton", "wait 1"]:
        pilot.run(line)
    paid = take_free_gems(pilot)
    day = tasks(pilot)
    pilot.run("kill")
    return paid, day


def next_start(pilot_path, data, hours):
    pilot = Pilot(pilot_path, data)
    if hours:
        pilot.run(f"clock +{hours}")
    for line in ["until state ShopState", "wait 3"]:
        pilot.run(line)
    day = tasks(pilot)
    paid = take_free_gems(pilot)
    pilot.run("kill")
    return day, paid


def main():
    pilot_path = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        first = Path(folder) / "first"
        free, (expiry, dealt) = first_day(pilot_path, first)
        failures = []
        if free <= 0:
            failures.append("the free gems paid nothing on the first day")
        if not any(claimed for _, claimed in dealt):
            failures.append("the bot claimed no task on the first day")

        same_hour = Path(folder) / "same-hour"
        shutil.copytree(first, same_hour)
        (again_expiry, again_dealt), again_free = next_start(pilot_path, same_hour, 0)
        if (again_expiry, again_dealt) != (expiry, dealt):
            failures.append(f"a start at the same hour changed the tasks: {dealt} became {again_dealt}")
        if again_free != 0:
            failures.append(f"a start at the same hour paid the free gems again ({again_free})")

        (next_expiry, next_dealt), next_free = next_start(pilot_path, first, 25)
        if next_expiry <= expiry or any(claimed for _, claimed in next_dealt):
            failures.append(f"a day later the tasks were not dealt anew: {dealt} became {next_dealt}")
        if next_free != free:
            failures.append(f"a day later the free gems paid {next_free}, not {free}")

    for failure in failures:
        print(failure)
    print(f"first day: {free} free gems, tasks {dealt}; a day later: {next_free} gems, tasks {next_dealt}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
