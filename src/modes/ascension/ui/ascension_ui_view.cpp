/*
 * Assembles the object tree of the ascension screen in code and wires each component's fields to
 * the objects it drives. BuildAscensionUI makes the root and backdrop, then calls one builder per
 * panel; each builder starts from PanelRoot, adds the module component to it and fills its
 * references. Cards, plates and the two card groups come from shared helpers. Texts that start
 * blank and parts that start hidden are left for the modules to fill and show. Creation order
 * matters, since a later sibling is drawn over an earlier one.
 */
#include "modes/ascension/ui/ascension_ui_view.h"

#include <string>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card_ui.h"
#include "core/l10n/localized_label.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "modes/ascension/ui/ascension_ui.h"
#include "modes/ascension/ui/buy_module.h"
#include "modes/ascension/ui/final_reward.h"
#include "modes/ascension/ui/main_ui_module.h"
#include "modes/ascension/ui/selection_modules.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace Ascension::UI {

namespace {

using namespace Kit;

// Cards keep a 252 to 352 shape: a height of 330 gives a width of 330 * 252 / 352 = 236.25.
// BuildPreview repeats this ratio for its own height, so the two must stay the same.
constexpr float CardHeight = 330, CardWidth = CardHeight * 252 / 352;
constexpr float ContentTop = TopBarHeight + 40, ContentBottom = TabBarHeight + 40;

LocalizedString Text(const char* entry) { return {"Ascension", entry}; }

// The run's pictures keep their shape in any rectangle.
Image& Picture(Object& parent, std::string name, const char* path, Anchor anchor, glm::vec2 size,
               glm::vec2 offset = {0, 0}) {
    Image& image = Kit::Picture(parent, std::move(name), path, anchor, size, offset);
    image.preserveAspect = true;
    return image;
}

Label& Localized(Label& label, const char* entry) {
    LocalizedLabel::On(label, Text(entry));
    return label;
}

/// A card of a run on a panel: the flat card, its perk mark, its cover and back, on a canvas of its own.
AscensionCardPreviewUI& BuildPreview(Object& parent, std::string name, glm::vec2 offset, float height = CardHeight) {
    Object& root = Kit::Rect(parent, std::move(name), Anchor::Centre, {height * 252 / 352, height}, offset);
    root.Add<Canvas>();
    auto& preview = root.Add<AscensionCardPreviewUI>();
    preview.canvas = root.Get<Canvas>();
    CardPreviewUI& card = CardViews::BuildCardPreview(root, "Card", {0, 0}, height);
    preview.cardPreview = card;
    auto& button = root.Add<Button>();
    button.face = &root;
    button.sinkDistance = 0;
    // A clear image over the whole root gives the button an area to be tapped. BuildGroup turns
    // its raycastTarget off again to let the frame beneath take the tap.
    Image& hit = root.Add<Image>();
    hit.color = Theme::Clear;
    preview.button = button;

    auto& perkUI = root.Add<AscensionCardUI>();
    if (CompletedCardUI* face = card.UI()) perkUI.powerTxt = face->PowerText();
    // Outline and perk icon scale with the card: at a height of 330 the outline is 217.8 by 42.9,
    // and the icon is 72.6 square, pushed 16.5 past the top left corner. Both start hidden.
    Object& outline =
        Kit::Rect(root, "Ability Outline", Anchor::Bottom, {height * 0.66f, height * 0.13f}, {0, height * 0.13f});
    SpriteImage(outline, "Glow", "panel", Anchor::Stretch, {16, 16}).color = Theme::Hex(0xFFD23F, 0.55f);
    outline.SetActive(false);
    perkUI.abilityOutline = &outline;
    Image& perkIcon = Picture(root, "Perk Icon", "images/ui/icon_ascension", Anchor::TopLeft,
                              {height * 0.22f, height * 0.22f}, {-height * 0.05f, height * 0.05f});
    perkIcon.GetObject().SetActive(false);
    perkUI.perkIcon = perkIcon;
    preview.ascensionCardUI = perkUI;

    // Cover and back are added after the card and its marks so that they lie over them. The shade
    // ignores raycasts, which leaves taps to the button, and both parts start hidden.
    Object& cover = Kit::Rect(root, "Cover", Anchor::Stretch, {0, 0});
    Kit::Fill(cover, "Shade", Theme::Hex(0x1B1040, 0.55f), Anchor::Stretch, {0, 0}).raycastTarget = false;
    cover.SetActive(false);
    preview.obfuscatorObj = &cover;
    Image& back = Picture(root, "Back", "images/frames/card_back", Anchor::Stretch, {0, 0});
    // Unlike the other pictures, the back has to fill the card's rectangle exactly, or the face
    // could show at its edges.
    back.preserveAspect = false;
    back.GetObject().SetActive(false);
    preview.cardBackObj = &back.GetObject();
    return preview;
}

// Returns a maker rather than an object: whoever holds it calls it with a parent and gets a new
// star particle each time. The result leaves the Build callback through a pointer, so Build must
// have run the callback by the time it returns.
std::function<ScoreParticle&(Object&)> ParticleTemplate() {
    return [](Object& parent) -> ScoreParticle& {
        ScoreParticle* made = nullptr;
        World::Current().Build([&] {
            Object& root = Kit::Rect(parent, "Score Particle", Anchor::Centre, {80, 80});
            auto& particle = root.Add<ScoreParticle>();
            particle.image = &IconImage(root, Icon::Star, Anchor::Stretch, 0);
            made = &particle;
        });
        return *made;
    };
}

/// A dark rounded plate, the screen's place for a count or a title over the backdrop.
Object& Plate(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset = {0, 0}) {
    Object& plate = Kit::Rect(parent, std::move(name), anchor, size, offset);
    SpriteImage(plate, "Back", "track", Anchor::Stretch, {0, 0}).raycastTarget = false;
    return plate;
}

// Stretches a panel over the screen less the two margins. The size is cut by their sum and the
// centre shifted by half their difference: with margins of 200 above and 300 below, the panel is
// 500 shorter and moves up by 50, which leaves exactly 200 and 300 free.
Object& PanelRoot(Object& screen, const char* name) {
    return Kit::Rect(screen, name, Anchor::Stretch, {0, -(ContentTop + ContentBottom)},
                     {0, (ContentBottom - ContentTop) / 2});
}

BuyModule& BuildBuyPanel(Object& screen) {
    Object& root = PanelRoot(screen, "Buy Panel");
    auto& buy = root.Add<BuyModule>();
    Object& body = Panel(root, "Buy", Anchor::Centre, {920, 1320}, {0, 40});
    Object& ribbon = Ribbon(body, " ", 760);
    Localize(ribbon, Text("title"));
    Object& chest = Kit::Rect(body, "Chest", Anchor::Top, {780, 560}, {0, -120});
    // Chest and button sit under separate CanvasGroups because BuyModule fades them out one after
    // the other.
    buy.chestImg = chest.Add<CanvasGroup>();
    Well(chest, "Well", Anchor::Stretch, {0, 0});
    Picture(chest, "Rays", "images/stage/rays", Anchor::Centre, {760, 760}).color = Theme::Hex(0xFFD23F, 0.35f);
    Picture(chest, "Picture", "images/ascension/chest_gold_closed", Anchor::Centre, {420, 410});
    Localized(BodyText(body, "About", "", Theme::Text::Body, Anchor::Top, {760, 240}, {0, -720}), "about");
    Object& group = Kit::Rect(body, "Buy Group", Anchor::Bottom, {620, 220}, {0, 30});
    buy.buyBtnCg = group.Add<CanvasGroup>();
    Button& button = MakeButton(group, "AscensionBuyButton",
                                {.colour = ButtonColour::Confirm, .label = " ", .size = {620, 200}}, Anchor::Centre);
    buy.buyBtn = button;
    // The currency icon goes on the button's face, which is found by name and used at once, so
    // MakeButton has to give the button a child called Face.
    Object& face = *button.GetObject().Find("Face");
    buy.currencyImg = &IconImage(face, Icon::Gem, Anchor::Left, 110, {70, 6});
    if (Label* caption = face.GetInChildren<Label>(true)) {
        // No entry is attached here: BuyModule sets this caption to the price or to the free text.
        // It uses currencyTxt without a check, so the button needs a caption label.
        buy.currencyTxt = &LocalizedLabel::On(*caption);
    }
    buy.freeLStr = Text("free");
    buy.notEnoughCurrencyLstr = Text("not-enough");
    return buy;
}

MainUIModule& BuildMainPanel(Object& screen) {
    Object& root = PanelRoot(screen, "Run Panel");
    auto& main = root.Add<MainUIModule>();
    main.matchNumberLStr = Text("match-number");
    Object& header = Plate(root, "Header", Anchor::Top, {960, 130}, {0, -10});
    main.matchNumTxt =
        &LocalizedLabel::On(DisplayText(header, "Match", "", Theme::Text::Title, Anchor::Stretch, {-40, 0}));

    Object& points = Kit::Rect(root, "Points", Anchor::Top, {960, 150}, {0, -170});
    main.pointsIconImg = &IconImage(points, Icon::Star, Anchor::Left, 120, {0, 0});
    ProgressBar& bar = Bar(points, "PointsBar", BarColour::Gold, Anchor::Centre, {620, 72});
    main.pointsSlider = bar;
    main.chestIconImg = &Picture(points, "Chest", "images/ascension/chest_gold_closed", Anchor::Right, {140, 136});
    main.pointsAmountTxt = bar.label.Get();

    Object& next = Plate(root, "Next Win", Anchor::Top, {520, 96}, {0, -330});
    // The caption ends short of the star, so a longer translation shrinks rather than run under it.
    Localized(DisplayText(next, "Caption", "", Theme::Text::Small, Anchor::Left, {290, 80}, {24, 0}), "next-win");
    IconImage(next, Icon::Star, Anchor::Right, 70, {-120, 0});
    main.nextVictoryPointsTxt =
        &DisplayText(next, "Points", "", Theme::Text::Counter, Anchor::Right, {110, 80}, {-10, 0});

    Object& deck = Kit::Rect(root, "Deck", Anchor::Centre, {960, 800}, {0, -60});
    Object& backs = Kit::Rect(deck, "Deck Back", Anchor::Stretch, {0, 0});
    main.deckBackCg = backs.Add<CanvasGroup>();
    SpriteImage(backs, "Plate", "track", Anchor::Stretch, {0, 0}).color = Theme::Hex(0x1B1040, 0.5f);
    // Six cards in two rows of three, centred on the deck. Columns are 286.25 apart and the rows
    // lie 195 above and below the middle: i = 0 lands at (-286.25, 195), i = 4 at (0, -195). The
    // list keeps this order, left to right and top row first.
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at{(i % 3 - 1) * (CardWidth + 50), (i < 3 ? 1 : -1) * (CardHeight / 2 + 30)};
        main.previewCards.emplace_back(&BuildPreview(deck, "Run Card " + std::to_string(i + 1), at));
    }
    Object& power = Plate(root, "Deck Power", Anchor::Bottom, {420, 96}, {-230, 230});
    IconImage(power, Icon::Battle, Anchor::Left, 80, {14, 0});
    main.deckPwrTxt = &DisplayText(power, "Power", "", Theme::Text::Counter, Anchor::Stretch, {-100, 0}, {40, 0});
    Object& perks = Plate(root, "Perks", Anchor::Bottom, {420, 96}, {230, 230});
    for (int i = 0; i < 2; ++i) {
        Image& icon = Picture(perks, "Perk " + std::to_string(i + 1), "images/ui/icon_ascension", Anchor::Left,
                              {80, 80}, {30 + 100.f * static_cast<float>(i), 0});
        icon.preserveAspect = true;
        main.perkIcons.emplace_back(&icon);
    }
    Localized(DisplayText(perks, "Caption", "", Theme::Text::Small, Anchor::Right, {200, 80}, {-16, 0}), "perks");

