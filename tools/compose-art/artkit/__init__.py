"""Builds the game's creature and card pictures as SVG from the authored creature lists."""
