/*
 * Raises the battle's static events by hand and counts the emitters that the audio service then
 * has playing. The player is built with one shared clip for the board's moments and separate clips
 * for win and lose, so the board's sounds are told apart by number and the end sounds by pointer.
 */
#include "battle/hud/tournament_battle_audio_player.h"

#include <gtest/gtest.h>

#include "battle/abilities/ability_behaviours.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/player_attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "core/services/audio/audio_service_fixture.h"

namespace {

using namespace TournamentBattle;

class BattleSoundsTest : public AudioServiceTest {
protected:
    // Each tone lasts 0.3 s, longer than the single frame run below, so started sounds are still
    // counted at the end.
    std::unique_ptr<Audio::Data::AudioData> thud = Tone(0.3f), win = Tone(0.3f), lose = Tone(0.3f);
};

TEST_F(BattleSoundsTest, TheBoardsMomentsAreHeardAndTheEndSoundsItsResult) {
    TournamentBattleAudioPlayer* sounds = nullptr;
    world->Build([&] {
        sounds = &Object::Create("Battle Sounds").Add<TournamentBattleAudioPlayer>();
        sounds->cardSpawnedAudio = sounds->cardPlacedAudio = sounds->selectCardAudio = thud.get();
        sounds->meleeAttAudio = sounds->cardDefeatAudio = sounds->rangedAttStartAudio = thud.get();
        sounds->winAudio = win.get();
        sounds->loseAudio = lose.get();
    });
    TournamentBattleDeck::OnCardSpawned.Raise();
    TournamentBattleGround::OnPlaced.Raise();
    Phases::PlayerAttackPhase::OnPlayerCardSelected.Raise();
    MeleeAttackBehaviour::OnAttackPerformed.Raise();
    RangedAttackBehaviour::OnAttackStart.Raise();
    HealBehaviour::OnHealPerformed.Raise();
    // Six events were raised, and five sound: the heal has no clip assigned above.
    EXPECT_EQ(Playing(&Service()), 5) << "a heal without its sound is silent";
    TournamentBattleState::OnBattleEnd.Raise(BattleMatchResult::Win);
    // The newest emitter is the last in the list, so back() is the sound the event has just
    // started.
    EXPECT_EQ(Service().EmittersOf(&Service())->back()->Data(), win.get());
    TournamentBattleState::OnBattleEnd.Raise(BattleMatchResult::Draw);
    EXPECT_EQ(Service().EmittersOf(&Service())->back()->Data(), lose.get()) << "a draw is no win";
    EXPECT_EQ(Playing(&Service()), 7);
    Destroy(sounds->GetObject());
    RunFrame();
    // The event is static and outlives the player; a handler left on it would make the count 8.
    TournamentBattleGround::OnPlaced.Raise();
    EXPECT_EQ(Playing(&Service()), 7) << "a player gone hears nothing";
}

}  // namespace
