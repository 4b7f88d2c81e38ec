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
    TournamentBattleCard::OnDie.Add(this, &TournamentBattleAudioPlayer::OnDie);
    TournamentBattleState::OnBattleEnd.Add(this, &TournamentBattleAudioPlayer::OnBattleEnd);
    for (Event<>* start : {&RangedAttackBehaviour::OnAttackStart, &SplitDamageAttackBehaviour::OnAttackStart,
                           &EnthusiasticBehaviour::OnAttackStart, &HauntingBehaviour::OnAttackStart})
        PlayOn(*start, throwAudio);
    for (Event<>* hit : {&RangedAttackBehaviour::OnAttackPerformed, &SplitDamageAttackBehaviour::OnAttackPerformed,
                         &EnthusiasticBehaviour::OnAttackPerformed, &HauntingBehaviour::OnAttackPerformed})
        PlayOn(*hit, projectileHitAudio);
    for (Event<>* start : {&HealBehaviour::OnHealStart, &InspiringBehaviour::OnHealStart})
        PlayOn(*start, healStartAudio);
    for (Event<>* heal : {&HealBehaviour::OnHealPerformed, &InspiringBehaviour::OnHealPerformed})
        PlayOn(*heal, healAudio);
    for (Event<>* freeze : {&FreezeBehaviour::OnAttackPerformed, &FreezeStatusEffect::OnEffectExecuted})
        PlayOn(*freeze, freezeAudio);
    for (Event<>* poison : {&PoisonBehaviour::OnAttackPerformed, &PoisonStatusEffect::OnPoisonEffect})
        PlayOn(*poison, poisonAudio);
}

void TournamentBattleAudioPlayer::OnDestroy() {
    TournamentBattleDeck::OnCardSpawned.RemoveAll(this);
    TournamentBattleGround::OnPlaced.RemoveAll(this);
    Phases::PlayerAttackPhase::OnPlayerCardSelected.RemoveAll(this);
    Phases::TutorialPhase::OnAttackPerformed.RemoveAll(this);
    MeleeAttackBehaviour::OnAttackPerformed.RemoveAll(this);
    TournamentBattleCard::OnDie.RemoveAll(this);
    TournamentBattleState::OnBattleEnd.RemoveAll(this);
    for (Event<>* event :
         {&RangedAttackBehaviour::OnAttackStart, &SplitDamageAttackBehaviour::OnAttackStart,
          &EnthusiasticBehaviour::OnAttackStart, &HauntingBehaviour::OnAttackStart,
          &RangedAttackBehaviour::OnAttackPerformed, &SplitDamageAttackBehaviour::OnAttackPerformed,
          &EnthusiasticBehaviour::OnAttackPerformed, &HauntingBehaviour::OnAttackPerformed, &HealBehaviour::OnHealStart,
          &InspiringBehaviour::OnHealStart, &HealBehaviour::OnHealPerformed, &InspiringBehaviour::OnHealPerformed,
          &FreezeBehaviour::OnAttackPerformed, &FreezeStatusEffect::OnEffectExecuted,
          &PoisonBehaviour::OnAttackPerformed, &PoisonStatusEffect::OnPoisonEffect})
        event->RemoveAll(this);
}

void TournamentBattleAudioPlayer::Play(const Audio::Data::AudioData* sound) {
    if (sound) Audio::AudioManager::Play(*sound);
}

void TournamentBattleAudioPlayer::OnBattleEnd(BattleMatchResult result) {
    Play(result == BattleMatchResult::Win ? winAudio : loseAudio);
}

namespace {

const Audio::Data::AudioData* Sound(const char* name) {
    return Resources::Load<Audio::Data::AudioData>(std::string("ScriptableData/Audio/") + name);
}

}  // namespace

void BuildBattleSounds(Object& parent) {
    auto& sounds = parent.AddChild("Battle Sounds").Add<TournamentBattleAudioPlayer>();
    sounds.cardSpawnedAudio = Sound("DeckSlot");
    sounds.cardPlacedAudio = Sound("CardLand");
    sounds.cardSelectedAudio = Sound("Tap");
    sounds.meleeHitAudio = Sound("CardStrike");
    sounds.cardDieAudio = Sound("CardBurst");
    sounds.winAudio = Sound("Fanfare");
    sounds.loseAudio = Sound("BattleLost");
}

}  // namespace TournamentBattle
