#pragma once

class Object;
class Scene;

/// Builds the two dragged-card games, the jigsaw and match-cards, each on its own table; their screens go on
/// `overlay`, the mini-games' screen canvas.
void BuildPhysicalGames(Scene& scene, Object& overlay);
