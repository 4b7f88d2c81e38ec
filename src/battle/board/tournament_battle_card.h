#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "battle/battle_side.h"
#include "battle/deck_card_data.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class AscensionCardUI;
class CardGraphic;
class CardData;
class CompletedCard;
class Object;
class ParticleEmitter;

namespace TournamentBattle {

class StatusEffect;
class TournamentBattleActor;
class TournamentBattleCardUI;
namespace Modifiers {
class DamageModifierBehaviour;
}

/// One card of a battle deck while it is on the board. It carries the card's battle power, which only `AddPower`
/// and `RemovePower` change (never below 0), at most one status effect, its damage modifier, its selection, hurt and
/// death animations, and the overlay that shows its power and ability.
///
/// It is face down and not interactable in its pile, interactable once drawn, and placed once it has landed on a
/// ground slot; taps and holds are ignored before. Death is not decided here: the damage step removes a card whose
/// power it brought to 0, once, through its ground. Destroying the card ends a status effect still on it.
class TournamentBattleCard : public Component {
public:
    static inline Event<> OnSelect;
    static inline Event<> OnHold;
    static inline Event<> OnTakeDamage;
    static inline Event<TournamentBattleCard&> OnDie;

    /// Seconds a press must last to open the card's details in place of selecting it.
    static constexpr float HoldSeconds = 0.4f;

    CardData* cardData = nullptr;
    /// A copy of its card that this battle card alone changes (an ability drawn in battle); `cardData` may point
    /// at it. The catalogue's cards are never changed.
    std::shared_ptr<CardData> ownCardData;
    int upgradesAmount = 0;
    Ref<Object> selectedObject;
    Ref<Object> fakeShadow;
    /// The object that lifts, lunges and shakes: the card view, so the card's own place stays its slot.
    Ref<Object> body;
    Ref<ParticleEmitter> coloredConfetti;
    Ref<ParticleEmitter> hitParticles;
    Ref<ParticleEmitter> glowParticles;
    Ref<ParticleEmitter> buffParticles;
    /// Short bursts played where a hit lands, where the card dies and where it is healed.
    Ref<ParticleEmitter> hitBurst;
    Ref<ParticleEmitter> healBurst;

    bool IsPlaced() const { return _isPlaced; }
    TournamentBattleActor* Owner() const;
    void SetOwner(TournamentBattleActor* owner);
    int Power() const { return _power; }
    bool CanAttack() const { return _canAttack; }
    void SetCanAttack(bool canAttack) { _canAttack = canAttack; }
    /// A frozen card strikes back with nothing and shows its power in ice blue.
    bool IsFrozen() const;
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    int LastDamageTaken() const { return _lastDamageTaken; }
    const DeckCardData& GetDeckCardData() const { return _deckCardData; }
    /// True from the moment a damage step decides the card dies: no later step kills it again.
    bool IsDying() const { return _dying; }
    void MarkDying() { _dying = true; }

    StatusEffect* GetStatusEffect() const { return _statusEffect.get(); }
    bool HasStatusEffect() const { return _statusEffect != nullptr; }
    Modifiers::DamageModifierBehaviour* DamageModifier() const { return _damageModifier.get(); }
    TournamentBattleCardUI* UI() const { return _cardUI.Get(); }
    CompletedCard* View() const { return _completedCard.Get(); }

    void Setup(const DeckCardData& entry);
    /// A heal or buff; there is no upper limit.
    void AddPower(int amount);
    /// Damage through the card's modifier; one that comes to 0 changes and shows nothing.
    void RemovePower(int amount, bool doHurtShakeAnimation);
    /// Ignored while the card already has one: the first effect stays until it expires.
    void AddStatusEffect(std::shared_ptr<StatusEffect> effect);
    /// Runs the card's effect when it triggers at `time`, and waits for it.
    Routine ApplyStatusEffect(int time, TournamentBattleSide turnSide);
    /// Ends and drops an effect with no ticks left.
    void RemoveExpiredStatusEffect();
    void OnPlaced();
    /// Bursts, shakes the screen and destroys the card's object; its ground empties the slot.
    void DestroyCard();
    void OnHitCard(TournamentBattleCard& target);
    void PlayBuffAnim();
    Tween LiftUpAnimation();
    Tween FallDownAnimation();
    void HurtShakeAnimation();
    Tween ClaimMoneyAnimation();
    void SetDark(float amount);
    /// The ability icon's flash; the phases wait for it before an ability runs.
    Routine OnSpecialAbility();
    void ShowUI();
    /// Raises the card's view through the tutorial's veil, which lies just over the cloth, or lays it back.
    void SetHighlighted(bool highlighted);
    void SetFilterColor(glm::vec4 color);

    void OnClickTargetMouseDown(bool wasAlreadyDown);
    void OnClickTargetMouseExit();
    void OnClickTargetMouseUp();
    void StopHoldTimer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The card-details overlay on this card; raises `OnHold` once it shows.
    /// The card view, its graphic and the overlay, looked up among the children once they exist.
    void Find();
    void SetFaceShown(bool shown);
    void OpenDetails();
    static bool DetailsOpen();
    void ModifyDamage(int& damage) const;
    void Burst(ParticleEmitter* emitter, glm::vec3 at) const;

    DeckCardData _deckCardData;
    Ref<TournamentBattleActor> _owner;
    Ref<CompletedCard> _completedCard;
    Ref<CardGraphic> _cardGraphic;
    Ref<TournamentBattleCardUI> _cardUI;
    Ref<AscensionCardUI> _ascensionCardUI;
    std::shared_ptr<StatusEffect> _statusEffect;
    std::shared_ptr<Modifiers::DamageModifierBehaviour> _damageModifier;
    Tween _darkTween;
    Tween _selectSequence;
    Tween _hurtSequence;
    RoutineHandle _holdTimer;
    int _power = 0;
    int _lastDamageTaken = 0;
    bool _isPlaced = false;
    bool _canAttack = true;
    bool _isInteractable = false;
    bool _dying = false;
};

}  // namespace TournamentBattle
