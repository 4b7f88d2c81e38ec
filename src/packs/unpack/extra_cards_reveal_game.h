#pragma once

#include <glm/glm.hpp>

#include "collection/extra_cards/completed_extra_card.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class UnpackCardSpawner;

/// The first half of opening a pack: the pack's extra cards, which stand in front, are shown and swiped off one by
/// one; each shows its effect as it comes up. Once the last has gone it raises `OnExtraCardsRevealEnd` and applies
/// every effect, and in that same frame the pack forgets its extra cards, so a restart neither loses nor repeats
/// them. Without extra cards it hands over as soon as the cards arrive. Enabled only while it runs.
class ExtraCardsRevealGame : public Component {
public:
    enum class Phase { Waiting, SwipeCard };

    static inline Event<> OnExtraCardsRevealEnd;
    static inline Event<ExtraCards::CompletedExtraCard&> OnCardSwiped;
    /// The view's own reveal notice, under the name the pack opening's listeners know it by.
    static inline Event<ExtraCards::CompletedExtraCard&>& OnCardRevealed =
        ExtraCards::CompletedExtraCard::OnCardRevealed;

    float swipeLength = 0.15f;
    /// Extra cards may only leave to the left.
    bool correctSwipeOnly = false;
    Ref<UnpackCardSpawner> spawner;

    ~ExtraCardsRevealGame() override { Release(); }

    /// Starts at the first extra card, without testing that there is one.
    void StartGame();
    Phase CurrentPhase() const { return _phase; }
    bool IsSwiping() const { return _isSwiping; }
    static glm::vec2 NormalizedMousePosition();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    void OnCardsArrived();
    void OnCurrentCardChanged();
    void Swipe();
    void EndSwipe();
    void Accept(float m);
    void CheckIfGameEnded();
    int Count() const;
    void Release();

    Phase _phase = Phase::Waiting;
    bool _isSwiping = false;
    float _startingX = 0;
    Sequence _anim;
    int _currentCardIdx = 0;
    Ref<ExtraCards::CompletedExtraCard> _currentCard;
    glm::vec3 _currentCardPos{0};
};
