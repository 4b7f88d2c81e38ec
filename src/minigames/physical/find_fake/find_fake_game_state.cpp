/*
 * Runs the level as a loop of deal, search and removal. `Init` picks the cards, builds the deck
 * and frames the camera; `Enter` deals the first group after a delay. The deck then calls
 * `OnCardsShown`, which hands the flaw to the magnifier, and `FakeFound` clears the row and either
 * deals again or finishes the level.
 */
#include "minigames/physical/find_fake/find_fake_game_state.h"

#include <algorithm>

#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/scene/object.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_camera.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/find_fake/find_fake_deck.h"
#include "minigames/physical/find_fake/magnify_glass.h"
#include "platform/log.h"

using FindFake::FindFakeSpot;

namespace {

// The saved level is looked up under this name, so changing it would read a different entry.
constexpr std::string_view TypeName = "FindFakeGameState";

// A running challenge takes precedence over the saved level, which is raised to 0 if negative.
// Without authored settings a fixed level is used.
FindFakeLevel LevelSettings() {
    const FindFakeSettings* settings = GameDesign::FindFake();
    if (!settings) return FindFakeLevel{3, 2};
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings();
    return settings->GetLevelSettings(std::max(0, SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName)));
}

}  // namespace

void FindFakeGameState::Awake() {
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type FindFakeGameState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    if (deck) deck->CardsShown = [this](FindFakeSpot* spot) { OnCardsShown(spot); };
    // Switched off last, once the singleton and the deck's callback are in place.
    GetObject().SetActive(false);
}

void FindFakeGameState::OnDestroy() {
    // A duplicate stops here, since its `Awake` returned before reaching the base class or the
    // deck.
    if (_instance != this) return;
    // The callback captures this state, so it must not outlive it.
    if (deck) deck->CardsShown = nullptr;
    LevelGameState::OnDestroy();
    Release();
}

void FindFakeGameState::Init() {
    LevelGameState::Init();
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(true);
    StartGame();
}

void FindFakeGameState::StartGame() {
    const FindFakeLevel level = LevelSettings();
    _cardDataList = MiniGameUtility::GetCardsByColor(level.cardsAmount, true);
    // One step for each card the pick found, which may be fewer than asked for.
    ProgressionManager::InitRewardSequence(static_cast<int>(_cardDataList.size()));
    if (deck) deck->BuildDeck(_cardDataList, level.duplicates);
    // Comes after the deck is built, because the framing reads its copy count and row start.
    FrameTable();
}

// Collects the deck, the glass and each place in the row, so the camera fits them before any card
// is dealt. The spacing falls back to the same default as the deck's, keeping these places equal
// to the dealt ones.
void FindFakeGameState::FrameTable() {
    if (!deck || !scanTrans) return;
    std::vector<glm::vec3> places{deck->GetTransform().Position()};
    if (magGlass) places.push_back(magGlass->GetTransform().Position());
    const glm::vec3 scan = scanTrans->transform.Position();
    const FindFakeSettings* settings = GameDesign::FindFake();
    const float spacing = settings ? settings->scanSpacing : FindFake::FindFakeDeck::Spacing{}.scanSpacing;
    for (int i = 0; i < deck->Duplicates(); ++i)
        places.push_back(scan + glm::vec3(deck->StartX() + spacing * static_cast<float>(i), 0, 0));
    MiniGameCamera::Frame(cameraPose.Get(), places, cameraOffset, screenShare);
}

void FindFakeGameState::Enter() {
    LevelGameState::Enter();
    CoroutineUtility::Delay(*this, FirstDealDelay, [this] {
        if (deck && scanTrans) deck->ShowNextCards(scanTrans->transform);
    });
}

void FindFakeGameState::Dispose() {
    if (deck) deck->RemoveAllCards();
    LevelGameState::Dispose();
}

void FindFakeGameState::OnCardsShown(FindFakeSpot* spot) {
    if (!magGlass) return;
    if (spot) {
        magGlass->ActivateLens(spot);
        return;
    }
    // Only an empty deal has no fake: end the level rather than wait for a find that cannot come.
    Log::Warning("Find the fake: the deck had nothing to deal; the level ends");
    FakeFound();
}

void FindFakeGameState::FakeFound() {
    // The lens is lowered first, as the flaw it was given belongs to a card about to leave.
    if (magGlass) magGlass->DeactivateLens();
    if (deck) deck->RemoveCurrentCards();
    if (deck && !deck->IsEmpty()) {
        // The next deal comes after 1.5 s, while a tagged fake may still be on its 2.7 s way out.
        // The two don't clash, because the deck has already dropped the old group from its list.
        CoroutineUtility::Delay(*this, NextGroupDelay, [this] {
            if (deck && scanTrans) deck->ShowNextCards(scanTrans->transform);
        });
        return;
    }
    CoroutineUtility::Delay(*this, NextGroupDelay, [this] { FinishLevel(); });
}

// Lowers the lens and destroys the copies in the deck and on show, with no exit animation, before
// the base class clears the rest.
void FindFakeGameState::ClearLevel() {
    if (magGlass) magGlass->DeactivateLens();
    if (deck) deck->RemoveAllCards();
    LevelGameState::ClearLevel();
}
