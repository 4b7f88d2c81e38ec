#include "packs/binder/album_view.h"
#include "core/services/device/horizontal_fov.h"

#include <memory>
#include <string>

#include "core/camera/virtual_camera.h"
#include "core/saves/savable_scriptable_object.h"
#include "core/services/audio/audio_data.h"
#include "engine/animation/animator_component.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/physics/body.h"
#include "engine/physics/collider_component.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_graphic.h"
#include "packs/binder/binder_page.h"
#include "packs/binder/binder_sleeve_simulation.h"
#include "packs/binder/binder_state.h"
#include "packs/binder/binder_ui.h"
#include "packs/binder/binder_views.h"
#include "ui/kit/theme.h"
#include "ui/sound/binder_audio_player.h"

namespace {

using namespace BinderViews;
using Kit::Theme::Hex;

const glm::vec3 Centre{900, 0, 0};
/// Across from the spine, where the camera and the card's close-ups stand: the open page sits a little left of the
/// screen's middle, so that the binder's right rim and its stitching keep clear of the edge on a tall phone.
constexpr float ViewX = 12;
/// The binder's rings run up its left edge, at x 0 of the binder; the page spans to the right of them.
constexpr float BoardHalfHeight = 19.5f;
constexpr float BoardLeft = -1.6f, BoardRight = 25.2f;
constexpr float CoverLift = 1.1f;
/// Where the pages rest, towards the player from the board; the sleeve set-up lies far below the room.
constexpr float PageMinY = 0.05f, PageIncrement = 0.05f;
const glm::vec3 SimulationAt{900, -400, 0};

std::shared_ptr<Material> Lit(glm::vec4 colour, float smoothness, const char* sprite = nullptr,
                              const char* shader = "standard") {
    std::shared_ptr<Material> material = Props::Lit(colour, smoothness, shader);
    return sprite ? Props::WithPicture(std::move(material), sprite) : material;
}

struct AlbumKit {
    std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(MeshBuilder::Box());
    std::shared_ptr<const Mesh> quad = std::make_shared<Mesh>(MeshBuilder::Quad());
    std::shared_ptr<Material> wall = Lit(Hex(0x3A2474), 0.05f, nullptr, "standard:UNLIT");
    std::shared_ptr<Material> leather = Lit(Kit::Theme::White, 0.3f, "images/binder/leather");
    std::shared_ptr<Material> spine = Lit(Hex(0x0F5470), 0.25f);
    std::shared_ptr<Material> liner = Lit(Hex(0xEBD3A8), 0.1f);
    std::shared_ptr<Material> ring = Lit(Hex(0xC4CCEC), 0.85f);
    std::shared_ptr<Material> ringShade = Lit(Kit::Theme::Ink, 0.3f);
};

using Props::Piece;

/// The cover swings open over its hinge to lie flat on the left, and back.
std::shared_ptr<const AnimatorController> CoverController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip open{.name = "Open", .length = 0.5f}, close{.name = "Close", .length = 0.5f};
    open.curves.push_back({"Swing", "localEulerAngles.x", Curve::EaseInOut(0, 0, 0.5f, 180)});
    close.curves.push_back({"Swing", "localEulerAngles.x", Curve::EaseInOut(0, 180, 0.5f, 0)});
    controller->clips = {open, close};
    controller->states = {{.name = "Open", .clip = "Open"}, {.name = "Close", .clip = "Close"}};
    controller->defaultState = "Close";
    return controller;
}

/// The board behind the pages, with its spine, and the cover whose front shows the set's picture.
BinderGraphic& Body(Object& parent, const std::string& name, const AlbumKit& kit) {
    Object& body = parent.AddChild(name);
    auto& graphic = body.Add<BinderGraphic>();
    const float width = BoardRight - BoardLeft, middle = (BoardLeft + BoardRight) / 2;
    Piece(body, "Board", kit.box, kit.leather, {middle, 0, 0.7f}, {width, BoardHalfHeight * 2, 0.8f});
    Piece(body, "Spine", kit.box, kit.spine, {0, 0, 0.25f}, {2.4f, BoardHalfHeight * 2 - 0.4f, 0.2f});
    return graphic;
}

