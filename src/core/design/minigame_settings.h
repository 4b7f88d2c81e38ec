#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "core/design/game_settings.h"

/// The eight mini-games' settings. Each level record's numbers mean what its game makes of them.

struct SortLevel {
    int32_t numberOfStacks = 0, numberOfCardStacks = 0, cardsPerStack = 0;
    void Fields(Archive& archive);
};
class SortSettings : public MiniGameSettings<SortLevel> {};

struct JigsawLevel {
    int32_t numberOfCards = 0;
    void Fields(Archive& archive) { archive("numberOfCards", numberOfCards); }
};
class JigsawSettings : public MiniGameSettings<JigsawLevel> {};

struct CouplesLevel {
    int32_t numberOfCouples = 0;
    void Fields(Archive& archive) { archive("numberOfCouples", numberOfCouples); }
};
class MemorySettings : public MiniGameSettings<CouplesLevel> {};
class MatchCardsSettings : public MiniGameSettings<CouplesLevel> {};

class MahjongSettings : public MiniGameSettings<CouplesLevel> {
public:
    /// The board layouts, a collection the mahjong game authors.
    Asset* patternCollection = nullptr;
    float cardSpacing = 0.5f;
    float cardVerticalSpacing = 0.5f;
    void Fields(Archive& archive) override;
};

struct CardJamLevel {
    int32_t couplesAmount = 0, columnsAmount = 0;
    int32_t slotsAmount = 1;  // 1 to 10
    glm::vec3 spacing{0.f};
    void Fields(Archive& archive);
};
class CardJamSettings : public MiniGameSettings<CardJamLevel> {
public:
    float slotsSpacing = 0;
    void Fields(Archive& archive) override;
};

struct FindFakeLevel {
    int32_t cardsAmount = 0, duplicates = 0;
    void Fields(Archive& archive);
};
class FindFakeSettings : public MiniGameSettings<FindFakeLevel> {
public:
    float deckSpacing = 0.3f;
    float scanSpacing = 3;
    float showCardDelay = 0.5f;
    void Fields(Archive& archive) override;
};

struct BattleLevel {
    int32_t numberOfCards = 0, numberOfTypes = 0;
    float helpDelay = 0;
    void Fields(Archive& archive);
};
class BattleSettings : public MiniGameSettings<BattleLevel> {
public:
    /// Battle types (authored by the catalogue), in the order they join the game.
    std::vector<Asset*> desiredTypesProgression;

    /// The first max(3, numberOfTypes) types; throws `std::out_of_range` past the progression's end.
    std::vector<Asset*> GetBattleTypes(int numberOfTypes) const;
    /// With more than three types, every type must beat another of the progression; the first that beats none is
    /// logged as an error and fails the check.
    bool ValidateTypesProgression(const std::function<bool(const Asset& type, const Asset& other)>& beats,
                                  const std::function<std::string(const Asset& type)>& nameOf) const;
    void Fields(Archive& archive) override;
};
