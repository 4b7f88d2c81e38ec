#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/data/resources.h"

class CardData;
class CardRarityData;
class CardSet;
struct CardSetGraphics;

/// The catalogue's one root: the sets in progression order, the promo and common rarities and the build number.
/// Loaded from "ScriptableData/Global Data" on first use and kept for the run.
class GlobalData : public Asset {
public:
    static constexpr const char* ResourcePath = "ScriptableData/Global Data";
    static constexpr const char* ApplicationVersion = "1.0.0";

    /// Throws when the file is missing.
    static GlobalData& Instance();

    static const std::string& BuildNumber() { return Instance().buildNumber; }
    /// "1.0.0 (42)": the application's version and the catalogue's build number.
    static std::string BuildVersion();
    void SetBuildNumber(std::string version) { buildNumber = std::move(version); }
    static int NumberOfSets() { return static_cast<int>(Instance().sets.size()); }
    /// Throws for an index outside the sets.
    static CardSet& GetSet(int setIndex);
    static const std::vector<CardSet*>& Sets() { return Instance().sets; }
    static const CardSetGraphics& GetGameGraphic(int setIndex);
    static const CardRarityData* PromoCardRarity() { return Instance().promoCardRarity; }
    static const CardRarityData* CommonCardRarity() { return Instance().commonCardRarity; }

    /// The three-card game's pool and the pool's exclusive (shiny) cards.
    struct ThreeCardGameCards {
        std::vector<CardData*> cards;
        std::set<const CardData*> exclusive;
    };
    /// The cards the three-card game may deal, from every pool the player has opened (the current set up to its
    /// current pool): each pool's commons, its earlier hits and, but for the current pool, its hits, each hit in the
    /// stage of its evolution that the player is still upgrading (one maxed out is left out), and the pool's offered
    /// shinies. Without repeats, in pool order.
    static ThreeCardGameCards GetThreeCardGameCards();

    void Fields(Archive& archive) override;

private:
    std::string buildNumber;
    std::vector<CardSet*> sets;
    CardRarityData* promoCardRarity = nullptr;
    CardRarityData* commonCardRarity = nullptr;
};
