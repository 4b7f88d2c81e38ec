/*
 * Makes gadget models in code from turned profiles and scaled boxes. Build looks up the recipe for
 * the gadget's key and runs it with a Maker, which adds each part as a child of a new root; an
 * unknown key gets a plain gift box. The Gadget component is added after the parts, because on
 * waking it records the renderers it finds below it. Sizes and heights in the recipes are local to
 * that root, with y = 0 as the usual base.
 */
#include "packs/shelf/gadget_models.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "collection/catalogue/card_set.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "packs/shelf/gadget.h"
#include "ui/kit/theme.h"

namespace {

using Kit::Theme::Hex;

/// A surface of revolution about y through `profile` (radius, height), bottom to top, in `segments` slices; few
/// slices give facets (a crystal), many a round body.
MeshData Lathe(const std::vector<glm::vec2>& profile, int segments) {
    // Every face has four vertices of its own and one flat normal, so nothing is smoothed between
    // slices and a round look comes only from their number. A profile of 5 points in 8 slices
    // gives 4 * 8 = 32 faces and 128 vertices. Fewer than two points give an empty mesh.
    MeshData mesh;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const glm::vec2 a = profile[i], b = profile[i + 1];
        for (int s = 0; s < segments; ++s) {
            const float t0 = step * static_cast<float>(s), t1 = step * static_cast<float>(s + 1);
            const auto at = [](glm::vec2 p, float t) { return glm::vec3(p.x * std::cos(t), p.y, p.x * std::sin(t)); };
            const glm::vec3 p00 = at(a, t0), p01 = at(a, t1), p10 = at(b, t0), p11 = at(b, t1);
            const float mid = (t0 + t1) / 2;
            // Outwards from the axis, tilted by the profile's slope.
            const glm::vec2 slope = b - a;
            // The profile's slope turned by a quarter, which is why the order of points matters.
            // An upright step from (2, 0) to (2, 0.6) points away from the axis, an outward step
            // at the bottom points down, and an inward step at the top points up.
            glm::vec3 normal(slope.y * std::cos(mid), -slope.x, slope.y * std::sin(mid));
            // Two equal points in a row leave no direction, and normalizing a zero vector would
            // give invalid numbers.
            if (glm::length(normal) < 1e-6f) normal = {0, slope.x > 0 ? -1.f : 1.f, 0};
            normal = glm::normalize(normal);
            // The texture height follows the point's index, not its distance along the profile.
            // The divisor is at least 1, since the loop needs two points to run.
            const float v0 = static_cast<float>(i) / static_cast<float>(profile.size() - 1);
            const float v1 = static_cast<float>(i + 1) / static_cast<float>(profile.size() - 1);
            const float u0 = static_cast<float>(s) / static_cast<float>(segments);
            const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
            const auto q00 = mesh.AddVertex(p00, normal, {u0, v0}), q01 = mesh.AddVertex(p01, normal, {u1, v0});
            const auto q10 = mesh.AddVertex(p10, normal, {u0, v1}), q11 = mesh.AddVertex(p11, normal, {u1, v1});
            // Where the profile touches the axis, two corners coincide and one of the two
            // triangles has no area; the other closes the cap.
            mesh.AddTriangle(q00, q01, q11, normal);
            mesh.AddTriangle(q00, q11, q10, normal);
        }
    }
    return mesh;
}

