/*
 * Builds the screens around a tournament match in code and wires their objects into the components
 * that run them. Small helpers make the repeated pieces (canvases, deck panels, player cards,
 * preview cards), and one builder per screen places them and fills in the component's references.
 * `BuildTournamentScreens` calls the builders in dependency order: the versus panel is passed to
 * the pre-match screen, which is passed to the deck-building screen. Captions are bound to
 * localisation entries rather than written as text, apart from a few fixed signs.
 */
#include "modes/tournaments/tournament_screens_view.h"

#include <string>

#include "battle/prematch/pre_match_ui.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "modes/tournaments/deck_building_ui.h"
#include "modes/tournaments/pvp/pvp_ui.h"
#include "modes/tournaments/tournament_audio_player.h"
#include "modes/tournaments/tournament_manager.h"
#include "modes/tournaments/tournament_preview_card.h"
#include "modes/tournaments/tutorial/prematch_tutorial_ui.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/counters.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/rewards/reward_icon_ui.h"

namespace {

using namespace Kit;

/// Sorting of the screens before a match: above the tab bar, below the popups.
constexpr int PreMatchOrder = CanvasOrder::TabBar + 10;
// Higher orders draw on top: deck building covers the pre-match screen, and the versus panel
// covers both.
constexpr int DeckBuildingOrder = CanvasOrder::TabBar + 20;
constexpr int VersusOrder = CanvasOrder::TabBar + 30;
/// Over the card details too, which the tutorials explain.
constexpr int TutorialOrder = CanvasOrder::Popups - 5;

// The two sizes have nearly the same proportions (136/190 and 196/274 are both about 0.715), which
// lets the deck-building screen shrink grid cards to the size of row cards.
constexpr glm::vec2 RowCard{136, 190};
constexpr glm::vec2 GridCard{196, 274};

// The entry names used in this code all belong to the "Tournaments" table, so callers pass just
// the entry.
LocalizedString Text(const char* entry) { return {"Tournaments", entry}; }

LocalizedLabel& Localized(Label& label, const char* entry) { return LocalizedLabel::On(label, Text(entry)); }

// A button without a label is left as it is.
void LocalizeCaption(Button& button, const char* entry) {
    if (Label* caption = button.GetObject().GetInChildren<Label>(true)) Localized(*caption, entry);
}

// `entry` is a localisation key, not display text. `MakeButton` takes it as the label first, and
// `LocalizeCaption` then binds that caption to the translated text.
Button& ScreenButton(Object& parent, const char* name, ButtonColour colour, const char* entry, glm::vec2 size,
                     Anchor anchor, glm::vec2 offset, std::optional<Icon> icon = std::nullopt) {
    Button& button =
        MakeButton(parent, name, {.colour = colour, .label = entry, .icon = icon, .size = size}, anchor, offset);
    LocalizeCaption(button, entry);
    return button;
}

// The canvas sits on an object of its own, and the screen builders later add the screen's
// controlling component to that same object.
Canvas& ScreenCanvas(Scene& scene, const char* name, int order) {
    auto& canvas = scene.CreateObject(name).Add<Canvas>();
    canvas.sortingOrder = order;
    return canvas;
}

/// The quilted night behind the screens, with slow rays turning behind the middle.
void Dress(Object& screen) {
    // The backdrop catches taps so that they do not reach the screens underneath, while the
    // decorative rays must let them through.
    ScreenBackdrop(screen).raycastTarget = true;
    Image& rays = Kit::Fill(screen, "Rays", Theme::Hex(0xFFFFFF, 0.07f), Anchor::Centre, {2400, 2400});
    rays.sprite = Sprite::Load("images/stage/rays");
    rays.raycastTarget = false;
}

/// A small card of a row or the grid: the card, a dashed empty slot, and a dimming veil, pressed as a button.
Tournaments::TournamentPreviewCard& PreviewCard(Object& container, glm::vec2 size) {
    // `Awake` of the preview subscribes to `button`, which is assigned only after `Add`, so the
    // wiring has to be finished before `Awake` runs. The whole card is therefore put together
    // inside one `Build` call, and this pointer carries the result out of the lambda.
    Tournaments::TournamentPreviewCard* built = nullptr;
    World::Current().Build([&] {
        Object& root = Kit::Rect(container, "DeckCard", Anchor::Centre, size);
        // A transparent image over the whole card gives the button its tap area, whether a card or
        // the empty slot is showing.
        Image& hit = Kit::Fill(root, "Hit", Theme::Clear, Anchor::Stretch, {0, 0});
        hit.raycastTarget = true;
        auto& button = root.Add<Button>();
        Object& empty = Well(root, "EmptySlot", Anchor::Stretch, {0, 0});
        // Sized from the card's width: about 54 on a row card and 78 on a grid card.
        IconImage(empty, Icon::Plus, Anchor::Centre, size.x * 0.4f).color = Theme::Hex(0xFFFFFF, 0.5f);
        CardPreviewUI& card = CardViews::BuildCardPreview(root, "Card", {0, 0}, size.y);
        Image& dark = Kit::Fill(root, "Dim", Theme::Dim, Anchor::Stretch, {0, 0});
        // The veil covers the whole card, so it must not take the tap meant for the button: a
        // dimmed card can still be opened.
        dark.raycastTarget = false;
        auto& preview = root.Add<Tournaments::TournamentPreviewCard>();
        preview.button = button;
        preview.cardPreview = card;
        preview.emptySlot = &empty;
        preview.darkOverlay = &dark.GetObject();
        built = &preview;
    });
    return *built;
}

/// A row of six cards of `card` size, drawn at `scale`.
Object& CardRow(Object& parent, const char* name, glm::vec2 offset, glm::vec2 card = RowCard, float scale = 1) {
    // Width is six cards plus five gaps: 6 * 136 + 5 * 12 = 876 for row cards and 6 * 196 + 60 =
    // 1236 for grid cards, before scaling. The 12 here has to match the layout's spacing below.
    Object& row = Kit::Rect(parent, name, Anchor::Centre, {6 * card.x + 5 * 12, card.y}, offset);
    row.transform.SetLocalScale({scale, scale, 1});
    auto& layout = row.Add<HorizontalLayoutGroup>();
    layout.spacing = 12;
    layout.childAlignment = Alignment::MiddleCentre;
    return row;
}

Kit::Counter& PowerPill(Object& parent, const char* name, glm::vec2 offset) {
    return MakeCounter(parent, name, Icon::Battle, false, Anchor::Centre, 260, offset);
}

/// A deck panel: its title on a ribbon, the row of cards, and the power pill under them.
struct DeckPanel {
    // Both pointers refer to objects in the scene; the struct does not own them.
    Object* row;
    Kit::Counter* power;
};

// The row is centred 30 above the panel's middle and is 190 high, so it spans -65 to 125 and
// leaves the lower part to the pill at -170. `name` also prefixes the names of the row and the
// pill, which keeps the two panels' objects apart.
DeckPanel BuildDeckPanel(Object& screen, const char* name, const char* title, float y) {
    Object& body = Panel(screen, name, Anchor::Centre, {1010, 480}, {0, y});
    Object& ribbon = Ribbon(body, "", 600);
    if (Label* label = ribbon.GetInChildren<Label>(true)) Localized(*label, title);
    Object& row = CardRow(body, (std::string(name) + " Cards").c_str(), {0, 30});
    return {&row, &PowerPill(body, (std::string(name) + " Power").c_str(), {0, -170})};
}

/// One player on the versus panel: a portrait in its well, the nickname and the deck power. `portrait` gets the well,
/// which the opponent's cover hides while the search runs.
PVP::UI::PlayerInfoUI& PlayerCard(Object& parent, const char* name, glm::vec2 offset, Object** portrait = nullptr) {
    Object& body = Panel(parent, name, Anchor::Centre, {760, 300}, offset);
    // `Panel` returns its inner body, so the card as a whole is the body's parent. `PlayerInfoUI`
    // goes on that parent, because its `RectTrans` hands out its own object to be moved, and the
    // frame has to move with the content.
    Object& card = *body.Parent();
    Object& well = Well(body, "Icon Well", Anchor::Left, {200, 200});
    // With a stretched anchor the size is added to the parent's, so -24 leaves a margin of 12 on
    // each side: a 176 square inside the 200 well.
    Image& icon = Kit::Fill(well, "Icon", Theme::White, Anchor::Stretch, {-24, -24});
    icon.preserveAspect = true;
    Label& nickname = BodyText(body, "Nickname", "", Theme::Text::Title, Anchor::Left, {420, 100}, {230, 40});
    Kit::Counter& power = MakeCounter(body, "Power", Icon::Battle, false, Anchor::Left, 260, {250, -60});
    auto& info = card.Add<PVP::UI::PlayerInfoUI>();
    info.nicknameTxt = nickname;
    info.deckPowerTxt = power.number;
    info.iconImg = icon;
    // Optional, as only the opponent's card needs its well handed back.
    if (portrait) *portrait = &well;
    return info;
}

/// A faint wash of `colour` over the top or the bottom half of the screen, past its sides.
void HalfTint(Object& screen, const char* name, glm::vec4 colour, bool top) {
    constexpr float Wash = 0.16f;
    // Starts stretched over the whole screen and 400 wider, which is 200 past each side; the
    // anchors below then cut it to one half.
    RectLayout& half =
        Kit::Fill(screen, name, {glm::vec3(colour), Wash}, Anchor::Stretch, {400, 0}).GetTransform().MakeRect();
    half.anchorMin.y = top ? 0.5f : 0;
    half.anchorMax.y = top ? 1 : 0.5f;
    // The extra 200 of height would spread 100 up and 100 down. Shifting by 100 away from the
    // middle keeps the inner edge exactly on the centre line and puts the outer edge 200 past the
    // screen, so the two halves meet without overlapping.
    half.sizeDelta.y = 200;
    half.anchoredPosition.y = top ? 100 : -100;
}

// The opponent's and the player's cards are placed at 455 and -455, mirrored about the gold line
// at the centre. The returned panel has its references filled in and is needed by
// `BuildPreMatchScreen`.
PVP::UI::PvpUI& BuildVersusPanel(Scene& scene) {
    Canvas& canvas = ScreenCanvas(scene, "Versus Canvas", VersusOrder);
    Object& screen = Kit::Rect(canvas.GetObject(), "Versus", Anchor::Stretch, {0, 0});
    ScreenBackdrop(screen, "Versus Backdrop").raycastTarget = true;
    // The rival's half glows ember and the player's tide, on either side of the gold line.
    HalfTint(screen, "Rival Half", Theme::Ember, true);
    HalfTint(screen, "Player Half", Theme::Tide, false);
    Image& rays = Kit::Fill(screen, "Versus Rays", Theme::Hex(0xFFD23F, 0.22f), Anchor::Centre, {2400, 2400});
    rays.sprite = Sprite::Load("images/stage/rays");
    rays.raycastTarget = false;
    Label& main = DisplayText(screen, "Versus Title", "", Theme::Text::Title, Anchor::Centre, {1000, 140}, {0, 860});
    Label& waiting = DisplayText(screen, "Versus Waiting", "", Theme::Text::Body, Anchor::Centre, {900, 80}, {0, 760});
    Localized(waiting, "versus-waiting");

    // The opponent's card gets a slot of its own to carry the `CanvasGroup`. `opponentCard` is
    // this slot and `opponentInfo` the card inside it, so fading the slot and changing the card
    // act on separate objects.
    Object& opponentRoot = Kit::Rect(screen, "Opponent Slot", Anchor::Centre, {760, 300}, {0, 455});
    auto& opponentGroup = opponentRoot.Add<CanvasGroup>();
    // `PlayerCard` fills this in on the next line, and the cover is then created inside that well,
    // over the icon it hides.
    Object* portrait = nullptr;
    PVP::UI::PlayerInfoUI& opponent = PlayerCard(opponentRoot, "Opponent Card", {0, 0}, &portrait);
    // Decoys flick past under a hooded portrait; the cover lifts when the opponent is found.
    Object& cover = Well(*portrait, "Opponent Cover", Anchor::Stretch, {0, 0});
    auto& coverGroup = cover.Add<CanvasGroup>();
    Kit::Fill(cover, "Hood", Theme::Night, Anchor::Stretch, {-24, -24}).raycastTarget = false;
    DisplayText(cover, "Unknown", "?", Theme::Text::Hero, Anchor::Stretch, {0, 0});

    Image& line = Kit::Fill(screen, "Versus Line", Theme::Gold, Anchor::StretchMiddle, {0, 18});
    Object& emblem = Kit::Rect(screen, "Versus Emblem", Anchor::Centre, {300, 300});
    Image& disc = SpriteImage(emblem, "Disc", "badge", Anchor::Stretch, {0, 0});
    disc.color = Theme::Ribbon;
    DisplayText(emblem, "VS", "VS", Theme::Text::Hero, Anchor::Stretch, {0, 0});
    Object& found = Banner(screen, "Opponent Found", "", Anchor::Centre, 560, {0, 220});
    // The banner is made with an empty caption; its text comes from the entry bound here.
    if (Label* label = found.GetInChildren<Label>(true)) Localized(*label, "versus-found-banner");
    auto& foundGroup = found.Add<CanvasGroup>();

    PVP::UI::PlayerInfoUI& player = PlayerCard(screen, "Player Card", {0, -455});
    Button& cancel = ScreenButton(screen, "VersusCancelButton", ButtonColour::Utility, "versus-cancel", {420, 150},
                                  Anchor::Bottom, {0, 160});

    auto& pvp = canvas.GetObject().Add<PVP::UI::PvpUI>();
    pvp.canvas = canvas;
    // Added without an entry, unlike the waiting line above, because the title changes: `PvpUI`
    // holds one string for the search and another for the found opponent.
    pvp.mainTxt = &main.GetObject().Add<LocalizedLabel>();
    pvp.waitingTxt = &waiting.GetObject();
    pvp.playerInfo = player;
    pvp.opponentInfo = opponent;
    pvp.vsEmblem = &emblem;
    pvp.cancelBtn = cancel;
    pvp.foundBanner = foundGroup;
    pvp.yellowLine = &line.GetObject();
    pvp.opponentCard = opponentGroup;
    pvp.opponentCover = coverGroup;
    pvp.rays = &rays.GetObject();
    // Calling the search off closes the screens before the match.
    cancel.OnClick.Add(&pvp, &PVP::UI::PvpUI::HideAllPrematchUI);
    return pvp;
}

// Takes the finished versus panel because `PreMatchUI` keeps a reference to it, so that panel has
// to be built first.
PreMatchUI& BuildPreMatchScreen(Scene& scene, PVP::UI::PvpUI& pvp) {
    Canvas& canvas = ScreenCanvas(scene, "Pre-match Canvas", PreMatchOrder);
    Object& screen = Kit::Rect(canvas.GetObject(), "Pre-match", Anchor::Stretch, {0, 0});
    Dress(screen);
    Object& header = Ribbon(Kit::Rect(screen, "Header", Anchor::Top, {760, 200}, {0, -120}), "", 760);
    Label* headerLabel = header.GetInChildren<Label>(true);
    Button& close = IconButton(screen, "PreMatchCloseButton", Icon::Close, ButtonColour::Utility, 120, Anchor::TopRight,
                               {-30, -60});

    // The vertical places depend on each other. This panel is 480 high around 560 and spans 320 to
    // 800, the player's around -480 spans -720 to -240, and the reward, 420 high around 60, spans
    // -150 to 270. That leaves 50 above the reward and 90 below it, so a change to one of them
    // means checking the others.
    const DeckPanel opponent = BuildDeckPanel(screen, "Opponent Deck", "prematch-opponent", 560);
    // The reward stands between the two decks with a little room on each side, clear of the opponent's rim above and
    // of the ribbon over the player's deck below.
    Object& reward = Panel(screen, "Reward", Anchor::Centre, {560, 420}, {0, 60});
    BodyText(reward, "Reward Title", "", Theme::Text::Caption, Anchor::Top, {460, 60}, {0, 0});
    // Finds the title just created, which is why the result is used without a null check. It has
    // to stay ahead of "Reward Amount", which adds another label under the same panel.
    Localized(*reward.GetInChildren<Label>(true), "prematch-reward");
    Object& rewardWell = Well(reward, "Reward Well", Anchor::Centre, {300, 230}, {0, -20});
    Image& rewardImage = Kit::Fill(rewardWell, "Reward Image", Theme::White, Anchor::Centre, {150, 150}, {0, 18});
    rewardImage.preserveAspect = true;
    Label& rewardText = DisplayText(rewardWell, "Reward Amount", "", Theme::Text::Counter, Anchor::Bottom, {280, 70});
    // A card stands where a picture does, above its name.
    CardPreviewUI& rewardCard = CardViews::BuildCardPreview(rewardWell, "Reward Card", {0, 18}, 150);
    auto& rewardIcon = rewardWell.Add<TrophyRoad::UI::RewardIconUI>();
    rewardIcon.rewardImage = rewardImage;
    // No entry is bound here, since the text depends on the reward of the match being shown.
    rewardIcon.rewardText = &rewardText.GetObject().Add<LocalizedLabel>();
    rewardIcon.cardPreview = rewardCard;

    const DeckPanel player = BuildDeckPanel(screen, "Player Deck", "prematch-your-deck", -480);
    Label& warning =
        DisplayText(screen, "FillDeckWarning", "", Theme::Text::Body, Anchor::Centre, {1000, 80}, {0, -770});
    warning.color = Theme::Gold;
    Localized(warning, "prematch-fill-deck");
    Button& modify = ScreenButton(screen, "ModifyDeckButton", ButtonColour::Utility, "prematch-modify", {420, 170},
                                  Anchor::Bottom, {-250, 170});
    Button& play = ScreenButton(screen, "PreMatchPlayButton", ButtonColour::Play, "prematch-play", {480, 200},
                                Anchor::Bottom, {230, 160}, Icon::Play);

    auto& ui = canvas.GetObject().Add<PreMatchUI>();
    // A function stands in for a prefab: each call builds a new card in the given container. The
    // explicit reference return type matters, because a deduced one would drop the reference and
    // try to return the component by value.
    ui.cardPrefab = [](Object& container) -> Tournaments::TournamentPreviewCard& {
        return PreviewCard(container, RowCard);
    };
    ui.opponentDeckPreviewsContainer = opponent.row;
    ui.playerDeckPreviewsContainer = player.row;
    ui.opponentPowerTxt = opponent.power->number;
    ui.playerPowerTxt = player.power->number;
    // If the ribbon has no label, `headerTxt` stays unset.
    if (headerLabel) ui.headerTxt = &headerLabel->GetObject().Add<LocalizedLabel>();
    ui.rewardIcon = rewardIcon;
    ui.closeBtn = close;
    ui.playBtn = play;
    ui.modBtn = modify;
    ui.fillDeckWarning = &warning.GetObject();
    ui.pvpUI = pvp;
    return ui;
}

void BuildDeckBuildingScreen(Scene& scene, PreMatchUI& preMatch) {
    Canvas& canvas = ScreenCanvas(scene, "Deck Building Canvas", DeckBuildingOrder);
    Object& screen = Kit::Rect(canvas.GetObject(), "Deck Building", Anchor::Stretch, {0, 0});
    Dress(screen);
    Object& header = Ribbon(Kit::Rect(screen, "Header", Anchor::Top, {900, 200}, {0, -120}), "", 900);
    if (Label* label = header.GetInChildren<Label>(true)) Localized(*label, "deck-title");

    // The row below is laid out for grid cards and scaled by 190 / 274, about 0.69. Its 1236 width
    // then shows as about 857, inside this 1010 panel, and a 196 wide card shows as about 136, the
    // width of a row card.
    Object& deckBody = Panel(screen, "Deck Row Panel", Anchor::Top, {1010, 400}, {0, -270});
    // The grid's card template, drawn smaller to fit six across.
    Object& row = CardRow(deckBody, "Deck Row", {0, 40}, GridCard, RowCard.y / GridCard.y);
    Kit::Counter& power = PowerPill(deckBody, "Deck Power", {0, -140});

    // Stretched, so the sizes are subtracted from the screen: 20 is left on each side and 1010 in
    // height. Half of that is 505, and the shift of 180 downwards turns it into 685 clear above
    // for the header and deck row, and 325 below for the buttons.
    Object& gridBody = Panel(screen, "Collection Panel", Anchor::Stretch, {-40, -1010}, {0, -180});
    Object& view = Kit::Rect(gridBody, "Collection View", Anchor::Stretch, {0, 0});
    view.Add<RectMask>();
    // The clear image takes drags that begin in the gaps between cards, so the list scrolls from
    // there too; the mask above clips cards that scroll out of the view.
    Kit::Fill(view, "Collection Hit", Theme::Clear, Anchor::Stretch, {0, 0}).raycastTarget = true;
    // Starts empty with no height, pinned to the top of the view. It serves both as the scrolled
    // content and as the container for the grid's cards.
    Object& content = Kit::Rect(view, "Collection Grid", Anchor::StretchTop, {0, 0});
    auto& scroll = view.Add<ScrollRect>();
    scroll.content = &content;

    Button& autoDeck = ScreenButton(screen, "AutoDeckButton", ButtonColour::Utility, "deck-auto", {300, 150},
                                    Anchor::Bottom, {-340, 150});
    Button& clear = ScreenButton(screen, "ClearDeckButton", ButtonColour::Ribbon, "deck-clear", {300, 150},
                                 Anchor::Bottom, {0, 150});
    Button& close = ScreenButton(screen, "DeckBuildingCloseButton", ButtonColour::Confirm, "deck-done", {300, 150},
                                 Anchor::Bottom, {340, 150});

    auto& ui = canvas.GetObject().Add<Tournaments::DeckBuildingUI>();
    // Deck row and grid share this one template, so it builds the larger card and the row relies
    // on its own scale to shrink it.
    ui.cardTemplate = [](Object& container) -> Tournaments::TournamentPreviewCard& {
        return PreviewCard(container, GridCard);
    };
    ui.playerDeckContainer = &row;
    ui.gridContainer = &content;
    ui.closeButton = close;
    ui.autoDeckButton = autoDeck;
    ui.clearDeckButton = clear;
    ui.powerLabel = power.number;
    ui.scrollRect = scroll;
    // `PreMatchUI` was added to its canvas object, so this refers to the whole pre-match screen
    // and not just a part of it.
    ui.preMatchScreen = &preMatch.GetObject();
}

void BuildPrematchTutorial(Scene& scene) {
    Canvas& canvas = ScreenCanvas(scene, "PrematchTutorial", TutorialOrder);
    Object& root = canvas.GetObject();
    // Reaches 200 past the screen on each side and takes the taps, so the controls it dims cannot
    // be pressed through it.
    Image& dim = Kit::Fill(root, "Tutorial Backdrop", Theme::Dim, Anchor::Stretch, {400, 400});
    dim.raycastTarget = true;
    Object& box = Kit::Rect(root, "Tutorial Message", Anchor::BottomLeft, {760, 250});
    Object& body = Panel(box, "Tutorial Message Panel", Anchor::Stretch, {0, 0});
    Label& text = BodyText(body, "Tutorial Text", "", Theme::Text::Body, Anchor::Stretch, {0, 0});
    // The arrow is a child of the box, so it travels with the message when the box is moved. Its
    // pivot below is the middle of its right edge, so placing or turning the arrow works from that
    // point.
    Object& arrow = Kit::Rect(box, "Tutorial Arrow", Anchor::Top, {110, 110});
    IconImage(arrow, Icon::Arrow, Anchor::Centre, 110, {0, 0}).color = Theme::Gold;
    // The arrow's tip, not its middle, points at the place explained.
    arrow.transform.Layout().pivot = {1, 0.5f};
    // Above the screens' bottom buttons, which the dimming leaves in view, and held from the middle as the panels
    // under it are, so that on a tall phone too it sits inside their rims rather than across them.
    Label& tap = DisplayText(root, "TapToContinue", "", Theme::Text::Title, Anchor::Centre, {1000, 100}, {0, -775});
    Localized(tap, "tutorial-tap");
    auto& ui = root.Add<Tournaments::Tutorial::PrematchTutorialUI>();
    ui.background = &dim.GetObject();
    // The message's entry is left open, while the "tap" line has a fixed one bound above.
    ui.messageTxt = &text.GetObject().Add<LocalizedLabel>();
    ui.messageBox = &box;
    ui.messageArrow = &arrow;
    ui.tapToContinue = &tap.GetObject();
}

// An ordinary function pointer to `Named`, kept as a short name for the lookups below.
constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

// The order of the builders matters: each takes by reference a component that the one before it
// returned, apart from the tutorial, which depends on none of them.
void BuildTournamentScreens(Scene& scene) {
    Object& manager = scene.CreateObject("Tournament Manager");
    manager.Add<Tournaments::TournamentManager>();
    // The sounds hang under the manager's object, so if this manager turns out to be a second copy
    // and destroys its object, its sounds go too and are not played twice.
    auto& sounds = manager.AddChild("Tournament Sounds").Add<TournamentAudioPlayer>();
    sounds.searchAudio = Sound("VersusSearch");
    sounds.opponentFoundAudio = Sound("VersusFound");
    sounds.deckCardAudio = Sound("DeckSlot");
    PVP::UI::PvpUI& pvp = BuildVersusPanel(scene);
    PreMatchUI& preMatch = BuildPreMatchScreen(scene, pvp);
    BuildDeckBuildingScreen(scene, preMatch);
    BuildPrematchTutorial(scene);
}
