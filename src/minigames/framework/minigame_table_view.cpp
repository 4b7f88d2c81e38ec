/*
 * Builds a card table's scenery from scaled meshes, plus the pieces that go with it: a card stack,
 * a sparkle emitter, a camera pose and a guide line. `GameRoot` places a root object in the world
 * and has `Build` hang the floor, cloth, rim, inlay and props under one "Table" child. The scenery
 * helpers all end in `Shape`, directly or by way of `Slab`, and take their meshes and materials
 * from a `TableKit` made for the call. `CameraPose` aims at a world point, so the root must
 * already stand in its final place when it is called.
 */
#include "minigames/framework/minigame_table_view.h"
#include "core/services/device/horizontal_fov.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/camera/virtual_camera.h"
#include "core/l10n/localized_label.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace MiniGameTable {

// `size` scales the mesh along its own axes before `euler`, in degrees, turns it. For a piece
// turned 90 about x, the x and y of `size` are therefore its width and depth on the table, and z
// is its thickness upward. Mesh and material may be shared with other pieces, so changing either
// through one renderer shows on the rest.
MeshRenderer& Shape(Object& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                    std::shared_ptr<const Material> material, glm::vec3 position, glm::vec3 size, glm::vec3 euler,
                    bool shadows) {
    Object& object = parent.AddChild(std::move(name));
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalEulerAngles(euler);
    object.transform.SetLocalScale(size);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    renderer.castsShadows = shadows;
    return renderer;
}

namespace {

using Kit::Theme::Hex;

using Props::Lit;

// The meshes and materials one `Build` or `Deck` call hands round. The kit itself dies when the
// call returns; the shared pointers passed on to the renderers keep alive what the pieces use.
struct TableKit {
    std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(MeshBuilder::Box());
    /// A rounded slab lying flat once turned about x: the cloth, coins, the card stack.
    std::shared_ptr<const Mesh> slab =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.08f}));
    // A corner radius of half the side turns the square into a circle. The radius scales with the
    // piece, so x and y of the size must match for it to stay round.
    std::shared_ptr<const Mesh> disc = std::make_shared<Mesh>(
        MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.5f, .cornerSegments = 8}));
    /// The felt gives off the lamp's warm pool (see `LampPool`).
    std::shared_ptr<Material> felt =
        Lit(Kit::Theme::LeafShade * glm::vec4(0.62f, 0.72f, 0.7f, 1), 0.05f, "standard:EMISSION");
    // Kept apart from `felt` because each slab gets an emission map worked out for its own size.
    std::shared_ptr<Material> feltEdge =
        Lit(Kit::Theme::LeafShade * glm::vec4(0.42f, 0.5f, 0.5f, 1), 0.05f, "standard:EMISSION");
    std::shared_ptr<Material> wood = Lit(Kit::Theme::Wood, 0.35f);
    std::shared_ptr<Material> woodShade = Lit(Kit::Theme::WoodShade, 0.25f);
    std::shared_ptr<Material> plank = Lit(Kit::Theme::WoodShade * glm::vec4(0.72f, 0.7f, 0.75f, 1), 0.15f);
    std::shared_ptr<Material> plankLight = Lit(Kit::Theme::WoodShade * glm::vec4(0.82f, 0.8f, 0.84f, 1), 0.15f);
    std::shared_ptr<Material> gold = Lit(Kit::Theme::Gold, 0.75f);
    std::shared_ptr<Material> goldShade = Lit(Kit::Theme::GoldShade, 0.6f);
    std::shared_ptr<Material> cardBack = Lit(Kit::Theme::Ribbon, 0.4f);
    std::shared_ptr<Material> cardEdge = Lit(Kit::Theme::Cream, 0.3f);
    std::shared_ptr<Material> box = Lit(Kit::Theme::Tide, 0.35f);
    std::shared_ptr<Material> boxLid = Lit(Kit::Theme::TideShade, 0.35f);
    std::shared_ptr<Material> lamp = Lit(Hex(0xFFE7A8), 0, "standard:UNLIT");
};

