/*
 * Builds the three-card game's scene objects in code: the table root, the game state with its
 * markers and card factory, the camera, sounds, haptics and the overlay screen. BuildThreeCardGame
 * is the entry point and also links the game to the state manager. Cards are not made here up
 * front; the state calls BuildCard through cardPrefab each time it deals. The helpers fill the
 * public fields of the components they create, which then work from those references.
 */
#include "minigames/physical/three_card/three_card_game_view.h"

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "collection/views/completed_card_ui.h"
#include "collection/views/single_card.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "core/states/game_state_manager.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/physics/pickable.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/physical/three_card/three_card_game_audio_player.h"
#include "minigames/physical/three_card/three_card_game_card.h"
#include "minigames/physical/three_card/three_card_game_haptic.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "minigames/physical/three_card/three_card_game_ui.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

using namespace Kit;
using ThreeCardGame::ThreeCardGameCard;

/// Wide enough for the row with room about it, deep enough for the stack in front of it.
constexpr glm::vec2 ClothSize{40, 56};
/// The camera looks low across the table: the felt runs on this far beyond the row.
constexpr float FarReach = 24;
// Places are local to the game's root. The stack lies 14 units from the row along z, from 2 to
// -12.
constexpr glm::vec3 RowCentre{0, 0, 2};
constexpr glm::vec3 StackPlace{0, 0, -12};
/// The prize is first shown, and a pick revealed, raised towards the camera and turned to face it, low enough that
/// its rarity's banner stays clear of the screen's title.
constexpr glm::vec3 RevealPlace{0, 29.2f, -2.85f}, RevealTurn{-68, 0, 0};
constexpr glm::vec3 CameraOffset{0, 58, -18};

constexpr auto Sound = &Audio::Data::AudioData::Named;

LocalizedString Text(const char* entry) { return {"MiniGames", entry}; }

// An empty object that only carries a pose. The state reads its world position and rotation, so
// the places follow the table root if that is moved.
Object& Marker(Object& parent, std::string name, glm::vec3 local, glm::vec3 euler = {0, 0, 0}) {
    Object& marker = parent.AddChild(std::move(name));
    marker.transform.SetLocalPosition(local);
    marker.transform.SetLocalEulerAngles(euler);
    return marker;
}

/// The white flash over the face and the caption over the prize, both on the card's face canvas.
void DressFace(ThreeCardGameCard& card, Object& face) {
    // Anchored to all four corners, so the mask covers the whole face whatever its size. It takes
    // no raycasts, and neither do the caption's parts, so they don't catch input meant for the
    // card.
    Object& mask = AddRect(face, "White Mask", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& white = mask.Add<Image>();
    white.color = Theme::White;
    white.type = Image::Type::Filled;
    white.fill.method = FillMethod::Vertical;
    white.raycastTarget = false;
    card.whiteMaskImage = &white;

    // Anchored to the middle of the top edge with its pivot at its own bottom, so the ribbon sits
    // 14 units above the face instead of covering it.
    Object& caption = AddRect(face, "Best Reward", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 14}, {250, 48});
    Image& plate = caption.Add<Image>();
    plate.sprite = Sprite::Load("images/ui/ribbon_yellow");
    plate.type = Image::Type::Sliced;
    plate.borderScale = 0.25f;
    plate.raycastTarget = false;
    // The face canvas is a card's width across, so its words are sized to the card, not to the screen.
    Object& line = AddRect(caption, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-36, -10});
    auto& words = line.Add<Label>();
    // The text stays on one line and shrinks from 26 towards 14 when a translation is long. The
    // inset leaves it 250 - 36 = 214 by 48 - 10 = 38 units.
    words.SetStyle({.size = 26,
                    .weight = 900,
                    .wrap = false,
                    .autoSize = true,
                    .minSize = 14,
                    .maxSize = 26,
                    .outlined = true,
                    .outlineColour = Theme::Ink});
    words.color = Theme::White;
    words.raycastTarget = false;
    card.bestRewardText = &LocalizedLabel::On(words);
}

