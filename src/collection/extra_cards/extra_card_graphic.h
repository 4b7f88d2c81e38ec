#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardMatPropSetter;
class MeshRenderer;

namespace ExtraCards {

namespace Data {
class ExtraCardData;
}

/// Draws an extra card's art and colour on its 3D face through the card writer, whole, with its frame as authored.
class ExtraCardGraphic : public Component {
public:
    Ref<CardMatPropSetter> cardMatPropSetter;

    /// Nothing without a card, or for a card without art: the writer is then left as it was.
    void Setup(const Data::ExtraCardData* data);
    const Data::ExtraCardData* CardData() const { return _cardData; }

private:
    Ref<MeshRenderer> _rend;
    const Data::ExtraCardData* _cardData = nullptr;
};

}  // namespace ExtraCards