    Button& play = MakeButton(root, "AscensionPlayButton",
                              {.colour = ButtonColour::Play, .label = " ", .icon = Icon::Battle, .size = {640, 190}},
                              Anchor::Bottom, {0, 10});
    if (Label* caption = play.GetObject().GetInChildren<Label>(true)) LocalizedLabel::On(*caption, Text("play"));
    main.playBtn = play;

    Object& mask = Kit::Rect(root, "Deal Mask", Anchor::Stretch, {0, 0});
    main.maskCg = mask.Add<CanvasGroup>();
    mask.SetActive(false);
    // New cards are dealt from the middle of the deck, out of a burst of light.
    Image& burst = Picture(deck, "Spawn Burst", "images/stage/rays", Anchor::Centre, {1100, 1100});
    burst.color = Theme::Hex(0xFFD23F, 0.3f);
    // Index 1 puts the burst just above the deck's back plate at index 0 and behind the six cards,
    // though it is created after them.
    burst.GetObject().SetSiblingIndex(1);
    main.spawnParticlesTrans = &burst.GetObject();
    Object& spawn = Kit::Rect(deck, "Cards Spawn", Anchor::Centre, {10, 10});
    main.cardsSpawnPos = &spawn;
    // Particles and the gain text come after the rest, which keeps them on top of the cards, bars
    // and buttons.
    Object& layer = Kit::Rect(root, "Particles", Anchor::Stretch, {0, 0});
    main.particlesContainer = &layer;
    main.scoreParticle = ParticleTemplate();
    Label& gain = DisplayText(root, "Gain", "", Theme::Text::Hero, Anchor::Centre, {400, 160}, {0, 100});
    gain.color.a = 0;
    main.scorePointsAnimTxt = gain;
    return main;
}

