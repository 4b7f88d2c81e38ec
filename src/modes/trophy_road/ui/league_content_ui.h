#pragma once

#include <functional>
#include <vector>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Image;
class LocalizedLabel;
class Object;
class Sprite;

namespace TrophyRoad {
class TrophyRoadLeagueData;
class TrophyRoadLeagueTier;
}  // namespace TrophyRoad

namespace TrophyRoad::UI {

class LeagueTierUI;

/// One league's section of the road: its scenery tinted in the league's colour, its header with icon, title and
/// share of players, and a view per tier of a kind it knows, climbing in list order. A league the player's trophies
/// have yet to reach is dimmed. Its own height follows from its tiers; heights it reports are world heights.
class LeagueContentUI : public Component {
public:
    using TierTemplate = std::function<LeagueTierUI&(Object& section)>;

    Ref<LocalizedLabel> leagueTitleText, playerPercentText;
    Ref<Image> leagueIcon, backgroundImage, backgroundScrollImage;
    /// Marks the league's lower edge.
    Ref<Object> startLine;
    Ref<Object> backgroundOverlay;
    TierTemplate giveRewardTierTemplate, challengeLevelTierTemplate, tournamentTierTemplate;
    LocalizedString playerPercentageString{"TrophyRoad", "players-percent"};
    /// Where the first tier sits above the section's foot, the step between tiers and the room above the last.
    float firstTierY = 0, tierStep = 0, topPadding = 0;

    void Initialize(TrophyRoadLeagueData& leagueData, int index);
    void Refresh();
    void SetBackgroundScrollSize(float size);

    TrophyRoadLeagueData* Data() const { return _data; }
    const std::vector<Ref<LeagueTierUI>>& Tiers() const { return _tiers; }
    const Sprite* IconSprite() const;
    /// The world height of its start line.
    float MinY() const;
    float Height() const;

private:
    void CreateTier(TrophyRoadLeagueTier& tier);

    TrophyRoadLeagueData* _data = nullptr;
    std::vector<Ref<LeagueTierUI>> _tiers;
};

}  // namespace TrophyRoad::UI
