/*
 * Owns a scene's root objects and finds them by name or path. Adopt and Release hand a root
 * between scenes without copying it.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/object.h"

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<Object>(new Object(std::move(name), *this, nullptr));
    Object& created = *object;
    _roots.push_back(std::move(object));
    return created;
}

// The first root with a matching name decides the result: if the rest of the path fails below it,
// later roots of that name are not tried.
Object* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : _roots)
        if (root->name == head)
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    object->SetScene(*this);
    _roots.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    const auto found = std::ranges::find_if(_roots, [&](const auto& root) { return root.get() == &object; });
    if (found == _roots.end()) return nullptr;
    std::unique_ptr<Object> released = std::move(*found);
    // The pointer was moved out first, so erasing the slot destroys nothing.
    _roots.erase(found);
    return released;
}
