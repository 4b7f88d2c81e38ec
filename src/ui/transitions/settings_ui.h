#pragma once

#include <string>

#include "core/services/haptics/localized_text.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;

/// The settings overlay over the home screen: language, music and sound volumes, vibration, and a privacy button
/// that shows only where the consent service manages ads consent. Its controls store their own settings; it only
/// opens and closes. Hidden from creation. A scene singleton; `Instance` is the last one created.
class SettingsUI : public Component {
public:
    Ref<Object> privacyButton;
    /// The panel, as tall as its rows with the privacy button; it loses `privacyRowHeight` while the button is off.
    Ref<Object> panel;
    float privacyRowHeight = 0;

    ~SettingsUI() override;
    static SettingsUI* Instance() { return _instance; }

    void Show();
    void Hide();
    /// Opens the consent service's ads choices where the region asks for them; elsewhere does nothing.
    void ShowPrivacySettings();
    bool IsVisible() const;

protected:
    void Awake() override;

private:
    static inline SettingsUI* _instance = nullptr;
    float _fullHeight = 0;
};

/// A label of the settings, bound to an entry of the "Settings" table by the control that owns it.
class SettingsText : public Component, public ILocalizedText {
public:
    void SetText(const std::string& tableKey) override;
};

/// Builds the settings overlay under `parent`, on the popups' layer: a dimmed board and a panel with its rows.
SettingsUI& BuildSettingsOverlay(Object& parent);
