/*
 * Keeps one table from concrete currency type to loaded object and routes balance changes to the
 * player section and the listening counters. Initialize checks the whole set of objects before
 * publishing it, so a failed check leaves nothing to look up. Calls by kind resolve the object
 * first and then continue in the overloads that take an object. Changing a balance and flying
 * icons are separate requests: the particle calls touch no balance.
 */
#include "collection/currencies/currency_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <array>
#include <unordered_map>

#include "core/saves/save_load_manager.h"
#include "engine/data/resources.h"
#include "engine/render/scene_components.h"
#include "engine/scene/transform.h"
#include "platform/log.h"

namespace {

constexpr const char* CurrenciesFolder = "ScriptableData/Currencies";

// Both the completeness check and the names in messages read this list, so a currency class left
// out of it is never reported as missing.
const std::array<const std::type_info*, 4> KindInfos = {&typeid(Money), &typeid(Gem), &typeid(Ticket), &typeid(Trophy)};

struct Index {
    std::unordered_map<std::type_index, Currency*> table;
    uint64_t generation = 0;
};

/// The currencies by kind, emptied once the loaded objects they point at have been forgotten.
std::unordered_map<std::type_index, Currency*>& Table() {
    static Index index;
    // Entries do not come back by themselves: after a change of generation, lookups find nothing
    // until Initialize runs again.
    if (index.generation != Resources::Generation()) {
        index.table.clear();
        index.generation = Resources::Generation();
    }
    return index.table;
}

/// The kind's plain class name, as messages show it.
std::string NameOf(std::type_index kind) {
    for (const std::type_info* info : KindInfos)
        if (std::type_index(*info) == kind) return Types::Readable(*info);
    // A kind outside the list still gets a name, the raw one the language runtime supplies.
    return kind.name();
}

}  // namespace

const std::vector<std::type_index>& CurrencyManager::Kinds() {
    static const std::vector<std::type_index> kinds = [] {
        std::vector<std::type_index> all;
        for (const std::type_info* info : KindInfos) all.emplace_back(*info);
        return all;
    }();
    return kinds;
}

void CurrencyManager::Initialize() { Initialize(Resources::LoadAll<Currency>(CurrenciesFolder)); }

void CurrencyManager::Initialize(const std::vector<Currency*>& currencies) {
    // Cleared first, so that both early returns below leave an empty table rather than the
    // previous one.
    Table().clear();
    std::unordered_map<std::type_index, Currency*> found;
    for (Currency* currency : currencies) {
        // The dereferenced pointer gives the concrete class, not Currency, so two Money objects
        // collide here while a Money and a Gem do not. Entries must not be null.
        if (!found.emplace(std::type_index(typeid(*currency)), currency).second) {
            Log::Error("There are duplicate currencies in Resources!");
            return;
        }
    }
    std::vector<std::string> missing;
    for (std::type_index kind : Kinds())
        if (!found.contains(kind)) missing.push_back(NameOf(kind));
    // Given only Money and Gem, the message names the other two kinds and nothing is published,
    // not even the two that were found.
    if (!missing.empty()) {
        Log::Info("There are missing currencies in Resources: {}", fmt::join(missing, ", "));
        return;
    }
    Table() = std::move(found);
}

Currency* CurrencyManager::GetCurrency(std::type_index kind) {
    const auto found = Table().find(kind);
    if (found != Table().end()) return found->second;
    Log::Error("No currency found for {}", NameOf(kind));
    return nullptr;
}

void CurrencyManager::ModifyCurrency(const Currency& currency, int delta, bool setDirty) {
    PlayerSave& player = SaveLoadManager::Instance().playerSave;
    // The balance is set before the events, so listeners that read it see the new value. A balance
    // of 50 with a delta of -20 is set to 30 and raises both events; a delta of 20 raises only the
    // first.
    player.SetCurrency(currency, player.GetCurrency(currency) + delta, setDirty);
    OnCurrencyModified(currency, delta);
    if (delta < 0) OnCurrencyUIUpdated(currency, delta);
}

void CurrencyManager::ModifyCurrency(std::type_index kind, int delta, bool setDirty) {
    if (const Currency* currency = GetCurrency(kind)) ModifyCurrency(*currency, delta, setDirty);
}

void CurrencyManager::ModifyCurrencyParticles(const Currency& currency, int delta, int multiplier,
                                              std::optional<glm::vec3> worldPos, float range) {
    // The camera position is worked out even when a position is given, so it has to cope with a
    // scene that has no main camera.
    OnCurrencyUIParticles(currency, delta, multiplier, worldPos.value_or(InFrontOfMainCamera()), range);
}

void CurrencyManager::ModifyCurrencyParticles(std::type_index kind, int delta, int multiplier,
                                              std::optional<glm::vec3> worldPos, float range) {
    if (const Currency* currency = GetCurrency(kind))
        ModifyCurrencyParticles(*currency, delta, multiplier, worldPos, range);
}

glm::vec3 CurrencyManager::InFrontOfMainCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return glm::vec3(0);
    const Transform& transform = camera->GetTransform();
    return transform.Position() + transform.Forward();
}
