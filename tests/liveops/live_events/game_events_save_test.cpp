/*
 * Drives the save section that records which live events are unlocked, revealed, completed or
 * expired, calling it directly without a manager or screen. Two authored events serve the tests: a
 * complete temporary cup and one whose tournament is absent. The only order the section must
 * accept is unlock first, then an optional reveal, then completion. The restart tests run a frame,
 * destroy the world and wake a second one, so the new section knows only what was stored.
 */
#include <gmock/gmock.h>

#include "core/saves/save_load_manager.h"
#include "engine/time/time.h"
#include "liveops/feature_world.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/tournaments/tournament_data.h"

namespace {

using namespace GameEvents;

class GameEventsSaveTest : public FeatureWorldTest {
protected:
    void TearDown() override {
        // Both events are static and outlive the fixture. Their handlers capture a test's local
        // counters by reference, so one left behind would write to dead variables when a later
        // test unlocks an event.
        GameEventsSave::OnEventUnlocked.RemoveAll(this);
        GameEventsSave::OnEventCompleted.RemoveAll(this);
        FeatureWorldTest::TearDown();
    }

    // Looked up anew on each call, so a test that wakes a second world carries no reference over
    // from the first.
    static GameEventData& Cup() { return *Resources::Load<GameEventData>("ScriptableData/GameEvents/Cup Event"); }
    static GameEventData& Lost() { return *Resources::Load<GameEventData>("ScriptableData/GameEvents/Lost Event"); }
};

TEST_F(GameEventsSaveTest, AnEventIsAuthoredWithItsKindAndTournament) {
    Wake();
    auto* cup = dynamic_cast<PRTournamentEventData*>(&Cup());
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->analyticsId, "cup_event");
    EXPECT_TRUE(cup->IsTemporary());
    EXPECT_EQ(cup->DurationInMinutes(), 60.f);
    EXPECT_EQ(cup->RevealCurrencyAmount(), 10);
    ASSERT_NE(cup->Tournament(), nullptr);
    EXPECT_EQ(cup->Tournament()->guid, "cup-spring");
    EXPECT_FALSE(cup->IsNull());
    EXPECT_TRUE(Lost().IsNull()) << "a tournament event without its tournament";
    EXPECT_FALSE(Lost().CanBeUnlocked());
}

TEST_F(GameEventsSaveTest, AnEventGoesFromUnlockedToRevealedToCompletedAndNeverTwice) {
    GameEventsSave& save = Wake().gameEventsSave;
    int unlocked = 0, completed = 0;
    GameEventsSave::OnEventUnlocked.Add(this, [&](const GameEventData&) { ++unlocked; });
    GameEventsSave::OnEventCompleted.Add(this, [&](const GameEventData&) { ++completed; });
    EXPECT_FALSE(save.IsCompleted(Cup()) || save.IsRevealed(Cup()) || save.IsExpired(Cup()));
    // A reveal before the unlock is only logged; it must not create an entry as a side effect.
    save.RevealEvent(Cup());
    EXPECT_TRUE(log.Has("GameEvent Cup Event is not unlocked!"));
    EXPECT_FALSE(save.HasUnlockedEvents());

    save.UnlockEvent(Cup());
    // The repeat is logged and raises no second notification, which is why the counter stays at 1.
    save.UnlockEvent(Cup());
    EXPECT_TRUE(log.Has("Event Cup Event already unlocked"));
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(save.HasUnlockedAndActiveEvents());
    save.CompleteEvent(Cup());
    save.CompleteEvent(Cup());
    EXPECT_TRUE(log.Has("GameEvent Cup Event is already completed!"));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(save.IsCompleted(Cup()));
    EXPECT_FALSE(save.IsRevealed(Cup())) << "an event may complete without a reveal";
    EXPECT_FALSE(save.HasUnlockedAndActiveEvents());
    EXPECT_TRUE(save.Dirty());
}

TEST_F(GameEventsSaveTest, ATemporaryEventExpiresExactlyItsDurationAfterItsRevealAndSurvivesARestart) {
    GameEventsSave& save = Wake().gameEventsSave;
    save.UnlockEvent(Cup());
    const UtcTime revealedAt = clock.UtcNow();
    save.RevealEvent(Cup());
    RunFrames(1);
    // Measured from the recorded reveal time, because the frame in between may have moved the
    // clock. It lands one microsecond short of 60 minutes, and the next shift reaches 60 exactly,
    // so the limit itself already counts as expired.
    clock.Shift(revealedAt + std::chrono::minutes(60) - std::chrono::microseconds(1) - clock.UtcNow());
    EXPECT_FALSE(save.IsExpired(Cup()));
    clock.Shift(std::chrono::microseconds(1));
    EXPECT_TRUE(save.IsExpired(Cup()));

    world.reset();
    GameEventsSave& restarted = Wake().gameEventsSave;
    EXPECT_TRUE(restarted.IsRevealed(Cup()));
    EXPECT_TRUE(restarted.IsExpired(Cup()));
}

TEST_F(GameEventsSaveTest, AtStartAnEventWithoutItsContentIsDropped) {
    GameEventsSave& save = Wake().gameEventsSave;
    save.UnlockEvent(Cup());
    // The section accepts this unlock even though CanBeUnlocked() is false for the event; the
    // entry is weeded out at the next start, while the cup's entry stays.
    save.UnlockEvent(Lost());
    RunFrames(1);
    world.reset();
    GameEventsSave& restarted = Wake().gameEventsSave;
    EXPECT_TRUE(restarted.IsUnlocked(Cup()));
    EXPECT_FALSE(restarted.IsUnlocked(Lost()));
}

}  // namespace
