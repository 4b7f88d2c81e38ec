#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// A level's countdown in scaled seconds, told through static events: its start, each whole second left, its end.
/// Nothing in the loop starts it, so levels have no time limit; the screens that show a timer only listen. Pausing
/// keeps the time left; a countdown that was never started stays stopped whatever pauses and resumes.
class GameTimer : public Component {
public:
    static inline Event<int> OnTimerStart;
    static inline Event<int> OnTimerTick;
    static inline Event<> OnTimerEnd;

    int matchTime = 60;

    float CurrentTimer() const { return _currentTimer; }
    bool IsRunning() const { return _isRunning; }

    void StartTimer();
    void StopTimer() { _isRunning = false; }
    void PauseTimer() { _isRunning = false; }
    /// Goes on only with a countdown that was started and has time left.
    void ResumeTimer();

protected:
    void Update() override;

private:
    float _currentTimer = 0;
    int _lastTimerTickValue = 0;
    bool _isRunning = false;
};
