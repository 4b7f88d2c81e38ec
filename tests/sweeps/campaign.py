#!/usr/bin/env python3
"""Plays a fresh save by the bot, by pointer alone and with no debug switch, through every set to the last promo box
of the last set. On the way, as each opens, it takes the side roads a player takes between boxes: an ascension run
when it has the gems, the day's tasks, a spin of the lucky wheel and a visit to the shop tab; tournaments and the
trophy road it meets by itself, when Money runs short. Between boxes the clock moves on half a day, as a player's
days pass. It fails on a stall (the pilot's `bot` gives up, leaving `bot-stuck.png` in the data folder) and on any
line logged at warning level or above that the game is not expected to write.

The run can be cut into stages that carry on from the saved data folder (`--data`, `--boxes`), and the pacing
figures are printed from its log by pacing.py."""
import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import pacing

BOX_DONE = "Reset promo box"
# Warnings a healthy run writes, each with why it is no fault.
EXPECTED = [
    (r"The current state is already set to Unpack", "the reveal's next pack restarts the opening in place"),
    (r"The current camera is already set to shop", "the single-card opening is looked at from the shop's pose"),
    (r"REMOVED Card \d", "the three-card game takes a missed card away before offering a retry"),
]


class Pilot:
    """One pilot process driven line by line: every command is followed by `stats`, whose one line tells that the
    command is done. The game's log goes to a file."""

    def __init__(self, pilot, data, seed, log, level):
        command = [pilot, "--data-dir", str(data), "--seed", str(seed), "--set", f"logLevel={level}"]
        self.log_path = log
        self.log = open(log, "a")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                        text=True)

    def run(self, line):
        """Runs a command and returns its output lines; raises with the pilot's answer when it fails."""
        self.process.stdin.write(line + "\nstats\n")
        self.process.stdin.flush()
        out = []
        while True:
            answer = self.process.stdout.readline()
            if not answer:
                raise RuntimeError(f"the pilot ended during '{line}': " + " / ".join(out))
            if answer.startswith('{"frames"'):
                return out
            if answer.startswith("line "):
                raise RuntimeError(f"'{line}' failed: {answer.strip()}")
            out.append(answer.strip())

    def saved(self, file, pointer=""):
        answer = self.run(f"dump {file} {pointer}".strip())
        return json.loads(answer[0]) if answer else None

    def close(self):
        self.process.stdin.close()
        code = self.process.wait()
        self.log.close()
        return code


def logged(log, text):
    return sum(text in line for line in Path(log).read_text(errors="replace").splitlines())


def unexpected_lines(log):
    faults = []
    for line in Path(log).read_text(errors="replace").splitlines():
        if not (line.startswith("[warning]") or line.startswith("[error]")):
            continue
        if not any(re.search(pattern, line) for pattern, _ in EXPECTED):
            faults.append(line)
    return faults


CURRENCIES = {"Money": "2225e31bea3843c8853cbc449913884d", "Gem": "caf7f9fd2d334c5490d26cab2fdf800f",
              "Ticket": "40c1ed5f2bfe438593f9accc3b105d1d"}


def purse(pilot):
    """What the player holds of each currency, as the counters at the top of the screen tell."""
    held = {entry["key"]["g"]: entry["value"] for entry in pilot.saved("PlayerData.dat", "/currenciesDict/_list")}
    return {name: held.get(guid, 0) for name, guid in CURRENCIES.items()}


def side_roads(pilot, log, trips):
    """The side goals open at this point of the game, each at most once between two boxes: a run while there are gems
    for it (the first is free), the day's tasks every other box (the clock brings a new day meanwhile), a spin while
    there is a ticket once the wheel has opened with the second pool, and the shop every third box."""
    held = purse(pilot)
    runs = logged(log, "[ASCENSION] Run bought")
    goals = []
    if logged(log, "[ASCENSION] Unlocked") and (runs == 0 or held["Gem"] >= 40):
        goals.append("ascensions")
    if trips % 2 == 0:
        goals.append("tasks")
    if logged(log, "New pack pool unlocked") and held["Ticket"] > 0:
        goals.append("spins")
    if trips % 3 == 2:
        goals.append("purchases")
    return goals


def play(pilot_path, data, seed, boxes, log, level, say):
    pilot = Pilot(pilot_path, data, seed, log, level)
    pilot.run("until state ShopState")
    done = logged(log, BOX_DONE)
    trips = 0
    try:
        while done < boxes:
            started = time.monotonic()
            pilot.run("bot boxes 1")
            done = logged(log, BOX_DONE)
            say(f"box {done}/{boxes} in {time.monotonic() - started:.0f} s")
            for goal in side_roads(pilot, log, trips):
                started = time.monotonic()
                pilot.run(f"bot {goal} 1")
                say(f"  {goal} in {time.monotonic() - started:.0f} s")
            # A side road may open packs and finish a box on its way.
            done = logged(log, BOX_DONE)
            trips += 1
            pilot.run("clock +12")
    finally:
        code = pilot.close()
    return code


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--boxes", type=int, default=9, help="play until this many promo boxes are done in all")
    parser.add_argument("--data", help="the data folder to play in (and carry on from); a fresh one by default")
    parser.add_argument("--log-level", default="info", help="the game's log level: trace tells what the bot did")
    parser.add_argument("--pacing", action="store_true", help="print the pacing figures of the run's log")
    arguments = parser.parse_args()
    folder = Path(arguments.data) if arguments.data else Path(tempfile.mkdtemp(prefix="sweep-campaign-"))
    folder.mkdir(parents=True, exist_ok=True)
    log = folder / "game.log"
    say = lambda text: print(f"campaign seed {arguments.seed}: {text}", flush=True)
    failed = False
    try:
        play(arguments.pilot, folder / "data", arguments.seed, arguments.boxes, log, arguments.log_level, say)
    except RuntimeError as stall:
        say(f"stalled: {stall}")
        failed = True
    faults = unexpected_lines(log)
    for line in faults[:20]:
        say(f"unexpected: {line}")
    if arguments.pacing:
        print(pacing.report(log))
    if not arguments.data and not failed and not faults:
        shutil.rmtree(folder, ignore_errors=True)
    elif not arguments.data:
        say(f"kept {folder}")
    return 1 if failed or faults else 0


if __name__ == "__main__":
    sys.exit(main())
