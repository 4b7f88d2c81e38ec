/*
 * Runs one level of a match-three card game, from the deal to the win or loss. StartGame clears
 * the old table, builds the bar and columns, deals the cards and then frames the camera on the
 * result. ClickCard puts a tapped card in the bar and notes at once whether it completes a triple;
 * the outcome waits for a landing, when CheckIfCardInSlotIsCoupled sends the triple off or ends a
 * jammed level. The two halves meet in _completedCoupleCardData, set by the tap and cleared after
 * the landing. _gameRunning gates taps, landings and the finish, so those arriving after the
 * level's end do nothing.
 */
#include "minigames/puzzle/card_jam/card_jam_game_state.h"

#include <algorithm>
#include <string>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_camera.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/card_jam/card_jam_column.h"
#include "minigames/puzzle/card_jam/card_jam_game_animator.h"
#include "minigames/puzzle/card_jam/card_jam_puzzle.h"
#include "minigames/puzzle/card_jam/card_jam_slot.h"
#include "minigames/puzzle/card_jam/card_jam_ui.h"
#include "minigames/puzzle/card_jam/jam_card.h"
#include "platform/log.h"

namespace {

constexpr std::string_view TypeName = "CardJamGameState";
/// How high over the bar a triple gathers before it bursts.
constexpr float FlyHeight = 8;

int SavedLevel() { return SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName); }

// With no settings a fixed level is used. A challenge level takes precedence over the saved
// number, and a negative saved number counts as 0.
CardJamLevel LevelSettings(const CardJamSettings* settings) {
    if (!settings) return CardJamLevel{3, 3, 5, {7, 0.15f, 2.6f}};
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings();
    return settings->GetLevelSettings(std::max(0, SavedLevel()));
}

}  // namespace

void CardJamGameState::Awake() {
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type CardJamGameState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    // The event is static and outlives this object, so OnDestroy has to take the handler off
    // again.
    CardJamGameAnimator::OnCardInSlot.Add(this, &CardJamGameState::CheckIfCardInSlotIsCoupled);
    GetObject().SetActive(false);
}

void CardJamGameState::OnDestroy() {
    if (_instance != this) return;
    CardJamGameAnimator::OnCardInSlot.RemoveAll(this);
    LevelGameState::OnDestroy();
    Release();
}

void CardJamGameState::Init() {
    LevelGameState::Init();
    // A level cleared between a triple's last tap and its landing may leave input off, so it is
    // switched on here.
    SetInput(true);
    StartGame();
}

void CardJamGameState::Exit() {
    LevelGameState::Exit();
    if (cardJamUI) cardJamUI->HideUI();
}

void CardJamGameState::Dispose() {
    DestroyLevel();
    LevelGameState::Dispose();
}

void CardJamGameState::StartGame() {
    _gameRunning = true;
    _gameOver = false;
    _completedCoupleCardData = nullptr;
    _couplesAvailable.clear();
    // Comes before the card list is filled, since it empties _cardDataList along with the last
    // level's objects.
    DestroyLevel();
    const CardJamSettings* settings = GameDesign::CardJam();
    const CardJamLevel level = LevelSettings(settings);
    const std::vector<CardData*> cards = MiniGameUtility::GetCardsByColor(level.couplesAmount, true);
    // One prize step per dealt card, counted from the cards returned, not the number asked for: 7
    // kinds give 21 steps.
    ProgressionManager::InitRewardSequence(MatchSize * static_cast<int>(cards.size()));
    _rewardGiven = 0;
    _cardDataList.clear();
    for (CardData* card : cards) _cardDataList.insert(_cardDataList.end(), MatchSize, card);
    const CardJamSettings defaults;
    BuildBar(settings ? *settings : defaults, level);
    BuildColumns(settings ? *settings : defaults, level);
    // The first level deals in order, so the guide's triples come one after another.
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    Deal(SavedLevel() == 0 && !(challenges && challenges->IsDoingChallengeLevel()));
    for (const Ref<CardJamColumn>& column : _columns) column->UpdateColumn(false);
    FrameTable();
}

void CardJamGameState::BuildBar(const CardJamSettings& settings, const CardJamLevel& level) {
    if (!slotsContainer || !slotPrefab) return;
    const float spacing = settings.slotsSpacing;
    const float count = static_cast<float>(level.slotsAmount);
    for (int i = 0; i < level.slotsAmount; ++i) {
        CardJamSlot* slot = nullptr;
        World::Current().Build([&] { slot = &slotPrefab(*slotsContainer); });
        slot->GetObject().name = "Slot (" + std::to_string(i) + ")";
        // Centres the row on the container: 5 slots spaced 5 apart stand at -10, -5, 0, 5 and 10.
        slot->GetTransform().SetLocalPosition(
            {spacing / 2 - count / 2 * spacing + spacing * static_cast<float>(i), 0, 0});
        _slots.emplace_back(*slot);
    }
}

