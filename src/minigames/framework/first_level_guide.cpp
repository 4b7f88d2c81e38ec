#include "minigames/framework/first_level_guide.h"

#include "core/l10n/localized_label.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "ui/tutorial/virtual_hand.h"

void FirstLevelGuide::Update() {
    if (!DemonstrationDue()) return;
    // Nothing starts under a finger, one that came down while no demonstration was due included.
    if (!_tutorialCo.IsRunning() && !_isClicking && !Input::PointerHeld()) _tutorialCo = StartRoutine(DrawTutorial());
    if (Input::PointerWentDown()) {
        _isClicking = true;
        HideTutorial();
    }
    // Lifted, even while no demonstration was due to see it go, so the next frame plays again.
    if (!Input::PointerHeld()) _isClicking = false;
}

void FirstLevelGuide::HideTutorial() {
    if (_tutorialCo.IsRunning()) StopRoutine(_tutorialCo);
    _tutorialCo = {};
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
}

void FirstLevelGuide::RestartTutorial() {
    HideTutorial();
    _tutorialCo = StartRoutine(DrawTutorial());
}

void FirstLevelGuide::PunchText(LocalizedLabel& text) {
    Transform& label = text.GetTransform();
    Tweens::Kill(text.GetObject());
    label.SetLocalScale(glm::vec3(1));
    Tweens::PunchScale(label, glm::vec3(0.3f), 0.2f, 2, 1);
}
