/*
 * Deals a sort level, turns taps into puzzle moves and clears completed runs until no cards
 * remain. Init calls New, which builds the trays, lets the puzzle create cards through Constructor
 * and frames the camera. From then on Click selects, deselects or moves a run, and a move starts
 * TryToDestroyTopCards on the target stack. The SortGame member changes at once while cards and
 * trays catch up, so layout code reads the puzzle, not the objects.
 */
#include "minigames/puzzle/sort/sort_game_state.h"

#include <algorithm>

#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/render/bounds.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_camera.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/sort/sort_game_card.h"
#include "minigames/puzzle/sort/sort_game_stack.h"
#include "platform/log.h"

using SortGame::SortGameStack;
using CardElement = SortGame::ElementPtr<Ref<SortGameCard>>;

namespace {

constexpr std::string_view TypeName = "SortGameState";
/// The frame a removal waits before it changes the puzzle, with room to spare.
constexpr float FrameWait = 0.05f;

// A running challenge takes precedence over the saved level, and a fixed level serves when there
// are no settings. A negative saved level counts as 0.
SortLevel LevelSettings() {
    const SortSettings* settings = GameDesign::Sort();
    if (!settings) return SortLevel{3, 2, 3};
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings();
    const int level = SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName);
    return settings->GetLevelSettings(std::max(0, level));
}

}  // namespace

void SortGameState::Awake() {
    // A duplicate returns before the base Awake, and OnDestroy skips the base call for it
    // likewise, so the real instance stays registered.
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type SortGameState!");
        ::Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    GetObject().SetActive(false);
}

void SortGameState::OnDestroy() {
    if (_instance != this) return;
    LevelGameState::OnDestroy();
    Release();
}

void SortGameState::Init() {
    LevelGameState::Init();
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(true);
    New();
}

void SortGameState::Dispose() {
    LevelGameState::Dispose();
    _stackList.clear();
    _spawnedCards.clear();
    SortGame.Stacks.clear();
    Selected = -1;
}

void SortGameState::New() {
    const SortLevel level = LevelSettings();
    const int stacks = std::max(1, level.numberOfStacks);
    // Set before the deal, because cards ask GetStackPosition for their slots as they are placed.
    // 3 stacks make one row, 6 make two and 7 make three.
    _rows = stacks >= 7 ? 3 : stacks < 4 ? 1 : 2;
    _cardsPerColor = level.cardsPerStack;
    _stackList.clear();
    Selected = -1;
    for (int i = 0; i < stacks; ++i) {
        SortGameStack* stack = nullptr;
        World::Current().Build([&] { stack = &sortGameStackPrefab(Table()); });
        stack->index = i;
        stack->GetObject().name = "Stack (" + std::to_string(i) + ")";
        _stackList.emplace_back(stack);
    }
    // Reset before the deal, as each placed card adds one to time its flight.
    SpawnCounter = 0;
    _cardDatalist = MiniGameUtility::GetCardsByColor(level.numberOfCardStacks, false);
    const int types = static_cast<int>(_cardDatalist.size());
    _spawnedCards.clear();
    const bool dealt = SortGame.CreateFullyRandom(
        stacks, _cardsPerColor, StackCapacity, [this](int id) { return Ref<SortGameCard>(Constructor(id)); }, types);
    // The leading :: is needed: within this class SortGame names the puzzle member, not the
    // namespace. A failed deal leaves empty stacks and no prize steps, and the level then ends by
    // itself after EndDelay.
    if (!dealt) SortGame.Stacks.assign(static_cast<size_t>(stacks), ::SortGame::Stack<Ref<SortGameCard>>(0));
    UpdateStacks();
    FrameLayout();
    // One step per dealt card, since each card takes a step as it starts to vanish: 3 colours of 4
    // cards make 12.
    ProgressionManager::InitRewardSequence(dealt ? types * _cardsPerColor : 0);
    if (!dealt) CoroutineUtility::Delay(*this, EndDelay, [this] { End(); });
}

SortGameCard* SortGameState::Constructor(int typeId) {
    SortGameCard* card = nullptr;
    World::Current().Build([&] { card = &cardPrefab(Table()); });
    card->GetObject().name = "Card (" + std::to_string(_spawnedCards.size()) + ")";
    const glm::vec3 spawn = spawnPoint ? spawnPoint->transform.Position() : Table().transform.Position();
    card->GetTransform().SetPosition(spawn);
    // typeId indexes _cardDatalist, so New must fill that list before the deal; at() throws on an
    // id outside it.
    card->Setup(*_cardDatalist.at(static_cast<size_t>(typeId)));
    _spawnedCards.emplace_back(card);
    return card;
}

