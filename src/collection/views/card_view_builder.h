#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

class CardGraphic;
class CardPackGraphic;
class CardPreviewUI;
class CompletedCard;
class Material;
class Mesh;
class Object;
class SingleCard;
class UnpackedCard;

/// Builds the card views' objects, as templates of the features that show cards: a full 3D card, a revealed
/// card with its overlay, a jigsaw quarter and a flat card for canvases. Each is built whole and wakes together, so
/// its components find one another; the caller fills it with a card.
namespace CardViews {

/// A full card, 6.3 x 8.8 units, facing -z: its face, back, rim and outline, the readable face and the upgrade side.
CompletedCard& BuildCompletedCard(Object& parent, std::string name = "Card");
/// A revealed card: a full card with the overlay of badges and banners, and its reveal effects.
UnpackedCard& BuildUnpackedCard(Object& parent, std::string name = "Unpacked Card");
/// A card opened on its own: a full card with the revealed card's overlay, its glow and its sparkles.
SingleCard& BuildSingleCard(Object& parent, std::string name = "Single Card");
/// One quarter of a card for the jigsaw, 3.15 x 4.4 units, with its outline.
CardGraphic& BuildCardQuarter(Object& parent, std::string name = "Quarter");
/// A flat card on a canvas, `height` reference pixels tall, that looks as the 3D one does.
CardPreviewUI& BuildCardPreview(Object& parent, std::string name, glm::vec2 position, float height);

/// What every 3D pack is made of: the pack mesh, whose foil front and back are its two sub-meshes, and their
/// materials. A scene makes them once and shares them among its packs.
struct PackModelParts {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> front;
    std::shared_ptr<Material> back;
};

/// Dresses `pack` as a 3D pack: its front and back and the setter that gives the front a pack's picture.
CardPackGraphic& DressPackModel(Object& pack, const PackModelParts& parts);

}  // namespace CardViews
