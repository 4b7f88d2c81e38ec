#include "modes/ascension/ascension_audio_player.h"

#include "modes/ascension/ascension_abilities.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "modes/ascension/ui/final_reward.h"
#include "modes/ascension/ui/main_ui_module.h"
#include "modes/ascension/ui/selection_button.h"
#include "modes/ascension/ui/selection_modules.h"

namespace Ascension {

void AscensionAudioPlayer::Awake() {
    using Abilities::HauntingBuffBehaviour;
    PlayOn(UI::MainUIModule::OnSpawnAnimStart, dealAudio);
    PlayOn(UI::AscensionCardPreviewUI::OnCardRevealed, cardRevealAudio);
    PlayOn(UI::MainUIModule::OnScoreParticlesSpawn, pointsSpawnAudio);
    PlayOn(UI::ScoreParticle::OnParticleReachesTarget, pointLandAudio);
    PlayOn(Tools::SelectionButton::OnSelectionMade, selectionAudio);
    PlayOn(UI::CardsSelectionModule::OnCardsSwitchEnd, switchAudio);
    PlayOn(Ascendion::UI::ChestUIController::OnChestChanged, chestChangedAudio);
    PlayOn(Ascendion::UI::ChestUIController::OnChestShake, chestShakeAudio);
    PlayOn(Ascendion::UI::ChestUIController::OnChestReleaseReward, rewardReleaseAudio);
    PlayOn(UI::FinalRewardModule::OnScrollShown, scrollAudio);
    PlayOn(HauntingBuffBehaviour::OnAttackStart, abilityThrowAudio);
    PlayOn(HauntingBuffBehaviour::OnAttackPerformed, abilityImpactAudio);
    PlayOn(HauntingBuffBehaviour::OnHealPerformed, healAudio);
    PlayOn(Abilities::RandomAbilityBehaviour::OnAbilitychanged, abilityChangedAudio);
}

}  // namespace Ascension
