/*
 * Runs the memory game: it deals a shuffled deck of pairs face up, turns the cards over after a
 * look, then judges taps two at a time. `Init` starts the deal, and `_gameStarted` stays false
 * until the last card has been told to turn, which keeps taps out. Each tap then runs a
 * `TapRoutine` of its own, so the player need not wait for earlier cards to finish. The routines
 * share `_selectedCards`, which never holds more than two picks, and `_tapRoutines`, which lets a
 * later tap stop an earlier one.
 */
#include "minigames/puzzle/memory/memory_game_state.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/framework/minigame_camera.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/memory/memory_game_card.h"
#include "platform/log.h"

using MemoryGame::MemoryGameCard;

namespace {

constexpr std::string_view TypeName = "MemoryGameState";
constexpr glm::vec3 FaceDownPose{0, 0, 180};

int SavedLevel() { return SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName); }

// Without design data the level has 3 couples. A running challenge takes precedence over the saved
// level, and a negative saved level counts as 0.
CouplesLevel LevelSettings() {
    const MemorySettings* settings = GameDesign::Memory();
    if (!settings) return CouplesLevel{3};
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings();
    return settings->GetLevelSettings(std::max(0, SavedLevel()));
}

}  // namespace

void MemoryGameState::Awake() {
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type MemoryGameState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    GetObject().SetActive(false);
}

void MemoryGameState::OnDestroy() {
    // A duplicate that destroys itself in `Awake` must not tear down anything belonging to the
    // real instance.
    if (_instance != this) return;
    _sequence.Kill();
    LevelGameState::OnDestroy();
    Release();
}

void MemoryGameState::Init() {
    LevelGameState::Init();
    _selectedCards.clear();
    _tapRoutines.clear();
    _cards.clear();
    _matchesCount = 0;
    _matchesFound = 0;
    _gameStarted = false;
    StartRoutine(DealAfterDelay());
}

void MemoryGameState::Dispose() {
    _sequence.Kill();
    _cards.clear();
    _selectedCards.clear();
    _tapRoutines.clear();
    LevelGameState::Dispose();
}

Routine MemoryGameState::DealAfterDelay() {
    co_await Wait::Seconds(spawnCardsDelay);
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(true);
    // The deal comes before `HideCards`, whose look time and turning order are taken from the
    // dealt cards.
    CreateCards();
    HideCards();
    _gameStarted = false;
}

void MemoryGameState::CreateCards() {
    const std::vector<CardData*> cards = MiniGameUtility::GetCardsByColor(LevelSettings().numberOfCouples, true);
    // Counted from the cards actually returned, not the number asked for, so the level can end.
    // Three kinds give 6 cards and 6 reward steps, one for each card that merges.
    _matchesCount = static_cast<int>(cards.size());
    ProgressionManager::InitRewardSequence(MatchSize * _matchesCount);
    const int size = MatchSize * _matchesCount;
    const GridPattern* pattern = patternCollection ? patternCollection->GetRandomPatternBySize(size) : nullptr;
    GridPatternData grid;
    if (pattern) {
        grid = pattern->gridData;
    } else {
        Log::Error("There is no suitable grid pattern! Laying {} cards in a plain grid", size);
        grid = FlatGrid(size, maxColumns);
    }
    const std::vector<glm::vec3> positions = grid.GetPositions(Table().transform.Position(), cardSpacing, 1);
    std::vector<CardData*> deck = cards;
    // Both copies of a kind are the same `CardData` pointer, which is why comparing pointers is
    // enough to recognise a pair.
    deck.insert(deck.end(), cards.begin(), cards.end());
    GameUtil::Shuffle(deck);
    // Cards and positions are paired by index below, so the two lists must be equally long.
    if (positions.size() != deck.size()) {
        Log::Error("There is an error with the grid pattern!");
        return;
    }
    MiniGameCamera::Frame(cameraPose.Get(), positions, cameraOffset, screenShare);
    const glm::vec3 spawn = spawnPosition ? spawnPosition->transform.Position() : Table().transform.Position();
    for (size_t i = 0; i < deck.size(); ++i) {
        MemoryGameCard* card = nullptr;
        World::Current().Build([&] { card = &cardPrefab(Table()); });
        card->GetObject().name = "Card (" + std::to_string(i) + ")";
        card->GetTransform().SetPosition(spawn);
        // Starts face down and turns up in flight. `turn` has no fallback here, so the prefab must
        // supply that child.
        card->turn->transform.SetLocalEulerAngles(FaceDownPose);
        card->Setup(*deck[i]);
        // Card `i` leaves `i` gaps after the first, so the cards fly out one by one.
        const float delay = placeCardsOnSpawnDelay * static_cast<float>(i);
        Tweens::Move(card->GetTransform(), positions[i], 0.5f).Delay(delay);
        Tweens::LocalRotate(card->turn->transform, {0, 0, 0}, 0.5f).Delay(delay);
        _cards.emplace_back(card);
    }
}

