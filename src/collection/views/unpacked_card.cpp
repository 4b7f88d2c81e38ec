/*
 * Fills a revealed card, plays its reveal and tilts it while it waits. Setup reads the card
 * already stored in the component and finds the full card and its overlay, so it comes before
 * ShowAnimations and DoIdleRotation, which skip whatever has not been found. Particles are chosen
 * by the card's rarity, through maps keyed by the rarity object.
 */
#include "collection/views/unpacked_card.h"

#include <cmath>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/completed_card.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace {

void SetPlaying(ParticleEmitter* emitter, bool playing) {
    if (!emitter) return;
    if (playing)
        emitter->Play();
    else
        emitter->Stop();
}

}  // namespace

void UnpackedCard::Setup() {
    if (!cardData) return;
    if (!_cardCompletedGraphic) _cardCompletedGraphic = GetObject().GetInChildren<CompletedCard>(true);
    if (!_cardCompletedGraphic) return;
    // Recorded only past the checks above, so it names a card that was really handed to the
    // graphic.
    _shownCard = cardData;
    _cardCompletedGraphic->Setup(*cardData, std::max(CollectionRules::Current().GetCardUpgradesAmount(cardData), 0));
    // The shiny badge stays hidden here: the fill has just put it away, and false does not bring
    // it back.
    _cardCompletedGraphic->ShowUI(true, false);
    if (!_ui) _ui = _cardCompletedGraphic->GetObject().GetInChildren<UnpackedCardUI>(true);
    if (_ui) _ui->Initialize(*cardData);
}

void UnpackedCard::ShowAnimations(bool isLastCard) {
    if (_ui) _ui->ShowAnimation(isDuplicate, isLastCard);
    // A duplicate stops after the overlay, with no idle or reveal particles.
    if (isDuplicate) return;
    SetIdleParticles(true);
    CoroutineUtility::Delay(*this, 0.25f, [this] { CardRevealedParticles(); });
}

void UnpackedCard::SetIdleParticles(bool active) {
    if (!cardData) return;
    const auto found = idleParticlesByRarity.find(cardData->rarity);
    // A rarity with no entry, or with an empty one, simply has no idle particles.
    if (found != idleParticlesByRarity.end() && found->second) found->second->SetActive(active);
}

void UnpackedCard::SetWhiteGlowOverlay(bool visible) {
    for (const Ref<ParticleEmitter>& glow : whiteGlowOverlayVFX) SetPlaying(glow.Get(), visible);
}

// Runs after a delay, so it looks at the card held at that moment rather than when the reveal
// began.
void UnpackedCard::CardRevealedParticles() {
    if (!cardData) return;
    const auto found = cardRevealedOverrideVFX.find(cardData->rarity);
    ParticleEmitter* effect = nullptr;
    // A rarity's own effect wins. Without one, or with an empty entry, the choice falls to two
    // shared effects: no rarity or an index of 0 or less plays the common one, while an index of 1
    // or more plays the hit one.
    if (found != cardRevealedOverrideVFX.end() && found->second)
        effect = found->second.Get();
    else
        effect = (!cardData->rarity || cardData->rarity->index <= 0) ? commonCardRevealedVFX.Get()
                                                                     : hitCardRevealedVFX.Get();
    if (effect) effect->Restart();
}

void UnpackedCard::DoIdleRotation() {
    if (!_cardCompletedGraphic) return;
    Transform& face = _cardCompletedGraphic->GetTransform();
    // Calling this again replaces the loop; two loops would both write the face's rotation.
    _idleRotationTween.Kill();
    // The angle runs through two full circles per loop. The tilt starts at (7, 0), reaches (0, 7)
    // a quarter circle on, and ends back at (7, 0), so the repeat has no jump, and linear easing
    // keeps the speed even. The callback holds a reference to the face's transform, which is why
    // the tween is linked to the face's object and must not outlive it.
    _idleRotationTween =
        Tweens::Value(0.f, 4 * std::numbers::pi_v<float>, 8,
                      [&face](float t) { face.SetLocalEulerAngles({7 * std::cos(t), 7 * std::sin(t), 0}); })
            .Ease(Ease::Linear)
            .Loops(-1)
            .LinkTo(face.GetObject());
}

void UnpackedCard::OnDestroy() {
    _idleRotationTween.Kill();
    Tweens::Kill(GetObject());
}
