/*
 * Runs one sleeve of a page: a tap shows its card up close, and the sleeve game lets the picture
 * follow a simulated body until the card is in. StartSleeveGame subscribes to the simulation and
 * starts SleeveGameUpdate, which loops until OnGameCompleted has led to _simulationEnd, then
 * strikes the card off the new ones and fires OnCardInserted. ShowCard and PutBack share
 * _showAnim, so each cuts short what the other left running.
 */
#include "packs/binder/binder_card.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/completed_card.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/input/input.h"
#include "engine/particles/particle_component.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_sleeve_simulation.h"
#include "packs/binder/binder_state.h"
#include "packs/binder/card_rotator.h"

namespace {

// A lifted card clears its neighbours' readable faces, which float 0.07 over their cards.
constexpr float LiftedBy = 0.15f;
constexpr float PlasticFade = 1;
constexpr float SettleDelay = 0.5f;
constexpr float ShowLift = 9.5f;
constexpr float WinDelay = 0.1f;

/// Towards the player, off the page.
glm::vec3 OffThePage(const Transform& transform) { return transform.TransformDirection({0, 0, -1}); }

}  // namespace

void BinderCard::Awake() {
    _completedCard = GetObject().GetInChildren<CompletedCard>(true);
    if (_completedCard) _cardRotator = _completedCard->GetObject().Get<CardRotator>();
}

void BinderCard::SetHighlight(bool shown) {
    if (targetHighlight) targetHighlight->SetActive(shown);
}

void BinderCard::Setup(CardData& card) {
    cardData = &card;
    // Padded to three digits: 7 becomes 007, while 1234 keeps all four.
    if (numberText) numberText->SetText(fmt::format("{:03}", card.cardIndex));
}

void BinderCard::UpdateGraphic() {
    if (!_completedCard || !cardData) return;
    const int upgrades = CollectionRules::Current().GetCardUpgradesAmount(cardData);
    _completedCard->Setup(*cardData, upgrades < 0 ? 0 : upgrades);
    _completedCard->ShowUI(true, true);
}

void BinderCard::SetShow(bool show) { graphic->SetActive(show); }

void BinderCard::SetMissingCardInfoEnabled(bool enabled) {
    if (missingCardInfoImage) missingCardInfoImage->GetObject().SetActive(enabled);
}

bool BinderCard::MissingCardInfoEnabled() const {
    return missingCardInfoImage && missingCardInfoImage->GetObject().ActiveSelf();
}

void BinderCard::MoveUp() { cardAndPlastic->transform.SetLocalPosition({0, 0, -LiftedBy}); }

void BinderCard::MoveDown() { cardAndPlastic->transform.SetLocalPosition({0, 0, 0}); }

void BinderCard::SetPlasticAlpha(bool normal) {
    if (!plasticRend) return;
    _plasticTween.Kill();
    Ref<SpriteRenderer> plastic = plasticRend;
    // Fades from the alpha of this moment, so reversing halfway causes no jump. The running fade
    // is killed first because both would write the same alpha.
    _plasticTween = Tweens::Value(plastic->color.a, normal ? basePlasticAlpha : insertPlasticAlpha, PlasticFade,
                                  [plastic](float alpha) {
                                      if (plastic) plastic->color.a = alpha;
                                  })
                        .LinkTo(GetObject());
}

void BinderCard::StartSleeveGame(BinderSleeveSimulation& simulation) {
    simulation.Activate();
    // A flag left true by an earlier game would end the follow loop before its first step.
    _simulationEnd = false;
    _simulation = &simulation;
    simulation.OnCompleted.Add(this, &BinderCard::OnGameCompleted);
    // Named while it waits, so that whoever looks at the screen can find the card to push.
    graphic->name = "Sleeve Card";
    _sleeveGameCo = StartRoutine(SleeveGameUpdate());
}

Routine BinderCard::SleeveGameUpdate() {
    SetPlasticAlpha(false);
    MoveUp();
    SetHighlight(true);
    Transform& picture = graphic->transform;
    if (BinderState* state = BinderState::Instance(); state && state->cardOutsidePosition)
        picture.SetPosition(state->cardOutsidePosition->transform.Position());
    const Transform& body = _simulation->CardTransform();
    Tween flight = Tweens::LocalMove(picture, body.LocalPosition(), moveTowardStartPos);
    Tweens::LocalRotate(picture, body.LocalRotation(), moveTowardStartPos);
    co_await flight;
    while (!_simulationEnd) {
        // Smoothing that does not depend on the frame rate: the remaining gap halves every 0.01 s.
        // One frame of 0.01 s gives 0.5 and one of 0.02 s gives 0.75, the same as two of the
        // shorter ones.
        const float a = std::clamp(1 - std::exp2(-100 * Time::DeltaTime()), 0.f, 1.f);
        picture.SetLocalPosition(glm::mix(picture.LocalPosition(), body.LocalPosition(), a));
        picture.SetLocalRotation(glm::slerp(picture.LocalRotation(), body.LocalRotation(), a));
        co_await Wait::NextFrame();
    }
    // The smoothing only nears the body's pose, so the picture is set onto it exactly.
    picture.SetLocalPosition(body.LocalPosition());
    picture.SetLocalRotation(body.LocalRotation());
    graphic->name = "Graphic";
    SetHighlight(false);
    // The card leaves the new ones before the event, so that listeners such as Binder find it
    // already removed.
    CollectionRules::Current().RemoveNewCard(cardData);
    OnCardInserted(*cardData);
    co_await Wait::Seconds(SettleDelay);
    MoveDown();
    SetPlasticAlpha(true);
    _simulation->OnCompleted.Remove(this, &BinderCard::OnGameCompleted);
}