void CardJamGameState::BuildColumns(const CardJamSettings& settings, const CardJamLevel& level) {
    if (!columnPrefab) return;
    for (int i = 0; i < level.columnsAmount; ++i) {
        CardJamColumn* column = nullptr;
        World::Current().Build([&] { column = &columnPrefab(columnsContainer ? *columnsContainer : Table()); });
        column->GetObject().name = "Column (" + std::to_string(i) + ")";
        column->Setup(settings, level, i);
        _columns.emplace_back(*column);
    }
}

// Deals round the columns, so their lengths differ by one card at most: 21 cards over 4 columns
// give 6, 5, 5 and 5. An ordered deal takes the first remaining card each time, while a shuffled
// one draws from a limited stretch at the front of the list.
void CardJamGameState::Deal(bool ordered) {
    if (_columns.empty() || !jamCardPrefab) return;
    std::vector<CardData*> remaining = _cardDataList;
    for (size_t i = 0; !remaining.empty(); ++i) {
        CardJamColumn& column = *_columns[i % _columns.size()];
        const auto next = remaining.begin() + CardJam::NextDealIndex(static_cast<int>(remaining.size()), ordered);
        JamCard* card = nullptr;
        World::Current().Build([&] { card = &jamCardPrefab(column.GetObject()); });
        // Named so a player's eye, and the bot's, can tell the cards and their veils apart.
        card->GetObject().name = "Card (" + std::to_string(i) + ")";
        if (card->lockedObj) card->lockedObj->name = card->GetObject().name + " Lock";
        card->Setup(**next, column);
        if (card->cardAnimator) _cardMoveTime = card->cardAnimator->moveTime;
        SpawnedCards.emplace_back(*card);
        remaining.erase(next);
    }
}

void CardJamGameState::FrameTable() {
    std::vector<glm::vec3> cards;
    for (const Ref<CardJamColumn>& column : _columns)
        for (const Ref<JamCard>& card : column->Cards()) cards.push_back(card->GetTransform().Position());
    // On the smaller levels the bar is the widest part of the board, so on a narrow screen it alone sets how far out
    // the camera stands, and the columns above it come out small between wide empty bands. The bar is laid smaller,
    // down to its least scale, for as long as that lets the board fill more of the screen.
    const glm::vec3 bar = slotsContainer ? slotsContainer->transform.Position() : glm::vec3(0);
    const auto places = [&](float barScale) {
        std::vector<glm::vec3> all = cards;
        for (const Ref<CardJamSlot>& slot : _slots) {
            const glm::vec3 at = slot->GetTransform().LocalPosition();
            all.push_back(bar + glm::vec3(at.x * barScale, at.y, at.z));
        }
        return all;
    };
    const auto fill = [&](float barScale) {
        return MiniGameCamera::Fit(cameraPose.Get(), places(barScale), cameraOffset, screenShare).fill;
    };
    constexpr float Step = 0.02f;
    // Steps down while each step strictly raises the fill and stops at the first that does not. In
    // steps of 0.02 the lowest scale reached is 0.76, as 0.74 would be under MinBarScale.
    float barScale = 1;
    while (barScale - Step >= MinBarScale && fill(barScale - Step) > fill(barScale)) barScale -= Step;
    if (slotsContainer) slotsContainer->transform.SetLocalScale(glm::vec3(barScale));
    MiniGameCamera::Frame(cameraPose.Get(), places(barScale), cameraOffset, screenShare);
}

void CardJamGameState::ClickCard(JamCard& card) {
    if (!_gameRunning || card.Slot()) return;
    const auto firstFree = std::ranges::find_if(_slots, [](const Ref<CardJamSlot>& slot) { return slot->Free(); });
    if (firstFree == _slots.end()) return;
    const int free = static_cast<int>(firstFree - _slots.begin());
    // Cards are put in without gaps and ReOrderSlots closes those a triple leaves, so the slots
    // before the first free one are filled and Card is read without a check.
    std::vector<const CardData*> bar;
    for (int i = 0; i < free; ++i) bar.push_back(_slots[static_cast<size_t>(i)]->Card->cardData);
    // With A B B C in the bar, a tapped B gets index 3: C moves from slot 3 to slot 4 and the new
    // card takes slot 3.
    const int at = CardJam::InsertIndex(bar, static_cast<const CardData*>(card.cardData));
    // Make room: the cards after the last copy move one slot right, the rightmost first.
    for (int i = free - 1; i >= at; --i)
        _slots[static_cast<size_t>(i)]->Card->SetInSlot(*_slots[static_cast<size_t>(i + 1)]);
    card.SetInSlot(*_slots[static_cast<size_t>(at)]);

    // Copies are counted at the tap, so a group reaches three while its third card is still
    // moving.
    auto group = std::ranges::find_if(_couplesAvailable, [&](const auto& g) { return g.first == card.cardData; });
    if (group == _couplesAvailable.end())
        group = _couplesAvailable.insert(_couplesAvailable.end(), {card.cardData, {}});
    group->second.emplace_back(card);
    const auto complete = std::ranges::find_if(
        _couplesAvailable, [](const auto& g) { return static_cast<int>(g.second.size()) >= MatchSize; });
    _completedCoupleCardData = complete == _couplesAvailable.end() ? nullptr : complete->first;
    if (_completedCoupleCardData) SetInput(false);
}

