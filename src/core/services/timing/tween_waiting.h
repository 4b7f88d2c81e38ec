#pragma once

#include "engine/routines/routine.h"

class Tween;

/// Waits inside a routine for an animation tween.
namespace TweenWaiting {

/// Ends once the tween is complete or no longer active (killed, or never made), checking at once and then once a
/// frame. Yield it from a routine: `co_await TweenWaiting::WaitForCompletionFix(tween);`.
Routine WaitForCompletionFix(Tween tween);

}  // namespace TweenWaiting
