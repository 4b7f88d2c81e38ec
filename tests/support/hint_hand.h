#pragma once

#include <glm/glm.hpp>

class VirtualHand;

/// A hint hand bare of art on a screen canvas of its own, as a tutorial finds it in the scene: the hand's picture
/// and its tap ring. Made while a scene is built, it lives as long as the scene.
VirtualHand& AddHintHand();

/// Whether the hand's picture shows, and where it is on the screen.
bool HandShown(const VirtualHand& hand);
glm::vec2 HandAt(const VirtualHand& hand);