/// A group of new cards to choose: a frame that lights up when chosen, two cards and the power they bring.
Tools::SelectionButton& BuildGroup(Object& body, const char* name, glm::vec2 offset,
                                   std::vector<Ref<AscensionCardPreviewUI>>& previews, Ref<Label>& power) {
    // The caller's list and label are filled in place. The loop that turns off raycasts walks the
    // whole list, so each group needs a list of its own.
    Object& root = Kit::Rect(body, name, Anchor::Centre, {400, 560}, offset);
    Image& frame = SpriteImage(root, "Frame", "panel", Anchor::Stretch, {0, 0});
    frame.color = Theme::Hex(0xF3DDB4);
    frame.raycastTarget = true;
    auto& button = root.Add<Tools::SelectionButton>();
    button.image = frame;
    button.selectedSizeMultiplier = 1.05f;
    Object& glow = Kit::Rect(root, "Selected", Anchor::Stretch, {24, 24});
    SpriteImage(glow, "Glow", "panel", Anchor::Stretch, {0, 0}).color = Theme::Hex(0x43C43F, 0.9f);
    // Drawn behind the frame and 24 larger, the glow shows as a green rim 12 wide on each side.
    glow.SetSiblingIndex(0);
    button.selectionObj = &glow;
    // At 240 high a card is about 171.8 wide, so the centres lie at about -97.9 and 97.9 with a
    // gap of 24 between the cards, and the pair fits the frame's width of 400.
    const float height = 240;
    for (int i = 0; i < 2; ++i)
        previews.emplace_back(&BuildPreview(root, "New Card " + std::to_string(i + 1),
                                            {(i == 0 ? -1.f : 1.f) * (height * 252 / 352 / 2 + 12), 60}, height));
    // Taps on the cards have to reach the frame, which stands for the whole group, so the cards'
    // clear hit images stop taking raycasts.
    for (auto& preview : previews) preview->button->GetObject().Get<Image>()->raycastTarget = false;
    power = &DisplayText(root, "Power", "", Theme::Text::Title, Anchor::Bottom, {360, 110}, {0, 30});
    return button;
}

