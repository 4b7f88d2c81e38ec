#pragma once

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/archive.h"
#include "platform/log.h"

/// A dictionary that keeps insertion order and is saved as a list of pairs: {"_list":[{"key":K,"value":V},...]}.
///
/// Reading rebuilds the entries from the list: a pair without a key ("Null Key", possible for text and pointer keys) or
/// with a key already added ("Repeating Key", the first pair wins) is skipped and keeps its reason in `_errorCode`.
/// After such a reading the dictionary goes on with the pairs it could add, and writes its entries followed by the
/// pairs it skipped: every change is kept, and a damaged save loses nothing that a later version could recover (the
/// skipped pairs come after the entries, so they lose to them again at the next reading).
template <class K, class V>
class SDictionary {
public:
    struct Pair {
        K key{};
        V value{};
        /// Why the last reading skipped this pair; empty when it was added.
        std::string _errorCode;
        /// A text key may be missing from the file or null there; either is written back the way it was read.
        enum class KeyState : uint8_t { Present, Null, Missing } _keyState = KeyState::Present;

        Pair() = default;
        Pair(K key, V value) : key(std::move(key)), value(std::move(value)) {}

        void Fields(Archive& archive);
    };

    using Entry = std::pair<K, V>;

    SDictionary() = default;
    SDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(const K& key) const { return _index.contains(key); }

    V* TryGet(const K& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    const V* TryGet(const K& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }

    /// Throws when the key has no entry.
    V& At(const K& key) { return Checked(TryGet(key)); }
    const V& At(const K& key) const { return Checked(TryGet(key)); }

    /// The entry, added with a default value when missing.
    V& operator[](const K& key) {
        if (V* value = TryGet(key)) return *value;
        return Append(key, V{});
    }

    /// Replaces the value, or adds the entry at the end.
    void Set(const K& key, V value) {
        if (V* existing = TryGet(key))
            *existing = std::move(value);
        else
            Append(key, std::move(value));
    }

    /// Adds an entry; throws when the key has one already.
    void Add(const K& key, V value) {
        if (Contains(key)) throw std::invalid_argument("An entry with the same key already exists");
        Append(key, std::move(value));
    }

    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(found->second));
        Reindex();
        return true;
    }

    template <class Predicate>
    size_t RemoveIf(Predicate&& predicate) {
        const size_t removed =
            std::erase_if(_entries, [&](Entry& entry) { return predicate(entry.first, entry.second); });
        if (removed) Reindex();
        return removed;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The saved form. Only the archive and tests look at it.
    std::vector<Pair> _list;
    /// The last reading skipped a pair, which is written again after the entries.
    bool HasReadError() const { return _error; }

    void BeforeWriting() {
        _list.clear();
        for (const auto& [key, value] : _entries) _list.emplace_back(key, value);
        _list.insert(_list.end(), _skipped.begin(), _skipped.end());
    }

    void AfterReading() {
        _error = false;
        _skipped.clear();
        Clear();
        for (size_t i = 0; i < _list.size(); ++i) {
            Pair& pair = _list[i];
            pair._errorCode.clear();
            try {
                if (IsAbsent(pair)) {
                    Skip(pair, "Null Key");
                } else if (Contains(pair.key)) {
                    Skip(pair, "Repeating Key");
                } else {
                    Append(pair.key, pair.value);
                }
            } catch (const std::exception& error) {
                _error = true;
                Log::Error("SDictionary: {}", error.what());
                // The pairs not added are kept to be written again, like the faulty ones.
                _skipped.insert(_skipped.end(), _list.begin() + static_cast<std::ptrdiff_t>(i), _list.end());
                return;
            }
        }
    }

    void Fields(Archive& archive) {
        if (archive.IsWriting()) BeforeWriting();
        archive("_list", _list);
        if (archive.IsReading()) AfterReading();
    }

private:
    /// Keys that may be absent in the file: texts, and references to authored objects by pointer. A saved reference
    /// by guid always has one, empty or not, and numbers and names always have a value.
    static constexpr bool KeyMayBeAbsent = std::is_same_v<K, std::string>;

    static bool IsAbsent(const Pair& pair) {
        if constexpr (std::is_pointer_v<K>)
            return pair.key == nullptr;
        else
            return pair._keyState != Pair::KeyState::Present;
    }

    template <class Value>
    static Value& Checked(Value* value) {
        if (!value) throw std::out_of_range("The key is not in the dictionary");
        return *value;
    }

    V& Append(const K& key, V value) {
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return _entries.back().second;
    }

    void Reindex() {
        _index.clear();
        for (size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
    }

    void Skip(Pair& pair, const char* reason) {
        pair._errorCode = reason;
        _error = true;
        _skipped.push_back(pair);
    }

    std::vector<Entry> _entries;
    std::unordered_map<K, size_t> _index;
    bool _error = false;
    /// The pairs of the last reading that are not entries, as they were read.
    std::vector<Pair> _skipped;
};

template <class K, class V>
void SDictionary<K, V>::Pair::Fields(Archive& archive) {
    if constexpr (KeyMayBeAbsent) {
        if (archive.IsReading()) {
            _keyState = KeyState::Missing;
            if (archive.BeginField("key")) {
                _keyState = archive.IsNull() ? KeyState::Null : KeyState::Present;
                if (_keyState == KeyState::Present) Serialize(archive, key);
                archive.EndField();
            }
        } else if (_keyState == KeyState::Null) {
            archive.BeginField("key");
            archive.WriteNull();
            archive.EndField();
        } else if (_keyState == KeyState::Present) {
            archive("key", key);
        }
    } else {
        archive("key", key);
    }
    archive("value", value);
}
