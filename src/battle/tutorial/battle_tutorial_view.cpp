/*
 * Builds the tutorial's objects and wires them by reference: a world-space veil over the board, a
 * canvas overlay with the message box, and the driver. Veil and MessageBox fill in the fields of
 * the TournamentBattleTutorialUI they are given, so that component must exist before they run.
 * Veil and overlay start inactive; TournamentBattleTutorialUI::Show turns both on.
 */
#include "battle/tutorial/battle_tutorial_view.h"

#include <memory>

#include "battle/board/battle_board_view.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tournament_battle_tutorial_ui.h"
#include "core/l10n/localized_label.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "ui/kit/anchor.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace TournamentBattle {

namespace {

using Kit::Theme::Text;

/// The veil: a dark sheet laid just over the cloth of the board, under the cards that the steps raise through it.
void Veil(Scene& scene, TournamentBattleTutorialUI& ui) {
    Object& veil = scene.CreateObject("Tutorial Veil");
    veil.transform.SetPosition(BattleBoardCentre + glm::vec3(0, 0.6f, 0));
    // Scaling the box to 0.01 in y and 300 in x and z turns it into a thin, wide sheet.
    veil.transform.SetLocalScale({300, 0.01f, 300});
    auto& renderer = veil.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Box());
    RenderState veiled = RenderState::Transparent(BlendMode::Alpha);
    veiled.depthWrite = true;
    auto material = std::make_shared<Material>(ShaderLibrary::Current().Get("standard:UNLIT"), veiled);
    // White is only the starting colour: the overlay sets `_BaseColor` on the renderer's
    // properties when it shows and fades.
    material->SetColor("_BaseColor", glm::vec4(1));
    renderer.material = material;
    renderer.castsShadows = false;
    renderer.receivesShadows = false;
    ui.backdrop = renderer;
    veil.SetActive(false);
}

/// The message box: a cream panel with the step's words, an arrow under it, and "tap to continue" below.
void MessageBox(Object& overlay, TournamentBattleTutorialUI& ui) {
    Object& box = Kit::Rect(overlay, "Battle Tutorial Message", Anchor::Centre, {860, 300});
    Object& panel = Kit::Panel(box, "Message Panel", Anchor::Centre, {860, 300});
    Label& words = Kit::BodyText(panel, "Message Text", "", Text::Body, Anchor::Stretch, {0, 0});
    ui.messageText = words.GetObject().Add<LocalizedLabel>();
    // The arrow hangs under the box and bobs about its rest, pointing at the card below.
    Object& arrowHolder = Kit::Rect(box, "Down Arrow Holder", Anchor::Bottom, {90, 90}, {0, -80});
    // The bobbing object sits in a holder so that its own local y of 0 is the rest position, which
    // the overlay's loop returns to.
    Object& bobbing = Kit::Rect(arrowHolder, "Down Arrow", Anchor::Centre, {90, 90});
    Image& arrow = Kit::IconImage(bobbing, Kit::Icon::Arrow, Anchor::Centre, 90);
    arrow.GetTransform().SetLocalEulerAngles({0, 0, -90});
    ui.downArrowImage = bobbing;
    ui.messageBox = box;
    // Its parent is the overlay, not the box, so it stays in place when SetMessage moves the box
    // to a card.
    Label& tap = Kit::DisplayText(overlay, "Tap To Continue", "", Text::Button, Anchor::Bottom, {900, 120}, {0, 420});
    tap.GetObject().Add<LocalizedLabel>().SetText(LocalizedString("Battle", "tap-to-continue"));
    ui.tapToContinueText = tap.GetObject();
}

}  // namespace

void BuildBattleTutorial(Scene& scene, TournamentBattleState&) {
    Object& root = scene.CreateObject("Battle Tutorial Canvas");
    Kit::Place(root.transform.MakeRect(), Anchor::Stretch, {0, 0});
    root.Add<Canvas>().sortingOrder = Kit::CanvasOrder::Screens + 40;
    Object& overlay = Kit::Rect(root, "Battle Tutorial Overlay", Anchor::Stretch, {0, 0});
    // Presses pass through the overlay to what lies behind it. The group goes on before the UI
    // component, whose Awake looks it up on this object.
    overlay.Add<CanvasGroup>().blocksRaycasts = false;
    auto& ui = overlay.Add<TournamentBattleTutorialUI>();
    Veil(scene, ui);
    MessageBox(overlay, ui);
    overlay.SetActive(false);
    auto& driver = scene.CreateObject("Battle Tutorial").Add<TournamentBattleTutorial>();
    driver.UI = ui;
}

}  // namespace TournamentBattle
