/*
 * Shows run cards and score points on the ascension panels and animates them. A card view notes
 * its built position and scale when it awakes; setup, highlighting and the reveal all work from
 * those values, so repeated use does not drift. Setup also makes the card copy that the face and
 * the details popup share. A score particle is first set up at its spawn point and then animated,
 * as the animation flies through the place that setup chose.
 */
#include "modes/ascension/ui/ascension_card_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/card_details/card_infos_ui.h"
#include "collection/catalogue/card_data.h"
#include "collection/views/card_preview_ui.h"
#include "core/services/random/random.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/ascension/perks.h"

// The cast of a null perk gives null, so a card without a perk counts as not raised.
bool AscensionCardUI::RaisesPower(const Ascension::Perks::Perk* perk) {
    return dynamic_cast<const Ascension::Perks::PowerPerk*>(perk) != nullptr;
}

// Sets each mark both ways, so a null perk clears what an earlier perk left: plain power colour,
// no icon, no outline. Parts that a view lacks are skipped.
void AscensionCardUI::SetUpgraded(const Ascension::Perks::Perk* perk) {
    const bool power = RaisesPower(perk);
    if (powerTxt) powerTxt->color = power ? RaisedPowerColour : PlainPowerColour;
    if (perkIcon) {
        perkIcon->GetObject().SetActive(perk && showPerkIcon);
        if (perk) perkIcon->sprite = Sprite::Load(perk->Icon().path);
    }
    if (abilityOutline) abilityOutline->SetActive(perk && !power);
}

