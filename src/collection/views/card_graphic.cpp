/*
 * Turns a card's data into a material and a set of shader values for its 3D face. SetGraphic is
 * the full redraw: it picks the material, writes art, colour, crop and frame into the property
 * setters, respawns the parallax layer and applies everything at the end. The order inside it
 * matters, because later steps overwrite or read what earlier ones wrote. SetBlackAndWhite and
 * SetFilterColor change one value and apply it without a redraw.
 */
#include "collection/views/card_graphic.h"

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_prop_setters.h"
#include "core/services/caches/sprite_loader.h"
#include "core/services/random/random.h"
#include "engine/render/material.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

void CardGraphic::SetGraphic() {
    // Looked up once and then kept. The builders add the "Face" renderer before the others, so it
    // is the first one to be found.
    if (!rend) rend = GetObject().GetInChildren<MeshRenderer>(true);
    if (!cardData || !rend || !cardMatPropSetter) return;
    const CardData& card = *cardData;
    ChooseMaterial(card);
    WriteCard(card);
    // The factor is the share of brightness that is kept: at 0.6 a channel of 1.0 becomes 0.6, so
    // a lower value gives a darker rim.
    if (cardOutlineMatPropSetter) cardOutlineMatPropSetter->Color.SetValue(card.CardColor() * outlineDarkness);
    // Has to follow ChooseMaterial and WriteCard, since it replaces the material and the card
    // colour they set. White leaves the art untinted.
    if (card.IsEvolution()) {
        rend->material = CardMaterials::Get(card.rarity ? card.rarity->evolutionMaterial : "");
        cardMatPropSetter->Color.SetValue(glm::vec4(1));
        SpriteLoader::AssignPreloadedTexture(&cardMatPropSetter->OverlayNormal, card.overlaySpriteReference);
    }
    // Reads back the texture assigned just above, so the layer stays hidden when the evolved
    // card's picture is not there.
    if (overlayRenderer)
        overlayRenderer->GetObject().SetActive(card.IsEvolution() && state == State::Completed &&
                                               cardMatPropSetter->OverlayNormal.Value() != nullptr);
    WriteLayout();
    // A view drawn again, or drawn with another card, never keeps the layer of before.
    if (parallax3D) Destroy(*parallax3D);
    // Emptied here because the next line may spawn nothing, and the reference must not go on
    // naming the destroyed layer.
    parallax3D = {};
    if (state == State::Completed && card.IsParallax3D()) SpawnParallax(card);
    // Comes last because SpawnParallax also writes a value, the background texture, into the same
    // setter.
    cardMatPropSetter->Apply();
    if (cardOutlineMatPropSetter) cardOutlineMatPropSetter->Apply();
}

void CardGraphic::ChooseMaterial(const CardData& card) {
    const CardRarityData* rarity = card.rarity;
    std::string_view shader = rarity ? std::string_view(rarity->defaultMaterial) : "";
    if (rarity && card.IsShiny()) shader = rarity->shinyMaterial;
    // Tested after shiny, so it wins for a card that is both, but only in the Completed state;
    // otherwise such a card keeps its shiny material. With no rarity the name stays empty and the
    // plain card material is used.
    if (rarity && card.IsParallax3D() && state == State::Completed) shader = rarity->parallax3DMaterial;
    rend->material = CardMaterials::Get(shader);
}

void CardGraphic::WriteCard(const CardData& card) {
    CardMatPropSetter& writer = *cardMatPropSetter;
    writer.BlackAndWhite.SetValue(blackAndWhite);
    writer.FilterColor.SetValue(glm::vec4(1));
    SpriteLoader::AssignPreloadedTexture(&writer.MainTex, card.cardSpriteReference);
    writer.Color.SetValue(card.CardColor());
    writer.ShinyValue1.SetValue(card.shinyValue1);
    writer.ShinyValue2.SetValue(card.shinyValue2);
    // Drawn afresh on each redraw, so two copies of one card do not show the same foil phase.
    writer.HoloOffset.SetValue(Random::Range(0.f, 1.f));
}

void CardGraphic::WriteLayout() {
    CardMatPropSetter& writer = *cardMatPropSetter;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const bool quarter = state == State::PartialFull || state == State::PartialJoined;
    // Scale in the first two numbers, offset in the last two: column 1, row 0 gives (0.5, 0.5,
    // 0.5, 0), the bottom right quarter of the art.
    writer.TilingAndOffset.SetValue(quarter ? glm::vec4(0.5f, 0.5f, 0.5f * fx, 0.5f * fy) : glm::vec4(1, 1, 0, 0));
    // Mirrors one frame picture to suit all four corners. Column 0 gives scale 1 and offset 0;
    // column 1 gives scale -1 and offset 1, so u becomes 1 - u.
    writer.TemplateTextureSt.SetValue(quarter ? glm::vec4(1 - 2 * fx, 1 - 2 * fy, fx, fy) : glm::vec4(1, 1, 0, 0));
    // CompletedNoLayout matches neither case below, so it draws the whole art with this full
    // template.
    const AssetReference* frame = &cardTemplateFull;
    if (state == State::PartialJoined) frame = &cardTemplateJoin;
    if (state == State::Completed) {
        frame = &cardTemplateCompleted;
        // Each rarity wears a frame of its own where it has one.
        if (cardData->rarity && cardData->rarity->borderTexture.IsSet()) frame = &cardData->rarity->borderTexture;
        if (cardOutlineMatPropSetter) cardOutlineMatPropSetter->GetObject().SetActive(false);
    }
    if (auto texture = CardMaterials::TextureOf(*frame)) writer.TemplateTexture.SetValue(std::move(texture));
}

void CardGraphic::SpawnParallax(const CardData& card) {
    // Written before the layer is looked up, so the face gets its background even when no layer
    // can be spawned.
    SpriteLoader::AssignPreloadedTexture(&cardMatPropSetter->BackgroundTex, card.parallaxBackgroundSprite);
    const Sprite* layer =
        card.parallax3DSprite.IsSet() ? SpriteLoader::GetCachedSprite(card.parallax3DSprite) : nullptr;
    if (!layer) return;
    Object& spawned = GetObject().AddChild("Parallax 3D");
    spawned.transform.SetLocalPosition(parallaxPosition);
    auto& renderer = spawned.Add<MeshRenderer>();
    renderer.mesh = CardMaterials::LayerMesh();
    renderer.material = CardMaterials::Layer();
    renderer.castsShadows = false;
    renderer.properties.SetTexture("_OverlayNormal", layer->SharedTexture());
    // The layer is not among the setter's renderers, so it needs the grey-out written to its own
    // block, here and again in SetBlackAndWhite.
    renderer.properties.SetFloat("_BlackAndWhite", blackAndWhite);
    spawned.SetActive(true);
    parallax3D = spawned;
}

void CardGraphic::SetBlackAndWhite() {
    if (!cardMatPropSetter) return;
    cardMatPropSetter->BlackAndWhite.SetValue(blackAndWhite);
    cardMatPropSetter->Apply();
    if (parallax3D)
        if (auto* renderer = parallax3D->Get<MeshRenderer>())
            renderer->properties.SetFloat("_BlackAndWhite", blackAndWhite);
}

// The tint lasts until the next SetGraphic, which writes white again.
void CardGraphic::SetFilterColor(glm::vec4 color) {
    if (!cardMatPropSetter) return;
    cardMatPropSetter->FilterColor.SetValue(color);
    cardMatPropSetter->Apply();
}
