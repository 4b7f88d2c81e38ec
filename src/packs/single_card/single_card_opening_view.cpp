/*
 * Builds the single-card opening in code: stage, camera pose, wrapper, state, drag hint and
 * sounds. The wrapper's controller holds two clips. The state scrubs the first through "OpenTime"
 * and then plays the second, whose "Reveal" event returns through `WrapperEvents` to the state's
 * `PlayVFX`. Clips find their targets by object path, so the names given to the sleeve, seal, cut
 * line and card container have to match the curve targets.
 */
#include "packs/single_card/single_card_opening_view.h"
#include "core/services/device/horizontal_fov.h"

#include <memory>

#include "collection/views/card_view_builder.h"
#include "collection/views/single_card.h"
#include "core/camera/virtual_camera.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "core/states/game_state_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/data/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "packs/single_card/single_card_unpack_state.h"
#include "ui/kit/anchor.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/sound/single_card_unpack_audio_player.h"

namespace {

using namespace Kit;

// The root stands here and its children use local positions. `LookAt` takes a world point, so the
// camera's aim has to add this offset again.
constexpr glm::vec3 Centre{600, 0, 0};
// The wrapper is a little larger than the card (6.3 x 8.8), with a crimped seal across its top.
constexpr glm::vec2 Sleeve{7.1f, 9.8f};
constexpr float SealHeight = 0.9f;

using Props::Lit;

// Culling is off because the plastic is seen from both sides: the seal folds through 150 degrees
// and shows its back. Each call makes its own material, so changing one colour leaves the other
// sheets alone.
std::shared_ptr<Material> Clear(glm::vec4 colour, BlendMode blend = BlendMode::Alpha) {
    RenderState state = RenderState::Transparent(blend);
    state.cull = CullMode::None;
    auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("standard"), state);
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", 0.95f);
    return material;
}

MeshRenderer& Sheet(Object& parent, std::string name, glm::vec2 size, std::shared_ptr<const Material> material,
                    glm::vec3 at) {
    return Props::Piece(parent, std::move(name), std::make_shared<Mesh>(MeshBuilder::Quad(size)), std::move(material),
                        at, glm::vec3(1), false);
}

/// Calls the state's reveal when the wrapper's "Remove Plastic" has pulled the sleeve clear.
class WrapperEvents : public Component, public AnimationEventReceiver {
public:
    Ref<SingleCardUnpackState> state;
    // The name has to equal the one in the "Remove Plastic" clip's events; other events are
    // ignored.
    void OnAnimationEvent(std::string_view name) override {
        if (name == "Reveal" && state) state->PlayVFX();
    }
};

constexpr auto Sound = &Audio::Data::AudioData::Named;

// `target` is a path below the object that carries the animator, so "Sleeve/Seal" means the
// wrapper's grandchild.
CurveBinding Key(std::string target, std::string property, Curve curve) {
    return {std::move(target), std::move(property), std::move(curve)};
}

/// "Cut" is scrubbed by "OpenTime": the cut runs from the right of the seal to its left and the seal's flap folds
/// back. "Remove Plastic" then plays by itself: the sleeve slides down off the card while the card rises a little,
/// and at its middle the card is revealed.
std::shared_ptr<AnimatorController> WrapperController() {
    auto controller = std::make_shared<AnimatorController>();
    // At "OpenTime" 0.25 the cut line has half its width (0.25 / 0.5), and at 0.5 its full width.
    // The flap starts to fold at 0.35, so the fold overlaps the end of the cut.
    AnimationClip cut{.name = "Cut", .length = 1};
    // The cut also puts back what the last removal moved, since a new card starts in it.
    cut.curves = {
        Key("Sleeve", "localPosition.y", Curve::Constant(0)),
        Key("Sleeve", "localEulerAngles.x", Curve::Constant(0)),
        Key("Sleeve", "active", Curve::Constant(1)),
        Key("Card", "localPosition.y", Curve::Constant(0)),
        Key("Card", "localPosition.z", Curve::Constant(0)),
        Key("Sleeve/Seal/Cut Line", "localScale.x", Curve::Linear(0, 0, 0.5f, 1)),
        Key("Sleeve/Seal", "localEulerAngles.x", Curve::EaseInOut(0.35f, 0, 1, -150)),
        Key("Sleeve/Seal", "localPosition.z", Curve::EaseInOut(0.35f, 0, 1, -0.6f)),
    };
    // The sleeve drops 13 units, more than its height of 9.8, and is then switched off by the
    // steep step from 0.7 to 0.71. The card rises 0.6 first and only then moves towards the
    // camera, which lies on the negative z side.
    AnimationClip remove{.name = "Remove Plastic", .length = 0.9f};
    remove.curves = {
        Key("Sleeve", "localPosition.y", Curve::EaseInOut(0, 0, 0.7f, -13)),
        Key("Sleeve", "localEulerAngles.x", Curve::EaseInOut(0, 0, 0.7f, 18)),
        Key("Sleeve", "active", Curve::Linear(0.7f, 1, 0.71f, 0)),
        Key("Card", "localPosition.y", Curve::EaseInOut(0, 0, 0.45f, 0.6f)),
        Key("Card", "localPosition.z", Curve::EaseInOut(0.45f, 0, 0.9f, -1.5f)),
    };
    remove.events = {{.time = 0.5f, .name = "Reveal"}};
    controller->clips = {cut, remove};
    // "Cut" takes its time from the parameter instead of the clock, so it can run backwards when
    // the drag does. "Remove Plastic" has no such parameter.
    controller->states = {{.name = "Cut", .clip = "Cut", .timeParameter = "OpenTime"},
                          {.name = "Remove Plastic", .clip = "Remove Plastic"}};
    controller->parameters = {{.name = "OpenTime"}};
    controller->defaultState = "Cut";
    return controller;
}

