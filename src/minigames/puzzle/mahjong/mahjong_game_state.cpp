/*
 * Deals a heap of cards in layers, takes the player's picks and clears them in triples until none
 * is left. StartGame picks the kinds and a grid, Deal and GenerateLevel assign kinds to cells, and
 * SpawnCards builds the objects. After that ClickCard gathers picks and Match removes a full set.
 * The cards list is the shared model: a cell blocks those beneath it as long as its entry is
 * there, so removing an entry is what frees cards, whatever their objects are still doing on
 * screen.
 */
#include "minigames/puzzle/mahjong/mahjong_game_state.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_camera.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/mahjong/mahjong_game_card.h"
#include "platform/log.h"

using MahjongGame::MahjongGameCard;

namespace {

constexpr std::string_view TypeName = "MahjongGameState";
constexpr float FinishDelay = 2;

// A challenge level takes precedence over the saved one, and a negative saved level is read as
// level 0. Without settings the level is built from 3.
CouplesLevel LevelSettings() {
    const MahjongSettings* settings = GameDesign::Mahjong();
    if (!settings) return CouplesLevel{3};
    const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
    if (challenges && challenges->IsDoingChallengeLevel()) return settings->GetChallengeLevelSettings();
    const int level = SaveLoadManager::Instance().minigamesSave.GetGameLevel(TypeName);
    return settings->GetLevelSettings(std::max(0, level));
}

GridCell Above(GridCell cell) { return {cell.x, cell.y + 1, cell.z}; }
GridCell Below(GridCell cell) { return {cell.x, cell.y - 1, cell.z}; }

/// The free positions of a deal, ordered by how many cards below each would free.
struct KeyedPositions {
    std::vector<std::pair<int, size_t>> entries;  // key, index into the remaining cards

    void Add(int key, size_t index) {
        const MahjongGameState::DuplicateKeyComparer<int> compare;
        size_t low = 0, high = entries.size();
        while (low < high) {
            const size_t mid = (low + high) / 2;
            // Binary search for the insertion point. Equal keys stay as separate entries, since
            // several positions often free the same number of cards.
            if (compare(key, entries[mid].first) < 0)
                high = mid;
            else
                low = mid + 1;
        }
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(low), {key, index});
    }
};

/// The first window of three consecutive entries that the kind may take; none as -1.
int ChooseWindow(const KeyedPositions& sorted, bool lastKind) {
    // With fewer than three free positions the loop never runs and the kind goes unplaced.
    const int free = static_cast<int>(sorted.entries.size());
    for (int i = 0; i + 2 < free; ++i) {
        const int sum = sorted.entries[i].first + sorted.entries[i + 1].first + sorted.entries[i + 2].first;
        const bool lastWindow = i == free - 3;
        // Taking three of the free cards and uncovering sum more leaves at least free - 3 + sum,
        // and the next kind needs 3, hence sum >= 6 - free. With keys 0, 0, 1, 2 the bound is 2:
        // the first window sums to 1 and is refused, the second sums to 3 and is taken, leaving 4
        // free. The last kind has no successor and skips the bound. A window that uncovers nothing
        // is passed over unless it is the last one.
        if ((sum > 0 || lastWindow) && (lastKind || sum >= 6 - free)) return i;
    }
    return -1;
}

}  // namespace

void MahjongGameState::Awake() {
    // A second instance leaves before the base class wakes, and OnDestroy skips it too, so it
    // cannot release the real one.
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type MahjongGameState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    LevelGameState::Awake();
    if (const MahjongSettings* settings = GameDesign::Mahjong()) {
        // A collection already set is kept, while the spacings below are always overwritten. A
        // failed cast leaves null, and StartGame then lays a flat grid.
        if (!patternCollection) patternCollection = dynamic_cast<GridPatternCollection*>(settings->patternCollection);
        cardSpacing = settings->cardSpacing;
        cardVerticalSpacing = settings->cardVerticalSpacing;
    }
    GetObject().SetActive(false);
}

void MahjongGameState::OnDestroy() {
    if (_instance != this) return;
    LevelGameState::OnDestroy();
    Release();
}

void MahjongGameState::Init() {
    LevelGameState::Init();
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(true);
    StartGame();
}

void MahjongGameState::Dispose() {
    cards.clear();
    _selectedCards.clear();
    LevelGameState::Dispose();
}

