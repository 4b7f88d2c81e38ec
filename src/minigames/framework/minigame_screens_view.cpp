#include "minigames/framework/minigame_screens_view.h"

#include "core/states/game_state_manager.h"

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/debug/crazy_unlocker.h"
#include "core/l10n/localized_label.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_presets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "minigames/framework/end_game_ui.h"
#include "minigames/framework/game_ui.h"
#include "minigames/framework/progression_cheat_panel.h"
#include "minigames/framework/progression_manager.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/currency_ui_view.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/counters.h"
#include "ui/kit/icons.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace MiniGameScreens {

namespace {

using namespace Kit;

Object& Screen(Object& parent, std::string name, int sortingOrder) {
    Object& root = Kit::Rect(parent, std::move(name), Anchor::Stretch, {0, 0});
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    return root;
}

/// A button whose caption comes from the mini-games' string table. Two of them share the end screen's row, so a
/// long translation ("Jugar otra vez") takes two lines and less of the face's rim rather than shrinking on one.
Button& TextButton(Object& parent, std::string name, ButtonColour colour, const char* entry, glm::vec2 size) {
    Button& button =
        MakeButton(parent, std::move(name), {.colour = colour, .label = " ", .size = size}, Anchor::Centre);
    if (Label* caption = button.GetObject().GetInChildren<Label>(true)) {
        caption->GetTransform().Layout().sizeDelta.x += size.y * 0.24f;
        Label::Style style = caption->GetStyle();
        style.wrap = true;
        style.lineSpacing = 0.85f;
        caption->SetStyle(style);
        LocalizedLabel::On(*caption, LocalizedString("MiniGames", entry));
    }
    return button;
}

// The counters sit on the band's middle, above its lit lower edge.
constexpr float Row = -(TopBarHeight - 24) / 2 + CounterHeight / 2;

}  // namespace

GameUI& BuildHud(Object& parent, int sortingOrder) {
    Object& root = Screen(parent, "MiniGame HUD", sortingOrder);
    SpriteImage(root, "Band", "top_bar", Anchor::StretchTop, {0, TopBarHeight}).raycastTarget = true;
    auto& hud = root.Add<GameUI>();
    // The counter stays awake beside the HUD, so coins reach it whenever they fly; it fades in for a level.
    if (const Currency* money = CurrencyManager::GetCurrency<Money>()) {
        hud.moneyCounter = &MakeCurrencyUI(parent, *money, false, Anchor::TopLeft, 256, {40, Row}, sortingOrder + 1);
        // Elsewhere the home screen's counter catches the coins.
        hud.moneyCounter->screenShown = [] { return GameStateManager::IsCurrentStateGameState(); };
    }
    Label& level = DisplayText(root, "Level Text", "", Theme::Text::Title, Anchor::TopRight, {520, 120}, {-40, -30});
    Label::Style right = level.GetStyle();
    right.horizontal = HorizontalAlignment::Right;
    level.SetStyle(right);
    hud.levelText = &LocalizedLabel::On(level);
    // A long translation of the game's one-line hint takes two lines rather than shrinking on one.
    Label& hint =
        DisplayLines(root, "Hint Text", "", Theme::Text::Button, Anchor::Top, {1000, 170}, {0, -TopBarHeight - 10});
    Label::Style lines = hint.GetStyle();
    lines.lineSpacing = 0.85f;
    hint.SetStyle(lines);
    hud.gameTitleText = &LocalizedLabel::On(hint);
    Button& skip = MakeButton(root, "SkipButton",
                              {.colour = ButtonColour::Utility, .label = " ", .icon = Icon::Video, .size = {300, 130}},
                              Anchor::TopRight, {-36, -TopBarHeight - 200});
    if (Label* caption = skip.GetObject().GetInChildren<Label>(true))
        LocalizedLabel::On(*caption, LocalizedString("MiniGames", "hud-skip"));
    hud.skipButton = &skip;
    return hud;
}

UI::EndGameUI& BuildEndScreen(Object& parent, int sortingOrder) {
    Object& root = Screen(parent, "EndGame Screen", sortingOrder);
    root.Add<CanvasGroup>();
    // Swallows touches on the table while the screen is up; the table stays in sight around the panel.
    Kit::Fill(root, "Shade", Theme::Hex(0x170C3C, 0.35f), Anchor::Stretch, {0, 0}).raycastTarget = true;
    Object& body = Panel(root, "EndGamePanel", Anchor::Centre, {900, 740}, {0, 60});
    auto& screen = root.Add<UI::EndGameUI>();
    screen.panel = body.Parent();
    Object& ribbon = Ribbon(body, " ");
    if (Label* title = ribbon.GetInChildren<Label>(true)) screen.messageTxt = &LocalizedLabel::On(*title);

    Object& prize = Well(body, "Prize", Anchor::Top, {560, 220}, {0, -150});
    IconImage(prize, Icon::Coin, Anchor::Centre, 130, {-110, 0});
    screen.moneyRewardText =
        &DisplayText(prize, "Prize Amount", "25", Theme::Text::Hero, Anchor::Centre, {260, 200}, {90, 0});

    Object& buttons = Kit::Rect(body, "Buttons", Anchor::Bottom, {800, 200}, {0, 40});
    auto& row = buttons.Add<HorizontalLayoutGroup>();
    row.spacing = 36;
    row.childAlignment = Alignment::MiddleCentre;
    Button& again = TextButton(buttons, "PlayAgainButton", ButtonColour::Play, "end-play-again", {380, 180});
    Button& carryOn = TextButton(buttons, "ContinueButton", ButtonColour::Confirm, "end-continue", {380, 180});
    // Both captions take the size the longer one fits at, so the pair reads as one row in any language.
    auto& captions = buttons.Add<SharedTextSize>();
    for (const Button* button : {&again, &carryOn})
        if (Label* caption = button->GetObject().GetInChildren<Label>(true)) captions.labels.emplace_back(caption);
    again.OnClick.Add(&screen, &UI::EndGameUI::OnPlayAgainButtonClicked);
    carryOn.OnClick.Add(&screen, &UI::EndGameUI::OnContinueButtonClicked);
    screen.buttonsContainer = &buttons;

    // The confetti is thrown in the world, in front of whichever camera is current.
    Object& confetti = parent.GetScene().CreateObject("EndGame Confetti");
    ParticleSettings settings = ParticlePresets::Confetti();
    confetti.Add<ParticleEmitter>(settings, 11);
    screen.particles = &confetti;
    return screen;
}

}  // namespace MiniGameScreens

