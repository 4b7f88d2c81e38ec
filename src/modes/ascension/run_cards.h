#pragma once

#include <vector>

class CardData;
class CardRarityData;

namespace Ascension::Data {
class AscensionSettings;
}

/// What the run deck and the card switches draw from, shared so that both follow the same rules.
namespace Ascension::RunCards {

/// Every catalogue card a run may hold, in load order: upgradable cards whose evolved form the player owns and
/// evolved forms the player does not own are left out.
std::vector<CardData*> Pool();
/// Whether two cards share an authored ability; two cards without one count as the same.
bool SameAbility(const CardData& first, const CardData& second);
/// A run card's power for its rarity, drawn with both ends of the rarity's range included; 0 for a rarity the
/// settings give no range.
int DrawPower(const Data::AscensionSettings& settings, CardRarityData* rarity);

}  // namespace Ascension::RunCards
