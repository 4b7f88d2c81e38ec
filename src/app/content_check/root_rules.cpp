/*
 * Checks the catalogue's foundations: the guids of savable objects, the list of sets held by the
 * global data, its two special rarities and the four currencies. Findings go to the context as
 * faults and nothing stops at the first one, so a single run lists all that these rules find. The
 * guid pass works on objects gathered through the context, while the set pass compares the global
 * list with what the resource folder holds.
 */
#include <map>

#include "app/content_check/content_rules.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/currencies/currency.h"
#include "core/saves/savable_scriptable_object.h"
#include "engine/data/resources.h"

namespace {

// The length test comes first because all_of is true for an empty string. Digits and a to f pass,
// while "A" is a hexadecimal digit but upper-case and so fails.
bool IsWellFormedGuid(const std::string& guid) {
    return guid.size() == 32 && std::ranges::all_of(guid, [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

template <class T>
void ExactlyOne(ContentContext& context, const char* name) {
    const auto found = context.All<T>();
    if (found.size() != 1)
        context.Fault("ScriptableData/Currencies", name, std::to_string(found.size()) + " objects", "exactly one");
}

}  // namespace

void ContentRules::Root(ContentContext& context) {
    // Maps a guid to the first object seen with it.
    std::map<std::string, const Asset*> owners;
    for (const SavableScriptableObject* object : context.All<SavableScriptableObject>()) {
        if (!IsWellFormedGuid(object->guid))
            context.Fault(object, "guid", "\"" + object->guid + "\"", "32 lower-case hexadecimal digits");
        // emplace leaves an existing entry alone, so with three objects on one guid the second and
        // third are both reported against the first. Empty guids are left out here since the
        // format test above has already reported them.
        const auto [first, fresh] = owners.emplace(object->guid, object);
        if (!fresh && !object->guid.empty())
            context.Fault(object, "guid", object->guid,
                          "a guid no other object has (" + first->second->AssetPath() + ")");
    }

    // The card database loads the sets from their folder; the root's order must be theirs, and it must list them all.
    const auto& listed = GlobalData::Sets();
    const auto inFolder = Resources::LoadAll<CardSet>("ScriptableData/Sets/");
    for (const CardSet* set : inFolder)
        if (std::ranges::find(listed, set) == listed.end())
            context.Fault(GlobalData::ResourcePath + std::string(".json"), "sets", "without " + set->AssetPath(),
                          "every set of ScriptableData/Sets");
    // Position and setIndex must agree, which also catches repeats: a set with index 0 listed at
    // positions 0 and 1 fails at 1. The null test must stay first, as the index is read through
    // the pointer.
    for (size_t i = 0; i < listed.size(); ++i)
        if (!listed[i] || listed[i]->setIndex != static_cast<int>(i))
            context.Fault(GlobalData::ResourcePath + std::string(".json"), "sets[" + std::to_string(i) + "]",
                          listed[i] ? listed[i]->AssetPath() : "null", "each set once, in progression order");
    // An empty list passes the loop above without a single step, so it needs a test of its own.
    if (listed.empty()) context.Fault(GlobalData::ResourcePath + std::string(".json"), "sets", "empty", "the sets");
    if (!GlobalData::PromoCardRarity() || !GlobalData::CommonCardRarity())
        context.Fault(GlobalData::ResourcePath + std::string(".json"), "promoCardRarity, commonCardRarity", "null",
                      "the promo and the common rarity");

    ExactlyOne<Money>(context, "Money");
    ExactlyOne<Gem>(context, "Gem");
    ExactlyOne<Ticket>(context, "Ticket");
    ExactlyOne<Trophy>(context, "Trophy");
}