glm::vec3 SortGameState::GetStackPosition(int stackId) const {
    const glm::vec3 origin = GetTransform().Position();
    const int count = std::max(1, SortGame.NumberOfStacks());
    // Rounded up, so the last row may be short: 7 stacks in 3 rows give 3 columns, and stack 5
    // lands in row 1, column 2. The grid is centred on this object as if every row were full.
    const int columns = (count + _rows - 1) / _rows;
    const int row = stackId / columns;
    const int column = stackId - row * columns;
    const float sx = stackSize.x, sy = stackSize.y, gx = stackSpacing.x, gy = stackSpacing.y;
    const auto c = static_cast<float>(column), r = static_cast<float>(row);
    const auto cs = static_cast<float>(columns), rs = static_cast<float>(_rows);
    // Row 0 lies furthest from the player, so the grid reads from the top of the screen down.
    return {origin.x + sx / 2 + (sx + gx) * c - (sx * cs + gx * (cs - 1)) / 2, origin.y,
            origin.z - (sy / 2 + (sy + gy) * r - (sy * rs + gy * (rs - 1)) / 2)};
}

glm::vec3 SortGameState::GetCardPosition(int stackId, int position) const {
    glm::vec3 at = GetStackPosition(stackId);
    at.y += cardYOffset * static_cast<float>(position);
    return at;
}

// Has to run after the puzzle's stacks change, or the tap volumes keep their old height. With a
// cardYOffset of 0.2, 10 cards give a height of 4, while 2 cards give 0.8, which is raised to 1.
void SortGameState::UpdateStacks() {
    for (const Ref<SortGameStack>& stack : _stackList) {
        if (!stack) continue;
        stack->GetTransform().SetPosition(GetStackPosition(stack->index));
        if (!stack->clickTarget) continue;
        const auto count = static_cast<float>(SortGame.Stacks.at(static_cast<size_t>(stack->index)).Count());
        // An empty stack keeps a card's thickness, so a tap on its tray lands.
        stack->clickTarget->transform.SetLocalScale({stackSize.x, std::max(cardYOffset * count * 2, 1.f), stackSize.y});
    }
}

void SortGameState::FrameLayout() {
    if (!cameraPose || _stackList.empty()) return;
    std::vector<glm::vec3> corners;
    for (int i = 0; i < SortGame.NumberOfStacks(); ++i) {
        const glm::vec3 at = GetStackPosition(i);
        corners.push_back(at - glm::vec3(stackSize.x / 2, 0, stackSize.y / 2));
        corners.push_back(at + glm::vec3(stackSize.x / 2, 0, stackSize.y / 2));
    }
    const Bounds bounds = Bounds::Around(corners);
    const glm::vec2 halfSize{bounds.Extents().x + 1, bounds.Extents().z + 4};
    // Towers rise towards the viewer; the view centres a little above the cloth.
    MiniGameCamera::Frame(*cameraPose, bounds.Center() + glm::vec3(0, 2, 0), halfSize, cameraOffset, screenShare);
}

void SortGameState::SelectElements(const std::vector<CardElement>& elements) {
    for (const CardElement& element : elements)
        if (SortGameCard* card = element->Value().Get()) {
            // The flag is set before the routine starts, because WaitSelected gives up when it
            // finds the card unselected.
            card->SetSelected(true);
            card->StartRoutine(card->WaitSelected());
        }
}

void SortGameState::DeselectElements(const std::vector<CardElement>& elements) {
    for (const CardElement& element : elements)
        if (SortGameCard* card = element->Value().Get()) {
            card->SetSelected(false);
            card->StartRoutine(card->WaitDeselect());
        }
}

void SortGameState::Click(int i) {
    if (i < 0 || i >= SortGame.NumberOfStacks()) return;
    auto& stacks = SortGame.Stacks;
    if (Selected == -1) {
        if (stacks[i].Count() > 0) {
            Selected = i;
            SelectElements(stacks[i].GetTopElements());
        }
    } else if (Selected == i) {
        DeselectElements(stacks[i].GetTopElements());
        Selected = -1;
    } else {
        // Read before the move shrinks the source stack. It counts the whole stack, not just the
        // run, so the OnAfterCardsMoved delay is long enough for the last card to land: 6 cards at
        // 0.05 s with a flight of 0.4 s give 0.7 s.
        const int count = stacks[Selected].Count();
        DeselectElements(stacks[Selected].GetTopElements());
        if (SortGame.Move(Selected, i, false)) {
            UpdateStacks();
            Selected = -1;
            StartRoutine(TryToDestroyTopCards(i));
            OnCardsMoved.Raise();
            CoroutineUtility::Delay(*this, moveCardsDuration + moveCardsDelay * static_cast<float>(count),
                                    [] { OnAfterCardsMoved.Raise(); });
        } else {
            DeselectElements(stacks[Selected].GetTopElements());
            // A refused move passes the selection on to the tapped stack.
            Selected = i;
            SelectElements(stacks[i].GetTopElements());
        }
    }
    OnStackSelected.Raise();
}

