#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

/// Stable names for classes, so that data can name a class and read it back in a later version (see
/// `SerializedType`). A class is registered once, at start-up, with its direct bases among the registered classes;
/// registering a name again replaces it.
namespace ClassRegistry {

struct Entry {
    std::string name;
    std::type_index type;
    bool isAbstract;
    std::vector<std::type_index> bases;
};

void Register(Entry entry);

template <class T, class... Bases>
void Register(std::string name) {
    static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base of the class");
    Register(Entry{std::move(name), typeid(T), std::is_abstract_v<T>, {std::type_index(typeid(Bases))...}});
}

const Entry* Find(std::string_view name);
const Entry* Find(std::type_index type);
/// The registered name, or the compiler's readable name for a class that was never registered.
std::string FullName(std::type_index type);
/// Whether `type` is `base` or derives from it through registered bases.
bool IsA(std::type_index type, std::type_index base);
/// Every registered class that is `type` or derives from it, in registration order.
std::vector<std::type_index> ExtractTypes(std::type_index type, bool includeAbstracts);
/// Forgets every class (tests).
void Clear();

}  // namespace ClassRegistry