void Cover(Object& body, BinderGraphic& graphic, const AlbumKit& kit, bool opens) {
    Object& hinge = body.AddChild("Cover Hinge");
    hinge.transform.SetLocalRotation(HingeFrame());
    // The hinge lays the swing's frame on the binder; the swing turns about the rings alone.
    Object& swing = hinge.AddChild("Swing");
    Object& sheet = swing.AddChild("Cover");
    sheet.transform.SetLocalPosition({0, CoverLift, 0});
    sheet.transform.SetLocalRotation(glm::inverse(HingeFrame()));
    const float width = BoardRight - BoardLeft, middle = (BoardLeft + BoardRight) / 2;
    Piece(sheet, "Leather", kit.box, kit.leather, {middle, 0, 0}, {width, BoardHalfHeight * 2, 0.5f});
    MeshRenderer& front =
        Piece(sheet, "Front", kit.quad, kit.leather, {middle + 0.6f, 0, -0.26f}, {width - 3, (width - 3) * 1.3f, 1});
    graphic.coverRend = &front;
    // The inside of the cover faces the player once it lies open on the left.
    Piece(sheet, "Liner", kit.box, kit.liner, {middle + 0.4f, 0, 0.27f},
          {width - 1.2f, BoardHalfHeight * 2 - 1.2f, 0.04f});
    if (opens) hinge.Add<AnimatorComponent>(CoverController());
}

/// A ring of the binder, standing out of the spine: a steel arch of short bars over an ink one, so it reads at a
/// glance as the look's outlined rings do.
void Ring(Object& body, const AlbumKit& kit, float y) {
    Object& ring = body.AddChild("Ring");
    ring.transform.SetLocalPosition({0, y, 0});
    constexpr int Bars = 12;
    constexpr float Radius = 2.1f;
    // `lift` brings an arch towards the player, so the steel lies over its outline.
    const auto arch = [&](const char* name, std::shared_ptr<const Material> material, float thickness, float lift) {
        for (int i = 0; i < Bars; ++i) {
            const float angle = glm::pi<float>() * (static_cast<float>(i) + 0.5f) / Bars;
            Object& bar = ring.AddChild(name);
            bar.transform.SetLocalPosition({-Radius * std::cos(angle), 0, -Radius * std::sin(angle) + 0.1f - lift});
            bar.transform.SetLocalEulerAngles({0, -glm::degrees(angle) + 90, 0});
            bar.transform.SetLocalScale({thickness, thickness, glm::pi<float>() * Radius / Bars + 0.08f});
            auto& renderer = bar.Add<MeshRenderer>();
            renderer.mesh = kit.box;
            renderer.material = material;
            renderer.castsShadows = false;
        }
    };
    arch("Outline", kit.ringShade, 0.8f, 0);
    arch("Steel", kit.ring, 0.55f, 0.25f);
    Piece(ring, "Left Post", kit.box, kit.ringShade, {-Radius, 0, 0.1f}, {1.1f, 1.1f, 0.3f});
    Piece(ring, "Right Post", kit.box, kit.ringShade, {Radius, 0, 0.1f}, {1.1f, 1.1f, 0.3f});
}

/// The quilted wall behind the binder: faint diamonds in rows, a small star in every other one.
MeshData Quilt(glm::vec2 size, glm::vec2 cell) {
    MeshData data;
    const glm::vec3 normal{0, 0, -1};
    const auto diamond = [&](glm::vec2 centre, glm::vec2 half) {
        const auto a = data.AddVertex({centre.x, centre.y + half.y, 0}, normal, {0.5f, 1});
        const auto b = data.AddVertex({centre.x + half.x, centre.y, 0}, normal, {1, 0.5f});
        const auto c = data.AddVertex({centre.x, centre.y - half.y, 0}, normal, {0.5f, 0});
        const auto d = data.AddVertex({centre.x - half.x, centre.y, 0}, normal, {0, 0.5f});
        data.AddTriangle(a, b, c, normal);
        data.AddTriangle(a, c, d, normal);
    };
    const int columns = static_cast<int>(size.x / cell.x), rows = static_cast<int>(size.y / cell.y);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 centre = glm::vec2(column + (row % 2) * 0.5f, row) * cell - size / 2.f;
            diamond(centre, cell / 2.f);
        }
    data.EndSubMesh();
    return data;
}

