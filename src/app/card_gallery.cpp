#include "app/card_gallery.h"

#include <fmt/format.h>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/save/collection_rules.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/upgrades/upgrade_particle.h"
#include "collection/upgrades/upgrade_ui.h"
#include "collection/views/card_graphic.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "collection/views/unpacked_card.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/collection_save.h"
#include "core/saves/sections/player_save.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/data/json.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

constexpr const char* Rarities[] = {"common", "rare", "epic", "legendary", "mythic", "promo"};

/// The gallery's own small catalogue and collection, alive as long as the scene.
struct Catalogue {
    std::vector<std::unique_ptr<CardRarityData>> rarities;
    std::vector<std::unique_ptr<TournamentBattle::TournamentBattleAbility>> abilities;
    std::vector<std::unique_ptr<CardData>> cards;
    CardSet set;
    CollectionSave collection;
    PlayerSave player;

    CardData& Card(const std::string& id, const std::string& name, int rarity, ColorCategory colour, int power,
                   const std::string& ability) {
        auto& card = *cards.emplace_back(std::make_unique<CardData>());
        Json::Read(fmt::format(R"({{"colorCategory": {}, "baseRealPower": {}}})", static_cast<int>(colour), power),
                   card, id);
        card.cardName = name;
        card.rarity = rarities[static_cast<size_t>(rarity)].get();
        const bool promo = id.find("-p") != std::string::npos;
        card.cardSpriteReference = {"images/cards/brightwood/" + id};
        card.set = &set;
        card.cardIndex = promo ? 63 + 1 : std::stoi(id.substr(id.size() - 3));
        auto& skill = *abilities.emplace_back(std::make_unique<TournamentBattle::TournamentBattleAbility>());
        skill.displayName = ability;
        static constexpr const char* Elements[] = {"tide", "ember", "spark", "leaf", "shade", "frost"};
        skill.icon = {std::string("images/icons/ability_") + Elements[static_cast<int>(colour)]};
        card.ability = &skill;
        if (const Sprite* art = Sprite::Load(card.cardSpriteReference.path)) SpriteLoader::Add(art);
        return card;
    }

    void Layered(CardData& card, const std::string& id) {
        for (const char* layer : {"_back", "_front"})
            if (const Sprite* art = Sprite::Load("images/cards/brightwood/" + id + layer)) SpriteLoader::Add(art);
        card.parallaxBackgroundSprite = {"images/cards/brightwood/" + id + "_back"};
        card.parallax3DSprite = {"images/cards/brightwood/" + id + "_front"};
        card.overlaySpriteReference = {"images/cards/brightwood/" + id + "_front"};
    }

    Catalogue() {
        for (int i = 0; i < 6; ++i) {
            auto& rarity = *rarities.emplace_back(std::make_unique<CardRarityData>());
            const std::string name = Rarities[i];
            rarity.index = i;
            rarity.displayName = name == "promo" ? "PROMO" : std::string(name.size(), ' ');
            std::transform(name.begin(), name.end(), rarity.displayName.begin(), ::toupper);
            rarity.badgeImage = {"images/frames/corner_" + name};
            rarity.borderTexture = {"images/frames/frame_" + name};
            rarity.defaultMaterial = "card";
            rarity.shinyMaterial = "card:SHINY";
            rarity.parallax3DMaterial = "card:PARALLAX";
            rarity.evolutionMaterial = "card:EVOLVED";
        }
        set.cards.resize(63);
    }
};

struct Exhibit {
    const char* caption;
    glm::vec2 at;
};

class Gallery : public Component {
public:
    std::unique_ptr<Catalogue> catalogue = std::make_unique<Catalogue>();
    Ref<Object> tilted;
    Ref<UnpackedCard> upgradeSource, evolveSource;
    CardData* upgradable = nullptr;
    CardData* evolving = nullptr;

    void PlayUpgrade() { Play(upgradable, upgradeSource); }
    void PlayEvolution() { Play(evolving, evolveSource); }

