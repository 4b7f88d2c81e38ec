/*
 * Turns battle events into screen texts and their tweens. The turn call and the attack call each
 * keep their sequence in a member, so a newer call or the end of the battle can kill one that is
 * still running. A win zeroes the money total and shows the counter; after that each OnPopupText
 * adds its amount to the total and runs the text up to it. The total is kept for display only and
 * is zeroed at a win, so payouts must be raised after the battle's end to be counted.
 */
#include "battle/hud/tournament_battle_ui.h"

#include <cmath>
#include <string>

#include "battle/phases/attack_phase.h"
#include "battle/phases/player_attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tutorial_phase.h"
#include "core/l10n/localized_label.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace TournamentBattle {

namespace {

void SetVisible(Component* component, bool visible) {
    if (component) component->GetObject().SetActive(visible);
}

// Adds the group on first use, so a label set up without one can still be faded.
CanvasGroup& GroupOf(Component& component) {
    CanvasGroup* group = component.GetObject().Get<CanvasGroup>();
    return group ? *group : component.GetObject().Add<CanvasGroup>();
}

}  // namespace

void TournamentBattleUI::Awake() {
    // OnInit belongs to the battle instance, so it can be bound only if one exists by now; the
    // events below are static and bind either way.
    if (TournamentBattleState* battle = TournamentBattleState::Instance())
        battle->OnInit.Add(this, &TournamentBattleUI::DisableAllTexts);
    Phases::PlayerAttackPhase::OnStart.Add(this, &TournamentBattleUI::OnAttackPhaseStarted);
    Phases::AttackPhase::OnTurnStart.Add(this, &TournamentBattleUI::OnTurnStart);
    Phases::TutorialPhase::OnTurnStart.Add(this, &TournamentBattleUI::OnTurnStart);
    TournamentBattleState::OnBattleStart.Add(this, &TournamentBattleUI::OnBattleStart);
    TournamentBattleState::OnBattleEnd.Add(this, &TournamentBattleUI::OnBattleEnd);
    OnPopupText.Add(this, &TournamentBattleUI::CreatePopupText);
    // Covers the time before the first OnInit, when the texts could still be showing.
    DisableAllTexts();
}

void TournamentBattleUI::OnDestroy() {
    // The battle may be gone before the HUD at teardown, and its OnInit with it. The static events
    // stay, so they have to be cleared by hand.
    if (TournamentBattleState* battle = TournamentBattleState::Instance()) battle->OnInit.RemoveAll(this);
    Phases::PlayerAttackPhase::OnStart.RemoveAll(this);
    Phases::AttackPhase::OnTurnStart.RemoveAll(this);
    Phases::TutorialPhase::OnTurnStart.RemoveAll(this);
    TournamentBattleState::OnBattleStart.RemoveAll(this);
    TournamentBattleState::OnBattleEnd.RemoveAll(this);
    OnPopupText.RemoveAll(this);
}

void TournamentBattleUI::OnDisable() {
    if (confettiParticles) confettiParticles->SetActive(false);
}

void TournamentBattleUI::DisableAllTexts() {
    // Tweens stop before their labels are hidden. A money count left running would keep writing
    // the previous battle's sum into the text.
    _turnSequence.Kill();
    _attackSequence.Kill();
    _moneyCount.Kill();
    SetVisible(attackPhaseText.Get(), false);
    SetVisible(gameResultText.Get(), false);
    SetVisible(moneyRewardText.Get(), false);
    SetVisible(turnText.Get(), false);
    if (confettiParticles) confettiParticles->SetActive(false);
}

void TournamentBattleUI::OnBattleStart() {
    if (!opponentNameText) return;
    const TournamentBattleState* battle = TournamentBattleState::Instance();
    if (battle && !battle->OpponentName().empty())
        opponentNameText->SetText(battle->OpponentName());
    else
        opponentNameText->SetText(opponentNameString);
}

void TournamentBattleUI::OnTurnStart(TournamentBattleSide side) {
    if (!turnText) return;
    const bool player = side == TournamentBattleSide::Player;
    turnText->SetText(player ? yourTurnString : opponentTurnString);
    turnText->TextLabel().color = player ? playerTurnColor : opponentTurnColor;
    turnText->GetObject().SetActive(true);
    CanvasGroup& group = GroupOf(*turnText);
    Transform& transform = turnText->GetTransform();
    // A punch killed midway can leave the label at an odd scale, so the scale goes back to 1
    // before the next punch starts from it.
    _turnSequence.Kill();
    transform.SetLocalScale(glm::vec3(1));
    Sequence show = Tweens::NewSequence();
    // The old text fades out in 0.1 s, then the label fades in over 0.3 s beside a 0.4 s punch,
    // 0.5 s in all. Nothing here hides it again: it stays until the next turn replaces it or the
    // battle ends.
    show.Append(Tweens::Fade(group, 0, 0.1f))
        .Append(Tweens::Fade(group, 1, 0.3f).From(0.f))
        .Join(Tweens::PunchScale(transform, glm::vec3(0.5f), 0.4f, 3, 1));
    show.LinkTo(*this);
    _turnSequence = show;
}

