/*
 * Runs a level of the type battle as alternating turns, from the deal to the hiding of the table.
 * `Opening` deals both hands and starts the first turn; after that each landed card reaches
 * `OnCardPlaced`, which ends the opponent's turn or judges the player's answer. A wrong answer
 * returns to the hand without ending the turn, so the player tries until one wins. `_turnIndex`
 * counts turns against `_cardsInHand`, and `_running` makes late callbacks harmless once the level
 * is over.
 */
#include "minigames/physical/type_battle/battle_game_state.h"

#include <algorithm>

#include "collection/catalogue/battle_type_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/save/collection_rules.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/type_battle/battle_game_card.h"
#include "minigames/physical/type_battle/battle_game_hand.h"
#include "minigames/physical/type_battle/battle_game_helper.h"
#include "platform/log.h"

using BattleGame::BattleGameCard;
using BattleGame::BattleGameHand;
using BattleGame::BattleTypeData;

namespace {

constexpr std::string_view TypeName = "BattleGameState";

// A challenge level takes precedence over the saved level, which is clamped to zero or more.
// Without battle settings, fixed values stand in.
BattleLevel ReadLevelSettings() {
    const BattleSettings* settings = GameDesign::Battle();
    if (!settings) return BattleLevel{3, 3, 4};
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings();
    return settings->GetLevelSettings(std::max(0, SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName)));
}

// Null when the current index lies outside the known sets.
const CardSet* CurrentSet() {
    const int index = CollectionRules::Current().CurrentSetIndex();
    return index >= 0 && index < GlobalData::NumberOfSets() ? &GlobalData::GetSet(index) : nullptr;
}

void SetInput(bool active) {
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(active);
}

}  // namespace

// The first instance wins and then switches its object off, so the table stays hidden after
// waking; a duplicate destroys itself before the base class is set up.
void BattleGameState::Awake() {
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type BattleGameState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    if (!Helper) Helper = GetObject().GetInChildren<BattleGame::BattleGameHelper>(true);
    GetObject().SetActive(false);
}

void BattleGameState::OnDestroy() {
    // A duplicate turned away in `Awake` must not tear down what belongs to the live instance.
    if (_instance != this) return;
    LevelGameState::OnDestroy();
    Release();
}

void BattleGameState::Init() {
    // The hiding left by the last level would otherwise take this one's table away.
    if (_hideCo.IsRunning()) StopRoutine(_hideCo);
    _hideCo = {};
    LevelGameState::Init();
    _turnIndex = 0;
    _cardsInHand = 0;
    _running = true;
    StartRoutine(Opening());
}

Routine BattleGameState::Opening() {
    // Read first, because both the types and the number of cards come from these settings.
    _levelSettings = ReadLevelSettings();
    co_await Wait::Seconds(startDelay);
    std::vector<BattleTypeData*> types = LevelTypes();
    const std::vector<CardData*> cards = MiniGameUtility::GetCardsByTypes(_levelSettings.numberOfCards, types);
    // Counts the cards actually found, not the number asked for, so the turns and the prize steps
    // match the hands dealt.
    _cardsInHand = static_cast<int>(cards.size());
    ProgressionManager::InitRewardSequence(_cardsInHand);
    if (playerHand) playerHand->SpawnCards(cards);
    // Both hands receive the same cards; the opponent's are replaced one by one as they are
    // played.
    if (opponentHand) opponentHand->SpawnCards(cards);
    co_await Wait::Seconds(DealWait);
    _turnIndex = 0;
    SetInput(true);
    StartTurn();
}

std::vector<BattleTypeData*> BattleGameState::LevelTypes() const {
    std::vector<BattleTypeData*> types;
    const BattleSettings* settings = GameDesign::Battle();
    if (!settings) return types;
    for (Asset* type : settings->GetBattleTypes(_levelSettings.numberOfTypes))
        if (auto* typed = dynamic_cast<BattleTypeData*>(type)) types.push_back(typed);
    return types;
}

// On the opponent's turn its card is already on its way when `OnTurnStart` is raised. If it cannot
// play, the level completes instead of waiting for a card that will not come.
void BattleGameState::StartTurn() {
    if (!_running) return;
    if (_cardsInHand == 0 || (TurnSide() == Side::Opponent && !OpponentPlays())) {
        Complete();
        return;
    }
    OnTurnStart.Raise();
}

// Works backwards from the player's hand: shuffles the possible answers, then looks for a card
// each could beat. If an answer beats types B and C but the level uses only B, only B is tried.
bool BattleGameState::OpponentPlays() {
    if (!playerHand || !opponentHand || opponentHand->Cards().empty()) return false;
    const std::vector<BattleTypeData*> levelTypes = LevelTypes();
    std::vector<BattleGameCard*> answers;
    for (const Ref<BattleGameCard>& card : playerHand->Cards())
        if (card && card->Data() && card->Data()->battleType) answers.push_back(card.Get());
    GameUtil::Shuffle(answers);
    // A card of a type that one of the player's cards beats, so a right answer always exists; when a type has no
    // card in the set, the next type or the next answer is tried.
    for (BattleGameCard* answer : answers) {
        std::vector<BattleTypeData*> beaten;
        for (BattleTypeData* type : answer->Data()->battleType->winAgainst)
            if (std::ranges::find(levelTypes, type) != levelTypes.end()) beaten.push_back(type);
        GameUtil::Shuffle(beaten);
        for (BattleTypeData* type : beaten) {
            CardData* card = ScriptableDB::Exists()
                                 ? ScriptableDB::Instance().GetRandomCardByBattleType(CurrentSet(), type)
                                 : nullptr;
            if (!card) {
                Log::Error("No cards found of type {}", type->title);
                continue;
            }
            opponentHand->PlaceRandomCard(*card);
            return true;
        }
    }
    Log::Error("The opponent has no card that the player can beat; the level ends");
    return false;
}

