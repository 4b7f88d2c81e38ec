#pragma once

#include <glm/glm.hpp>

class Object;
class Scene;

inline constexpr glm::vec3 MatchCardsTableCentre{3900, 0, 0};

/// Builds the match-cards table, its state and two-faced card template, the two spots, the first-level guide and
/// the sounds. Screens go on `overlay`.
void BuildMatchCardsGame(Scene& scene, Object& overlay);
