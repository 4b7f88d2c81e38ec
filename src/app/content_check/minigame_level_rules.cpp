/*
 * Checks every mini-game listed by the loaded designs for its unlock popup frames, and the level
 * rows of memory, sort and mahjong in detail. Memory and mahjong deal cards into layouts loaded
 * from pattern collections, so their layouts are checked first, and then each row must ask for a
 * card count that some layout has. Sort has no layouts and is judged by arithmetic alone. Mahjong
 * layouts are also dealt for trial, with the shared random generator put back afterwards. Ordinary
 * rows must not shrink from one to the next; challenge rows are only checked singly.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/services/random/random.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"
#include "minigames/puzzle/mahjong/mahjong_game_view.h"
#include "minigames/puzzle/memory/memory_game_view.h"
#include "minigames/puzzle/sort/sort_game_state.h"
#include "minigames/puzzle/sort/sort_game_view.h"

namespace {

/// Two cards closer than two cells apart on one layer overlap.
bool Overlaps(const GridCell& a, const GridCell& b) {
    // A card spans two cells each way, so x positions 0 and 1 collide while 0 and 2 just touch.
    // Cards on different layers may cover each other.
    return a.y == b.y && std::abs(a.x - b.x) < 2 && std::abs(a.z - b.z) < 2;
}

/// What a game's layouts may be: how many cards wide and deep on a portrait screen, and how many layers.
struct LayoutLimits {
    const char* game;
    // Columns and rows count whole cards, not cells, while layers count levels of height.
    int columns, rows, layers;
};

void CheckPattern(ContentContext& context, const GridPattern& pattern, const LayoutLimits& limits) {
    const auto& cells = pattern.gridData.positions;
    const Bounds bounds = pattern.gridData.GetBounds();
    // The extent is taken between the outermost layers, so heights from 0 to 2 make 3 layers.
    const int layers = static_cast<int>(bounds.max.y - bounds.min.y) + 1;
    if (layers > limits.layers)
        context.Fault(&pattern, "gridData", fmt::format("{} layers", layers),
                      limits.layers == 1 ? fmt::format("one layer for {}", limits.game)
                                         : fmt::format("at most {} layers for {}", limits.layers, limits.game));
    // Positions step by two cells for each card: x from 0 to 4 is 4 / 2 + 1 = 3 cards wide.
    const int columns = static_cast<int>(bounds.max.x - bounds.min.x) / 2 + 1;
    const int rows = static_cast<int>(bounds.max.z - bounds.min.z) / 2 + 1;
    if (columns > limits.columns || rows > limits.rows)
        context.Fault(&pattern, "gridData", fmt::format("{} cards wide, {} deep", columns, rows),
                      fmt::format("at most {} wide and {} deep on a portrait screen", limits.columns, limits.rows));
    // Starting j after i visits each pair once and reports it under the later cell, so one
    // misplaced card can give several faults.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            if (Overlaps(cells[i], cells[j]))
                context.Fault(&pattern, fmt::format("gridData/positions/{}", j),
                              fmt::format("({}, {}) on ({}, {})", cells[j].x, cells[j].z, cells[i].x, cells[i].z),
                              "cards two cells apart");
}

void CheckMemory(ContentContext& context, const MemorySettings& memory) {
    // Without the layouts no row can be matched to a size, so the check ends after this one fault.
    const auto* patterns = Resources::Load<GridPatternCollection>(MemoryPatternsPath);
    if (!patterns) {
        context.Fault(std::string(MemoryPatternsPath) + ".json", "", "missing", "memory's layouts");
        return;
    }
    // One layer is the limit here because memory's layouts must be flat.
    for (const GridPattern* pattern : patterns->patterns)
        if (pattern) CheckPattern(context, *pattern, {"memory", MemoryMaxColumns, MemoryMaxRows, 1});
    const auto bySize = patterns->GetPatternsBySize();
    const auto deal = [&](const std::string& field, const CouplesLevel& level) {
        // Six pairs need a layout of exactly 12 cards; a larger one does not serve. The test for
        // too few pairs comes first, so such a row gets one fault and not two.
        const int cards = 2 * level.numberOfCouples;
        if (level.numberOfCouples < 2)
            context.Fault(&memory, field, std::to_string(level.numberOfCouples), "two pairs or more");
        else if (!bySize.contains(cards))
            context.Fault(&memory, field, fmt::format("{} cards", cards), "a size that a layout of memory has");
    };
    for (size_t i = 0; i < memory.levelsSettings.size(); ++i)
        deal(fmt::format("levelsSettings/{}/numberOfCouples", i), memory.levelsSettings[i]);
    for (size_t i = 0; i < memory.challengeLevelsSettings.size(); ++i)
        deal(fmt::format("challengeLevelsSettings/{}/numberOfCouples", i), memory.challengeLevelsSettings[i]);
    // Equal neighbours are allowed; only a drop is a fault. Starting at 1 keeps the look back
    // within the list, and an empty list runs no steps.
    for (size_t i = 1; i < memory.levelsSettings.size(); ++i)
        if (memory.levelsSettings[i].numberOfCouples < memory.levelsSettings[i - 1].numberOfCouples)
            context.Fault(&memory, fmt::format("levelsSettings/{}/numberOfCouples", i),
                          std::to_string(memory.levelsSettings[i].numberOfCouples),
                          "no fewer pairs than the row before");
}

/// A sort row deals distinct colours (six at most) of three or more copies each, into a grid a portrait screen holds
/// and stacks that can take them; each row deals no fewer cards than the row before.
void CheckSort(ContentContext& context, const SortSettings& sort) {
    constexpr int Colours = 6;
    // Checks one row by itself, for ordinary and challenge rows alike; the field passed in tells
    // the two apart in the fault.
    const auto row = [&](const std::string& field, const SortLevel& level) {
        if (level.numberOfStacks < 2 || level.numberOfStacks > SortMaxStacks)
            context.Fault(&sort, field + "/numberOfStacks", std::to_string(level.numberOfStacks),
                          fmt::format("2 to {} stacks", SortMaxStacks));
        if (level.numberOfCardStacks < 2 || level.numberOfCardStacks > Colours)
            context.Fault(&sort, field + "/numberOfCardStacks", std::to_string(level.numberOfCardStacks),
                          fmt::format("2 to {} cards, one of each colour", Colours));
        if (level.cardsPerStack < 3)
            context.Fault(&sort, field + "/cardsPerStack", std::to_string(level.cardsPerStack), "3 copies or more");
        // Room is counted over all the stacks together: 4 colours of 5 copies are 20 cards, so the
        // stacks must hold at least 20 between them.
        if (level.numberOfCardStacks * level.cardsPerStack > level.numberOfStacks * SortGameState::StackCapacity)
            context.Fault(&sort, field, fmt::format("{} cards", level.numberOfCardStacks * level.cardsPerStack),
                          fmt::format("at most {} a stack", SortGameState::StackCapacity));
    };
    for (size_t i = 0; i < sort.levelsSettings.size(); ++i)
        row(fmt::format("levelsSettings/{}", i), sort.levelsSettings[i]);
    for (size_t i = 0; i < sort.challengeLevelsSettings.size(); ++i)
        row(fmt::format("challengeLevelsSettings/{}", i), sort.challengeLevelsSettings[i]);
    // Difficulty is compared by total cards, not by colours: 4 colours of 4 copies (16) after 3
    // colours of 6 copies (18) is a fault.
    const auto cards = [](const SortLevel& level) { return level.numberOfCardStacks * level.cardsPerStack; };
    for (size_t i = 1; i < sort.levelsSettings.size(); ++i)
        if (cards(sort.levelsSettings[i]) < cards(sort.levelsSettings[i - 1]))
            context.Fault(&sort, fmt::format("levelsSettings/{}", i),
                          fmt::format("{} cards", cards(sort.levelsSettings[i])), "no fewer cards than the row before");
}

/// Deals a mahjong layout again and again with distinct kinds; true when every deal placed every kind.
bool DealsWhole(const GridPattern& pattern) {
    // The number of trial deals. Passing them all shows that no failure was met in these deals,
    // not that none is possible.
    constexpr int Deals = 24;
    const auto& cells = pattern.gridData.positions;
    // One kind for each triple, so a full deal uses every cell. The list below points into this
    // vector, which must therefore not grow afterwards.
    std::vector<CardData> kinds(cells.size() / MahjongGameState::CoupleSize);
    std::vector<CardData*> list;
    for (CardData& kind : kinds) list.push_back(&kind);
    // The dealer takes a place for each cell; only the number of kinds it manages to place is read
    // here, so zeros will do.
    const std::vector<glm::vec3> places(cells.size(), glm::vec3(0));
    MahjongGameState dealer;
    // The generator is shared, so its state is saved and put back after the deals; the fixed seed
    // gives every layout the same start and makes the result repeatable.
    const Random::State before = Random::GetState();
    Random::Seed(1);
    bool whole = true;
    // The loop ends at the first deal that places fewer kinds than it was given.
    for (int i = 0; i < Deals && whole; ++i)
        whole = dealer.GenerateLevel(list, cells, places) == static_cast<int>(list.size());
    Random::SetState(before);
    return whole;
}

void CheckMahjongPattern(ContentContext& context, const GridPattern& pattern) {
    CheckPattern(context, pattern, {"mahjong", MahjongMaxColumns, MahjongMaxRows, MahjongMaxLayers});
    const auto& cells = pattern.gridData.positions;
    // Trial deals are run only when the cells divide evenly; otherwise some cells would be left
    // without a kind.
    if (cells.size() % MahjongGameState::CoupleSize != 0)
        context.Fault(&pattern, "gridData/positions", fmt::format("{} cells", cells.size()), "a multiple of 3");
    else if (!DealsWhole(pattern))
        context.Fault(&pattern, "gridData", "a heap some deals cannot fill", "a heap every deal places whole");
    for (size_t i = 0; i < cells.size(); ++i) {
        const GridCell& cell = cells[i];
        // A card rests on the ground layer or on any card directly below that is at most one cell
        // off in x and in z. A card at x 3 is held by one at 2 or 4 in the same z, but one at 5
        // only meets its edge.
        const bool rests =
            cell.y == 0 || std::ranges::any_of(cells, [&](const GridCell& below) {
                return below.y == cell.y - 1 && std::abs(below.x - cell.x) <= 1 && std::abs(below.z - cell.z) <= 1;
            });
        if (!rests)
            context.Fault(&pattern, fmt::format("gridData/positions/{}", i),
                          fmt::format("({}, {}, {}) in the air", cell.x, cell.y, cell.z), "a card on the layer below");
    }
}

void CheckMahjong(ContentContext& context, const MahjongSettings& mahjong) {
    const auto* patterns = Resources::Load<GridPatternCollection>(MahjongPatternsPath);
    if (!patterns) {
        context.Fault(std::string(MahjongPatternsPath) + ".json", "", "missing", "mahjong's layouts");
        return;
    }
    for (const GridPattern* pattern : patterns->patterns)
        if (pattern) CheckMahjongPattern(context, *pattern);
    const auto bySize = patterns->GetPatternsBySize();
    const auto deal = [&](const std::string& field, const CouplesLevel& level) {
        // Despite the field's name, a group here is CoupleSize cards, so the size sought is that
        // multiple and not twice the number.
        const int cards = MahjongGameState::CoupleSize * level.numberOfCouples;
        const auto found = bySize.find(cards);
        // The size must exist and at least one of its layouts must have more than one layer; flat
        // ones beside it are accepted. The end test comes first, so a missing size is not
        // dereferenced.
        if (level.numberOfCouples < 2)
            context.Fault(&mahjong, field, std::to_string(level.numberOfCouples), "two triples or more");
        else if (found == bySize.end() ||
                 std::ranges::none_of(found->second, [](const GridPattern* p) { return !p->gridData.IsFlat(); }))
            context.Fault(&mahjong, field, fmt::format("{} cards", cards), "a size that a layered heap of mahjong has");
    };
    for (size_t i = 0; i < mahjong.levelsSettings.size(); ++i)
        deal(fmt::format("levelsSettings/{}/numberOfCouples", i), mahjong.levelsSettings[i]);
    for (size_t i = 0; i < mahjong.challengeLevelsSettings.size(); ++i)
        deal(fmt::format("challengeLevelsSettings/{}/numberOfCouples", i), mahjong.challengeLevelsSettings[i]);
    for (size_t i = 1; i < mahjong.levelsSettings.size(); ++i)
        if (mahjong.levelsSettings[i].numberOfCouples < mahjong.levelsSettings[i - 1].numberOfCouples)
            context.Fault(&mahjong, fmt::format("levelsSettings/{}/numberOfCouples", i),
                          std::to_string(mahjong.levelsSettings[i].numberOfCouples),
                          "no fewer triples than the row before");
}

}  // namespace

void ContentRules::MiniGameLevels(ContentContext& context) {
    for (const GameDesign* design : context.All<GameDesign>())
        for (const GameSettings* settings : design->gameSettingsList) {
            // The settings are dereferenced right below, so an empty entry has to be skipped
            // before that.
            if (!settings) continue;
            const std::string type(settings->MiniGameType().value_or(""));
            const std::filesystem::path frames = context.assets / "images/minigame_gif" / type;
            std::error_code error;
            // An empty type is tested first, as the path would then name the folder common to all
            // games. A folder that cannot be read sets the error and makes is_empty return false,
            // so the error must be tested after the call.
            if (type.empty() || std::filesystem::is_empty(frames, error) || error)
                context.Fault(settings, "gameType", type,
                              "a game with the frames of its unlock popup in " + ("images/minigame_gif/" + type));
            if (const auto* memory = dynamic_cast<const MemorySettings*>(settings)) CheckMemory(context, *memory);
            if (const auto* sort = dynamic_cast<const SortSettings*>(settings)) CheckSort(context, *sort);
            if (const auto* mahjong = dynamic_cast<const MahjongSettings*>(settings)) CheckMahjong(context, *mahjong);
        }
}
