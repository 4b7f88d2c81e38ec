#pragma once

class Scene;

/// The engine's showcase: lit, shadowed cards on a table, a scroll view of cards, outlined text and a button that
/// deals the cards again. It stands in for the game's scenes until they are built, and proves the engine's parts
/// work together.
void BuildShowcase(Scene& scene);
