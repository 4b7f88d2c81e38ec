/*
 * Builds a scene that shows card views in a grid and plays three presentations on request.
 * BuildCardGallery first adds the Gallery component and makes its collection the current one,
 * because the cards it enters afterwards go to whichever collection is current. The free helpers
 * then build the views, and the component keeps references to the ones that move. A button press
 * goes through PlayReveal or Play, which raises _playing and starts a routine that brings a card
 * forward, plays its effect and takes it home. The flag drops at the routine's end, so one
 * presentation runs at a time.
 */
#include "app/card_gallery.h"

#include <fmt/format.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/save/collection_rules.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/upgrades/upgrade_particle.h"
#include "collection/upgrades/upgrade_stage_view.h"
#include "collection/upgrades/upgrade_ui.h"
#include "collection/views/card_graphic.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "collection/views/unpacked_card.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/collection_save.h"
#include "core/saves/sections/player_save.h"
#include "core/services/caches/sprite_loader.h"
#include "core/services/random/range.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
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
#include "engine/ui/ui_tweens.h"
#include "sdk/core/banner_safe_area.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

/// The gallery's own collection, alive as long as the scene, so what it plays never touches the player's.
struct Collection {
    CollectionSave collection;
    PlayerSave player;
};

/// A card of the catalogue's first set, by its id.
CardData& Card(const std::string& id) {
    // A missing card throws with its path, because callers receive a reference and could not carry
    // a null. The id "brightwood-001" loads "ScriptableData/Cards/brightwood/brightwood-001".
    const std::string path = "ScriptableData/Cards/brightwood/" + id;
    CardData* card = Resources::Load<CardData>(path);
    if (!card) throw std::runtime_error("The card gallery needs " + path);
    return *card;
}

struct Exhibit {
    const char* caption;
    glm::vec2 at;
};

class Gallery : public Component {
public:
    // The collection rules hold the addresses of these two sections, so they must stay put until
    // OnDestroy releases them.
    std::unique_ptr<Collection> own = std::make_unique<Collection>();
    Ref<Object> tilted;
    /// The flat card sits on the screen's canvas, over the darkened stage: it steps back while a card presents.
    Ref<CanvasGroup> flatCard;
    // Filled by BuildCardGallery and tested before use, so a press does nothing when its card is
    // not there.
    Ref<UnpackedCard> fresh, upgradeSource, evolveSource;
    CardData* upgradable = nullptr;
    CardData* evolving = nullptr;

    // The two buttons differ only in the card and the view they pass. Which step plays follows
    // from the duplicates the collection already holds.
    void PlayUpgrade() { Play(upgradable, upgradeSource); }
    void PlayEvolution() { Play(evolving, evolveSource); }
    /// Reveals the common card as the last new card of a pack: its NEW badge, its rarity and the share of players.
    void PlayReveal() {
        // The UI and the card data are dereferenced just below, so both are tested first. A press
        // during another presentation is dropped, not queued.
        if (!fresh || !fresh->UI() || !fresh->cardData || _playing) return;
        _playing = true;
        // The range is stored under this card's rarity before the routine starts, so it is in
        // place when ShowAnimations runs.
        fresh->UI()->playersPercentageByRarity[fresh->cardData->rarity] = RangeFloat(62, 71);
        StartRoutine(Reveal(*fresh));
    }

    /// The gallery plays with a collection of its own, never the player's.
    void UseOwnCollection() {
        CollectionRules::Use(CollectionSections{.collection = &own->collection, .player = &own->player});
    }

protected:
    void Awake() override {
        UpgradeSystem::CardUpgradeManager::OnCardUpgradeStart.Add(this, [this] { Dim(0.15f); });
        UpgradeSystem::CardUpgradeManager::OnCardUpgradeEnd.Add(this, [this] { Dim(1); });
    }
    // Takes back the pointers that UseOwnCollection handed out, before the component frees the
    // sections they point to.
    void OnDestroy() override { CollectionRules::Use(std::nullopt); }
    void Update() override {
        // The parallax card rocks through the twelve degrees a card tilts, so its depth and foil show.
        if (tilted) tilted->transform.SetLocalEulerAngles({4, 14 * std::sin(_time += 0.016f * 1.4f), -4});
    }

private:
    // Starts the fade and returns at once. The upgrade manager's start and end events call it, so
    // a reveal, which does not go through the manager here, leaves the flat card as it is.
    void Dim(float alpha) {
        if (flatCard) Tweens::Fade(*flatCard, alpha, 0.3f);
    }

