/*
 * Ties each sound of the mode to the static event that should play it, all in one pass when the
 * component wakes. The screens, the chest and the battle abilities raise their events without
 * knowing about sound, so a new sound needs an event on their side and a line here.
 */
#include "modes/ascension/ascension_audio_player.h"

#include "battle/abilities/ability_behaviours.h"
#include "modes/ascension/ascension_abilities.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "modes/ascension/ui/final_reward.h"
#include "modes/ascension/ui/main_ui_module.h"
#include "modes/ascension/ui/selection_button.h"
#include "modes/ascension/ui/selection_modules.h"

namespace Ascension {

void AscensionAudioPlayer::Awake() {
    using Abilities::HauntingBuffBehaviour;
    using Ascendion::UI::ChestUIController;
    PlayOn(UI::MainUIModule::OnSpawnAnimStart, spawnStartAudio);
    PlayOn(UI::AscensionCardPreviewUI::OnCardRevealed, cardSpawnedAudio);
    PlayOn(Tools::SelectionButton::OnSelectionMade, selectionBtnAudio);
    PlayOn(UI::MainUIModule::OnScoreParticlesSpawn, scoreParticleSpawnSound);
    PlayOn(UI::ScoreParticle::OnParticleReachesTarget, scoreParticleReachesSound);
    PlayOn(UI::CardsSelectionModule::OnCardsSwitchStart, cardsSwitchStartSound);
    PlayOn(UI::CardsSelectionModule::OnCardsSwitchEnd, cardsSwitchEndSound);
    PlayOn(Abilities::RandomAbilityBehaviour::OnAbilitychanged, meleeChangeAbilitySound);
    PlayOn(TournamentBattle::HealCastBehaviour::OnHealStart, healCastStartAbilitySound);
    PlayOn(TournamentBattle::HealCastBehaviour::OnHealPerformed, healCastEndAbilitySound);
    // The haunting buff has heal events of its own, so it is tied to the healing cast's two sounds
    // as well. When it both strikes and heals, its sounds start in the order attack start, attack
    // end, heal start, heal end.
    PlayOn(HauntingBuffBehaviour::OnHealStart, healCastStartAbilitySound);
    PlayOn(HauntingBuffBehaviour::OnHealPerformed, healCastEndAbilitySound);
    PlayOn(HauntingBuffBehaviour::OnAttackStart, hauntingAbilityAttackStart);
    PlayOn(HauntingBuffBehaviour::OnAttackPerformed, hauntingAbilityAttackEnd);
    PlayOn(UI::FinalRewardModule::OnScrollShown, scrollSound);
    PlayOn(ChestUIController::OnChestChanged, chestChangeSound);
    PlayOn(ChestUIController::OnChestShake, chestShakeAudio);
    PlayOn(ChestUIController::OnChestReleaseReward, chestReleaseRewardSound);
}

}  // namespace Ascension
