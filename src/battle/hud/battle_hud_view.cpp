/*
 * Builds the battle's overlay canvas and hands its parts to a `TournamentBattleUI`, which gets the
 * colours, strings, labels, confetti and a popup factory it works with. The small builders above
 * `BuildBattleHud` make one piece each and return the part that the caller has to keep. Labels
 * with fixed wording are bound to the string table here, while the changing ones start without an
 * entry. The finished canvas is hidden, and the battle state's `OnInit` and `OnDispose` events
 * switch it on and off.
 */
#include "battle/hud/battle_hud_view.h"

#include "battle/hud/tournament_battle_ui.h"
#include "battle/state/tournament_battle_state.h"
#include "core/l10n/localized_label.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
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

LocalizedString BattleText(const char* entry) { return {"Battle", entry}; }

LocalizedLabel& Localized(Label& label, const char* entry) { return LocalizedLabel::On(label, BattleText(entry)); }

/// A side's name plate at a corner of the screen, as the board shows who sits where.
LocalizedLabel& NamePlate(Object& hud, const char* entry, Anchor anchor, glm::vec2 offset, glm::vec4 colour) {
    // The string entry also serves as the object's name, so the two plates can be told apart in
    // the scene.
    Object& plate = Kit::Rect(hud, entry, anchor, {360, 96}, offset);
    Image& pill = Kit::SpriteImage(plate, "Pill", "track", Anchor::Stretch, {0, 0});
    // None of the plate's images take pointer hits, so the plate doesn't block touches meant for
    // what lies beneath it.
    pill.raycastTarget = false;
    // The avatar spans 6 to 90 from the plate's left edge. The name starts at 104 and is 240 wide,
    // so it ends at 344, inside the 360 of the plate.
    Image& dot = Kit::SpriteImage(plate, "Avatar", "dot", Anchor::Left, {84, 84}, {6, 0});
    dot.color = colour;
    dot.raycastTarget = false;
    Image& ring = Kit::SpriteImage(dot.GetObject(), "Avatar Ring", "ring", Anchor::Stretch, {0, 0});
    ring.color = Kit::Theme::Ink;
    ring.raycastTarget = false;
    LocalizedLabel& name =
        Localized(Kit::DisplayText(plate, "Name", "", Text::Counter, Anchor::Left, {240, 80}, {104, 0}), entry);
    // A rival's nickname may be long: it shrinks to the pill rather than running out of it.
    Label::Style style = Kit::Theme::StyleFor(Text::Counter);
    // Wrapping is off, so a long name can only shrink. A style size of 40 may go down to 24, which
    // is 60 percent, and a short name never grows past 40.
    style.horizontal = HorizontalAlignment::Left;
    style.wrap = false;
    style.autoSize = true;
    style.minSize = style.size * 0.6f;
    style.maxSize = style.size;
    name.TextLabel().SetStyle(style);
    return name;
}

// Makes one popup with an empty text; the label is handed to the component through `popup.text`,
// so whoever shows the popup can fill it.
PopupTextUI& BuildPopupText(Object& parent) {
    Object& root = Kit::Rect(parent, "Popup Text", Anchor::BottomLeft, {300, 120});
    auto& popup = root.Add<PopupTextUI>();
    Label& text = Kit::DisplayText(root, "Text", "", Text::Title, Anchor::Stretch, {0, 0});
    text.color = Kit::Theme::Gold;
    popup.text = text;
    return popup;
}

Object& Confetti(Object& hud) {
    Object& holder = Kit::Rect(hud, "Confetti", Anchor::Top, {10, 10}, {0, -200});
    ParticleSettings confetti = ParticlePresets::Confetti();
    // Size, speed and gravity replace the preset's values; everything else stays as the preset has
    // it.
    confetti.startSize = {18, 34};
    confetti.startSpeed = {900, 1600};
    confetti.gravityModifier = 90;
    auto& emitter = holder.Add<ParticleEmitter>(confetti, 23);
    emitter.texture = ParticleArt::Confetti();
    // The holder starts inactive and is returned as an object, so showing the confetti means
    // activating it.
    holder.SetActive(false);
    return holder;
}

}  // namespace

