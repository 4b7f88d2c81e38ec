/*
 * Sends draw state to OpenGL and remembers the last program and RenderState, so that a repeated
 * setting costs no GL call. A draw calls Use before WriteUniforms, because glUniform calls write
 * to the program in use. WriteUniforms walks the shader's uniform list and looks values up in
 * layered property blocks, while matrices and the shadow map come from the device's own fields.
 */
#include "engine/render/render_device.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl.h"
#include "engine/render/texture.h"

namespace {

// Apply returns early on this answer, so a new field that sets GL state must be compared here as
// well. Queue and order are left out because they affect sorting, not GL.
bool SameState(const RenderState& a, const RenderState& b) {
    return a.blend == b.blend && a.cull == b.cull && a.depthWrite == b.depthWrite && a.depthTest == b.depthTest;
}

void SetBlend(BlendMode mode) {
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
        // Colour blends as usual; alpha accumulates coverage, so a target texture keeps a usable alpha.
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        // The source colour already carries its alpha, so it is added whole: 0.5 at alpha 0.5 over
        // 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The alpha factors zero and one leave the target's alpha untouched, here and in Multiply.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        case BlendMode::None: break;
    }
}

}  // namespace

RenderDevice::RenderDevice() : _white(Texture::Solid({255, 255, 255, 255})), _clear(Texture::Solid({0, 0, 0, 0})) {
    // Samplers of shadows need a depth texture even when shadows are off: one texel, as far as can be.
    glGenTextures(1, &_noShadow);
    glBindTexture(GL_TEXTURE_2D, _noShadow);
    // All bits set is the largest depth, read as 1.0. With the less-or-equal comparison below, a
    // reference depth from 0 to 1 passes and so counts as lit.
    const unsigned far = ~0u;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    Gl::Check("creating the empty shadow map");
}

RenderDevice::~RenderDevice() { glDeleteTextures(1, &_noShadow); }

void RenderDevice::Use(const Shader& shader) {
    if (_program == &shader) return;
    glUseProgram(shader.Handle());
    _program = &shader;
}

void RenderDevice::Apply(const RenderState& state) {
    if (_state && SameState(*_state, state)) return;
    // An empty _state means nothing is known about GL, so each mode is then set whatever its
    // value.
    if (!_state || _state->blend != state.blend) SetBlend(state.blend);
    if (!_state || _state->cull != state.cull) {
        if (state.cull == CullMode::None)
            glDisable(GL_CULL_FACE);
        else {
            glEnable(GL_CULL_FACE);
            glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    if (!_state || _state->depthTest != state.depthTest) {
        if (state.depthTest) {
            glEnable(GL_DEPTH_TEST);
            // Less-or-equal lets a surface at exactly the stored depth draw again, which GL's
            // default of less would reject.
            glDepthFunc(GL_LEQUAL);
        } else
            glDisable(GL_DEPTH_TEST);
    }
    if (!_state || _state->depthWrite != state.depthWrite) glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    _state = state;
}

void RenderDevice::WriteUniforms(const Shader& shader, const PropertyBlock& material, const PropertyBlock* block) {
    const auto find = [&](int id) -> const PropertyBlock::Value* {
        // The first layer that has the id ends the search, even if its value is of the wrong kind.
        // A vector in the block under a Float uniform's id therefore gives 0, not the material's
        // float.
        const PropertyBlock* const layers[] = {block, &material, &_globals, &shader.Defaults()};
        for (const auto* layer : layers)
            if (layer)
                if (const auto* value = layer->Find(id)) return value;
        return nullptr;
    };
    for (const auto& uniform : shader.Uniforms()) {
        switch (uniform.kind) {
            case Shader::Kind::Matrix:
                // A matrix that was never set is skipped, and the uniform keeps what the program
                // last held.
                if (const auto found = _matrices.find(uniform.id); found != _matrices.end())
                    glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(found->second));
                break;
            case Shader::Kind::ShadowTexture:
                glActiveTexture(GL_TEXTURE0 + GLenum(uniform.unit));
                glBindTexture(GL_TEXTURE_2D, _shadowMap ? _shadowMap : _noShadow);
                break;
            case Shader::Kind::Texture: {
                const auto* value = find(uniform.id);
                const auto* shared = value ? std::get_if<std::shared_ptr<const Texture>>(value) : nullptr;
                // A stored null pointer is treated like a missing value and gets the fallback.
                const Texture* texture = shared && *shared ? shared->get() : nullptr;
                if (!texture) texture = uniform.fallback == Shader::TextureDefault::Clear ? _clear.get() : _white.get();
                glActiveTexture(GL_TEXTURE0 + GLenum(uniform.unit));
                glBindTexture(GL_TEXTURE_2D, texture->Handle());
                break;
            }
            case Shader::Kind::Float: {
                const auto* value = find(uniform.id);
                const auto* number = value ? std::get_if<float>(value) : nullptr;
                // Uniforms persist in a program between draws, so a missing value is written as
                // zero; skipping it would leave the previous draw's value in place.
                glUniform1f(uniform.location, number ? *number : 0.f);
                break;
            }
            case Shader::Kind::Vector: {
                const auto* value = find(uniform.id);
                const auto* vector = value ? std::get_if<glm::vec4>(value) : nullptr;
                const glm::vec4 v = vector ? *vector : glm::vec4(0.f);
                // Values are stored as four floats whatever the uniform's width, and the surplus
                // ones are dropped.
                if (uniform.components == 2) glUniform2fv(uniform.location, 1, glm::value_ptr(v));
                if (uniform.components == 3) glUniform3fv(uniform.location, 1, glm::value_ptr(v));
                if (uniform.components == 4) glUniform4fv(uniform.location, 1, glm::value_ptr(v));
                break;
            }
            case Shader::Kind::Other: break;
        }
    }
}

void RenderDevice::Invalidate() {
    // Texture bindings need no reset, as WriteUniforms binds them anew for each draw.
    _program = nullptr;
    _state.reset();
}