void TournamentBattleUI::OnAttackPhaseStarted() {
    if (!attackPhaseText) return;
    attackPhaseText->GetObject().SetActive(true);
    CanvasGroup& group = GroupOf(*attackPhaseText);
    Transform& transform = attackPhaseText->GetTransform();
    Ref<Label> text = attackPhaseText;
    _attackSequence.Kill();
    transform.SetLocalScale(glm::vec3(1));
    Sequence show = Tweens::NewSequence();
    // Unlike the turn text, this one takes itself away: 0.4 s of fade and punch, a 0.2 s hold and
    // a 0.3 s fade-out, so it is gone after 0.9 s.
    show.Append(Tweens::Fade(group, 1, 0.3f).From(0.f))
        .Join(Tweens::PunchScale(transform, glm::vec3(0.2f), 0.4f, 3, 1))
        .AppendInterval(0.2f)
        .Append(Tweens::Fade(group, 0, 0.3f))
        .AppendCallback([text] {
            // The label is held by Ref and tested, because it may have been destroyed by the time
            // the callback runs.
            if (text) text->GetObject().SetActive(false);
        });
    show.LinkTo(*this);
    _attackSequence = show;
}

void TournamentBattleUI::OnBattleEnd(BattleMatchResult result) {
    // The battle can end while a call is still animating, so both sequences are killed before
    // their labels are hidden.
    _turnSequence.Kill();
    _attackSequence.Kill();
    SetVisible(attackPhaseText.Get(), false);
    SetVisible(turnText.Get(), false);
    if (gameResultText) {
        gameResultText->SetText(result == BattleMatchResult::Win    ? winString
                                : result == BattleMatchResult::Draw ? drawString
                                                                    : loseString);
        gameResultText->GetObject().SetActive(true);
        Tweens::PunchScale(gameResultText->GetTransform(), glm::vec3(0.3f), 0.5f, 4, 1);
    }
    if (result != BattleMatchResult::Win) return;
    if (confettiParticles) confettiParticles->SetActive(true);
    // The total and the text are both reset before the label is shown, so it appears at 0 and not
    // at the sum of an earlier win.
    _moneyReward = 0;
    ShowMoney(0);
    SetVisible(moneyRewardText.Get(), true);
}

void TournamentBattleUI::ShowMoney(int amount) {
    if (moneyRewardText) moneyRewardText->SetText(moneyRewardString, {amount});
}

void TournamentBattleUI::CreatePopupText(glm::vec3 worldPos, int amount) {
    if (popupTextPrefab) {
        PopupTextUI& popup = popupTextPrefab(GetObject());
        // The board position is projected to the screen and its depth dropped to 0. With no main
        // camera the popup keeps the position it was built with.
        if (const Camera* camera = Camera::Main())
            popup.GetTransform().SetPosition(glm::vec3(glm::vec2(camera->WorldToScreenPoint(worldPos)), 0));
        popup.Setup("X" + std::to_string(amount));
    }
    // The new total is stored at once and only the text lags behind. After a pay of 20, a pay of
    // 10 takes `previous` = 20 and counts from 20 to 30. If the earlier count is still running it
    // is cut off, and the text goes on from the full 20.
    const int previous = _moneyReward;
    _moneyReward += amount;
    if (!moneyRewardText) return;
    Transform& transform = moneyRewardText->GetTransform();
    _moneyPunch.Kill();
    transform.SetLocalScale(glm::vec3(1));
    _moneyPunch = Tweens::PunchScale(transform, glm::vec3(0.2f), 0.4f, 6, 1);
    _moneyCount.Kill();
    _moneyCount =
        Tweens::Value(
            0, 1, 0.4f,
            [this, previous, amount](float t) {
                // Rounding up makes the number move as soon as t leaves 0: from 20 with an amount
                // of 10, t = 0.25 gives 22.5 and shows 23, while t = 1 lands on exactly 30.
                ShowMoney(static_cast<int>(std::ceil(static_cast<float>(previous) + t * static_cast<float>(amount))));
            })
            .Ease(Ease::InQuad)
            .LinkTo(*this);
}

void PopupTextUI::Setup(const std::string& value) {
    if (!text) return;
    text->SetText(value);
    CanvasGroup& group = GroupOf(*text);
    Sequence show = Tweens::NewSequence();
    // The label fades in for 0.2 s, then the whole popup punches for 0.3 s, and after 0.5 s its
    // object is destroyed. The callback uses a bare `this`, which is why the sequence is linked to
    // this component.
    show.Append(Tweens::Fade(group, 1, 0.2f).From(0.f))
        .Append(Tweens::PunchScale(GetTransform(), glm::vec3(0.3f), 0.3f, 4, 1))
        .AppendCallback([this] { Destroy(GetObject()); });
    show.LinkTo(*this);
}

}  // namespace TournamentBattle