void Wall(Object& root, const AlbumKit& kit) {
    MeshRenderer& wall = Piece(root, "Wall", kit.quad, kit.wall, {11, -3, 30}, {150, 320, 1});
    wall.castsShadows = false;
    wall.receivesShadows = false;
    auto pattern = std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"),
                                              RenderState::Transparent(BlendMode::Alpha));
    pattern->SetColor("_BaseColor", Hex(0xFFFFFF, 0.05f));
    MeshRenderer& quilt =
        Piece(root, "Quilt", std::make_shared<Mesh>(Quilt({150, 320}, {9, 9.4f})), pattern, {11, -3, 29.9f}, {1, 1, 1});
    quilt.castsShadows = false;
    quilt.receivesShadows = false;
}

/// A static or moving box of the flat sleeve world.
BoxCollider& Wall2D(Object& parent, std::string name, glm::vec2 centre, glm::vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    object.transform.SetLocalPosition({centre, 0});
    auto& box = object.Add<BoxCollider>();
    box.SetSize({size, 1});
    box.SetIs2D(true);
    return box;
}

/// The sleeve game's 2D set-up, in the frame of a sleeve: the sleeve's mouth is its top edge, at y 4.4. The card
/// starts above it between three walls and a funnel, and must be pushed down between the sleeve's sides onto the
/// sensor inside.
BinderSleeveSimulation& Simulation(Scene& scene) {
    Object& root = scene.CreateObject("Sleeve Simulation");
    root.transform.SetPosition(SimulationAt);
    auto& simulation = root.Add<BinderSleeveSimulation>();
    simulation.force = 5000;
    simulation.physicSimulationForwardSteps = 5;

    // Low enough that over the page's top row the card, tipped either way, keeps whole below the screen's top edge.
    Object& card = root.AddChild("Card Body");
    card.transform.SetLocalPosition({0, 10.5f, 0});
    auto& body = card.Add<RigidBody>();
    body.SetIs2D(true);
    body.SetUseGravity(false);
    body.SetDrag(0.9f);
    body.SetAngularDrag(0.97f);
    auto& shape = card.Add<BoxCollider>();
    shape.SetSize({6.3f, 8.8f, 1});
    shape.SetMaterial({.friction = 0.1f, .bounciness = 0.05f});
    card.Add<BinderSleeveSimulationCard>();
    simulation.rb = &body;
    // The push acts at the card's leading edge, so the card trails behind the finger and lines up with the sleeve.
    Object& forcePoint = card.AddChild("Force Point");
    forcePoint.transform.SetLocalPosition({0, -3.5f, 0});
    simulation.forcePos = &forcePoint;

    Object& target = root.AddChild("Target");
    simulation.target = &target;

    Object& walls = root.AddChild("Walls");
    Wall2D(walls, "Sleeve Left", {-3.55f, -0.8f}, {0.3f, 10.4f});
    Wall2D(walls, "Sleeve Right", {3.55f, -0.8f}, {0.3f, 10.4f});
    Wall2D(walls, "Sleeve Bottom", {0, -5.2f}, {7.4f, 0.4f});
    // A funnel over the mouth turns a crooked card straight as it goes in.
    for (float side : {-1.f, 1.f}) {
        BoxCollider& guide = Wall2D(walls, "Funnel", {side * 5.2f, 6}, {4.6f, 0.3f});
        guide.GetTransform().SetLocalEulerAngles({0, 0, side * 45});
        Wall2D(walls, "Shoulder", {side * 9.4f, 7.6f}, {3, 0.3f});
    }
    Wall2D(walls, "Reach Left", {-10.8f, 13}, {0.4f, 11});
    Wall2D(walls, "Reach Right", {10.8f, 13}, {0.4f, 11});
    Wall2D(walls, "Reach Top", {0, 18.5f}, {22, 0.4f});
    // The sleeve counts the card as in once its leading edge is a little past the mouth: a card that has got that far
    // has found its way, and one held crooked there could otherwise wedge between the funnel and the sleeve.
    BoxCollider& sensor = Wall2D(root, "Win Trigger", {0, 2.4f}, {5.6f, 0.4f});
    sensor.SetTrigger(true);
    sensor.GetObject().Add<BinderSleeveWinTrigger>().simulation = &simulation;
    return simulation;
}

