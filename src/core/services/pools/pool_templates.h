#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

class Object;
class PooledComponent;

/// The templates that authored pools name: each a builder that makes the object under a parent and returns its
/// pooled component, registered under a name by a plain call at start-up (never a static initialiser), with the
/// exact class of the component it makes. Registering a name again replaces it.
namespace PoolTemplates {

struct Template {
    std::function<PooledComponent&(Object& parent)> build;
    const std::type_info* type = nullptr;
};

template <class T>
    requires std::derived_from<T, PooledComponent>
void Register(std::string name, std::function<T&(Object& parent)> build);

void Register(std::string name, Template pooled);
/// The template of that name, or null.
const Template* Find(std::string_view name);
void Clear();

template <class T>
    requires std::derived_from<T, PooledComponent>
void Register(std::string name, std::function<T&(Object& parent)> build) {
    Register(
        std::move(name),
        Template{[build = std::move(build)](Object& parent) -> PooledComponent& { return build(parent); }, &typeid(T)});
}

}  // namespace PoolTemplates