CardsSelectionModule& BuildSwitchPanel(Object& screen) {
    Object& root = PanelRoot(screen, "Switch Panel");
    auto& module = root.Add<CardsSelectionModule>();
    Object& body = Panel(root, "Switch", Anchor::Centre, {1000, 1600}, {0, 20});
    Localize(Ribbon(body, " ", 820), Text("switch-title"));
    Localized(BodyText(body, "Give Up", "", Theme::Text::Caption, Anchor::Top, {800, 70}, {0, -60}), "give-up");
    for (int i = 0; i < 2; ++i)
        module.previewCardsSelection.emplace_back(
            &BuildPreview(body, "Old Card " + std::to_string(i + 1), {(i == 0 ? -1.f : 1.f) * 110, 400}, 280));
    Localized(BodyText(body, "Choose", "", Theme::Text::Caption, Anchor::Centre, {800, 70}, {0, 190}), "choose-group");
    // Order ties the parts together: button 0 belongs to the first pair and its power text, button
    // 1 to the second. Groups 400 wide at -220 and 220 leave 40 between them.
    module.selectionButtons.emplace_back(
        &BuildGroup(body, "Group 1", {-220, -140}, module.firstPairPreview, module.firstPairRpTxt));
    module.selectionButtons.emplace_back(
        &BuildGroup(body, "Group 2", {220, -140}, module.secondPairPreview, module.secondPairRpTxt));
    module.confirmSwitchBtn = PrimaryButton(body, "SwitchConfirmButton", " ", Anchor::Bottom, {0, 10});
    Localize(module.confirmSwitchBtn->GetObject(), Text("switch"));
    root.SetActive(false);
    return module;
}

