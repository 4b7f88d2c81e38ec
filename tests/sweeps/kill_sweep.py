#!/usr/bin/env python3
"""Kills the game at frames spread over a stretch of play, starts it again and plays on to the same point, then checks
that the saved collection and Money are those of a run that was never killed: nothing lost, nothing paid twice.

A sweep names the script that leads into the stretch, the script that plays through it, and the saved values to
compare. Every run starts as a first install, with the same seed, so the game decides the same packs."""
import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SEED = "20261229"
SAVES = Path(__file__).resolve().parent.parent / "scenarios" / "saves"

# The stretch of play each sweep covers: the commands before it, the commands through it, and what to compare once
# the game has got through it. `resume` plays on from wherever a restarted game stands, by the saved phase.
SWEEPS = {
    "pack": {
        "before": ["until state ShopState", "wait 1", "tap BuyButton"],
        "through": ["bot packs 1", "wait 0.2"],
        # A restart in the pack opening (phase 1) opens the same pack again; anywhere else the pack is committed.
        "resume": {1: ["bot packs 1", "wait 0.2"]},
        "compare": [("CollectionData.dat", "/cards"), ("CollectionData.dat", "/newCards"),
                    ("PlayerData.dat", "/currenciesDict"), ("PlayerData.dat", "/experience")],
    },
    # A restart in the album with the last card of page 1 to sleeve: pushing it in completes the page, whose pack
    # gift must be there after a kill at any frame, once.
    "page-gift": {
        "options": ["--prepared-save", f"PlayerData.dat={SAVES / 'album_player.json'}",
                    "--prepared-save", f"CollectionData.dat={SAVES / 'album_gift_collection.json'}"],
        "before": ["until log StartSleeveGame", "wait 0.8"],
        "through": ["drag 0.82 0.6 0.82 0.3 0.5", "until log ShowReward1", "wait 0.2"],
        # Killed before the card settled, the album comes back with the card still waiting.
        "resume": {2: ["until log StartSleeveGame", "wait 0.8", "drag 0.82 0.6 0.82 0.3 0.5", "until log ShowReward1",
                       "wait 0.2"]},
        "compare": [("CollectionData.dat", "/newCards"), ("CollectionData.dat", "/currentPack"),
                    ("PlayerData.dat", "/gameLoopPhase")],
    },
}


class Pilot:
    """One pilot process driven line by line: a command that prints nothing is followed by `stats`, whose one line
    tells that the command is done."""

    def __init__(self, pilot, data, kill_at=None, options=()):
        command = [pilot, "--data-dir", str(data), "--seed", SEED, "--set", "logLevel=warning", *options]
        if kill_at is not None:
            command += ["--kill-at-frame", str(kill_at)]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def run(self, line):
        """Runs a command and returns its output lines; None once the game has exited (a kill)."""
        self.process.stdin.write(line + "\nstats\n")
        self.process.stdin.flush()
        out = []
        while True:
            answer = self.process.stdout.readline()
            if not answer:
                return None
            if answer.startswith('{"frames"'):
                self.frame = int(answer.split(":")[1].split(",")[0])
                return out
            if answer.startswith("line "):
                raise RuntimeError(answer.strip())
            out.append(answer.strip())

    def close(self):
        self.process.stdin.close()
        code = self.process.wait()
        rest = self.process.stdout.read()
        if code != 0:
            raise RuntimeError(f"the pilot failed: {rest.strip()}")


def values(pilot, sweep):
    return [pilot.run(f"dump {file} {pointer}")[0] for file, pointer in sweep["compare"]]


def reference(pilot_path, folder, sweep):
    pilot = Pilot(pilot_path, folder / "reference", options=sweep.get("options", ()))
    for line in sweep["before"]:
        pilot.run(line)
    start = pilot.frame
    for line in sweep["through"]:
        pilot.run(line)
    end = pilot.frame
    found = values(pilot, sweep)
    pilot.close()
    return start, end, found


def killed_and_resumed(pilot_path, data, kill_at, sweep):
    pilot = Pilot(pilot_path, data, kill_at, sweep.get("options", ()))
    for line in sweep["before"] + sweep["through"]:
        if pilot.run(line) is None:
            break
    pilot.process.wait()
    pilot = Pilot(pilot_path, data)
    pilot.run("wait 2")
    phase = int(pilot.run("dump PlayerData.dat /gameLoopPhase")[0])
    for line in sweep["resume"].get(phase, []):
        pilot.run(line)
    found = values(pilot, sweep)
    pilot.close()
    return phase, found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pilot")
    parser.add_argument("sweep", choices=SWEEPS)
    parser.add_argument("--kills", type=int, default=12, help="how many kill frames to spread over the stretch")
    arguments = parser.parse_args()
    sweep = SWEEPS[arguments.sweep]
    folder = Path(tempfile.mkdtemp(prefix=f"sweep-{arguments.sweep}-"))
    try:
        start, end, wanted = reference(arguments.pilot, folder, sweep)
        print(f"{arguments.sweep}: frames {start} to {end}")
        faults = 0
        for i in range(arguments.kills):
            kill_at = start + (end - start) * i // max(1, arguments.kills - 1)
            phase, found = killed_and_resumed(arguments.pilot, folder / f"kill-{kill_at}", kill_at, sweep)
            wrong = [f"{file}{pointer}" for (file, pointer), a, b in zip(sweep["compare"], wanted, found) if a != b]
            print(f"kill at {kill_at} (phase {phase}): " + ("same" if not wrong else "differs in " + ", ".join(wrong)))
            faults += bool(wrong)
        return 1 if faults else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
