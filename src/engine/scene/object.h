#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "engine/scene/transform.h"

class Scene;

/// A thing in a scene: a name, a place (`transform`), a layer, children and components. Its parent, or its scene
/// for a root, owns it. `Destroy` takes effect at the end of the frame; until then it stays usable.
///
/// Components added while a scene is being built, or inside `Instantiate`, wake together when the build ends, in
/// execution order; a component added at any other time wakes at once.
class Object final : public Tracked {
public:
    std::string name;
    Transform transform{*this};
    int layer = 0;

    /// A new root object in the active scene.
    static Object& Create(std::string name);
    /// A new child of this object, active, at the parent's origin.
    Object& AddChild(std::string name);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ExecutionOrderOf<T>());
        return added;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// The first T on this object or below it, depth first; inactive objects only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* found = Get<T>()) return found;
        for (const auto& child : _children)
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    /// The first T on this object or above it.
    template <class T>
    T* GetInParent() const {
        for (const Object* object = this; object; object = object->_parent)
            if (T* found = object->Get<T>()) return found;
        return nullptr;
    }

    /// Throws when no component is a T.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        throw std::logic_error("Object '" + name + "' has no " + typeid(T).name());
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Object* Parent() const { return _parent; }
    /// Moves this object under `parent`, or to the scene's roots for null. With `keepWorldPose` it stays where it is
    /// on screen; otherwise its local values are kept.
    void SetParent(Object* parent, bool keepWorldPose = true);
    std::span<const std::unique_ptr<Object>> Children() const { return _children; }
    Object& Child(size_t index) const;
    size_t ChildCount() const { return _children.size(); }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    /// A descendant by a path of names separated by "/", or null.
    Object* Find(std::string_view path) const { return FindAmong(_children, path); }
    /// The object a path names, starting from one of `objects` ("First/Child"), or null.
    static Object* FindAmong(std::span<const std::unique_ptr<Object>> objects, std::string_view path);

    Scene& GetScene() const { return *_scene; }
    bool IsDestroying() const { return _destroying; }

    ~Object() override;

private:
    friend class Scene;
    friend class World;

    Object(std::string name, Scene& scene, Object* parent);

    template <class T>
    static int ExecutionOrderOf() {
        if constexpr (requires { T::ExecutionOrder; })
            return T::ExecutionOrder;
        else
            return 0;
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, int executionOrder);
    void ChildrenChanged();
    void RefreshActive(bool parentActive);
    void SetScene(Scene& scene);
    std::unique_ptr<Object> Detach();

    Scene* _scene;
    Object* _parent;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
};

/// Marks an object, with everything below it, or a component to go at the end of the frame.
void Destroy(Object& object);
void Destroy(Component& component);
