#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardRarityData;
class Object;
class UnpackCardSpawner;
class UnpackRevealGameVFX;
class UnpackedCard;

/// The second half of opening a pack: the player swipes the pack's cards off the stack one by one. A card that is
/// no new hit shows its face at once (a duplicate Common shows its coin, an upgradable duplicate plays its upgrade
/// first); a new hit lies face down until a tap spins it over, longer the rarer it is, and bursts. After the last
/// card it plays the map's hit animation, may grant easy battles, commits the pack and its experience in one frame
/// and hands over to the post-pack flow. A scene singleton (`Instance`), enabled only while cards are being
/// revealed; it owns the placeholder a bought pack flies to.
///
/// Nothing reaches the save before the commit, so a kill at any earlier frame reopens the same pack and pays
/// nothing twice: the Commons' coins are shown as they come but credited with the commit.
class UnpackRevealGame : public Component {
public:
    enum class Phase { Waiting, SwipeCard, RevealHitCard };

    static inline Event<UnpackedCard&> OnCardRevealed;
    static inline Event<UnpackedCard&> OnHitCard;
    static inline Event<Phase> OnPhaseChanged;
    static inline Event<> OnHitCardTap;
    static inline Event<> OnHitCardRevealVfx;
    static inline Event<UnpackedCard&> OnCardSwiped;
    /// The last card has left, before the pack is committed.
    static inline Event<> OnCompleted;

    float canSwipeDefaultDelay = 1;
    float canSwipeDuplicateDelay = 1;
    float canSwipeHitDelay = 1;
    /// Per-rarity factor of the default and hit waits; 1 for a rarity without entry.
    std::map<const CardRarityData*, float> canSwipeDelayMultipliers;
    /// Horizontal drag, as a share of the screen width, that completes a swipe.
    float swipeLength = 0.15f;
    Ref<UnpackCardSpawner> spawner;
    /// New cards must leave to the right and duplicates to the left.
    bool correctSwipeOnly = false;
    /// Where a bought pack lands.
    Ref<Object> unpackPlaceholder;

    ~UnpackRevealGame() override { Release(); }
    static UnpackRevealGame* Instance() { return _instance; }

    UnpackRevealGameVFX* VFX() const { return _vfx.Get(); }
    Phase CurrentPhase() const { return _phase; }
    UnpackedCard* CurrentCard() const { return _currentCard.Get(); }
    int CurrentCardIndex() const { return _currentCardIdx; }
    bool IsSwiping() const { return _isSwiping; }

    void SetPhase(Phase phase);
    /// The hit spin of a rarity: (seconds, degrees about the card's up axis), an odd number of half turns.
    static std::pair<float, float> GetRotationAnimation(const CardRarityData* rarity);
    static glm::vec2 GetNormalizedMousePosition();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    void OnExtraCardsRevealEnd();
    void OnCurrentCardChanged();
    void HandleCommon(UnpackedCard& card);
    Routine WaitRevealAnimation();
    void StartSwipe();
    void Swipe();
    void EndSwipe();
    void Accept(float m);
    void RevealHitCard();
    void CheckIfGameEnded();
    Routine EndGame();
    void Commit(int commonDuplicates);
    bool IsLastCard() const;
    void Release();

    static inline UnpackRevealGame* _instance = nullptr;

    Ref<UnpackRevealGameVFX> _vfx;
    Ref<UnpackedCard> _currentCard;
    int _currentCardIdx = 0;
    glm::vec3 _currentCardPos{0};
    float _startingX = 0;
    Sequence _anim;
    Phase _phase = Phase::Waiting;
    bool _isSwiping = false;
};
