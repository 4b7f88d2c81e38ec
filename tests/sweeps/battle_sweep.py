#!/usr/bin/env python3
"""Plays seeded battles over every ability and checks that each one ends and the log stays clean.

Each shard deals the designers' battle with test decks of its own: twelve cards whose abilities follow round the
catalogue's abilities from a place of the shard's, so a handful of shards put every ability in play, on both sides
and against one another. The game runs on a copy of the baked assets that differs only in those decks; the pilot's
bot plays the battles by pointer, and the debug flow starts the next one at once."""
import argparse
import json
import random
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SETTINGS = Path("ScriptableData/Design/TournamentBattleSettings.json")
DECK = 6
# Log lines that mean a routine, listener or callback failed, which the engine logs and goes on from.
FAULTS = ("[error]", "Exception", "exception")


def cards_by_ability(assets):
    """Every catalogue card's reference, grouped by the ability it carries, abilities in name order."""
    found = {}
    for path in sorted((assets / "ScriptableData/Cards").rglob("*.json")):
        card = json.loads(path.read_text())
        ability = card.get("ability")
        if ability:
            found.setdefault(ability, []).append(str(path.relative_to(assets).with_suffix("")))
    return dict(sorted(found.items()))


def decks(by_ability, shard, draw):
    abilities = list(by_ability)
    picked = [draw.choice(by_ability[abilities[(shard * 7 + i) % len(abilities)]]) for i in range(2 * DECK)]
    draw.shuffle(picked)
    return picked[:DECK], picked[DECK:]


def copy_assets_with_decks(assets, into, player, opponent):
    """Copies the authored data into `into` and links the rest (pictures, sounds, shaders, strings), with the battle
    settings written anew with the two decks. The data is copied rather than linked: the game names the objects of a
    folder by their paths below the assets folder, which a link would lead out of."""
    into.mkdir(parents=True, exist_ok=True)
    for entry in assets.iterdir():
        if entry.name == "ScriptableData":
            shutil.copytree(entry, into / entry.name)
        else:
            (into / entry.name).symlink_to(entry.resolve())
    settings = json.loads((assets / SETTINGS).read_text())
    settings["testingPlayerDeck"], settings["testingOpponentDeck"] = player, opponent
    (into / SETTINGS).write_text(json.dumps(settings, indent=2))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pilot")
    parser.add_argument("assets")
    parser.add_argument("--shard", type=int, required=True)
    parser.add_argument("--battles", type=int, default=40)
    parser.add_argument("--keep", help="a folder to keep the shard's assets, data and log in")
    args = parser.parse_args()
    assets = Path(args.assets)
    draw = random.Random(1000 + args.shard)
    player, opponent = decks(cards_by_ability(assets), args.shard, draw)
    with tempfile.TemporaryDirectory() as temporary:
        work = Path(args.keep or temporary)
        copy_assets_with_decks(assets, work / "assets", player, opponent)
        script = f"until state TournamentBattle::TournamentBattleState\nbot battles {args.battles}\n"
        run = subprocess.run([args.pilot, "--assets-dir", str(work / "assets"), "--data-dir", str(work / "data"),
                              "--seed", str(7000 + args.shard), "--debug", "flowModifier=TournamentBattle",
                              "--set", "logLevel=info"],
                             input=script, capture_output=True, text=True, timeout=1500)
        if args.keep:
            (work / "log.txt").write_text(run.stderr)
    ended = run.stderr.count("Battle ended:")
    faults = [line for line in run.stderr.splitlines() if any(mark in line for mark in FAULTS)]
    print(f"shard {args.shard}: {ended} battles ended; decks {player} against {opponent}")
    for line in faults[:20]:
        print(line)
    if run.returncode != 0 or ended < args.battles or faults:
        print(run.stdout[-2000:])
        sys.exit(1)


if __name__ == "__main__":
    main()
