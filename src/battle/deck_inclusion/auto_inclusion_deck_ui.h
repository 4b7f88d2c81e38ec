#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class Canvas;
class CanvasGroup;
class CardData;
class CardPreviewUI;
class Label;
class Object;
class ParticleEmitter;

/// The replace-in-deck screen: the revealed card beside the deck card it would replace, their powers and the gain,
/// and two answers. "Yes" puts the new card in the old one's place in the deck and plays the swap; "no thanks"
/// slides both away. Either way the screen resets and then runs the follow-up it was opened with, exactly once.
///
/// Idle (canvas disabled) except between `ShowAutoInclusionUI` and the end of one of its two animations; a running
/// animation is killed by the next one and when the screen is destroyed. `Instance` is the last one created.
class AutoInclusionDeckUI : public Component {
public:
    /// The new card has taken the old card's place on screen (its sound listens).
    static inline Event<> OnCardReplaced;

    float showTime = 0.3f;
    float cardsAnimTime = 0.5f;
    Ref<Button> noThxBtn, yesBtn;
    Ref<Label> powerDiffTxt, newCardRPTxt, oldCardRPTxt;
    Ref<CardPreviewUI> newCard, oldCard;
    Ref<CanvasGroup> uiCG;
    /// The "equipped" tag, which slides out from behind the new card by its pivot.
    Ref<Object> equippedTrans;
    Ref<ParticleEmitter> particles;

    ~AutoInclusionDeckUI() override;
    static AutoInclusionDeckUI* Instance() { return _instance; }

    void ShowAutoInclusionUI(CardData& newCardData, CardData& oldCardData, std::function<void()> nextAction);
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnYes();
    void OnNoThanks();
    void ReplaceAnimation();
    void RefuseAnimation();
    void ResetUI();
    void PlayParticles();
    void Finish();

    static inline AutoInclusionDeckUI* _instance = nullptr;

    Canvas* _canvas = nullptr;
    glm::vec2 _newCardShowPos{0}, _oldCardShowPos{0}, _newCardExtPos{0}, _oldCardExtPos{0};
    glm::vec3 _cardsStartScale{1};
    CardData* _newCardData = nullptr;
    CardData* _oldCardData = nullptr;
    std::function<void()> _nextAction;
    Sequence _sequence;
};