    // Every refusal comes before _playing is raised, so a press that cannot play leaves the
    // gallery free for the next one.
    void Play(CardData* card, const Ref<UnpackedCard>& source) {
        auto* manager = UpgradeSystem::CardUpgradeManager::Instance();
        if (!card || !source || !manager || _playing || !UpgradeSystem::CardUpgradeManager::CanUpgrade(*card)) return;
        _playing = true;
        StartRoutine(Present(*manager, *card, source->GetObject()));
    }

    // Works on a reference across several waits, so the card must outlive the routine. The
    // starting position is kept first, because the card is moved away from it and has to return
    // there.
    Routine Reveal(UnpackedCard& card) {
        Transform& place = card.GetTransform();
        const glm::vec3 home = place.LocalPosition();
        Object* caption = card.GetObject().Find("Caption");
        // The caption is a child of the card and would travel forward with it, so it is hidden
        // until the card is home.
        if (caption) caption->SetActive(false);
        // The camera stands at z = -140, so moving from z = 0 to -34 cuts the distance from 140 to
        // 106 and makes the card look about a third larger.
        co_await Tweens::LocalMove(place, {0, 1.5f, -34}, 0.4f).Ease(Ease::OutCubic);
        card.ShowAnimations(true);
        // ShowAnimations is not awaited, so this fixed pause is what keeps the card forward while
        // its animations play.
        co_await Wait::Seconds(3.4f);
        co_await Tweens::LocalMove(place, home, 0.4f).Ease(Ease::InOutCubic);
        if (caption) caption->SetActive(true);
        _playing = false;
    }

    // Follows the same path as Reveal, but hands the middle part to the upgrade manager. The
    // duplicate is added to the collection after the manager has finished.
    Routine Present(UpgradeSystem::CardUpgradeManager& manager, CardData& card, Object& source) {
        // The card comes forward to the middle, as a revealed card stands before the player.
        Transform& place = source.transform;
        const glm::vec3 home = place.LocalPosition();
        co_await Tweens::LocalMove(place, {0, 1.5f, -34}, 0.4f).Ease(Ease::OutCubic);
        // The upgrade runs as a routine of the manager, and waiting for it keeps the card from
        // going home halfway through.
        co_await Wait::For(manager.StartRoutine(manager.Upgrade(card, source)));
        co_await Tweens::LocalMove(place, home, 0.4f).Ease(Ease::InOutCubic);
        // The gallery commits the duplicate as a reveal would, so the next press shows the next step.
        CollectionRules::Current().AddCard(&card);
        _playing = false;
    }

    float _time = 0;
    // Shared by the reveal, the upgrade and the evolution. Each routine clears it as its last
    // step, so presses are ignored until the card is back in its place.
    bool _playing = false;
};

// Hangs a small world-space canvas under a card. Gallery::Reveal finds it by the name "Caption",
// so that name must not change on its own.
Object& Caption(Object& card, const std::string& text) {
    Object& holder = card.AddChild("Caption");
    holder.transform.MakeRect().sizeDelta = {300, 40};
    holder.transform.SetLocalPosition({0, -5.2f, 0});
    // Canvas units shrink to world units here: 300 by 40 becomes 9 by 1.2, and the 26-unit text
    // stands about 0.8 high.
    holder.transform.SetLocalScale(glm::vec3(0.03f));
    holder.Add<Canvas>().mode = Canvas::Mode::World;
    auto& label = holder.Add<Label>();
    label.SetStyle({.size = 26, .weight = 800, .wrap = false, .outlined = false});
    label.color = Kit::Theme::Hex(0xCDB8F5);
    label.SetText(text);
    label.raycastTarget = false;
    return holder;
}

// The caption serves as the object's name too. Setup receives the card before ShowUI is called,
// and callers that want another look change the graphic after this returns.
CompletedCard& Show(Object& table, CardData& card, glm::vec2 at, const std::string& caption, int upgrades = 0) {
    CompletedCard& view = CardViews::BuildCompletedCard(table, caption);
    view.GetTransform().SetLocalPosition({at, 0});
    view.Setup(card, upgrades);
    view.ShowUI(true, true);
    Caption(view.GetObject(), caption);
    return view;
}

// Builds a card that can be presented later. Its data goes into plain fields, and PlayReveal
// refuses a card whose cardData is still null. A duplicate is the default, as both upgrade cards
// are; the revealed common card passes false.
UnpackedCard& Reveal(Object& table, CardData& card, glm::vec2 at, const std::string& caption, bool duplicate = true) {
    UnpackedCard& view = CardViews::BuildUnpackedCard(table, caption);
    view.GetTransform().SetLocalPosition({at, 0});
    view.cardData = &card;
    view.isDuplicate = duplicate;
    Caption(view.GetObject(), caption);
    return view;
}

