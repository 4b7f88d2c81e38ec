/*
 * Assembles the object trees of the card views: the completed card, the unpacked and single cards
 * based on it, the jigsaw quarter, the flat preview and the pack model. The builders create the
 * renderers, give them shared meshes and materials, and wire them into the components that drive
 * them; no card is set here. What differs between two cards goes into property blocks, as the
 * materials are shared. Children are found again by name and by nesting, so the hierarchy built
 * here is relied on by the code that extends it.
 */
#include "collection/views/card_view_builder.h"

#include "collection/upgrades/card_upgrade_ui.h"
#include "collection/views/card_face_view.h"
#include "collection/views/card_graphic.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_prop_setters.h"
#include "collection/views/completed_card.h"
#include "collection/views/completed_card_ui.h"
#include "collection/views/pack_views.h"
#include "collection/views/single_card.h"
#include "collection/views/unpacked_card.h"
#include "collection/views/unpacked_card_ui.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"

namespace CardViews {

namespace {

// The readable face floats a hair over the 3D face, and its 252 x 352 units cover the card's 6.3 x 8.8.
constexpr float FaceScale = 6.3f / 252;
// The viewer is on the -z side, so the face also stands in front of the cut-out overlay, which
// lies at -0.05.
constexpr float FaceLift = -0.07f;

// `subMesh` picks a part of the card mesh: 0 for the face, 1 for the back, 2 for the rim. The
// quads have no such parts and are given -1.
MeshRenderer& Part(Object& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                   std::shared_ptr<const Material> material, int subMesh) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    renderer.subMesh = subMesh;
    return renderer;
}

ParticleEmitter& Effect(Object& parent, std::string name, ParticleSettings settings, glm::vec3 at) {
    Object& holder = parent.AddChild(std::move(name));
    holder.transform.SetLocalPosition(at);
    // Cleared before the emitter is made from these settings, so no effect starts by itself when
    // its view wakes. The settings are a copy, which lets callers pass one preset to several
    // effects.
    settings.playOnAwake = false;
    auto& emitter = holder.Add<ParticleEmitter>(settings, 11);
    emitter.texture = ParticleArt::Sparkle();
    return emitter;
}

void BuildBack(Object& graphic) {
    // Uses the same shared material as the face, so the back's own picture and window must go into
    // this renderer's block; set on the material, they would change every card.
    MeshRenderer& back = Part(graphic, "Back", CardMaterials::CardMesh(), CardMaterials::Get("card"), 1);
    if (auto texture = CardMaterials::TextureOf({"images/frames/card_back"}))
        back.properties.SetTexture("_MainTex", std::move(texture));
    // The back shows the whole picture, not an art window.
    back.properties.SetVector("_Art_Window", {0, 0, 1, 1});
    MeshRenderer& rim = Part(graphic, "Rim", CardMaterials::CardMesh(), CardMaterials::Flat(), 2);
    rim.properties.SetColor("_BaseColor", Kit::Theme::Ink);
}

CardGraphic& BuildGraphic(Object& card) {
    Object& holder = card.AddChild("Graphic");
    MeshRenderer& face = Part(holder, "Face", CardMaterials::CardMesh(), CardMaterials::Get("card"), 0);
    MeshRenderer& overlay = Part(holder, "Overlay", CardMaterials::LayerMesh(), CardMaterials::Layer(), -1);
    overlay.castsShadows = false;
    overlay.GetTransform().SetLocalPosition({0, 0, -0.05f});
    // Stays hidden until CardGraphic::SetGraphic draws an evolved card that has a cut-out picture.
    overlay.GetObject().SetActive(false);
    BuildBack(holder);

    Object& outlineObject = holder.AddChild("Outline");
    outlineObject.transform.SetLocalPosition({0, 0, 0.03f});
    // The rim is a slightly larger card just behind the face. The scale differs by axis to keep
    // the border nearly even: 6.3 * 0.04 / 2 = 0.126 at the sides and 8.8 * 0.03 / 2 = 0.132 at
    // top and bottom.
    outlineObject.transform.SetLocalScale({1.04f, 1.03f, 1});
    MeshRenderer& rim = Part(outlineObject, "Rim", CardMaterials::CardMesh(), CardMaterials::Flat(), 0);
    rim.castsShadows = false;
    auto& outline = outlineObject.Add<CardOutlinePropSetter>();
    outline.renderers = {rim};

    auto& writer = holder.Add<CardMatPropSetter>();
    // One writer serves both renderers, so the grey-out, the tint and the overlay picture reach
    // face and cut-out in a single Apply.
    writer.renderers = {face, overlay};
    auto& graphic = holder.Add<CardGraphic>();
    graphic.cardMatPropSetter = writer;
    graphic.cardOutlineMatPropSetter = outline;
    graphic.overlayRenderer = overlay;
    graphic.cardTemplateFull = {"images/frames/piece_full"};
    graphic.cardTemplateJoin = {"images/frames/piece_join"};
    // Only the fallback: SetGraphic prefers the border of the card's rarity where one is set.
    graphic.cardTemplateCompleted = {"images/frames/frame_common"};
    return graphic;
}

Object& FaceCanvas(Object& card) {
    Object& holder = card.AddChild("Face Canvas");
    holder.transform.MakeRect().sizeDelta = {252, 352};
    holder.transform.SetLocalPosition({0, 0, FaceLift});
    // 6.3 / 252 is 0.025 card units for each face unit, so a height of 352 comes to 8.8.
    holder.transform.SetLocalScale(glm::vec3(FaceScale));
    holder.Add<Canvas>().mode = Canvas::Mode::World;
    return holder;
}

void BuildUpgradeSide(Object& card, CompletedCardUI& face) {
    Object& side = card.AddChild("Upgrade");
    auto& upgrade = side.Add<UpgradeSystem::CardUpgradeUI>();
    Label* power = face.PowerText();
    upgrade.powerTxt = power;
    // The label's parent is the power seal, so the rectangle kept here covers the seal and its
    // number together. With no label it is null, and the evolve icon below is left out as well.
    upgrade.powerRect = power ? power->GetObject().Parent() : nullptr;
    Object& spawn = side.AddChild("ParticlesSpawnPoint");
    spawn.transform.SetLocalPosition({0, 0.6f, -0.8f});
    upgrade.particlesSpawnPoint = spawn;
    ParticleSettings burst = ParticlePresets::SparkleRing();
    // Placed over the power seal: its centre (79, -66) times 0.025 is about (1.97, -1.65).
    upgrade.upgradeParticles = Effect(side, "UpgradeParticles", burst, {1.97f, -1.6f, -0.3f});
    upgrade.evoParticlesIn = Effect(side, "EvolutionParticles", burst, {0, 0, -0.3f});
    upgrade.idleParticles = Effect(side, "IdleParticles", burst, {0, 0, -0.3f});
    if (power) {
        // Two parents up from the number is the face itself, so the icon is a sibling of the seal
        // and does not scale with it. It spans x 84 to 124 and y -48 to -8, across the seal's
        // upper right corner.
        Object& badge = AddRect(*power->GetObject().Parent()->Parent(), "EvolveIcon", {0.5f, 0.5f}, {0.5f, 0.5f},
                                {0.5f, 0.5f}, {104, -28}, {40, 40});
        auto& icon = badge.Add<Image>();
        icon.sprite = Kit::SpriteOf(Kit::Icon::Ascension);
        icon.raycastTarget = false;
        badge.SetActive(false);
        upgrade.evolveIcon = badge;
    }
}

UnpackedCard& BuildUnpacked(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name));
    CompletedCard& card = BuildCompletedCard(root);
    // The path must match the names given in FaceCanvas and BuildFace; renaming either object
    // breaks this lookup and the one in BuildSingle.
    Object& face = *card.GetObject().Find("Face Canvas/Face UI");
    BuildRevealOverlay(face, face.Require<CompletedCardUI>());
    auto& unpacked = root.Add<UnpackedCard>();
    ParticleSettings sparkles = ParticlePresets::SparkleRing();
    unpacked.commonCardRevealedVFX = Effect(root, "RevealedCommon", sparkles, {0, 0, -0.4f});
    unpacked.hitCardRevealedVFX = Effect(root, "RevealedHit", ParticlePresets::Confetti(), {0, -1, -0.4f});
    // Replaces the sparkle that Effect gives each emitter.
    unpacked.hitCardRevealedVFX->texture = ParticleArt::Confetti();
    unpacked.whiteGlowOverlayVFX = {Effect(root, "WhiteGlow", sparkles, {0, 0, -0.5f})};
    return unpacked;
}

