#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CompletedCard;
class ParticleEmitter;
class UnpackedCardUI;

/// The reveal view of a card opened on its own: a full card with the revealed card's overlay, and the glow and
/// sparkles a new card arrives with. It never writes saved data.
class SingleCard : public Component {
public:
    CardData* cardData = nullptr;
    Ref<ParticleEmitter> glowVFX, sparklesVFX, matchedVFX, completedIdleVFX;

    bool IsDuplicate() const { return isDuplicate; }

    /// Draws the card with the player's upgrade count, its shiny badge when it is shiny, and readies the overlay.
    void Setup(CardData& card, bool duplicate);
    void ShowAnimations(bool isLastCard);

protected:
    void OnDestroy() override;

private:
    Ref<CompletedCard> cardCompletedGraphic;
    Ref<UnpackedCardUI> ui;
    bool isDuplicate = false;
};
