#!/usr/bin/env python3
"""The pacing figures of a played game, read from its log (logLevel info or trace): how many packs pass between new
hits, how many mini-game levels and road matches pay for a pack, at which pack each new thing first shows, and how
often each kind of battle is won. `python3 pacing.py GAME.LOG` prints them; campaign.py prints them after a run."""
import re
import statistics
import sys
from collections import Counter, defaultdict
from pathlib import Path

PACK = re.compile(r"Pack \d+ is ")
NEW_CARD = re.compile(r"Card <b>\w+</b>: .+ (\w+) NEW!$")
HIT_RARITIES = {"Rare", "Epic", "Legendary", "Mythic"}
# What a player meets for the first time, by the line that tells it.
FIRSTS = [
    (re.compile(r"Set State ((?!ThreeCard)\w+GameState)$"), "mini-game {0}"),
    (re.compile(r"Tournament Unlocked ([\w-]+)"), "tournament {0}"),
    (re.compile(r"\[SDK\] TrophyRoadBattle Started 0$"), "trophy road"),
    (re.compile(r"\[SDK\] TrophyRoad Tier Reached (.+) \w+Tier \d+"), "league {0}"),
    (re.compile(r"\[SDK\] Event Started (.+Challenge)$"), "challenge {0}"),
    (re.compile(r"\[ASCENSION\] Unlocked"), "ascension"),
    (re.compile(r"New pack pool unlocked"), "pool {count}"),
    (re.compile(r"NEW SET UNLOCKED"), "set {count}"),
    (re.compile(r"Set State PromoBoxState"), "promo box"),
    (re.compile(r"LuckySpin reward granted"), "lucky wheel spun"),
    (re.compile(r"\*TASK claimed"), "daily task claimed"),
    (re.compile(r"Bundle bought"), "shop tab bundle"),
]
BATTLE_STARTS = [
    (re.compile(r"\[SDK\] TournamentBattle Started"), "tournament"),
    (re.compile(r"\[SDK\] TrophyRoadBattle Started"), "road"),
    (re.compile(r"\[SDK\] Ascension Battle Started"), "ascension"),
]
BATTLE_END = re.compile(r"\[SDK\] \w*Battle Completed .*\b(Win|Lose|Draw)$")


def figures(log):
    packs = 0
    hit_packs = []
    pack_had_hit = False
    levels_since_pack = matches_since_pack = 0
    earned = []  # (levels, road matches) played between one pack and the next
    firsts = {}
    counts = Counter()
    battles = defaultdict(Counter)
    fighting = None
    for raw in Path(log).read_text(errors="replace").splitlines():
        line = raw.split("] ", 1)[1] if raw.startswith("[") else raw
        if PACK.search(line):
            if packs and pack_had_hit:
                hit_packs.append(packs)
            packs += 1
            pack_had_hit = False
            earned.append((levels_since_pack, matches_since_pack))
            levels_since_pack = matches_since_pack = 0
        elif (card := NEW_CARD.search(line)) and card.group(1) in HIT_RARITIES:
            pack_had_hit = True
        elif "[SDK] LevelCompleted" in line:
            levels_since_pack += 1
        for pattern, name in FIRSTS:
            if found := pattern.search(line):
                counts[pattern.pattern] += 1
                key = name.format(*found.groups(), count=counts[pattern.pattern] + 1)
                firsts.setdefault(key, packs)
        for pattern, kind in BATTLE_STARTS:
            if pattern.search(line):
                fighting = kind
        if fighting and (end := BATTLE_END.search(line)):
            battles[fighting][end.group(1)] += 1
            if fighting == "road":
                matches_since_pack += 1
            fighting = None
    if pack_had_hit:
        hit_packs.append(packs)
    return packs, hit_packs, earned, firsts, battles


def report(log):
    packs, hit_packs, earned, firsts, battles = figures(log)
    out = [f"packs opened: {packs}"]
    gaps = [b - a for a, b in zip([0] + hit_packs, hit_packs)]
    if gaps:
        out.append(f"packs with a new hit: {len(hit_packs)}; packs between new hits: mean {statistics.mean(gaps):.1f},"
                   f" median {statistics.median(gaps)}, longest {max(gaps)}")
    # Packs bought after Money was earned for them: the gaps that held a level or a road match.
    paid = [e for e in earned if sum(e)]
    if paid:
        levels = [e[0] for e in paid]
        out.append(f"packs earned for: {len(paid)} of {packs}; levels before such a pack: mean"
                   f" {statistics.mean(levels):.1f}, median {statistics.median(levels)}, most {max(levels)};"
                   f" road matches: mean {statistics.mean(e[1] for e in paid):.1f}")
    out.append("first seen, at pack:")
    out += [f"  {at:4d}  {what}" for what, at in sorted(firsts.items(), key=lambda item: item[1])]
    total = Counter()
    for kind, results in sorted(battles.items()):
        played = sum(results.values())
        total += results
        out.append(f"{kind} battles: {results['Win']} won of {played} ({100 * results['Win'] / played:.0f} %)")
    if total:
        out.append(f"all battles: {total['Win']} won of {sum(total.values())}"
                   f" ({100 * total['Win'] / sum(total.values()):.0f} %)")
    return "\n".join(out)


if __name__ == "__main__":
    print(report(sys.argv[1]))
