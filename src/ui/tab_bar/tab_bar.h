#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/localisation/localized_variable.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/tab_bar/tab.h"

class CanvasGroup;
class GameState;
class LocalizedLabel;
class Object;

namespace TabBarTool {

class TabBarButton;
class TabUI;

/// The home screen's bar of tab buttons. It is shown while the home state is the current game state (sliding in on
/// its `OnEnter`, out on its `OnExit`), opens one tab's screen at a time, and refuses a locked tab with a warning
/// banner that slides in, holds and fades. Buttons and screens register themselves when they wake; a tab may lack
/// either half, and a second of a kind is refused with an error. `SelectTab` ignores locks: only a press tests them.
/// Nothing is thrown and nothing is saved; `SelectedTab` starts at `homeTab` on every run. A scene singleton that
/// wakes after the game states and before ordinary components; a second copy destroys its own object.
class TabBar : public Component {
public:
    static constexpr int ExecutionOrder = -1;

    struct TabPair {
        Ref<TabBarTool::TabBarButton> TabButton;
        Ref<TabBarTool::TabUI> TabUI;
    };

    /// The bar's new visibility.
    static inline Event<bool> OnTabBarShown;
    /// The tab just selected.
    static inline Event<Tab> OnTabSelected;

    Tab homeTab = Tab::Home;
    float animationTime = 0.3f;
    float holdMessageTime = 1;

    /// The bar's rectangle, and the warning banner's rectangle, group and label.
    Ref<Object> rectTrans;
    Ref<Object> messageRect;
    Ref<CanvasGroup> messageCg;
    Ref<LocalizedLabel> messageTxt;

    ~TabBar() override { Release(); }

    /// The bar; throws while there is none.
    static TabBar& Instance();
    static bool Exists() { return _instance != nullptr; }

    Tab SelectedTab() const { return _selectedTab; }
    bool Active() const { return _active; }

    /// Opens `tab`'s screen and highlights its button, whatever its lock; an unregistered tab is an error and
    /// changes nothing. Selecting the selected tab reopens it and raises `OnTabSelected` again.
    void SelectTab(Tab tab);
    void ShowBar();
    void HideBar();
    void SetInteractable(bool interactable);
    void SetInteractable(Tab tab, bool interactable);
    void SetInteractableExcept(bool interactable, const std::vector<Tab>& tabs);
    /// Slides the warning banner in with `text` (one variable is named "value"), holds it, and fades it out.
    void ShowWarning(const LocalizedString& text, const std::vector<LocalizedVariable>& variables = {});
    void SubscribeTabUI(TabUI& tabUI);
    void SubscribeTabButton(TabBarButton& tabButton);
    /// Refreshes every registered button's lock.
    void UpdateButtonsConditions();

    const std::map<Tab, TabPair>& Tabs() const { return _tabs; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Release();
    void SetHitTesting(bool on);
    void BindToHomeState(bool bind);

    static inline TabBar* _instance = nullptr;

    std::map<Tab, TabPair> _tabs;
    Tab _selectedTab = Tab::Home;
    bool _active = false;
    Ref<TabUI> _selectedTabUI;
    Ref<TabBarButton> _selectedTabButton;
    Ref<CanvasGroup> _hitTesting;
    glm::vec2 _messageShowPos{0};
    Sequence _sequence;
    Ref<GameState> _homeState;
};

}  // namespace TabBarTool