void MemoryGameState::HideCards() {
    // The look grows with the deck, so 12 cards are shown twice as long as 6. The first level adds
    // extra time on top.
    float look = lookSolutionTimePerCard * static_cast<float>(_cards.size());
    if (SavedLevel() == 0) look += tutorialExtraLookSolutionTime;
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(look);
    for (const Ref<MemoryGameCard>& card : _cards) {
        _sequence.AppendCallback([card] {
            if (card) card->Hide(false);
        });
        // The gap also follows the last card, so play opens one gap after that card begins to
        // turn.
        _sequence.AppendInterval(placeCardsOnSpawnDelay);
    }
    _sequence.OnComplete([this] {
        _gameStarted = true;
        OnGameStart.Raise();
    });
    _sequence.LinkTo(GetObject());
}

void MemoryGameState::OnClick(MemoryGameCard& card) {
    // Cards shown by the deal were not turned by `Reveal` and so do not count as revealed; this
    // flag is what blocks taps on them.
    if (!_gameStarted) return;
    OnCardClicked.Raise();
    const RoutineHandle routine = StartRoutine(TapRoutine(Ref<MemoryGameCard>(card)));
    // Stored only while running: a finished routine has already erased its entry, and storing it
    // now would leave a stale one.
    if (routine.IsRunning()) _tapRoutines[&card] = routine;
}

// Compares only the last two picks and returns them in the order they were tapped. Fewer than two
// picks, or a card that is gone, is no match.
bool MemoryGameState::ContainsMatch(const std::vector<Ref<MemoryGameCard>>& cards,
                                    std::vector<MemoryGameCard*>& matching) {
    matching.clear();
    if (cards.size() < MatchSize) return false;
    MemoryGameCard* last = cards[cards.size() - 1].Get();
    MemoryGameCard* before = cards[cards.size() - 2].Get();
    if (!last || !before || last->cardData != before->cardData) return false;
    matching = {before, last};
    return true;
}

// Settles the previous picks before its first wait, then turns the card and judges it. Tap A, then
// B of another kind, then C while B is still turning: C's routine stops those of A and B, turns
// both back quickly and leaves only C picked, so that miss is never announced. Had A and B
// matched, they would only leave the list, and B's routine would go on to merge them.
Routine MemoryGameState::TapRoutine(Ref<MemoryGameCard> card) {
    std::vector<MemoryGameCard*> matching;
    if (ContainsMatch(_selectedCards, matching)) {
        _selectedCards.resize(_selectedCards.size() - MatchSize);
    } else if (_selectedCards.size() >= MatchSize) {
        for (const Ref<MemoryGameCard>& shown : _selectedCards) {
            if (!shown) continue;
            if (const auto found = _tapRoutines.find(shown.Get()); found != _tapRoutines.end()) {
                if (found->second.IsRunning()) StopRoutine(found->second);
                _tapRoutines.erase(found);
            }
            shown->HideFast();
        }
        _selectedCards.clear();
    }
    _selectedCards.push_back(card);
    // A copy, because later taps change `_selectedCards` while this routine waits; the verdict
    // must concern the picks as they stood at this tap.
    const std::vector<Ref<MemoryGameCard>> selection = _selectedCards;

    // Waits out the turn, so the player sees the second card before the pair merges or shakes.
    co_await card->Reveal();

    if (ContainsMatch(selection, matching)) {
        ++_matchesFound;
        OnMatchSuccess.Raise();
        // Halfway between the twins: cards at x 0 and 8 meet at 4.
        const glm::vec3 merge =
            (matching[0]->GetTransform().Position() + matching[1]->GetTransform().Position()) * 0.5f +
            glm::vec3(0, 5, 0);
        for (MemoryGameCard* twin : matching) twin->MergeAnimation(merge);
        // The merge takes 0.7 s, so the last rewards and bursts come before the level finishes.
        if (_matchesFound == _matchesCount) CoroutineUtility::Delay(*this, 2, [this] { OnGameCompleted(); });
    } else if (selection.size() >= MatchSize) {
        co_await Wait::Seconds(0.2f);
        OnMatchFailed.Raise();
        for (size_t i = selection.size() - MatchSize; i < selection.size(); ++i)
            if (selection[i]) selection[i]->ShakeAndHide();
    }
    // Reached when the routine runs to its end; a routine that is stopped has its entry erased by
    // the tap that stopped it.
    _tapRoutines.erase(card.Get());
}

