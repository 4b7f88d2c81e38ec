#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "ui/kit/counters.h"
#include "ui/kit/icons.h"

class Button;
class Image;
class Label;
class Object;

namespace Kit {

/// The heights of the screen's two bars.
inline constexpr float TopBarHeight = 180, TabBarHeight = 220;

/// The top bar: level badge, coins and gems with their plus buttons, and the settings button.
struct TopBarView {
    Ref<Object> root;
    LevelCounter level;
    Ref<Counter> coins;
    Ref<Counter> gems;
    Ref<Button> settings;
};
TopBarView TopBar(Object& parent);

/// What one tab shows. The tab bar's behaviour (selecting, refusing a locked tab) belongs to its feature.
struct TabLook {
    Icon icon;
    std::string label;
    bool locked = false;
    /// The number on the badge dot; 0 hides the dot.
    int badge = 0;
};

struct TabView {
    Ref<Object> root;
    Ref<Button> button;
    Ref<Object> raised;
    Ref<Image> icon;
    Ref<Label> label;
    Ref<Object> lock;
    Ref<Object> badge;
    Ref<Label> badgeCount;
};

/// The bottom tab bar with one tab for each look, the `selected` one raised.
struct TabBarView {
    Ref<Object> root;
    std::vector<TabView> tabs;
};
TabBarView TabBar(Object& parent, const std::vector<TabLook>& looks, size_t selected);

/// Dresses a tab as selected or not, locked or not, with a badge count (0 hides it).
void ShowTab(TabView& tab, bool selected, bool locked, int badge);

}  // namespace Kit
