#include "modes/trophy_road/ui/trophy_road_ui.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/tab/battle_selector.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/economy/economy.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_rect.h"
#include "liveops/feature_world.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "modes/trophy_road/ui/league_content_ui.h"
#include "modes/trophy_road/ui/league_tier_ui.h"
#include "modes/trophy_road/ui/leagues_progress_bar_ui.h"
#include "modes/trophy_road/ui/popup_message_ui.h"
#include "modes/trophy_road/ui/trophy_road_ui_view.h"
#include "support/game_shaders.h"
#include "support/ui_fixture.h"

namespace {

using namespace TrophyRoad;

/// The road's screen as the game builds it, over the feature world's two leagues (Bronze with a tier at 200, Gold
/// from 1000 with a tier at 1400), with the game's currencies.
class TrophyRoadUITest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        assets.LinkBakedPictures();
        assets.CopyBakedTexts();
        for (const char* kind : {"Money", "Gem", "Ticket", "Trophy"})
            Write(std::string("ScriptableData/Currencies/") + kind,
                  fmt::format(R"({{"type": "{0}", "guid": "currency-{0}"}})", kind));
        WriteMeadowPool();
        Write("ScriptableData/TrophyRoad/Gold League", R"({"type": "TrophyRoadLeagueData", "guid": "league-gold",
            "trophiesRequired": 1000, "unlockedAt": {"packPool": "ScriptableData/PackPools/Meadow", "packIndex": 5},
            "tiers": [{"type": "ChallengeLevelTier", "guid": "tier-challenge", "trophiesRequired": 1400}]})");
        CurrencyManager::Initialize();
        LinkPlayerSave(PlayerSave::links);
    }
    void TearDown() override {
        BattleSelector::ResetBattleType();
        CurrencyManager::Initialize({});
        PlayerSave::links = {};
        FeatureWorldTest::TearDown();
    }

    SaveLoadManager& Open() {
        SaveLoadManager& saves = Wake();
        RunUiPasses(*world, this);
        world->Build([this] {
            Object::Create("Trophy Road").Add<TrophyRoadManager>();
            screen = &UI::BuildTrophyRoadUI(world->ActiveScene());
        });
        return saves;
    }
    void Tap(const Object& control) { TapCentre(*world, control); }
    UI::LeaguesProgressBarUI& Bar() const { return *screen->progressBar; }

    // Declared first of the members, so it outlives the screen's materials.
    GameShaders shaders;
    UI::TrophyRoadUI* screen = nullptr;
};

// One world for the whole screen: a second offscreen window in the same process cannot link the card shader.
TEST_F(TrophyRoadUITest, TheRoadBuildsAtItsFirstOpeningLinesTheBarUpExplainsALockedLeagueAndTakesTierTaps) {
    SaveLoadManager& saves = Open();
    CurrencyManager::ModifyCurrency<Trophy>(120);
    EXPECT_TRUE(screen->Leagues().empty()) << "a trophy change before the first opening builds nothing";

    saves.trophyRoadSave.UnlockLeague(*TrophyRoadManager::AllLeagues().front());
    screen->Show();
    ASSERT_EQ(screen->Leagues().size(), 2u);
    EXPECT_EQ(screen->Leagues()[0]->GetObject().name, "League 0 - Bronze League");
    EXPECT_EQ(Bar().CurrentTrophies(), 120) << "the opening shows the balance as it stands";

    const auto& marks = Bar().Indicators();
    ASSERT_EQ(marks.size(), 4u) << "a mark per league and per tier";
    std::vector<int> trophies;
    for (const auto& mark : marks) trophies.push_back(mark->Trophies());
    EXPECT_EQ(trophies, (std::vector<int>{0, 200, 1000, 1400}));
    for (size_t i = 0; i + 1 < marks.size(); ++i) EXPECT_LT(marks[i]->Y(), marks[i + 1]->Y()) << "the road climbs";
    struct Case {
        int trophies;
        float y;
    };
    const float bronze = marks[0]->Y(), cup = marks[1]->Y(), gold = marks[2]->Y(), last = marks[3]->Y();
    for (const Case& c : {Case{0, bronze}, Case{100, (bronze + cup) / 2}, Case{200, cup}, Case{1000, gold},
                          Case{1200, (gold + last) / 2}, Case{1400, last}, Case{9000, last}, Case{-5, last}})
        EXPECT_FLOAT_EQ(Bar().Calculate(c.trophies).first, c.y) << c.trophies;
    EXPECT_FLOAT_EQ(Bar().Calculate(9000).second, 1.f) << "past the last mark the bar is full";
    EXPECT_LT(Bar().Calculate(200).second, Bar().Calculate(1000).second);

    {  // the road opens scrolled to the player, at its foot, and scrolls up from there
        Object& road = *screen->scrollRect->content;
        const float before = road.transform.Layout().anchoredPosition.y;
        const glm::vec2 at = EventSystem::ScreenCentre(screen->Leagues()[0]->GetObject());
        Input::QueuePointer(Input::PointerEvent::Kind::Down, at);
        RunFrames(1);
        for (int i = 1; i <= 10; ++i) {
            Input::QueuePointer(Input::PointerEvent::Kind::Move, at - glm::vec2(0, 30.f * i));
            RunFrames(1);
        }
        EXPECT_LT(road.transform.Layout().anchoredPosition.y, before) << "a finger drawn down shows the leagues above";
        Input::QueuePointer(Input::PointerEvent::Kind::Up, at - glm::vec2(0, 300.f));
        RunFrames(30);
    }
    // Gold's trophies, five packs before Gold opens: the play button explains and prepares nothing.
    CurrencyManager::ModifyCurrency<Trophy>(880);
    RunFrames(200);  // past the climb's input lock
    Tap(screen->nextMatchBtn->GetObject());
    EXPECT_TRUE(screen->popupMessage->IsShowing());
    EXPECT_TRUE(TrophyRoadManager::Instance()->NextOpponentDeck.empty()) << "no match was prepared";
    // At Gold's tier, the challenge tier leads to the events: a finger on the card's bare middle is a tap on the tier.
    CurrencyManager::ModifyCurrency<Trophy>(400);
    RunFrames(200);
    UI::LeagueTierUI& tier = *screen->Leagues()[1]->Tiers().front();
    screen->ScrollTo(tier.GetObject());
    RunFrames(2);
    // The middle of the card holds no picture or text of its own: there the finger meets the panel's frame.
    Tap(*tier.GetObject().Find("RoadTier/Body"));
    EXPECT_EQ(BattleSelector::BattleType, BattleSelector::BattleUiType::Events);
}

}  // namespace