/// The lamp's warm pool of light on a slab of felt `slab` wide and deep, as the map of the light the felt gives off.
/// The pool is an oval over the middle of the cloth `cloth`, a little towards its far side, that fades out in four
/// even steps of light from its rim to two fifths of the way in: here the steps run smoothly into one another.
std::shared_ptr<Texture> LampPool(glm::vec2 slab, glm::vec2 cloth) {
    constexpr int Width = 64;
    // The map follows the slab's proportions so that its texels stay about square: a slab 40 wide
    // and 60 deep gets 64 by 96. The clamp bounds the map for very shallow or very deep slabs.
    const int height = std::clamp(static_cast<int>(Width * slab.y / slab.x), 16, 256);
    const glm::vec2 centre{0, 2}, radii{cloth.x * 0.55f, cloth.y * 0.4f};
    // Every byte starts at 255, so the colour stays white and the loop writes the alpha alone.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(Width * height) * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Width; ++x) {
            // The face's uvs run along the slab's width and, once it lies flat, away from the player.
            const glm::vec2 at = (glm::vec2(x + 0.5f, y + 0.5f) / glm::vec2(Width, height) - 0.5f) * slab;
            // Distance from the pool's centre, measured in radii: 0 at the centre and 1 on the
            // oval itself.
            const float out = glm::length((at - centre) / radii);
            // Falls from 4 at 0.3 radii to 0 at 1.1 radii. At 0.7, for example, it is (1.1 - 0.7)
            // * 5 = 2, which is stored as an alpha of 128.
            const float steps = std::clamp((1.1f - out) * 5.f, 0.f, 4.f);
            pixels[static_cast<size_t>(y * Width + x) * 4 + 3] = static_cast<std::uint8_t>(steps / 4.f * 255.f + 0.5f);
        }
    return std::make_shared<Texture>(glm::ivec2(Width, height), TextureFormat::RGBA8, pixels,
                                     TextureSettings{.mipmaps = false});
}

/// Gives a slab of felt the lamp's pool: each step of it adds a twentieth of the lamp's colour.
void GivePool(Material& felt, glm::vec2 slab, glm::vec2 cloth) {
    // `slab` maps texels to positions while `cloth` sets the size of the oval. Two slabs of
    // different size with the same centre and the same `cloth` therefore show one continuous pool.
    felt.SetTexture("_EmissionMap", LampPool(slab, cloth));
    // The strength covers all four steps at once, 4 * 0.045 = 0.18, since the map's full alpha
    // stands for the fourth step.
    felt.SetColor("_EmissionColor", Hex(0xFFE9B0, 4 * 0.045f));
}

/// A flat rounded slab: `size` is its width, depth and thickness, its top at `top`.
MeshRenderer& Slab(Object& parent, std::string name, const std::shared_ptr<const Mesh>& mesh,
                   std::shared_ptr<const Material> material, glm::vec2 at, float top, glm::vec3 size) {
    // The turn about x makes the mesh's thickness vertical, and the centre goes half a thickness
    // below `top`. A coin 0.4 thick with its top at 0.42 is centred at 0.22 and reaches down to
    // 0.02.
    return Shape(parent, std::move(name), mesh, std::move(material), {at.x, top - size.z / 2, at.y},
                 {size.x, size.y, size.z}, {90, 0, 0});
}

void Floor(Object& room, const TableKit& kit) {
    constexpr int Planks = 14;
    constexpr float Width = 14;
    // The index is centred on zero, so the planks run evenly from x = -91 to 91. Each is 0.3
    // narrower than its pitch, which leaves a dark seam between neighbours.
    for (int i = 0; i < Planks; ++i)
        Shape(room, "Plank", kit.cube, i % 2 ? kit.plank : kit.plankLight, {(i - (Planks - 1) / 2.f) * Width, -14, 30},
              {Width - 0.3f, 1, 260}, {0, 0, 0}, false);
}

void Rim(Object& table, const TableKit& kit, glm::vec2 cloth) {
    constexpr float Rail = 3.2f, Height = 1.6f;
    // Centre lines of the rails: half a rail beyond the cloth's edge, so that their inner faces
    // meet the cloth exactly.
    const float w = cloth.x / 2 + Rail / 2, d = cloth.y / 2 + Rail / 2;
    // The near and far rails are longer by a rail at each end and fill the corners; the side rails
    // are just as long as the cloth, so the boxes meet without overlapping.
    Shape(table, "Rail Near", kit.cube, kit.wood, {0, Height / 2 - 0.6f, -d}, {cloth.x + Rail * 2, Height, Rail});
    Shape(table, "Rail Far", kit.cube, kit.wood, {0, Height / 2 - 0.6f, d}, {cloth.x + Rail * 2, Height, Rail});
    Shape(table, "Rail Left", kit.cube, kit.wood, {-w, Height / 2 - 0.6f, 0}, {Rail, Height, cloth.y});
    Shape(table, "Rail Right", kit.cube, kit.wood, {w, Height / 2 - 0.6f, 0}, {Rail, Height, cloth.y});
    // The rail's lower lip and its brass corners.
    Shape(table, "Skirt", kit.cube, kit.woodShade, {0, -2.4f, 0},
          {cloth.x + Rail * 2 + 0.6f, 2.4f, cloth.y + Rail * 2 + 0.6f});
    // The four sign pairs put a disc where the rails' centre lines cross. It spans 0.95 to 1.25 in
    // height, sunk slightly into the rail's top at 1.0.
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2)
            Shape(table, "Corner", kit.disc, kit.gold, {sx * w, Height - 0.5f, sz * d}, {2.2f, 2.2f, 0.3f}, {90, 0, 0});
}