void Pose(Object& root) {
    Object& pose = root.AddChild("Binder Camera");
    pose.transform.SetPosition(Centre + glm::vec3(ViewX, -3, -83));
    pose.transform.LookAt(Centre + glm::vec3(ViewX, -3, 0));
    auto& lens = pose.Add<Camera>();
    lens.main = false;
    HorizontalFOV::KeepReferenceFraming(lens, 40);
    pose.Add<VirtualCamera>().identifier = "Binder";
}

constexpr auto Sound = &Audio::Data::AudioData::Named;

void Sounds(Object& root) {
    auto& player = root.AddChild("Album Sounds").Add<BinderAudioPlayer>();
    player.sleeveAudio = Sound("SleeveIn");
    player.pageFlipAudio = Sound("PageTurn");
}

}  // namespace

BinderState& BuildAlbum(Scene& scene) {
    const AlbumKit kit;
    Object& root = scene.CreateObject("Album");
    root.transform.SetPosition(Centre);
    Wall(root, kit);
    Pose(root);

    Object& stateObject = root.AddChild("Binder State");
    auto& state = stateObject.Add<BinderState>();
    Object& binderObject = stateObject.AddChild("Binder");
    auto& binder = binderObject.Add<Binder>();
    state.binder = &binder;

    BinderGraphic& main = Body(binderObject, "Binder Body", kit);
    Cover(main.GetObject(), main, kit, true);
    for (float y : {-14.f, -5.f, 5.f, 14.f}) Ring(main.GetObject(), kit, y);
    Object& pagesRoot = main.GetObject().AddChild("Pages Root");
    pagesRoot.transform.SetLocalRotation(HingeFrame());
    Object& pages = pagesRoot.AddChild("Pages");
    BinderGraphic& dummy = Body(binderObject, "Dummy Binder", kit);
    Cover(dummy.GetObject(), dummy, kit, false);

    binder.mainGraphic = &main;
    binder.dummyGraphic = &dummy;
    binder.coverAnimator = main.GetObject().Find("Cover Hinge")->Get<AnimatorComponent>();
    binder.pagesParent = &pages;
    binder.pagesParentPosWhenClose = {0, -0.6f, 0};
    binder.pagesParentRotWhenClose = {0, 0, 0};
    binder.pageMinY = PageMinY;
    binder.pageIncrement = PageIncrement;
    binder.binderPagePrefab = BinderPagePrefab();
    binder.simulation = &Simulation(scene);

    Object& shown = root.AddChild("Show Card Target");
    shown.transform.SetPosition(Centre + glm::vec3(ViewX, -2, -52));
    binder.showCardTarget = &shown;
    Object& outside = root.AddChild("Card Outside");
    outside.transform.SetPosition(Centre + glm::vec3(ViewX, -40, -20));
    state.cardOutsidePosition = &outside;

    Object& celebration = root.AddChild("Celebration");
    celebration.transform.SetPosition(Centre + glm::vec3(ViewX, -3, -40));
    const AlbumScreen screen = BuildAlbumScreen(scene, celebration);
    state.binderUI = screen.ui;
    Sounds(root);
    return state;
}