namespace Ascension::UI {

namespace {

constexpr float HighlightLift = 100, HighlightSeconds = 0.3f;
constexpr float PlaceSeconds = 0.5f, PlaceSwell = 0.2f;

glm::vec2 Anchored(const Transform& transform) { return transform.Layout().anchoredPosition; }

}  // namespace

AscensionCardPreviewUI::AscensionCardPreviewUI() = default;
AscensionCardPreviewUI::~AscensionCardPreviewUI() = default;

// Has to run before the first `Setup`, which writes these values back to the transform; until then
// they are a zero position and a scale of 1.
void AscensionCardPreviewUI::Awake() {
    _startPos = Anchored(GetObject().transform);
    _startScale = GetObject().transform.LocalScale();
    if (button) button->OnClick.Add(this, &AscensionCardPreviewUI::OnClick);
}

void AscensionCardPreviewUI::OnDestroy() { Tweens::Kill(GetObject()); }

void AscensionCardPreviewUI::Setup(const Data::AscensionCardData& card, bool interactable, const Perks::Perk* perk,
                                   std::optional<int> sortingOrder) {
    GetObject().SetActive(true);
    // Running tweens go first, or they would move the card away again after the reset below.
    Tweens::Kill(GetObject());
    GetObject().transform.Layout().anchoredPosition = _startPos;
    GetObject().transform.SetLocalScale(_startScale);
    _perk = perk;
    if (canvas) {
        // Without an order the canvas stops overriding, so an order given by an earlier setup no
        // longer applies.
        canvas->overrideSorting = sortingOrder.has_value();
        if (sortingOrder) canvas->sortingOrder = *sortingOrder;
    }
    _ascensionCard = card;
    _interactable = interactable;
    if (ascensionCardUI) ascensionCardUI->SetUpgraded(perk);
    if (cardPreview) {
        // The preview keeps showing the run's copy, so the copy lives as long as the preview shows it.
        _copy = card.CardData();
        cardPreview->SetData(_copy.get(), -1);
        cardPreview->SetGraphic();
    }
    if (cardBackObj) cardBackObj->SetActive(false);
    if (obfuscatorObj) obfuscatorObj->SetActive(false);
}

void AscensionCardPreviewUI::SetActive(bool active) { GetObject().SetActive(active); }

void AscensionCardPreviewUI::SetHighlighted(bool on) {
    Tweens::Kill(GetObject());
    // The goal is counted from the start height and not the current one, so repeated calls do not
    // add up: a card built at 40 goes to 140 and back to 40.
    Tweens::AnchorMoveY(GetObject().transform, _startPos.y + (on ? HighlightLift : 0), HighlightSeconds);
    if (obfuscatorObj) obfuscatorObj->SetActive(!on);
}

void AscensionCardPreviewUI::ResetHighlight() {
    Tweens::Kill(GetObject());
    // Only the height is restored, as highlighting moves nothing else.
    GetObject().transform.Layout().anchoredPosition.y = _startPos.y;
}

void AscensionCardPreviewUI::OnClick() {
    // There is no copy before the first setup, nor in a view without a card preview, and then a
    // tap does nothing.
    if (!_interactable || !_copy) return;
    CardInfosUI::ShowCard(*_copy, -1, _perk);
}

Sequence AscensionCardPreviewUI::RevealSequence() {
    Transform& transform = GetObject().transform;
    Sequence reveal = Tweens::NewSequence();
    reveal.AppendCallback([this] {
        if (cardBackObj) cardBackObj->SetActive(true);
        OnCardRevealed.Raise();
    });
    // Narrowing the width to 0 turns the card edge-on. The back is hidden at that moment, when the
    // swap cannot be seen, and the face then widens to 1.1 times its size and settles, 0.6 s in
    // all.
    reveal.Append(Tweens::Scale(transform, glm::vec3(0, _startScale.y, _startScale.z), 0.2f));
    reveal.AppendCallback([this] {
        if (cardBackObj) cardBackObj->SetActive(false);
    });
    reveal.Append(Tweens::Scale(transform, _startScale * 1.1f, 0.3f).Ease(Ease::OutCubic));
    reveal.Append(Tweens::Scale(transform, _startScale, 0.1f).Ease(Ease::OutCubic));
    return reveal;
}

// Starts two tweens of equal length, one for the position and one for the scale, and returns only
// the move.
Tween AscensionCardPreviewUI::PlaceInPosAnimation(const Transform& target) {
    Transform& transform = GetObject().transform;
    const glm::vec3 parentScale = transform.Parent() ? transform.Parent()->LossyScale() : glm::vec3(1);
    // Dividing by the parent's scale turns the target's apparent size into a local one: a target
    // at 0.5 under a parent at 2 needs a local scale of 0.25.
    const glm::vec3 endScale = target.LossyScale() / parentScale;
    const glm::vec3 startScale = transform.LocalScale();
    Tween move = Tweens::Move(transform, target.Position(), PlaceSeconds).Ease(Ease::OutSine);
    Tweens::Value(0, 1, PlaceSeconds, [&transform, startScale, endScale](float p) {
        p = std::clamp(p, 0.f, 1.f);
        // The factor is 1 at both ends and 1.2 halfway. Going from scale 1 to 0.5, the card is at
        // 0.75 * 1.2 = 0.9 in the middle. The clamp removes the tiny negative sine that rounding
        // gives at the end.
        const float swell = 1 + PlaceSwell * std::clamp(std::sin(std::numbers::pi_v<float> * p), 0.f, 1.f);
        transform.SetLocalScale(glm::mix(startScale, endScale, p) * swell);
    }).Ease(Ease::Linear);
    return move;
}

void ScoreParticle::Setup(const Sprite* sprite, glm::vec3 spawnCenterPos) {
    if (image && sprite) image->sprite = sprite;
    const glm::vec2 disc = Random::InsideUnitCircle() * spawnRadius;
    // The offset lies in the XY plane, so the particle keeps the centre's depth.
    _targetPos = spawnCenterPos + glm::vec3(disc, 0);
    GetObject().transform.SetPosition(spawnCenterPos);
    GetObject().transform.SetLocalScale(glm::vec3(0));
}

// Needs `Setup` first for the place to pop out to. Any earlier sequence is killed, so two never
// drive the same transform.
Sequence ScoreParticle::Animation(int index, glm::vec3 endPos, std::function<void()> reachAction) {
    _sequence.Kill();
    Transform& transform = GetObject().transform;
    _sequence = Tweens::NewSequence();
    // Joined tweens run together with the one before them. With the default times, index 3 pops
    // out for 0.2 s, waits 1 + 0.1 * 3 = 1.3 s and flies for 0.8 s, arriving after 2.3 s.
    _sequence.Append(Tweens::Scale(transform, 1.f, showTime).Ease(Ease::OutQuint))
        .Join(Tweens::Move(transform, _targetPos, showTime).Ease(Ease::OutCubic))
        .AppendInterval(intervalTime + intervalBetween * static_cast<float>(index))
        .Append(Tweens::Move(transform, endPos, reachTime))
        .Join(Tweens::Scale(transform, 0.f, reachTime).Ease(Ease::InQuint))
        .AppendCallback([reach = std::move(reachAction)] {
            // The event is static, so its listeners hear every particle, and they hear it before
            // this particle's own action runs.
            OnParticleReachesTarget.Raise();
            if (reach) reach();
        });
    return _sequence;
}

}  // namespace Ascension::UI
