/*
 * Lights the half of the mat whose side is on turn. `Awake` hides both halves and subscribes to
 * the battle's events; a turn start fades that side's image in, a finished attack fades it out and
 * deactivates it, and the end of the battle hides both at once. Each side has its own tween, so
 * one half can fade out while the other fades in.
 */
#include "battle/board/tournament_battle_play_mat.h"

#include "battle/phases/attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "engine/render/property_id.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace TournamentBattle {

using Phases::AttackPhase;

void TournamentBattlePlayMat::Awake() {
    // The alpha is taken once here; a later change of `sideColor.a` does not move the fade-in's
    // target.
    _sideImageAlpha = sideColor.a;
    if (playerSideImage) playerSideImage->GetObject().SetActive(false);
    if (opponentSideImage) opponentSideImage->GetObject().SetActive(false);
    if (TournamentBattleState* battle = TournamentBattleState::Instance())
        battle->OnInit.Add(this, &TournamentBattlePlayMat::OnBattleInit);
    AttackPhase::OnTurnStart.Add(this, &TournamentBattlePlayMat::OnTurnStart);
    AttackPhase::OnAttackDone.Add(this, &TournamentBattlePlayMat::OnAttackDone);
    TournamentBattleState::OnBattleEnd.Add(this, &TournamentBattlePlayMat::OnBattleEnd);
}

void TournamentBattlePlayMat::OnDestroy() {
    if (TournamentBattleState* battle = TournamentBattleState::Instance())
        battle->OnInit.Remove(this, &TournamentBattlePlayMat::OnBattleInit);
    AttackPhase::OnTurnStart.Remove(this, &TournamentBattlePlayMat::OnTurnStart);
    AttackPhase::OnAttackDone.Remove(this, &TournamentBattlePlayMat::OnAttackDone);
    TournamentBattleState::OnBattleEnd.Remove(this, &TournamentBattlePlayMat::OnBattleEnd);
    // The fades are linked to the images, but their setters capture this component, so they have
    // to end with it.
    _playerFade.Kill();
    _opponentFade.Kill();
}

// The mat's cloth is the board's own: every pack pool plays on it.
void TournamentBattlePlayMat::OnBattleInit() {}

// Dereferences unchecked: callers first make sure that both images are set.
MeshRenderer& TournamentBattlePlayMat::SideImage(TournamentBattleSide side) const {
    return side == TournamentBattleSide::Player ? *playerSideImage : *opponentSideImage;
}

void TournamentBattlePlayMat::SetAlpha(MeshRenderer& image, float alpha) const {
    image.properties.SetColor("_BaseColor", glm::vec4(glm::vec3(sideColor), alpha));
}

void TournamentBattlePlayMat::OnTurnStart(TournamentBattleSide side) {
    if (!playerSideImage || !opponentSideImage) return;
    MeshRenderer& image = SideImage(side);
    Tween& fade = side == TournamentBattleSide::Player ? _playerFade : _opponentFade;
    // A fade-out still running for this side would keep writing the same colour and hide the image
    // at its end, so it goes first.
    fade.Kill();
    image.GetObject().SetActive(true);
    fade = Tweens::Value(0, _sideImageAlpha, 0.7f, [this, &image](float alpha) { SetAlpha(image, alpha); })
               .Ease(Ease::OutSine)
               .LinkTo(image);
}

void TournamentBattlePlayMat::OnAttackDone(TournamentBattleSide side) {
    if (!playerSideImage || !opponentSideImage) return;
    MeshRenderer& image = SideImage(side);
    Tween& fade = side == TournamentBattleSide::Player ? _playerFade : _opponentFade;
    fade.Kill();
    // Starts from the alpha now on the image, so a fade-in cut short at 0.12 goes down from 0.12
    // without a jump to 0.3.
    const float from = image.properties.GetVector(ShaderProperty::Id("_BaseColor")).value_or(sideColor).a;
    fade = Tweens::Value(from, 0, 1.4f, [this, &image](float alpha) { SetAlpha(image, alpha); })
               .LinkTo(image)
               .OnComplete([&image] { image.GetObject().SetActive(false); });
}

void TournamentBattlePlayMat::OnBattleEnd(BattleMatchResult) {
    _playerFade.Kill();
    _opponentFade.Kill();
    if (playerSideImage) playerSideImage->GetObject().SetActive(false);
    if (opponentSideImage) opponentSideImage->GetObject().SetActive(false);
}

}  // namespace TournamentBattle
