/*
 * Runs one jigsaw level from setup to finish. Init picks the cards, empties the target, has the
 * spawner fill the piece list and sizes the reward sequence by the number of cards. NewCard puts a
 * completed card over the target, and CardCompletedAnimationEnd counts the finished celebrations
 * until the last one schedules FinishLevel. Dispose, ClearLevel and ResetMatch all drop the pieces
 * through DestroyPieces.
 */
#include "minigames/physical/jigsaw/jigsaw_game_state.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/random.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/common/physical_card_motion.h"
#include "minigames/physical/jigsaw/card_logic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jigsaw_card_spawner.h"
#include "minigames/physical/jigsaw/jumbo_card.h"
#include "platform/log.h"

namespace {

constexpr std::string_view TypeName = "JigsawGameState";

// Falls back to two cards without settings. A running challenge takes precedence over the saved
// level, and a negative saved level is read as 0.
int NumberOfCardsOfLevel() {
    const JigsawSettings* settings = GameDesign::Jigsaw();
    if (!settings) return 2;
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings().numberOfCards;
    const int level = SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName);
    return settings->GetLevelSettings(std::max(0, level)).numberOfCards;
}

}  // namespace

void JigsawGameState::Awake() {
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type JigsawGameState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    GetObject().SetActive(false);
}

void JigsawGameState::OnDestroy() {
    // A duplicate left Awake before the base class was set up, so it skips the base cleanup and
    // leaves the registered instance alone.
    if (_instance != this) return;
    LevelGameState::OnDestroy();
    Release();
}

void JigsawGameState::Init() {
    LevelGameState::Init();
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(true);
    CompletedCards = 0;
    const std::vector<CardData*> cards = MiniGameUtility::GetCardsByColor(NumberOfCardsOfLevel(), false);
    // Counts the cards actually returned, not the number asked for, as CardCompletedAnimationEnd
    // compares against this to find the last one.
    NumberOfCards = static_cast<int>(cards.size());
    if (target) target->Clear();
    CheckLayout();
    cardList = spawner ? spawner->SpawnCards(cards, Table()) : std::vector<Ref<JigsawGame::CardLogic>>{};
    ProgressionManager::InitRewardSequence(NumberOfCards);
}

void JigsawGameState::CheckLayout() const {
    PhysicalCardMotion::CheckInside(bounds.Get(), {RespawnPosition()}, "respawn point");
    PhysicalCardMotion::CheckSpawnAreaInside(bounds.Get(), spawner ? &spawner->GetObject() : nullptr);
}

void JigsawGameState::Dispose() {
    DestroyPieces();
    if (target) target->Clear();
    LevelGameState::Dispose();
}

void JigsawGameState::NewCard(CardData& cardData) {
    if (!completedCardPrefab || !target) return;
    JigsawGame::JumboCard* card = nullptr;
    World::Current().Build([&] { card = &completedCardPrefab(Table()); });
    card->GetTransform().SetPosition(target->TargetCenterPos());
    // A quarter turn about X lays the card flat with its local -Z side up, the side where the view
    // puts the confetti.
    card->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)));
    card->cardData = &cardData;
}

void JigsawGameState::CardCompletedAnimationEnd() {
    // A level of many cards takes minutes: each card said shows whoever watches the log that it is moving on.
    Log::Info("Jigsaw card completed: {} of {}", ++CompletedCards, NumberOfCards);
    // The count was raised in the log call above, so with 3 cards only the third call gets here
    // with 3 == 3 and starts the delay.
    if (CompletedCards == NumberOfCards) CoroutineUtility::Delay(*this, FinishDelay, [this] { FinishLevel(); });
}

void JigsawGameState::ResetMatch() {
    StopAllRoutines();
    DestroyPieces();
    GameStateManager::SetState(GameStateManager::links.shopState, false);
}

glm::vec3 JigsawGameState::RandomCardReturnPos() const {
    const glm::vec3 centre = cardReturnTarget ? cardReturnTarget->transform.Position() : GetTransform().Position();
    // The offset reaches half of cardReturnRadius to each side: a value of 10 moves x by up to 5,
    // while y and z stay on the target.
    return centre + glm::vec3(1, 0, 0) * (Random::Range(-0.5f, 0.5f) * cardReturnRadius);
}

glm::vec3 JigsawGameState::RespawnPosition() const {
    return respawnPositionTr ? respawnPositionTr->transform.Position() : GetTransform().Position();
}

void JigsawGameState::ClearLevel() {
    DestroyPieces();
    if (target) target->Clear();
    LevelGameState::ClearLevel();
}

void JigsawGameState::DestroyPieces() {
    // Goes from the last piece to the first and skips those already gone. Each tween is killed
    // before its object is destroyed, so it can't go on driving a dead piece.
    for (auto piece = cardList.rbegin(); piece != cardList.rend(); ++piece)
        if (*piece) {
            (*piece)->KillTween();
            Destroy((*piece)->GetObject());
        }
    cardList.clear();
}
