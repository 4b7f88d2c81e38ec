#pragma once

#include <array>

#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LocalizedLabel;

namespace FindFake {
class MagnifyGlass;
}

/// The guide of find-the-fake's first level: 2 s after the level is entered a line tells what to do, and it follows
/// the glass every frame: while the glass rests, the tutorial hand taps on it (after half a second) and the line asks
/// to hold it; while it moves the line says to look for the flaw, and once it is close, to hold it there. The first
/// full gauge ends the guide, and so does a skip. On any later level it does nothing. Inactive except while it
/// guides.
class FindFakeTutorial : public Component {
public:
    static constexpr float StartDelay = 2, HandDelay = 0.5f;

    /// Phase 0: the glass at rest; 1: moving, not near the flaw; 2: moving and near it.
    std::array<LocalizedString, 3> messages{LocalizedString{"MiniGames", "findfake-tutorial-hold"},
                                            LocalizedString{"MiniGames", "findfake-tutorial-search"},
                                            LocalizedString{"MiniGames", "findfake-tutorial-found"}};
    Ref<LocalizedLabel> text;

    int Phase() const { return _idx; }
    bool Guiding() const { return _magGlass.Get() != nullptr; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEnter();
    void StartTutorial();
    void CheckPhaseIdx();
    void EndTutorial();
    void StopHand();
    Routine CO_HandTap();

    Ref<FindFake::MagnifyGlass> _magGlass;
    RoutineHandle _handCo;
    int _idx = 0;
    int _shownIdx = -1;
};
