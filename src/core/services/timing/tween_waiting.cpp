/*
 * Wraps the engine's wait for a tween in a routine.
 */
#include "core/services/timing/tween_waiting.h"

#include "engine/tweens/tween.h"

Routine TweenWaiting::WaitForCompletionFix(Tween tween) { co_await Wait::For(tween); }
