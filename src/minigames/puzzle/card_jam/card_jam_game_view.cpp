/*
 * Builds the objects of the card game: the state, its camera pose, the end panel, the guide and
 * the sounds once, and the cards, columns and slots anew for each level. BuildCardJamGame wires
 * the one-off parts together and gives the state three builder functions, which the state calls
 * later, whenever it sets up a level. Shared meshes and materials come from Parts, so pieces made
 * for a later level reuse those of the first.
 */
#include "minigames/puzzle/card_jam/card_jam_game_view.h"

#include <memory>
#include <string>

#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/camera/virtual_camera.h"
#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/localisation/localized_string.h"
#include "engine/particles/particle_component.h"
#include "engine/physics/pickable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/minigame_table_view.h"
#include "minigames/puzzle/card_jam/card_jam_audio_player.h"
#include "minigames/puzzle/card_jam/card_jam_column.h"
#include "minigames/puzzle/card_jam/card_jam_game_animator.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/card_jam_slot.h"
#include "minigames/puzzle/card_jam/card_jam_tutorial.h"
#include "minigames/puzzle/card_jam/card_jam_ui.h"
#include "minigames/puzzle/card_jam/jam_card.h"
#include "ui/kit/anchor.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

/// Wide enough for five columns or a bar of seven, deep enough for six cards a column and the bar before them.
constexpr glm::vec2 ClothSize{64, 150};
constexpr glm::vec2 CardSize{6.3f, 8.8f};
/// The bar lies on the player's side of the columns, whose front cards stand at the columns' origin.
constexpr glm::vec3 BarAt{0, 0, -17.5f}, ColumnsAt{0, 0, -6};

using Props::Lit;

std::shared_ptr<Material> Overlay(glm::vec4 colour, BlendMode blend) { return Props::Glow(colour, blend); }

/// What the table's pieces share: a rounded plate and a box, and their materials.
struct JamKit {
    // Unit-sized, so the scale given to a shape is its real size. The corners stretch with it:
    // 0.08 on a 6.3 by 8.8 plate becomes about 0.5 by 0.7.
    std::shared_ptr<const Mesh> plate =
        std::make_shared<Mesh>(MeshBuilder::Card({.size = {1, 1}, .thickness = 1, .cornerRadius = 0.08f}));
    std::shared_ptr<const Mesh> box = std::make_shared<Mesh>(MeshBuilder::Box());
    std::shared_ptr<Material> shadow = Overlay(Kit::Theme::Hex(0x0B2416, 0.35f), BlendMode::Alpha);
    std::shared_ptr<Material> veil = Overlay(Kit::Theme::Hex(0x1A0E2E, 0.5f), BlendMode::Alpha);
    std::shared_ptr<Material> lane = Overlay(Kit::Theme::Hex(0x0B2416, 0.22f), BlendMode::Alpha);
    std::shared_ptr<Material> rack = Lit(Kit::Theme::Wood, 0.35f);
    std::shared_ptr<Material> rackEdge = Lit(Kit::Theme::WoodShade, 0.3f);
    std::shared_ptr<Material> well = Lit(Kit::Theme::LeafShade * glm::vec4(0.5f, 0.6f, 0.58f, 1), 0.05f);
    std::shared_ptr<Material> rim = Lit(Kit::Theme::GoldShade, 0.6f);
};

// The kit is made on the first call, not at program start, and then stays for the whole run,
// shared by all the pieces.
const JamKit& Parts() {
    static const JamKit kit;
    return kit;
}

/// A flat plate lying on the cloth at `height`, `size` wide and deep.
Object& Plate(Object& parent, std::string name, const std::shared_ptr<Material>& material, glm::vec2 size,
              float height) {
    // The quarter turn about x lays the plate down: its y size becomes depth and the thin z its
    // height.
    MeshRenderer& plate = MiniGameTable::Shape(parent, std::move(name), Parts().plate, material, {0, height, 0},
                                               {size.x, size.y, 0.02f}, {90, 0, 0}, false);
    return plate.GetObject();
}

