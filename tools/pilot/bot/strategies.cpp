#include "strategies.h"

#include <map>

const BotStrategies& AllBotStrategies() {
    static const BotStrategies strategies = [] {
        BotStrategies all;
        AddPopupStrategies(all);
        AddPostPackStrategies(all);
        AddEventStrategies(all);
        AddTournamentStrategies(all);
        AddAscensionStrategies(all);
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

namespace {

const std::map<std::string, std::string, std::less<>>& GoalLines() {
    static const std::map<std::string, std::string, std::less<>> lines = {
        {"packs", "Cards reveal game ended"},
        {"pools", "New pack pool unlocked!"},
        {"levels", "[SDK] LevelCompleted"},
        {"boxes", "Reset promo box"},
        {"battles", "Battle ended:"},
        {"roadMatches", "Trophy road match completed:"},
        {"ascensions", "[ASCENSION] Final reward module"},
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
    for (const auto& [goal, line] : GoalLines()) lines.push_back(line);
    return lines;
}
