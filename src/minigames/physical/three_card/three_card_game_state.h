#pragma once

#include <functional>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "core/states/game_state.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class Object;
namespace ThreeCardGame {
class ThreeCardGameCard;
}

/// The prize game after a won trophy-road match. The prize (a card the player does not own yet, chosen in advance by
/// `GetCard` so that the match could show it) is dealt face up between two decoys; the three turn, gather, are
/// shuffled and dealt back, and the player taps one. What the tap wins is rolled, not read from the tapped place:
/// when the roll and the tapped card disagree, the tapped card trades contents with another face-down card first, so
/// the reveal always shows the roll. A win adds the prize to the collection; a miss reveals a decoy (upgraded as a
/// duplicate when it still can be) and offers one more pick for a rewarded video. Each pick is likelier than the
/// last, and the third always wins.
///
/// The decoys are pool cards the player owns, never the prize; a pool short of owned cards lends its other cards.
/// The game ends once, whichever way it ends (a win, a declined or failed video, no video to offer), and goes home
/// through a fade, or through the deck offer when a new card waits. The prize lives in memory only, until a game
/// ends. A scene singleton: a second copy destroys its object with a warning.
class ThreeCardGameState final : public GameState {
public:
    static constexpr int CardsAmount = 3;
    static constexpr glm::vec2 CardSize{6.3f, 8.8f};

    static inline Event<> OnCardsShuffle;
    static inline Event<> OnReadyToChoose;
    static inline Event<> OnCardSelected;
    /// The tapped card is shown: whether it is the prize, and its card.
    static inline Event<bool, CardData&> OnCardRevealed;
    static inline Event<> OnAskRetry;
    static inline Event<> OnAutoInclusionInDeck;

    float cardSpacing = 0.5f;
    float spawnCardsDelay = 1;
    float lookCardsTime = 1.5f;
    int shufflesCount = 3;
    float shuffleScale = 1.5f;
    float shuffleTime = 0.5f;
    /// Builds one card under the state's object; the deal names, places and fills it.
    std::function<ThreeCardGame::ThreeCardGameCard&(Object& parent)> cardPrefab;
    /// The middle of the row.
    Ref<Object> spawnPlaceholder;
    /// Where the face-down cards gather to be shuffled.
    Ref<Object> shufflePlaceholder;
    /// Where the prize is first shown, and where a picked card is revealed (position and rotation).
    Ref<Object> cardRevealPlaceholder;

    ~ThreeCardGameState() override { Release(); }
    static ThreeCardGameState* Instance() { return _instance; }

    /// The prize the next game offers: the one chosen before while the player still lacks it, else a new draw among
    /// the pool's cards the player lacks; with none left, the one chosen before, or any pool card. Null only for an
    /// empty pool.
    CardData* GetCard();
    CardData* Prize() const { return _newCardData; }
    const std::vector<Ref<ThreeCardGame::ThreeCardGameCard>>& Cards() const { return _cards; }
    int Guesses() const { return _guesses; }
    /// The chance that the next pick wins, from the picks made and the trophy-road wins.
    float GuessProbability() const;
    /// The x of row place `index`, the row centred on `centreX`.
    static float RowX(int index, float centreX, float spacing);

    void Init() override;
    void Dispose() override;
    /// Resolves a pick. A card that is not interactable is ignored by the card itself.
    void OnClick(ThreeCardGame::ThreeCardGameCard& card);
    void ShowRewardedVideo();
    /// Ends the game once: leaves through the deck offer or a fade to the home shop.
    void EndGame();
    static void GoToNextState();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine Introduction();
    Routine WaitForClickOrAutoContinue(float initialDelay, float autoSkipTime, std::function<void()> callback);
    /// Deals the row and returns every card's entrance.
    std::vector<Tween> Deal();
    ThreeCardGame::ThreeCardGameCard& Spawn(CardData& card, int index, bool isNew);
    std::vector<CardData*> Decoys() const;
    float TurnAndGather();
    float Shuffle();
    float DealBack();
    void ShuffleContents();
    void SetInteractable(bool interactable);
    void Reveal(ThreeCardGame::ThreeCardGameCard& card);
    void OnRevealed(ThreeCardGame::ThreeCardGameCard& card);
    void AskRetry();
    void OnRewardedVideo(bool success);
    void DestroyCards();
    glm::vec3 RowPosition(int index) const;
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline ThreeCardGameState* _instance = nullptr;

    std::vector<CardData*> _allCards;
    std::set<const CardData*> _exclusiveCards;
    std::vector<Ref<ThreeCardGame::ThreeCardGameCard>> _cards;
    /// Each dealt card's place in the row (0 left, 1 middle, 2 right).
    std::vector<int> _places;
    Ref<ThreeCardGame::ThreeCardGameCard> _clickedCard;
    CardData* _newCardData = nullptr;
    int _guesses = 0;
    bool _offeringRetry = false;
    bool _ended = false;
};
