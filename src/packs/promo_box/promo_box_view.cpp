/*
 * Builds the promo box area in code: the room, the box with its wrap, lid and item slots, the
 * camera pose and the marks items fly to. `BuildPromoBoxArea` is the way in; it makes the pieces
 * and then wires them to the state and the camera. One `BoxKit` carries the meshes and materials
 * they share. The clips in `PromoBoxAnimation` find their targets by object path, such as
 * "Plastic/Plastic Seam", so names and rest positions in `BoxModel` must change together with the
 * curves.
 */
#include "packs/promo_box/promo_box_view.h"

#include <memory>
#include <string>

#include "collection/views/card_prop_setters.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/pack_views.h"
#include "collection/views/single_card.h"
#include "core/camera/virtual_camera.h"
#include "core/services/device/horizontal_fov.h"
#include "engine/animation/animator_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "liveops/rating/app_rating_view.h"
#include "packs/collections/collections_view.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_camera.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/promo_box/promo_box_item.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/promo_box/promo_box_tutorial_ui.h"
#include "packs/shelf/collection_shelf_view.h"
#include "ui/kit/theme.h"

namespace {

using Kit::Theme::Hex;
// The area stands 1200 units along x from the scene's origin. Parts of the room and the box are
// placed locally, while `Mark` and `Pose` take world positions, so their callers add this where
// needed.
constexpr glm::vec3 Centre{1200, 0, 0};
/// The lid's hinge: the top of its back edge, in the box's frame.
constexpr glm::vec3 LidHinge{0, 6.95f, 3.28f};

using Props::Lit;

/// A lit surface that shows a picture, such as the lid's printed inside.
std::shared_ptr<Material> Printed(const char* picture) {
    return Props::WithPicture(Lit(Kit::Theme::White, 0.3f), picture);
}

// The colour's alpha sets how much shows through: the wrap's 0.28 covers a little over a quarter
// of what lies behind it.
std::shared_ptr<Material> Clear(glm::vec4 colour) {
    auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("standard"),
                                               RenderState::Transparent(BlendMode::Alpha));
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", 0.95f);
    return material;
}

// Lives only while the area is built; the renderers keep the meshes and materials alive through
// shared pointers. The body and the lid art share `art`, yet can show different pictures, because
// `PromoBoxGraphic` sets textures on each renderer's own properties and not on the material.
struct BoxKit {
    std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(MeshBuilder::Box());
    std::shared_ptr<const Mesh> pack = std::make_shared<Mesh>(MeshBuilder::Pack());
    std::shared_ptr<Material> art = Lit(Kit::Theme::White, 0.35f);
    std::shared_ptr<Material> trim = Lit(Kit::Theme::Gold, 0.7f);
    std::shared_ptr<Material> lid = Lit(Kit::Theme::Ribbon, 0.45f);
    std::shared_ptr<Material> lidInside = Printed("images/packs/promo_lid_inside");
    std::shared_ptr<Material> inside = Lit(Hex(0x2B1238), 0.1f);
    std::shared_ptr<Material> plastic = Clear(Hex(0xE8F6FF, 0.28f));
    std::shared_ptr<Material> seam = Lit(Hex(0xFFFFFF), 0, "standard:UNLIT");
    std::shared_ptr<Material> table = Lit(Kit::Theme::Wood, 0.3f);
    std::shared_ptr<Material> tableEdge = Lit(Kit::Theme::WoodShade, 0.2f);
    std::shared_ptr<Material> wall = Lit(Kit::Theme::Night, 0.05f);
    std::shared_ptr<Material> stripe = Lit(Hex(0x3D2270), 0.05f);
    std::shared_ptr<Material> packArt = Lit(Kit::Theme::White, 0.6f);
    std::shared_ptr<Material> packBack = Lit(Hex(0xD9D2E9), 0.7f);
};