PerkSelectionModule& BuildPerkPanel(Object& screen) {
    Object& root = PanelRoot(screen, "Perk Panel");
    auto& module = root.Add<PerkSelectionModule>();
    module.mainCanvas = root.Add<Canvas>();
    Object& body = Panel(root, "Perk", Anchor::Centre, {1000, 1600}, {0, 20});
    Localize(Ribbon(body, " ", 820), Text("perk-title"));
    // Options step down by 280 with a height of 250, so they sit at -70 and -350 with 30 between
    // them. Index i means the same option in selectionDescriptions and selectionButtons.
    for (int i = 0; i < 2; ++i) {
        Object& option = Kit::Rect(body, "Perk Option " + std::to_string(i + 1), Anchor::Top, {860, 250},
                                   {0, -70 - 280.f * static_cast<float>(i)});
        Image& frame = SpriteImage(option, "Frame", "panel", Anchor::Stretch, {0, 0});
        frame.color = Theme::Hex(0xF3DDB4);
        frame.raycastTarget = true;
        auto& button = option.Add<Tools::SelectionButton>();
        button.selectedSizeMultiplier = 1.04f;
        Object& glow = Kit::Rect(option, "Selected", Anchor::Stretch, {22, 22});
        SpriteImage(glow, "Glow", "panel", Anchor::Stretch, {0, 0}).color = Theme::Hex(0x43C43F, 0.9f);
        glow.SetSiblingIndex(0);
        button.selectionObj = &glow;
        Object& well = Well(option, "Icon Well", Anchor::Left, {190, 190}, {30, 0});
        Image& icon = Picture(well, "Icon", "images/ui/icon_ascension", Anchor::Centre, {150, 150});
        button.image = icon;
        Label& words = BodyText(option, "Description", "", Theme::Text::Body, Anchor::Right, {550, 200}, {-50, 0});
        module.selectionDescriptions.emplace_back(&LocalizedLabel::On(words));
        module.selectionButtons.emplace_back(&button);
    }
    Localized(BodyText(body, "Deck", "", Theme::Text::Caption, Anchor::Centre, {800, 60}, {0, -10}), "perk-deck");
    Object& deck = Kit::Rect(body, "Deck", Anchor::Bottom, {900, 420}, {0, 230});
    // One row of six: centres run from -350 to 350 in steps of 140, while a card 250 high is about
    // 179 wide, so each card after the first covers about 39 of the one before it.
    for (int i = 0; i < 6; ++i)
        module.previewCards.emplace_back(&BuildPreview(deck, "Deck Card " + std::to_string(i + 1),
                                                       {(static_cast<float>(i) - 2.5f) * 140, -40}, 250));
    module.applyPerkBtn = PrimaryButton(body, "PerkApplyButton", " ", Anchor::Bottom, {0, 10});
    Localize(module.applyPerkBtn->GetObject(), Text("take-perk"));
    module.abilitiesSheetIdxs =
        Resources::LoadAll<TournamentBattle::TournamentBattleAbility>(PerkSelectionModule::AbilitiesSheetFolder);
    root.SetActive(false);
    return module;
}

