#pragma once

#include <glm/glm.hpp>
#include <string>

class Object;

/// A new child of `parent` with a rectangle: anchors and pivot as fractions, the pivot's offset from the anchors and
/// the size beyond the anchors' span, in the canvas's reference pixels.
Object& AddRect(Object& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                glm::vec2 position, glm::vec2 size);
