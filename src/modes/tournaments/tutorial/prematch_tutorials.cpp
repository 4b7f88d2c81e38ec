/*
 * Scripts the tutorials as coroutines that drive the overlay. A step typically lifts an object,
 * places a message or the tapping hand from that object's screen position, waits for a tap or for
 * a change in the game, and calls GoNext to clear up. Positions are taken once per step, in screen
 * pixels, so what is pointed at must not move meanwhile. CompleteTutorial comes last, because it
 * stores the next phase and stops the routine's overlay.
 */
#include "modes/tournaments/tutorial/prematch_tutorials.h"

#include "battle/card_details/card_infos_ui.h"
#include "battle/prematch/pre_match_ui.h"
#include "core/saves/save_load_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/deck_building_ui.h"
#include "modes/tournaments/tournament_preview_card.h"
#include "modes/tournaments/tutorial/prematch_tutorial_ui.h"

namespace Tournaments::Tutorial {

namespace {

using Direction = PrematchTutorialUI::ArrowDirection;

LocalizedString Message(const char* entry) { return {"General", entry}; }

glm::vec2 ScreenOf(const Object& object) { return EventSystem::ScreenCentre(object); }

/// An object's height in screen pixels.
float HeightOf(const Object& object, float scale) { return object.transform.Size().y * scale; }

float ScreenWidth() { return static_cast<float>(Screen::Width()); }

/// Screen pixels per reference pixel, across and up.
glm::vec2 ReferenceScale() { return glm::vec2(Screen::Size()) / Canvas::ReferenceResolution; }

CardDeck& Deck() { return Tournaments::PlayerDeck(); }

/// The real power as the overlay's tutorial view shows it: the tutorial block stands in for the usual one.
Object* RealPowerBlock() {
    Object* root = CardInfosUI::Root();
    const CardInfosUI* details = root ? root->Get<CardInfosUI>() : nullptr;
    // The usual block is the fallback when the overlay, its component or the tutorial block is
    // absent; the result may be null, which the caller tests.
    if (details && details->tutorialObj) return details->tutorialObj.Get();
    return CardInfosUI::RealPowerRootObj();
}

}  // namespace

// Clears all four kinds of help whether or not the step used them, so it can follow any step and
// can run twice in a row.
void PrematchTutorial::GoNext() {
    ui.StopTap();
    ui.ShowTapToContinue(false);
    ui.HideMessage();
    ui.DeselectObjects();
}

void PrematchTutorial::CompleteTutorial(Phase next) {
    // The deck-building tutorial switches scrolling off in its constructor; this gives it back.
    // After the pre-match tutorial there may be no such screen, hence the tests.
    if (DeckBuildingUI* deckBuilding = DeckBuildingUI::Instance(); deckBuilding && deckBuilding->GetScrollRect())
        deckBuilding->GetScrollRect()->SetEnabled(true);
    // Stored before StopTutorial, which stops all the overlay's routines, the calling one among
    // them.
    SaveLoadManager::Instance().tournamentsSave.SetPrematchTutorialPhase(next);
    ui.StopTutorial();
}

Routine PrematchTutorial::WaitForTap() {
    // Skips the current frame, in which the press that ended the step before may still count as
    // new; without this one tap could pass two steps.
    co_await Wait::NextFrame();
    while (!Input::PointerWentDown()) co_await Wait::NextFrame();
}

Routine RealPowerTutorial::Start() {
    PreMatchUI* preMatch = PreMatchUI::Instance();
    if (!preMatch) co_return;
    const float scale = ui.Scale();
    const float width = ScreenWidth();

    Object& opponentDeck = *preMatch->OpponentDeckObj();
    // Lifted without touch, so the tap that moves on cannot also press the deck.
    ui.SelectObject(opponentDeck, false);
    // The message goes below the centre by the height over 2.5: for a row 250 pixels high that is
    // 100, so the arrow's tip lies 25 pixels inside the lower edge.
    const glm::vec2 opponentAt = ScreenOf(opponentDeck);
    ui.ShowMessage(Message("tournament-prematch-tutorial-enemydeck"), width / 2,
                   opponentAt.y - HeightOf(opponentDeck, scale) / 2.5f, Direction::CenterUp);
    ui.ShowTapToContinue(true);
    co_await WaitForTap();
    GoNext();

    Object& opponentPower = *preMatch->OpponentDeckPowerObj();
    ui.SelectObject(opponentPower, false);
    // The distance of 50 is in canvas units, hence the factor: at a scale of 2 it is 100 pixels.
    const glm::vec2 opponentPowerAt = ScreenOf(opponentPower);
    // Under the badge and centred on it: a box hung from its corner would run off the screen's side.
    ui.ShowMessage(Message("tournament-prematch-tutorial-enemydeck-power"), opponentPowerAt.x,
                   opponentPowerAt.y - scale * 50, Direction::CenterUp);
    ui.ShowTapToContinue(true);
    co_await WaitForTap();
    GoNext();

    Object& playerDeck = *preMatch->PlayerDeckObj();
    ui.SelectObject(playerDeck, false);
    // Above the row, the arrow pointing down at it; the row's own centre would hide the arrow behind its cards.
    ui.ShowMessage(Message("tournament-prematch-tutorial-playerdeck-equippedcards"), width / 2,
                   ScreenOf(playerDeck).y + HeightOf(playerDeck, scale) / 2, Direction::CenterDown);
    ui.ShowTapToContinue(true);
    co_await WaitForTap();
    GoNext();

    Object& playerPower = *preMatch->PlayerDeckPowerObj();
    ui.SelectObject(playerPower, false);
    const glm::vec2 playerPowerAt = ScreenOf(playerPower);
    ui.ShowMessage(Message("tournament-prematch-tutorial-playerdeck-deckpower"), playerPowerAt.x,
                   playerPowerAt.y + scale * 50, Direction::CenterDown);
    ui.ShowTapToContinue(true);
    co_await WaitForTap();
    GoNext();

    // A copy held by the routine, so the list itself stays the same across the wait below.
    const std::vector<TournamentBattle::DeckCardData> cards = Deck().Cards();
    // An empty deck has no card to explain; the step is skipped and the tutorial still completes.
    if (!cards.empty()) {
        CardInfosUI::ShowCard(*cards.front().cardData, cards.front().upgradesAmount, nullptr);
        CardInfosUI::ShowTutorialInfos();
        // Lifts just these blocks, not the whole card overlay, and passes over absent ones.
        for (Object* block : {RealPowerBlock(), CardInfosUI::PurePowerObj(), CardInfosUI::AbilityObj()})
            if (block) ui.SelectObject(*block, false);
        // Above the card, where the overlay leaves the screen free.
        ui.ShowMessage(Message("tournament-prematch-tutorial-playerdeck-cardpowerinfo"), width / 2,
                       static_cast<float>(Screen::Height()) - scale * 170, Direction::None);
        ui.ShowTapToContinue(true);
        co_await WaitForTap();
        CardInfosUI::CloseUI();
    }
    // Stands outside the branch, so with an empty deck it runs a second time with nothing left to
    // clear.
    GoNext();
    // With this phase stored, the next opening of the deck-building screen starts the other
    // tutorial.
    CompleteTutorial(Phase::DeckBuilding);
}

// Runs before the overlay is switched on, as StartTutorial builds the tutorial before it calls
// Begin. Asking for five cards prepares the later wait for a count above 5, and scrolling is
// switched off because the hand's position over the first card is worked out only once.
DeckBuildingTutorial::DeckBuildingTutorial(PrematchTutorialUI& ui) : PrematchTutorial(ui) {
    if (DeckBuildingUI* deckBuilding = DeckBuildingUI::Instance()) {
        deckBuilding->AutoDeck(5);
        if (ScrollRect* scroll = deckBuilding->GetScrollRect()) scroll->SetEnabled(false);
    }
}

Routine DeckBuildingTutorial::Start() {
    DeckBuildingUI* deckBuilding = DeckBuildingUI::Instance();
    if (!deckBuilding) co_return;
    const float scale = ui.Scale();
    const float width = ScreenWidth();
    const glm::vec2 reference = ReferenceScale();

    Object& row = *deckBuilding->PlayerDeckPreview();
    ui.SelectObject(row, false);
    // A whole height below the centre: for a row 200 pixels high the tip is 100 pixels under its
    // lower edge.
    ui.ShowMessage(Message("tournament-deck-tutorial-yourdeck"), width / 2, ScreenOf(row).y - HeightOf(row, scale),
                   Direction::CenterUp);
    ui.ShowTapToContinue(true);
    co_await WaitForTap();
    GoNext();

    if (TournamentPreviewCard* first = deckBuilding->FirstCollectionCard()) {
        // Keeps its touch, since the player has to press the card to go on.
        ui.SelectObject(first->GetObject(), true);
        const glm::vec2 at = ScreenOf(first->GetObject());
        ui.StartTap(at.x + reference.x * 70, at.y - reference.y * 70);
    }
    // Waits for the card's details to show, not for a tap, so a press elsewhere does not skip the
    // step.
    co_await Wait::Until([] { return CardInfosUI::IsVisible(); });
    GoNext();

    if (Object* details = CardInfosUI::Root()) ui.SelectObject(*details, true);
    // Keeps the player from leaving the details by that button before the card is equipped.
    CardInfosUI::DisableCloseButton();
    if (Object* equip = CardInfosUI::MainButtonObject()) {
        const glm::vec2 at = ScreenOf(*equip);
        ui.StartTap(at.x + reference.x * 150, at.y - reference.y * 30);
    }
    // The deck was filled to five, so the sixth card ends the wait.
    co_await Wait::Until([] { return Deck().Count() > 5; });
    GoNext();

    ui.ShowBackground(false);
    if (Object* close = deckBuilding->CloseButtonObject()) {
        ui.SelectObject(*close, true);
        const glm::vec2 at = ScreenOf(*close);
        ui.StartTap(at.x, at.y);
    }
    // Any press counts, not only one on the button, which is why the screen is closed from here.
    co_await WaitForTap();
    deckBuilding->Close();
    GoNext();
    CompleteTutorial(Phase::Completed);
}

}  // namespace Tournaments::Tutorial
