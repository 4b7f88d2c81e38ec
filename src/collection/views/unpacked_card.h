#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class CardRarityData;
class CompletedCard;
class Object;
class ParticleEmitter;
class UnpackedCardUI;

/// One revealed card of a pack, or the stage card of the upgrade presentation: a full card view with the revealed
/// card's overlay and the reveal's particle effects. Write `cardData` and `isDuplicate`, then `Setup`; the card
/// builds itself when it starts, too. It never writes saved data.
class UnpackedCard : public Component {
public:
    CardData* cardData = nullptr;
    /// The collection held the card when the pack was opened.
    bool isDuplicate = false;
    /// The card is in its pack pool's hit list.
    bool isHit = false;

    std::vector<Ref<ParticleEmitter>> whiteGlowOverlayVFX;
    Ref<ParticleEmitter> commonCardRevealedVFX, hitCardRevealedVFX;
    std::map<const CardRarityData*, Ref<ParticleEmitter>> cardRevealedOverrideVFX;
    std::map<const CardRarityData*, Ref<Object>> idleParticlesByRarity;

    /// Draws the full card with the player's upgrade count and initialises the overlay; nothing without a card.
    void Setup();
    /// The overlay's reveal; a new card also starts its idle particles and, 0.25 s later, its reveal particles.
    void ShowAnimations(bool isLastCard);
    void SetIdleParticles(bool active);
    void SetWhiteGlowOverlay(bool visible);
    void CardRevealedParticles();
    /// Circles the face 7 degrees off centre, once every 4 s, for ever.
    void DoIdleRotation();

    CompletedCard* Card() const { return _cardCompletedGraphic.Get(); }
    UnpackedCardUI* UI() const { return _ui.Get(); }

protected:
    /// A card dressed before it first became active is not dressed again: that would cut its reveal short.
    void Start() override {
        if (_shownCard != cardData) Setup();
    }
    void OnDestroy() override;

private:
    Ref<CompletedCard> _cardCompletedGraphic;
    Ref<UnpackedCardUI> _ui;
    Tween _idleRotationTween;
    const CardData* _shownCard = nullptr;
};