void MemoryGameState::OnGameCompleted() { FinishLevel(); }

// Skips cards that have merged away, whose references are empty, and cards still turning back,
// which count as revealed until they lie flat.
std::vector<MemoryGameCard*> MemoryGameState::FaceDown() const {
    std::vector<MemoryGameCard*> down;
    for (const Ref<MemoryGameCard>& card : _cards)
        if (card && !card->Revealed() && !card->Merging()) down.push_back(card.Get());
    return down;
}

MemoryGameState::HintResult MemoryGameState::GetHintMove(Transform*& target) const {
    target = nullptr;
    const std::vector<MemoryGameCard*> down = FaceDown();
    // With no pick or two, the next tap opens a new pair, so any card lying face down will do.
    // With exactly one pick only its twin helps, and it is an error if that twin is not face down
    // at the moment. `target` is set only for a valid hint.
    if (_selectedCards.size() != 1) {
        if (down.empty()) return HintResult::AllRevealed;
        target = &GameUtil::GetRandomElement(down)->GetTransform();
        return HintResult::ValidHint;
    }
    const MemoryGameCard* first = _selectedCards.front().Get();
    if (!first) return HintResult::Error;
    std::vector<MemoryGameCard*> twins;
    std::ranges::copy_if(down, std::back_inserter(twins),
                         [first](const MemoryGameCard* card) { return card->cardData == first->cardData; });
    if (twins.empty()) return HintResult::Error;
    target = &GameUtil::GetRandomElement(twins)->GetTransform();
    return HintResult::ValidHint;
}

void MemoryGameState::Update() {
    // The designers' shortcut plays a pair; it works only while their cheat switch is on.
    if (!GameDesign::Debug().progressionShopButtons || !Input::KeyWentDown("space")) return;
    if (_gameStarted && !GameCompleted()) TapRandomPair();
}

void MemoryGameState::TapRandomPair() {
    std::vector<MemoryGameCard*> down = FaceDown();
    if (down.empty()) return;
    MemoryGameCard* first = GameUtil::GetRandomElement(down);
    // Goes through the normal tap, so the shortcut obeys the same checks as the player.
    first->OnClickUp();
    // Taken out first, or the search for the twin could find the same card again.
    std::erase(down, first);
    const auto twin =
        std::ranges::find_if(down, [first](const MemoryGameCard* c) { return c->cardData == first->cardData; });
    if (twin != down.end()) (*twin)->OnClickUp();
}

void MemoryGameState::ClearLevel() {
    // Tweens are stopped while the cards are still listed, because their callbacks point back at
    // the state and the cards. The base class clears last.
    _sequence.Kill();
    for (const Ref<MemoryGameCard>& card : _cards)
        if (card) card->Kill();
    _tapRoutines.clear();
    _selectedCards.clear();
    _cards.clear();
    LevelGameState::ClearLevel();
}
