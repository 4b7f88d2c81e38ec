#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "core/services/random/random.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/framework/level_game_state.h"

class CardData;
class GridPatternCollection;
class Transform;
namespace MahjongGame {
class MahjongGameCard;
}

/// The triple-mahjong level game. Three copies of each picked card lie face up in a layered heap built from an
/// authored pattern; a card is free when nothing lies in the 3 x 3 block of cells above it. The player taps free
/// cards: three of one card fly together, burst and pay a prize step each; tapping a covered card, or a free card
/// that differs from the picks, drops the picks. The last triple ends the level 2 s later. A scene singleton.
///
/// The heap is dealt by peeling the pattern from the top one kind at a time, so the triples can always be matched in
/// dealing order. A kind that finds no place makes the deal start again, a bounded number of times; after that the
/// level counts only the kinds that were placed, so it can always be won. With no authored pattern of the dealt size
/// it logs an error and lays the cards in one flat layer.
class MahjongGameState final : public LevelGameState {
public:
    static constexpr int CoupleSize = 3;
    /// How often a deal that left a kind out is tried again before the level makes do with what was placed.
    static constexpr int MaxDeals = 12;

    static inline Event<> OnCardSelected;
    static inline Event<> OnCardsDeselected;
    static inline Event<> OnMatch;
    /// The last triple has been matched; raised before that match's `OnMatch`.
    static inline Event<> OnGameEnd;

    /// Orders keys by their natural order and never reports them equal: a tie goes either way at random, so a list
    /// kept sorted by it places each new equal key before or after those already there. Only ever used for the
    /// binary search of a sorted insertion: a sort algorithm needs a consistent order, which this is not.
    template <typename TKey>
    struct DuplicateKeyComparer {
        int operator()(const TKey& x, const TKey& y) const {
            if (x < y) return -1;
            if (y < x) return 1;
            return Random::Value() < 0.5f ? 1 : -1;
        }
    };

    /// One cell of the heap and what lies on it.
    struct Card {
        GridCell logicPosition;
        glm::vec3 graphicPosition{0.f};
        CardData* cardData = nullptr;
        Ref<MahjongGame::MahjongGameCard> mahjongCard;
    };

    GridPatternCollection* patternCollection = nullptr;
    /// Builds one card under the table; the deal names, places and sets it up.
    std::function<MahjongGame::MahjongGameCard&(Object& parent)> mahjongCardPrefab;
    float cardSpacing = 0.5f;
    float cardVerticalSpacing = 0.5f;
    /// Each layer lies this much further along world forward than the one below, so the edges beneath show.
    float layerForwardShift = 0.4f;
    /// A flat fallback grid is at most this many cards wide.
    int maxColumns = 5;
    /// The camera pose of the state, moved at the deal so the heap fills the screen between the HUD and the banner.
    Ref<Object> cameraPose;
    glm::vec3 cameraOffset{0, 104, -30};
    float screenShare = 0.6f;

    ~MahjongGameState() override { Release(); }
    static MahjongGameState* Instance() { return _instance; }

    int couplesCount = 0;
    /// The cards still on the table, in the order they were dealt into it.
    std::vector<Card> cards;

    void Init() override;
    void Dispose() override;
    void StartGame();
    /// Deals the kinds onto the positions (logic and world, in the same order) and returns how many were placed.
    int GenerateLevel(const std::vector<CardData*>& cardDataList, const std::vector<GridCell>& cardLogicPositions,
                      const std::vector<glm::vec3>& cardGraphicPositions);
    bool FreeCard(GridCell logicPosition) const;
    bool HasCard(GridCell pos, int offX, int offZ) const;
    int NumberOfCardsUnder(GridCell logicPosition);
    void UpdateFreeCards(bool immediate);
    void ClickCard(MahjongGame::MahjongGameCard& card);
    /// The free card of the kind with the most free cards that is not picked yet; none when there is none.
    Transform* GetHintMove() const;
    const std::vector<Ref<MahjongGame::MahjongGameCard>>& SelectedCards() const { return _selectedCards; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void ClearLevel() override;

private:
    Routine CO_WaitForLastCardAnimation(std::vector<Ref<MahjongGame::MahjongGameCard>> selCards);
    /// Deals until every kind is placed or the deals run out, onto a flat layer when the heap takes none; returns
    /// the layout's world positions.
    std::vector<glm::vec3> Deal(const std::vector<CardData*>& kinds, GridPatternData& grid);
    void SpawnCards();
    void DropPicks();
    void Match();
    void MatchFreeTriple();
    const Card* Find(GridCell pos) const;
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline MahjongGameState* _instance = nullptr;
    std::vector<Ref<MahjongGame::MahjongGameCard>> _selectedCards;
};
