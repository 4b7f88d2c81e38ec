#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class BinderCard;
class Camera;
class Label;

/// The sleeve game's hint: while a new card waits for its sleeve and the player does nothing, a text fades in and
/// the pointing hand drags from the card towards the sleeve, over and over. A press hides it; it comes back after
/// `timeToShow` seconds without one, and stays away once the card has touched its sleeve.
class BinderTutorial : public Component {
public:
    Ref<Label> tutorialText;
    float timeToShow = 2;

    void HideTutorial();
    void ShowText();
    void HideText();
    void Reset();

    bool IsShowing() const { return _tutorialCo.IsRunning(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSingleCardSleeveGameStart(BinderCard& card);
    void OnSleeveGameEnd();
    void CardInserted();
    Routine Tap();
    float TextAlpha() const;
    void SetTextAlpha(float alpha);

    RoutineHandle _tutorialCo;
    bool _isClicking = false;
    bool _showTutorial = false;
    float _timer = 0;
    bool _active = false;
    bool _waitingForInsertedCard = false;
    float _currentTimeToShow = 2;
    Camera* _cam = nullptr;
    Tween _textTween;
    Ref<BinderCard> _binderCard;
};
