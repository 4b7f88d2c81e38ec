#include "strategies.h"

#include <map>

const BotStrategies& AllBotStrategies() {
    static const BotStrategies strategies = [] {
        BotStrategies all;
        AddPopupStrategies(all);
        AddPostPackStrategies(all);
        AddShopStrategies(all);
        AddUnpackStrategies(all);
        AddPromoBoxStrategies(all);
        AddAlbumStrategies(all);
        AddMemoryStrategies(all);
        AddMahjongStrategies(all);
        return all;
    }();
    return strategies;
}

std::optional<std::string> BotGoalLine(std::string_view goal) {
    static const std::map<std::string, std::string, std::less<>> lines = {
        {"packs", "Cards reveal game ended"},
        {"pools", "New pack pool unlocked!"},
        {"levels", "[SDK] LevelCompleted"},
        {"boxes", "Reset promo box"},
    };
    const auto found = lines.find(goal);
    if (found == lines.end()) return std::nullopt;
    return found->second;
}
