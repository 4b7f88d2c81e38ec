/*
 * Runs one battle card from the pile to its destruction. Setup loads a deck entry into it; from
 * then on AddPower and RemovePower change its power and keep the overlay in step, and DestroyCard
 * announces the death and removes the object. Selection, darkening and hurt animations each keep a
 * handle, so a new one stops its predecessor first. For the pointer, a press starts a timer that
 * opens the details, and a release while they are closed counts as a click. The card holds at most
 * one status effect.
 */
#include "battle/board/tournament_battle_card.h"

#include <algorithm>

#include "battle/abilities/damage_modifiers.h"
#include "battle/abilities/status_effects.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card_ui.h"
#include "battle/card_details/card_infos_ui.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "collection/catalogue/card_data.h"
#include "collection/views/card_graphic.h"
#include "collection/views/completed_card.h"
#include "collection/views/completed_card_ui.h"
#include "core/services/device/screen_shake.h"
#include "core/services/random/random.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "modes/ascension/ui/ascension_card_views.h"

namespace TournamentBattle {

namespace {

constexpr float LiftHeight = 2, EffectLift = 0.5f;
/// Over the tutorial's veil, which lies half a unit over the cloth.
constexpr float HighlightRise = 1;

void Shake(float duration, float amplitude) {
    if (TournamentBattleState* battle = TournamentBattleState::Instance())
        if (battle->ScreenShake) battle->ScreenShake->Shake(duration, amplitude, -1);
}

glm::vec3 Above(const Component& component) {
    return component.GetTransform().Position() + glm::vec3(0, EffectLift, 0);
}

}  // namespace

// Looks up only what is still missing, so it can be called repeatedly. Both Awake and Setup call
// it, which lets Setup work whether or not the card has woken.
void TournamentBattleCard::Find() {
    if (!_completedCard) _completedCard = GetObject().GetInChildren<CompletedCard>(true);
    if (!_cardGraphic) _cardGraphic = GetObject().GetInChildren<CardGraphic>(true);
    if (!_cardUI) _cardUI = GetObject().GetInChildren<TournamentBattleCardUI>(true);
    if (!_ascensionCardUI) _ascensionCardUI = GetObject().GetInChildren<AscensionCardUI>(true);
}

void TournamentBattleCard::Awake() {
    Find();
    if (fakeShadow) fakeShadow->SetActive(false);
    if (glowParticles) glowParticles->GetObject().SetActive(false);
}

void TournamentBattleCard::OnDestroy() {
    // Moving the pointer out empties the member before OnEnd runs, so the callback already sees a
    // card without an effect, and IsFrozen is false.
    if (std::shared_ptr<StatusEffect> effect = std::move(_statusEffect)) effect->OnEnd(*this);
    _selectSequence.Kill();
    _darkTween.Kill();
    _hurtSequence.Kill();
}

TournamentBattleActor* TournamentBattleCard::Owner() const { return _owner.Get(); }

void TournamentBattleCard::SetOwner(TournamentBattleActor* owner) { _owner = owner; }

void TournamentBattleCard::Setup(const DeckCardData& entry) {
    Find();
    _deckCardData = entry;
    cardData = entry.cardData;
    upgradesAmount = entry.upgradesAmount;
    if (_completedCard && cardData) {
        _completedCard->Setup(*cardData, upgradesAmount);
        _completedCard->ShowUI(false, true);
        // Face down in the pile, its printed words would read through its back.
        SetFaceShown(false);
    }
    if (selectedObject) selectedObject->SetActive(false);
    if (coloredConfetti && cardData) {
        const glm::vec4 c = cardData->CardColor();
        ParticleSettings settings = coloredConfetti->System().Settings();
        // Spreads the confetti around the card's colour: the lower end is 20% darker, the upper
        // end goes 20% of the way to white. A channel of 0.5 ranges from 0.4 to 0.6. Alpha moves
        // 20% towards opaque at both ends.
        settings.startColour.min = glm::vec4(glm::vec3(c) * 0.8f, c.a + (1 - c.a) * 0.2f);
        settings.startColour.max = c + (glm::vec4(1) - c) * 0.2f;
        coloredConfetti->SetSettings(settings, static_cast<std::uint64_t>(Random::Range(1, 1 << 30)));
    }
    _power = entry.PurePower();
    // Cleared first, so that a card set up again with an entry that has no modifier does not keep
    // the old one.
    _damageModifier.reset();
    if (cardData && cardData->ability)
        if (const Modifiers::DamageModifier* modifier = cardData->ability->DamageModifier())
            _damageModifier = modifier->GetBehaviour(*this);
    if (_ascensionCardUI) _ascensionCardUI->SetUpgraded(entry.perk);
    if (_cardUI) {
        _cardUI->Setup(entry);
        _cardUI->Hide();
    }
}

void TournamentBattleCard::AddPower(int amount) {
    _power += amount;
    if (_cardUI) _cardUI->OnPowerChanged(_power, amount);
    Burst(healBurst.Get(), Above(*this));
}

// The modifier has the first word, and if it brings the damage to 0 nothing else happens: no
// popup, no shake, and _lastDamageTaken keeps its earlier value. Power stops at 0, but the popup
// and _lastDamageTaken carry the full damage: 5 damage on a power of 3 leaves 0 and shows -5. A
// card at 0 stays until DestroyCard is called.
void TournamentBattleCard::RemovePower(int amount, bool doHurtShakeAnimation) {
    int damage = amount;
    ModifyDamage(damage);
    if (damage == 0) return;
    _lastDamageTaken = damage;
    _power = std::max(0, _power - damage);
    if (_cardUI) {
        _cardUI->OnPowerChanged(_power, -damage);
        _cardUI->ShowDamagePopup(-damage);
    }
    if (doHurtShakeAnimation) HurtShakeAnimation();
}

void TournamentBattleCard::OnPlaced() {
    _isPlaced = true;
    if (fakeShadow) fakeShadow->SetActive(true);
}

void TournamentBattleCard::DestroyCard() {
    // Raised first, while the card and its parts are still whole for the listeners.
    OnDie.Raise(*this);
    const glm::vec3 at = Above(*this);
    Burst(hitBurst.Get(), at);
    if (ParticleEmitter* confetti = coloredConfetti.Get()) {
        Object& effect = confetti->GetObject();
        // Detached so that the confetti outlives the card. Nothing owns it afterwards, so a delay
        // run by the battle state, not by this card, destroys it; the Ref check covers an effect
        // that is already gone by then.
        effect.SetParent(nullptr);
        effect.transform.SetPosition(at);
        effect.SetActive(true);
        confetti->Restart();
        CoroutineUtility::Delay(*TournamentBattleState::Instance(), 3, [target = Ref<Object>(effect)] {
            if (target) Destroy(*target);
        });
    }
    Shake(0.6f, 0.7f);
    _selectSequence.Kill();
    // The object goes only when this short swell ends, so for 0.1 seconds after the call the card
    // still exists.
    Tweens::Scale(GetTransform(), 1.15f, 0.1f).Ease(Ease::InExpo).LinkTo(*this).OnComplete([this] {
        Destroy(GetObject());
    });
}

void TournamentBattleCard::Burst(ParticleEmitter* emitter, glm::vec3 at) const {
    if (!emitter) return;
    emitter->GetTransform().SetPosition(at);
    emitter->GetObject().SetActive(true);
    emitter->Restart();
}

void TournamentBattleCard::OnHitCard(TournamentBattleCard& target) {
    if (hitParticles) {
        hitParticles->GetObject().SetActive(true);
        hitParticles->Restart();
    }
    Burst(hitBurst.Get(), Above(target));
}

void TournamentBattleCard::PlayBuffAnim() {
    if (!buffParticles) return;
    buffParticles->GetObject().SetActive(true);
    buffParticles->Restart();
}

Tween TournamentBattleCard::LiftUpAnimation() {
    _selectSequence.Kill();
    if (glowParticles) {
        glowParticles->GetObject().SetActive(true);
        glowParticles->Play();
    }
    if (selectedObject) selectedObject->SetActive(true);
    // The height is absolute, not added to the present one, so lifting a raised card again does
    // not push it higher. The tween is returned for callers that want to wait for it.
    _selectSequence = Tweens::LocalMoveY(GetTransform(), LiftHeight, 0.5f).Ease(Ease::OutSine).LinkTo(*this);
    return _selectSequence;
}

Tween TournamentBattleCard::FallDownAnimation() {
    _selectSequence.Kill();
    if (glowParticles) {
        glowParticles->Stop();
        glowParticles->GetObject().SetActive(false);
    }
    if (selectedObject) selectedObject->SetActive(false);
    _selectSequence = Tweens::LocalMoveY(GetTransform(), 0, 0.3f).Ease(Ease::OutSine).LinkTo(*this);
    return _selectSequence;
}

void TournamentBattleCard::HurtShakeAnimation() {
    Shake(0.3f, 0.3f);
    Transform& shaken = body ? body->transform : GetTransform();
    _hurtSequence.Kill();
    // A punch that was killed midway can leave the scale off 1, and the next punch would then
    // start from that wrong size.
    shaken.SetLocalScale(glm::vec3(1));
    Sequence hurt = Tweens::NewSequence();
    hurt.Append(Tweens::PunchScale(shaken, glm::vec3(-0.2f), 0.3f, 3, 1))
        .Join(Tweens::ShakePosition(shaken, 0.3f, {0.4f, 0, 0.4f}, 20, true));
    hurt.LinkTo(*this);
    _hurtSequence = hurt;
    // Raised as the shake begins, so damage taken with the shake turned off does not raise it.
    OnTakeDamage.Raise();
}

Tween TournamentBattleCard::ClaimMoneyAnimation() {
    // The jump ends where it starts, so the card hops on the spot.
    return Tweens::Jump(GetTransform(), GetTransform().Position(), 3, 1, 0.6f)
        .Ease(EaseSpec{Ease::OutElastic, {.amplitude = 0.8f, .period = 4}})
        .LinkTo(*this);
}

void TournamentBattleCard::SetDark(float amount) {
    _darkTween.Kill();
    if (CardGraphic* graphic = _cardGraphic.Get()) {
        // Fades from the present value, so a call in the middle of a fade carries on without a
        // jump.
        _darkTween = Tweens::Value(graphic->blackAndWhite, amount, 0.3f, [graphic](float value) {
                         graphic->blackAndWhite = value;
                         graphic->SetBlackAndWhite();
                     }).LinkTo(*this);
    }
    if (_cardUI) _cardUI->SetDark(amount);
}

Routine TournamentBattleCard::OnSpecialAbility() {
    if (TournamentBattleCardUI* ui = _cardUI.Get()) co_await ui->OnSpecialAbility();
}

void TournamentBattleCard::ShowUI() {
    SetFaceShown(true);
    if (_cardUI) _cardUI->Show();
}

// Moves only the body and sets an absolute height, so repeated calls do not add up. The card's
// root, and with it the slot position and pick box, stays put.
void TournamentBattleCard::SetHighlighted(bool highlighted) {
    if (!body) return;
    glm::vec3 at = body->transform.LocalPosition();
    at.y = highlighted ? HighlightRise : 0;
    body->transform.SetLocalPosition(at);
}

void TournamentBattleCard::SetFaceShown(bool shown) {
    if (CompletedCard* view = _completedCard.Get())
        if (CompletedCardUI* face = view->UI()) face->GetObject().SetActive(shown);
}

void TournamentBattleCard::SetFilterColor(glm::vec4 color) {
    if (_cardGraphic) _cardGraphic->SetFilterColor(color);
}

void TournamentBattleCard::OnClickTargetMouseDown(bool wasAlreadyDown) {
    // The hold timer starts only on a fresh press of a placed card, outside the tutorial and with
    // the details closed.
    if (!_isPlaced || TournamentBattleTutorial::CurrentTutorial() || wasAlreadyDown || DetailsOpen()) return;
    StopHoldTimer();
    _holdTimer = CoroutineUtility::Delay(*this, HoldSeconds, [this] { OpenDetails(); });
}

void TournamentBattleCard::OnClickTargetMouseExit() {
    if (_isPlaced) StopHoldTimer();
}

void TournamentBattleCard::OnClickTargetMouseUp() {
    // While the details are open the release is dropped, so a hold that has just opened them does
    // not also select the card.
    if (!_isPlaced || !_isInteractable || DetailsOpen()) return;
    if (TournamentBattleState* battle = TournamentBattleState::Instance()) battle->OnClick(*this);
    OnSelect.Raise();
    StopHoldTimer();
}

void TournamentBattleCard::StopHoldTimer() {
    CoroutineUtility::Stop(*this, _holdTimer);
    _holdTimer = {};
}

}  // namespace TournamentBattle

