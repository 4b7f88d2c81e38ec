#pragma once

#include <glm/glm.hpp>

#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "packs/unpack/unpack_reveal_game.h"

class Canvas;
class LocalizedLabel;
class Object;

/// Shows, with the pointing hand, the swipe that sends a card away whenever the player stays idle while a card can
/// go, and the tap that turns a face-down hit over at once, with its "tap to reveal" text. Only a hint: it blocks no
/// input and writes nothing. A press hides the hand and waits `timerDuration` idle seconds before the next hint.
class RevealCardTutorial : public Component {
public:
    enum class State { None, TapToReveal, SwipeCard };

    Ref<Object> ui;
    /// Shares of the screen: the shown swipe and the tap.
    glm::vec2 startDrag{0.38f, 0.45f};
    glm::vec2 endDrag{0.8f, 0.45f};
    glm::vec2 tap{0.5f, 0.5f};
    float timerDuration = 3;
    Ref<LocalizedLabel> swipeText;
    LocalizedString tapToRevealString{"Cards", "tap-to-reveal"};

    ~RevealCardTutorial() override { Release(); }
    State CurrentState() const { return _state; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    void OnCardsArrived();
    void OnPhaseChanged(UnpackRevealGame::Phase phase);
    void OnRevealCompleted();
    void OnUnpackExit();
    void StartHint();
    void HideTutorial();
    void ClearText();
    Routine SwipeHint();
    Routine TapHint();
    void Release();

    Ref<Canvas> _canvas;
    RoutineHandle _tutorialCo;
    bool _isClicking = false;
    bool _gameRunning = false;
    State _state = State::None;
    float _timer = 0;
};
