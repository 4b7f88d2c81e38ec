#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MeshRenderer;
class PropertyBlock;
class Texture;

/// Base of the writers of shader values onto renderers: cards, packs, binder pages and promo boxes. A subclass
/// declares handles by shader property name; setting a handle remembers the value, and `Apply` writes every handle
/// set since it was last cleared into each target renderer's property block, so no object ever copies a material.
///
/// Targets and handles are found on the first `Apply` that finds a renderer and are kept from then on: the authored
/// `renderers`, else with `findInChildren` every renderer on the object and its active children, else the one on the
/// object. Without any, `Apply` logs an error and tries again next time.
class MaterialPropertySetter : public Component {
public:
    /// One shader value. Handles register with their setter when they are made, in declaration order.
    class Prop {
    public:
        Prop(MaterialPropertySetter& owner, std::string_view shaderProperty);
        virtual ~Prop() = default;
        Prop(const Prop&) = delete;
        Prop& operator=(const Prop&) = delete;

        int PropId() const { return _id; }
        bool IsSet() const { return _set; }
        /// Stops the handle writing on later applies; what it wrote stays on the renderers.
        void Clear() { _set = false; }
        virtual void Set(PropertyBlock& block) const = 0;

    protected:
        void MarkSet() { _set = true; }

    private:
        int _id;
        bool _set = false;
    };

    template <class T>
    class TypedProp : public Prop {
    public:
        using Prop::Prop;
        const T& Value() const { return _value; }
        void SetValue(T value) {
            _value = std::move(value);
            MarkSet();
        }

    protected:
        T _value{};
    };

    class TextureProp final : public TypedProp<std::shared_ptr<const Texture>> {
    public:
        using TypedProp::TypedProp;
        void Set(PropertyBlock& block) const override;
    };
    class FloatProp final : public TypedProp<float> {
    public:
        using TypedProp::TypedProp;
        void Set(PropertyBlock& block) const override;
    };
    class VectorProp final : public TypedProp<glm::vec4> {
    public:
        using TypedProp::TypedProp;
        void Set(PropertyBlock& block) const override;
    };
    class ColorProp final : public TypedProp<glm::vec4> {
    public:
        using TypedProp::TypedProp;
        void Set(PropertyBlock& block) const override;
    };
    class BoolProp final : public TypedProp<bool> {
    public:
        using TypedProp::TypedProp;
        void Set(PropertyBlock& block) const override;
    };

    std::vector<Ref<MeshRenderer>> renderers;
    bool findInChildren = false;

    void Apply();

private:
    bool FindTargets();

    std::vector<Prop*> _properties;
    std::vector<Ref<MeshRenderer>> _targets;
    bool _configured = false;
};
