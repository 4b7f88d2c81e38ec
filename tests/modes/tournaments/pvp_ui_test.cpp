/*
 * Drives the versus panel through a whole search: it opens with the player's card, finds a made-up
 * rival and closes by itself. SetUp assembles the panel by hand from plain UI objects, then counts
 * its static events in shows and found. Time passes only when a test runs frames, so the tests
 * step through the search with RunSeconds and look at the panel in between.
 */
#include "modes/tournaments/pvp/pvp_ui.h"

#include <gtest/gtest.h>

#include "collection/collection_fixture.h"
#include "core/l10n/localized_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "support/ui_fixture.h"
#include "ui/kit/anchor.h"

namespace {

using PVP::UI::PlayerInfoUI;
using PVP::UI::PvpUI;

/// The versus panel over the small catalogue, built without art, with a list of one nickname.
class PvpUITest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        folder.WriteAsset(PVP::FakePlayerGenerator::NicknamesPath, R"({"NicknamesList": ["Mira"]})");
        for (const char* name : {"C1", "C2", "H1"}) Rules().AddCardToGlobalCollection(Card(name));
        // Set up before the panel is built, so that the first frame already runs with the UI
        // passes in place.
        RunUiPasses(world, this);
        world.Build([this] {
            Object& root = Object::Create("Versus");
            const auto rect = [&](Object& parent, const char* name) -> Object& {
                Object& object = parent.AddChild(name);
                Kit::Place(object.transform.MakeRect(), Anchor::Centre, {300, 100});
                return object;
            };
            const auto player = [&](const char* name) -> PlayerInfoUI& {
                Object& card = rect(root, name);
                auto& info = card.Add<PlayerInfoUI>();
                info.nicknameTxt = rect(card, "Nickname").Add<Label>();
                info.deckPowerTxt = rect(card, "Power").Add<Label>();
                info.iconImg = rect(card, "Icon").Add<Image>();
                return info;
            };
            // The panel's references are filled in within the build step, before the first frame
            // runs, so nothing in the panel has to look them up by name.
            pvp = &root.Add<PvpUI>();
            pvp->canvas = root.Add<Canvas>();
            pvp->mainTxt = rect(root, "Title").Add<LocalizedLabel>();
            pvp->waitingTxt = &rect(root, "Waiting");
            pvp->playerInfo = player("Player");
            pvp->opponentInfo = player("Opponent");
            pvp->vsEmblem = &rect(root, "Emblem");
            pvp->cancelBtn = rect(root, "Cancel").Add<Button>();
            pvp->foundBanner = rect(root, "Found").Add<CanvasGroup>();
            pvp->yellowLine = &rect(root, "Line");
            pvp->opponentCard = rect(root, "Opponent Group").Add<CanvasGroup>();
            pvp->opponentCover = rect(root, "Cover").Add<CanvasGroup>();
            pvp->rays = &rect(root, "Rays");
        });
        PvpUI::OnShow.Add(this, [this] { ++shows; });
        PvpUI::OnOpponentFound.Add(this, [this] { ++found; });
        world.RunFrame();
    }
    // The events are static and outlive the fixture, while the handlers hold its address; left in
    // place, they would count into a destroyed object during the next test.
    void TearDown() override {
        PvpUI::OnShow.RemoveAll(this);
        PvpUI::OnOpponentFound.RemoveAll(this);
        CollectionTest::TearDown();
    }
    // Turns seconds into whole frames of the virtual clock; a fraction of a frame is dropped.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * VirtualClock::FramesPerSecond); ++i) world.RunFrame();
    }

    PvpUI* pvp = nullptr;
    int shows = 0, found = 0;
};

TEST_F(PvpUITest, TheSearchRunsOnTheDeckItStartedWithAndClosesOnceTheRivalIsFound) {
    // Two cards of 30 each give the 60 expected below, and H1 brings the deck to 90 while the
    // search is under way.
    tournaments.playerDeck.ChangeDeck({Card("C1"), Card("C2")});
    pvp->ShowFromTournament();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(pvp->canvas->Enabled());
    EXPECT_EQ(pvp->playerInfo->Shown().DeckPower(), 60);
    tournaments.playerDeck.AddCard(*Card("H1"));
    RunSeconds(1);
    EXPECT_EQ(pvp->Player().DeckPower(), 90) << "the next search starts with the grown deck";
    EXPECT_EQ(pvp->playerInfo->Shown().DeckPower(), 60) << "this one keeps the card it began with";
    // Waits past the longest search time, so the rival is found whatever duration was picked.
    RunSeconds(pvp->fakeSearchTime.max + 0.5f);
    EXPECT_EQ(found, 1);
    // The list holds a single nickname, which makes the random pick predictable.
    EXPECT_EQ(pvp->opponentInfo->Shown().Nickname(), "Mira");
    RunSeconds(6);
    EXPECT_FALSE(pvp->Searching());
    EXPECT_FALSE(pvp->canvas->Enabled());
}

TEST_F(PvpUITest, AnEmptyDeckKeepsThePlayersLastCard) {
    tournaments.playerDeck.ChangeDeck({Card("H1")});
    // Clearing the deck does not bring the power down to 0: the card made from H1, worth 30,
    // stays.
    tournaments.playerDeck.ClearDeck();
    EXPECT_EQ(pvp->Player().DeckPower(), 30);
}

}  // namespace