// Additive blending only brightens: black parts of the picture add nothing, so its edges vanish
// into the stage.
std::shared_ptr<Material> Glow(const char* picture, glm::vec4 colour) {
    auto material = Clear(colour, BlendMode::Additive);
    material->SetTexture("_BaseMap", Sprite::Load(picture)->SharedTexture());
    return material;
}

/// A dark stage under a soft spotlight, with slow rays turning behind the card.
void BuildStage(Object& root) {
    Object& stage = root.AddChild("Stage");
    // The layers come nearer to the card as z falls, from the wall at 16 to the warm light at 6.
    // All stay behind the card at 0.
    Sheet(stage, "Wall", {160, 160}, Lit(Theme::Backdrop, 0, "standard:UNLIT"), {0, 0, 16});
    Sheet(stage, "Spotlight", {46, 46}, Glow("images/stage/spotlight", Theme::Hex(0x8F5BFF, 0.7f)), {0, 0.5f, 12});
    MeshRenderer& rays =
        Sheet(stage, "Rays", {40, 40}, Glow("images/stage/rays", Theme::Hex(0xFFD96B, 0.22f)), {0, 0.5f, 10});
    Ref<Object> turning = rays.GetObject();
    // One turn in 40 seconds is 9 degrees a second. Linear easing and the equal poses at 0 and 360
    // hide the seam of the loop. The tween has no end of its own, so it is linked to the rays'
    // object.
    Tweens::Value(0.f, 360.f, 40,
                  [turning](float angle) {
                      if (turning) turning->transform.SetLocalEulerAngles({0, 0, angle});
                  })
        .Ease(Ease::Linear)
        .Forever()
        .LinkTo(rays.GetObject());
    Sheet(stage, "Warm Light", {18, 18}, Glow("images/stage/spotlight", Theme::Hex(0xFFE9A8, 0.5f)), {0, 0.5f, 6});
    Object& floor = stage.AddChild("Floor");
    floor.transform.SetLocalPosition({0, -9, 4});
    // Tips the upright quad over so that it lies flat as the ground.
    floor.transform.SetLocalEulerAngles({90, 0, 0});
    auto& renderer = floor.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({90, 40}));
    renderer.material = Lit(Theme::NightShade, 0.5f);
}

void BuildSleeve(Object& wrapper) {
    Object& sleeve = wrapper.AddChild("Sleeve");
    auto film = Clear(Theme::Hex(0xE8F4FF, 0.18f));
    auto sheen = Clear(Theme::Hex(0xFFFFFF, 0.22f), BlendMode::Additive);
    // The body is 9.8 - 0.9 = 8.9 high. Shifted down by 0.45, it spans y -4.9 to 4.0, exactly
    // where the seal's hinge sits (4.9 - 0.9), so the two meet without gap or overlap.
    const float body = Sleeve.y - SealHeight;
    // The card hangs at z 0 between the two films; the front one is nearer to the camera.
    Sheet(sleeve, "Front", {Sleeve.x, body}, film, {0, -SealHeight / 2, -0.25f});
    Sheet(sleeve, "Back", {Sleeve.x, body}, film, {0, -SealHeight / 2, 0.25f});
    Object& streak = sleeve.AddChild("Sheen");
    streak.transform.SetLocalPosition({-1.2f, 0.4f, -0.3f});
    streak.transform.SetLocalEulerAngles({0, 0, -28});
    Sheet(streak, "Streak", {1.1f, 12}, sheen, {0, 0, 0});
    Sheet(streak, "Thin Streak", {0.35f, 12}, sheen, {1.1f, 0, 0});

    // The seal hinges on its lower edge, so the cut flap folds back over the top.
    Object& seal = sleeve.AddChild("Seal");
    seal.transform.SetLocalPosition({0, Sleeve.y / 2 - SealHeight, -0.25f});
    auto crimp = Clear(Theme::Hex(0xCFE6FF, 0.6f));
    // The four ridges lie at y 0.18, 0.36, 0.54 and 0.72, inside the 0.9 high flap.
    for (int i = 0; i < 4; ++i)
        Sheet(seal, "Crimp " + std::to_string(i + 1), {Sleeve.x, 0.14f}, crimp, {0, SealHeight * (0.2f + 0.2f * i), 0});
    Sheet(seal, "Flap", {Sleeve.x, SealHeight}, Clear(Theme::Hex(0xBFDFFF, 0.42f)), {0, SealHeight / 2, 0});
    Object& line = seal.AddChild("Cut Line");
    // The pivot sits on the sleeve's right edge and the glint hangs half a width to its left, so
    // scaling x makes the line grow leftwards. At scale 0.5 it runs from x 3.55 to 0.
    line.transform.SetLocalPosition({Sleeve.x / 2, 0.05f, -0.02f});
    line.transform.SetLocalScale({0, 1, 1});
    Sheet(line, "Glint", {Sleeve.x, 0.16f}, Lit(Theme::Gold, 0, "standard:UNLIT"), {-Sleeve.x / 2, 0, 0});
}

