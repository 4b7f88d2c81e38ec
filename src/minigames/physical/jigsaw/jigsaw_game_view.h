#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

inline constexpr glm::vec3 JigsawTableCentre{3600, 0, 0};

/// Builds the jigsaw table, its state and pieces' template, the 2 x 2 target, the completed card's celebration,
/// the first-level guide, the timer screen and the sounds. Screens go on `overlay`.
void BuildJigsawGame(Scene& scene, Object& overlay);