// Speeds up long runs so that the clearing fits MaxClearingSeconds. The time left after the fixed
// waits is shared among the gaps, one fewer than the cards: 1.2 s for 5 cards gives 0.3 s each.
// destructionInterval is the upper limit, and with no time left the interval is 0.
float SortGameState::DestructionInterval(int count) const {
    if (count <= 1) return destructionInterval;
    const float room = MaxClearingSeconds - FrameWait - moveCardsDuration - destructionDelay - VanishSeconds();
    return std::clamp(room / static_cast<float>(count - 1), 0.f, destructionInterval);
}

float SortGameState::VanishSeconds() const {
    for (const Ref<SortGameCard>& card : _spawnedCards)
        if (card) return card->VanishDuration();
    return 0;
}

Routine SortGameState::TryToDestroyTopCards(int stackId) {
    auto& stack = SortGame.Stacks.at(static_cast<size_t>(stackId));
    const std::vector<CardElement> top = stack.GetTopElements();
    if (static_cast<int>(top.size()) != _cardsPerColor) co_return;
    // Lets the Click that started this raise its events before the stack changes. The list in top
    // belongs to this routine and still names the cards after the pop.
    co_await Wait::NextFrame();
    SortGame.Stacks.at(static_cast<size_t>(stackId)).PopTopElements(static_cast<int>(top.size()));
    UpdateStacks();
    // The puzzle can be empty here while the cards are still on the table, so the EndDelay
    // countdown runs alongside the vanishing.
    if (CheckEnd()) CoroutineUtility::Delay(*this, EndDelay, [this] { End(); });
    co_await Wait::Seconds(moveCardsDuration + destructionDelay);
    const float interval = DestructionInterval(static_cast<int>(top.size()));
    for (const CardElement& element : top) {
        if (SortGameCard* card = element->Value().Get()) card->Destroy();
        co_await Wait::Seconds(interval);
    }
}

bool SortGameState::CheckEnd() const {
    return std::ranges::all_of(SortGame.Stacks, [](const auto& stack) { return stack.Count() == 0; });
}

void SortGameState::End() { FinishLevel(); }

// Finds the next thing to tap, or returns false with a null target. With a run selected it prefers
// a stack with the same top id, then an empty one, then the selected stack itself, where a tap
// puts the run down.
bool SortGameState::GetHintMove(Transform*& tr) const {
    tr = nullptr;
    const auto& stacks = SortGame.Stacks;
    const int n = SortGame.NumberOfStacks();
    auto topCard = [&](int s) -> Transform* {
        SortGameCard* card = stacks[s].GetTopElements().front()->Value().Get();
        return card ? &card->GetTransform() : nullptr;
    };
    auto stackTransform = [&](int s) -> Transform* {
        return s < static_cast<int>(_stackList.size()) && _stackList[s] ? &_stackList[s]->GetTransform() : nullptr;
    };
    if (Selected >= 0 && Selected < n) {
        for (int t = 0; t < n; ++t)
            if (t != Selected && stacks[t].Count() > 0 && stacks[t].TopId() == stacks[Selected].TopId())
                return (tr = stackTransform(t)) != nullptr;
        for (int t = 0; t < n; ++t)
            if (t != Selected && stacks[t].Count() == 0) return (tr = stackTransform(t)) != nullptr;
        return (tr = stackTransform(Selected)) != nullptr;
    }
    for (int a = 0; a < n; ++a) {
        if (stacks[a].Count() == 0) continue;
        for (int b = 0; b < n; ++b) {
            if (b == a || stacks[b].Count() == 0 || stacks[a].TopId() != stacks[b].TopId()) continue;
            // Of two matching stacks the mixed one should give up its run, since that uncovers
            // other cards: if stack 0 holds only red and stack 1 has red on blue, the hint is
            // stack 1. Otherwise the first is taken.
            const bool aIsRun = stacks[a].TopRunLength() == stacks[a].Count();
            const bool bIsRun = stacks[b].TopRunLength() == stacks[b].Count();
            return (tr = topCard(aIsRun && !bIsRun ? b : a)) != nullptr;
        }
    }
    // With no matching tops, moving a run to an empty stack helps only if it uncovers something,
    // so stacks made of a single run are passed over.
    const bool anyEmpty = std::ranges::any_of(stacks, [](const auto& s) { return s.Count() == 0; });
    for (int a = 0; a < n && anyEmpty; ++a)
        if (stacks[a].Count() > 0 && stacks[a].TopRunLength() < stacks[a].Count()) return (tr = topCard(a)) != nullptr;
    return false;
}

void SortGameState::ClearLevel() {
    // Stops the cards' routines and tweens while the list can still reach them.
    for (const Ref<SortGameCard>& card : _spawnedCards)
        if (card) card->Kill();
    _spawnedCards.clear();
    Selected = -1;
    LevelGameState::ClearLevel();
}
