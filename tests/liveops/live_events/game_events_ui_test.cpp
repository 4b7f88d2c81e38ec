/*
 * Runs the live events screen on top of a woken world, with the real managers, pointer taps and
 * saves behind it. A test unlocks events through GameEventsManager, shows the screen, then
 * compares its cells with what the save section holds. Open() has to come first, since it wakes
 * the world and builds the screen that the helpers reach through `screen`. Destroying the world
 * and calling Open() again plays the part of the game being killed and restarted.
 */
#include "liveops/live_events/ui/game_events_ui.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "liveops/feature_world.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/game_events_manager.h"
#include "liveops/live_events/ui/game_events_ui_view.h"
#include "liveops/live_events/ui/tournament_cell.h"
#include "liveops/live_events/ui/tournament_reward_cell.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "support/game_shaders.h"
#include "support/ui_fixture.h"

namespace {

using namespace GameEvents;

/// The events screen as the game builds it, with the baked pictures, over the feature world's temporary two-match
/// cup and a permanent challenge level on the road.
class GameEventsUITest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        assets.LinkBakedPictures();
        assets.CopyBakedTexts();
        // Authored before Open() wakes the world, so that the challenge is among the content when
        // the managers are built.
        Write("ScriptableData/GameEvents/Memory Road", R"({"type": "TRChallengeLevelEventData",
            "guid": "event-memory", "game": {"fullName": "MemoryGameState"},
            "reward": {"type": "PlainReward", "text": "Coins"}})");
    }

    // Wakes the world, hooks up the UI passes, then builds the managers before the screen that
    // shows their events. After world.reset() it serves as the restart and points `screen` at the
    // new world's screen.
    SaveLoadManager& Open() {
        SaveLoadManager& saves = Wake();
        RunUiPasses(*world, this);
        world->Build([this] {
            Object::Create("Trophy Road").Add<TrophyRoad::TrophyRoadManager>();
            Object::Create("Live Events").Add<GameEventsManager>();
            screen = &UI::BuildGameEventsUI(world->ActiveScene());
        });
        return saves;
    }

    static GameEventData& Event(const std::string& name) {
        return *Resources::Load<GameEventData>("ScriptableData/GameEvents/" + name);
    }
    // CellOf() is dereferenced unchecked, so the event must be unlocked and the screen shown
    // beforehand. The reference cast throws std::bad_cast for an event that is not a tournament.
    UI::TournamentCell& CupCell() const {
        return *screen->CellOf(dynamic_cast<TournamentEventData&>(Event("Cup Event")));
    }
    void Tap(const Object& control) { TapCentre(*world, control); }
    // Inactive children are skipped, so a separator that is switched off does not appear in the
    // list although it may still sit in the container.
    std::vector<std::string> ListOrder() const {
        std::vector<std::string> names;
        for (const auto& child : screen->container->Children())
            if (child->ActiveSelf()) names.push_back(child->name);
        return names;
    }

    // Declared first of the members, so it outlives the screen's materials.
    GameShaders shaders;
    // Owned by the world: it dangles after world.reset() until Open() assigns it again.
    UI::GameEventsUI* screen = nullptr;
};

TEST_F(GameEventsUITest, ChallengesComeFirstAndTemporaryEventsLastWithSeparatorsOnlyBetweenGroups) {
    Open();
    GameEventsManager::UnlockEvent(Event("Cup Event"));
    screen->Show();
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"TournamentCell"})) << "one group alone has no separator";

    // Nothing refreshes the screen here: an open screen has to react to the unlock by itself. With
    // two groups each one gets its separator in front, four entries in all.
    GameEventsManager::UnlockEvent(Event("Memory Road"));
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"Challenges Separator", "ChallengeCell", "Temporary Separator",
                                                     "TournamentCell"}));
}

