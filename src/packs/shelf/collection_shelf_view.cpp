/*
 * Builds the shelf's furniture, its places, its camera pose and the state that runs them, and
 * returns the marks the promo box uses. The parts hang under one root at Centre, mostly in
 * coordinates local to it, with the viewer on the negative z side. Places and locked looks are
 * appended to the state in the order of a set's cards and gadgets. The state arranges itself from
 * those lists when it wakes, so they must be filled before that.
 */
#include "packs/shelf/collection_shelf_view.h"

#include <memory>
#include <string>

#include "collection/views/card_view_builder.h"
#include "collection/views/single_card.h"
#include "core/camera/virtual_camera.h"
#include "core/services/device/horizontal_fov.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "packs/collections/collection_progress_bar_ui.h"
#include "packs/shelf/collection_shelf_state.h"
#include "packs/shelf/wall_graphic.h"
#include "ui/kit/anchor.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"

namespace {

using Kit::Theme::Hex;
constexpr glm::vec3 Centre{1500, 0, 0};
// Cards or gadgets of a set beyond these counts get no place. The card grid below has two rows of
// three, so a larger count also needs a new row rule.
constexpr int PromoPlaces = 6, GadgetPlaces = 3;

using Props::Lit;

using Props::Piece;

/// A padlock drawn on a locked place, on a small canvas in the world.
void LockMark(Object& look) {
    Object& sign = look.AddChild("Lock");
    auto& canvas = sign.Add<Canvas>();
    canvas.mode = Canvas::Mode::World;
    sign.transform.MakeRect().sizeDelta = {200, 200};
    sign.transform.SetLocalPosition({0, 0, -0.2f});
    // The 200-unit canvas becomes 2.4 world units wide (200 * 0.012), and the 180-unit icon about
    // 2.16.
    sign.transform.SetLocalScale(glm::vec3(0.012f));
    Kit::IconImage(sign, Kit::Icon::Lock, Anchor::Centre, 180);
}

// Serves as the state's singleCardPrefab. The view comes back without a card, so the caller still
// has to call Setup.
SingleCard& PromoCardView(Object& parent) {
    Object& holder = parent.AddChild("Promo Card");
    CardViews::BuildCompletedCard(holder);
    return holder.Add<SingleCard>();
}

}  // namespace

