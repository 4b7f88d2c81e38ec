#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Label;
class Object;

/// The designers' cheat panel over the home shop. While the settings screen is open it shows one button that turns
/// the shortcuts on or off; otherwise, while they are on, the shortcuts themselves: one pack or five opened at
/// once, and a thousand Money or gems. It is built only while the debug switch `progressionShopButtons` is on, and
/// shows nothing outside the home tab of the shop state.
class ProgressionCheatPanel : public Component {
public:
    /// The settings-screen button that shows or hides the shortcuts, and its caption.
    Ref<Object> toggle;
    Ref<Label> toggleLabel;
    /// The row of shortcut buttons.
    Ref<Object> shortcuts;

    void OnToggleClicked();
    void OnGetPackClicked();
    void OnGetFivePacksClicked();
    void OnGetMoneyClicked();
    void OnGetGemsClicked();

protected:
    void Update() override;

private:
    void Refresh();
};
