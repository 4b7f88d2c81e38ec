#include "battle/hud/tournament_battle_audio_player.h"

#include <string>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/status_effects.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/player_attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tutorial_phase.h"
#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"

namespace TournamentBattle {

void TournamentBattleAudioPlayer::Awake() {
    PlayOn(TournamentBattleDeck::OnCardSpawned, cardSpawnedAudio);
    PlayOn(TournamentBattleGround::OnPlaced, cardPlacedAudio);
    PlayOn(Phases::PlayerAttackPhase::OnPlayerCardSelected, cardSelectedAudio);
    PlayOn(Phases::TutorialPhase::OnAttackPerformed, meleeHitAudio);
    PlayOn(MeleeAttackBehaviour::OnAttackPerformed, meleeHitAudio);
    PlayAbilitySounds();
    TournamentBattleCard::OnDie.Add(this, &TournamentBattleAudioPlayer::OnDie);
    TournamentBattleState::OnBattleEnd.Add(this, &TournamentBattleAudioPlayer::OnBattleEnd);
}

void TournamentBattleAudioPlayer::OnDestroy() {
    TournamentBattleDeck::OnCardSpawned.RemoveAll(this);
    TournamentBattleGround::OnPlaced.RemoveAll(this);
    Phases::PlayerAttackPhase::OnPlayerCardSelected.RemoveAll(this);
    Phases::TutorialPhase::OnAttackPerformed.RemoveAll(this);
    MeleeAttackBehaviour::OnAttackPerformed.RemoveAll(this);
    for (Event<>* event : AbilityEvents()) event->RemoveAll(this);
    TournamentBattleCard::OnDie.RemoveAll(this);
    TournamentBattleState::OnBattleEnd.RemoveAll(this);
}

// Throws whoosh as they leave and thud as they land; heals chime as they start; each status sounds as it takes
// hold, and freeze and poison again as they tick.
void TournamentBattleAudioPlayer::PlayAbilitySounds() {
    for (Event<>* start : {&RangedAttackBehaviour::OnAttackStart, &SplitDamageAttackBehaviour::OnAttackStart,
                           &EnthusiasticBehaviour::OnAttackStart, &HauntingBehaviour::OnAttackStart})
        PlayOn(*start, abilityThrowAudio);
    for (Event<>* landed : {&RangedAttackBehaviour::OnAttackPerformed, &SplitDamageAttackBehaviour::OnAttackPerformed,
                            &EnthusiasticBehaviour::OnAttackPerformed, &HauntingBehaviour::OnAttackPerformed})
        PlayOn(*landed, abilityImpactAudio);
    for (Event<>* heal :
         {&HealBehaviour::OnHealStart, &HealCastBehaviour::OnHealStart, &InspiringBehaviour::OnHealStart})
        PlayOn(*heal, healAudio);
    PlayOn(FreezeBehaviour::OnAttackPerformed, freezeAudio);
    PlayOn(FreezeStatusEffect::OnEffectExecuted, freezeAudio);
    PlayOn(ElectrifyBehaviour::OnAttackPerformed, electrifyAudio);
    PlayOn(PoisonBehaviour::OnAttackPerformed, poisonAudio);
    PlayOn(PoisonStatusEffect::OnPoisonEffect, poisonAudio);
}

std::vector<Event<>*> TournamentBattleAudioPlayer::AbilityEvents() {
    return {&RangedAttackBehaviour::OnAttackStart,
            &SplitDamageAttackBehaviour::OnAttackStart,
            &EnthusiasticBehaviour::OnAttackStart,
            &HauntingBehaviour::OnAttackStart,
            &RangedAttackBehaviour::OnAttackPerformed,
            &SplitDamageAttackBehaviour::OnAttackPerformed,
            &EnthusiasticBehaviour::OnAttackPerformed,
            &HauntingBehaviour::OnAttackPerformed,
            &HealBehaviour::OnHealStart,
            &HealCastBehaviour::OnHealStart,
            &InspiringBehaviour::OnHealStart,
            &FreezeBehaviour::OnAttackPerformed,
            &FreezeStatusEffect::OnEffectExecuted,
            &ElectrifyBehaviour::OnAttackPerformed,
            &PoisonBehaviour::OnAttackPerformed,
            &PoisonStatusEffect::OnPoisonEffect};
}

void TournamentBattleAudioPlayer::Play(const Audio::Data::AudioData* sound) {
    if (sound) Audio::AudioManager::Play(*sound);
}

void TournamentBattleAudioPlayer::OnBattleEnd(BattleMatchResult result) {
    Play(result == BattleMatchResult::Win ? winAudio : loseAudio);
}

namespace {

constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

void BuildBattleSounds(Object& parent) {
    auto& sounds = parent.AddChild("Battle Sounds").Add<TournamentBattleAudioPlayer>();
    sounds.cardSpawnedAudio = Sound("DeckSlot");
    sounds.cardPlacedAudio = Sound("CardLand");
    sounds.cardSelectedAudio = Sound("Tap");
    sounds.meleeHitAudio = Sound("CardStrike");
    sounds.cardDieAudio = Sound("CardBurst");
    sounds.abilityThrowAudio = Sound("AbilityThrow");
    sounds.abilityImpactAudio = Sound("AbilityImpact");
    sounds.healAudio = Sound("HealChime");
    sounds.freezeAudio = Sound("FreezeCrack");
    sounds.electrifyAudio = Sound("StaticZap");
    sounds.poisonAudio = Sound("PoisonBubble");
    sounds.winAudio = Sound("Fanfare");
    sounds.loseAudio = Sound("BattleLost");
}

}  // namespace TournamentBattle