SingleCard& BuildSingle(Object& parent, std::string name) {
    Object& root = parent.AddChild(std::move(name));
    CompletedCard& card = BuildCompletedCard(root);
    Object& face = *card.GetObject().Find("Face Canvas/Face UI");
    BuildRevealOverlay(face, face.Require<CompletedCardUI>());
    auto& single = root.Add<SingleCard>();
    ParticleSettings sparkles = ParticlePresets::SparkleRing();
    // At +0.4 the glow lies behind the card, while the two effects below stand in front of it.
    single.glowVFX = Effect(root, "Glow", sparkles, {0, 0, 0.4f});
    single.sparklesVFX = Effect(root, "Sparkles", ParticlePresets::Confetti(), {0, -1, -0.4f});
    single.sparklesVFX->texture = ParticleArt::Confetti();
    single.completedIdleVFX = Effect(root, "Idle", sparkles, {0, 0, -0.4f});
    return single;
}

// A lighter build than the whole card: no back, no readable face and no cut-out overlay.
// CardGraphic finds its overlay reference empty and skips that step.
CardGraphic& BuildQuarter(Object& parent, std::string name) {
    Object& piece = parent.AddChild(std::move(name));
    MeshRenderer& face = Part(piece, "Face", CardMaterials::QuarterMesh(), CardMaterials::Get("card"), -1);
    Object& outlineObject = piece.AddChild("Outline");
    outlineObject.transform.SetLocalPosition({0, 0, 0.02f});
    // Larger factors than the whole card's, because the piece is half as wide and high: 3.15 *
    // 0.06 / 2 = 0.0945 at the sides and 4.4 * 0.045 / 2 = 0.099 at top and bottom.
    outlineObject.transform.SetLocalScale({1.06f, 1.045f, 1});
    MeshRenderer& rim = Part(outlineObject, "Rim", CardMaterials::QuarterMesh(), CardMaterials::Flat(), -1);
    rim.castsShadows = false;
    auto& outline = outlineObject.Add<CardOutlinePropSetter>();
    outline.renderers = {rim};
    auto& writer = piece.Add<CardMatPropSetter>();
    writer.renderers = {face};
    auto& graphic = piece.Add<CardGraphic>();
    graphic.cardMatPropSetter = writer;
    graphic.cardOutlineMatPropSetter = outline;
    graphic.cardTemplateFull = {"images/frames/piece_full"};
    graphic.cardTemplateJoin = {"images/frames/piece_join"};
    graphic.cardTemplateCompleted = {"images/frames/frame_common"};
    // The default state is Completed, which would squeeze the whole card onto the piece. Column
    // and row stay 0, the bottom left quarter, until the caller sets them.
    graphic.state = CardGraphic::State::PartialFull;
    return graphic;
}