    /// The gallery plays with a collection of its own, never the player's.
    void UseOwnCollection() {
        CollectionRules::Use(CollectionSections{.collection = &catalogue->collection, .player = &catalogue->player});
    }

protected:
    void OnDestroy() override { CollectionRules::Use(std::nullopt); }
    void Update() override {
        // The parallax card rocks through the twelve degrees a card tilts, so its depth and foil show.
        if (tilted) tilted->transform.SetLocalEulerAngles({4, 14 * std::sin(_time += 0.016f * 1.4f), -4});
    }

private:
    void Play(CardData* card, const Ref<UnpackedCard>& source) {
        auto* manager = UpgradeSystem::CardUpgradeManager::Instance();
        if (!card || !source || !manager || _playing || !UpgradeSystem::CardUpgradeManager::CanUpgrade(*card)) return;
        _playing = true;
        StartRoutine(Present(*manager, *card, source->GetObject()));
    }

    Routine Present(UpgradeSystem::CardUpgradeManager& manager, CardData& card, Object& source) {
        co_await Wait::For(manager.StartRoutine(manager.Upgrade(card, source)));
        // The gallery commits the duplicate as a reveal would, so the next press shows the next step.
        CollectionRules::Current().AddCard(&card);
        _playing = false;
    }

    float _time = 0;
    bool _playing = false;
};

Object& Caption(Object& card, const std::string& text) {
    Object& holder = card.AddChild("Caption");
    holder.transform.MakeRect().sizeDelta = {300, 40};
    holder.transform.SetLocalPosition({0, -5.2f, 0});
    holder.transform.SetLocalScale(glm::vec3(0.03f));
    holder.Add<Canvas>().mode = Canvas::Mode::World;
    auto& label = holder.Add<Label>();
    label.SetStyle({.size = 26, .weight = 800, .wrap = false, .outlined = false});
    label.color = Kit::Theme::Hex(0xCDB8F5);
    label.SetText(text);
    label.raycastTarget = false;
    return holder;
}

CompletedCard& Show(Object& table, CardData& card, glm::vec2 at, const std::string& caption, int upgrades = 0) {
    CompletedCard& view = CardViews::BuildCompletedCard(table, caption);
    view.GetTransform().SetLocalPosition({at, 0});
    view.Setup(card, upgrades);
    view.ShowUI(true, true);
    Caption(view.GetObject(), caption);
    return view;
}

UnpackedCard& Reveal(Object& table, CardData& card, glm::vec2 at, const std::string& caption) {
    UnpackedCard& view = CardViews::BuildUnpackedCard(table, caption);
    view.GetTransform().SetLocalPosition({at, 0});
    view.cardData = &card;
    view.isDuplicate = true;
    Caption(view.GetObject(), caption);
    return view;
}

void BuildQuarters(Object& table, CardData& card, glm::vec2 at) {
    Object& puzzle = table.AddChild("Quarters");
    puzzle.transform.SetLocalPosition({at, 0});
    for (int piece = 0; piece < 4; ++piece) {
        CardGraphic& quarter = CardViews::BuildCardQuarter(puzzle, fmt::format("Quarter {}", piece));
        quarter.x = piece % 2;
        quarter.y = 1 - piece / 2;
        // Two pieces are placed, two still loose and a little astray.
        const bool placed = piece < 2;
        quarter.state = placed ? CardGraphic::State::PartialJoined : CardGraphic::State::PartialFull;
        const glm::vec2 home{(static_cast<float>(quarter.x) - 0.5f) * 3.15f,
                             (static_cast<float>(quarter.y) - 0.5f) * 4.4f};
        const glm::vec2 astray = placed ? glm::vec2(0) : glm::vec2(piece == 2 ? -0.35f : 0.4f, -0.45f);
        quarter.GetTransform().SetLocalPosition({home + astray, placed ? 0.f : -0.1f});
        if (!placed) quarter.GetTransform().SetLocalEulerAngles({0, 0, piece == 2 ? 6.f : -8.f});
        quarter.cardData = &card;
        quarter.SetGraphic();
    }
    Caption(puzzle, "Quarters");
}

