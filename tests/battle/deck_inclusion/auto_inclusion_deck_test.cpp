/*
 * Follows a newly revealed card into the player's battle deck, either at once or after asking on
 * the replace screen. A reveal event makes the manager remember the card, and the later offer
 * decides: a short deck takes a fitting card silently, a full one opens the screen with the card
 * to give up. The offer returns true only if the screen was opened, and the follow-up then runs
 * after the player's answer. Each test opens a world with a given deck, reveals, offers, and reads
 * the deck back from the save.
 */
#include "battle/deck_inclusion/auto_inclusion_deck_manager.h"

#include <gtest/gtest.h>

#include "battle/deck_inclusion/auto_inclusion_deck_ui.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/card_preview_ui.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/tournament_save.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "packs/post_pack/post_pack_fixture.h"
#include "packs/single_card/single_card_unpack_state.h"

namespace {

// Expected values of Phase(), which the tests compare as plain numbers.
constexpr int BinderGame = 2, PromoBox = 4;

/// Cards W1 to W6 of powers 10 to 60, Mid of 35, Strong of 100 and Promo of 200 (of the rarity the offer leaves out),
/// the deck manager and its replace screen built without art.
class DeckOfferTest : public PostPackTest {
protected:
    void SetUp() override {
        PostPackTest::SetUp();
        Write("ScriptableData/Rarities/Promo", R"({"type": "CardRarityData", "guid": "rarity-promo"})");
        std::string cards;
        // Writes one card and adds its path to the list for the set, so the set has to be written
        // after the last call.
        const auto card = [&](const std::string& name, int power, const char* rarity = nullptr) {
            Write("ScriptableData/Cards/" + name,
                  R"({"type": "CardData", "guid": "card-)" + name + R"(", "baseRealPower": )" + std::to_string(power) +
                      (rarity ? std::string(R"(, "rarity": "ScriptableData/Rarities/)") + rarity + "\"" : "") + "}");
            cards += (cards.empty() ? "" : ", ") + std::string("\"ScriptableData/Cards/") + name + "\"";
        };
        for (int i = 1; i <= 6; ++i) card("W" + std::to_string(i), 10 * i);
        card("Mid", 35);
        card("Strong", 100);
        card("Promo", 200, "Promo");
        Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first", "cards": [)" + cards +
                                               R"(], "packPools": ["ScriptableData/PackPools/A"]})");
    }

    /// A fresh start whose deck holds `deck`, past the basics battle tutorial unless told otherwise.
    void OpenWithDeck(const std::vector<const char*>& deck, bool basicsDone = true,
                      GameLoopPhase phase = GameLoopPhase::Unpack) {
        OpenFresh([&](SaveLoadManager& store) {
            // Deck cards go into the collection as well as the deck, since the player has to own
            // what is played. Strong is always owned, because most cases reveal it.
            CollectionRules rules = CollectionRules::Current();
            for (const char* name : deck) {
                rules.AddCard(Card(name));
                store.tournamentsSave.playerDeck.AddCard(*Card(name));
            }
            rules.AddCard(Card("Strong"));
            // Left out for a player still in the basics, whose save then keeps its fresh tutorial
            // state.
            if (basicsDone) store.tournamentsSave.SetTutorialState(TournamentSave::BattleTutorial::Abilities);
            store.playerSave.SetGameLoopPhase(phase);
        });
        world->Build([this] {
            Object& root = Object::Create("Deck Inclusion");
            manager = &root.Add<AutoInclusionDeckManager>();
            // The manager refuses cards by rarity, so Promo is turned down although its 200 makes
            // it the strongest card.
            manager->exclusionRarities = {Resources::Load<CardRarityData>("ScriptableData/Rarities/Promo")};
            Object& canvasObject = Object::Create("Deck Offer Canvas");
            canvasObject.Add<Canvas>();
            // Each rectangle is centred on its point and 300 by 120 in size. The buttons at x 250
            // and -250 therefore span 100 to 400 and -400 to -100 and never overlap.
            const auto rect = [&](const char* name, glm::vec2 at) -> Object& {
                return AddRect(canvasObject, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {300, 120});
            };
            const auto label = [&](const char* name) -> Label& {
                Label& text = rect(name, {0, 800}).Add<Label>();
                // The labels all lie in one place and must not catch taps meant for something
                // else.
                text.raycastTarget = false;
                return text;
            };
            ui = &canvasObject.Add<AutoInclusionDeckUI>();
            yes = &rect("YesButton", {250, -600}).Add<Button>();
            // A button needs a graphic for the pointer to hit, so each gets an image.
            yes->GetObject().Add<Image>();
            no = &rect("NoThanksButton", {-250, -600}).Add<Button>();
            no->GetObject().Add<Image>();
            ui->yesBtn = yes;
            ui->noThxBtn = no;
            ui->powerDiffTxt = label("Gain");
            ui->newCardRPTxt = label("New Power");
            ui->oldCardRPTxt = label("Old Power");
            ui->newCard = rect("New Card", {-235, 180}).Add<CardPreviewUI>();
            ui->oldCard = rect("Old Card", {235, 180}).Add<CardPreviewUI>();
            ui->uiCG = canvasObject.Add<CanvasGroup>();
            ui->equippedTrans = rect("Equipped", {0, 300});
        });
    }