void MahjongGameState::StartGame() {
    cards.clear();
    _selectedCards.clear();
    const std::vector<CardData*> kinds = MiniGameUtility::GetCardsByColor(LevelSettings().numberOfCouples, true);
    const int size = static_cast<int>(kinds.size()) * CoupleSize;
    const GridPattern* pattern = patternCollection ? patternCollection->GetRandomPatternBySize(size) : nullptr;
    GridPatternData grid;
    if (pattern) {
        // Copied, because Deal may replace the grid and the pattern belongs to the collection.
        grid = pattern->gridData;
    } else {
        Log::Error("There is no suitable grid pattern for size {}!", size);
        grid = FlatGrid(size, maxColumns);
    }
    const std::vector<glm::vec3> world = Deal(kinds, grid);
    // Counted from the cards really dealt, not the kinds asked for. A kind that found no place
    // would otherwise keep the count above zero and the level could not end.
    couplesCount = static_cast<int>(cards.size()) / CoupleSize;
    ProgressionManager::InitRewardSequence(couplesCount * CoupleSize);
    SpawnCards();
    // Has to follow SpawnCards, since the veils sit on the spawned objects.
    UpdateFreeCards(false);
    MiniGameCamera::Frame(cameraPose.Get(), world, cameraOffset, screenShare);
}

std::vector<glm::vec3> MahjongGameState::Deal(const std::vector<CardData*>& kinds, GridPatternData& grid) {
    const glm::vec3 centre = Table().transform.Position();
    std::vector<glm::vec3> world = grid.GetPositions(centre, cardSpacing, cardVerticalSpacing);
    const int all = static_cast<int>(kinds.size());
    int placed = 0;
    // GenerateLevel starts over on each call, so the cards of the last try are the ones that
    // stand.
    for (int deal = 0; deal < MaxDeals && placed < all; ++deal) placed = GenerateLevel(kinds, grid.positions, world);
    if (placed == 0 && all > 0) {
        // A flat layer frees every card at once, so every kind finds its place there.
        Log::Error("The grid pattern of size {} cannot be dealt; laying the cards in one layer", all * CoupleSize);
        grid = FlatGrid(all * CoupleSize, maxColumns);
        world = grid.GetPositions(centre, cardSpacing, cardVerticalSpacing);
        placed = GenerateLevel(kinds, grid.positions, world);
    }
    if (placed < all)
        Log::Warning("Only {} of {} kinds found a place after {} deals; the level counts those", placed, all, MaxDeals);
    return world;
}

void MahjongGameState::SpawnCards() {
    const glm::vec3 forward = Table().transform.Forward();
    for (size_t i = 0; i < cards.size(); ++i) {
        Card& card = cards[i];
        MahjongGameCard* made = nullptr;
        World::Current().Build([&] { made = &mahjongCardPrefab(Table()); });
        // Named so a player's eye, and the bot's, can tell the cards and their marks apart.
        made->GetObject().name = "Card (" + std::to_string(i) + ")";
        if (made->lockedObj) made->lockedObj->name = made->GetObject().name + " Lock";
        if (made->selectedObj) made->selectedObj->name = made->GetObject().name + " Picked";
        // Each layer is pushed along the table's forward by its height: layer 0 stays put, layer 2
        // moves by twice layerForwardShift.
        made->GetTransform().SetPosition(card.graphicPosition +
                                         forward * (layerForwardShift * static_cast<float>(card.logicPosition.y)));
        made->Setup(*card.cardData, card.logicPosition);
        // Ties the entry to its object; hints, veils and the shortcut pass over entries without
        // one.
        card.mahjongCard = made;
    }
}

// Deals by playing the level in advance. Each kind takes three positions that are free at that
// moment, and these are lifted off before the next kind chooses. Clearing the kinds in deal order
// is therefore always a way through the level. During the deal, cards holds the positions not yet
// lifted, which is what FreeCard and NumberOfCardsUnder need to look at.
int MahjongGameState::GenerateLevel(const std::vector<CardData*>& cardDataList,
                                    const std::vector<GridCell>& cardLogicPositions,
                                    const std::vector<glm::vec3>& cardGraphicPositions) {
    cards.clear();
    for (size_t i = 0; i < cardLogicPositions.size() && i < cardGraphicPositions.size(); ++i)
        cards.push_back({cardLogicPositions[i], cardGraphicPositions[i], nullptr, {}});
    std::vector<Card> assigned;
    int placed = 0;
    for (size_t k = 0; k < cardDataList.size(); ++k) {
        Log::Trace("Dealing {}", cardDataList[k] ? cardDataList[k]->cardName : std::string("no card"));
        KeyedPositions sorted;
        // NumberOfCardsUnder takes the entry out and puts it back at the same index, so q stays
        // valid.
        for (size_t q = 0; q < cards.size(); ++q)
            if (FreeCard(cards[q].logicPosition)) sorted.Add(NumberOfCardsUnder(cards[q].logicPosition), q);
        const int window = ChooseWindow(sorted, k + 1 == cardDataList.size());
        // The kind is left out, but later ones still get their turn.
        if (window < 0) continue;
        std::vector<size_t> taken;
        // A window is three entries wide, so CoupleSize has to agree with ChooseWindow.
        for (int j = 0; j < CoupleSize; ++j) taken.push_back(sorted.entries[static_cast<size_t>(window + j)].second);
        // Highest index first, so an erase does not shift the ones still to go: for 2, 5 and 7,
        // erasing 7 leaves 5 and 2 in place.
        std::ranges::sort(taken, std::greater<>());
        for (const size_t index : taken) {
            cards[index].cardData = cardDataList[k];
            assigned.push_back(cards[index]);
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(index));
        }
        ++placed;
    }
    // Positions that got no kind are dropped here and never become cards.
    cards = std::move(assigned);
    return placed;
}