void BuildStage(Scene& scene, Gallery& gallery) {
    Object& stage = scene.CreateObject("Upgrade Stage");
    auto& manager = stage.Add<UpgradeSystem::CardUpgradeManager>();
    manager.particlePrefab = [](Object& parent) -> UpgradeSystem::UpgradeParticle& {
        Object& spark = parent.AddChild("Power Particle");
        auto& glow = spark.Add<ParticleEmitter>(ParticlePresets::SparkleRing(), 3);
        glow.texture = ParticleArt::Sparkle();
        auto& renderer = spark.AddChild("Spark").Add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({0.9f, 0.9f}));
        renderer.material = CardMaterials::Layer();
        renderer.castsShadows = false;
        renderer.properties.SetTexture("_OverlayNormal", Kit::SpriteOf(Kit::Icon::Star)->SharedTexture());
        return spark.Add<UpgradeSystem::UpgradeParticle>();
    };
    UnpackedCard& card = CardViews::BuildUnpackedCard(stage, "Stage Card");
    manager.upgradeCard = card;
    (void)gallery;
}

void BuildOverlay(Scene& scene) {
    Object& overlay = scene.CreateObject("Upgrade UI");
    Object& back = overlay.AddChild("Background");
    back.transform.SetPosition({0, 0, 6});
    auto& dark = back.Add<MeshRenderer>();
    dark.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({200, 200}));
    dark.material =
        std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"), RenderState::Transparent());
    dark.castsShadows = false;
    dark.properties.SetColor("_BaseColor", glm::vec4(0));
    Object& canvas = overlay.AddChild("Canvas");
    auto& layer = canvas.Add<Canvas>();
    layer.sortingOrder = 20;
    Object& progress = AddRect(canvas, "EvolutionProgress", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 330}, {760, 90});
    auto& ui = overlay.Add<UpgradeSystem::UpgradeUI>();
    ui.backGroundSp = dark;
    ui.evoProgessCg = progress.Add<CanvasGroup>();
    Kit::SpriteImage(progress, "Track", "track", Anchor::Stretch, {0, 0});
    Image& fill = Kit::SpriteImage(progress, "Fill", "bar_fill_gold", Anchor::Stretch, {-16, -16});
    fill.type = Image::Type::Filled;
    ui.fillBar = fill;
    ui.fillBarTxt = Kit::DisplayText(progress, "Text", "", Kit::Theme::Text::Counter, Anchor::Stretch, {0, 0});
    Object& message = AddRect(canvas, "Message", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -260}, {900, 140});
    ui.messageCg = message.Add<CanvasGroup>();
    Label& words = Kit::DisplayText(message, "Text", "", Kit::Theme::Text::Title, Anchor::Stretch, {0, 0});
    ui.messageTxt = words.GetObject().Add<LocalizedLabel>();
}

}  // namespace

