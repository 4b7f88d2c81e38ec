#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/observable.h"

namespace KivoGames::Orvex {

/// Drops the two-letter type prefix that old keys carry ("I_FIRST_IS" names FIRST_IS): a key whose second
/// character is "_" and whose first is one of B, I, F or S, in either case.
std::string_view StripLegacyPrefix(std::string_view key);
/// The key as the collections compare it: prefix dropped, upper case.
std::string NormalisedKey(std::string_view key);

/// The remote variables of one value type by key. Keys compare without regard to case and without their legacy
/// prefix. A holder, once made, stays for the whole run at the same address, so callers may keep it.
template <class T>
class DvrCollection {
public:
    size_t Count() const { return _entries.size(); }

    Observable<T>* TryGet(std::string_view key) const {
        const auto found = _index.find(NormalisedKey(key));
        return found == _index.end() ? nullptr : _entries[found->second].second.get();
    }

    /// The holder of the key; made with `defaultValue` when missing. An existing holder keeps its value.
    Observable<T>& GetOrCreate(std::string_view key, T defaultValue) {
        if (Observable<T>* existing = TryGet(key)) return *existing;
        AddOrSet(key, std::move(defaultValue));
        return *TryGet(key);
    }

    /// Sets an existing holder (raising its change when the value differs) and returns false; otherwise adds one and
    /// returns true.
    bool AddOrSet(std::string_view key, T value) {
        if (Observable<T>* existing = TryGet(key)) {
            existing->SetValue(std::move(value));
            return false;
        }
        _index.emplace(NormalisedKey(key), _entries.size());
        _entries.emplace_back(std::string(StripLegacyPrefix(key)), std::make_unique<Observable<T>>(std::move(value)));
        return true;
    }

    /// Forgets every holder; any holder given out before goes with it.
    void Clear() {
        _index.clear();
        _entries.clear();
    }

    /// (key as first given, holder), in the order the keys were added.
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<Observable<T>>>> _entries;
    std::map<std::string, size_t> _index;
};

}  // namespace KivoGames::Orvex
