/*
 * Renders a table entry into text on demand: GetText asks Localisation for the pattern and passes
 * it with the variables to SmartFormat, and no rendered text is kept between calls. Listeners live
 * in a separate heap record that Listen creates and announces to Localisation. The record points
 * back at its string, so the moves repoint it, and it is reported as finished before it is freed.
 */
#include "engine/localisation/localized_string.h"

#include <algorithm>

#include "engine/data/archive.h"
#include "engine/localisation/localisation.h"

// Copying leaves the listeners behind and freezes the variables as they are now, so later changes
// to the original do not reach this value.
LocalizedVariable::LocalizedVariable(const LocalizedString& nested)
    : _value(std::make_shared<const LocalizedString>(nested)) {}

// The target keeps its own listeners, which are not told of the new text until the next Refresh.
LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    if (this != &other) {
        _table = other._table;
        _entry = other._entry;
        _variables = other._variables;
    }
    return *this;
}

LocalizedString::LocalizedString(LocalizedString&& other) noexcept
    : _table(std::move(other._table)),
      _entry(std::move(other._entry)),
      _variables(std::move(other._variables)),
      _listeners(std::move(other._listeners)) {
    if (_listeners) _listeners->string = this;
}

LocalizedString& LocalizedString::operator=(LocalizedString&& other) noexcept {
    if (this == &other) return *this;
    // The record held so far is freed by the assignment below, so Localisation must hear of it
    // first.
    if (_listeners) Localisation::StoppedListening(*_listeners);
    _table = std::move(other._table);
    _entry = std::move(other._entry);
    _variables = std::move(other._variables);
    _listeners = std::move(other._listeners);
    if (_listeners) _listeners->string = this;
    return *this;
}

LocalizedString::~LocalizedString() {
    if (_listeners) Localisation::StoppedListening(*_listeners);
}

void LocalizedString::SetVariable(std::string name, LocalizedVariable value) {
    const auto found = std::ranges::find(_variables, name, &NamedVariable::first);
    if (found != _variables.end())
        found->second = std::move(value);
    else
        _variables.emplace_back(std::move(name), std::move(value));
}

std::string LocalizedString::GetText() const {
    if (IsEmpty()) return {};
    const std::string* pattern = Localisation::FindEntry(_table, _entry);
    // The entry name in brackets stands in for the missing pattern.
    if (!pattern) return "[" + _entry + "]";
    const Locale* locale = Localisation::SelectedLocale();
    return SmartFormat(*pattern, _variables, locale ? *locale : Locale{}, [&](std::string_view problem) {
        Localisation::WarnOnce(
            fmt::format("The text {}/{} in '{}' has {}", _table, _entry, locale ? locale->code : "", problem));
    });
}

void LocalizedString::Refresh() {
    if (!HasListeners()) return;
    _listeners->changed.Raise(GetText());
}

void LocalizedString::Fields(Archive& archive) {
    archive("table", _table);
    archive("entry", _entry);
}

LocalizedString::Listeners& LocalizedString::Listen() {
    if (!_listeners) {
        _listeners = std::make_unique<Listeners>();
        // Set before the announcement, so Localisation receives a complete record.
        _listeners->string = this;
        Localisation::Listening(*_listeners);
    }
    return *_listeners;
}
