#include "packs/unpack/pack_opening_view.h"
#include "core/services/device/horizontal_fov.h"

#include <string>

#include "collection/catalogue/card_rarity_data.h"
#include "collection/extra_cards/completed_extra_card.h"
#include "collection/extra_cards/completed_extra_card_ui.h"
#include "collection/extra_cards/extra_card_graphic.h"
#include "collection/upgrades/upgrade_stage_view.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_prop_setters.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/pack_views.h"
#include "collection/views/unpacked_card.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/camera/camera_manager.h"
#include "core/camera/virtual_camera.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/animation/animator_component.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "packs/unpack/extra_cards_reveal_game.h"
#include "packs/unpack/pack_model_view.h"
#include "packs/unpack/preopening_rarity_tease_ui.h"
#include "packs/unpack/reveal_card_tutorial.h"
#include "packs/unpack/unpack_card_spawner.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "packs/unpack/unpack_reveal_game_vfx.h"
#include "packs/unpack/unpack_state.h"
#include "packs/unpack/unpack_tutorial.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/sound/cards_unpack_audio_player.h"

namespace {

using namespace Kit;

const glm::vec3 Centre{300, 0, 0};
const glm::vec3 PackAt{0, 14, 0};
const glm::vec3 CardRestAt{0, 14, 4.5f};
const glm::vec3 CameraAt{0, 14.6f, -21};
// The shelf's packs stand at this scale, so the pack that flies in is the pack that is torn.
constexpr float PackScale = 0.62f;

std::shared_ptr<Material> Unlit(glm::vec4 colour, const char* texture, BlendMode blend) {
    return Props::WithPicture(Props::Glow(colour, blend), texture);
}

MeshRenderer& Sheet(Object& parent, std::string name, std::shared_ptr<const Material> material, glm::vec3 at,
                    glm::vec2 size) {
    static const std::shared_ptr<const Mesh> quad = std::make_shared<Mesh>(MeshBuilder::Quad());
    MeshRenderer& sheet = Props::Piece(parent, std::move(name), quad, std::move(material), at, {size, 1}, false);
    sheet.receivesShadows = false;
    return sheet;
}

/// The reveal's violet stage: the warm aura, its rays turning slowly, and a glow behind the cards.
void BuildStage(Object& root) {
    Object& stage = root.AddChild("Stage");
    // The aura's picture has no clear texel, so it is drawn opaque: what stands in front of it and the sky behind
    // it are then left out where they are hidden, not shaded and painted over.
    const auto aura = Props::WithPicture(Props::Lit(Theme::White, 0, "standard:UNLIT"), "images/packs/reveal_aura");
    Sheet(stage, "Aura", aura, {0, 14, 40}, {64, 64});
    MeshRenderer& rays =
        Sheet(stage, "Rays", Unlit(glm::vec4(1, 1, 1, 0.22f), "images/packs/reveal_rays", BlendMode::Additive),
              {0, 15, 39}, {56, 56});
    Tweens::LocalRotate(rays.GetTransform(), {0, 0, 360}, 60, RotateMode::Beyond360)
        .Ease(Ease::Linear)
        .Loops(-1)
        .Relative();
    Sheet(stage, "Glow", Unlit(glm::vec4(1, 1, 1, 0.8f), "images/packs/reveal_glow", BlendMode::Additive), {0, 14, 30},
          {30, 30});
    // Far behind, a starry sky runs all the way back to the shop, and on past the single card, the album and the
    // promo box to the shelf, so the camera's flights between them cross it rather than an empty void. The eastern
    // sheet is taller, for the album's camera stands lower and further back.
    const auto sky = Unlit(Theme::White, "images/stage/flight_sky", BlendMode::Alpha);
    Sheet(stage, "Flight Sky", sky, {-150, 30, 110}, {560, 140});
    Sheet(stage, "Flight Sky East", sky, {695, 30, 110}, {1130, 282});
}

ParticleEmitter& Effect(Object& parent, std::string name, ParticleSettings settings, glm::vec3 at,
                        std::shared_ptr<const Texture> texture) {
    Object& holder = parent.AddChild(std::move(name));
    holder.transform.SetLocalPosition(at);
    settings.playOnAwake = false;
    auto& emitter = holder.Add<ParticleEmitter>(settings, 7);
    emitter.texture = std::move(texture);
    return emitter;
}

ParticleSettings Halo(glm::vec4 colour, float radius, int rate) {
    ParticleSettings s;
    s.duration = 1;
    s.looping = true;
    s.maxParticles = 80;
    s.startLifetime = {0.8f, 1.4f};
    s.startSpeed = {0.2f, 0.8f};
    s.startSize = {1.5f, 3.f};
    s.startColour = {colour, glm::vec4(glm::vec3(colour), 0.5f)};
    s.rateOverTime = static_cast<float>(rate);
    s.shape = {.type = EmitterShape::CircleEdge, .radius = radius, .scale = {0.8f, 1.15f, 1}};
    s.sizeOverLifetime = {.keys = {{0, 0.2f, 3, 3}, {0.3f, 1, 0, 0}, {1, 0.3f, 0, 0}}};
    s.colourOverLifetime = {.keys = {{0, glm::vec4(1, 1, 1, 0)}, {0.3f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}}};
    s.blend = ParticleBlend::Additive;
    return s;
}

ParticleSettings Charge(glm::vec4 colour) {
    ParticleSettings s = Halo(colour, 6.5f, 70);
    s.startSpeed = {-9, -5};
    s.startSize = {0.5f, 1.1f};
    s.startLifetime = {0.5f, 0.7f};
    return s;
}

ParticleSettings Burst(glm::vec4 colour, int index) {
    ParticleSettings s = ParticlePresets::SparkleRing();
    s.startColour = {colour, Theme::White};
    s.bursts = {{.time = 0, .minCount = 14 + 8 * index, .maxCount = 18 + 8 * index},
                {.time = 0.15f, .minCount = 6 + 4 * index, .maxCount = 8 + 4 * index}};
    s.startSpeed = {3.f + index, 7.f + 2 * index};
    return s;
}

std::vector<CardRarityData*> Rarities() {
    std::vector<CardRarityData*> rarities;
    for (Asset* asset : Resources::LoadAllAssets("ScriptableData/Rarities"))
        if (auto* rarity = dynamic_cast<CardRarityData*>(asset)) rarities.push_back(rarity);
    return rarities;
}

/// Each rarity's glow behind the current card, its charge while a hit spins and its burst as it lands face up.
void BuildRevealEffects(Object& rest, UnpackRevealGameVFX& vfx, UnpackRevealGame& game) {
    for (CardRarityData* rarity : Rarities()) {
        const glm::vec4 colour = rarity->color.a > 0 ? rarity->color : Theme::Gold;
        const std::string name = rarity->AssetName();
        vfx.backgroundGlowByRarity[rarity] =
            Effect(rest, name + " Glow", Halo(colour, 4.8f, 10 + 6 * rarity->index), {0, 0, 1}, ParticleArt::SoftDot());
        vfx.loadingVFXByRarity[rarity] =
            Effect(rest, name + " Charge", Charge(colour), {0, 0, -0.6f}, ParticleArt::Sparkle());
        vfx.revealedVFXByRarity[rarity] =
            Effect(rest, name + " Burst", Burst(colour, rarity->index), {0, 0, -0.8f}, ParticleArt::Sparkle());
        // The rarer the card, the longer it is admired before it can go.
        game.canSwipeDelayMultipliers[rarity] = 0.6f + 0.2f * static_cast<float>(rarity->index);
    }
    vfx.hitExplosionVFX =
        Effect(rest, "Hit Explosion", ParticlePresets::Confetti(), {0, 0, -1}, ParticleArt::Confetti());
}

/// An extra card: the 3D card with the bonus's art and colour, its name and what it pays.
ExtraCards::CompletedExtraCard& BuildExtraCard(Object& parent) {
    ExtraCards::CompletedExtraCard* built = nullptr;
    World::Current().Build([&] {
        Object& root = parent.AddChild("Extra Card");
        Object& graphic = root.AddChild("Graphic");
        auto& face = graphic.AddChild("Face").Add<MeshRenderer>();
        face.mesh = CardMaterials::CardMesh();
        face.material = CardMaterials::Get("card");
        face.subMesh = 0;
        auto& back = graphic.AddChild("Back").Add<MeshRenderer>();
        back.mesh = CardMaterials::CardMesh();
        back.material = CardMaterials::Get("card");
        back.subMesh = 1;
        if (auto texture = CardMaterials::TextureOf({"images/frames/card_back"}))
            back.properties.SetTexture("_MainTex", std::move(texture));
        back.properties.SetVector("_Art_Window", {0, 0, 1, 1});
        auto& rim = graphic.AddChild("Rim").Add<MeshRenderer>();
        rim.mesh = CardMaterials::CardMesh();
        rim.material = CardMaterials::Flat();
        rim.subMesh = 2;
        rim.properties.SetColor("_BaseColor", Theme::Ink);
        auto& writer = graphic.Add<CardMatPropSetter>();
        writer.renderers = {face};
        // A bonus wears the silver frame, its picture in the frame's window.
        if (auto frame = CardMaterials::TextureOf({"images/frames/frame_rare"}))
            writer.TemplateTexture.SetValue(std::move(frame));
        writer.FilterColor.SetValue(glm::vec4(1));
        auto& look = graphic.Add<ExtraCards::ExtraCardGraphic>();
        look.cardMatPropSetter = writer;

        Object& canvas = root.AddChild("Face Canvas");
        canvas.transform.MakeRect().sizeDelta = {252, 352};
        canvas.transform.SetLocalPosition({0, 0, -0.08f});
        canvas.transform.SetLocalScale(glm::vec3(6.3f / 252));
        canvas.Add<Canvas>().mode = Canvas::Mode::World;
        auto& ui = canvas.Add<ExtraCards::CompletedExtraCardUI>();
        // The art shows what the bonus pays; a ribbon across the foot says how much.
        Object& band = Banner(canvas, "Amount Band", "", Anchor::Bottom, 230, {0, 22});
        band.Find("Label")->SetActive(false);
        ui.amountText = &DisplayText(band, "Amount", "", Theme::Text::Title, Anchor::Centre, {130, 70}, {-22, 6})
                             .GetObject()
                             .Add<LocalizedLabel>();
        ui.amountImage = SpriteImage(band, "Amount Icon", "icon_coin", Anchor::Centre, {52, 52}, {58, 6});
        ui.rarityBadgeImage = SpriteImage(canvas, "Badge", "badge", Anchor::Top, {70, 70}, {0, -14});

        auto& card = root.Add<ExtraCards::CompletedExtraCard>();
        card.ui = ui;
        card.graphic = look;
        card.vfxDictionary = {};
        built = &card;
    });
    return *built;
}

void BuildCameraPose(Object& root, Scene& scene, Object& stateCamera) {
    stateCamera.transform.SetLocalPosition(CameraAt);
    stateCamera.transform.LookAt(Centre + glm::vec3(0, 14, 1));
    auto& lens = stateCamera.Add<Camera>();
    lens.main = false;
    HorizontalFOV::KeepReferenceFraming(lens, 40);
    auto& pose = stateCamera.Add<VirtualCamera>();
    pose.identifier = "Unpack";

    // From the shop the camera first swings in to the chosen box, whence the pack takes off.
    Object* anchor = scene.Find("Home Shop/Pack Camera Anchor");
    Object* shopCamera = scene.Find("Home Shop/Shop Camera");
    Object* managers = scene.Find("State Managers");
    CameraManager* cameras = managers ? managers->Get<CameraManager>() : nullptr;
    if (!anchor || !shopCamera || !cameras) return;
    Object& close = anchor->AddChild("Box Close-up");
    close.transform.SetLocalPosition({0, 6, -44});
    close.transform.SetLocalEulerAngles({6, 0, 0});
    auto& closeLens = close.Add<Camera>();
    closeLens.main = false;
    HorizontalFOV::KeepReferenceFraming(closeLens, 40);
    auto& middle = close.Add<VirtualCamera>();
    middle.isMiddleStage = true;
    // Then it arcs up and over after the pack, which rises out of its box before it comes down in front.
    Object& arc = root.AddChild("Flight Arc");
    arc.transform.SetPosition({150, 34, -44});
    cameras->transitions.push_back({.from = shopCamera->Get<VirtualCamera>(),
                                    .to = &pose,
                                    .duration = 1.f,
                                    .ease = Ease::InOutSine,
                                    .midStages = {{.camera = &middle, .duration = 0.5f, .ease = Ease::InOutSine}},
                                    .midPoint = &arc});
}

/// The best rarity's ribbon across the top while the pack waits: its badge, its name and its chance.
void BuildRarityTease(Scene& scene) {
    Object& object = scene.CreateObject("Rarity Tease");
    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = CanvasOrder::Screens + 5;
    object.Add<CanvasGroup>().alpha = 0;
    auto& tease = object.Add<PreopeningRarityTeaseUI>();
    Object& banner = Kit::Rect(object, "Rarity Banner", Anchor::Top, {860, 330}, {0, -330});
    tease.rarityBanner = banner;
    constexpr float RibbonWidth = 640, RibbonHeight = RibbonWidth * 130 / 360;
    Object& ribbon = Banner(banner, "Ribbon", "", Anchor::Top, RibbonWidth, {0, 0});
    tease.rarityNameTxt = ribbon.GetInChildren<Label>(true)->GetObject().Add<LocalizedLabel>();
    // The rarity's badge is pinned on the ribbon's left end; its chance stands clear below the tails.
    tease.badgeImg = SpriteImage(banner, "Badge", "badge", Anchor::Top, {120, 120}, {-RibbonWidth / 2 + 40, 0});
    tease.messageTxt =
        DisplayText(banner, "Message", "", Theme::Text::Title, Anchor::Top, {860, 110}, {0, -RibbonHeight - 10})
            .GetObject()
            .Add<LocalizedLabel>();
}

/// The pointing hand's drag over the waiting pack, and the reveal's swipe and tap hints with their words.
void BuildHints(Scene& scene) {
    Object& object = scene.CreateObject("Opening Hints");
    object.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 6;
    Object& tear = Kit::Rect(object, "Tear Hint", Anchor::Centre, {1000, 400});
    auto& unpack = tear.Add<UnpackTutorial>();
    Object& tearWords =
        DisplayText(tear, "Tear Words", "", Theme::Text::Title, Anchor::Bottom, {1000, 120}, {0, -560}).GetObject();
    tearWords.Add<LocalizedLabel>().SetText(LocalizedString("Cards", "tear-hint"));
    unpack.ui = tearWords;

    Object& reveal = Kit::Rect(object, "Reveal Hint", Anchor::Centre, {1000, 400});
    auto& hints = reveal.Add<RevealCardTutorial>();
    Label& words = DisplayText(reveal, "Reveal Words", "", Theme::Text::Hero, Anchor::Bottom, {1000, 160}, {0, -640});
    hints.swipeText = words.GetObject().Add<LocalizedLabel>();
    hints.ui = words.GetObject();
}

void BuildSounds(Object& root) {
    constexpr auto sound = &Audio::Data::AudioData::Named;
    auto& player = root.AddChild("Pack Opening Sounds").Add<CardsUnpackAudioPlayer>();
    player.packPlasticFlap = sound("PackCrinkle");
    player.packPlasticOpenFinal = sound("PackTear");
    player.packPlasticGoesAway = sound("PackWhoosh");
    player.extraCardRevealedAudio = sound("Flip");
    player.swipeAudio = sound("Swipe");
    player.normalRevealAudio = sound("Flip");
    player.newBaseRevealAudio = sound("CardReveal");
    player.hitCoveredIdleAudio = sound("HitShimmer");
    player.hitCrescendoAudio = sound("HitRiser");
    player.hitRevealAudio = sound("HitBurst");
}

/// The share of players said to own a card of each rarity, that a pack's last new card shows: a display only. A
/// common is everyone's, so it says nothing.
void AuthorPlayersShares(UnpackedCard& card) {
    static const std::pair<const char*, RangeFloat> shares[] = {
        {"ScriptableData/Rarities/Rare", {21, 29}},    {"ScriptableData/Rarities/Epic", {9, 14}},
        {"ScriptableData/Rarities/Legendary", {3, 6}}, {"ScriptableData/Rarities/Mythic", {1, 2}},
        {"ScriptableData/Rarities/Promo", {4, 8}},
    };
    auto* ui = card.GetObject().GetInChildren<UnpackedCardUI>(true);
    if (!ui) return;
    for (const auto& [path, range] : shares)
        if (const auto* rarity = Resources::Load<CardRarityData>(path)) ui->playersPercentageByRarity[rarity] = range;
}

}  // namespace