FinalRewardModule& BuildFinalRewardPanel(Object& screen) {
    Object& root = PanelRoot(screen, "Final Reward Panel");
    auto& module = root.Add<FinalRewardModule>();
    Object& glow = Kit::Rect(root, "Glow", Anchor::Stretch, {0, 0});
    // Rays and spotlight share a group made before the rest of the panel, so they glow behind it
    // and fade as one.
    module.mainParticlesCg = glow.Add<CanvasGroup>();
    Picture(glow, "Rays", "images/stage/rays", Anchor::Centre, {1500, 1500}, {0, 40}).color =
        Theme::Hex(0xFFD23F, 0.4f);
    Picture(glow, "Spotlight", "images/stage/spotlight", Anchor::Centre, {1000, 1000}, {0, 40});

    Object& banner = Kit::Rect(root, "Score Banner", Anchor::Top, {700, 170}, {0, -30});
    module.scoreContainerCg = banner.Add<CanvasGroup>();
    module.scoreContainerRect = &banner;
    Ribbon(banner, " ", 0);
    module.scoreIconImg = &IconImage(banner, Icon::Star, Anchor::Left, 120, {90, 10});
    module.scoreTxt = &DisplayText(banner, "Score", "", Theme::Text::Hero, Anchor::Stretch, {-240, 0}, {60, 10});
    // The module opens the banner from 300 by 120 to the 700 by 170 given above, which
    // FinalRewardModule::Setup reads from the layout, and shrinks it again at the end.
    module.scoreContainerAnimStartSize = {300, 120};

    Object& chestRoot = Kit::Rect(root, "Chest", Anchor::Centre, {480, 465}, {0, 0});
    auto& chest = chestRoot.Add<Ascendion::UI::ChestUIController>();
    chest.cg = chestRoot.Add<CanvasGroup>();
    Image& rays = Picture(chestRoot, "Rays", "images/stage/rays", Anchor::Centre, {1100, 1100});
    rays.color = Theme::Hex(0xFFF4DC, 0.5f);
    chest.raysObj = &rays.GetObject();
    // Base and lid together make the open chest, while the closed picture is a single image on
    // top. ChestUIController switches between them, so all three fill the same rectangle.
    chest.baseImg = Picture(chestRoot, "Open Chest", "images/ascension/chest_wood_base", Anchor::Stretch, {0, 0});
    chest.capImg = Picture(chestRoot, "Lid", "images/ascension/chest_wood_lid", Anchor::Stretch, {0, 0});
    chest.completeImg =
        Picture(chestRoot, "Closed Chest", "images/ascension/chest_wood_closed", Anchor::Stretch, {0, 0});
    // A mark for the end of the lid's flight, 700 above the middle of the panel. It hangs from the
    // panel and not from the chest, whose scaling and shaking would move it.
    Object& lidEnd = Kit::Rect(root, "Lid End", Anchor::Centre, {10, 10}, {0, 700});
    chest.capFinalPosTrans = &lidEnd;
    module.chestController = chest;

    Label& tap = DisplayText(root, "TapToOpen", "", Theme::Text::Title, Anchor::Bottom, {900, 120}, {0, 320});
    Localized(tap, "tap");
    module.tapMessageTxt = tap;
    // Once the chest is empty: the run's close on a panel, the emptied chest above its words and the button that
    // leaves for the next run.
    Object& done = Kit::Rect(root, "Run Done", Anchor::Stretch, {0, 0});
    // The group holds the whole closing panel and not only its button, so the panel stays
    // invisible until the module fades it in.
    module.confirmBtnCg = done.Add<CanvasGroup>();
    Object& body = Panel(done, "Run Done Panel", Anchor::Centre, {880, 960}, {0, 40});
    Localize(Ribbon(body, " "), Text("run-complete"));
    Object& well = Well(body, "Well", Anchor::Top, {600, 380}, {0, -90});
    Picture(well, "Spotlight", "images/stage/spotlight", Anchor::Centre, {520, 360});
    Picture(well, "Open Chest", "images/ascension/chest_gold_base", Anchor::Centre, {420, 320}, {0, -10});
    Localized(BodyText(body, "Thanks", "", Theme::Text::Body, Anchor::Bottom, {780, 150}, {0, 220}),
              "run-complete-message");
    module.confirmBtn = PrimaryButton(body, "FinalRewardConfirmButton", " ", Anchor::Bottom, {0, 10});
    Localize(module.confirmBtn->GetObject(), Text("collect"));
    module.scoreParticleTemplate = ParticleTemplate();
    root.SetActive(false);
    return module;
}

}  // namespace

