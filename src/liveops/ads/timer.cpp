#include "liveops/ads/timer.h"

#include "engine/time/time.h"

namespace Advertising {

void Timer::Update() {
    if (_pause) return;
    // With 0.01 left, a frame of 0.016 leaves -0.006; the next unpaused call sets 0.
    if (_remainingTime > 0)
        _remainingTime -= Time::DeltaTime();
    else
        _remainingTime = 0;
}

}  // namespace Advertising
