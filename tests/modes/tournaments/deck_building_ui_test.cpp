/*
 * Drives the deck-building screen through real taps and direct deck edits, then reads the state of
 * its previews. The fixture assembles a canvas by hand, gives the screen its containers, buttons,
 * label and a card factory, and runs one frame before any test opens it. Tests set up the
 * collection and the deck first and call Open afterwards, since the grid and the deck row are
 * filled from both.
 */
#include "modes/tournaments/deck_building_ui.h"

#include <gmock/gmock.h>

#include "collection/collection_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/tournament_preview_card.h"
#include "support/ui_fixture.h"
#include "ui/kit/anchor.h"

namespace {

using ::testing::ElementsAre;
using Tournaments::DeckBuildingUI;
using Tournaments::TournamentPreviewCard;
using Button = TournamentPreviewCard::DetailsButton;

/// The deck-building screen over the small catalogue, built without art: previews are plain pressable cards.
class DeckBuildingUITest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        RunUiPasses(world, this);
        world.Build([this] {
            Object& canvas = Object::Create("Canvas");
            canvas.Add<Canvas>();
            const auto rect = [&](const char* name, Anchor anchor, glm::vec2 size, glm::vec2 at) -> Object& {
                Object& object = canvas.AddChild(name);
                Kit::Place(object.transform.MakeRect(), anchor, size, at);
                return object;
            };
            // The leading colons pick the engine's button control, because the plain name is an
            // alias for the preview's details button in this namespace.
            const auto button = [&](const char* name, glm::vec2 at) -> ::Button& {
                Object& object = rect(name, Anchor::Centre, {200, 100}, at);
                object.Add<Image>();
                return object.Add<::Button>();
            };
            Object& view = rect("View", Anchor::Centre, {1000, 1200}, {0, -200});
            Object& grid = view.AddChild("Grid");
            Kit::Place(grid.transform.MakeRect(), Anchor::StretchTop, {0, 0});
            ui = &canvas.Add<DeckBuildingUI>();
            // The screen calls this to make a preview inside the container it passes. Each preview
            // gets its own button, dim overlay and empty marker, which are the parts the tests
            // inspect.
            ui->cardTemplate = [](Object& container) -> TournamentPreviewCard& {
                Object& card = container.AddChild("Deck Card");
                Kit::Place(card.transform.MakeRect(), Anchor::Centre, {196, 274});
                card.Add<Image>();
                auto& preview = card.Add<TournamentPreviewCard>();
                preview.button = card.Add<::Button>();
                preview.darkOverlay = &card.AddChild("Dim");
                preview.emptySlot = &card.AddChild("Empty");
                return preview;
            };
            ui->playerDeckContainer = &rect("Row", Anchor::Top, {1000, 274}, {0, -100});
            ui->gridContainer = &grid;
            ui->scrollRect = view.Add<ScrollRect>();
            ui->scrollRect->content = &grid;
            ui->clearDeckButton = button("Clear", {0, -1000});
            // Taps land on a control's centre, so the two buttons must not overlap: they are 300
            // apart and 200 wide, which leaves a gap of 100.
            ui->autoDeckButton = button("Auto", {-300, -1000});
            ui->powerLabel = rect("Power", Anchor::Top, {200, 80}, {0, -400}).Add<Label>();
        });
        // A frame runs with every field already filled in, so the screen is fully wired before a
        // test calls Open.
        world.RunFrame();
    }

    void Own(std::initializer_list<const char*> names) {
        for (const char* name : names) Rules().AddCardToGlobalCollection(Card(name));
    }
    Tournaments::CardDeck& Deck() { return tournaments.playerDeck; }
    void Tap(const Object& control) { TapCentre(world, control); }
    std::vector<std::string> Grid() const {
        std::vector<std::string> names;
        for (const CardData* card : ui->GridCards()) names.push_back(card->cardName);
        return names;
    }

    // Points at a component held by the canvas object, so it is valid only as long as the world
    // keeps that canvas.
    DeckBuildingUI* ui = nullptr;
};

