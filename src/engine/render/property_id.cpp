/*
 * Numbers names in the order they are first asked for, in one table shared by the whole process
 * and guarded by its mutex. Entries are never removed, so an id is simply an index into the deque.
 */
#include "engine/render/property_id.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace ShaderProperty {
namespace {

struct Table {
    std::mutex mutex;
    std::deque<std::string> names;  // a deque keeps the strings, and so the map's keys, in place
    std::unordered_map<std::string_view, int> ids;
};

Table& Interned() {
    static Table table;
    return table;
}

}  // namespace

int Id(std::string_view name) {
    auto& table = Interned();
    std::lock_guard lock(table.mutex);
    if (const auto found = table.ids.find(name); found != table.ids.end()) return found->second;
    // The map's key must view this stored copy, as the caller's text may not outlive the call.
    const auto& stored = table.names.emplace_back(name);
    const int id = int(table.names.size()) - 1;
    table.ids.emplace(stored, id);
    return id;
}

const std::string& Name(int id) {
    auto& table = Interned();
    std::lock_guard lock(table.mutex);
    if (id < 0 || std::size_t(id) >= table.names.size())
        throw std::out_of_range("No shader property has the id " + std::to_string(id));
    return table.names[std::size_t(id)];
}

}  // namespace ShaderProperty
