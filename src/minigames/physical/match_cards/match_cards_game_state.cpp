/*
 * Runs a level of pairs from the deal to the finish. Init picks the cards and has them spawned,
 * CheckMatch compares the two on the spots, and Match or Mismatch carries out the result. All
 * three outcomes of a check, including nothing to compare, raise OnAfterMatchCheck, so a listener
 * waiting for it is released. A card is listed in _cards until it is matched and in _merging
 * afterwards, and DestroyCards clears both lists.
 */
#include "minigames/physical/match_cards/match_cards_game_state.h"

#include <algorithm>

#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/common/physical_card_motion.h"
#include "minigames/physical/match_cards/match_cards_logic.h"
#include "minigames/physical/match_cards/match_cards_spawner.h"
#include "platform/log.h"

using MatchCardsGame::CardState;
using MatchCardsGame::MatchCardsLogic;

namespace {

constexpr std::string_view TypeName = "MatchCardsGameState";

// A challenge level takes precedence over the saved level. Without settings the answer is 3 pairs,
// and a negative saved level is read as level 0.
int PairsOfLevel() {
    const MatchCardsSettings* settings = GameDesign::MatchCards();
    if (!settings) return 3;
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings().numberOfCouples;
    const int level = SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName);
    return settings->GetLevelSettings(std::max(0, level)).numberOfCouples;
}

glm::vec3 PositionOf(const Ref<Object>& marker, const Object& fallback) {
    return marker ? marker->transform.Position() : fallback.transform.Position();
}

}  // namespace

void MatchCardsGameState::Awake() {
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type MatchCardsGameState!");
        // The duplicate leaves before the base class's Awake, and OnDestroy skips the base class
        // for it too, so set-up and tear-down stay paired and the first instance stays registered.
        Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    // The order of the children fixes the spot numbers used by TargetPosition and CardsOnTarget.
    if (cardTargets)
        for (const auto& child : cardTargets->Children()) _cardTargetsList.emplace_back(*child);
    GetObject().SetActive(false);
}

void MatchCardsGameState::OnDestroy() {
    if (_instance != this) return;
    LevelGameState::OnDestroy();
    Release();
}

void MatchCardsGameState::Init() {
    LevelGameState::Init();
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(true);
    CardsOnTarget = {};
    const std::vector<CardData*> cards = MiniGameUtility::GetCardsByColor(PairsOfLevel(), true);
    // Despite its name this counts pairs, since the list holds one entry for each pair. It follows
    // the cards actually returned, not the number asked for.
    _numberOfCards = static_cast<int>(cards.size());
    // Two steps for each pair, one a card: 3 pairs make 6 steps.
    ProgressionManager::InitRewardSequence(2 * _numberOfCards);
    CheckLayout();
    _cards = spawner ? spawner->SpawnCards(cards, Table()) : std::vector<Ref<MatchCardsLogic>>{};
}

void MatchCardsGameState::CheckLayout() const {
    PhysicalCardMotion::CheckInside(bounds.Get(), {RespawnPosition(), ReturnTweenPos()}, "respawn or return point");
    PhysicalCardMotion::CheckSpawnAreaInside(bounds.Get(), spawner ? &spawner->GetObject() : nullptr);
}

void MatchCardsGameState::Dispose() {
    DestroyCards();
    LevelGameState::Dispose();
}

// Both spots must hold a card in the Target state; a card still on its way there puts the
// comparison off.
void MatchCardsGameState::CheckMatch() {
    MatchCardsLogic* first = CardsOnTarget[0].Get();
    MatchCardsLogic* second = CardsOnTarget[1].Get();
    if (!first || !second || first->state != CardState::Target || second->state != CardState::Target) {
        OnAfterMatchCheck.Raise();
        return;
    }
    for (MatchCardsLogic* card : {first, second}) {
        // Leaving the Target state makes a repeated check fail the test above, so the same two
        // cards are not judged twice.
        card->state = CardState::Tweening;
        card->RemoveFromTarget();
    }
    // Twins are recognised by sharing the same CardData object, not by comparing its contents.
    if (first->cardData == second->cardData)
        Match(*first, *second);
    else
        Mismatch(*first, *second);
}

