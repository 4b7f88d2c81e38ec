#pragma once

#include <glm/glm.hpp>

#include "ui/kit/anchor.h"

class Object;
class PlayerLevelUI;

/// Builds the level bar on a canvas of its own, at `sortingOrder`: the kit's level badge (a star with the level on
/// it and the experience bar) and the flying experience icons' template. Call it while a scene is built.
PlayerLevelUI& MakePlayerLevelUI(Object& parent, Anchor anchor, float width, glm::vec2 offset, int sortingOrder);