constexpr auto Sound = &Audio::Data::AudioData::Named;

JamCard& BuildCard(Object& column) {
    Object& root = column.AddChild("Card");
    root.Add<CardJamGameAnimator>();
    auto& card = root.Add<JamCard>();
    Object& shadow = Plate(root, "Shadow", Parts().shadow, CardSize + glm::vec2(0.5f), -0.12f);
    // Replaces the centred position Plate gave. The shadow is 0.5 larger than the card, so with
    // this shift it shows by 0.55 on the right and 0.65 on the player's side, and stays hidden
    // along the other two edges.
    shadow.transform.SetLocalPosition({0.3f, -0.12f, -0.4f});
    card.shadowObject = &shadow;
    // The card view faces -z; turned onto its back it lies face up.
    CompletedCard& view = CardViews::BuildCompletedCard(root, "View");
    view.GetTransform().SetLocalEulerAngles({90, 0, 0});
    card.cardGraphic = &view;
    Object& veil = Plate(view.GetObject(), "Lock", Parts().veil, CardSize, 0);
    // The veil is a child of the view, which is already turned, so it needs no turn of its own,
    // and -0.3 along z puts it just above the face.
    veil.transform.SetLocalPosition({0, 0, -0.3f});
    veil.transform.SetLocalEulerAngles({0, 0, 0});
    card.lockedObj = &veil;
    card.particles = &MiniGameTable::SparkleBurst(root, "Triple Burst", 17);

    Object& click = root.AddChild("Click");
    click.Add<Pickable>().size = {CardSize.x, 0.3f, CardSize.y};
    click.Add<ClickTarget>().onMouseUp.Add(&card, &JamCard::OnClick);
    return card;
}

// Makes an empty column; Deal later adds the cards as children of this object, so they are placed
// relative to it.
CardJamColumn& BuildColumn(Object& parent) {
    Object& root = parent.AddChild("Column");
    auto& column = root.Add<CardJamColumn>();
    column.lane = &Plate(root, "Lane", Parts().lane, {7, 10}, -0.05f);
    return column;
}

/// One stretch of the wooden bar with its sunken well; neighbouring slots join into one rack.
CardJamSlot& BuildSlot(Object& parent) {
    const CardJamSettings* settings = GameDesign::CardJam();
    // Has to equal the spacing at which BuildBar sets the slots, or the rack pieces would gap or
    // overlap. A missing or non-positive spacing falls back to 5.
    const float width = settings && settings->slotsSpacing > 0 ? settings->slotsSpacing : 5;
    // The card's size in the bar plus a margin of 0.1 on each side: about 4.36 by 6.01.
    const glm::vec2 well = CardSize * CardJamSlotScale + glm::vec2(0.2f);
    Object& root = parent.AddChild("Slot");
    auto& slot = root.Add<CardJamSlot>();
    MiniGameTable::Shape(root, "Rack", Parts().box, Parts().rack, {0, -0.25f, 0}, {width + 0.02f, 0.6f, well.y + 2.2f});
    MiniGameTable::Shape(root, "Rack Edge", Parts().box, Parts().rackEdge, {0, -0.1f, -(well.y + 2.2f) / 2},
                         {width + 0.02f, 0.7f, 0.6f});
    // The rim is 0.16 larger than the well and lies 0.04 lower, so the well covers its middle and
    // leaves a border 0.08 wide.
    MiniGameTable::Shape(root, "Rim", Parts().plate, Parts().rim, {0, 0.06f, 0}, {well.x + 0.16f, well.y + 0.16f, 0.1f},
                         {90, 0, 0}, false);
    MiniGameTable::Shape(root, "Well", Parts().plate, Parts().well, {0, 0.1f, 0}, {well.x, well.y, 0.1f}, {90, 0, 0},
                         false);
    // Marks where a card comes to rest, above the well, and carries the reduced scale the card
    // takes on there.
    Object& marker = root.AddChild("Card Place");
    marker.transform.SetLocalPosition({0, 0.35f, 0});
    marker.transform.SetLocalScale(glm::vec3(CardJamSlotScale));
    slot.cardPosTrans = &marker;
    return slot;
}

