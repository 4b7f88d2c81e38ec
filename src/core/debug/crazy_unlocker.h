#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class Image;
class Object;

/// The hidden button that unlocks the whole collection for testing: it completes the tutorial, unlocks every card,
/// promo card, alternative card and gadget, then walks the album and the shop a hundred times each behind a cover
/// with a progress fill, and loads the scene with build index 2. It exists only while the debug switch
/// `progressionShopButtons` is on: otherwise it removes its object as it wakes, so a shipped build has no such button.
class CrazyUnlocker : public Component {
public:
    static constexpr int SceneAfterUnlock = 2;
    static constexpr int Rounds = 100;

    Ref<Button> button;
    Ref<Object> coverObj;
    Ref<Image> fillImg;

    void OnCrazyButtonPressed();

protected:
    void Awake() override;

private:
    Routine ResetStates();
};
