#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "ui/tab_bar/tab_ui.h"

class BattleSelectableUI;
class Object;

/// The battle tab's screen. It shows exactly one of its views at a time: the live-events list or the trophy road.
/// Which one is the static `BattleType`, which a feature may set before selecting the tab; when it is empty on
/// opening, the events list is chosen while a live event is unlocked and under way, else the trophy road. Every close
/// clears it, so the choice holds for one opening only. A view registers itself by its kind when it wakes; a kind
/// with no view logs an error on opening and the tab closes its view again. A scene singleton (the last created).
class BattleSelector : public TabBarTool::TabUI {
public:
    enum class BattleUiType : int32_t { Events = 0, TrophyRoad = 1 };

    static inline std::optional<BattleUiType> BattleType;
    static inline Event<> OnShow;
    static inline Event<> OnHide;

    /// The views by kind; views add themselves as they wake, the latest of a kind wins.
    static inline std::map<BattleUiType, Ref<BattleSelectableUI>> uis;
    /// The tab's backdrop, shown while the tab is open.
    Ref<Object> screen;

    ~BattleSelector() override { Release(); }
    static BattleSelector* Instance() { return _instance; }

    /// Forgets any choice of view; run before the main scene loads.
    static void ResetBattleType() { BattleType.reset(); }
    static void AddView(BattleUiType kind, BattleSelectableUI& view);

    TabBarTool::Tab GetTab() const override { return TabBarTool::Tab::BattleSelector; }
    /// Shows the chosen view, then raises `OnShow`.
    void Open() override;
    /// Hides the current view, forgets it and the choice, then raises `OnHide`.
    void Close() override;

    BattleSelectableUI* CurrentBattleUI() const { return _currentBattleUI.Get(); }

private:
    void Awake() override;
    void OnDestroy() override { Release(); }
    void Release();
    void ShowCurrentUI();

    static inline BattleSelector* _instance = nullptr;
    Ref<BattleSelectableUI> _currentBattleUI;
};

std::string_view NameOf(BattleSelector::BattleUiType kind);