MeshRenderer& Block(Object& parent, std::string name, const BoxKit& kit, std::shared_ptr<const Material> material,
                    glm::vec3 position, glm::vec3 size, bool shadows = true) {
    return Props::Piece(parent, std::move(name), kit.cube, std::move(material), position, size, shadows);
}

std::shared_ptr<Material> Glow(glm::vec4 colour) {
    return Props::WithPicture(Props::Glow(colour), "images/stage/spotlight");
}

/// A soft pool of light: a quad of the spotlight picture, facing the camera or lying on the table.
void Light(Object& parent, const char* name, glm::vec3 at, glm::vec3 euler, glm::vec2 size, glm::vec4 colour) {
    Object& light = parent.AddChild(name);
    light.transform.SetLocalPosition(at);
    light.transform.SetLocalEulerAngles(euler);
    light.transform.SetLocalScale({size, 1});
    auto& renderer = light.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Quad());
    renderer.material = Glow(colour);
    // The quad stands for light, so a shadow cast by it or falling on it would show it up as a
    // surface.
    renderer.castsShadows = false;
    renderer.receivesShadows = false;
}

void Room(Object& root, const BoxKit& kit) {
    Object& room = root.AddChild("Room");
    Block(room, "Wall", kit, kit.wall, {0, 24, 14}, {120, 80, 1}, false);
    // Seven stripes, from x -30 to 30 in steps of 10. The wall's face is at 14 - 0.5 = 13.5, and
    // the stripes fill 13.3 to 13.5, so they sit right on it.
    for (int i = -6; i <= 6; i += 2) Block(room, "Stripe", kit, kit.stripe, {i * 5.f, 24, 13.4f}, {4, 80, 0.2f}, false);
    // The top face comes to -0.6 + 0.6 = 0, the height on which the box stands.
    Block(room, "Table", kit, kit.table, {0, -0.6f, -4}, {44, 1.2f, 26});
    Block(room, "Table Edge", kit, kit.tableEdge, {0, -1.5f, -17.2f}, {44, 1.8f, 0.6f});
    // Both glows keep a small gap from what they light, 0.1 before the stripes and 0.02 above the
    // table, so the surfaces do not fight over the same depth.
    Light(room, "Wall Glow", {0, 9, 13.2f}, {0, 0, 0}, {46, 46}, Hex(0xFF7AD6, 0.55f));
    Light(room, "Table Glow", {0, 0.02f, -1}, {90, 0, 0}, {30, 22}, Hex(0xFFF2C4, 0.45f));
}

AnimationClip Clip(std::string name, float length, std::vector<CurveBinding> curves) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.curves = std::move(curves);
    return clip;
}

/// The box's three clips: the seam runs across the wrap from left to right; the two halves of the wrap peel away
/// to the left; the lid lifts and tips back.
}  // namespace

