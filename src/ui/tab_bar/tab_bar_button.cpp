/*
 * Turns a press into a tab change and redraws the button for its selected, locked and interactable
 * states. Awake records the resting tint, icon position and height, and SetSelected works from
 * those records in both directions. The bar calls back into the button: SetSelected as tabs
 * change, and CheckForUnlock when the bar is shown.
 */
#include "ui/tab_bar/tab_bar_button.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "platform/log.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/unlock_condition.h"

namespace TabBarTool {

namespace {

constexpr glm::vec4 OpaqueWhite{1, 1, 1, 1};

void Show(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) target->SetActive(shown);
}

}  // namespace

Image& TabBarButton::ButtonImage() const { return buttonImage ? *buttonImage : GetObject().Require<Image>(); }

void TabBarButton::Awake() {
    _button = &GetObject().Require<Button>();
    _button->OnClick.Add(this, &TabBarButton::TryToOpenUI);
    RectLayout& layout = GetTransform().Layout();
    _buttonBaseColor = ButtonImage().color;
    Show(tabNameTxt, false);
    Show(selectedLightImage, false);
    _unlockCondition = GetObject().Get<UnlockCondition>();
    if (iconImg) _iconStartPos = iconImg->GetTransform().Layout().anchoredPosition;
    _startHeight = layout.sizeDelta.y;
    if (TabBar::Exists())
        TabBar::Instance().SubscribeTabButton(*this);
    else
        Log::Error("TAB BAR: the button of the tab {} woke without a tab bar", NameOf(tab));
}

void TabBarButton::TryToOpenUI() {
    // These refusals are silent; only a failed unlock condition below shows a warning.
    if (!_interactable || !TabBar::Exists() || TabBar::Instance().SelectedTab() == tab) return;
    UnlockCondition* condition = _unlockCondition.Get();
    if (!condition || condition->IsUnlocked()) {
        // Raised while SelectedTab still gives the old tab.
        OnTabOpenSuccess();
        TabBar::Instance().SelectTab(tab);
        return;
    }
    condition->ShowWarning();
}

void TabBarButton::SetSelected(bool selected) {
    // Picks up a lock that has opened or closed since the last refresh.
    if (selected) CheckForUnlock();
    _selected = selected;
    // Computed from the resting height, not the current one, so repeated calls do not add up: 200
    // with a raise of 40 gives 240 each time.
    GetTransform().Layout().sizeDelta.y = _startHeight + (selected ? selectedButtonRaise : 0);
    if (iconImg) {
        Transform& icon = iconImg->GetTransform();
        icon.SetLocalScale(glm::vec3(selected ? selectedIconScale : 1));
        icon.Layout().anchoredPosition =
            selected && iconSelectedPos ? iconSelectedPos->transform.Layout().anchoredPosition : _iconStartPos;
    }
    Image& image = ButtonImage();
    image.sprite = selected ? tabButtonSelectedSprite : tabButtonSprite;
    image.color = selected ? tabButtonSelectedColor : _buttonBaseColor;
    Show(tabNameTxt, selected);
    Show(selectedLightImage, selected);
}

void TabBarButton::CheckForUnlock() {
    UnlockCondition* condition = _unlockCondition.Get();
    SetUnlocked(!condition || condition->IsUnlocked());
}

void TabBarButton::SetUnlocked(bool unlocked) {
    Show(lockObj, !unlocked);
    // A button that is not interactable keeps its disabled tint; without this test, a refresh of
    // the lock could brighten it.
    if (_interactable && iconImg) iconImg->color = unlocked ? OpaqueWhite : iconDisabledColor;
}

void TabBarButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Empty until Awake has run.
    if (_button) _button->SetInteractable(interactable);
    if (iconImg) iconImg->color = interactable ? OpaqueWhite : iconDisabledColor;
}

}  // namespace TabBarTool
