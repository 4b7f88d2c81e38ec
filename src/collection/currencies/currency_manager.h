#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "collection/currencies/currency.h"
#include "engine/events/event.h"

/// The single entry through which features find a currency by its kind, change a balance and ask the counters to
/// animate. Balances live in the player section; this class holds only the kind-to-object table, filled once per run
/// by `Initialize` before the first scene and never changed afterwards. There is no funds test and no lower bound:
/// callers test with `PlayerSave::HasCurrency` before spending. Lookups of a kind that is not in the table log an
/// error and do nothing.
class CurrencyManager {
public:
    /// After every balance change.
    static inline Event<const Currency&, int> OnCurrencyModified;
    /// After a balance change with a negative delta: the counter shows the decrease at once.
    static inline Event<const Currency&, int> OnCurrencyUIUpdated;
    /// Asks the counter of a currency to fly icons from a world position (delta, multiplier, position, range).
    static inline Event<const Currency&, int, int, glm::vec3, float> OnCurrencyUIParticles;

    /// The concrete kinds the game expects, in a fixed order.
    static const std::vector<std::type_index>& Kinds();

    /// Start-up hook: indexes the currency objects below "ScriptableData/Currencies". Duplicate kinds are an error
    /// and missing kinds a log line; either leaves the table empty.
    static void Initialize();
    /// Indexes the given objects by the same rules (tests, and the hook above).
    static void Initialize(const std::vector<Currency*>& currencies);

    /// The object of a kind, or null with the error "No currency found for <kind>".
    static Currency* GetCurrency(std::type_index kind);
    template <class Kind>
    static Kind* GetCurrency() {
        return static_cast<Kind*>(GetCurrency(std::type_index(typeid(Kind))));
    }

    /// Adds `delta` to the player's balance (it may go below 0), then raises the events.
    static void ModifyCurrency(const Currency& currency, int delta, bool setDirty = true);
    static void ModifyCurrency(std::type_index kind, int delta, bool setDirty = true);
    template <class Kind>
    static void ModifyCurrency(int delta, bool setDirty = true) {
        ModifyCurrency(std::type_index(typeid(Kind)), delta, setDirty);
    }

    /// Display only: the counters fly `delta` as icons, from `worldPos` or one unit in front of the main camera.
    static void ModifyCurrencyParticles(const Currency& currency, int delta, int multiplier = 1,
                                        std::optional<glm::vec3> worldPos = std::nullopt, float range = 0.1f);
    static void ModifyCurrencyParticles(std::type_index kind, int delta, int multiplier = 1,
                                        std::optional<glm::vec3> worldPos = std::nullopt, float range = 0.1f);
    template <class Kind>
    static void ModifyCurrencyParticles(int delta, int multiplier = 1, std::optional<glm::vec3> worldPos = std::nullopt,
                                        float range = 0.1f) {
        ModifyCurrencyParticles(std::type_index(typeid(Kind)), delta, multiplier, worldPos, range);
    }

    /// Where icons start when no position is given: one unit in front of the main camera, or the origin without one.
    static glm::vec3 InFrontOfMainCamera();
};
