#!/usr/bin/env python3
"""Plays an hour of game time by the bot from a fresh install and samples the pilot's `stats` along the way.

Run by hand: bench/hour_of_play.py build/release/pilot [--minutes 60] [--seed 4] [--goals "packs 3,levels 1"]. Prints
one line per sample (game minutes, wall seconds, how many times real time, objects, tweens, memory, draw calls of the
frame drawn for the sample, worst logic since the last sample, the state), then each state's frames with the 99th
percentile and the worst of their logic and how many times real time the pilot played them, and the pilot's speed
outside the physical games and the album.
"""
import argparse
import json
import subprocess
import tempfile
import time


# The states whose frames step a physics world under the bot's drags, which the pilot's speed leaves aside.
PHYSICAL_AND_SLEEVING = {"JigsawGameState", "MatchCardsGameState", "FindFakeGameState", "BattleGameState",
                         "ThreeCardGameState", "BinderState"}


def times_real(frames, wall_seconds):
    return frames / 60 / wall_seconds if wall_seconds > 0 else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pilot")
    parser.add_argument("--minutes", type=float, default=60)
    parser.add_argument("--seed", default="4")
    parser.add_argument("--goals", default="packs 3", help="the bot's goals between two samples, taken in turn")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as data:
        pilot = subprocess.Popen([args.pilot, "--seed", args.seed, "--data-dir", data], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

        def ask(command):
            pilot.stdin.write(command + "\nstats\nstate\n")
            for line in pilot.stdout:
                if line.startswith("{"):
                    stats = json.loads(line)
                    stats["state"] = pilot.stdout.readline().strip()
                    return stats
                if line.startswith("line "):
                    raise SystemExit("the pilot failed: " + line.strip())
            raise SystemExit("the pilot stopped")

        start = time.monotonic()
        stats = ask("until state ShopState")
        print("minutes  wall s  x real  objects  tweens  residentMB  drawCalls  worst logic ms  state")
        goals = args.goals.split(",")
        turn = 0
        while stats["frames"] < args.minutes * 3600:
            stats = ask("bot " + goals[turn % len(goals)].strip())
            turn += 1
            wall = time.monotonic() - start
            minutes = stats["frames"] / 3600
            print(f"{minutes:7.1f} {wall:7.1f} {minutes * 60 / wall:7.0f} {stats['objects']:8} {stats['tweens']:7} "
                  f"{stats['residentMB']:11.1f} {stats['drawCalls']:10} {stats['logicMsMax']:15.2f}  {stats['state']}",
                  flush=True)
        pilot.stdin.write("stats states\n")
        states = json.loads(pilot.stdout.readline())
        for state, figures in states.items():
            print(f"{state:45} {figures['frames']:8} frames  p99 {figures['logicMsP99']:6.3f} ms  "
                  f"worst {figures['logicMsMax']:7.3f} ms  {times_real(figures['frames'], figures['wallSeconds']):5.0f} "
                  "x real")
        rest = [figures for state, figures in states.items() if state not in PHYSICAL_AND_SLEEVING]
        frames, wall = sum(f["frames"] for f in rest), sum(f["wallSeconds"] for f in rest)
        print(f"outside the physical games and the album: {frames} frames in {wall:.1f} s, "
              f"{times_real(frames, wall):.0f} x real")
        pilot.stdin.close()
        pilot.wait()


if __name__ == "__main__":
    main()