std::shared_ptr<const AnimatorController> PromoBoxAnimation() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"OpenTime", AnimatorParameterType::Float, 0}};
    // The seam scales about its middle, so its position moves along to hold the left end at -5.3:
    // halfway it is 5.3 long, centred on -2.65, and ends at 0, just where the blade is. The
    // constant curves of the first clip hold the wrap's halves and the hinge closed, which undoes
    // what the later clips did to them. The wrap's "active" curve must stay last in the second
    // clip, because the key added after this list goes to that clip's last curve.
    controller->clips = {
        Clip("Cut Plastic", 1,
             {{"Plastic/Plastic Seam", "localScale.x", Curve::Linear(0, 0.01f, 1, 10.6f)},
              {"Plastic/Plastic Seam", "localPosition.x", Curve::Linear(0, -5.3f, 1, 0)},
              {"Plastic/Plastic Blade", "localPosition.x", Curve::Linear(0, -5.6f, 1, 5.6f)},
              {"Plastic/Plastic Blade", "active", Curve::Linear(0, 1, 1, 1)},
              {"Plastic/Plastic Upper", "localPosition.y", Curve::Constant(0)},
              {"Plastic/Plastic Upper", "localPosition.x", Curve::Constant(0)},
              {"Plastic/Plastic Upper", "localEulerAngles.z", Curve::Constant(0)},
              {"Plastic/Plastic Lower", "localPosition.x", Curve::Constant(0)},
              {"Plastic/Plastic Lower", "localPosition.y", Curve::Constant(0)},
              {"Top Box/Lid Hinge", "localEulerAngles.x", Curve::Constant(0)},
              {"Plastic", "active", Curve::Constant(1)}}),
        Clip("Remove Plastic", 1,
             {{"Plastic/Plastic Blade", "active", Curve::Constant(0)},
              {"Plastic/Plastic Seam", "localScale.x", Curve::Linear(0, 10.6f, 0.3f, 0.01f)},
              {"Plastic/Plastic Upper", "localPosition.y", Curve::EaseInOut(0, 0, 1, 7)},
              {"Plastic/Plastic Upper", "localPosition.x", Curve::EaseInOut(0, 0, 1, -16)},
              {"Plastic/Plastic Upper", "localEulerAngles.z", Curve::EaseInOut(0, 0, 1, 28)},
              {"Plastic/Plastic Lower", "localPosition.x", Curve::EaseInOut(0.1f, 0, 1, -18)},
              {"Plastic/Plastic Lower", "localPosition.y", Curve::EaseInOut(0.1f, 0, 1, -1)},
              {"Plastic", "active", Curve::Linear(0, 1, 0.99f, 1)}}),
        Clip("Open Box", 0.8f,
             {{"Top Box", "localPosition.y", Curve::EaseInOut(0, 0, 0.8f, 0.6f)},
              {"Top Box/Lid Hinge", "localEulerAngles.x", Curve::EaseInOut(0, 0, 0.8f, 108)}}),
    };
    // The last key of "Remove Plastic" drops the wrap once it is off.
    controller->clips[1].curves.back().curve.keys.push_back({1, 0, 0, 0});
    // Each state plays the clip of its own name. The cut and the removal are tied to the
    // `OpenTime` parameter, the opening to none.
    controller->states = {{"Cut Plastic", "Cut Plastic", 1, "OpenTime"},
                          {"Remove Plastic", "Remove Plastic", 1, "OpenTime"},
                          {"Open Box", "Open Box", 1, ""}};
    controller->defaultState = "Cut Plastic";
    return controller;
}

