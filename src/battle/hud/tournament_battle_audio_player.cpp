/*
 * Plays a sound for each battle event it listens to and changes nothing in the battle. `Cues` is a
 * table pairing argument-free events with the audio fields, and `Awake` and `OnDestroy` both walk
 * it, to subscribe and to unsubscribe. A card's death and the battle's end carry arguments, so
 * they have handlers of their own. `BuildBattleSounds` creates the player and fills the fields
 * with named sounds.
 */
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
#include "engine/scene/object.h"

namespace TournamentBattle {

void TournamentBattleAudioPlayer::Awake() {
    // The table stores a pointer to a member, and `this->*sound` turns it into this player's own
    // field. A new argument-free sound needs only a field, a row in `Cues` and an assignment in
    // `BuildBattleSounds`.
    for (const auto& [event, sound] : Cues()) PlayOn(*event, this->*sound);
    TournamentBattleCard::OnDie.Add(this, &TournamentBattleAudioPlayer::OnDie);
    TournamentBattleState::OnBattleEnd.Add(this, &TournamentBattleAudioPlayer::OnBattleEnd);
}

void TournamentBattleAudioPlayer::OnDestroy() {
    // These events are static and outlive the player, so every subscription made in `Awake` must
    // be undone here, or an event would reach a destroyed object. Using the same table keeps the
    // two lists equal.
    for (const auto& cue : Cues()) cue.first->RemoveAll(this);
    TournamentBattleCard::OnDie.RemoveAll(this);
    TournamentBattleState::OnBattleEnd.RemoveAll(this);
}

std::vector<TournamentBattleAudioPlayer::Cue> TournamentBattleAudioPlayer::Cues() {
    using P = TournamentBattleAudioPlayer;
    // Several events may share one field: split-damage attacks use the ranged sounds, and the
    // tutorial's strike uses the melee one. As an example, `HealBehaviour::OnHealStart` leads to
    // `healingStartAudio`, which is set to "SpraySparkle".
    return {
        {&TournamentBattleDeck::OnCardSpawned, &P::cardSpawnedAudio},
        {&TournamentBattleGround::OnPlaced, &P::cardPlacedAudio},
        {&Phases::PlayerAttackPhase::OnPlayerCardSelected, &P::selectCardAudio},
        {&MeleeAttackBehaviour::OnAttackPerformed, &P::meleeAttAudio},
        {&Phases::TutorialPhase::OnAttackPerformed, &P::meleeAttAudio},
        {&RangedAttackBehaviour::OnAttackStart, &P::rangedAttStartAudio},
        {&RangedAttackBehaviour::OnAttackPerformed, &P::rangedAttHitAudio},
        {&SplitDamageAttackBehaviour::OnAttackStart, &P::rangedAttStartAudio},
        {&SplitDamageAttackBehaviour::OnAttackPerformed, &P::rangedAttHitAudio},
        {&PoisonBehaviour::OnAttackPerformed, &P::poisonHitAudio},
        {&PoisonStatusEffect::OnPoisonEffect, &P::poisonEffectAudio},
        {&FreezeBehaviour::OnAttackPerformed, &P::freezeAttHitAudio},
        {&FreezeStatusEffect::OnEffectExecuted, &P::freezeEffectAudio},
        {&ElectrifyBehaviour::OnAttackPerformed, &P::electrifyAudio},
        {&HealBehaviour::OnHealStart, &P::healingStartAudio},
        {&HealBehaviour::OnHealPerformed, &P::healingHitAudio},
        {&InspiringBehaviour::OnHealStart, &P::healingStartAudio},
        {&InspiringBehaviour::OnHealPerformed, &P::healingHitAudio},
        {&EnthusiasticBehaviour::OnAttackStart, &P::enthusiasticStartAudio},
        {&EnthusiasticBehaviour::OnAttackPerformed, &P::enthusiasticPerformedAudio},
        {&HauntingBehaviour::OnAttackStart, &P::hauntingStartAudio},
        {&HauntingBehaviour::OnAttackPerformed, &P::hauntingPerformedAudio},
    };
}

void TournamentBattleAudioPlayer::Play(const Audio::Data::AudioData* sound) {
    // A field left null simply makes no sound.
    if (sound) Audio::AudioManager::Play(*sound);
}

void TournamentBattleAudioPlayer::OnBattleEnd(BattleMatchResult result) {
    // The test is for a win alone, so a result value added later would get the losing sound until
    // it has a case here.
    Play(result == BattleMatchResult::Win ? winAudio : loseAudio);
}

namespace {

// A short name for the lookup function, which keeps the assignments below readable.
constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

void BuildBattleSounds(Object& parent) {
    auto& sounds = parent.AddChild("Battle Sounds").Add<TournamentBattleAudioPlayer>();
    sounds.cardSpawnedAudio = Sound("DeckSlot");
    sounds.cardPlacedAudio = Sound("CardLand");
    sounds.selectCardAudio = Sound("Tap");
    sounds.meleeAttAudio = Sound("CardStrike");
    // Fields chained in one assignment share the same sound but stay separate, so one ability can
    // later get its own without touching the table.
    sounds.rangedAttStartAudio = sounds.enthusiasticStartAudio = sounds.hauntingStartAudio = Sound("AbilityThrow");
    sounds.rangedAttHitAudio = sounds.enthusiasticPerformedAudio = sounds.hauntingPerformedAudio =
        Sound("AbilityImpact");
    sounds.poisonHitAudio = sounds.poisonEffectAudio = Sound("PoisonBubble");
    sounds.freezeAttHitAudio = sounds.freezeEffectAudio = Sound("FreezeCrack");
    sounds.electrifyAudio = Sound("StaticZap");
    sounds.healingStartAudio = Sound("SpraySparkle");
    sounds.healingHitAudio = Sound("HealChime");
    // This one is played by the `OnDie` handler, so it has no row in `Cues`; the same is true of
    // the two result sounds below.
    sounds.cardDefeatAudio = Sound("CardBurst");
    sounds.winAudio = Sound("Fanfare");
    sounds.loseAudio = Sound("BattleLost");
}

}  // namespace TournamentBattle