AscensionUI& BuildAscensionUI(Scene& scene) {
    Object& root = scene.CreateObject("Ascension Screen");
    root.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 1;
    Object& screen = Kit::Rect(root, "Screen", Anchor::Stretch, {0, 0});
    // The backdrop takes raycasts, so taps that miss a control stop here rather than reach what
    // lies behind.
    Kit::ScreenBackdrop(screen).raycastTarget = true;
    Picture(screen, "Rays", "images/stage/rays", Anchor::Centre, {2400, 2400}).color = Theme::Hex(0xFFFFFF, 0.06f);

    auto& ui = root.Add<AscensionUI>();
    // RunModules awaits the panels in this order. The final reward comes first because a finished
    // run has to be paid and ended before the buy panel asks the save whether a run is bought.
    ui.modules.emplace_back(&BuildFinalRewardPanel(screen));
    ui.modules.emplace_back(&BuildBuyPanel(screen));
    ui.modules.emplace_back(&BuildMainPanel(screen));
    ui.modules.emplace_back(&BuildSwitchPanel(screen));
    ui.modules.emplace_back(&BuildPerkPanel(screen));

    // Created after the panels, so a message lies over whichever one is showing.
    Object& banner = Kit::Rect(screen, "Message Banner", Anchor::Centre, {900, 150}, {0, 0});
    ui.messageRect = &banner;
    ui.messageCg = banner.Add<CanvasGroup>();
    SpriteImage(banner, "Back", "track", Anchor::Stretch, {0, 0});
    ui.messageTxt =
        &LocalizedLabel::On(DisplayText(banner, "Message", "", Theme::Text::Counter, Anchor::Stretch, {-60, -20}));
    // AscensionUI::Awake takes this as the banner's resting place, so it has to be set before
    // Awake runs. A message then slides from the middle of the screen up to 420.
    banner.transform.Layout().anchoredPosition = {0, 420};
    return ui;
}

}  // namespace Ascension::UI
