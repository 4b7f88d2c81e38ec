#pragma once

#include <glm/glm.hpp>

#include "engine/tweens/tween.h"

class Transform;

/// The swipe that sends a revealed card off the stack, as both reveal games play it. `m` is the drag since the press
/// in swipe lengths (positive to the right): the card follows the finger and tilts with it; at |m| of 1 the game
/// either flings it off that side or refuses the direction with a shake; released early it springs back.
namespace CardSwipe {

/// The drag since `startingX` (a share of the screen width) in swipe lengths.
float Progress(float startingX, float swipeLength);
/// Follows the finger: `rest` shifted right by 2m, tilted by -20 degrees times m (clamped) about z.
void Follow(Transform& card, glm::vec3 rest, float m);
/// A shake towards side `s` (+1 or -1), then back to rest; the caller chains what follows.
Sequence Refuse(Transform& card, glm::vec3 rest, float s);
/// Off the stack to side `s`, turned by 30 degrees, over 0.3 s; completes when the card is gone.
Sequence Fling(Transform& card, glm::vec3 rest, float m);
/// Back to rest; a drag of at most a tenth of a swipe also nudges the card towards its side, as a hint.
Sequence Return(Transform& card, glm::vec3 rest, float m);

}  // namespace CardSwipe