void Coins(Object& table, const TableKit& kit, glm::vec2 at) {
    Object& pile = table.AddChild("Coin Pile");
    pile.transform.SetLocalPosition({at.x, 0, at.y});
    const glm::vec3 coins[] = {{0, 0, 0},     {0.1f, 0, 0.05f}, {-0.05f, 0, 0.1f}, {0.08f, 0, -0.06f},
                               {0, 0, 0.02f}, {2.6f, 0, 0.8f},  {2.5f, 0, 0.9f},   {-1.8f, 0, 2.2f}};
    float height = 0;
    for (size_t i = 0; i < std::size(coins); ++i) {
        const bool stacked = i < 5;
        // The first five coins pile up, with tops at 0.42, 0.84 and so on to 2.1; the others lie
        // singly at 0.42. The rise is 0.02 more than a coin's thickness, which keeps touching
        // faces from coinciding. `stacked` must match the order of the `coins` array.
        const float top = stacked ? (height += 0.42f) : 0.42f;
        Slab(pile, "Coin", kit.disc, i % 2 ? kit.goldShade : kit.gold, {coins[i].x, coins[i].z}, top,
             {2.4f, 2.4f, 0.4f});
    }
}

void CardBox(Object& table, const TableKit& kit, glm::vec2 at, float turn) {
    Object& box = table.AddChild("Card Box");
    box.transform.SetLocalPosition({at.x, 0, at.y});
    box.transform.SetLocalEulerAngles({0, turn, 0});
    Shape(box, "Box", kit.cube, kit.box, {0, 1.6f, 0}, {5, 3.2f, 6.8f});
    // The lid's underside is at 3.1, a little below the box's top at 3.2, so no gap shows between
    // them.
    Shape(box, "Lid", kit.cube, kit.boxLid, {0, 3.35f, 0}, {5.3f, 0.5f, 7.1f});
    Shape(box, "Seal", kit.disc, kit.gold, {0, 3.62f, 0}, {2, 2, 0.1f}, {90, 0, 0});
}

/// The mat's printing: a gold line inset from the rail.
void Inlay(Object& table, const TableKit& kit, glm::vec2 cloth) {
    constexpr float Inset = 2.2f, Line = 0.35f, Lift = 0.02f;
    const float w = cloth.x / 2 - Inset, d = cloth.y / 2 - Inset;
    // The line is 0.04 thick and centred at 0.02, so it rests on the cloth's top at 0 and stands
    // just proud of it.
    Shape(table, "Inlay Near", kit.cube, kit.gold, {0, Lift, -d}, {w * 2, 0.04f, Line}, {0, 0, 0}, false);
    Shape(table, "Inlay Far", kit.cube, kit.gold, {0, Lift, d}, {w * 2, 0.04f, Line}, {0, 0, 0}, false);
    Shape(table, "Inlay Left", kit.cube, kit.gold, {-w, Lift, 0}, {Line, 0.04f, d * 2}, {0, 0, 0}, false);
    Shape(table, "Inlay Right", kit.cube, kit.gold, {w, Lift, 0}, {Line, 0.04f, d * 2}, {0, 0, 0}, false);
}

}  // namespace

Object& GameRoot(Scene& scene, std::string name, glm::vec3 centre, glm::vec2 clothSize, float farReach) {
    Object& root = scene.CreateObject(std::move(name));
    root.transform.SetPosition(centre);
    if (farReach == 0) {
        Build(root, clothSize);
        return root;
    }
    Object& place = root.AddChild("Table Place");
    // Moving the table by half the extra depth cancels the growth at the near side. With a cloth
    // 40 deep and a reach of 20, the table is 60 deep around z = 10 and runs from -20 to 40. The
    // root stays at the middle of the playing cloth, so positions relative to it do not change.
    place.transform.SetLocalPosition({0, 0, farReach / 2});
    Build(place, clothSize + glm::vec2(0, farReach));
    return root;
}