TEST_F(DeckBuildingUITest, TheGridShowsTheCardsOutsideTheDeckFirstAndTheDecksOwnDimmedAndUntappable) {
    Own({"C1", "C2", "C3", "C4", "C5", "C6", "H1", "H2", "H3", "S1"});
    Rules().AddCard(Card("H1"));
    Deck().ChangeDeck({Card("C1"), Card("C2"), Card("C3"), Card("C4"), Card("C5"), Card("H1")});
    ui->Open();
    // Four owned cards are outside the deck and come first; the six deck cards follow, strongest
    // first, with the equal commons in order.
    EXPECT_THAT(Grid(), ElementsAre("C6", "H2", "H3", "S1", "H1", "C1", "C2", "C3", "C4", "C5"))
        << "the upgraded H1 leads the deck's cards";
    const auto& previews = ui->GridPreviews();
    for (size_t i = 0; i < previews.size(); ++i) {
        // Ten cards are owned, so previews from index 10 on are spares and must be hidden. Indexes
        // 0 to 3 are the cards outside the deck, the only ones left bright and tappable.
        const bool shown = i < 10, bright = i < 4;
        EXPECT_EQ(previews[i]->GetObject().ActiveSelf(), shown) << i;
        if (!shown) continue;
        EXPECT_EQ(previews[i]->Interactable(), bright) << i;
        EXPECT_EQ(previews[i]->darkOverlay->ActiveSelf(), !bright) << i;
    }
    EXPECT_EQ(ui->FirstCollectionCard(), previews.front().Get());
}

TEST_F(DeckBuildingUITest, ClearingLeavesSixEmptySlotsAndNoPowerAndAutoFillsThemAgain) {
    Own({"C1", "C2", "C3", "C4", "C5", "C6", "H1"});
    Deck().PlayerAutoDeck();
    ui->Open();
    Tap(ui->clearDeckButton->GetObject());
    // The size is asserted first because the loop below would pass without checking anything if
    // the row were empty.
    ASSERT_EQ(ui->DeckPreviews().size(), 6u);
    for (const auto& slot : ui->DeckPreviews()) EXPECT_TRUE(slot->emptySlot->ActiveSelf());
    EXPECT_EQ(ui->powerLabel->Text(), "0");
    Tap(ui->autoDeckButton->GetObject());
    // Seven cards are owned, so the automatic deck can fill all six slots with one card to spare.
    EXPECT_EQ(Deck().Count(), 6);
    for (const auto& slot : ui->DeckPreviews()) EXPECT_FALSE(slot->emptySlot->ActiveSelf());
}

TEST_F(DeckBuildingUITest, ACardOffersEquipWhileTheDeckHasRoomAndADeckCardOffersUnequip) {
    Own({"C1", "C2", "C3", "C4", "C5", "C6", "H1"});
    // Five cards leave one free slot, so a card outside the deck can still be equipped.
    Deck().ChangeDeck({Card("C1"), Card("C2"), Card("C3"), Card("C4"), Card("C5")});
    ui->Open();
    // The grid is searched before the deck row, and the first preview holding the card decides the
    // answer.
    const auto offered = [&](const char* name) {
        for (const auto& preview : ui->GridPreviews())
            if (preview->Entry().cardData == Card(name)) return preview->OfferedButton();
        for (const auto& preview : ui->DeckPreviews())
            if (preview->Entry().cardData == Card(name)) return preview->OfferedButton();
        // The type is spelled out because every return of the lambda must have the same type. An
        // empty result means either that no preview holds the card or that its preview offers no
        // button.
        return std::optional<Button>{};
    };
    EXPECT_EQ(offered("C6"), Button::Equip);
    EXPECT_EQ(offered("C1"), Button::UnEquip) << "from the deck row";
    // This sixth card fills the deck while the screen is open, so the offers below must change
    // without another call to Open.
    Deck().AddCard(*Card("C6"));
    EXPECT_EQ(offered("H1"), std::nullopt) << "a full deck takes no more";
    EXPECT_EQ(offered("C6"), Button::UnEquip);
}

}  // namespace