namespace {

CardPackItem& PackSlot(Object& model, const BoxKit& kit, int index) {
    Object& slot = model.AddChild("Pack Item " + std::to_string(index + 1));
    // Slot 0 lands at x -2.6, z 0.8 and slot 1 at x -0.4, z -0.1: side by side, the second a
    // little nearer the camera, and tilted 6 degrees the opposite way.
    slot.transform.SetLocalPosition({-2.6f + index * 2.2f, 5.6f, 0.8f - index * 0.9f});
    slot.transform.SetLocalEulerAngles({-6, 0, index ? 6.f : -6.f});
    slot.transform.SetLocalScale(glm::vec3(0.5f));
    CardPackGraphic& graphic = CardViews::DressPackModel(slot, {kit.pack, kit.packArt, kit.packBack});
    auto& item = slot.Add<CardPackItem>();
    item.packGraphic = &graphic;
    return item;
}

SingleCardItem& CardSlot(Object& model, int index) {
    Object& slot = model.AddChild("Card Item " + std::to_string(index + 1));
    // The three cards make a fan: x 1.6, 2.7, 3.8, each 0.7 nearer the camera than the one before,
    // with tilts of 4, -1 and -6 degrees.
    slot.transform.SetLocalPosition({1.6f + index * 1.1f, 5.8f, 1.6f - index * 0.7f});
    slot.transform.SetLocalEulerAngles({-4, 0, 4.f - index * 5.f});
    slot.transform.SetLocalScale(glm::vec3(0.55f));
    CardViews::BuildCompletedCard(slot);
    auto& item = slot.Add<SingleCardItem>();
    item.singleCard = &slot.Add<SingleCard>();
    return item;
}

PromoBox& BoxModel(Object& root, const BoxKit& kit) {
    Object& model = root.AddChild("Promo Box Model");
    model.transform.SetLocalPosition({0, 0, 0});
    auto& graphic = model.Add<PromoBoxGraphic>();
    // Sits on the model's own object, because the clip paths start at its children, "Plastic" and
    // "Top Box".
    auto& animator = model.Add<AnimatorComponent>(PromoBoxAnimation());
    Object& bottom = model.AddChild("Bottom Box");
    MeshRenderer& body = Block(bottom, "Body", kit, kit.art, {0, 3.5f, 0}, {10, 7, 6});
    // The body is a solid block, so a dark sheet just above its top at 7 plays the open inside
    // once the lid is away.
    Block(bottom, "Inside", kit, kit.inside, {0, 7.02f, 0}, {9.4f, 0.04f, 5.4f}, false);
    Block(bottom, "Trim", kit, kit.trim, {0, 0.25f, 0}, {10.2f, 0.5f, 6.2f});
    Object& top = model.AddChild("Top Box");
    // The lid turns on a hinge along its back edge, so opening it shows its printed inside to the camera.
    Object& hinge = top.AddChild("Lid Hinge");
    // This is the rim's lower back edge: 7.3 - 0.35 = 6.95 high and 6.56 / 2 = 3.28 back. A rim of
    // another size needs another hinge.
    hinge.transform.SetLocalPosition(LidHinge);
    // Takes positions in the box's frame and makes them relative to the hinge, so the numbers
    // below read like those of the bottom. The lid at y 8.05 ends up 1.1 above the hinge and 3.28
    // in front of it.
    const auto part = [&](const char* name, std::shared_ptr<const Material> material, glm::vec3 at, glm::vec3 size,
                          bool shadows = true) -> MeshRenderer& {
        return Block(hinge, name, kit, std::move(material), at - LidHinge, size, shadows);
    };
    part("Lid", kit.lid, {0, 8.05f, 0}, {10.5f, 0.9f, 6.5f});
    // Lies on the lid's top face, 8.05 + 0.45 = 8.5. This thin plate, not the lid block, is the
    // renderer that wears the box's lid picture.
    MeshRenderer& lid = part("Lid Art", kit.art, {0, 8.52f, 0}, {10.1f, 0.04f, 6.1f}, false);
    part("Rim", kit.lid, {0, 7.3f, 0}, {10.56f, 0.7f, 6.56f});
    part("Band", kit.trim, {0, 7.3f, -3.3f}, {10.6f, 0.22f, 0.05f}, false);
    part("Lid Inside", kit.lidInside, {0, 6.94f, 0}, {10.2f, 0.02f, 6.2f}, false);
    // The halves meet at y 4.9, the upper reaching from there to 8.3 and the lower down to 0. The
    // seam and the blade run along that height and rest at x -5.3 and -5.6, the first keys of the
    // cut.
    Object& plastic = model.AddChild("Plastic");
    Object& upper = plastic.AddChild("Plastic Upper");
    Block(upper, "Wrap", kit, kit.plastic, {0, 6.6f, 0}, {10.9f, 3.4f, 6.9f}, false);
    Object& lower = plastic.AddChild("Plastic Lower");
    Block(lower, "Wrap", kit, kit.plastic, {0, 2.45f, 0}, {10.9f, 4.9f, 6.9f}, false);
    Block(plastic, "Plastic Seam", kit, kit.seam, {-5.3f, 4.9f, -3.5f}, {0.01f, 0.12f, 0.05f}, false);
    Block(plastic, "Plastic Blade", kit, kit.trim, {-5.6f, 4.9f, -3.7f}, {0.9f, 0.5f, 0.3f});

    graphic.BottomBox = &bottom;
    graphic.TopBox = &top;
    graphic.Plastic = &plastic;
    graphic.boxBottomRenderer = &body;
    graphic.boxTopRenderer = &lid;

    auto& box = model.Add<PromoBox>();
    box.graphic = &graphic;
    box.Animator = &animator;
    // The items ride in the bottom, so they travel with it to the shelf.
    for (int i = 0; i < 2; ++i) box.promoPackItems.emplace_back(&PackSlot(bottom, kit, i));
    for (int i = 0; i < 3; ++i) box.singleCardItems.emplace_back(&CardSlot(bottom, i));
    Object& gadget = bottom.AddChild("Gadget Item");
    gadget.transform.SetLocalPosition({-2.8f, 2.2f, 1.2f});
    box.gadgetItem = &gadget.Add<GadgetItem>();
    return box;
}

// Position and angles are in world space, so where the parent stands does not shift a mark.
Object& Mark(Object& parent, std::string name, glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
    Object& mark = parent.AddChild(std::move(name));
    mark.transform.SetPosition(position);
    mark.transform.SetEulerAngles(euler);
    return mark;
}

Object& Pose(Object& parent, const char* id, glm::vec3 position, glm::vec3 lookAt, float horizontalFov) {
    Object& pose = parent.AddChild(std::string(id) + " Camera");
    pose.transform.SetPosition(position);
    // The position has to be set first, since the direction to `lookAt` depends on it.
    pose.transform.LookAt(lookAt);
    auto& lens = pose.Add<Camera>();
    lens.fieldOfView = 40;
    // The main camera follows this pose, so the lens here must not claim to be the main one.
    lens.main = false;
    auto& fov = pose.Add<HorizontalFOV>();
    fov.horizontalfov = horizontalFov;
    // These bound the vertical angle. A horizontal 27 makes about 46 degrees on an upright 9:16
    // screen, inside the bounds, but only about 15 on a 16:9 one, below the lower bound.
    fov.minVerticalFov = 30;
    fov.maxVerticalFov = 60;
    pose.Add<VirtualCamera>().identifier = id;
    return pose;
}

}  // namespace