void BattleGameState::OnClick(BattleGameCard& card) {
    // One answer at a time: a player's card that is still marked as placed blocks the next one.
    if (!_running || TurnSide() != Side::Player || !playerHand || playerHand->PlacedCard()) return;
    // The opponent's card must have landed first, so there is something to answer.
    if (!opponentHand || !opponentHand->PlacedCard() || opponentHand->Playing()) return;
    playerHand->PlaceCard(card);
}

void BattleGameState::OnCardPlaced(BattleGameHand& hand) {
    if (!_running) return;
    if (&hand == opponentHand.Get()) {
        // Ending the turn hands over to the player and makes the cards clickable; the hint follows
        // after the level's delay.
        EndTurn();
        hand.RegroupCards();
        ShowHelper(_levelSettings.helpDelay);
        return;
    }
    // A win closes the gap in the fan while the attack is still running. A refusal brings up the
    // hint without delay.
    const bool wins = PlayerCardWins();
    TryAttack();
    if (wins)
        hand.RegroupCards();
    else
        ShowHelper(0);
}

// Anything missing, be it a card, its data or the player's type, counts as no win.
bool BattleGameState::PlayerCardWins() const {
    const BattleGameCard* mine = playerHand ? playerHand->PlacedCard() : nullptr;
    const BattleGameCard* theirs = opponentHand ? opponentHand->PlacedCard() : nullptr;
    if (!mine || !theirs || !mine->Data() || !theirs->Data() || !mine->Data()->battleType) return false;
    return mine->Data()->battleType->Beats(theirs->Data()->battleType);
}

void BattleGameState::TryAttack() {
    BattleGameCard* mine = playerHand ? playerHand->PlacedCard() : nullptr;
    BattleGameCard* theirs = opponentHand ? opponentHand->PlacedCard() : nullptr;
    if (!mine || !theirs) return;
    if (!PlayerCardWins()) {
        playerHand->PickUpPlacedCard();
        // Restores the cards greyed by `PlaceCard`. The refused one is skipped, as it still counts
        // as placed, but it was not greyed.
        playerHand->SetCardsInteractable(true);
        return;
    }
    playerHand->RemovePlacedCard();
    opponentHand->RemovePlacedCard();
    // The turn ends only when the attack has played out, so the next opponent card does not start
    // over it.
    mine->Attack(*theirs, [this] { EndTurn(); });
}

void BattleGameState::EndTurn() {
    if (!_running) return;
    ++_turnIndex;
    // Every card takes two turns, one for each side: with 4 cards, turns 0 to 7 are played and
    // reaching 8 completes the level.
    if (_turnIndex < 2 * _cardsInHand) {
        StartTurn();
        return;
    }
    Complete();
}

void BattleGameState::Complete() {
    if (!_running) return;
    // Cleared first, so a second call or a late `EndTurn` does nothing.
    _running = false;
    HideHelper();
    FinishLevel();
    // The handle is kept so that `Init` can stop the hiding when a new level starts within the
    // delay.
    _hideCo = StartRoutine(HideLater());
}

Routine BattleGameState::HideLater() {
    co_await Wait::Seconds(HideDelay);
    GetObject().SetActive(false);
}

// Skips a placed card, so one that is in flight or bouncing back is not suggested.
BattleGameCard* BattleGameState::WinningCard() const {
    const BattleGameCard* theirs = opponentHand ? opponentHand->PlacedCard() : nullptr;
    if (!playerHand || !theirs || !theirs->Data()) return nullptr;
    for (const Ref<BattleGameCard>& card : playerHand->Cards())
        if (card && !card->IsPlaced() && card->Data() && card->Data()->battleType &&
            card->Data()->battleType->Beats(theirs->Data()->battleType))
            return card.Get();
    return nullptr;
}

Transform* BattleGameState::GetHintMove() const {
    BattleGameCard* card = WinningCard();
    return card ? &card->GetTransform() : nullptr;
}

void BattleGameState::ShowHelper(float delay) {
    const BattleGameCard* theirs = opponentHand ? opponentHand->PlacedCard() : nullptr;
    if (!Helper || !playerHand || !theirs || !theirs->Data()) return;
    std::vector<BattleTypeData*> winners;
    for (const Ref<BattleGameCard>& card : playerHand->Cards()) {
        BattleTypeData* type = card && card->Data() ? card->Data()->battleType : nullptr;
        // Two cards of the same winning type give a single icon.
        if (type && type->Beats(theirs->Data()->battleType) && std::ranges::find(winners, type) == winners.end())
            winners.push_back(type);
    }
    Helper->Show(winners, delay);
}

void BattleGameState::HideHelper() {
    if (Helper) Helper->Hide();
}

void BattleGameState::Update() {
    // The designers' shortcut: Space plays the right answer.
    if (!GameDesign::Debug().progressionShopButtons || !Input::KeyWentDown("space")) return;
    if (_running && TurnSide() == Side::Player)
        if (BattleGameCard* card = WinningCard()) OnClick(*card);
}

void BattleGameState::ClearLevel() {
    // Cleared before the hands are emptied, so nothing set off by that can move the turns on.
    _running = false;
    HideHelper();
    if (playerHand) playerHand->ClearHand();
    if (opponentHand) opponentHand->ClearHand();
    LevelGameState::ClearLevel();
}
