/*
 * Runs the first-level lesson as a chain of events. Entering the game shows the text and starts a
 * delay, Begin starts the pointing routine, each card taken restarts it, and the last one leads
 * through End to Leave. The guide keeps its own list of cards still to be taken, whose front is
 * the next one to point at.
 */
#include "minigames/puzzle/card_jam/card_jam_tutorial.h"

#include <algorithm>

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/jam_card.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

/// Towards the viewer, so the fingertip sits on the card's face rather than on the card behind it.
constexpr glm::vec3 HandOffset{0, 0, -2};

}  // namespace

void CardJamTutorial::Awake() {
    if (CardJamGameState* game = CardJamGameState::Instance()) {
        game->OnEnter.Add(this, &CardJamTutorial::OnEnter);
        game->OnDispose.Add(this, &CardJamTutorial::OnDispose);
    }
    LevelGameState::OnLevelCleared.Add(this, &CardJamTutorial::OnLevelCleared);
    // Done after subscribing, since OnEnter is what switches the object on again.
    GetObject().SetActive(false);
}

void CardJamTutorial::OnDestroy() {
    HideTutorial();
    if (CardJamGameState* game = CardJamGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
    // This event is static and outlives the guide, so a guide destroyed in mid-lesson has to come
    // off it here.
    JamCard::OnUnlockedCardSelected.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
}

void CardJamTutorial::OnEnter() {
    if (SaveLoadManager::Instance().minigamesSave.GetGameLevel("CardJamGameState") != 0) {
        Destroy(GetObject());
        return;
    }
    CardJamGameState& game = *CardJamGameState::Instance();
    JamCard::OnUnlockedCardSelected.Add(this, &CardJamTutorial::OnCardSelected);
    GetObject().SetActive(true);
    _guiding = true;
    // A copy, so striking cards off it leaves the game's own list alone.
    _availableCards = game.SpawnedCards;
    // Click targets are switched off together here; DrawTutorial then opens them one at a time.
    if (!freeInput)
        for (const Ref<JamCard>& card : _availableCards)
            if (card) card->SetInteractable(false);
    ShowText(match3CardsString);
    CoroutineUtility::Delay(*this, StartDelay, [this] { Begin(); });
}

void CardJamTutorial::Begin() {
    _pointing = true;
    RestartTutorial();
}

Routine CardJamTutorial::DrawTutorial() {
    co_await Wait::Seconds(HintDelay);
    VirtualHand* hand = VirtualHand::Instance();
    if (!hand) co_return;
    hand->Show();
    for (;;) {
        // A Ref to a destroyed card reads as null, and the front one is dereferenced below.
        std::erase_if(_availableCards, [](const Ref<JamCard>& card) { return !card; });
        const Camera* camera = Camera::Main();
        if (_availableCards.empty() || !camera) {
            hand->Hide();
            co_return;
        }
        JamCard& next = *_availableCards.front();
        next.SetInteractable(true);
        hand->Teleport(glm::vec2(camera->WorldToScreenPoint(next.GetTransform().Position() + HandOffset)));
        co_await hand->Tap();
        // Gives up at least one frame a pass, and the next pass aims afresh at wherever the card
        // then lies.
        co_await Wait::NextFrame();
    }
}

void CardJamTutorial::OnCardSelected(JamCard& card) {
    // Matched by identity rather than popped from the front, because with free input the player
    // may take the cards in another order.
    std::erase_if(_availableCards, [&card](const Ref<JamCard>& c) { return !c || c.Get() == &card; });
    if (_availableCards.empty()) {
        End();
        return;
    }
    RestartTutorial();
}

void CardJamTutorial::End() {
    _pointing = false;
    HideTutorial();
    ShowText(greatString);
    CoroutineUtility::Delay(*this, EndDelay, [this] { Leave(); });
}

void CardJamTutorial::Leave() {
    _guiding = false;
    JamCard::OnUnlockedCardSelected.RemoveAll(this);
    GetObject().SetActive(false);
}

void CardJamTutorial::OnLevelCleared() {
    // The event belongs to LevelGameState, which other games share, so a guide that is not showing
    // ignores it.
    if (!GetObject().ActiveInHierarchy()) return;
    _pointing = false;
    HideTutorial();
    Leave();
}

void CardJamTutorial::OnDispose() { Destroy(GetObject()); }

void CardJamTutorial::ShowText(const LocalizedString& text) {
    if (!messageText) return;
    messageText->SetText(text);
    PunchText(*messageText);
}
