#pragma once

#include <glm/glm.hpp>
#include <string>

#include "battle/deck_card_data.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class CompletedCardUI;
class Image;
class Label;
class Object;

namespace TournamentBattle {

class StatusEffect;
class TournamentBattleCard;

/// The battle overlay on a card's readable face: the power number, which counts to each new value in red or green,
/// the damage number that pops over the card, the ability icon's flash and sub text, and the freeze colour. It only
/// shows; the card owns the numbers. Hidden in the pile, faded in when the card is drawn.
class TournamentBattleCardUI : public Component {
public:
    static constexpr glm::vec4 DamageColor{1, 0, 0, 1}, HealColor{0, 1, 0, 1}, FrozenColor{0, 1, 1, 1};

    Ref<CompletedCardUI> mainUI;
    Ref<Object> abilityIcon;
    Ref<Image> abilityActivationGlow;
    Ref<Label> abilitySubText;
    Ref<CanvasGroup> damagePopupCanvasGroup;
    Ref<Label> damageText;

    /// The number the power label shows now, which may lag behind the card's power while it counts.
    int ShownPower() const { return _currentPower; }
    StatusEffect* ShownStatusEffect() const { return _statusEffect; }

    void Setup(const DeckCardData& entry);
    void Show();
    void Hide();
    void OnPowerChanged(int newValue, int delta);
    void ShowDamagePopup(int damageAmount);
    /// A freeze colours the power text cyan until the effect is removed; other effects change no colour.
    void OnStatusEffectApplied(StatusEffect* effect, bool frozen);
    void OnStatusEffectRemoved();
    glm::vec4 GetPowerTextColor() const;
    void SetDark(float amount);
    Routine OnSpecialAbility();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Label* PowerText() const;
    /// The extra behaviour's text under the ability icon; empty without one.
    std::string AbilitySubText() const;
    void WritePower(int power);

    Ref<TournamentBattleCard> _card;
    Ref<CanvasGroup> _canvasGroup;
    StatusEffect* _statusEffect = nullptr;
    bool _frozen = false;
    glm::vec4 _defColor{1};
    int _currentPower = 0;
    Sequence _powerSequence;
    Sequence _damagePopupSequence;
    Tween _fade;
    Tween _iconFade;
};

}  // namespace TournamentBattle