CollectionShelfMarks BuildCollectionShelf(Scene& scene) {
    // One box mesh serves the walls, boards and pedestals; each piece gets its size from its
    // scale.
    const auto cube = std::make_shared<const Mesh>(MeshBuilder::Box());
    const auto card = std::make_shared<const Mesh>(MeshBuilder::Card());
    const auto wood = Lit(Kit::Theme::Wood, 0.3f), woodShade = Lit(Kit::Theme::WoodShade, 0.2f);
    const auto locked = Lit(Hex(0x2A1A55), 0.3f), frame = Lit(Kit::Theme::Gold, 0.7f);
    const auto pedestal = Lit(Hex(0xF3DDB4), 0.3f);

    Object& root = scene.CreateObject("Collection Shelf");
    root.transform.SetPosition(Centre);
    MeshRenderer& wall = Piece(root, "Wall", cube, Lit(Kit::Theme::Night, 0.05f), {0, 18, 6}, {90, 70, 1});
    auto& wallGraphic = wall.GetObject().Add<WallGraphic>();
    wallGraphic.setTints = {Hex(0x3E6B4A), Hex(0x3A2A7A), Hex(0x1F5A8A)};
    Piece(root, "Floor", cube, Lit(Hex(0xB06A35), 0.25f), {0, -0.5f, -20}, {90, 1, 60});
    Piece(root, "Cabinet Back", cube, woodShade, {0, 21, 4.5f}, {28, 42, 0.8f});
    // The boards part the cabinet into four bays: gadgets stand in the one above y = 10, and the
    // two card rows, at 25.5 and 36, fall in the upper two.
    for (float y : {0.6f, 10.f, 20.5f, 31.f, 41.6f})
        Piece(root, "Board", cube, wood, {0, y, 1.5f}, {29.4f, 1.2f, 6.8f});
    Piece(root, "Side Left", cube, wood, {-14.2f, 21, 1.5f}, {1.2f, 42, 6.8f});
    Piece(root, "Side Right", cube, wood, {14.2f, 21, 1.5f}, {1.2f, 42, 6.8f});

    auto& state = root.AddChild("Collection Shelf State").Add<CollectionShelfState>();
    state.singleCardPrefab = PromoCardView;
    for (int i = 0; i < PromoPlaces; ++i) {
        // Column is i % 3 and the first three go on the upper row: i = 4 gives x = -8.6 + 8.6 = 0
        // and y = 25.5.
        const glm::vec3 at{-8.6f + (i % 3) * 8.6f, i < 3 ? 36.f : 25.5f, 0.6f};
        Object& place = root.AddChild("Promo Card Place " + std::to_string(i + 1));
        place.transform.SetLocalPosition(at);
        place.transform.SetLocalEulerAngles({-4, 0, 0});
        place.transform.SetLocalScale(glm::vec3(0.82f));
        Object& look = root.AddChild("Locked Promo Card " + std::to_string(i + 1));
        // Set 0.3 further back than the place, so a card that lands there stands in front of the
        // locked look.
        look.transform.SetLocalPosition(at + glm::vec3(0, 0, 0.3f));
        look.transform.SetLocalEulerAngles({-4, 0, 0});
        Piece(look, "Back", card, locked, {0, 0, 0}, glm::vec3(0.82f));
        Piece(look, "Frame", cube, frame, {0, 0, 0.15f}, {5.6f, 7.6f, 0.05f});
        LockMark(look);
        // The two lists grow together, since the state uses one index for a card's place and its
        // locked look.
        state.promoCardPlaceholders.emplace_back(&place);
        state.promoCardLockedMeshes.emplace_back(&look);
    }
    for (int i = 0; i < GadgetPlaces; ++i) {
        const glm::vec3 at{-8.8f + i * 8.8f, 11.2f, 0.8f};
        // The pedestal is 0.6 high and centred 0.3 below the place, so its top is at 11.2, where
        // the gadget stands, and its foot at 10.6, the top of the board.
        Piece(root, "Pedestal", cube, pedestal, at + glm::vec3(0, -0.3f, 0), {7, 0.6f, 5});
        Object& place = root.AddChild("Gadget Place " + std::to_string(i + 1));
        place.transform.SetLocalPosition(at);
        place.transform.SetLocalEulerAngles({0, 14.f - i * 14.f, 0});
        state.gadgetPlaceholders.emplace_back(&place);
    }

    Object& show = root.AddChild("Show Placeholder");
    // In world terms, hence the added Centre. The mark lies between the camera at z = -66 and the
    // shelf, so a new item is seen large and in front of everything on the wall.
    show.transform.SetPosition(Centre + glm::vec3(0, 20, -34));
    show.transform.SetEulerAngles({-8, 0, 0});
    state.ShowPlaceholder = &show;
    auto& sparkles = show.AddChild("Sparkles").Add<ParticleEmitter>(ParticlePresets::SparkleRing());
    state.particles = &sparkles;

    Object& pose = root.AddChild("CollectionShelf Camera");
    pose.transform.SetPosition(Centre + glm::vec3(0, 23, -66));
    pose.transform.LookAt(Centre + glm::vec3(0, 20.5f, 0));
    auto& lens = pose.Add<Camera>();
    lens.fieldOfView = 40;
    lens.main = false;
    auto& fov = pose.Add<HorizontalFOV>();
    fov.horizontalfov = 26;
    fov.minVerticalFov = 30;
    fov.maxVerticalFov = 60;
    pose.Add<VirtualCamera>().identifier = "CollectionShelf";

    BuildCollectionProgressBar(scene);
    // The points are world positions derived from Centre and move with it; cameraFov refers to the
    // live component of the shelf pose.
    return {.cameraFov = &fov,
            .singleCardShow = Centre + glm::vec3(0, 19, -38),
            .bottomBoxPlace = Centre + glm::vec3(6.5f, 0.2f, -9),
            .topBoxPlace = Centre + glm::vec3(-7, 0.2f, -8)};
}
