#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/localisation/localized_variable.h"
#include "engine/localisation/smart_format.h"
#include "platform/log.h"

class Archive;

/// A text the player reads, named by a string table and an entry of it, rendered in the selected language with its
/// named variables filled in (see `SmartFormat`).
///
/// Listeners hear its text when they subscribe, and again after each change of the selected language and each
/// `Refresh` (call it once its variables are set). They run in subscription order and end with their owner.
/// Copies take the table, the entry and the variables but no listeners; moving takes the listeners along.
/// Authored as {"table": "General", "entry": "claim"}. Main thread only.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string entry) : _table(std::move(table)), _entry(std::move(entry)) {}
    LocalizedString(const LocalizedString& other)
        : _table(other._table), _entry(other._entry), _variables(other._variables) {}
    LocalizedString& operator=(const LocalizedString& other);
    LocalizedString(LocalizedString&& other) noexcept;
    LocalizedString& operator=(LocalizedString&& other) noexcept;
    ~LocalizedString();

    const std::string& Table() const { return _table; }
    const std::string& Entry() const { return _entry; }
    bool IsEmpty() const { return _entry.empty(); }

    /// Sets a variable, replacing one of the same name; listeners hear of it at the next `Refresh`.
    void SetVariable(std::string name, LocalizedVariable value);
    void ClearVariables() { _variables.clear(); }
    const std::vector<NamedVariable>& Variables() const { return _variables; }

    /// The text in the selected language now. A missing entry reads as "[entry]".
    std::string GetText() const;

    template <class Owner>
    void Subscribe(Owner* owner, void (Owner::*member)(const std::string&)) {
        // Rendered first: the first text read may initialise the facility, which refreshes whoever listens.
        const std::string text = GetText();
        Listen().changed.Add(owner, member);
        Log::Guarded("a localised text listener", [&] { (owner->*member)(text); });
    }
    template <class Owner, class Callback>
        requires std::is_invocable_v<Callback, const std::string&>
    void Subscribe(Owner* owner, Callback&& callback) {
        const std::string text = GetText();
        std::function<void(const std::string&)> call(std::forward<Callback>(callback));
        Listen().changed.Add(owner, call);
        Log::Guarded("a localised text listener", [&] { call(text); });
    }
    template <class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*member)(const std::string&)) {
        if (_listeners) _listeners->changed.Remove(owner, member);
    }
    void UnsubscribeAll(const void* owner) {
        if (_listeners) _listeners->changed.RemoveAll(owner);
    }
    bool HasListeners() const { return _listeners && _listeners->changed.HasListeners(); }

    /// Renders the text and hands it to every listener.
    void Refresh();

    void Fields(Archive& archive);

    /// What the selected language's notices reach: the listeners of one string, wherever it has moved.
    struct Listeners {
        LocalizedString* string;
        Event<const std::string&> changed;
    };

private:
    Listeners& Listen();

    std::string _table;
    std::string _entry;
    std::vector<NamedVariable> _variables;
    std::unique_ptr<Listeners> _listeners;
};