/// Shows the drag hint while the state is current and its wrapper waits for the cut.
class SingleCardHintVisibility : public Component {
public:
    Ref<SingleCardUnpackState> state;
    Ref<Object> hint;

private:
    void Update() override {
        // This component sits on the canvas object, not on the hint, so hiding the hint does not
        // switch off the object that has to show it again. A released drag that falls back below
        // 0.25 brings the hint back.
        const bool waiting = state && GameStateManager::State() == state.Get() && state->CurrentCardData() &&
                             !state->Opened() && state->CutProgress() < 0.25f;
        if (hint && hint->ActiveSelf() != waiting) hint->SetActive(waiting);
    }
};

void BuildHint(Scene& scene, SingleCardUnpackState& state) {
    Object& canvasObject = scene.CreateObject("Single Card Canvas");
    canvasObject.Add<Canvas>().sortingOrder = 5;
    Label& hint = DisplayText(canvasObject, "SwipeHint", "", Theme::Text::Title, Anchor::Bottom, {960, 160}, {0, 520});
    hint.GetObject().Add<LocalizedLabel>().SetText(LocalizedString("Offers", "singleCard.swipe"));
    // Shown while the wrapper waits for its cut.
    auto& visibility = canvasObject.Add<SingleCardHintVisibility>();
    visibility.state = state;
    visibility.hint = hint.GetObject();
}

}  // namespace

SingleCardUnpackState& BuildSingleCardOpening(Scene& scene) {
    Object& root = scene.CreateObject("Single Card Opening");
    // The root is placed before the camera pose is aimed, because `LookAt` works out its direction
    // from world positions.
    root.transform.SetPosition(Centre);
    BuildStage(root);

    Object& pose = root.AddChild("Single Card Camera");
    pose.transform.SetLocalPosition({0, 0.5f, -34});
    pose.transform.LookAt(Centre + glm::vec3(0, 0.3f, 0));
    auto& lens = pose.Add<Camera>();
    lens.main = false;
    HorizontalFOV::KeepReferenceFraming(lens, 40);
    pose.Add<VirtualCamera>().identifier = "SingleCardUnpack";

    Object& stateObject = root.AddChild("Single Card State");
    Object& wrapper = stateObject.AddChild("Wrapper");
    BuildSleeve(wrapper);
    // The container is a direct child of the wrapper, since the clips move it by the path "Card".
    // The card view goes inside it, so animation and view keep separate transforms.
    Object& container = wrapper.AddChild("Card");
    auto& animator = wrapper.Add<AnimatorComponent>(WrapperController());
    auto& state = stateObject.Add<SingleCardUnpackState>();
    // The state's `Setup` uses the container, the animator and the builder without testing them,
    // so all three have to be set before the state is entered.
    state.singleCardContainer = container;
    state.animator = animator;
    state.singleCardPrefab = [](Object& parent) -> SingleCard& { return CardViews::BuildSingleCard(parent); };
    wrapper.Add<WrapperEvents>().state = state;
    // The hint and the sounds live outside the state's object, which is inactive whenever the
    // state has put itself away.
    BuildHint(scene, state);
    auto& sounds = root.AddChild("Single card sounds").Add<SingleCardUnpackAudioPlayer>();
    sounds.packPlasticFlap = Sound("PlasticCrinkle");
    sounds.packPlasticOpened = Sound("PlasticSlide");
    sounds.singleCardSound = Sound("CardReveal");
    return state;
}
