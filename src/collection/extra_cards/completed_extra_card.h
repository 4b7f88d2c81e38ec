#pragma once

#include <map>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ParticleEmitter;

namespace ExtraCards {

class CompletedExtraCardUI;
class ExtraCardGraphic;

namespace Data {
class ExtraCardData;
}

/// The 3D extra card a pack opening shows: its face and art, and the effect it plays when it is revealed.
class CompletedExtraCard : public Component {
public:
    /// The opening's extra-card reveal raises it with the card it brings to the front, after the card's effect.
    static inline Event<CompletedExtraCard&> OnCardRevealed;

    Data::ExtraCardData* cardData = nullptr;
    std::map<const Data::ExtraCardData*, Ref<ParticleEmitter>> vfxDictionary;
    Ref<CompletedExtraCardUI> ui;
    Ref<ExtraCardGraphic> graphic;

    Data::ExtraCardData* CardData() const { return cardData; }

    /// Shows the card and waits for the next reveal to play its effect; nothing for none.
    void SetData(Data::ExtraCardData* data);
    /// Plays this card's own effect, once: a pack holds at most one extra card.
    void PlayVfx(CompletedExtraCard& revealed);

protected:
    void OnDestroy() override { OnCardRevealed.Remove(this, &CompletedExtraCard::PlayVfx); }
};

}  // namespace ExtraCards