void BuildQuarters(Object& table, CardData& card, glm::vec2 at) {
    Object& puzzle = table.AddChild("Quarters");
    puzzle.transform.SetLocalPosition({at, 0});
    for (int piece = 0; piece < 4; ++piece) {
        CardGraphic& quarter = CardViews::BuildCardQuarter(puzzle, fmt::format("Quarter {}", piece));
        // Pieces run left to right from the top row: 0 is (0, 1), 1 is (1, 1), 2 is (0, 0) and 3
        // is (1, 0). The top row is therefore the placed one.
        quarter.x = piece % 2;
        quarter.y = 1 - piece / 2;
        // Two pieces are placed, two still loose and a little astray, clear of the caption below.
        const bool placed = piece < 2;
        quarter.state = placed ? CardGraphic::State::PartialJoined : CardGraphic::State::PartialFull;
        // Cell centres lie 1.575 to the side and 2.2 up or down from the middle. Piece 2 has its
        // home at (-1.575, -2.2) and, being loose, ends at (-2.025, -2.1).
        const glm::vec2 home{(static_cast<float>(quarter.x) - 0.5f) * 3.15f,
                             (static_cast<float>(quarter.y) - 0.5f) * 4.4f};
        const glm::vec2 astray = placed ? glm::vec2(0) : glm::vec2(piece == 2 ? -0.45f : 0.5f, 0.1f);
        // Loose pieces lie 0.1 nearer the camera, so they stay in front where they overlap a
        // neighbour.
        quarter.GetTransform().SetLocalPosition({home + astray, placed ? 0.f : -0.1f});
        if (!placed) quarter.GetTransform().SetLocalEulerAngles({0, 0, piece == 2 ? 6.f : -8.f});
        quarter.cardData = &card;
        // Comes last, once the cell, the state and the card are set.
        quarter.SetGraphic();
    }
    Caption(puzzle, "Quarters");
}

}  // namespace

