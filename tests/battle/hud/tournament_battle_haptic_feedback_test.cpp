/*
 * Raises static battle events against a fake vibrator and compares the effects it recorded, in
 * order. The player under test subscribes for itself, so the tests hold it just to destroy it.
 */
#include "battle/hud/tournament_battle_haptic_feedback.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "engine/scene/object.h"
#include "support/haptics_fixture.h"

namespace {

using namespace TournamentBattle;

class BattleHapticsTest : public HapticsWorldTest {
protected:
    TournamentBattleHapticFeedback& player = Object::Create("Haptics").Add<TournamentBattleHapticFeedback>();
};

TEST_F(BattleHapticsTest, ALandingTicksAHoldAndAHurtKnockAndADeathPlaysItsPattern) {
    TournamentBattleGround::OnPlaced.Raise();
    TournamentBattleCard::OnSelect.Raise();
    TournamentBattleCard::OnHold.Raise();
    TournamentBattleCard::OnTakeDamage.Raise();
    // Placing and selecting give the two ticks, holding and taking damage the two clicks.
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Tick,
                                                              VibrationEffect::Click, VibrationEffect::Click}));
    vibrator->Clear();
    TournamentBattleCard& card = Object::Create("Card").Add<TournamentBattleCard>();
    TournamentBattleCard::OnDie.Raise(card);
    // The death pattern is spread over time, so the game has to run before its second effect is
    // recorded.
    RunSeconds(0.3f);
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::HeavyClick, VibrationEffect::Tick}));
}

TEST_F(BattleHapticsTest, NothingPlaysWhileVibrationIsOffOrOnceThePlayerIsGone) {
    vibrationOn = false;
    TournamentBattleGround::OnPlaced.Raise();
    EXPECT_TRUE(vibrator->played.empty());
    vibrationOn = true;
    // The frame after Destroy lets the removal take effect before the next event is raised; the
    // player reference must not be used from here on.
    Destroy(player.GetObject());
    RunFrames(1);
    TournamentBattleCard::OnSelect.Raise();
    EXPECT_TRUE(vibrator->played.empty());
}

}  // namespace