CardJamUI& BuildGameOverPanel(Object& overlay) {
    Object& root = Kit::Rect(overlay, "CardJam GameOver", Anchor::Stretch, {0, 0});
    auto& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    // Over the end screen, which shows with it, so its shade does not dim the panel.
    canvas.sortingOrder = Kit::CanvasOrder::Screens + 70;
    root.Add<CanvasGroup>();
    Object& body = Kit::Panel(root, "GameOverPanel", Anchor::Top, {860, 280}, {0, -362});
    Object& ribbon = Kit::Ribbon(body, " ");
    if (Label* title = ribbon.GetInChildren<Label>(true))
        LocalizedLabel::On(*title, LocalizedString("MiniGames", "cardjam-jammed"));
    Label& line = Kit::BodyText(body, "GameOver Text", "", Kit::Theme::Text::Body, Anchor::Bottom, {760, 90}, {0, 6});
    LocalizedLabel::On(line, LocalizedString("MiniGames", "cardjam-jammed-line"));
    return root.Add<CardJamUI>();
}

void BuildGuide(Object& overlay) {
    Object& guide = Kit::Rect(overlay, "CardJam Tutorial", Anchor::Stretch, {0, 0});
    auto& tutorial = guide.Add<CardJamTutorial>();
    tutorial.messageText = &MiniGameTable::GuideText(guide, 230);
}

}  // namespace

void BuildCardJamGame(Scene& scene, Object& overlay) {
    Object& root = MiniGameTable::GameRoot(scene, "CardJam Game", CardJamTableCentre, ClothSize);

    Object& stateObject = root.AddChild("CardJam State");
    auto& state = stateObject.Add<CardJamGameState>();
    // Columns and bar stand under the state's object, which switches itself off in Awake, so they
    // and the cards dealt into them belong to that switch.
    Object& columns = stateObject.AddChild("Columns");
    columns.transform.SetLocalPosition(ColumnsAt);
    Object& bar = stateObject.AddChild("Bar");
    bar.transform.SetLocalPosition(BarAt);
    state.table = &columns;
    state.columnsContainer = &columns;
    state.slotsContainer = &bar;

    // Starts from the state's own offset, so the state has to exist first; FrameTable moves the
    // pose at each deal.
    Object& pose =
        MiniGameTable::CameraPose(root, "CardJam Camera", state.cameraOffset, CardJamTableCentre, "CardJamGame");
    state.cameraPose = &pose;

    // These run long after this function has returned, once per piece, so they capture nothing and
    // get their parent as an argument.
    state.jamCardPrefab = [](Object& column) -> JamCard& { return BuildCard(column); };
    state.columnPrefab = [](Object& parent) -> CardJamColumn& { return BuildColumn(parent); };
    state.slotPrefab = [](Object& parent) -> CardJamSlot& { return BuildSlot(parent); };
    state.cardJamUI = &BuildGameOverPanel(overlay);
    BuildGuide(overlay);

    // Hangs on the root beside the state's object, so switching that object off does not reach the
    // sounds.
    auto& sounds = root.AddChild("CardJam Sounds").Add<CardJamAudioPlayer>();
    sounds.unlockedCardAudio = Sound("JamPop");
    sounds.lockedCardAudio = Sound("MissThud");
    sounds.cardInSlotAudio = Sound("JamLand");
    sounds.coupleCompletedAudio = Sound("JamTriple");
    sounds.jammedAudio = Sound("JamJammed");
}
