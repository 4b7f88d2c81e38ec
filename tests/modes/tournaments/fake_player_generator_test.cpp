/*
 * Checks how made-up PVP rivals get their shown power, nickname and icon, both singly and as a
 * batch of decoys. SetUp writes the nickname list before each test and generation depends on it,
 * so the test that removes the file gets no rival at all.
 */
#include "modes/tournaments/pvp/fake_player_generator.h"

#include <gmock/gmock.h>

#include "collection/collection_fixture.h"

namespace {

using namespace PVP::FakePlayerGenerator;
using TournamentBattle::DeckCardData;

/// The made-up rivals over the small catalogue, with a shipped list of two nicknames.
class FakePlayerGeneratorTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        folder.WriteAsset(NicknamesPath, R"({"NicknamesList": ["Mira", "Oskar"]})");
    }

    LogCapture log;
};

TEST_F(FakePlayerGeneratorTest, TheShownPowerIsRaisedByTheIncrementRoundedUp) {
    // 205 raised by 10% is 225.5 and shows as 226, while 200 gives exactly 220, which float error
    // must not push up to 221.
    for (const auto& [power, increment, shown] :
         std::vector<std::tuple<int, float, int>>{{200, 10, 220}, {205, 10, 226}, {100, 7.5f, 108}, {0, 10, 0}})
        EXPECT_EQ(ShownPower(power, increment), shown) << power << " + " << increment << "%";
}

TEST_F(FakePlayerGeneratorTest, AnOpponentShowsItsDecksRaisedPowerAndTheArtOfOneOfItsCards) {
    const std::vector<DeckCardData> deck = {{Card("C1"), 0}, {Card("C2"), 0}, {Card("H1"), 0}};
    const auto player = GenerateFakePlayer(deck);
    ASSERT_TRUE(player.has_value());
    // The three cards add up to 90, so the rival shows 99.
    EXPECT_EQ(player->DeckPower(), ShownPower(90, 10));
    EXPECT_THAT(player->Nickname(), ::testing::AnyOf("Mira", "Oskar"));
    EXPECT_THAT(player->Icon(), ::testing::AnyOf(Card("C1")->cardSpriteReference, Card("C2")->cardSpriteReference,
                                                 Card("H1")->cardSpriteReference));
}

TEST_F(FakePlayerGeneratorTest, DecoysStayWithinFiveOfThePlayersPower) {
    const auto decoys = GenerateFakePlayers(200, 100);
    ASSERT_EQ(decoys.size(), 200u);
    int lowest = 1000, highest = 0;
    for (const auto& decoy : decoys) {
        lowest = std::min(lowest, decoy.DeckPower());
        highest = std::max(highest, decoy.DeckPower());
    }
    // The range is half open: 100 - 5 can be drawn and 100 + 5 cannot. Both ends have to turn up,
    // hence the 200 decoys; a handful could easily miss one.
    EXPECT_EQ(lowest, 95);
    EXPECT_EQ(highest, 104);
}

TEST_F(FakePlayerGeneratorTest, WithoutTheNicknameListNobodyIsMade) {
    std::filesystem::remove(folder.Path() / (std::string(NicknamesPath) + ".json"));
    EXPECT_FALSE(GenerateFakePlayer(100).has_value());
    EXPECT_TRUE(log.Has("No File JSON non trovato in Resources"));
}

}  // namespace
