#pragma once

#include <string>

class Object;

namespace TrophyRoad::UI {
class RewardIconUI;
}

/// Builds a reward's widget in a square of `side` named `name`, centred in `parent`: the reward's picture in the
/// upper part with its amount under it, or, for a card, the card itself filling the square. Lists of rewards (the
/// road's tiers, the events' cells) are dressed with it.
TrophyRoad::UI::RewardIconUI& BuildRewardIcon(Object& parent, std::string name, float side);
