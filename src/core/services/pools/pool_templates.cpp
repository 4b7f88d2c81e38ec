/*
 * Keeps the templates in one map, keyed by name, that registration, lookup and clearing share.
 */
#include "core/services/pools/pool_templates.h"

#include <map>

namespace {

std::map<std::string, PoolTemplates::Template, std::less<>>& Registry() {
    static std::map<std::string, PoolTemplates::Template, std::less<>> registry;
    return registry;
}

}  // namespace

void PoolTemplates::Register(std::string name, Template pooled) { Registry()[std::move(name)] = std::move(pooled); }

// The result points into the map, so it must not be used after Clear.
const PoolTemplates::Template* PoolTemplates::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

void PoolTemplates::Clear() { Registry().clear(); }
