/*
 * Assembles the objects, components and references that the upgrade presentation runs on.
 * BuildStage makes the manager with its stage card, particle builder and sounds; BuildOverlay
 * makes the backdrop and the screen canvas and wires both into UpgradeUI. The references are
 * filled in after each component is added, and the Awake methods of the manager and UpgradeUI
 * already read some of them, so the wiring must be finished before those run.
 */
#include "collection/upgrades/upgrade_stage_view.h"

#include "collection/upgrades/card_upgrade_audio_player.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/upgrades/upgrade_particle.h"
#include "collection/upgrades/upgrade_ui.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/unpacked_card.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/localisation/localized_string.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace UpgradeSystem {

namespace {

void BuildSounds(Object& stage) {
    // A compile-time pointer to the lookup function, which keeps the table of names below short.
    constexpr auto sound = &Audio::Data::AudioData::Named;
    auto& player = stage.AddChild("Upgrade Sounds").Add<CardUpgradeAudioPlayer>();
    player.upgParticleSpawnAudio = sound("SpraySparkle");
    player.upgParticleReachTargetAudio = sound("XpTick");
    player.upgCompleteAudio = sound("PowerUp");
    player.evoStartAudio = sound("HitRiser");
    player.evoFlashAudio = sound("EvolveShine");
    player.evoCompleteAudio = sound("Fanfare");
}

void BuildStage(Scene& scene) {
    Object& stage = scene.CreateObject("Upgrade Stage");
    auto& manager = stage.Add<CardUpgradeManager>();
    // Stored here and run later, once for each particle the pool creates, so it captures nothing
    // from this function.
    manager.particlePrefab = [](Object& parent) -> UpgradeParticle& {
        Object& spark = parent.AddChild("Power Particle");
        auto& glow = spark.Add<ParticleEmitter>(ParticlePresets::SparkleRing(), 3);
        glow.texture = ParticleArt::Sparkle();
        // The star sits on a child object, so it follows the scale and position that
        // UpgradeParticle animates on the parent.
        auto& renderer = spark.AddChild("Spark").Add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1.8f, 1.8f}));
        renderer.material = CardMaterials::Layer();
        renderer.castsShadows = false;
        renderer.properties.SetTexture("_OverlayNormal", Kit::SpriteOf(Kit::Icon::Star)->SharedTexture());
        return spark.Add<UpgradeParticle>();
    };
    // The card is a child of the manager's object: hiding it between presentations leaves the
    // manager itself active.
    UnpackedCard& card = CardViews::BuildUnpackedCard(stage, "Stage Card");
    manager.upgradeCard = card;
    BuildSounds(stage);
}

// Two separate scene objects are built because they are hidden in different ways. UpgradeUI sits
// on the overlay and switches it on and off together with the backdrop, while the canvas stays
// active and its parts show through the alpha of their groups.
void BuildOverlay(Scene& scene, glm::vec3 veilAt) {
    Object& overlay = scene.CreateObject("Upgrade UI");
    Object& back = overlay.AddChild("Background");
    // Between the scene and the card brought forward; it writes depth, so the words on the cards behind it hide too.
    back.transform.SetPosition(veilAt);
    auto& dark = back.Add<MeshRenderer>();
    dark.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({200, 200}));
    RenderState veil = RenderState::Transparent();
    veil.depthWrite = true;
    dark.material = std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"), veil);
    dark.castsShadows = false;
    // Fully transparent to begin with; UpgradeUI writes this same property on each step of its
    // fade.
    dark.properties.SetColor("_BaseColor", glm::vec4(0));
    // The bar and the message live on a screen canvas of their own, hidden by their groups until shown.
    Object& canvas = scene.CreateObject("Upgrade Canvas");
    canvas.Add<Canvas>().sortingOrder = 20;
    Object& progress = AddRect(canvas, "EvolutionProgress", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 330}, {760, 90});
    auto& ui = overlay.Add<UpgradeUI>();
    ui.backGroundSp = dark;
    // Awake sets the alpha of this group and of the message group to 0, so neither needs it done
    // here.
    ui.evoProgessCg = progress.Add<CanvasGroup>();
    Kit::SpriteImage(progress, "Track", "track", Anchor::Stretch, {0, 0});
    Image& fill = Kit::SpriteImage(progress, "Fill", "bar_fill_gold", Anchor::Stretch, {-16, -16});
    // Filled makes the image show just the fraction set as its fill amount, which the progress
    // animation relies on.
    fill.type = Image::Type::Filled;
    ui.fillBar = fill;
    ui.fillBarTxt = Kit::DisplayText(progress, "Text", "", Kit::Theme::Text::Counter, Anchor::Stretch, {0, 0});
    Object& hint = AddRect(canvas, "TapHint", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 220}, {900, 100});
    auto& hintGroup = hint.Add<CanvasGroup>();
    // UpgradeUI's Awake leaves the hint's group alone, so without this line the hint would be on
    // screen from the start.
    hintGroup.alpha = 0;
    ui.tapHintCg = hintGroup;
    Label& hintWords = Kit::DisplayText(hint, "Text", "", Kit::Theme::Text::Button, Anchor::Stretch, {0, 0});
    // The hint's wording is fixed, so its localised text is set once here; the message label below
    // stays empty until ShowMessage gives it a text.
    hintWords.GetObject().Add<LocalizedLabel>().SetText(LocalizedString("Cards", "tap-to-go-on"));
    Object& message = AddRect(canvas, "Message", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -260}, {900, 140});
    ui.messageCg = message.Add<CanvasGroup>();
    Label& words = Kit::DisplayText(message, "Text", "", Kit::Theme::Text::Title, Anchor::Stretch, {0, 0});
    ui.messageTxt = words.GetObject().Add<LocalizedLabel>();
}

}  // namespace

// The two halves hold no references to each other: the manager reaches the overlay through
// UpgradeUI's static functions.
void BuildUpgradeStage(Scene& scene, glm::vec3 veilAt) {
    BuildStage(scene);
    BuildOverlay(scene, veilAt);
}

}  // namespace UpgradeSystem
