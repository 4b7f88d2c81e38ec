#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CompletedCard;
class ParticleEmitter;

namespace JigsawGame {

/// The whole card shown over the target once its four pieces are in place. When it starts it draws its card,
/// raises `OnCreated` (the celebration, the countdown's pause and the tutorial hear it) and sets off its confetti,
/// which it leaves where it is. The celebration destroys it.
class JumboCard : public Component {
public:
    static inline Event<JumboCard&> OnCreated;

    CardData* cardData = nullptr;
    Ref<CompletedCard> view;
    Ref<ParticleEmitter> confettiVFX;

protected:
    void Start() override;
};

}  // namespace JigsawGame
