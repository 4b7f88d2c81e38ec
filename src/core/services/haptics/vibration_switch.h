#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class ILocalizedText;

/// The settings screen's vibration button: it shows `enabledString` or `disabledString` on the label among its
/// children and, on each click, flips the settings' vibration flag and stores it, so the settings section is
/// written at the end of the frame. It needs a `Button` on its own object; the label is optional.
class VibrationSwitch : public Component {
public:
    std::string enabledString = "vibrationOn";
    std::string disabledString = "vibrationOff";

    bool Value() const { return _currentValue; }

protected:
    void Awake() override;

private:
    void Click();
    void ShowLabel();

    bool _currentValue = true;
    Button* _button = nullptr;
    ILocalizedText* _text = nullptr;
};
