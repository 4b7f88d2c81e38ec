#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Object;

/// One loaded scene: its root objects. Built whole by its build function, then woken (see `Object`).
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }

    Object& CreateObject(std::string name);
    std::span<const std::unique_ptr<Object>> Roots() const { return _roots; }
    /// A root by name, or a descendant by path ("Root/Child").
    Object* Find(std::string_view path) const;

private:
    friend class Object;
    friend class World;

    void Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);

    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<Object>> _roots;
};