std::shared_ptr<const Material> Finish(glm::vec4 colour, float smoothness, bool glowing = false) {
    // Each call makes a new material, so changing one part's finish cannot affect another part.
    // Glowing parts use the unlit shader variant and keep their full colour in shade.
    auto material = std::make_shared<Material>(ShaderLibrary::Current().Get(glowing ? "standard:UNLIT" : "standard"));
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

/// Builds one model's parts under its root.
class Maker {
public:
    explicit Maker(Object& root) : _root(root) {}

    Object& Turned(const char* name, std::vector<glm::vec2> profile, int segments, glm::vec4 colour,
                   float smoothness = 0.4f, glm::vec3 at = {0, 0, 0}, bool glowing = false) {
        // The profile already holds the real size, so the scale stays 1, unlike Block, which
        // stretches a shared unit mesh.
        return Part(name, std::make_shared<Mesh>(Lathe(profile, segments)), Finish(colour, smoothness, glowing), at,
                    glm::vec3(1));
    }
    Object& Block(const char* name, glm::vec3 size, glm::vec4 colour, glm::vec3 at, glm::vec3 euler = {0, 0, 0},
                  float smoothness = 0.4f) {
        Object& part = Part(name, Cube(), Finish(colour, smoothness), at, size);
        part.transform.SetLocalEulerAngles(euler);
        return part;
    }

private:
    static std::shared_ptr<const Mesh> Cube() {
        // A weak reference shares the box among parts without keeping it alive: once the last
        // renderer lets go, the mesh is freed, and the next call builds it again.
        static std::weak_ptr<const Mesh> shared;
        if (auto mesh = shared.lock()) return mesh;
        auto mesh = std::make_shared<const Mesh>(MeshBuilder::Box());
        shared = mesh;
        return mesh;
    }
    Object& Part(const char* name, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                 glm::vec3 at, glm::vec3 scale) {
        Object& part = _root.AddChild(name);
        part.transform.SetLocalPosition(at);
        part.transform.SetLocalScale(scale);
        auto& renderer = part.Add<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.material = std::move(material);
        return part;
    }
    // Only borrowed, so a Maker must not outlive the root it builds under.
    Object& _root;
};

const glm::vec4 Brass = Hex(0xE0A83A), DarkWood = Hex(0x6E3B22);

void Lantern(Maker& m) {
    m.Turned("Base", {{0, 0}, {2, 0}, {2, 0.6f}, {1.6f, 0.9f}, {0, 0.9f}}, 8, Brass, 0.7f);
    m.Turned("Glow", {{0, 0.9f}, {1.3f, 1}, {1.5f, 2.6f}, {1.2f, 4.2f}, {0, 4.3f}}, 8, Hex(0xFFE08A), 0, {}, true);
    for (int i = 0; i < 4; ++i) {
        const float angle = 45.f + 90.f * static_cast<float>(i), r = 1.55f;
        const float x = r * std::cos(glm::radians(angle)), z = r * std::sin(glm::radians(angle));
        // Four bars at 45, 135, 225 and 315 degrees; the first is at x = z = 1.55 * 0.707, about
        // 1.1. Each spans y 0.9 to 4.3, from the top of the base to just inside the cap.
        m.Block("Bar", {0.25f, 3.4f, 0.25f}, DarkWood, {x, 2.6f, z});
    }
    m.Turned("Cap", {{0, 4.2f}, {2.1f, 4.2f}, {1.2f, 5.2f}, {0.3f, 5.6f}, {0, 5.6f}}, 8, Brass, 0.7f);
    m.Block("Handle", {1.6f, 0.25f, 0.25f}, DarkWood, {0, 6.2f, 0});
    m.Block("Handle Left", {0.25f, 0.8f, 0.25f}, DarkWood, {-0.7f, 5.8f, 0});
    m.Block("Handle Right", {0.25f, 0.8f, 0.25f}, DarkWood, {0.7f, 5.8f, 0});
}

void Crystal(Maker& m, glm::vec4 colour) {
    m.Turned("Rock", {{0, 0}, {2.6f, 0}, {2.2f, 0.8f}, {0, 1}}, 7, Hex(0x5B4A7A), 0.1f);
    m.Turned("Spire", {{0, 0.4f}, {1.1f, 0.5f}, {1.1f, 4.4f}, {0, 6}}, 6, colour, 0.9f);
    Object& left = m.Turned("Shard", {{0, 0}, {0.6f, 0.1f}, {0.6f, 2.2f}, {0, 3}}, 6, colour, 0.9f, {-1.3f, 0.4f, 0});
    // The shard's profile starts at its own origin, so it leans about its foot, which sits at y =
    // 0.4 inside the rock and hides the joint.
    left.transform.SetLocalEulerAngles({0, 0, 24});
    Object& right =
        m.Turned("Shard", {{0, 0}, {0.5f, 0.1f}, {0.5f, 1.8f}, {0, 2.4f}}, 6, colour, 0.9f, {1.2f, 0.4f, 0.3f});
    right.transform.SetLocalEulerAngles({0, 0, -28});
}

void Trophy(Maker& m, glm::vec4 colour) {
    // Four slices make the plinth square, with its corners on the x and z axes.
    m.Turned("Plinth", {{0, 0}, {2, 0}, {2, 0.8f}, {1.7f, 0.8f}, {1.6f, 1.1f}, {0, 1.1f}}, 4, DarkWood, 0.3f);
    // The profile climbs the outside to the rim at 5.6 and then runs back in and down to 4.4 on
    // the axis, which makes the cup hollow.
    m.Turned("Cup",
             {{0, 1.1f},
              {0.9f, 1.2f},
              {0.35f, 1.6f},
              {0.3f, 2.6f},
              {1.2f, 3.1f},
              {1.9f, 4.2f},
              {2.1f, 5.6f},
              {1.9f, 5.6f},
              {0, 4.4f}},
             28, colour, 0.85f);
    m.Block("Handle Left", {0.3f, 1.5f, 0.3f}, colour, {-2.2f, 4.6f, 0}, {0, 0, -20}, 0.85f);
    m.Block("Handle Right", {0.3f, 1.5f, 0.3f}, colour, {2.2f, 4.6f, 0}, {0, 0, 20}, 0.85f);
}

void Bottle(Maker& m, glm::vec4 colour) {
    m.Turned("Potion", {{0, 0}, {1.9f, 0.1f}, {2.1f, 1.6f}, {1.7f, 3.1f}, {0.6f, 3.8f}, {0.55f, 4.8f}, {0, 4.8f}}, 28,
             colour, 0.9f);
    m.Turned("Cork", {{0, 4.6f}, {0.62f, 4.6f}, {0.7f, 5.7f}, {0, 5.7f}}, 14, Hex(0xB77B47), 0.2f);
    // A two-point profile gives an open band. Its radius of 2.12 is just over the bottle's widest
    // 2.1, so the label is not swallowed by the glass.
    m.Turned("Label", {{2.12f, 1.1f}, {2.12f, 2.1f}}, 28, Hex(0xFFF4DC), 0.2f);
}

void Bell(Maker& m, glm::vec4 colour) {
    m.Block("Post Left", {0.4f, 6, 0.4f}, DarkWood, {-2.4f, 3, 0});
    m.Block("Post Right", {0.4f, 6, 0.4f}, DarkWood, {2.4f, 3, 0});
    m.Block("Beam", {5.4f, 0.5f, 0.6f}, DarkWood, {0, 6.1f, 0});
    m.Block("Foot", {5.6f, 0.4f, 2}, DarkWood, {0, 0.2f, 0});
    m.Turned("Bell", {{0, 1.4f}, {2, 1.6f}, {1.7f, 2.2f}, {1.2f, 3.8f}, {1, 5}, {0.5f, 5.6f}, {0, 5.7f}}, 28, colour,
             0.8f);
}

void Globe(Maker& m, glm::vec4 colour) {
    m.Turned("Stand", {{0, 0}, {2.2f, 0}, {2, 0.9f}, {1.4f, 1.3f}, {0, 1.3f}}, 28, DarkWood, 0.3f);
    std::vector<glm::vec2> sphere;
    for (int i = 0; i <= 14; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 14.f;
        // Minus cosine makes the points run from bottom to top as Lathe expects: i = 0 gives (0,
        // 1.2), i = 7 gives (2.1, 3.3) and i = 14 ends at height 5.4. The lowest 0.1 sinks into
        // the stand, whose top is at 1.3.
        sphere.push_back({2.1f * std::sin(a), 3.3f - 2.1f * std::cos(a)});
    }
    m.Turned("Globe", sphere, 28, colour, 0.95f);
    m.Turned("Star", {{0, 2.6f}, {0.6f, 3.2f}, {0, 3.9f}}, 5, Kit::Theme::Gold, 0.6f, {}, true);
}

void Compass(Maker& m, glm::vec4 colour) {
    m.Turned("Rim", {{0, 0}, {2.6f, 0}, {2.6f, 0.9f}, {2.2f, 0.9f}, {0, 0.7f}}, 32, Brass, 0.8f);
    m.Turned("Face", {{0, 0.72f}, {2.2f, 0.72f}}, 32, Hex(0xFFF4DC), 0.3f);
    m.Block("Needle", {0.35f, 0.12f, 3.6f}, colour, {0, 0.85f, 0}, {0, 35, 0}, 0.5f);
    m.Block("Stand", {0.5f, 2, 0.5f}, Brass, {0, -1, 0});
}

void Keepsake(Maker& m, glm::vec4 colour) {
    m.Block("Box", {3.6f, 2.6f, 2.6f}, colour, {0, 1.3f, 0});
    // Slightly taller and deeper than the box, so it stands out 0.05 at the top, front and back
    // instead of sharing their planes.
    m.Block("Ribbon", {0.6f, 2.7f, 2.7f}, Kit::Theme::Gold, {0, 1.3f, 0});
}

using Build = std::function<void(Maker&)>;

const std::map<std::string, Build>& Models() {
    using namespace Kit::Theme;
    // Filled on the first call and kept. A key has to match the gadget's reference string exactly,
    // otherwise Build falls back to the gift box.
    static const std::map<std::string, Build> models = {
        {"gadgets/lantern", Lantern},
        {"gadgets/moss-crystal", [](Maker& m) { Crystal(m, Leaf); }},
        {"gadgets/dew-bottle", [](Maker& m) { Bottle(m, Tide); }},
        {"gadgets/aurora-crystal", [](Maker& m) { Crystal(m, Hex(0xC58BFF)); }},
        {"gadgets/comet-globe", [](Maker& m) { Globe(m, Hex(0xBFE6FF, 1)); }},
        {"gadgets/moon-trophy", [](Maker& m) { Trophy(m, Frost); }},
        {"gadgets/pier-bell", [](Maker& m) { Bell(m, Brass); }},
        {"gadgets/coral-compass", [](Maker& m) { Compass(m, Ember); }},
        {"gadgets/cinder-trophy", [](Maker& m) { Trophy(m, Gold); }},
    };
    return models;
}

}  // namespace

namespace GadgetModels {

Gadget& Build(Object& parent, GadgetData& data) {
    Gadget* built = nullptr;
    // Parts, component, data and locked material are all set up within this one build step. The
    // callback must have run by the time the call returns, because the result is read through
    // `built`.
    World::Current().Build([&] {
        Object& root = parent.AddChild("Gadget " + data.AssetName());
        Maker maker(root);
        const auto found = Models().find(data.gadget.ToString());
        if (found != Models().end())
            found->second(maker);
        else
            Keepsake(maker, Kit::Theme::Ribbon);
        auto& gadget = root.Add<Gadget>();
        gadget.data = &data;
        // One dark material is enough, as Gadget uses the last entry for all remaining parts.
        gadget.lockedMaterials = {Finish(Hex(0x2A1A55), 0.05f)};
        built = &gadget;
    });
    return *built;
}

}  // namespace GadgetModels
