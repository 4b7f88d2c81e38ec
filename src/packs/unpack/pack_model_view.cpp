#include "packs/unpack/pack_model_view.h"

#include <string>

#include "collection/catalogue/card_pack_data.h"
#include "collection/views/card_prop_setters.h"
#include "collection/views/pack_views.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "ui/kit/theme.h"

namespace PackModel {

namespace {

constexpr float Width = 6.8f;
constexpr float BodyHeight = 9.f;
constexpr float StripHeight = 1.f;
constexpr float BodyY = -StripHeight / 2;
constexpr float SeamY = BodyY + BodyHeight / 2;
// The strip overlaps the body's crimp a little, so they meet without a gap.
constexpr float StripY = SeamY + StripHeight / 2 - 0.2f;

using Props::Lit;

MeshRenderer& Side(Object& parent, const char* name, std::shared_ptr<const Mesh> mesh, int subMesh,
                   std::shared_ptr<const Material> material) {
    auto& renderer = parent.AddChild(name).Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.subMesh = subMesh;
    renderer.material = std::move(material);
    return renderer;
}

/// Colours the top strip's foil with the frame colour of the pack it belongs to, whenever the pack changes.
class PackFoilTint : public Component {
public:
    Ref<CardPackGraphic> pack;
    std::vector<Ref<MeshRenderer>> foil;

protected:
    void Update() override {
        CardPackData* data = pack ? pack->packData : nullptr;
        if (data == _tinted || !data) return;
        _tinted = data;
        for (const auto& renderer : foil) renderer->properties.SetColor("_BaseColor", data->Graphics.ItemFrameColor);
    }

private:
    CardPackData* _tinted = nullptr;
};

CurveKey Key(float time, float value) { return {time, value, 0, 0}; }

CurveBinding Bind(std::string target, std::string property, std::vector<CurveKey> keys) {
    return {std::move(target), std::move(property), Curve{.keys = std::move(keys)}};
}

AnimationClip OpenClip(const std::string& root) {
    const std::string strip = root + "/Top Strip", tear = root + "/Tear Line", body = root + "/Body";
    AnimationClip clip{.name = "Open", .length = 1};
    // The rip runs along the seam under the finger while the strip lifts from its left end, hinged on its right.
    clip.curves = {
        Bind(tear, "localScale.x", {{0, 0, Width, Width}, {1, Width, Width, Width}}),
        Bind(tear, "active", {Key(0, 1)}),
        Bind(strip, "localEulerAngles.z", {Key(0, 0), Key(0.15f, 3), Key(1, 22)}),
        Bind(strip, "localPosition.x", {Key(0, Width / 2)}),
        Bind(strip, "localPosition.y", {Key(0, StripY), Key(1, StripY + 0.5f)}),
        Bind(body, "localPosition.y", {Key(0, BodyY)}),
        Bind(body, "localEulerAngles.z", {Key(0, 0), Key(1, -1.5f)}),
    };
    return clip;
}

AnimationClip UnpackClip(const std::string& root) {
    const std::string strip = root + "/Top Strip", tear = root + "/Tear Line", body = root + "/Body";
    AnimationClip clip{.name = "Unpack", .length = 1.1f};
    clip.curves = {
        Bind(tear, "active", {Key(0, 1), Key(0.08f, 0)}),
        Bind(strip, "localEulerAngles.z", {Key(0, 22), Key(0.5f, 75)}),
        Bind(strip, "localPosition.x", {Key(0, Width / 2), Key(0.5f, Width / 2 + 14)}),
        Bind(strip, "localPosition.y", {Key(0, StripY + 0.5f), Key(0.5f, StripY + 7)}),
        Bind(body, "localPosition.y", {Key(0, BodyY), Key(0.12f, BodyY + 0.6f), Key(1.1f, BodyY - 34)}),
        Bind(body, "localEulerAngles.z", {Key(0, -1.5f), Key(1.1f, 8)}),
    };
    clip.events = {{.time = 0.12f, .name = "DropCards"}};
    return clip;
}

}  // namespace

CardPackGraphic& Build(Object& parent) {
    static const std::shared_ptr<const Mesh> body =
        std::make_shared<Mesh>(MeshBuilder::Pack({.size = {Width, BodyHeight}}));
    static const std::shared_ptr<const Mesh> strip = std::make_shared<Mesh>(
        MeshBuilder::Pack({.size = {Width, StripHeight}, .puff = 0.3f, .crimpHeight = 0.3f, .rows = 16}));
    static const std::shared_ptr<const Mesh> quad = std::make_shared<Mesh>(MeshBuilder::Quad());
    const auto art = Lit(Kit::Theme::White, 0.6f);
    const auto back = Lit(Kit::Theme::Hex(0xD9D2E9), 0.7f);
    const auto foil = Lit(Kit::Theme::White, 0.85f);
    // The rip glows: a soft additive streak, brightest along the seam, rather than a hard bar.
    const auto rip = std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"),
                                                RenderState::Transparent(BlendMode::Additive));
    rip->SetColor("_BaseColor", Kit::Theme::Hex(0xFFE9A0));
    rip->SetTexture("_BaseMap", Sprite::Load("images/stage/spotlight")->SharedTexture());