// Any landing card triggers the check, whichever it is. The triple is tested before the full bar,
// so a card that takes the last slot and completes a triple does not lose the level.
void CardJamGameState::CheckIfCardInSlotIsCoupled(JamCard& /*card*/) {
    if (!_gameRunning) return;
    if (_completedCoupleCardData) {
        FlyTripleAway();
        return;
    }
    const bool full = std::ranges::none_of(_slots, [](const Ref<CardJamSlot>& slot) { return slot->Free(); });
    if (full && !_gameOver) GameOver();
}

void CardJamGameState::FlyTripleAway() {
    const auto group =
        std::ranges::find_if(_couplesAvailable, [this](const auto& g) { return g.first == _completedCoupleCardData; });
    if (group != _couplesAvailable.end()) {
        std::vector<Ref<JamCard>> triple(group->second.begin(), group->second.begin() + MatchSize);
        // The cards gather over their common centre, taken before any of them is sent off. Their
        // heights are 8, 8.1 and 8.2 above it, so they do not end in one plane.
        glm::vec3 centre{0.f};
        for (const Ref<JamCard>& card : triple) centre += card->GetTransform().Position();
        centre /= static_cast<float>(triple.size());
        const glm::vec3 up = GetTransform().Up();
        for (size_t j = 0; j < triple.size(); ++j)
            triple[j]->GoAwayAndDestroy(centre + up * (FlyHeight + 0.1f * static_cast<float>(j)));
        CoroutineUtility::Delay(*this, _cardMoveTime, [] { OnCoupleCompleted.Raise(MatchSize); });
        group->second.erase(group->second.begin(), group->second.begin() + MatchSize);
        if (group->second.empty()) _couplesAvailable.erase(group);
    }
    // Cleared before the rest close up, so that later landings do not go looking for the same
    // triple again.
    _completedCoupleCardData = nullptr;
    ReOrderSlots();
    SetInput(true);
    // The win is tested only here: cards are dealt in threes, so the one that empties the last
    // column also completes a triple and leads to this line.
    if (ColumnsEmpty()) CoroutineUtility::Delay(*this, FinishDelay, [this] { FinishGame(); });
}

// Closes the gaps in one pass and keeps the order: with cards in slots 0, 4 and 5, the last two
// move to slots 1 and 2. A card moves left or stays.
void CardJamGameState::ReOrderSlots() {
    size_t next = 0;
    for (size_t i = 0; i < _slots.size(); ++i) {
        JamCard* card = _slots[i]->Card.Get();
        if (!card) continue;
        if (i != next) card->SetInSlot(*_slots[next]);
        ++next;
    }
}

void CardJamGameState::GameOver() {
    _gameOver = true;
    Log::Info("Card jam lost: the bar is full; taking back the {} Money this level paid", _rewardGiven);
    CurrencyManager::ModifyCurrency<Money>(-_rewardGiven, true);
    ProgressionManager::LoseLevel();
    if (cardJamUI) cardJamUI->ShowGameOverUI();
    OnJammed.Raise();
    FinishGame();
}

void CardJamGameState::GiveReward(glm::vec3 position) {
    // The amount is read first and the step paid second; swapped, the sum that GameOver takes back
    // could count the following step.
    _rewardGiven += ProgressionManager::GetNextReward();
    ProgressionManager::GiveNextReward(position);
}

void CardJamGameState::FinishGame() {
    // The delayed win and the loss both end here; the first call clears the flag, so a second
    // cannot finish the level again.
    if (!_gameRunning) return;
    Log::Info("FINISH GAME");
    _gameRunning = false;
    FinishLevel();
}

bool CardJamGameState::ColumnsEmpty() const {
    return std::ranges::all_of(_columns, [](const Ref<CardJamColumn>& column) { return column->IsEmpty(); });
}

void CardJamGameState::SetInput(bool active) {
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(active);
}

void CardJamGameState::ClearLevel() {
    // Set first, so a tap, a landing or a delayed finish that still arrives is ignored.
    _gameRunning = false;
    DestroyLevel();
    LevelGameState::ClearLevel();
}

void CardJamGameState::DestroyLevel() {
    for (const Ref<JamCard>& card : SpawnedCards)
        if (card) {
            // Movement is stopped before the object goes, so that no tween carries on with a card
            // being destroyed.
            if (card->cardAnimator) card->cardAnimator->KillTweens();
            Destroy(card->GetObject());
        }
    for (const Ref<CardJamSlot>& slot : _slots)
        if (slot) Destroy(slot->GetObject());
    for (const Ref<CardJamColumn>& column : _columns)
        if (column) Destroy(column->GetObject());
    SpawnedCards.clear();
    _slots.clear();
    _columns.clear();
    _cardDataList.clear();
    _couplesAvailable.clear();
    _completedCoupleCardData = nullptr;
}
