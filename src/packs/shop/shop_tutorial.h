#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ShopUI;

/// Until the tutorial is completed, the hint hand taps the shop button the player should press: buy while Money
/// covers the pack, else play, read again before every tap. It only shows: it blocks no input and changes no save.
/// A press hides the hand until the press ends. It sits on the object of `ShopUI`; on the first shop entry after the
/// tutorial is completed it removes itself for good.
class ShopTutorial : public Component {
public:
    bool IsActive() const { return _active; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnShopEnter();
    void Stop();
    void HideTutorial();
    Routine TutorialCo();

    Ref<ShopUI> _shopUI;
    RoutineHandle _tutorialCo;
    bool _isClicking = false;
    bool _active = false;
    bool _handShown = false;
};
