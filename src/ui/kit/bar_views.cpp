/*
 * Builds the screen's top bar and bottom tab bar, and dresses tabs as their state changes. Both
 * builders return a view that refers to the parts, for the caller to wire and update. TabBar makes
 * its tabs through MakeTab and then gives each its first state through ShowTab, the function that
 * also serves later changes, so the looks that depend on state are set in one place.
 */
#include "ui/kit/bar_views.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/buttons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace Kit {

TopBarView TopBar(Object& parent) {
    TopBarView view;
    Image& band = SpriteImage(parent, "TopBar", "top_bar", Anchor::StretchTop, {0, TopBarHeight});
    band.raycastTarget = true;
    Object& bar = band.GetObject();
    view.root = &bar;
    // Everything sits on the band's middle, above its lit lower edge.
    Object& row = Rect(bar, "Row", Anchor::StretchTop, {0, TopBarHeight - 24});
    // The counters keep fixed distances from the left edge and the settings button holds to the
    // right, so a wider screen only widens the gap between them.
    view.level = MakeLevelCounter(row, "Level", Anchor::Left, 230, {70, 2});
    view.coins = &MakeCounter(row, "Coins", Icon::Coin, true, Anchor::Left, 256, {376, 0});
    view.gems = &MakeCounter(row, "Gems", Icon::Gem, true, Anchor::Left, 196, {712, 0});
    view.settings = &IconButton(row, "Settings", Icon::Gear, ButtonColour::Utility, 100, Anchor::Right, {-28, 4});
    return view;
}

namespace {

// The selected tab's plate reaches a little past its share on either side, except past the screen's edge.
Object& RaisedPlate(Object& tab, size_t index, size_t count) {
    constexpr float Overhang = 20;
    // The sign points inwards: 1 for the first tab, -1 for the last, 0 between them. A lone tab
    // counts as the first.
    const float outerSide = index == 0 ? 1.f : index + 1 == count ? -1.f : 0.f;
    Object& plate =
        SpriteImage(tab, "Raised", "tab_raised", Anchor::StretchBottom, {2 * Overhang, 300}, {0, 14}).GetObject();
    RectLayout& layout = plate.transform.Layout();
    // The plate starts 40 wider than its tab, 20 on each side. An edge tab gives up 20 of that and
    // shifts by 10, so the first tab's plate ends flush on the left and still reaches 20 past it
    // on the right.
    layout.sizeDelta.x -= std::abs(outerSide) * Overhang;
    layout.anchoredPosition.x = outerSide * Overhang / 2;
    return plate;
}

// A tab takes an equal share of the bar's width, whatever the screen's shape.
TabView MakeTab(Object& bar, const TabLook& look, size_t index, size_t count) {
    TabView tab;
    const float share = 1.f / static_cast<float>(count);
    // The height of -24 with the offset of -12 leaves the band's top 24 free and still meets its
    // bottom. The horizontal anchors are then narrowed to the tab's share: of 5 tabs, tab 1 runs
    // from 0.2 to 0.4.
    Object& root = Rect(bar, "Tab " + look.label, Anchor::Stretch, {0, -24}, {0, -12});
    root.transform.Layout().anchorMin.x = share * static_cast<float>(index);
    root.transform.Layout().anchorMax.x = share * static_cast<float>(index + 1);
    // Gives the button a surface across the tab's whole share, not just on its icon and label.
    root.Add<Image>().color = Theme::Clear;
    tab.root = &root;
    tab.button = &root.Add<Button>();
    tab.raised = &RaisedPlate(root, index, count);
    tab.icon = &IconImage(root, look.icon, Anchor::Top, 110, {0, -6});
    tab.label = &DisplayText(root, "Label", look.label, Theme::Text::Tab, Anchor::StretchBottom, {-8, 52}, {0, 26});
    // The lock and the badge hang from the icon's corners, so they follow it when ShowTab moves
    // and resizes it.
    tab.lock = &IconImage(tab.icon->GetObject(), Icon::Lock, Anchor::BottomRight, 64, {18, -6}).GetObject();
    tab.badge = &SpriteImage(tab.icon->GetObject(), "Badge", "badge", Anchor::TopRight, {60, 60}, {22, 12}).GetObject();
    tab.badgeCount = &DisplayText(*tab.badge, "Count", "", Theme::Text::Tab, Anchor::Stretch, {0, 0}, {0, 2});
    tab.button->face = tab.icon->GetObject();
    tab.button->sinkDistance = 8;
    return tab;
}

}  // namespace

TabBarView TabBar(Object& parent, const std::vector<TabLook>& looks, size_t selected) {
    TabBarView view;
    Image& band = SpriteImage(parent, "TabBar", "tab_bar", Anchor::StretchBottom, {0, TabBarHeight});
    band.raycastTarget = true;
    Object& bar = band.GetObject();
    view.root = &bar;
    // The dividers go down first, so that a selected tab's plate stands over its neighbours' lines.
    for (size_t i = 1; i < looks.size(); ++i) {
        Image& divider = Fill(bar, "Divider", Theme::NightShade, Anchor::StretchLeft, {6, -100}, {-3, -10});
        // Both anchors go to the boundary between tabs i - 1 and i. The pivot is the line's left
        // edge, so the offset of -3 centres its width of 6 there.
        divider.GetObject().transform.Layout().anchorMin.x = static_cast<float>(i) / static_cast<float>(looks.size());
        divider.GetObject().transform.Layout().anchorMax.x = divider.GetObject().transform.Layout().anchorMin.x;
    }
    for (size_t i = 0; i < looks.size(); ++i) view.tabs.push_back(MakeTab(bar, looks[i], i, looks.size()));
    // A `selected` beyond the last index leaves all the tabs lowered.
    for (size_t i = 0; i < looks.size(); ++i) ShowTab(view.tabs[i], i == selected, looks[i].locked, looks[i].badge);
    return view;
}

// Sets each property for both outcomes, so a tab can go from any state to any other without a
// reset. The icon's size and offset given by MakeTab last only until the first call.
void ShowTab(TabView& tab, bool selected, bool locked, int badge) {
    tab.raised->SetActive(selected);
    // The selected tab stands up out of the bar, its icon and label grown.
    RectLayout& icon = tab.icon->GetObject().transform.Layout();
    icon.sizeDelta = glm::vec2(selected ? 150 : 104);
    // The icon hangs from its top edge. Selected, its top stands 58 above the tab, which itself
    // starts 24 below the band's top, so it rises 34 out of the bar. Its lower edge moves up too,
    // from -112 to -92, leaving room for the larger label.
    icon.anchoredPosition = {0, selected ? 58.f : -8.f};
    tab.icon->color = locked ? glm::vec4(1, 1, 1, 0.55f) : Theme::White;
    Label::Style style = tab.label->GetStyle();
    style.size = style.maxSize = Theme::SizeOf(Theme::Text::Tab) * (selected ? 1.6f : 1.f);
    tab.label->SetStyle(style);
    tab.label->color = locked ? Theme::Muted : Theme::White;
    tab.lock->SetActive(locked);
    tab.badge->SetActive(badge > 0);
    tab.badgeCount->SetText(std::to_string(badge));
}

}  // namespace Kit
