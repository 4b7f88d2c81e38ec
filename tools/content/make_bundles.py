#!/usr/bin/env python3
"""Writes the manifest of the labelled asset bundles, bundles.json in the baked assets folder: one label per card
set ("Set-1" for the first set of the catalogue's root), holding every picture of its cards, and "Shared" for the
frames, icons, bonus-card art, packs, boxes and binder covers, and the kit's icons that authored objects name (currencies). A file's guid is its path without extension, which is how asset
references name it. Run after the pictures are baked, since the manifest gives each file's size."""
import argparse
import json
from pathlib import Path


def entry(assets, path):
    return {"path": path.relative_to(assets).as_posix(),
            "guid": path.relative_to(assets).with_suffix("").as_posix(), "size": path.stat().st_size}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=Path, required=True, help="the baked assets folder")
    args = parser.parse_args()
    assets = args.assets
    root = json.loads((assets / "ScriptableData/Global Data.json").read_text())
    bundles = []
    for index, set_path in enumerate(root["sets"]):
        card_set = json.loads((assets / f"{set_path}.json").read_text())
        folder = Path(card_set["cards"][0]).parent.name  # the set's cards and their art share a folder name
        pictures = sorted((assets / "images/cards" / folder).glob("*.png"))
        bundles.append({"label": f"Set-{index + 1}", "files": [entry(assets, p) for p in pictures]})
    shared = [p for kind in ("frames", "icons", "extra_cards", "packs", "boxes", "binders")
              for p in sorted((assets / "images" / kind).glob("*.png"))]
    shared += sorted((assets / "images/ui").glob("icon_*.png"))
    bundles.append({"label": "Shared", "files": [entry(assets, p) for p in shared]})
    text = json.dumps({"bundles": bundles}, indent=1) + "\n"
    target = assets / "bundles.json"
    if not target.exists() or target.read_text() != text:
        target.write_text(text)


if __name__ == "__main__":
    main()