void BuildCardGallery(Scene& scene) {
    Object& host = scene.CreateObject("Card Gallery");
    Gallery& gallery = host.Add<Gallery>();
    Catalogue& c = *gallery.catalogue;
    gallery.UseOwnCollection();

    Object& camera = scene.CreateObject("Main Camera");
    camera.transform.SetPosition({0, -3.2f, -124});
    camera.Add<Camera>().fieldOfView = 30;
    Object& light = scene.CreateObject("Light");
    light.transform.SetEulerAngles({40, 30, 0});
    light.Add<DirectionalLight>().shadows = false;

    CardData& common = c.Card("brightwood-001", "Mossnib", 0, ColorCategory::Green, 11, "Seed Volley");
    CardData& rare = c.Card("brightwood-026", "Brooklet", 1, ColorCategory::Blue, 35, "Tidal Hug");
    CardData& epic = c.Card("brightwood-039", "Crackletusk", 2, ColorCategory::Yellow, 57, "Thunder Clap");
    CardData& legendary = c.Card("brightwood-047", "Blazemane", 3, ColorCategory::Red, 70, "Blaze Dash");
    CardData& mythic = c.Card("brightwood-052", "Auroramoth", 4, ColorCategory::White, 103, "Chill Breeze");
    CardData& promo = c.Card("brightwood-p01", "Picnicat", 5, ColorCategory::Yellow, 42, "Zap Relay");
    CardData& shiny = c.Card("brightwood-061", "Glimmer Mossnib", 1, ColorCategory::Green, 42, "Seed Volley");
    CardData& evolved = c.Card("brightwood-059", "Solarmane", 4, ColorCategory::Red, 100, "Blaze Dash");
    CardData& rivervast = c.Card("brightwood-053", "Rivervast", 2, ColorCategory::Blue, 65, "Tidal Hug");
    shiny.variant = CardData::Variant::Shiny;
    shiny.shinyValue1 = 0.9f;
    shiny.shinyValue2 = 2;
    mythic.variant = CardData::Variant::Parallax3D;
    c.Layered(mythic, "brightwood-052");
    evolved.previousEvolutionCard = &legendary;
    c.Layered(evolved, "brightwood-059");
    rivervast.previousEvolutionCard = &rare;
    c.Layered(rivervast, "brightwood-053");
    // Brooklet grows by three duplicates into Rivervast; Crackletusk gains power with each of two.
    rare.upgradeTiers = {
        {.realPowerIncrement = 5}, {.realPowerIncrement = 5}, {.realPowerIncrement = 5, .evolutionCard = &rivervast}};
    epic.upgradeTiers = {{.realPowerIncrement = 6}, {.realPowerIncrement = 6}};
    auto rules = CollectionRules::Current();
    rules.AddCardToGlobalCollection(&rare);
    rules.AddCardToGlobalCollection(&epic);

    Object& table = scene.CreateObject("Table");
    const float dx = 7.3f, dy = 10.6f;
    Show(table, common, {-dx, 2 * dy}, "Common");
    Show(table, rare, {0, 2 * dy}, "Rare");
    Show(table, epic, {dx, 2 * dy}, "Epic");
    Show(table, legendary, {-dx, dy}, "Legendary");
    Show(table, mythic, {0, dy}, "Mythic");
    Show(table, promo, {dx, dy}, "Promo");
    Show(table, shiny, {-dx, 0}, "Shiny");
    CompletedCard& parallax = Show(table, mythic, {0, 0}, "Parallax, tilted");
    gallery.tilted = parallax.GetObject();
    Show(table, evolved, {dx, 0}, "Evolved");
    BuildQuarters(table, legendary, {-dx, -dy});
    CompletedCard& grey = Show(table, epic, {0, -dy}, "Greyed");
    grey.Graphic()->blackAndWhite = 1;
    grey.Graphic()->SetBlackAndWhite();
    CompletedCard& outlined = Show(table, promo, {dx, -dy}, "Outlined");
    outlined.Graphic()->state = CardGraphic::State::CompletedNoLayout;
    outlined.Graphic()->SetGraphic();
    gallery.upgradeSource = Reveal(table, epic, {-dx, -2 * dy}, "Upgrade");
    gallery.evolveSource = Reveal(table, rare, {0, -2 * dy}, "Evolution");
    gallery.upgradable = &epic;
    gallery.evolving = &rare;

    BuildStage(scene, gallery);
    BuildOverlay(scene);

    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    Kit::DisplayText(canvas, "Title", "Card views", Kit::Theme::Text::Title, Anchor::Top, {900, 110}, {0, -40});
    CardPreviewUI& flat = CardViews::BuildCardPreview(canvas, "UI Card", {278, -668}, 318);
    flat.SetData(&legendary, 0);
    Kit::BodyText(canvas, "UI Caption", "UI card", Kit::Theme::Text::Caption, Anchor::Centre, {260, 50}, {278, -852})
        .color = Kit::Theme::Hex(0xCDB8F5);
    Button& upgrade = Kit::PlayButton(canvas, "UpgradeButton", "Upgrade", Anchor::Bottom, {-250, 60});
    upgrade.OnClick.Add(&gallery, [&gallery] { gallery.PlayUpgrade(); });
    Button& evolve = Kit::PlayButton(canvas, "EvolveButton", "Evolve", Anchor::Bottom, {250, 60});
    evolve.OnClick.Add(&gallery, [&gallery] { gallery.PlayEvolution(); });
    Kit::IconButton(canvas, "BackButton", Kit::Icon::Arrow, Kit::ButtonColour::Utility, 110, Anchor::TopLeft,
                    {40, -40});
}
