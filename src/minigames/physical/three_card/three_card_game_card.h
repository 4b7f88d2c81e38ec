#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class CompletedCard;
class Image;
class LocalizedLabel;
class ParticleEmitter;
class UnpackedCardUI;

namespace ThreeCardGame {

/// One card of the three-card game. Its object lies flat: the local rotation (0, 0, 0) is face up, (0, 0, 180) face
/// down; its readable face shows only while it looks up, so nothing reads through the back. The prize wears the NEW
/// badge and a caption (the best reward, or the exclusive one for a shiny); a decoy slides in the duplicate banner.
/// A release over it asks the game to resolve the pick, only while it is interactable. Each animation kills the one
/// before; all die with the card.
class ThreeCardGameCard : public Component {
public:
    static inline Event<> OnCardPlaced;

    Ref<CompletedCard> view;
    Ref<UnpackedCardUI> ui;
    Ref<Image> newBadge;
    Ref<LocalizedLabel> bestRewardText;
    /// Covers the face in white as the card lifts to be revealed, and drains away.
    Ref<Image> whiteMaskImage;
    Ref<ParticleEmitter> glowVFX, sparklesVFX, completedIdleVFX, interactableVFX;
    LocalizedString bestRewardString{"MiniGames", "three-card-best-reward"};
    LocalizedString exclusiveRewardString{"MiniGames", "three-card-exclusive-reward"};

    CardData* Data() const { return _cardData; }
    bool IsNew() const { return _isNew; }
    bool IsExclusive() const { return _isExclusive; }
    bool Interactable() const { return _interactable; }

    void Setup(CardData& card, bool isNew, bool isExclusive);
    void SetInteractable(bool interactable);

    /// Pops in after `delay`; the prize then shows its badge and caption, a decoy its duplicate banner.
    Tween SpawnCardAnimation(float delay);
    /// One jump to `position`; raises `OnCardPlaced` as it lands.
    Tween Jump(glm::vec3 position, float power, float duration, float delay);
    /// Turns face down after `delay`, hiding its badges.
    void Hide(float delay);
    /// Lifts, flashes white, jumps to `position` turned to `euler`, plays the reveal effects and then `revealed`. Held
    /// up to the camera, it casts no shadow: from there its shadow would fall as a dark block far across the table.
    void Reveal(glm::vec3 position, glm::vec3 euler, std::function<void()> revealed);
    void OnClickUp();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void NewBadgeAnimation();
    void BestRewardTextAnimation();
    void ShowAnimations();
    void HideBadges();
    void CastShadows(bool cast);

    CardData* _cardData = nullptr;
    bool _isNew = false;
    bool _isExclusive = false;
    bool _interactable = false;
    Tween _sequence;
};

}  // namespace ThreeCardGame