TEST_F(GameEventsUITest, ARevealByPointerStartsTheCountdownOnceAndLocksTheScreenUntilTheTopPrizeIsBack) {
    SaveLoadManager& saves = Open();
    GameEventsManager::UnlockEvent(Event("Cup Event"));
    screen->Show();
    UI::TournamentCell& cell = CupCell();
    ASSERT_TRUE(cell.unlockButton->IsInteractable());

    Tap(cell.unlockButton->GetObject());
    EXPECT_TRUE(saves.gameEventsSave.IsRevealed(Event("Cup Event")));
    // The cup is the only event unlocked, so the first entry is its own.
    const LongDateTime expires = saves.gameEventsSave.unlockedEvents.begin()->second.expirationTime;
    EXPECT_GT(expires.value, 0);
    EXPECT_FALSE(cell.unlockButton->IsInteractable()) << "a second tap reveals nothing";
    // Sixty frames into the reveal the lock must still be up, which makes the next tap fall in the
    // middle of the sequence.
    RunFrames(60);
    EXPECT_TRUE(screen->inputLocker->GetObject().ActiveSelf()) << "the top prize is being held up";
    Tap(cell.unlockButton->GetObject());
    // An unchanged expiry proves that the tap did not restart the countdown; a second reveal would
    // have moved it later.
    EXPECT_EQ(saves.gameEventsSave.unlockedEvents.begin()->second.expirationTime.value, expires.value);

    // Long enough for the whole sequence to finish: the lock is lifted, and the main button takes
    // over from the hidden unlock button.
    RunFrames(10 * 60);
    EXPECT_FALSE(screen->inputLocker->GetObject().ActiveSelf());
    EXPECT_FALSE(cell.unlockButton->GetObject().ActiveSelf());
    EXPECT_TRUE(cell.mainButton->IsInteractable());
}

TEST_F(GameEventsUITest, TheCellShowsTheMatchesWonAndMarksTheNextOne) {
    SaveLoadManager& saves = Open();
    const auto& cup = *Resources::Load<Tournaments::TournamentData>("ScriptableData/Tournaments/Spring Cup");
    GameEventsManager::UnlockEvent(Event("Cup Event"));
    screen->Show();
    UI::TournamentCell& cell = CupCell();
    // The cup has two matches. The first one's reward gets a cell of its own, the second one's is
    // drawn as the top prize, hence one cell and not two.
    ASSERT_EQ(cell.RewardCells().size(), 1u) << "the last match's reward is the top prize";
    EXPECT_TRUE(cell.RewardCells()[0]->outline->ActiveSelf());
    EXPECT_FALSE(cell.bestRewardOutline->ActiveSelf());

    // Goes straight to the save, past the screen, so the refresh has to be asked for. The match
    // index moves from 0 to 1, the last of the two, and the outline passes from the reward cell to
    // the top prize.
    saves.tournamentsSave.CompleteMatch(cup);
    screen->RefreshUI();
    EXPECT_EQ(cell.MatchIndex(), 1);
    EXPECT_TRUE(cell.RewardCells()[0]->completedMark->ActiveSelf());
    EXPECT_FALSE(cell.RewardCells()[0]->outline->ActiveSelf());
    EXPECT_TRUE(cell.bestRewardOutline->ActiveSelf()) << "the final match is next";
}

TEST_F(GameEventsUITest, AKillAfterARevealKeepsItRevealedAndPaidOnce) {
    Write("ScriptableData/Currencies/Money", R"({"type": "Money", "guid": "currency-money"})");
    // Replaces the fixture's cup with one that names Money as its reveal currency, so that the
    // payment can be read from the player's balance. Both files must be in place before Open().
    Write("ScriptableData/GameEvents/Cup Event", R"({"type": "PRTournamentEventData", "guid": "event-cup",
        "revealCurrency": "ScriptableData/Currencies/Money", "revealCurrencyAmount": 10,
        "tournament": "ScriptableData/Tournaments/Spring Cup"})");
    CurrencyManager::Initialize();
    const auto& money = *Resources::Load<Currency>("ScriptableData/Currencies/Money");
    Open();
    GameEventsManager::UnlockEvent(Event("Cup Event"));
    screen->Show();
    Tap(CupCell().unlockButton->GetObject());
    // Kills the world right after the tap, with no frames run for the reveal sequence. The reveal
    // and its payment must therefore be stored at the tap and not when the animation ends.
    world.reset();

    SaveLoadManager& restarted = Open();
    EXPECT_TRUE(restarted.gameEventsSave.IsRevealed(Event("Cup Event")));
    // Exactly one payment of 10: a reveal lost in the kill would leave 0, and one paid again at
    // the restart would give 20.
    EXPECT_EQ(restarted.playerSave.GetCurrency(money), 10);
    screen->Show();
    EXPECT_FALSE(CupCell().unlockButton->GetObject().ActiveSelf()) << "nothing left to pay for";
    EXPECT_FALSE(CupCell().unlockGroup->GetObject().ActiveSelf()) << "nor a cover over the event";
    // The currency manager is static, so it is given an empty list to keep this test's currencies
    // from reaching the next one.
    CurrencyManager::Initialize({});
}

}  // namespace