    Object& pack = parent.AddChild("Pack");
    auto& graphic = pack.Add<CardPackGraphic>();
    auto& writer = pack.Add<TexturePropSetter>();
    graphic.texturePropSetter = &writer;

    Object& bodyObject = pack.AddChild("Body");
    bodyObject.transform.SetLocalPosition({0, BodyY, 0});
    // The body shades nothing the camera sees (the stage takes no shadows, and the cards wait hidden inside it), so
    // only the strip, whose shadow falls on the body as it lifts, is drawn into the shadow map while the pack is torn.
    MeshRenderer& front = Side(bodyObject, "Front", body, 0, art);
    writer.renderers.emplace_back(&front);
    front.castsShadows = false;
    Side(bodyObject, "Back", body, 1, back).castsShadows = false;

    // Hinged on its right end, so the torn left end lifts first.
    Object& stripObject = pack.AddChild("Top Strip");
    stripObject.transform.SetLocalPosition({Width / 2, StripY, 0});
    Object& stripFoil = stripObject.AddChild("Foil");
    // A hair in front of the body, so the crimp teeth it overlaps never poke through it.
    stripFoil.transform.SetLocalPosition({-Width / 2, 0, -0.06f});
    auto& tint = pack.Add<PackFoilTint>();
    tint.pack = &graphic;
    tint.foil = {&Side(stripFoil, "Front", strip, 0, foil), &Side(stripFoil, "Back", strip, 1, foil)};
    // The strip overlaps the body's crimp, so their shadows on each other would speckle the seam.
    for (const Ref<MeshRenderer>& side : tint.foil) side->receivesShadows = false;

    Object& tear = pack.AddChild("Tear Line");
    tear.transform.SetLocalPosition({-Width / 2, SeamY - 0.05f, -0.7f});
    tear.transform.SetLocalScale({0, 1, 1});
    Object& glow = tear.AddChild("Glow");
    glow.transform.SetLocalPosition({0.5f, 0, 0});
    glow.transform.SetLocalScale({1.15f, 0.7f, 1});
    auto& line = glow.Add<MeshRenderer>();
    line.mesh = quad;
    line.material = rip;
    line.castsShadows = false;
    return graphic;
}

std::shared_ptr<const AnimatorController> Animation(const char* path) {
    auto controller = std::make_shared<AnimatorController>();
    controller->clips = {OpenClip(path), UnpackClip(path)};
    controller->states = {{.name = "Open", .clip = "Open", .timeParameter = "OpenTime"},
                          {.name = "Unpack", .clip = "Unpack"}};
    controller->parameters = {{.name = "OpenTime"}};
    controller->defaultState = "Open";
    return controller;
}

}  // namespace PackModel
