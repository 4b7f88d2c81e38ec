/*
 * Passes an extra card's texture, colour and tiling to the material writer, then applies them
 * together.
 */
#include "collection/extra_cards/extra_card_graphic.h"

#include "collection/extra_cards/extra_card_data.h"
#include "collection/views/card_prop_setters.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"

namespace ExtraCards {

void ExtraCardGraphic::Setup(const Data::ExtraCardData* data) {
    if (!data) return;
    if (!_rend) _rend = GetObject().GetInChildren<MeshRenderer>(true);
    // The card is recorded only past this test, so CardData keeps returning the previous card when
    // the new one has no art.
    if (!data->cardSpriteReference.IsSet() || !cardMatPropSetter) return;
    _cardData = data;
    CardMatPropSetter& writer = *cardMatPropSetter;
    SpriteLoader::AssignPreloadedTexture(&writer.MainTex, data->cardSpriteReference);
    writer.Color.SetValue(data->CardColor());
    // A scale of 1 and an offset of 0 on both axes show the whole texture.
    writer.TilingAndOffset.SetValue({1, 1, 0, 0});
    writer.TemplateTextureSt.SetValue({1, 1, 0, 0});
    writer.Apply();
}

}  // namespace ExtraCards
