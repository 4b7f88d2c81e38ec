/*
 * Opens and closes the battle tab, deciding between its two views from a static choice, the save's
 * live events and the registry that views fill through AddView. Open needs the view registered
 * first; Close hides it and drops the choice, so the next Open decides afresh.
 */
#include "battle/tab/battle_selector.h"

#include "battle/tab/battle_selectable_ui.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "platform/log.h"

std::string_view NameOf(BattleSelector::BattleUiType kind) {
    switch (kind) {
        case BattleSelector::BattleUiType::Events: return "Events";
        case BattleSelector::BattleUiType::TrophyRoad: return "TrophyRoad";
    }
    return "Unknown";
}

void BattleSelector::Awake() {
    TabUI::Awake();
    _instance = this;
    if (screen) screen->SetActive(false);
}

void BattleSelector::Release() {
    // A selector created later has already taken over `_instance`, and the older one's release
    // must not clear it.
    if (_instance == this) _instance = nullptr;
}

void BattleSelector::AddView(BattleUiType kind, BattleSelectableUI& view) { uis[kind] = &view; }

void BattleSelector::Open() {
    if (screen) screen->SetActive(true);
    ShowCurrentUI();
    OnShow.Raise();
}

void BattleSelector::Close() {
    if (BattleSelectableUI* view = _currentBattleUI.Get()) view->Hide();
    _currentBattleUI = {};
    BattleType.reset();
    if (screen) screen->SetActive(false);
    OnHide.Raise();
}

void BattleSelector::ShowCurrentUI() {
    // A choice set beforehand is used as it is; without save data the trophy road is taken.
    if (!BattleType) {
        const bool eventsOpen =
            SaveLoadManager::Exists() && SaveLoadManager::Instance().gameEventsSave.HasUnlockedAndActiveEvents();
        BattleType = eventsOpen ? BattleUiType::Events : BattleUiType::TrophyRoad;
    }
    const auto found = uis.find(*BattleType);
    if (found == uis.end() || !found->second) {
        Log::Error("[Battle Selector UI] No battle ui found with {}", NameOf(*BattleType));
        Close();
        return;
    }
    _currentBattleUI = found->second;
    _currentBattleUI->Show();
}