namespace MiniGameScreens {

namespace {

/// The testers' unlock-everything button, last of the shortcuts, with the cover and progress bar it shows while it
/// walks the album and the shop. The unlocker sits on the panel itself, which stays active when the shortcuts hide
/// away from home, for its walk goes on there.
void BuildUnlocker(Object& root, Object& shortcuts, Kit::ButtonLook look, glm::vec2 corner) {
    using namespace Kit;
    look.label = "Unlock All";
    Button& button = MakeButton(shortcuts, "UnlockAll", look, Anchor::TopLeft, corner);
    Object& cover = Backdrop(root, "UnlockCover");
    Kit::Fill(cover, "Track", Theme::NightShade, Anchor::Centre, {760, 56});
    Image& fill = Kit::Fill(cover, "Fill", Theme::Gold, Anchor::Centre, {744, 40});
    fill.type = Image::Type::Filled;
    auto& unlocker = root.Add<CrazyUnlocker>();
    unlocker.button = button;
    unlocker.coverObj = cover;
    unlocker.fillImg = fill;
}

}  // namespace

ProgressionCheatPanel& BuildCheatPanel(Object& parent, int sortingOrder, const ProgressionManager& manager) {
    using namespace Kit;
    Object& root = Screen(parent, "Cheat Panel", sortingOrder);
    auto& panel = root.Add<ProgressionCheatPanel>();
    const glm::vec2 size{manager.sizeX * Canvas::ReferenceResolution.x, manager.sizeY * Canvas::ReferenceResolution.y};
    const float top = manager.posY * Canvas::ReferenceResolution.y;
    const ButtonLook look{.colour = ButtonColour::Utility, .label = " ", .size = size};

    Button& toggle =
        MakeButton(root, "Cheats", {.colour = ButtonColour::Ribbon, .label = " ", .size = {size.x * 1.2f, size.y}},
                   Anchor::Top, {0, -top});
    toggle.OnClick.Add(&panel, &ProgressionCheatPanel::OnToggleClicked);
    panel.toggle = &toggle.GetObject();
    panel.toggleLabel = toggle.GetObject().GetInChildren<Label>(true);

    Object& shortcuts = Kit::Rect(root, "Shortcuts", Anchor::Stretch, {0, 0});
    panel.shortcuts = &shortcuts;
    struct Shortcut {
        const char* name;
        const char* label;
        void (ProgressionCheatPanel::*click)();
    };
    // Three to a row, the rest a row lower, as far as the screen is wide.
    constexpr Shortcut buttons[] = {{"GetPack", "Get Pack", &ProgressionCheatPanel::OnGetPackClicked},
                                    {"GetFivePacks", "Get 5 Packs", &ProgressionCheatPanel::OnGetFivePacksClicked},
                                    {"GetMoney", "Get Money", &ProgressionCheatPanel::OnGetMoneyClicked},
                                    {"GetGems", "Get Gems", &ProgressionCheatPanel::OnGetGemsClicked},
                                    {"GetMoreMoney", "Get Money", &ProgressionCheatPanel::OnGetMoneyClicked}};
    constexpr float Gap = 30;
    constexpr int PerRow = 3;
    const auto corner = [&](int i) {
        return glm::vec2{manager.posX * Canvas::ReferenceResolution.x + static_cast<float>(i % PerRow) * (size.x + Gap),
                         -(top + static_cast<float>(i / PerRow) * manager.spacing * Canvas::ReferenceResolution.y)};
    };
    const int count = static_cast<int>(std::size(buttons));
    for (int i = 0; i < count; ++i) {
        ButtonLook shortcut = look;
        shortcut.label = buttons[i].label;
        Button& button = MakeButton(shortcuts, buttons[i].name, shortcut, Anchor::TopLeft, corner(i));
        button.OnClick.Add(&panel, buttons[i].click);
    }
    BuildUnlocker(root, shortcuts, look, corner(count));
    return panel;
}

}  // namespace MiniGameScreens