namespace TournamentBattle {

void TournamentBattleCard::ModifyDamage(int& damage) const {
    if (_damageModifier) _damageModifier->ModifyDamage(damage);
}

void TournamentBattleCard::AddStatusEffect(std::shared_ptr<StatusEffect> effect) {
    // The first effect wins: while one is in place a new one is dropped, neither stacked nor used
    // to extend it.
    if (_statusEffect || !effect) return;
    _statusEffect = std::move(effect);
    if (_cardUI) _cardUI->OnStatusEffectApplied(_statusEffect.get(), IsFrozen());
}

// Casting a null pointer gives null, so a card without an effect counts as not frozen.
bool TournamentBattleCard::IsFrozen() const { return dynamic_cast<const FreezeStatusEffect*>(_statusEffect.get()); }

Routine TournamentBattleCard::ApplyStatusEffect(int time, TournamentBattleSide turnSide) {
    // A copy of the pointer keeps the effect alive across the wait, even if the card lets go of it
    // in the meantime.
    std::shared_ptr<StatusEffect> effect = _statusEffect;
    if (!effect || static_cast<int>(effect->TriggersAt()) != time) co_return;
    co_await effect->Execute(Ref<TournamentBattleCard>(*this), turnSide);
}

// Expiry is handled apart from execution, so an effect that has run out stays on the card, and
// blocks new ones, until this is called.
void TournamentBattleCard::RemoveExpiredStatusEffect() {
    if (!_statusEffect || !_statusEffect->Expired()) return;
    std::shared_ptr<StatusEffect> effect = std::move(_statusEffect);
    effect->OnEnd(*this);
    if (_cardUI) _cardUI->OnStatusEffectRemoved();
}

bool TournamentBattleCard::DetailsOpen() { return CardInfosUI::IsVisible(); }

void TournamentBattleCard::OpenDetails() {
    // The timer has just fired, so its handle is dropped before anything tries to stop it.
    _holdTimer = {};
    if (!cardData) return;
    CardInfosUI::ShowCard(*cardData, upgradesAmount, _deckCardData.perk);
    OnHold.Raise();
}

}  // namespace TournamentBattle
