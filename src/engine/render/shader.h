#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/property_block.h"

/// A linked GLSL ES 3.00 program. Sources may `#include "file"` from the shader folder. Its uniforms are found once
/// at link time and keyed by interned property id; each sampler gets a texture unit of its own for good. A uniform
/// declared as `uniform vec4 _Color; // = 1 1 1 1` (or `// = white`, `// = clear` for a sampler) has that default,
/// used when neither the material nor the draw's block sets it; every other uniform defaults to zero or white.
/// Compiling throws std::runtime_error with the shader's name and the compiler's log.
class Shader {
public:
    enum class Kind { Float, Vector, Matrix, Texture, ShadowTexture, Other };
    enum class TextureDefault { White, Clear };

    struct Uniform {
        int id = -1;
        int location = -1;
        Kind kind = Kind::Other;
        int components = 1;  // vectors: 2, 3 or 4
        int unit = -1;       // samplers only
        TextureDefault fallback = TextureDefault::White;
    };

    Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Compiles `<name>.vert` and `<name>.frag` from the folder. Keywords after the name, as in "card:SHINY",
    /// are defined for both stages: variants cost nothing per pixel, where a branch on a uniform costs both sides
    /// on a software renderer.
    static std::shared_ptr<Shader> Load(const std::filesystem::path& folder, std::string_view name);

    const std::string& Name() const { return _name; }
    /// The uniform for a property id, or nullptr when the program has none (or the compiler dropped it).
    const Uniform* Find(int id) const;
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    const PropertyBlock& Defaults() const { return _defaults; }
    unsigned Handle() const { return _program; }
    /// Whether meshes drawn with it may be batched: moved into world space before the vertex stage changes nothing
    /// that its fragment stage sees, since that stage never reads the object's own transform.
    bool Batchable() const { return _batchable; }

private:
    void FindUniforms();
    void ReadDefaults(std::string_view source);

    std::string _name;
    unsigned _program = 0;
    std::vector<Uniform> _uniforms;
    std::unordered_map<int, std::size_t> _byId;
    PropertyBlock _defaults;
    std::unordered_map<int, TextureDefault> _textureDefaults;
    bool _batchable = false;
};

/// Loads each shader of a folder once and hands out the same program ever after.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::filesystem::path folder) : _folder(std::move(folder)), _serial(++_made) {}

    std::shared_ptr<Shader> Get(std::string_view name);
    const std::filesystem::path& Folder() const { return _folder; }
    /// Tells libraries apart for the lifetime of the process, even one made where a gone one stood, so that caches
    /// of what belongs to a library's device can tell theirs is stale.
    std::uint64_t Serial() const { return _serial; }

    /// The library of the device the game runs on, for components that make materials; set by whoever owns it.
    static ShaderLibrary& Current();
    static void SetCurrent(ShaderLibrary* library) { _current = library; }

private:
    std::filesystem::path _folder;
    std::unordered_map<std::string, std::shared_ptr<Shader>> _loaded;
    std::uint64_t _serial;
    static inline std::uint64_t _made = 0;
    static inline ShaderLibrary* _current = nullptr;
};
