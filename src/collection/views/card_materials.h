#pragma once

#include <memory>
#include <string_view>

class Material;
class Mesh;
class Texture;
struct AssetReference;

/// The shared materials and meshes that every card view draws with. A material is named by its shader ("card",
/// "card:SHINY"), made once for the shader library in use and shared by every card, which then differ only by
/// their property blocks. Needs the renderer's context, as shaders do.
namespace CardMaterials {

/// The face material of that shader; an empty name is the plain "card".
std::shared_ptr<const Material> Get(std::string_view shader);
/// The material of a card's cut-out layers (an evolved creature, a parallax creature): blended, unculled.
std::shared_ptr<const Material> Layer();
/// The flat, unlit material of a card's outline and rim.
std::shared_ptr<const Material> Flat();

/// The material of a flat card on a canvas, drawn as the canvas draws its images.
std::shared_ptr<const Material> Preview();

/// The card itself, 6.3 x 8.8 units: face, back and rim.
std::shared_ptr<const Mesh> CardMesh();
/// One quarter of the card, for the jigsaw.
std::shared_ptr<const Mesh> QuarterMesh();
/// A cut-out layer: the card grown by the art's bleed on every side.
std::shared_ptr<const Mesh> LayerMesh();

/// The texture of a picture outside the card-set art (a frame, a badge); null, with an error, when it is missing.
std::shared_ptr<const Texture> TextureOf(const AssetReference& reference);

/// Forgets what was made (a test that starts a new renderer).
void Reset();

}  // namespace CardMaterials