void BuildCardGallery(Scene& scene) {
    Object& host = scene.CreateObject("Card Gallery");
    Gallery& gallery = host.Add<Gallery>();
    // Must come before CollectionRules::Current() is used below, or the cards would be entered in
    // another collection.
    gallery.UseOwnCollection();

    // The camera looks at the table from negative z, so a smaller z is nearer the viewer. Standing
    // 4.2 below the middle row makes the grid sit higher on the screen, away from the bottom
    // buttons.
    Object& camera = scene.CreateObject("Main Camera");
    // Far enough back that the grid stays clear of the buttons once the banner lifts them.
    camera.transform.SetPosition({0, -4.2f, -140});
    camera.Add<Camera>().fieldOfView = 30;
    Object& light = scene.CreateObject("Light");
    light.transform.SetEulerAngles({40, 30, 0});
    light.Add<DirectionalLight>().shadows = false;

    // All ten cards are loaded before the table is built, so a missing one throws before any view
    // exists.
    CardData& common = Card("brightwood-001");
    CardData& rare = Card("brightwood-026");
    CardData& epic = Card("brightwood-039");
    CardData& legendary = Card("brightwood-047");
    CardData& mythic = Card("brightwood-051");
    CardData& promo = Card("brightwood-p01");
    CardData& shiny = Card("brightwood-061");
    CardData& layered = Card("brightwood-052");
    CardData& evolved = Card("brightwood-059");
    CardData& upgradable = Card("brightwood-040");
    // Pondle gains power with each duplicate; Brooklet's next duplicate is its evolving step.
    auto rules = CollectionRules::Current();
    rules.AddCardToGlobalCollection(&upgradable);
    rules.AddCardToGlobalCollection(&rare);
    // This further entry is what separates the two cards: the rare one stands a duplicate ahead of
    // the upgradable one, which puts its next at the evolving step.
    rules.AddCard(&rare);

    Object& table = scene.CreateObject("Table");
    // Columns stand at -7.3, 0 and 7.3, and rows from 21.2 down to -21.2. The bottom right cell
    // stays empty in the table, and the flat card on the canvas is placed towards that corner.
    const float dx = 7.3f, dy = 10.6f;
    gallery.fresh = Reveal(table, common, {-dx, 2 * dy}, "Common", false);
    Show(table, rare, {0, 2 * dy}, "Rare");
    Show(table, epic, {dx, 2 * dy}, "Epic");
    Show(table, legendary, {-dx, dy}, "Legendary");
    Show(table, mythic, {0, dy}, "Mythic");
    Show(table, promo, {dx, dy}, "Promo");
    Show(table, shiny, {-dx, 0}, "Shiny");
    CompletedCard& parallax = Show(table, layered, {0, 0}, "Parallax, tilted");
    gallery.tilted = parallax.GetObject();
    Show(table, evolved, {dx, 0}, "Evolved");
    BuildQuarters(table, legendary, {-dx, -dy});
    CompletedCard& grey = Show(table, epic, {0, -dy}, "Greyed");
    // The grey is set on this view's graphic, not on the card data, which the coloured epic card
    // above shares. The value takes effect through the call that follows.
    grey.Graphic()->blackAndWhite = 1;
    grey.Graphic()->SetBlackAndWhite();
    CompletedCard& outlined = Show(table, promo, {dx, -dy}, "Outlined");
    // Show has already set the card up, so the graphic must be set again after its state changes.
    outlined.Graphic()->state = CardGraphic::State::CompletedNoLayout;
    outlined.Graphic()->SetGraphic();
    gallery.upgradeSource = Reveal(table, upgradable, {-dx, -2 * dy}, "Upgrade");
    gallery.evolveSource = Reveal(table, rare, {0, -2 * dy}, "Evolution");
    gallery.upgradable = &upgradable;
    gallery.evolving = &rare;

    // Presented cards come forward to z = -34, six units nearer the camera than the point given
    // here.
    UpgradeSystem::BuildUpgradeStage(scene, {0, 0, -28});

    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    Label& title =
        Kit::DisplayText(canvas, "Title", "Card views", Kit::Theme::Text::Title, Anchor::Top, {560, 110}, {0, -40});
    Localize(title.GetObject(), LocalizedString("Cards", "gallery-title"));
    // The flat card and its caption dim together while a card plays on the stage.
    Object& column = Kit::Rect(canvas, "UI Card Column", Anchor::Stretch, {0, 0});
    gallery.flatCard = column.Add<CanvasGroup>();
    CardPreviewUI& flat = CardViews::BuildCardPreview(column, "UI Card", {224, -526}, 269);
    flat.SetData(&legendary, 0);
    Kit::BodyText(column, "UI Caption", "UI card", Kit::Theme::Text::Caption, Anchor::Centre, {260, 50}, {224, -690})
        .color = Kit::Theme::Hex(0xCDB8F5);
    // The buttons sit just above the banner strip, and keep clear of it whenever it is up.
    Object& safeArea = Kit::Rect(canvas, "SafeArea", Anchor::Stretch, {0, 0});
    safeArea.Add<KivoGames::KivoPlumo::BannerSafeAreaHelper>();
    // Centred 250 to either side, two buttons 460 wide leave a gap of 40 between them.
    constexpr glm::vec2 ButtonSize{460, 180};
    Button& upgrade = Kit::MakeButton(safeArea, "UpgradeButton",
                                      {.colour = Kit::ButtonColour::Play, .label = "Upgrade", .size = ButtonSize},
                                      Anchor::Bottom, {-250, 16});
    Localize(upgrade.GetObject(), LocalizedString("Cards", "gallery-upgrade"));
    // The gallery is captured by reference and also given as the handler's owner. It belongs to
    // this same scene.
    upgrade.OnClick.Add(&gallery, [&gallery] { gallery.PlayUpgrade(); });
    Button& evolve = Kit::MakeButton(safeArea, "EvolveButton",
                                     {.colour = Kit::ButtonColour::Play, .label = "Evolve", .size = ButtonSize},
                                     Anchor::Bottom, {250, 16});
    Localize(evolve.GetObject(), LocalizedString("Cards", "gallery-evolve"));
    evolve.OnClick.Add(&gallery, [&gallery] { gallery.PlayEvolution(); });
    // Hangs from the canvas's top corner and not from the safe area, so the banner does not move
    // it.
    Button& reveal = Kit::UtilityButton(canvas, "RevealButton", "Reveal", Anchor::TopRight, {-40, -40});
    Localize(reveal.GetObject(), LocalizedString("Cards", "gallery-reveal"));
    reveal.OnClick.Add(&gallery, [&gallery] { gallery.PlayReveal(); });
    Kit::IconButton(canvas, "BackButton", Kit::Icon::Arrow, Kit::ButtonColour::Utility, 110, Anchor::TopLeft,
                    {40, -40});
}