Object& Build(Object& parent, glm::vec2 clothSize) {
    const TableKit kit;
    Object& room = parent.AddChild("Table");
    Floor(room, kit);
    // The kit is const, but that fixes the pointers and not the materials behind them, so the felt
    // can still be given its map here.
    GivePool(*kit.felt, clothSize, clothSize);
    Slab(room, "Cloth", kit.slab, kit.felt, {0, 0}, 0, {clothSize.x, clothSize.y, 0.8f});
    // A darker band just inside the rail, as felt wears and shades along its edge.
    const glm::vec2 edge = clothSize + 1.4f;
    GivePool(*kit.feltEdge, edge, clothSize);
    // Larger than the cloth by 0.7 on each side and 0.05 lower, so that the two tops do not
    // flicker against each other where they overlap.
    Slab(room, "Cloth Edge", kit.slab, kit.feltEdge, {0, 0}, -0.05f, {edge.x, edge.y, 0.8f});
    Rim(room, kit, clothSize);
    Inlay(room, kit, clothSize);
    Coins(room, kit, {clothSize.x / 2 + 6.5f, -clothSize.y / 2 + 6});
    CardBox(room, kit, {-clothSize.x / 2 - 6.5f, clothSize.y / 2 - 10}, 12);
    Shape(room, "Lamp Glow", kit.disc, kit.lamp, {clothSize.x / 2 + 7, -6, clothSize.y / 2 + 4}, {16, 16, 0.1f},
          {90, 0, 0}, false);
    return room;
}

Object& Deck(Object& parent, glm::vec3 position) {
    const TableKit kit;
    Object& deck = parent.AddChild("Deck");
    deck.transform.SetLocalPosition(position);
    constexpr int Cards = 6;
    for (int i = 0; i < Cards; ++i) {
        // Each card takes 0.12 of height: 0.08 of card and a gap of 0.04. The tops run from 0.12
        // to 0.72, and every second card is shifted by 0.03 so the stack looks hand-laid.
        const float top = 0.12f * static_cast<float>(i + 1);
        Slab(deck, "Edge", kit.slab, kit.cardEdge, {0.03f * static_cast<float>(i % 2), 0}, top - 0.04f,
             {6.3f, 8.8f, 0.08f});
        // The last card alone shows its back. The back fills the 0.04 left above that card and is
        // 0.4 smaller each way, which leaves a pale border.
        if (i == Cards - 1) Slab(deck, "Back", kit.slab, kit.cardBack, {0, 0}, top, {5.9f, 8.4f, 0.04f});
    }
    return deck;
}

ParticleEmitter& SparkleBurst(Object& card, std::string name, unsigned seed) {
    Object& burst = card.AddChild(std::move(name));
    ParticleSettings settings = ParticlePresets::SparkleRing();
    // Set before the emitter is created from these settings. Waking the object is thus not meant
    // to start the burst; the game has to play the emitter as well.
    settings.playOnAwake = false;
    auto& emitter = burst.Add<ParticleEmitter>(settings, seed);
    burst.SetActive(false);
    return emitter;
}

Object& CameraPose(Object& root, std::string name, glm::vec3 offset, glm::vec3 target, std::string identifier) {
    Object& pose = root.AddChild(std::move(name));
    pose.transform.SetLocalPosition(offset);
    // Needs the position set first, as the direction is taken from there. `offset` is local to the
    // root but `target` is in world space, so moving the root afterwards would leave the pose
    // looking elsewhere.
    pose.transform.LookAt(target);
    auto& lens = pose.Add<Camera>();
    // This camera describes a pose and must not claim the role of the main camera.
    lens.main = false;
    HorizontalFOV::KeepReferenceFraming(lens, 44);
    pose.Add<VirtualCamera>().identifier = std::move(identifier);
    return pose;
}

LocalizedLabel& GuideText(Object& guide, float rise, const LocalizedString& text) {
    Label& line =
        Kit::DisplayLines(guide, "Tutorial Text", "", Kit::Theme::Text::Title, Anchor::Bottom, {980, 200}, {0, rise});
    // The label starts empty and takes its words from the component returned here, through which
    // the guide can change the line later.
    return LocalizedLabel::On(line, text);
}

}  // namespace MiniGameTable
