/*
 * Assembles the bar's object tree and wires its components. BuildTabBar makes a layer with its own
 * canvas and puts the TabBar component on it, while the kit's bar inside that layer is the part
 * that slides. The warning banner hangs from the layer rather than from the sliding part, so it
 * stays put when the bar moves. Each button then gets its condition, look, text and badges from
 * one table entry.
 */
#include "ui/tab_bar/tab_bar_view.h"

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/tab_bar/tab_badges.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/unlock_conditions.h"

namespace TabBarTool {

namespace {

LocalizedString Text(const char* entry) { return {"TabBar", entry}; }

struct TabSpec {
    Tab tab;
    Kit::Icon icon;
    const char* name;
};

// The looks and the later dressing both walk this table, so the same index means the same tab in
// each.
constexpr TabSpec Specs[] = {{Tab::Shop, Kit::Icon::Shop, "shop"},
                             {Tab::Collections, Kit::Icon::Collections, "collections"},
                             {Tab::Home, Kit::Icon::Home, "home"},
                             {Tab::BattleSelector, Kit::Icon::Battle, "battle"},
                             {Tab::Ascension, Kit::Icon::Ascension, "ascension"}};

void AddCondition(Object& root, Tab tab) {
    switch (tab) {
        case Tab::Collections:
            root.Add<AllCollectionsUnlockCondition>().warningMessageTutorial = Text("lockedTutorial");
            break;
        case Tab::BattleSelector: {
            auto& condition = root.Add<BattleSelectorUnlockCondition>();
            condition.warningMessageTutorial = Text("lockedTutorial");
            condition.warningMessageUnlock = Text("lockedBattle");
            break;
        }
        case Tab::Ascension: {
            auto& condition = root.Add<AscensionUnlockCondition>();
            condition.tutorialLStr = Text("lockedTutorial");
            condition.warningLStr = Text("lockedAscension");
            break;
        }
        // No condition is added here, which TabBarButton takes as unlocked.
        case Tab::Shop:
        case Tab::Home: break;
    }
}

void DressButton(Kit::TabView& view, const TabSpec& spec) {
    Object& root = *view.root;
    // The button takes its resting look from here and dresses itself when selected.
    Kit::ShowTab(view, false, false, 0);
    // Has to be in place before the button wakes, because the button looks for a condition once,
    // in Awake.
    AddCondition(root, spec.tab);
    auto& button = root.Add<TabBarButton>();
    button.tab = spec.tab;
    button.buttonImage = root.Get<Image>();
    button.tabButtonSelectedColor = Kit::Theme::Clear;
    button.iconImg = view.icon;
    // About 1.44, which draws an icon of 104 at 150.
    button.selectedIconScale = 150.f / 104;
    // Replaces the default raise of 40, so the selected button keeps its height.
    button.selectedButtonRaise = 0;
    // A marker only: SetSelected copies its anchored position to the icon.
    button.iconSelectedPos = &Kit::Rect(root, "IconSelected", Anchor::Top, {1, 1}, {0, 58});
    button.selectedLightImage = view.raised;
    button.tabNameTxt = &view.label->GetObject();
    button.lockObj = view.lock;
    Label::Style style = view.label->GetStyle();
    style.size = style.maxSize = Kit::Theme::SizeOf(Kit::Theme::Text::Tab) * 1.6f;
    view.label->SetStyle(style);
    Localize(view.label->GetObject(), Text(spec.name));
    view.badge->SetActive(false);
    // The alert badges tell that something waits, not how much.
    view.badgeCount->SetText("!");
    if (spec.tab == Tab::BattleSelector) {
        // Each badge switches its own object on and off, so two on one object would overwrite each
        // other's result.
        view.badge->Add<VisualNotifications::BattleSelectorTabAlertBadge>();
        // Its own dot in the same corner: either badge may show the tab's mark.
        Object& trophies = Kit::AlertBadge(view.icon->GetObject(), "Trophy Badge", 60, {22, 12});
        trophies.SetActive(false);
        trophies.Add<VisualNotifications::TrophyTabAlertBadge>();
    }
    if (spec.tab == Tab::Home) view.badge->Add<VisualNotifications::HomeTabAlertBadge>();
}

void BuildWarning(Object& layer, TabBar& bar) {
    Image& banner = Kit::SpriteImage(layer, "Warning", "banner", Anchor::Bottom, {860, 150}, {0, 0});
    banner.borderScale = 150.f / 130;
    Label& text = Kit::DisplayText(banner.GetObject(), "Text", "", Kit::Theme::Text::Counter, Anchor::Stretch,
                                   {-200, -40}, {0, 10});
    bar.messageRect = &banner.GetObject();
    bar.messageCg = &banner.GetObject().Add<CanvasGroup>();
    // Outside a warning the banner is only transparent, not inactive, so it must let presses
    // through to what lies beneath.
    bar.messageCg->blocksRaycasts = false;
    bar.messageTxt = &text.GetObject().Add<LocalizedLabel>();
    bar.messageTxt->textLabel = &text;
    // TabBar::Awake takes this as the place the banner slides to.
    banner.GetObject().transform.Layout().anchoredPosition = {0, Kit::TabBarHeight + 40};
}

}  // namespace

TabBar& BuildTabBar(Object& parent) {
    Object& layer = Kit::Rect(parent, "TabBarLayer", Anchor::Stretch, {0, 0});
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = Kit::CanvasOrder::TabBar;
    // TabBar::Awake requires a CanvasGroup on this object and switches the bar's input through it.
    layer.Add<CanvasGroup>();
    std::vector<Kit::TabLook> looks;
    for (const TabSpec& spec : Specs) looks.push_back({spec.icon, spec.name});
    Kit::TabBarView view = Kit::TabBar(layer, looks, 2);
    auto& bar = layer.Add<TabBar>();
    bar.rectTrans = view.root;
    BuildWarning(layer, bar);
    // The bar is added first, because a button registers with it on waking and is left out when
    // there is none.
    for (size_t i = 0; i < view.tabs.size(); ++i) DressButton(view.tabs[i], Specs[i]);
    return bar;
}

}  // namespace TabBarTool