void BuildPromoBoxArea(Scene& scene) {
    const BoxKit kit;
    Object& root = scene.CreateObject("Promo Box Area");
    root.transform.SetPosition(Centre);
    Room(root, kit);
    PromoBox& box = BoxModel(root, kit);

    // The camera stands on the negative z side, 34 before the box and 10 above the point it looks
    // at, so a smaller z means nearer to the viewer throughout the area.
    Object& pose = Pose(root, "PromoBox", Centre + glm::vec3(0, 16, -34), Centre + glm::vec3(0, 6, 0), 27);
    auto& promoCamera = pose.Add<PromoBoxCamera>();

    // Has to come before the state is wired: it returns the second framing for the camera and the
    // places for the single card, the bottom and the lid, which are used as world positions
    // without `Centre`.
    CollectionShelfMarks shelf = BuildCollectionShelf(scene);
    promoCamera.collectionFov = shelf.cameraFov;

    auto& state = root.AddChild("Promo Box State").Add<PromoBoxState>();
    state.promoBox = &box;
    // At z -22 a shown pack hangs 12 units before the camera, well in front of the box.
    state.PackShowTrans = &Mark(root, "Pack Show", Centre + glm::vec3(0, 12, -22), {-18, 0, 0});
    state.SingleCardShowTrans = &Mark(root, "Single Card Show", shelf.singleCardShow, {-8, 0, 0});
    state.BottomBoxPlaceholder = &Mark(root, "Bottom Box Place", shelf.bottomBoxPlace, {0, -18, 0});
    state.TopBoxPlaceholder = &Mark(root, "Top Box Place", shelf.topBoxPlace, {0, 24, -8});

    BuildPromoBoxTutorial(scene);
    BuildAppRatingPopup(scene);
    BuildCollectionsScreen(scene);
}
