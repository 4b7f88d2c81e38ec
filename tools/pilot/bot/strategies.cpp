/*
 * Joins every feature's strategies into one ordered list and holds lookups that work from the
 * screen or from a goal's name. The list is built on the first call and then kept, so whatever a
 * strategy remembers lasts from one use to the next. Goal names and their lines live in a single
 * table, read by both the single lookup and the full listing.
 */
#include "strategies.h"

#include <algorithm>
#include <cmath>
#include <map>

const BotStrategies& AllBotStrategies() {
    static const BotStrategies strategies = [] {
        BotStrategies all;
        AddPopupStrategies(all);
        AddPostPackStrategies(all);
        AddLiveOpsStrategies(all);
        AddEventStrategies(all);
        AddTournamentStrategies(all);
        AddAscensionStrategies(all);
        // Must come before the shop: both act on a home screen showing PlayButton, and the shop's
        // level strategy would tap it before a battle was considered.
        AddRoadStrategies(all);
        AddThreeCardStrategies(all);
        AddShopStrategies(all);
        AddUnpackStrategies(all);
        AddPromoBoxStrategies(all);
        AddAlbumStrategies(all);
        AddMemoryStrategies(all);
        AddSortStrategies(all);
        AddMahjongStrategies(all);
        AddCardJamStrategies(all);
        AddJigsawStrategies(all);
        AddMatchCardsStrategies(all);
        AddFindFakeStrategies(all);
        AddTypeBattleStrategies(all);
        AddBattleStrategies(all);
        AddTabStrategies(all);
        return all;
    }();
    return strategies;
}

bool ShowsSaying(const BotPlayer& player, std::span<const std::string_view> saying) {
    return std::ranges::any_of(saying, [&](std::string_view text) { return player.Shows(text); });
}

std::optional<glm::vec2> HandFingertip(const BotPlayer& player) {
    // The picture hangs from its fingertip: from the rectangle's centre, the tip is a little left and up.
    constexpr glm::vec2 FingertipFromCentre{-0.0207f, 0.0385f};
    const std::optional<glm::vec2> centre = player.Where("Hand");
    if (!centre) return std::nullopt;
    // A hand with no tilt to read counts as upright. With its centre at (0.5, 0.5) the tip is
    // (0.4793, 0.5385); tilted past 90 degrees either way, it is (0.5207, 0.4615).
    const bool reachingDown = std::abs(player.Tilt("Hand").value_or(0.f)) > 90;
    return *centre + (reachingDown ? -FingertipFromCentre : FingertipFromCentre);
}

namespace {

// The transparent std::less<> lets a string_view be looked up without making a string.
const std::map<std::string, std::string, std::less<>>& GoalLines() {
    static const std::map<std::string, std::string, std::less<>> lines = {
        {"packs", "Cards reveal game ended"},
        {"pools", "New pack pool unlocked!"},
        {"levels", "[SDK] LevelCompleted"},
        {"jigsawCards", "Jigsaw card completed:"},
        {"boxes", "Reset promo box"},
        {"battles", "Battle ended:"},
        {"roadMatches", "Trophy road match completed:"},
        {"ascensions", "[ASCENSION] Final reward module"},
        {"tasks", "*TASK claimed:"},
        {"spins", "LuckySpin reward granted:"},
        {"purchases", "Bundle bought:"},
        {"videos", "Rewarded video paid:"},
    };
    return lines;
}

}  // namespace

std::optional<std::string> BotGoalLine(std::string_view goal) {
    const auto found = GoalLines().find(goal);
    if (found == GoalLines().end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> AllBotGoalLines() {
    std::vector<std::string> lines;
    // Lines come out sorted by goal name, so the one for "ascensions" is first.
    for (const auto& [goal, line] : GoalLines()) lines.push_back(line);
    return lines;
}
