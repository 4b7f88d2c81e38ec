/*
 * Builds the settings panel row by row and runs its opening and closing. The language, volume and
 * vibration controls are components attached to their own widgets, so `SettingsUI` holds
 * references only to the panel and the privacy button. Each opening asks the consent service again
 * whether that button belongs there and sizes the panel to match. Texts come from one localisation
 * table, by entry name.
 */
#include "ui/transitions/settings_ui.h"

#include "core/l10n/locale_switch.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/volume_slider.h"
#include "core/services/haptics/vibration_switch.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sdk/core/privacy_service.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/sliders.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

using KivoGames::KivoPlumo::Privacy::ConsentKind;
using KivoGames::KivoPlumo::Privacy::PrivacyService;

constexpr const char* Table = "Settings";

LocalizedString Text(const char* entry) { return {Table, entry}; }

bool ConsentManaged() { return PrivacyService::Instance().RegionRequiresConsentManagement(ConsentKind::AdsTailoring); }

Label& Heading(Object& body, const char* entry, float y) {
    Label& label = Kit::BodyText(body, entry, "", Kit::Theme::Text::Caption, Anchor::Top, {700, 60}, {0, y});
    Localize(label.GetObject(), Text(entry));
    return label;
}

void BuildLanguage(Object& body) {
    Heading(body, "language", -100);
    Object& row = Kit::Rect(body, "Language", Anchor::Top, {700, 110}, {0, -170});
    Label& name = Kit::DisplayText(row, "Name", "", Kit::Theme::Text::Title, Anchor::Centre, {420, 100});
    auto& locale = name.GetObject().Add<LocaleSwitch>();
    // The handlers outlive this function, so they capture a pointer to the component and not the
    // local reference.
    LocaleSwitch* switcher = &locale;
    Button& previous =
        Kit::IconButton(row, "PreviousLanguage", Kit::Icon::Arrow, Kit::ButtonColour::Utility, 96, Anchor::Left);
    // One arrow icon serves both buttons; a scale of -1 in x mirrors it for going back.
    previous.GetObject().Find("Face/Content/Icon arrow")->transform.SetLocalScale({-1, 1, 1});
    previous.OnClick.Add(&previous, [switcher] { switcher->Previous(); });
    Button& next =
        Kit::IconButton(row, "NextLanguage", Kit::Icon::Arrow, Kit::ButtonColour::Utility, 96, Anchor::Right);
    next.OnClick.Add(&next, [switcher] { switcher->Next(); });
}

// `y` places the heading and the slider sits 80 below it: music at -320 has its slider at -400.
// `mixer` names the slider's object and also tells the `VolumeSlider` what it controls.
void BuildVolume(Object& body, const char* entry, const char* mixer, float y) {
    Heading(body, entry, y);
    Slider& slider = Kit::SliderBar(body, std::string(mixer) + "Volume", Anchor::Top, {640, 56}, {0, y - 80});
    slider.GetObject().Add<Audio::Components::VolumeSlider>().mixer = mixer;
}

}  // namespace

SettingsUI::~SettingsUI() {
    if (_instance == this) _instance = nullptr;
}

void SettingsUI::Awake() {
    _instance = this;
    // Taken once, before `Show` changes the height, so that it stays the size with every row.
    if (panel) _fullHeight = panel->transform.Layout().sizeDelta.y;
    GetObject().SetActive(false);
}

void SettingsUI::Show() {
    GetObject().SetActive(true);
    const bool privacy = ConsentManaged();
    if (privacyButton) privacyButton->SetActive(privacy);
    // Worked out from the stored full height, not the current one, so opening the settings
    // repeatedly does not shrink the panel further. With a full height of 1180 and a row of 170 it
    // is 1180 with the button and 1010 without.
    if (panel) panel->transform.Layout().sizeDelta.y = _fullHeight - (privacy ? 0 : privacyRowHeight);
}

void SettingsUI::Hide() { GetObject().SetActive(false); }

bool SettingsUI::IsVisible() const { return GetObject().ActiveSelf(); }

void SettingsUI::ShowPrivacySettings() {
    // Asked again here because the method is public and can be called while the button is hidden.
    if (!ConsentManaged()) return;
    // The consent screen runs on its own; nothing here waits for the player's answer.
    PrivacyService::Instance().ShowConsentManagement(ConsentKind::AdsTailoring);
}

void SettingsText::SetText(const std::string& tableKey) {
    // Needs a `LocalizedLabel` on the same object; without one the call does nothing.
    if (auto* label = GetObject().Get<LocalizedLabel>()) label->SetText(Text(tableKey.c_str()));
}

SettingsUI& BuildSettingsOverlay(Object& parent) {
    Object& overlay = Kit::Rect(parent, "SettingsUI", Anchor::Stretch, {0, 0});
    auto& canvas = overlay.Add<Canvas>();
    canvas.overrideSorting = true;
    // Over the tutorial's hand: while the player looks at the settings, the hand's target is behind them.
    canvas.sortingOrder = Kit::CanvasOrder::Popups + 55;
    Kit::Backdrop(overlay);
    Object& body = Kit::Panel(overlay, "Panel", Anchor::Centre, {900, 1180});
    Kit::Ribbon(body, "");
    // The ribbon is made with an empty title and the localised one is bound afterwards. The path
    // has to match the names the kit gives the ribbon's parts.
    Localize(*body.Parent()->Find("Ribbon/Title"), Text("title"));
    BuildLanguage(body);
    BuildVolume(body, "music", "Music", -320);
    BuildVolume(body, "sounds", "Sfx", -510);
    Button& vibration = Kit::MakeButton(body, "VibrationButton",
                                        {.colour = Kit::ButtonColour::Utility, .label = " ", .size = {520, 130}},
                                        Anchor::Top, {0, -720});
    Object& caption = *vibration.GetObject().Find("Face/Content/Label");
    // `SettingsText` looks for the `LocalizedLabel` on its own object, so the two go on the
    // caption together, while the switch itself sits on the button.
    caption.Add<LocalizedLabel>();
    caption.Add<SettingsText>();
    vibration.GetObject().Add<VibrationSwitch>();
    // The lowest row. All rows hang from the top, so when this one is hidden and the panel is
    // shortened, no gap opens between the others.
    Button& privacy = Kit::UtilityButton(body, "PrivacyButton", " ", Anchor::Top, {0, -880});
    Localize(privacy.GetObject(), Text("privacy"));
    Button& close = Kit::IconButton(*body.Parent(), "CloseButton", Kit::Icon::Close, Kit::ButtonColour::Ribbon, 110,
                                    Anchor::TopRight, {30, -60});
    auto& settings = overlay.Add<SettingsUI>();
    settings.privacyButton = &privacy.GetObject();
    settings.panel = body.Parent();
    settings.privacyRowHeight = 170;
    SettingsUI* shown = &settings;
    privacy.OnClick.Add(&privacy, [shown] { shown->ShowPrivacySettings(); });
    close.OnClick.Add(&close, [shown] { shown->Hide(); });
    return settings;
}