CardPreviewUI& BuildPreview(Object& parent, std::string name, glm::vec2 position, float height) {
    Object& root = AddRect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {252, 352});
    // `height` is the wanted height in the parent's units, with the width following: 176 gives a
    // scale of 0.5 and a card of 126 x 176. The layout inside keeps its 252 x 352 units.
    root.transform.SetLocalScale(glm::vec3(height / 352, height / 352, 1));
    Object& art = AddRect(root, "Card Image", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& image = art.Add<Image>();
    // Passed as a bare pointer, so the cache in CardMaterials is what keeps the material alive and
    // must not be reset while a preview still draws.
    image.material = CardMaterials::Preview().get();
    image.raycastTarget = false;
    auto& preview = root.Add<CardPreviewUI>();
    preview.cardImage = image;
    // Added after the art so that the readable face lies on top of it.
    preview.ui = BuildFaceUI(root);
    return preview;
}

}  // namespace

// Each view is built as one build, so its components wake together once they are wired, wherever it is made.
CompletedCard& BuildCompletedCard(Object& parent, std::string name) {
    CompletedCard* built = nullptr;
    // Captures by reference and moves the name out, which works because the function runs once,
    // before Build returns.
    World::Current().Build([&] {
        Object& card = parent.AddChild(std::move(name));
        BuildGraphic(card);
        // The upgrade side needs the finished face, whose power label it looks up, so the face is
        // built before it.
        CompletedCardUI& face = BuildFaceUI(FaceCanvas(card));
        BuildUpgradeSide(card, face);
        built = &card.Add<CompletedCard>();
    });
    return *built;
}

UnpackedCard& BuildUnpackedCard(Object& parent, std::string name) {
    UnpackedCard* built = nullptr;
    World::Current().Build([&] { built = &BuildUnpacked(parent, std::move(name)); });
    return *built;
}

SingleCard& BuildSingleCard(Object& parent, std::string name) {
    SingleCard* built = nullptr;
    World::Current().Build([&] { built = &BuildSingle(parent, std::move(name)); });
    return *built;
}

CardGraphic& BuildCardQuarter(Object& parent, std::string name) {
    CardGraphic* built = nullptr;
    World::Current().Build([&] { built = &BuildQuarter(parent, std::move(name)); });
    return *built;
}

CardPreviewUI& BuildCardPreview(Object& parent, std::string name, glm::vec2 position, float height) {
    CardPreviewUI* built = nullptr;
    World::Current().Build([&] { built = &BuildPreview(parent, std::move(name), position, height); });
    return *built;
}

CardPackGraphic& DressPackModel(Object& pack, const PackModelParts& parts) {
    auto& graphic = pack.Add<CardPackGraphic>();
    auto& front = pack.AddChild("Front").Add<MeshRenderer>();
    front.mesh = parts.mesh;
    front.subMesh = 0;
    front.material = parts.front;
    auto& back = pack.AddChild("Back").Add<MeshRenderer>();
    back.mesh = parts.mesh;
    // Front and back are two parts of one mesh, so they share it and differ only in part and
    // material.
    back.subMesh = 1;
    back.material = parts.back;
    auto& art = pack.Add<TexturePropSetter>();
    // Only the front is listed, so a picture applied through this setter leaves the back as it was
    // made.
    art.renderers.emplace_back(&front);
    graphic.texturePropSetter = &art;
    return graphic;
}

}  // namespace CardViews
