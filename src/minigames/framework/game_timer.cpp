/*
 * Each running frame lowers a float, which is compared with the last announced second to decide on
 * a tick.
 */
#include "minigames/framework/game_timer.h"

#include <cmath>

#include "engine/time/time.h"

void GameTimer::StartTimer() {
    _currentTimer = static_cast<float>(matchTime);
    _lastTimerTickValue = matchTime;
    _isRunning = true;
    OnTimerStart.Raise(matchTime);
}

void GameTimer::ResumeTimer() {
    if (_currentTimer > 0) _isRunning = true;
}

void GameTimer::Update() {
    if (!_isRunning) return;
    _currentTimer -= Time::DeltaTime();
    // From 60, a frame landing on 58.98 announces 59; a long one landing on 57.5 announces 58 and
    // skips 59.
    if (_currentTimer < static_cast<float>(_lastTimerTickValue - 1)) {
        _lastTimerTickValue = static_cast<int>(std::ceil(_currentTimer));
        OnTimerTick.Raise(_lastTimerTickValue);
    }
    if (_currentTimer <= 0) {
        _isRunning = false;
        OnTimerEnd.Raise();
    }
}