    static CardData* Card(const std::string& name) { return Resources::Load<CardData>("ScriptableData/Cards/" + name); }
    // Raises the event that unpacking a card raises, so the manager learns of the card without a
    // pack being opened.
    static void Reveal(const char* name) { SingleCardUnpackState::OnCardRevealed.Raise(*Card(name)); }
    // Lists the deck in slot order, so a test sees where a card went and not just that it is
    // there. A reference without a card shows up as "none".
    static std::vector<std::string> Deck() {
        std::vector<std::string> names;
        for (const auto& card : SaveLoadManager::Instance().tournamentsSave.playerDeck.cards)
            names.push_back(card.Value() ? card.Value()->AssetName() : "none");
        return names;
    }
    /// Offers the remembered card; counts the follow-up's runs.
    bool Offer() {
        // The follow-up may run seconds later, while frames go by, so it counts in a member of the
        // fixture and not in a local.
        return AutoInclusionDeckManager::TryToIncludeCardInDeck([this] { ++followUps; });
    }

    AutoInclusionDeckManager* manager = nullptr;
    AutoInclusionDeckUI* ui = nullptr;
    Button* yes = nullptr;
    Button* no = nullptr;
    int followUps = 0;
};

TEST_F(DeckOfferTest, AShortDeckTakesAStrongerCardAtOnceAndNothingElseIsIncluded) {
    struct Case {
        const char* name;
        std::vector<const char*> deck;
        const char* revealed;
        bool basicsDone;
        GameLoopPhase phase;
        std::vector<std::string> after;
        int phaseAfter;
    };
    // The phase after the offer is checked too: from Unpack the game moves on to 2 whether or not
    // the card was taken, while a promo box stays at 4.
    const Case cases[] = {
        {"a stronger card joins a short deck",
         {"W1", "W2"},
         "Strong",
         true,
         GameLoopPhase::Unpack,
         {"W1", "W2", "Strong"},
         BinderGame},
        {"a card weaker than every deck card stays out",
         {"W2", "W3"},
         "W1",
         true,
         GameLoopPhase::Unpack,
         {"W2", "W3"},
         BinderGame},
        {"an empty deck takes nothing", {}, "Strong", true, GameLoopPhase::Unpack, {}, BinderGame},
        {"a card in the deck is not offered again",
         {"W1", "Strong"},
         "Strong",
         true,
         GameLoopPhase::Unpack,
         {"W1", "Strong"},
         BinderGame},
        {"nothing before the basics tutorial", {"W1"}, "Strong", false, GameLoopPhase::Unpack, {"W1"}, BinderGame},
        {"a promo card is left out", {"W1"}, "Promo", true, GameLoopPhase::Unpack, {"W1"}, BinderGame},
        {"a promo box keeps its phase", {"W1"}, "Strong", true, GameLoopPhase::PromoBox, {"W1", "Strong"}, PromoBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens a new world for each case, which also points manager, ui and the buttons at new
        // objects.
        OpenWithDeck(c.deck, c.basicsDone, c.phase);
        Reveal(c.revealed);
        // False even when the card has joined: nothing was asked, so the screen stays shut and the
        // follow-up is not run.
        EXPECT_FALSE(Offer());
        EXPECT_EQ(Deck(), c.after);
        EXPECT_EQ(Phase(), c.phaseAfter);
        EXPECT_FALSE(ui->IsShown());
        EXPECT_EQ(followUps, 0);
        // The record is forgotten: a second call adds nothing more.
        EXPECT_FALSE(Offer());
        EXPECT_EQ(Deck(), c.after);
    }
}

TEST_F(DeckOfferTest, AFullDeckAsksAndYesPutsTheCardInTheWeakestOnesPlace) {
    // W1, the weakest, is in the second slot on purpose, so replacing the first or the last card
    // would show.
    OpenWithDeck({"W3", "W1", "W2", "W4", "W5", "W6"});
    int replaced = 0;
    AutoInclusionDeckUI::OnCardReplaced.Add(this, [&] { ++replaced; });
    Reveal("Mid");
    Reveal("Strong");  // the later reveal is the one offered
    ASSERT_TRUE(Offer());
    // Gives the screen time to open before it is read and tapped.
    RunSeconds(1);
    EXPECT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->newCard->GetCardData(), Card("Strong"));
    EXPECT_EQ(ui->oldCard->GetCardData(), Card("W1"));
    EXPECT_EQ(ui->oldCardRPTxt->Text(), "10");
    EXPECT_EQ(ui->newCardRPTxt->Text(), "100");
    // The gain is the difference of the two powers, 100 - 10, written with its sign.
    EXPECT_EQ(ui->powerDiffTxt->Text(), "+90");

    Tap(*yes);
    // The save already has the new deck right after the tap; the event and the follow-up are
    // checked once the closing animation has had its time.
    EXPECT_EQ(Deck(), (std::vector<std::string>{"W3", "Strong", "W2", "W4", "W5", "W6"}));
    RunSeconds(4);
    // The handler counts in a local variable, so it has to go before the test returns.
    AutoInclusionDeckUI::OnCardReplaced.RemoveAll(this);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(ui->IsShown());
}

