/*
 * Places and shows the flaw of a fake copy and runs the gauge over it. `Setup` puts the spot into
 * a fresh state for each deal; after that `StartSpotCheck` and `EndSpotCheck` swap a filling tween
 * for a draining one. The fill kept in the image is the only record of progress, so each tween
 * starts from wherever the last one stopped.
 */
#include "minigames/physical/find_fake/find_fake_spot.h"

#include "core/services/random/random.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "minigames/physical/find_fake/find_fake_game_state.h"

namespace FindFake {

void FindFakeSpot::Awake() { _spotSp = GetObject().Get<SpriteRenderer>(); }

void FindFakeSpot::Setup(bool isFake, glm::vec2 spotRect) {
    if (isFake) {
        Transform& spot = GetTransform();
        const float x = Random::Range(-spotRect.x / 2, spotRect.x / 2);
        const float z = Random::Range(-spotRect.y / 2, spotRect.y / 2);
        spot.SetLocalPosition({x, spot.LocalPosition().y, z});
        spot.SetLocalEulerAngles({90, static_cast<float>(Random::Range(-15, 15)), 0});
        if (_spotSp && !spotsSprites.empty())
            _spotSp->sprite =
                spotsSprites[static_cast<size_t>(Random::Range(0, static_cast<int>(spotsSprites.size())))];
    }
    GetObject().SetActive(isFake);
    if (radialFill) radialFill->GetObject().SetActive(true);
    // A tween left from the previous copy would go on writing to the gauge after it is emptied
    // below.
    _tween.Kill();
    _found = false;
    SetFill(0);
}

float FindFakeSpot::FillAmount() const { return radialFill ? radialFill->fill.amount : 0.f; }

void FindFakeSpot::SetFill(float amount) {
    if (radialFill) radialFill->SetFillAmount(amount);
}

void FindFakeSpot::StartSpotCheck() {
    if (_found) return;
    // Stays set after the gauge is full, so further calls do nothing until `EndSpotCheck` clears
    // it.
    _found = true;
    const float fill = FillAmount();
    // Only the missing part takes time: with 1.2 s for a full gauge and 0.25 already filled, 0.9 s
    // are left.
    const float left = fillTime - fillTime * fill;
    OnSpotStartFill.Raise(left, fill);
    _tween.Kill();
    _tween = Tweens::Value(fill, 1, left, [this](float amount) { SetFill(amount); })
                 .Ease(Ease::Linear)
                 .LinkTo(*this)
                 .OnComplete([this] { Filled(); });
}

void FindFakeSpot::EndSpotCheck() {
    if (!_found) return;
    _found = false;
    _tween.Kill();
    const float fill = FillAmount();
    // Draining runs at the filling rate: from 0.5 it takes 0.6 s when `fillTime` is 1.2.
    _tween = Tweens::Value(fill, 0, fill * fillTime, [this](float amount) { SetFill(amount); })
                 .Ease(Ease::Linear)
                 .LinkTo(*this);
    OnSpotStopFilling.Raise();
}

void FindFakeSpot::Filled() {
    // The full ring has done its work; it does not follow the fake off the table.
    if (radialFill) radialFill->GetObject().SetActive(false);
    if (FindFakeGameState* game = FindFakeGameState::Instance()) game->FakeFound();
    OnSpotFilled.Raise();
}

}  // namespace FindFake