void BinderCard::OnGameCompleted() {
    OnCardInsertedDirect();
    Tweens::PunchScale(graphic->transform, {0.1f, 0.1f, 0}, 0.3f, 10, 1);
    if (particles) particles->Play();
    // The picture goes on following the body for WinDelay before the loop in SleeveGameUpdate
    // ends.
    CoroutineUtility::Delay(*this, WinDelay, [this] { _simulationEnd = true; });
}

// Works in two stages, since each Join runs beside the Append before it: Duration1 to lift the
// card straight off the page and scale it to 1, then Duration2 to carry it to the target and turn
// it. Lifting first keeps it from sweeping sideways through its neighbours.
void BinderCard::ShowCard(Object& target) {
    MoveUp();
    _showAnim.Kill();
    if (_cardRotator) _cardRotator->StartRotation();
    Transform& view = _completedCard->GetTransform();
    const Transform& rest = completedCardParent->transform;
    const glm::vec3 lifted = rest.Position() + OffThePage(rest) * ShowLift;
    _showAnim = Tweens::NewSequence();
    _showAnim.Append(Tweens::Move(view, lifted, Duration1).Ease(Ease::InSine));
    _showAnim.Join(Tweens::Scale(view, 1.f, Duration1).Ease(Ease::InSine));
    _showAnim.Append(Tweens::Move(view, target.transform.Position(), Duration2).Ease(Ease::OutSine));
    _showAnim.Join(Tweens::Rotate(view, target.transform.EulerAngles(), Duration2));
    _showAnim.LinkTo(GetObject());
}

// Runs the stages of ShowCard backwards, so the durations swap: Duration2 to the lifted point
// while turning upright, then Duration1 down into the sleeve. MoveDown waits for completion, which
// keeps the sleeve raised until the card is home.
void BinderCard::PutBack() {
    _showAnim.Kill();
    if (_cardRotator) _cardRotator->StopRotation();
    Transform& view = _completedCard->GetTransform();
    const Transform& rest = completedCardParent->transform;
    const glm::vec3 lifted = rest.Position() + OffThePage(rest) * ShowLift;
    Ref<BinderCard> self(this);
    _showAnim = Tweens::NewSequence();
    _showAnim.Append(Tweens::Move(view, lifted, Duration2).Ease(Ease::InSine));
    _showAnim.Join(Tweens::Scale(view, 1.f, Duration2).Ease(Ease::InSine));
    _showAnim.Join(Tweens::LocalRotate(view, glm::quat(1, 0, 0, 0), Duration2));
    _showAnim.Append(Tweens::LocalMove(view, {0, 0, 0}, Duration1).Ease(Ease::OutSine));
    _showAnim.OnComplete([self] {
        if (self) self->MoveDown();
    });
    _showAnim.LinkTo(GetObject());
}

// The ray must hit this slot's own pickable, so a hit on anything else does not count. Without a
// main camera or a Pickable the answer is false.
bool BinderCard::PointerOnSlot() const {
    const Camera* camera = Camera::Main();
    const auto* pickable = GetObject().Get<Pickable>();
    if (!camera || !pickable) return false;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const auto hit = Picking::Raycast(Physics::Ray{ray.origin, ray.direction});
    return hit && hit->pickable == pickable;
}

void BinderCard::Update() {
    Binder* binder = Binder::Instance();
    if (!binder || !cardData) return;
    // Only a press that begins on this slot while no card is shown arms the release below.
    if (Input::PointerWentDown() && !binder->CurrentlyShowingCard() && PointerOnSlot()) {
        _pressed = true;
        _mouseClickPos = Input::PointerPosition();
    }
    if (!Input::PointerWentUp() || !_pressed) return;
    _pressed = false;
    // Tells a tap from a page swipe: with swipeLength 0.08 on a screen 1000 wide, moving 50
    // sideways still counts as a tap, moving 100 does not.
    if (binder->Swipe(_mouseClickPos) != 0) return;
    if (CollectionRules::Current().HasCard(cardData))
        binder->ShowCard(*this);
    else if (MissingCardInfoEnabled())
        binder->ShowMissingCardInfo(*cardData);
}