UnpackState& BuildPackOpening(Scene& scene) {
    Object& root = scene.CreateObject("Pack Opening");
    root.transform.SetPosition(Centre);
    BuildStage(root);

    Object& stateObject = root.AddChild("Unpack State");
    stateObject.transform.SetLocalPosition(PackAt);
    stateObject.transform.SetLocalScale(glm::vec3(PackScale));
    stateObject.Add<AnimatorComponent>(PackModel::Animation("Pack"));
    CardPackGraphic& pack = PackModel::Build(stateObject);
    Object& spawnerObject = pack.GetObject().AddChild("Card Spawner");
    // A little smaller than the wrapper, so no corner shows through it.
    spawnerObject.transform.SetLocalScale(glm::vec3(0.9f));
    auto& spawner = spawnerObject.Add<UnpackCardSpawner>();
    spawner.parentOffset = {0, -0.5f, 0};
    // Far enough apart that the card in front, tilting as it idles, never cuts into the one behind.
    spawner.cardOffset = {0, 0, 0.6f};
    spawner.unpackedCardPrefab = [](Object& parent) -> UnpackedCard& {
        UnpackedCard& card = CardViews::BuildUnpackedCard(parent);
        AuthorPlayersShares(card);
        return card;
    };
    spawner.extraCardPrefab = BuildExtraCard;

    auto& state = stateObject.Add<UnpackState>();
    state.spawner = spawner;
    state.glowVFX = Effect(stateObject, "Hit Glow", Halo(Theme::Gold, 6.2f, 40), {0, 0, 0.5f}, ParticleArt::Sparkle());
    state.darkBackground = Sheet(root, "Darkening", Unlit(glm::vec4(0, 0, 0, 0), nullptr, BlendMode::Alpha),
                                 CardRestAt + glm::vec3(0, 0, 6), {70, 70});
    state.darkBackgroundCurve = Curve{.keys = {{0, 0, 0, 0}, {0.25f, 0.35f, 0, 0}, {1, 0.7f, 0, 0}}};

    Object& rest = root.AddChild("Card Rest");
    rest.transform.SetLocalPosition(CardRestAt);
    spawner.cardPlaceholder = rest;
    Object& landing = root.AddChild("Unpack Placeholder");
    landing.transform.SetLocalPosition(PackAt);

    Object& games = root.AddChild("Reveal Games");
    auto& vfx = games.Add<UnpackRevealGameVFX>();
    auto& reveal = games.Add<UnpackRevealGame>();
    reveal.spawner = spawner;
    reveal.unpackPlaceholder = landing;
    auto& extras = games.Add<ExtraCardsRevealGame>();
    extras.spawner = spawner;
    BuildRevealEffects(rest, vfx, reveal);

    BuildCameraPose(root, scene, root.AddChild("Unpack Camera"));
    BuildSounds(root);
    // A duplicate's upgrade plays on this stage, its veil behind the whole stack at rest.
    UpgradeSystem::BuildUpgradeStage(scene, Centre + CardRestAt + glm::vec3(0, 0, 5.5f));
    BuildRarityTease(scene);
    BuildHints(scene);
    return state;
}
