/*
 * Keeps one process-wide list of class entries and answers lookups by name, type and ancestry with
 * linear scans over it. Ancestry is followed recursively through the direct bases each entry
 * lists, so an unregistered class in the middle of a chain hides the bases above it.
 */
#include "core/saves/class_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace ClassRegistry {
namespace {

std::vector<Entry>& Entries() {
    // Built on first use, so a registration made during static initialisation finds it ready.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void Register(Entry entry) {
    auto& entries = Entries();
    // A match on either key is dropped: with A for X and B for Y known, registering A for Y
    // removes both.
    std::erase_if(entries, [&](const Entry& known) { return known.name == entry.name || known.type == entry.type; });
    entries.push_back(std::move(entry));
}

// The result points into the list, so a later registration or clearing can leave it dangling.
const Entry* Find(std::string_view name) {
    for (const Entry& entry : Entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

const Entry* Find(std::type_index type) {
    for (const Entry& entry : Entries())
        if (entry.type == type) return &entry;
    return nullptr;
}

std::string FullName(std::type_index type) {
    if (const Entry* entry = Find(type)) return entry->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

bool IsA(std::type_index type, std::type_index base) {
    if (type == base) return true;
    const Entry* entry = Find(type);
    if (!entry) return false;
    return std::ranges::any_of(entry->bases, [&](std::type_index parent) { return IsA(parent, base); });
}

std::vector<std::type_index> ExtractTypes(std::type_index type, bool includeAbstracts) {
    std::vector<std::type_index> found;
    for (const Entry& entry : Entries())
        if ((includeAbstracts || !entry.isAbstract) && IsA(entry.type, type)) found.push_back(entry.type);
    return found;
}

void Clear() { Entries().clear(); }

}  // namespace ClassRegistry