void BuildBattleHud(Scene& scene, TournamentBattleState& state) {
    Object& root = scene.CreateObject("Battle HUD");
    Kit::Place(root.transform.MakeRect(), Anchor::Stretch, {0, 0});
    Canvas& canvas = root.Add<Canvas>();
    // Places the HUD 25 orders above the ordinary screens.
    canvas.sortingOrder = Kit::CanvasOrder::Screens + 25;
    Object& hud = Kit::Rect(root, "HUD", Anchor::Stretch, {0, 0});
    auto& ui = hud.Add<TournamentBattleUI>();
    ui.playerTurnColor = Kit::Theme::Gold;
    // Brightens the ribbon colour by 15 percent and leaves its alpha alone: a channel of 0.6
    // becomes 0.69.
    ui.opponentTurnColor = Kit::Theme::Ribbon * glm::vec4(1.15f, 1.15f, 1.15f, 1);
    ui.yourTurnString = BattleText("your-turn");
    ui.opponentTurnString = BattleText("opponent-turn");
    ui.winString = BattleText("win");
    ui.loseString = BattleText("lose");
    ui.drawString = BattleText("draw");
    ui.moneyRewardString = BattleText("money-reward");

    // The opponent's label is kept together with its string, so the HUD component can change the
    // name. The player's plate is not kept, and goes on showing its own entry.
    ui.opponentNameText = NamePlate(hud, "opponent-name", Anchor::TopLeft, {28, -150}, Kit::Theme::Tide);
    ui.opponentNameString = BattleText("opponent-name");
    NamePlate(hud, "player-name", Anchor::BottomLeft, {28, 250}, Kit::Theme::Spark);
    Label& turn = Kit::DisplayText(hud, "Turn Text", "", Text::Title, Anchor::Centre, {1000, 140}, {0, 0});
    // No entry is bound yet, so this stays empty until the HUD component gives it one. The result
    // and money labels below work the same way.
    ui.turnText = turn.GetObject().Add<LocalizedLabel>();
    Label& attack =
        Kit::DisplayText(hud, "Attack Phase Text", "", Text::Button, Anchor::Centre, {1000, 120}, {0, -700});
    // This wording never varies, so it is bound once here; the component receives the plain label.
    Localized(attack, "choose-attacker");
    ui.attackPhaseText = attack;
    Label& result = Kit::DisplayText(hud, "Game Result Text", "", Text::Hero, Anchor::Centre, {1000, 200}, {0, 120});
    ui.gameResultText = result.GetObject().Add<LocalizedLabel>();
    // The result stands above the board's midline and the prize below it, neither crossed by the line.
    Label& money = Kit::DisplayText(hud, "Money Reward Text", "", Text::Title, Anchor::Centre, {800, 120}, {0, -110});
    money.color = Kit::Theme::Gold;
    ui.moneyRewardText = money.GetObject().Add<LocalizedLabel>();
    ui.confettiParticles = Confetti(hud);
    // A function stands in for a prefab: each call builds a new popup under the given parent.
    ui.popupTextPrefab = [](Object& parent) -> PopupTextUI& { return BuildPopupText(parent); };

    // Hidden only after everything is built and wired, so the HUD stays out of sight until a
    // battle starts.
    root.SetActive(false);
    // The handlers hold a `Ref` and test it before use, so they do nothing once it no longer
    // refers to the root.
    Ref<Object> shown = root;
    // The listener is registered under `ui` as its owner, although it acts on the root object.
    state.OnInit.Add(&ui, [shown] {
        if (shown) shown->SetActive(true);
    });
    state.OnDispose.Add(&ui, [shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace TournamentBattle
