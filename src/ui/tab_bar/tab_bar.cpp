/*
 * Ties the bar's visibility to the home state's enter and exit events and keeps one tab open at a
 * time. Screens and buttons fill a map keyed by tab. ShowBar refreshes the locks, slides the bar
 * in and selects the remembered tab; HideBar closes the screen but keeps that tab for the next
 * showing. Screens are opened in SelectTab, which announces the change last. Hiding switches the
 * object off only after the slide, so input is cut off at once through the canvas group.
 */
#include "ui/tab_bar/tab_bar.h"

#include <algorithm>
#include <stdexcept>

#include "core/l10n/localized_label.h"
#include "core/states/game_state.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "platform/log.h"
#include "ui/tab_bar/tab_bar_button.h"
#include "ui/tab_bar/tab_ui.h"

namespace TabBarTool {

namespace {

/// The home state as registered with the state manager; none while it is not linked or registered.
GameState* HomeState() {
    // The link holds a type, so the live state is found by matching it against the registered
    // entries.
    const std::type_info* home = GameStateManager::links.shopState;
    if (!home) return nullptr;
    for (const GameStateManager::Entry& entry : GameStateManager::States())
        if (entry.type == std::type_index(*home)) return entry.state.Get();
    return nullptr;
}

}  // namespace

TabBar& TabBar::Instance() {
    if (!_instance) throw std::logic_error("There is no tab bar");
    return *_instance;
}

void TabBar::Awake() {
    // A duplicate leaves before it binds or claims anything, so its own OnDestroy finds no stored
    // state to unbind and does not clear the real instance.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    _selectedTab = homeTab;
    _hitTesting = &GetObject().Require<CanvasGroup>();
    if (messageRect) {
        RectLayout& banner = messageRect->transform.Layout();
        // The laid-out position becomes the target of the slide, so it must be set before the bar
        // wakes; the banner then waits at zero, where the slide starts.
        _messageShowPos = banner.anchoredPosition;
        banner.anchoredPosition = {0, 0};
    }
    if (messageCg) messageCg->alpha = 0;
    BindToHomeState(true);
}

void TabBar::Start() {
    GameState* current = GameStateManager::State();
    GameState* home = HomeState();
    if (current && home && current == home) return;
    _active = false;
    SetHitTesting(false);
    GetObject().SetActive(false);
    OnTabBarShown(false);
}

void TabBar::OnDestroy() {
    BindToHomeState(false);
    Release();
}

void TabBar::Release() {
    if (_instance == this) _instance = nullptr;
}

void TabBar::BindToHomeState(bool bind) {
    // The state found at binding is kept, so unbinding removes the handlers from that same state
    // even if the registered ones have changed since.
    if (bind) _homeState = HomeState();
    GameState* home = _homeState.Get();
    if (!home) return;
    if (bind) {
        home->OnEnter.Add(this, &TabBar::ShowBar);
        home->OnExit.Add(this, &TabBar::HideBar);
    } else {
        home->OnEnter.Remove(this, &TabBar::ShowBar);
        home->OnExit.Remove(this, &TabBar::HideBar);
    }
}

void TabBar::SetHitTesting(bool on) {
    if (!_hitTesting) return;
    _hitTesting->blocksRaycasts = on;
    _hitTesting->interactable = on;
}

void TabBar::ShowBar() {
    Log::Info("ShowBar");
    _active = true;
    SetHitTesting(true);
    GetObject().SetActive(true);
    UpdateButtonsConditions();
    if (rectTrans) {
        Tweens::Kill(*rectTrans);
        RectLayout& bar = rectTrans->transform.Layout();
        // The bar starts one full height down: at a height of 200 it slides from -200 to 0.
        bar.anchoredPosition = {0, -rectTrans->transform.Size().y};
        Tweens::AnchorMoveY(rectTrans->transform, 0, animationTime).Ease(Ease::InOutSine);
    }
    SelectTab(_selectedTab);
    OnTabBarShown(true);
}

void TabBar::HideBar() {
    Log::Info("HideBar");
    _active = false;
    SetHitTesting(false);
    if (rectTrans) {
        Tweens::Kill(*rectTrans);
        rectTrans->transform.Layout().anchoredPosition = {0, 0};
        Object* bar = &GetObject();
        // The callback reads _active when the slide ends, so a bar shown again meanwhile is not
        // switched off.
        Tweens::AnchorMoveY(rectTrans->transform, -rectTrans->transform.Size().y, animationTime)
            .Ease(Ease::InOutSine)
            .OnComplete([this, bar] { bar->SetActive(_active); });
    }
    OnTabBarShown(false);
    if (TabUI* open = _selectedTabUI.Get()) open->Close();
    if (TabBarButton* highlighted = _selectedTabButton.Get()) highlighted->SetSelected(false);
    _selectedTabUI = nullptr;
    _selectedTabButton = nullptr;
}

void TabBar::SelectTab(Tab tab) {
    const auto entry = _tabs.find(tab);
    if (entry == _tabs.end()) {
        Log::Error("Tab {} not present in the dictionary ", NameOf(tab));
        return;
    }
    // Closing comes before opening, so reselecting the current tab closes and reopens its screen.
    // SelectedTab still gives the previous tab while Open runs.
    if (TabUI* open = _selectedTabUI.Get()) open->Close();
    _selectedTabUI = entry->second.TabUI;
    if (TabUI* screen = _selectedTabUI.Get()) screen->Open();
    // The old button is cleared before the new one is lit; when both are the same button, the
    // other order would leave it unlit.
    if (TabBarButton* highlighted = _selectedTabButton.Get()) highlighted->SetSelected(false);
    _selectedTabButton = entry->second.TabButton;
    if (TabBarButton* button = _selectedTabButton.Get()) button->SetSelected(true);
    _selectedTab = tab;
    OnTabSelected(tab);
}

void TabBar::SetInteractable(bool interactable) { SetInteractableExcept(interactable, {}); }

void TabBar::SetInteractable(Tab tab, bool interactable) {
    const auto entry = _tabs.find(tab);
    if (entry == _tabs.end()) return;
    if (TabBarButton* button = entry->second.TabButton.Get()) button->SetInteractable(interactable);
}

void TabBar::SetInteractableExcept(bool interactable, const std::vector<Tab>& tabs) {
    for (auto& [tab, pair] : _tabs) {
        // Listed tabs keep the state they have, so an empty list reaches every registered button.
        if (std::ranges::find(tabs, tab) != tabs.end()) continue;
        if (TabBarButton* button = pair.TabButton.Get()) button->SetInteractable(interactable);
    }
}

void TabBar::ShowWarning(const LocalizedString& text, const std::vector<LocalizedVariable>& variables) {
    if (messageTxt) messageTxt->SetText(text, variables);
    _sequence.Kill();
    if (!messageRect || !messageCg) return;
    messageRect->transform.Layout().anchoredPosition = {0, 0};
    messageCg->alpha = 0;
    _sequence = Tweens::NewSequence();
    // With the default times the whole run takes 0.3 + 1 + 0.3 = 1.6, the move and the first fade
    // sharing the first 0.3.
    _sequence.Append(Tweens::AnchorMove(messageRect->transform, _messageShowPos, animationTime).Ease(Ease::InOutSine));
    _sequence.Join(Tweens::Fade(*messageCg, 1, animationTime));
    _sequence.AppendInterval(holdMessageTime);
    _sequence.Append(Tweens::Fade(*messageCg, 0, animationTime));
}

void TabBar::SubscribeTabUI(TabUI& tabUI) {
    // The lookup creates the tab's entry when it is missing, so screen and button may register in
    // either order, and SelectTab finds a tab that has only one of them.
    TabPair& pair = _tabs[tabUI.GetTab()];
    if (pair.TabUI) {
        Log::Error("TAB BAR: TabUI {} already present", NameOf(tabUI.GetTab()));
        return;
    }
    pair.TabUI = &tabUI;
}

void TabBar::SubscribeTabButton(TabBarButton& tabButton) {
    TabPair& pair = _tabs[tabButton.GetTab()];
    if (pair.TabButton) {
        Log::Error("TAB BAR: TabBarButton {} already present", NameOf(tabButton.GetTab()));
        return;
    }
    pair.TabButton = &tabButton;
}

void TabBar::UpdateButtonsConditions() {
    for (auto& [tab, pair] : _tabs) {
        if (TabBarButton* button = pair.TabButton.Get())
            button->CheckForUnlock();
        else
            Log::Warning("TAB BAR: There are no TabBarButton for the tab {}", NameOf(tab));
        if (!pair.TabUI) Log::Warning("TAB BAR: There are no TabUI for the tab {}", NameOf(tab));
    }
}

}  // namespace TabBarTool
