/*
 * Reads the vibration flag once on waking, then works from its own copy.
 */
#include "core/services/haptics/vibration_switch.h"

#include "core/services/haptics/haptic_feedback.h"
#include "core/services/haptics/localized_text.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"

void VibrationSwitch::Awake() {
    _button = &GetObject().Require<Button>();
    _text = GetObject().GetInChildren<ILocalizedText>(true);
    _button->OnClick.Add(this, &VibrationSwitch::Click);
    // Must come before `ShowLabel`, so that the first label matches the setting.
    _currentValue = HapticFeedback::VibrationOn();
    ShowLabel();
}

void VibrationSwitch::Click() {
    _currentValue = !_currentValue;
    ShowLabel();
    // The label and the copy flip even when no store is wired to keep the value.
    HapticFeedback::StoreVibration(_currentValue);
}

void VibrationSwitch::ShowLabel() {
    if (_text) _text->SetText(_currentValue ? enabledString : disabledString);
}
