#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/content_check/content_check.h"

class Asset;

/// What the content rules share: the assets folder, every authored object that loaded, and the faults found.
struct ContentContext {
    std::filesystem::path assets;
    std::vector<Asset*> objects;
    std::vector<ContentFault> faults;

    void Fault(const Asset* where, std::string field, std::string found, std::string allowed);
    void Fault(std::string file, std::string field, std::string found, std::string allowed);

    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (Asset* object : objects)
            if (T* typed = dynamic_cast<T*>(object)) found.push_back(typed);
        return found;
    }
};

/// The rules, one idea each; they run in this order, after the catalogue has been linked.
namespace ContentRules {

/// No unknown keys; every picture, sound and string key that a file names exists, and every name looked up by a key
/// made from its object; materials name shaders.
void AuthoredFiles(ContentContext& context);
/// Guids unique and well formed; the sets in the root's order; one object for each currency.
void Root(ContentContext& context);
/// Every ownable card in exactly one set and obtainable; promo cards only from boxes; availabilities agree.
void Ownership(ContentContext& context);
/// What the card views read of shiny, parallax and evolved cards.
void Variants(ContentContext& context);
/// Abilities, multipliers and powers.
void Powers(ContentContext& context);
/// Battle abilities: opponent weights within -2 to 2, attacks that attack, selectors and effect pools where the
/// behaviours need them, shares and chances in range, and every kind used by some ability.
void Abilities(ContentContext& context);
/// Upgrade tiers and evolution chains.
void Upgrades(ContentContext& context);
/// Each pool's packs, cards and promo box, and the features that open at one of its packs.
void Pools(ContentContext& context);
/// Packs: where they are named, their items, extras and price.
void Packs(ContentContext& context);
/// The odds a pack shows against what its recipe really draws.
void Odds(ContentContext& context);
/// The level table.
void Levels(ContentContext& context);
/// Enough cards of every colour and battle type for the largest mini-game level.
void MiniGameSupply(ContentContext& context);
/// Every listed mini-game's level rows rise, each memory row has a flat layout of exactly its cards that fits a
/// portrait table, and every listed game has the frames of its unlock popup.
void MiniGameLevels(ContentContext& context);
/// The battle's settings and its scripted first battle: three slots a side, full test decks, the twelve steps in
/// order, pure-power tutorial decks, and the scripted turns played on paper with every scripted slot filled and the
/// throw felling its target.
void Battle(ContentContext& context);
/// The trophy road: its leagues, its curve, and deck powers whose both ends the deck generator reaches.
void TrophyRoad(ContentContext& context);
/// Live events have their content, a paid reveal its currency, and a road event exactly one tier to open it.
void LiveEvents(ContentContext& context);
/// Card jam's rows fit a portrait screen, never get easier, and sensible play clears every one of many deals of each.
void CardJamLevels(ContentContext& context);
/// The jigsaw's and match-cards' rows deal what one pile can hold and never get easier; each has a challenge row.
void PhysicalLevels(ContentContext& context);
/// Find the fake's rows: copies side by side in their row, two to four of them, and never easier.
void FindFakeLevels(ContentContext& context);
/// The type battle's rows: 2 to 6 cards a hand, no more types than the progression has, never easier; in the first
/// three types and in every longer run of them that a row uses, each type beats another of the run.
void TypeBattleLevels(ContentContext& context);
/// Every tournament reached through one event opening it by the pack position, its matches paying what it may pay;
/// the first one permanent, short and open right after the second pack; room between them; a temporary one; and a
/// list of nicknames for the opponents.
void Tournaments(ContentContext& context);
/// Ascension: a base deck of six with a power for every rarity, switches of two cards each that leave the deck whole
/// and draw from rarities of six abilities at least, at most two perk offers, opponents of the run deck's power, few
/// points with chest stages below them, a power and an ability perk for every ability (both run behaviours among
/// them), and every perk's ability on the perk panel's icon sheet.
void Ascension(ContentContext& context);

/// Daily plans that yield a task on a fresh save within a day's period; a six-pocket wheel of currencies and lucky
/// cards ending on a currency; one shop button for every bundle, offers included, two offers or more, free timers
/// under a day, and Gems worth earning; notifications with their texts and free bundles.
void LiveOps(ContentContext& context);

}  // namespace ContentRules