TEST_F(DeckOfferTest, NoThanksLeavesTheDeckAsItWas) {
    OpenWithDeck({"W1", "W2", "W3", "W4", "W5", "W6"});
    Reveal("Strong");
    ASSERT_TRUE(Offer());
    RunSeconds(1);
    Tap(*no);
    RunSeconds(2);
    EXPECT_EQ(Deck(), (std::vector<std::string>{"W1", "W2", "W3", "W4", "W5", "W6"}));
    // Declining runs the follow-up as well, so the game goes on after either answer.
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(ui->IsShown());
}

TEST_F(DeckOfferTest, TheCardToGiveUpIsTheWeakestWhenTheOfferIsMade) {
    OpenWithDeck({"W1", "W2", "W3", "W4", "W5", "W6"});
    Reveal("Strong");
    // Between the reveal and the offer the deck changes: its weakest card makes way for another.
    SaveLoadManager::Instance().tournamentsSave.playerDeck.ReplaceCard(*Card("W1"), *Card("Mid"));
    ASSERT_TRUE(Offer());
    RunSeconds(1);
    // With W1 (10) replaced by Mid (35), the weakest is W2 with 20. A choice made at the reveal
    // would still name W1, which is no longer in the deck.
    EXPECT_EQ(ui->oldCard->GetCardData(), Card("W2"));
    Tap(*yes);
    // Both exchanges keep the slots: Mid stands where W1 was and Strong where W2 was.
    EXPECT_EQ(Deck(), (std::vector<std::string>{"Mid", "Strong", "W3", "W4", "W5", "W6"}));
}

}  // namespace