/// A slow twinkle round the rim of a card that may be picked, so the row reads as "choose one".
ParticleEmitter& PickableTwinkle(Object& card) {
    ParticleSettings twinkle = ParticlePresets::SparkleRing();
    twinkle.looping = true;
    twinkle.duration = 1;
    // With the bursts cleared, particles come only from the steady rate of 16 a second, which
    // makes a lasting twinkle and not a single flash.
    twinkle.bursts = {};
    twinkle.rateOverTime = 16;
    twinkle.startSpeed = {0.1f, 0.5f};
    twinkle.startSize = {0.8f, 1.6f};
    // A card measures 6.3 by 8.8, so its half-height is 4.4 and its corners lie about 5.4 from the
    // centre. A radius of 4.9 clears the edges and passes just inside the corners.
    twinkle.shape.radius = 4.9f;
    Object& holder = card.AddChild("Pickable Twinkle");
    // The ring lies in the card's plane round its rim, so it shows whichever side is up.
    holder.transform.SetLocalEulerAngles({90, 0, 0});
    auto& emitter = holder.Add<ParticleEmitter>(twinkle, 11);
    emitter.texture = ParticleArt::Sparkle();
    // Starts hidden; the card receives the emitter as interactableVFX.
    holder.SetActive(false);
    return emitter;
}

// Assembles one card: a flat pickable root that takes the tap, with the regular collection card
// laid on it as the view. The parts the game card animates are then looked up in that view and
// stored on it.
ThreeCardGameCard& BuildCard(Object& parent) {
    Object& root = parent.AddChild("Card");
    auto& card = root.Add<ThreeCardGameCard>();
    // Width and depth repeat ThreeCardGameState::CardSize, which spaces the row. If one changes
    // alone, the touch areas no longer match the layout.
    root.Add<Pickable>().size = {6.3f, 0.4f, 8.8f};
    root.Add<ClickTarget>().onMouseUp.Add(&card, &ThreeCardGameCard::OnClickUp);
    // The card view faces -z; turned onto its back it lies face up on the cloth.
    SingleCard& single = CardViews::BuildSingleCard(root, "View");
    single.GetTransform().SetLocalEulerAngles({90, 0, 0});
    card.view = single.GetObject().GetInChildren<CompletedCard>(true);
    card.ui = single.GetObject().GetInChildren<UnpackedCardUI>(true);
    // Without an UnpackedCardUI the badge is left as an empty reference.
    card.newBadge = card.ui ? card.ui->newCardBadge : Ref<Image>();
    card.glowVFX = single.glowVFX;
    card.sparklesVFX = single.sparklesVFX;
    card.completedIdleVFX = single.completedIdleVFX;
    card.interactableVFX = PickableTwinkle(root);
    // The path must match the hierarchy that BuildSingleCard makes. If it isn't found, the card is
    // still returned, only without its flash and caption.
    if (Object* face = single.GetObject().Find("Card/Face Canvas/Face UI")) DressFace(card, *face);
    return card;
}