// The pointer leads into the cards vector, so it holds only until that list changes.
const MahjongGameState::Card* MahjongGameState::Find(GridCell pos) const {
    const auto found = std::ranges::find_if(cards, [pos](const Card& card) { return card.logicPosition == pos; });
    return found == cards.end() ? nullptr : &*found;
}

bool MahjongGameState::HasCard(GridCell pos, int offX, int offZ) const {
    return Find({pos.x + offX, pos.y, pos.z + offZ}) != nullptr;
}

// A card is covered by anything in the 3 by 3 block one layer up: (2, 0, 2) is blocked by cards at
// y 1 with x and z from 1 to 3. Higher layers are not looked at, and the cell itself need not hold
// a card.
bool MahjongGameState::FreeCard(GridCell logicPosition) const {
    const GridCell above = Above(logicPosition);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if (HasCard(above, dx, dz)) return false;
    return true;
}

// Lifts the card out of the list, counts the cards below that are free without it, then restores
// it. Since the lifted card covered all nine cells checked, none of those counted was free before.
int MahjongGameState::NumberOfCardsUnder(GridCell logicPosition) {
    const auto found =
        std::ranges::find_if(cards, [&](const Card& card) { return card.logicPosition == logicPosition; });
    if (found == cards.end()) return 0;
    // A copy, as the erase below destroys the entry.
    const Card lifted = *found;
    const auto at = found - cards.begin();
    cards.erase(found);
    const GridCell below = Below(logicPosition);
    int freed = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) {
            const GridCell cell{below.x + dx, below.y, below.z + dz};
            // FreeCard is also true for an empty cell, so the cell must be shown to hold a card
            // first.
            if (Find(cell) && FreeCard(cell)) ++freed;
        }
    cards.insert(cards.begin() + at, lifted);
    return freed;
}

void MahjongGameState::UpdateFreeCards(bool /*immediate*/) {
    for (const Card& card : cards)
        if (card.mahjongCard) card.mahjongCard->SetFree(FreeCard(card.logicPosition), true);
}

void MahjongGameState::ClickCard(MahjongGameCard& card) {
    // A second tap on a picked card puts back that one alone and does not raise OnCardsDeselected.
    const auto picked = std::ranges::find(_selectedCards, Ref<MahjongGameCard>(card));
    if (picked != _selectedCards.end()) {
        card.SetSelect(false, true);
        _selectedCards.erase(picked);
        return;
    }
    // Kinds are compared by their CardData pointer, and the first pick sets the kind for the rest.
    const bool sameKind =
        _selectedCards.empty() || (_selectedCards.front() && _selectedCards.front()->cardData == card.cardData);
    // The tapped card is not picked in place of the dropped ones; it takes another tap. The event
    // is raised even when there were no picks to drop.
    if (!FreeCard(card.LogicPosition()) || !sameKind) {
        DropPicks();
        return;
    }
    card.SetSelect(true, true);
    _selectedCards.emplace_back(card);
    OnCardSelected.Raise();
    if (static_cast<int>(_selectedCards.size()) == CoupleSize) Match();
}

void MahjongGameState::DropPicks() {
    for (const Ref<MahjongGameCard>& pick : _selectedCards)
        if (pick) pick->SetSelect(false, true);
    _selectedCards.clear();
    OnCardsDeselected.Raise();
}

