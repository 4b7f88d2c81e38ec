/*
 * Keeps the object tree and the active state that runs down it. Parents own their children, so
 * moving an object means taking its pointer out of one list and putting it into another, with the
 * scene and active state refreshed for the whole branch. _activeInHierarchy caches whether the
 * object and those above it are active; changes to it go through RefreshActive, which stops
 * routines and reports to the world the components whose running state no longer fits.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "platform/log.h"

Object::Object(std::string name, Scene& scene, Object* parent)
    : name(std::move(name)), _scene(&scene), _parent(parent) {
    _activeInHierarchy = !parent || parent->_activeInHierarchy;
    if (parent) layer = parent->layer;
}

Object::~Object() {
    // Children go first, so no component outlives the object above it.
    _children.clear();
    _components.clear();
}

Object& Object::Create(std::string name) { return World::Current().ActiveScene().CreateObject(std::move(name)); }

Object& Object::AddChild(std::string childName) {
    // Uses new because the constructor is private, out of std::make_unique's reach.
    auto child = std::unique_ptr<Object>(new Object(std::move(childName), *_scene, this));
    Object& added = *child;
    _children.push_back(std::move(child));
    ChildrenChanged();
    return added;
}

void Object::Attach(std::unique_ptr<Component> component, int executionOrder) {
    Component& attached = *component;
    attached._object = this;
    attached._executionOrder = executionOrder;
    _components.push_back(std::move(component));
    // Comes last, when the component is owned and knows its object, so code run from here can use
    // both.
    World::Current().Attached(attached);
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent the result stays false and this returns early; the new flag counts
    // once the parent is active again.
    RefreshActive(!_parent || _parent->_activeInHierarchy);
    if (_parent) _parent->ChildrenChanged();
}

void Object::ChildrenChanged() {
    // By index, as a callback may add components and reallocate the vector.
    for (size_t i = 0; i < _components.size(); ++i)
        if (_components[i]->_awake) Log::Guarded("OnChildrenChanged", [&] { _components[i]->OnChildrenChanged(); });
}

void Object::RefreshActive(bool parentActive) {
    const bool active = parentActive && _activeSelf;
    // The branch below depends on this value alone, so when it is unchanged there is nothing to
    // refresh further down.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    World& world = World::Current();
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!active) world.Routines().StopAllOf(component);
        // Compares with _running so that a change is reported once: a disabled component on a
        // reactivated object is still not running, and is passed over.
        if (component._awake && component.IsActiveAndEnabled() != component._running)
            world.ActiveChanged(component, !component._running);
    }
    // Passes the member rather than the local, since a callback above may have switched this
    // object again.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(_activeInHierarchy);
}

void Object::SetScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) child->SetScene(scene);
}

std::unique_ptr<Object> Object::Detach() {
    if (!_parent) return _scene->Release(*this);
    auto& siblings = _parent->_children;
    const auto found = std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == this; });
    std::unique_ptr<Object> released = std::move(*found);
    siblings.erase(found);
    _parent->ChildrenChanged();
    return released;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // Walks up from the new parent, before anything moves, so a refused move leaves the tree as it
    // was.
    for (const Object* above = parent; above; above = above->_parent)
        if (above == this) throw std::logic_error("Object '" + name + "' can't go below itself");

    // Taken while the old parent still applies; the local values mean something else under the new
    // one.
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 scale = transform.LossyScale();
    // Holds the object between the two lists; without this owner it would be destroyed on leaving
    // the first.
    std::unique_ptr<Object> self = Detach();
    _parent = parent;
    if (parent) {
        SetScene(*parent->_scene);
        parent->_children.push_back(std::move(self));
        parent->ChildrenChanged();
    } else {
        _scene->Adopt(std::move(self));
    }
    if (keepWorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // Per axis, a world scale of 2 under a parent scaled by 4 becomes a local 0.5.
        const glm::vec3 parentScale = parent ? parent->transform.LossyScale() : glm::vec3(1.f);
        transform.SetLocalScale(scale / parentScale);
    }
    RefreshActive(!parent || parent->_activeInHierarchy);
}

Object& Object::Child(size_t index) const {
    if (index >= _children.size())
        throw std::out_of_range("Object '" + name + "' has no child " + std::to_string(index));
    return *_children[index];
}

size_t Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == this; }) - siblings.begin();
}

void Object::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const size_t from = SiblingIndex();
    // The index is the final place, counted after removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D. The cap is the list's length after the removal, so a larger index puts
    // the object last.
    index = std::min(index, siblings.size() - 1);
    std::unique_ptr<Object> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(index), std::move(self));
}

Object* Object::FindAmong(std::span<const std::unique_ptr<Object>> objects, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // The first object with the name decides: if the rest of the path fails below it, a later one
    // of the same name is not tried. For "First/Child", head is "First" and "Child" is looked up
    // among its children.
    for (const auto& object : objects)
        if (object->name == head)
            return slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1));
    return nullptr;
}

void Destroy(Object& object) { World::Current().Destroying(object); }

void Destroy(Component& component) { World::Current().Destroying(component); }
