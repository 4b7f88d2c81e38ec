/*
 * Checks what the debug switches do at start and how they are read from text. LoadDebugSettings
 * acts through the static DebugSettings::links, which the fixture fills with recorders, so the
 * tests compare a list of calls instead of touching a collection or a game. The Apply tests need
 * no links: they parse one name=value assignment at a time into a local settings object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/debug/debug_settings.h"
#include "engine/data/json.h"
#include "support/log_capture.h"

namespace {

class DebugSettingsTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    // The collection size reported to the switches. Recorded card additions do not raise it.
    int held = 0;

    void SetUp() override {
        DebugSwitchLinks& links = DebugSettings::links;
        links.collectionCardCount = [this] { return held; };
        links.addRandomNewCard = [this] { calls.push_back("random card"); };
        links.markCollectionDirty = [this] { calls.push_back("collection dirty"); };
        links.setNoAds = [this] { calls.push_back("no ads"); };
        links.forceGame = [this](std::string_view game) { calls.push_back("force " + std::string(game)); };
        links.addCurrentSetCard = [this](int index) { calls.push_back("card " + std::to_string(index)); };
        links.handTestDecks = [this] { calls.push_back("test decks"); };
    }
    // The links are static and their lambdas capture this fixture, so they must be cleared before
    // it is destroyed.
    void TearDown() override { DebugSettings::links = {}; }
};

TEST_F(DebugSettingsTest, EverySwitchOffChangesNothing) {
    DebugSettings().LoadDebugSettings();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DebugSettingsTest, TheStartSwitchesRunInOrder) {
    DebugSettings debug;
    debug.startingCards = 3;
    // Three cards wanted and one held gives two additions, then a single dirty mark. Since the
    // held count stays at 1 throughout, the number to add has to be worked out once, not by asking
    // again after each card.
    held = 1;
    debug.noAds = true;
    debug.forceGameToPlay = true;
    debug.gameToPlay.fullName = "MemoryGameState";
    debug.getGoldPack = true;
    debug.flowModifier = DebugSettings::FlowModifier::TournamentBattle;
    debug.LoadDebugSettings();

    std::vector<std::string> expected = {"random card", "random card", "collection dirty", "no ads",
                                         "force MemoryGameState"};
    // The nine cards at indexes 9 to 17 are added one by one and followed by one dirty mark of
    // their own.
    for (int index = 9; index <= 17; ++index) expected.push_back("card " + std::to_string(index));
    expected.insert(expected.end(), {"collection dirty", "test decks"});
    EXPECT_EQ(calls, expected);
}

TEST_F(DebugSettingsTest, StartingCardsBelowTheCollectionAddNothing) {
    DebugSettings debug;
    debug.startingCards = 4;
    // Here the difference is 4 - 6 = -2, which must count as nothing to add; the collection is not
    // marked dirty either.
    held = 6;
    debug.LoadDebugSettings();
    EXPECT_TRUE(calls.empty());
}

TEST_F(DebugSettingsTest, ASwitchWithNothingToActOnIsLogged) {
    // Clears the fixture's recorders, so the switch finds no link and is reported by name.
    DebugSettings::links = {};
    DebugSettings debug;
    debug.noAds = true;
    LogCapture log;
    debug.LoadDebugSettings();
    EXPECT_TRUE(log.Has("The debug switch noAds is on, but nothing in this build acts on it"));
}

TEST(DebugSettingsApply, SetsOneSwitchFromTheCommandLine) {
    DebugSettings debug;
    // Covers the accepted forms: true, 1 and on for a switch, a whole number for a count, and a
    // name for a game or an enum value. An enum also takes its number, as the later flowModifier=1
    // shows.
    for (const char* assignment : {"skipTutorial=true", "noAds=1", "progressionShopButtons=on", "startingCards=12",
                                   "flowModifier=ThreeCardGame", "gameToPlay=JigsawGameState", "getGoldPack=false"})
        debug.Apply(assignment);
    EXPECT_TRUE(debug.skipTutorial);
    EXPECT_TRUE(debug.noAds);
    EXPECT_TRUE(debug.progressionShopButtons);
    EXPECT_EQ(debug.startingCards, 12);
    EXPECT_EQ(debug.flowModifier, DebugSettings::FlowModifier::ThreeCardGame);
    EXPECT_EQ(debug.gameToPlay.fullName, "JigsawGameState");
    debug.Apply("flowModifier=1");
    EXPECT_EQ(debug.flowModifier, DebugSettings::FlowModifier::TournamentBattle);
}

TEST(DebugSettingsApply, RefusesWhatItCannotRead) {
    DebugSettings debug;
    const std::string before = Json::Write(debug);
    // In turn: no equals sign, an unknown word for a switch, an unknown name, a negative count,
    // trailing characters after a number, an unknown enum value, a state that is not a mini game,
    // and an empty name.
    for (const char* assignment : {"skipTutorial", "skipTutorial=yes", "noSuchSwitch=true", "startingCards=-2",
                                   "startingCards=3x", "flowModifier=Battle", "gameToPlay=ShopState", "=true"})
        EXPECT_THROW(debug.Apply(assignment), std::invalid_argument) << assignment;
    // Comparing the written form before and after shows that a refused assignment leaves no
    // partial change behind.
    EXPECT_EQ(Json::Write(debug), before);
}

}  // namespace
