/*
 * Runs the language selector and restores the saved language. The label shows a placeholder until
 * localisation is ready; then the saved locale is applied, the language names are collected and
 * the switch starts listening for changes. An arrow press slides the label and changes the
 * language halfway through. _languages runs parallel to the available locales, so one index serves
 * both.
 */
#include "core/l10n/locale_switch.h"

#include "core/saves/save_load_manager.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"

void LanguageRestorer::Restore() {
    Log::Info("LANGUAGE LOAD");
    if (!SaveLoadManager::Exists()) return;
    const std::string& code = SaveLoadManager::Instance().settingsSave.Language();
    if (code.empty()) return;
    Log::Info("LOAD LOCALE {}", code);
    Localisation::SetSelectedLocale(code);
}

void LocaleSwitch::Awake() {
    _text = &GetObject().Require<Label>();
    _text->SetText(_languages[0]);
    // The resting position that each slide starts from and returns to.
    _startingPos = GetTransform().Layout().anchoredPosition;
}

void LocaleSwitch::Start() { StartRoutine(WaitForLocalisation()); }

Routine LocaleSwitch::WaitForLocalisation() {
    co_await Localisation::InitializeSelectedLocale();
    Initialized();
}

void LocaleSwitch::Initialized() {
    // Comes before the loop, which reads the selected locale to find _selected, and before the
    // subscription below, so restoring does not call LocaleChanged here.
    LanguageRestorer::Restore();
    const auto& locales = Localisation::AvailableLocales();
    // Drops the "Loading..." placeholder, which would shift the names against the locales.
    _languages.clear();
    _selected = 0;
    for (size_t i = 0; i < locales.size(); ++i) {
        _languages.push_back(locales[i].nativeName.empty() ? locales[i].name : locales[i].nativeName);
        if (Localisation::SelectedLocale() && Localisation::SelectedLocale()->code == locales[i].code)
            _selected = static_cast<int>(i);
    }
    // Keeps the list non-empty, since the next line indexes it and Slide divides by its size.
    if (_languages.empty()) _languages.push_back("No Locales Available");
    _text->SetText(_languages[_selected]);
    Localisation::OnSelectedLocaleChanged.Add(this, &LocaleSwitch::LocaleChanged);
}

void LocaleSwitch::Select(int index) {
    const auto& locales = Localisation::AvailableLocales();
    // Stops listening during the switch's own change, so LocaleChanged does not save a second
    // time; the Save below covers it.
    Localisation::OnSelectedLocaleChanged.Remove(this, &LocaleSwitch::LocaleChanged);
    // With no locales the list still holds its one message, so index 0 must not reach the empty
    // locales.
    if (index < static_cast<int>(locales.size())) Localisation::SetSelectedLocale(locales[index].code);
    Save();
    Localisation::OnSelectedLocaleChanged.Add(this, &LocaleSwitch::LocaleChanged);
}

void LocaleSwitch::LocaleChanged(const Locale& locale) {
    const auto& locales = Localisation::AvailableLocales();
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i].code == locale.code && i < _languages.size()) _text->SetText(_languages[i]);
    Save();
}

void LocaleSwitch::Save() {
    Log::Info("LANGUAGE SAVE");
    // Saves the locale in force, not the index asked for.
    const Locale* selected = Localisation::SelectedLocale();
    if (selected && SaveLoadManager::Exists()) SaveLoadManager::Instance().settingsSave.SetLanguage(selected->code);
}

void LocaleSwitch::Slide(float offset, float duration, int step) {
    RectLayout& layout = GetTransform().Layout();
    if (_sequence.IsActive()) {
        _sequence.Kill();
        // An interrupted slide leaves the label off centre; the new one must start from rest.
        layout.anchoredPosition = _startingPos;
    }
    const int count = static_cast<int>(_languages.size());
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::AnchorMoveX(GetTransform(), _startingPos.x + offset, duration / 2).Ease(Ease::InCubic))
        .AppendCallback([this, offset, step, count] {
            // For Next, the label leaves to +350, jumps unseen to -350 on the other side and
            // slides back in.
            GetTransform().Layout().anchoredPosition.x = _startingPos.x - offset;
            // Adding count keeps the remainder from going negative: with three languages, stepping
            // -1 from 0 gives (0 - 1 + 3) % 3 = 2.
            _selected = (_selected + step + count) % count;
            _text->SetText(_languages[_selected]);
            Select(_selected);
        })
        .Append(Tweens::AnchorMoveX(GetTransform(), _startingPos.x, duration / 2).Ease(Ease::OutCubic));
}

void LocaleSwitch::OnDestroy() {
    // The sequence's callback holds this, so it must not outlive the component.
    _sequence.Kill();
    Localisation::OnSelectedLocaleChanged.Remove(this, &LocaleSwitch::LocaleChanged);
}