// Lays out the overlay and hands each part to ThreeCardGameUI. All groups are built visible; the
// component hides them when it wakes.
void BuildScreen(Scene& scene) {
    Object& root = scene.CreateObject("Three Card Screen");
    root.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 6;
    Object& screen = Kit::Rect(root, "Screen", Anchor::Stretch, {0, 0});
    auto& ui = screen.Add<ThreeCardGame::ThreeCardGameUI>();

    Object& banner = Kit::Rect(screen, "Banner", Anchor::Top, {900, 180}, {0, -TopBarHeight - 60});
    ui.bannerCanvasGroup = &banner.Add<CanvasGroup>();
    Object& ribbon = Ribbon(banner, " ", 860);
    // The ribbon makes its own label, so the label is looked up and given a localisation key in
    // place of fixed words. The buttons below are treated the same way.
    if (Label* title = ribbon.GetInChildren<Label>(true)) LocalizedLabel::On(*title, Text("three-card-banner"));

    Object& prompt = Kit::Rect(screen, "Choose Card", Anchor::Bottom, {900, 160}, {0, 330});
    ui.chooseCardCanvasGroup = &prompt.Add<CanvasGroup>();
    Label& choose = DisplayText(prompt, "Text", "", Theme::Text::Title, Anchor::Stretch, {0, 0});
    LocalizedLabel::On(choose, Text("three-card-choose"));

    Object& result = Kit::Rect(screen, "Result", Anchor::Top, {1000, 220}, {0, -40});
    ui.resultCanvasGroup = &result.Add<CanvasGroup>();
    // Both result lines fill the same rectangle, which works because the UI shows one at a time.
    Label& success = DisplayText(result, "Success", "", Theme::Text::Hero, Anchor::Stretch, {0, 0});
    success.color = Theme::Gold;
    LocalizedLabel::On(success, Text("three-card-success"));
    ui.successText = &success.GetObject();
    Label& fail = DisplayText(result, "Fail", "", Theme::Text::Hero, Anchor::Stretch, {0, 0});
    LocalizedLabel::On(fail, Text("three-card-fail"));
    ui.failText = &fail.GetObject();

    Object& retry = Kit::Rect(screen, "Retry", Anchor::Bottom, {1000, 360}, {0, 240});
    ui.retryCanvasGroup = &retry.Add<CanvasGroup>();
    Object& panel = Panel(retry, "RetryPanel", Anchor::Stretch, {0, 0});
    Object& ask = Ribbon(panel, " ", 760);
    if (Label* title = ask.GetInChildren<Label>(true)) LocalizedLabel::On(*title, Text("three-card-retry"));
    Object& buttons = Kit::Rect(panel, "Buttons", Anchor::Centre, {900, 180}, {0, -10});
    // The layout follows the order of creation, so the refusal stands left of the retry button.
    // Together they need 330 + 30 + 480 = 840 units of the 900 available.
    auto& row = buttons.Add<HorizontalLayoutGroup>();
    row.spacing = 30;
    row.childAlignment = Alignment::MiddleCentre;
    Button& decline = MakeButton(buttons, "NoThanksButton",
                                 {.colour = ButtonColour::Utility, .label = " ", .size = {330, 140}}, Anchor::Centre);
    if (Label* caption = decline.GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, Text("three-card-no-thanks"));
    Button& again = MakeButton(buttons, "RetryButton",
                               {.colour = ButtonColour::Play, .label = " ", .icon = Icon::Video, .size = {480, 170}},
                               Anchor::Centre);
    if (Label* caption = again.GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, Text("three-card-retry-button"));
    // ThreeCardGameUI::Awake subscribes only to buttons that are set by then, so these references
    // must be in place before it runs.
    ui.retryButton = &again;
    ui.noThanksButton = &decline;
}

}  // namespace

void BuildThreeCardGame(Scene& scene) {
    // The address of a type_info stays valid for the whole run, so the link can keep it.
    GameStateManager::links.threeCardGameState = &typeid(ThreeCardGameState);
    // Called for its side effect: GetCard stores the prize in the state, where Introduction later
    // finds it. Without a game instance nothing is drawn.
    GameStateManager::links.drawThreeCardGameCard = [] {
        if (ThreeCardGameState* game = ThreeCardGameState::Instance()) game->GetCard();
    };

    Object& root = MiniGameTable::GameRoot(scene, "Three Card Game", ThreeCardTableCentre, ClothSize, FarReach);

    Object& stateObject = root.AddChild("Three Card State");
    auto& state = stateObject.Add<ThreeCardGameState>();
    state.spawnPlaceholder = &Marker(root, "Row", RowCentre);
    state.shufflePlaceholder = &Marker(root, "Stack", StackPlace);
    state.cardRevealPlaceholder = &Marker(root, "Reveal", RevealPlace, RevealTurn);
    // The state calls this once for each card it deals and passes its own object as the parent, so
    // the cards go dark with it.
    state.cardPrefab = [](Object& parent) -> ThreeCardGameCard& { return BuildCard(parent); };
    // The aim point lies 5 units beyond the row, 7 from the table's centre along z.
    MiniGameTable::CameraPose(root, "Three Card Camera", CameraOffset,
                              ThreeCardTableCentre + RowCentre + glm::vec3(0, 0, 5), "ThreeCardGame");

    // Sounds and haptics hang beside the state's object, not under it, so they aren't switched off
    // when the state deactivates itself.
    auto& sounds = root.AddChild("Three Card Sounds").Add<ThreeCardGameAudioPlayer>();
    sounds.placeAudio = Sound("CardLand");
    sounds.shuffleAudio = Sound("Swipe");
    sounds.selectAudio = Sound("Flip");
    sounds.jingleAudio = Sound("MatchChime");
    sounds.superJingleAudio = Sound("Fanfare");
    root.AddChild("Three Card Haptics").Add<ThreeCardGameHaptic>();
    // Built after the state, since the screen looks up the game instance to hear when it is left.
    BuildScreen(scene);
}