void MahjongGameState::Match() {
    for (const Ref<MahjongGameCard>& pick : _selectedCards) {
        if (!pick) continue;
        pick->SetSelect(false, false);
        pick->SetInteractable(false);
        // The entry goes at once, before the flight, so the cards beneath can be picked while the
        // triple is still in the air.
        std::erase_if(cards, [&](const Card& c) { return c.logicPosition == pick->LogicPosition(); });
    }
    StartRoutine(CO_WaitForLastCardAnimation(_selectedCards));
    // The routine took the picks by value, so this does not empty its list.
    _selectedCards.clear();
    UpdateFreeCards(false);
    if (--couplesCount == 0) {
        OnGameEnd.Raise();
        // With the animator's default times a triple needs 0.2 s to rise, 0.5 s to fly and 1 s
        // after its burst, about 1.7 s, which fits within the 2 s delay.
        CoroutineUtility::Delay(*this, FinishDelay, [this] { FinishLevel(); });
    }
    OnMatch.Raise();
}

Routine MahjongGameState::CO_WaitForLastCardAnimation(std::vector<Ref<MahjongGameCard>> selCards) {
    // The flight starts once the last pick has finished rising.
    for (;;) {
        const bool settled =
            std::ranges::none_of(selCards, [](const Ref<MahjongGameCard>& c) { return c && c->Animating(); });
        // Waits a frame even when the picks have already settled, so the flight never starts
        // within the call to Match.
        co_await Wait::NextFrame();
        if (settled) break;
    }
    glm::vec3 mid{0.f};
    int count = 0;
    for (const Ref<MahjongGameCard>& card : selCards)
        if (card) mid += card->GetTransform().Position(), ++count;
    // With every card gone there is no middle, and the division below would be by zero.
    if (count == 0) co_return;
    mid /= static_cast<float>(count);
    const glm::vec3 up = Table().transform.Up();
    // The cards meet above their average position, at 4, 4.1 and 4.2 along the table's up, so
    // their faces do not coincide.
    for (size_t i = 0; i < selCards.size(); ++i)
        if (selCards[i]) selCards[i]->CombineInPos(mid + 4.f * up + 0.1f * static_cast<float>(i) * up);
}

// Groups the free cards by kind and points at the first unpicked card of the largest group; on a
// tie the group found first wins. Picked cards stay in the list until the match, so with two of
// three already picked the hint is the third. Null when nothing is free or the whole group is
// picked.
Transform* MahjongGameState::GetHintMove() const {
    std::vector<std::pair<const CardData*, std::vector<MahjongGameCard*>>> groups;
    for (const Card& card : cards) {
        if (!card.mahjongCard || !FreeCard(card.logicPosition)) continue;
        auto group = std::ranges::find_if(groups, [&](const auto& g) { return g.first == card.cardData; });
        if (group == groups.end()) group = groups.insert(groups.end(), {card.cardData, {}});
        group->second.push_back(card.mahjongCard.Get());
    }
    const auto largest = std::ranges::max_element(
        groups, [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    if (largest == groups.end()) return nullptr;
    for (MahjongGameCard* card : largest->second)
        if (!card->Selected()) return &card->GetTransform();
    return nullptr;
}

void MahjongGameState::Update() {
    // The designers' shortcut matches a free triple; it works only while their cheat switch is on.
    if (!GameDesign::Debug().progressionShopButtons || !Input::KeyWentDown("space")) return;
    // The count is zero between the last match and the level's finish.
    if (couplesCount > 0) MatchFreeTriple();
}

void MahjongGameState::MatchFreeTriple() {
    // ClickCard would put back a card already picked, or drop the lot on a change of kind, so the
    // triple starts from an empty hand.
    if (!_selectedCards.empty()) DropPicks();
    for (const Card& card : cards) {
        if (!card.mahjongCard || !FreeCard(card.logicPosition)) continue;
        std::vector<MahjongGameCard*> triple;
        for (const Card& other : cards)
            if (other.cardData == card.cardData && other.mahjongCard && FreeCard(other.logicPosition))
                triple.push_back(other.mahjongCard.Get());
        if (static_cast<int>(triple.size()) < CoupleSize) continue;
        for (int i = 0; i < CoupleSize; ++i) ClickCard(*triple[static_cast<size_t>(i)]);
        // The third click ran Match, which erased entries from the list being looped over, so the
        // loop must not go on.
        return;
    }
}

void MahjongGameState::ClearLevel() {
    // The tweens are reached through the list, so this comes before it is cleared. Matched cards
    // have already left it and are not touched here.
    for (const Card& card : cards)
        if (card.mahjongCard) card.mahjongCard->KillTweens();
    cards.clear();
    _selectedCards.clear();
    LevelGameState::ClearLevel();
}
