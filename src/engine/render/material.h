#pragma once

#include <memory>

#include "engine/render/property_block.h"
#include "engine/render/shader.h"

enum class RenderQueue { Opaque, Transparent };
enum class BlendMode { None, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Back, Front, None };

/// How a material's draws meet what is already in the frame.
struct RenderState {
    RenderQueue queue = RenderQueue::Opaque;
    BlendMode blend = BlendMode::None;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
    int order = 0;  // within a queue, lower draws first; then transparent draws go back to front

    bool operator==(const RenderState&) const = default;

    static RenderState Opaque() { return {}; }
    static RenderState Transparent(BlendMode blend = BlendMode::Alpha) {
        return {.queue = RenderQueue::Transparent, .blend = blend, .depthWrite = false};
    }
};

/// A shader with its property values and render state. Many draws share one material; what differs per draw goes
/// in the draw's PropertyBlock, so no draw ever copies a material. The shader is shared and outlives the material.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader, RenderState state = {})
        : state(state), _shader(std::move(shader)) {}

    RenderState state;

    const Shader& GetShader() const { return *_shader; }
    const std::shared_ptr<const Shader>& SharedShader() const { return _shader; }

    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    template <class Key>
    Material& SetFloat(Key key, float value) {
        _properties.SetFloat(key, value);
        return *this;
    }
    template <class Key>
    Material& SetVector(Key key, glm::vec4 value) {
        _properties.SetVector(key, value);
        return *this;
    }
    template <class Key>
    Material& SetColor(Key key, glm::vec4 value) {
        _properties.SetColor(key, value);
        return *this;
    }
    template <class Key>
    Material& SetTexture(Key key, std::shared_ptr<const Texture> value) {
        _properties.SetTexture(key, std::move(value));
        return *this;
    }

private:
    std::shared_ptr<const Shader> _shader;
    PropertyBlock _properties;
};
