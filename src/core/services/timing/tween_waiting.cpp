#include "core/services/timing/tween_waiting.h"

#include "engine/tweens/tween.h"

Routine TweenWaiting::WaitForCompletionFix(Tween tween) {
    while (tween.IsActive() && !tween.IsComplete()) co_await Wait::NextFrame();
}