void MatchCardsGameState::Match(MatchCardsLogic& first, MatchCardsLogic& second) {
    // Taken out of _cards so the guide no longer offers them, and put in _merging so DestroyCards
    // can still reach them in flight.
    std::erase_if(_cards, [&](const Ref<MatchCardsLogic>& card) { return card == &first || card == &second; });
    const glm::vec3 middle = (first.GetTransform().Position() + second.GetTransform().Position()) * 0.5f;
    for (MatchCardsLogic* card : {&first, &second}) {
        _merging.emplace_back(*card);
        Tweens::Move(card->GetTransform(), middle, MergeSeconds).Ease(Ease::InQuad).OnComplete([card] {
            card->Destroy();
        });
    }
    // The finish is scheduled when the last pair is recognised, not when it has vanished. The 1 s
    // delay outlasts the 0.2 s merge, so both cards have met before the level finishes.
    if (--_numberOfCards == 0) EndGame();
    OnAfterMatchCheck.Raise();
    OnMatchOk.Raise();
}

void MatchCardsGameState::Mismatch(MatchCardsLogic& first, MatchCardsLogic& second) {
    for (MatchCardsLogic* card : {&first, &second}) card->Shake().OnComplete([card] { card->ReturnToBoard(true); });
    // After a mismatch the next move waits 1 s, while a match releases it at once. The fail event
    // itself is raised without delay.
    CoroutineUtility::Delay(*this, MismatchPause, [] { OnAfterMatchCheck.Raise(); });
    OnMatchFail.Raise();
}

void MatchCardsGameState::EndGame() {
    CoroutineUtility::Delay(*this, FinishDelay, [this] { FinishLevel(); });
}

// With one spot filled, say spot 0, the answer is that card's twin and spot 1. With both empty it
// is the highest card, which has the best chance of lying uncovered, and spot 0. Two filled spots,
// no twin found or an empty pile give null. The position is written in each case, so callers must
// test the returned card.
MatchCardsLogic* MatchCardsGameState::GetTutorialMove(glm::vec3& targetPosition) const {
    targetPosition = TargetPosition(0);
    const int filled = static_cast<int>(std::ranges::count_if(CardsOnTarget, [](const auto& card) { return !!card; }));
    if (filled == 1) {
        const int taken = CardsOnTarget[0] ? 0 : 1;
        const MatchCardsLogic& there = *CardsOnTarget[taken];
        targetPosition = TargetPosition(1 - taken);
        for (const Ref<MatchCardsLogic>& card : _cards)
            if (card && card != &there && card->cardData == there.cardData) return card.Get();
    } else if (filled == 0) {
        MatchCardsLogic* top = nullptr;
        for (const Ref<MatchCardsLogic>& card : _cards)
            if (card && (!top || card->GetTransform().Position().y > top->GetTransform().Position().y))
                top = card.Get();
        return top;
    }
    Log::Error("WHAT");
    return nullptr;
}

// An index out of range or a spot that is gone gives the state's own position instead of failing.
glm::vec3 MatchCardsGameState::TargetPosition(int index) const {
    return index >= 0 && index < static_cast<int>(_cardTargetsList.size()) && _cardTargetsList[index]
               ? _cardTargetsList[index]->transform.Position()
               : GetTransform().Position();
}

// The z of the marker moved by goToTargetOffset; an offset of 0 puts the line exactly on the
// marker.
float MatchCardsGameState::BottomWallZ() const { return PositionOf(bottomCollider, GetObject()).z + goToTargetOffset; }

glm::vec3 MatchCardsGameState::ReturnTweenPos() const { return PositionOf(returnTweenDistanceTr, GetObject()); }

glm::vec3 MatchCardsGameState::RespawnPosition() const { return PositionOf(respawnPositionTr, GetObject()); }

void MatchCardsGameState::ClearLevel() {
    DestroyCards();
    LevelGameState::ClearLevel();
}

void MatchCardsGameState::DestroyCards() {
    for (auto* list : {&_cards, &_merging})
        for (const Ref<MatchCardsLogic>& card : *list)
            if (card) {
                // The tweens go before the object, because the end callbacks of the merge and the
                // shake hold bare card pointers and would call into a destroyed card.
                card->KillTweens();
                Tweens::Kill(card->GetObject());
                Destroy(card->GetObject());
            }
    _cards.clear();
    _merging.clear();
    CardsOnTarget = {};
}
