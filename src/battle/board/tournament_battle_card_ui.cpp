/*
 * Draws a battle card's numbers and effects over its face and animates each change, deciding none
 * of them. `Awake` finds the widgets, `Setup` writes the starting power at once and fixes the
 * plain text colour, and `Show` fades the overlay in. A later change of power counts on from the
 * number on screen, and a hit's popup hangs its exit on the end of that same count, so
 * `OnPowerChanged` has to come before `ShowDamagePopup`. The freeze flag and the plain colour
 * together decide which colour the label returns to.
 */
#include "battle/board/tournament_battle_card_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_card.h"
#include "collection/catalogue/card_data.h"
#include "collection/views/completed_card_ui.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "modes/ascension/ui/ascension_card_views.h"

namespace TournamentBattle {

void TournamentBattleCardUI::Awake() {
    _card = GetObject().GetInParent<TournamentBattleCard>();
    // The overlay lies beside the card view's readable face, inside the same view.
    if (!mainUI && GetObject().Parent()) mainUI = GetObject().Parent()->GetInChildren<CompletedCardUI>(true);
    // Reads the icon from `mainUI`, so it has to follow that lookup; an icon linked beforehand is
    // kept.
    if (!abilityIcon && mainUI)
        if (Image* icon = mainUI->AbilityIcon()) abilityIcon = &icon->GetObject();
    _canvasGroup = GetObject().Get<CanvasGroup>();
    if (damagePopupCanvasGroup) damagePopupCanvasGroup->GetObject().SetActive(false);
}

// The power count calls back into this object at each step, so it must not outlive it.
void TournamentBattleCardUI::OnDestroy() {
    _powerSequence.Kill();
    _damagePopupSequence.Kill();
    _fade.Kill();
    _iconFade.Kill();
}

Label* TournamentBattleCardUI::PowerText() const { return mainUI ? mainUI->PowerText() : nullptr; }

void TournamentBattleCardUI::WritePower(int power) {
    if (Label* text = PowerText()) text->SetText(std::to_string(power));
}

// Sets the number without counting and forgets the effect shown before. `_defColor` is what the
// text goes back to after a count or a freeze.
void TournamentBattleCardUI::Setup(const DeckCardData& entry) {
    if (Label* text = PowerText()) {
        // A run card whose power a perk raised shows it in the perk's yellow, as its preview did.
        _defColor = AscensionCardUI::RaisesPower(entry.perk) ? AscensionCardUI::RaisedPowerColour
                                                             : AscensionCardUI::PlainPowerColour;
        text->color = _defColor;
    }
    _currentPower = entry.PurePower();
    WritePower(_currentPower);
    _statusEffect = nullptr;
    _frozen = false;
}

void TournamentBattleCardUI::Show() {
    if (abilitySubText) abilitySubText->SetText(AbilitySubText());
    GetObject().SetActive(true);
    if (!_canvasGroup) return;
    _fade.Kill();
    // Transparent before the delayed fade is queued, so nothing shows during the 0.3 seconds it
    // waits.
    _canvasGroup->alpha = 0;
    _fade = Tweens::Fade(*_canvasGroup, 1, 0.5f).Delay(0.3f);
}

void TournamentBattleCardUI::Hide() {
    // A fade still waiting or running would bring the overlay back. The object itself stays
    // active.
    _fade.Kill();
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

// Counts for half a second whatever the distance, starting from the number on screen and not from
// the last target: a count from 10 to 6 that is cut at 8 by a change to 3 goes on from 8 to 3. A
// delta of 0 takes the damage colour.
void TournamentBattleCardUI::OnPowerChanged(int newValue, int delta) {
    Label* text = PowerText();
    if (!text) return;
    _powerSequence.Kill();
    Transform& shown = text->GetTransform();
    Sequence power = Tweens::NewSequence();
    power.Append(Tweens::Scale(shown, 1.5f, 0.2f).Ease(Ease::OutBack))
        .Join(Tweens::Color(*text, delta <= 0 ? DamageColor : HealColor, 0.25f))
        .Append(Tweens::Value(static_cast<float>(_currentPower), static_cast<float>(newValue), 0.5f,
                              [this](float value) {
                                  // Stored at each step, so a count that is killed leaves the
                                  // right start for the next one.
                                  _currentPower = static_cast<int>(std::lround(value));
                                  WritePower(_currentPower);
                              }))
        .Append(Tweens::Color(*text, GetPowerTextColor(), 0.1f))
        .Append(Tweens::Scale(shown, 1.f, 0.1f));
    power.LinkTo(*this);
    _powerSequence = power;
}

void TournamentBattleCardUI::ShowDamagePopup(int damageAmount) {
    if (!damagePopupCanvasGroup || !damageText) return;
    damageText->SetText(std::to_string(damageAmount));
    Object& popup = damagePopupCanvasGroup->GetObject();
    popup.SetActive(true);
    _damagePopupSequence.Kill();
    // A punch killed halfway may leave the popup at an odd size, so the new one starts from 1.
    popup.transform.SetLocalScale(glm::vec3(1));
    Sequence show = Tweens::NewSequence();
    show.Append(Tweens::Fade(*damagePopupCanvasGroup, 1, 0.3f).From(0.f))
        .Join(Tweens::PunchScale(popup.transform, glm::vec3(0.2f), 0.4f, 10, 1))
        .Join(Tweens::ShakePosition(popup.transform, 0.4f, {6, 6, 0}, 10, true));
    show.LinkTo(*this);
    _damagePopupSequence = show;
    // The popup goes once the power has counted to its new value.
    Ref<CanvasGroup> group = damagePopupCanvasGroup;
    // Added to the power sequence and not to the popup's own, which is why the power change must
    // already have started it. The callback holds a `Ref` and tests it, as the popup may be gone
    // by then.
    _powerSequence.AppendInterval(0.3f).Append(Tweens::Fade(*damagePopupCanvasGroup, 0, 0.1f)).AppendCallback([group] {
        if (group) group->GetObject().SetActive(false);
    });
}

// The pointer does not own the effect; it is only held until `OnStatusEffectRemoved` clears it.
void TournamentBattleCardUI::OnStatusEffectApplied(StatusEffect* effect, bool frozen) {
    _statusEffect = effect;
    _frozen = frozen;
    if (Label* text = PowerText(); text && frozen) text->color = FrozenColor;
}

void TournamentBattleCardUI::OnStatusEffectRemoved() {
    _statusEffect = nullptr;
    _frozen = false;
    if (Label* text = PowerText()) text->color = _defColor;
}

glm::vec4 TournamentBattleCardUI::GetPowerTextColor() const { return _frozen ? FrozenColor : _defColor; }

// Fades the ability icon alone and never below 0.3: an amount of 0.5 gives alpha 0.5, while 1
// would give 0 and is held at 0.3. An amount of 0 restores full alpha.
void TournamentBattleCardUI::SetDark(float amount) {
    if (!abilityIcon) return;
    _iconFade.Kill();
    if (auto* icon = abilityIcon->Get<Graphic>())
        _iconFade = Tweens::Fade(*icon, std::clamp(1 - amount, 0.3f, 1.f), 0.3f);
}

Routine TournamentBattleCardUI::OnSpecialAbility() {
    if (abilityIcon) Tweens::PunchScale(abilityIcon->transform, glm::vec3(1), 0.5f, 3, 1);
    if (!abilityActivationGlow) co_return;
    Sequence flash = Tweens::NewSequence();
    flash.Append(Tweens::Fade(*abilityActivationGlow, 0.3f, 0.2f).From(0.f))
        .AppendInterval(0.1f)
        .Append(Tweens::Fade(*abilityActivationGlow, 0, 0.2f));
    flash.LinkTo(*this);
    co_await flash;
}

std::string TournamentBattleCardUI::AbilitySubText() const { return {}; }

}  // namespace TournamentBattle
