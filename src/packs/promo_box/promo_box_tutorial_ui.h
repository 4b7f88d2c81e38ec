#pragma once

#include <glm/glm.hpp>

#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Canvas;
class LocalizedLabel;
class Object;
class PromoBoxPhase;
class Scene;
class VirtualHand;

/// The promo box's hint: at the start of each plastic phase the tutorial hand drags the way to swipe, and when the
/// shelf shows a new object it taps; the first press, or the next phase, hides it. It only shows; it never acts.
class PromoBoxTutorialUI : public Component {
public:
    float handTime = 1.2f;
    Ref<LocalizedLabel> messageTxt;
    Ref<Object> leftDrag, rightDrag, tapRect;
    LocalizedString swipeToCutString{"Collections", "promo-swipe-to-cut"};
    LocalizedString swipeToRemovePlasticString{"Collections", "promo-swipe-to-remove"};
    LocalizedString tapToPlaceString{"Collections", "promo-tap-to-place"};

    void StopTutorialUI();
    bool Showing() const;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnPromoBoxPhaseChanged(PromoBoxPhase* phase);
    void OnCollectionShelfStateEnter();
    void Show(const LocalizedString& text);
    Routine SwipeCoFromTo(glm::vec2 from, glm::vec2 to);
    Routine TapCo();
    glm::vec2 ScreenOf(const Object& mark) const;

    Ref<Canvas> _canvas;
    VirtualHand* _vh = nullptr;
    RoutineHandle _loop;
};

/// Builds the hint's overlay into the scene.
void BuildPromoBoxTutorial(Scene& scene);
