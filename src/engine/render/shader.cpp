/*
 * Turns shader files into linked GL programs with a table of their uniforms. Load expands
 * includes, adds the keywords' defines and passes both stages to the constructor, which compiles,
 * links, reads defaults out of the source comments and then asks GL for the active uniforms.
 * Constructing and destroying a shader need a current GL context. ShaderLibrary keeps each result
 * under its full name, and a failure to read, compile or link surfaces as std::runtime_error.
 */
#include "engine/render/shader.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/render/gl.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Can't read the shader file " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Replaces each `#include "file"` line with the file, itself expanded; a file is included once at most.
std::string Expand(const std::filesystem::path& folder, const std::string& source, std::set<std::string>& seen) {
    std::string result;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        // The directive counts wherever it stands in a line, and the whole line gives way to the
        // file's text. Its ten characters, up to and including the quote, are what nameStart
        // skips. Names resolve from the shader folder, even inside an included file.
        const auto start = line.find("#include \"");
        if (start == std::string::npos) {
            result += line + '\n';
            continue;
        }
        const auto nameStart = start + 10;
        const auto name = line.substr(nameStart, line.find('"', nameStart) - nameStart);
        // Inserted before the recursion, so files that include each other end instead of recursing
        // forever.
        if (seen.insert(name).second) result += Expand(folder, ReadFile(folder / name), seen);
    }
    return result;
}

unsigned Compile(const std::string& name, GLenum stage, std::string_view source) {
    const unsigned shader = glCreateShader(stage);
    const char* text = source.data();
    const GLint length = GLint(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("The {} shader of '{}' doesn't compile: {}",
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log));
    }
    return shader;
}

Shader::Kind KindOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return Shader::Kind::Float;
        case GL_FLOAT_VEC2:
        case GL_FLOAT_VEC3:
        case GL_FLOAT_VEC4: return Shader::Kind::Vector;
        case GL_FLOAT_MAT4: return Shader::Kind::Matrix;
        case GL_SAMPLER_2D: return Shader::Kind::Texture;
        case GL_SAMPLER_2D_SHADOW: return Shader::Kind::ShadowTexture;
        default: return Shader::Kind::Other;
    }
}

// Reads numbers parted by spaces or tabs and stops at the first thing that isn't one, keeping what
// it has: "1 0.5 x" gives 1 and 0.5, while "1, 2" gives only 1. Carriage returns are skipped
// because ReadFile opens files in binary, which can leave them at line ends.
std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        float value = 0.f;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc()) break;
        numbers.push_back(value);
        text.remove_prefix(std::size_t(end - text.data()));
    }
    return numbers;
}

}  // namespace

// The batchable test is a plain text search of the fragment source, so includes must be expanded
// by now, and even a comment that names either matrix turns batching off.
Shader::Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(std::move(name)),
      _batchable(fragmentSource.find("u_ObjectToWorld") == std::string_view::npos &&
                 fragmentSource.find("u_NormalToWorld") == std::string_view::npos) {
    const unsigned vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    const unsigned fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Still attached, the stages are only marked for deletion here; GL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        // The destructor doesn't run for a constructor that throws, so the program is released
        // here.
        glDeleteProgram(_program);
        throw std::runtime_error(fmt::format("The shader '{}' doesn't link: {}", _name, log));
    }
    // Defaults come before FindUniforms, which copies each sampler's texture default into its
    // Uniform.
    ReadDefaults(vertexSource);
    ReadDefaults(fragmentSource);
    FindUniforms();
    Gl::Check("linking the shader " + _name);
}

Shader::~Shader() { glDeleteProgram(_program); }

std::shared_ptr<Shader> Shader::Load(const std::filesystem::path& folder, std::string_view name) {
    // "card:SHINY" is card.vert and card.frag with SHINY defined, just after the version line.
    std::string defines;
    const auto base = name.substr(0, name.find(':'));
    // What is left starts with a colon on each pass: "card:A:B" leaves ":A:B", then ":B", and
    // yields two defines. Empty keywords are passed over.
    for (auto rest = name.substr(base.size()); !rest.empty();) {
        rest.remove_prefix(1);
        const auto keyword = rest.substr(0, rest.find(':'));
        if (!keyword.empty()) defines += fmt::format("#define {}\n", keyword);
        rest.remove_prefix(keyword.size());
    }
    const auto stage = [&](std::string_view extension) {
        // A fresh set for each stage, as both need their own copy of a shared include.
        std::set<std::string> seen;
        auto source = Expand(folder, ReadFile(folder / fmt::format("{}.{}", base, extension)), seen);
        // GLSL ES takes the version directive only at the very start, so the defines can't go
        // before it, and the file's first line has to be that directive.
        const auto afterVersion = source.find('\n') + 1;
        return source.insert(afterVersion, defines);
    };
    return std::make_shared<Shader>(std::string(name), stage("vert"), stage("frag"));
}

const Shader::Uniform* Shader::Find(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &_uniforms[found->second];
}

void Shader::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    glUseProgram(_program);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, GLuint(index), sizeof name, nullptr, &size, &type, name);
        std::string_view plain = name;
        // GL reports an array as "name[0]"; the id is taken from the bare name, while the location
        // is asked for with the name as reported.
        if (const auto bracket = plain.find('['); bracket != std::string_view::npos) plain = plain.substr(0, bracket);

        Uniform uniform{.id = ShaderProperty::Id(plain),
                        .location = glGetUniformLocation(_program, name),
                        .kind = KindOf(type),
                        .components = type == GL_FLOAT_VEC2   ? 2
                                      : type == GL_FLOAT_VEC3 ? 3
                                      : type == GL_FLOAT_VEC4 ? 4
                                                              : 1};
        if (uniform.kind == Kind::Texture || uniform.kind == Kind::ShadowTexture) {
            // Samplers start out on unit 0, and GL refuses to draw when samplers of different
            // types share a unit, so plain and shadow textures are numbered together.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
            if (const auto found = _textureDefaults.find(uniform.id); found != _textureDefaults.end())
                uniform.fallback = found->second;
        }
        _byId[uniform.id] = _uniforms.size();
        _uniforms.push_back(uniform);
    }
}

void Shader::ReadDefaults(std::string_view source) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        const auto uniform = line.find("uniform ");
        const auto semicolon = line.find(';');
        const auto marker = line.find("// =");
        if (uniform == std::string::npos || semicolon == std::string::npos || marker == std::string::npos) continue;
        // For "uniform vec4 _Color; // = 1 0.5" the declaration is "uniform vec4 _Color", whose
        // last word is the name, and the value " 1 0.5" is stored as (1, 0.5, 0, 0).
        const auto declaration = std::string_view(line).substr(uniform, semicolon - uniform);
        const int id = ShaderProperty::Id(declaration.substr(declaration.rfind(' ') + 1));
        const auto value = std::string_view(line).substr(marker + 4);
        if (value.find("clear") != std::string_view::npos) {
            _textureDefaults[id] = TextureDefault::Clear;
            continue;
        }
        if (value.find("white") != std::string_view::npos) {
            _textureDefaults[id] = TextureDefault::White;
            continue;
        }
        const auto numbers = ParseNumbers(value);
        if (numbers.size() == 1)
            _defaults.SetFloat(id, numbers[0]);
        else if (!numbers.empty()) {
            glm::vec4 vector(0.f);
            for (std::size_t i = 0; i < std::min<std::size_t>(4, numbers.size()); ++i) vector[int(i)] = numbers[i];
            _defaults.SetVector(id, vector);
        }
    }
}

std::shared_ptr<Shader> ShaderLibrary::Get(std::string_view name) {
    const std::string key(name);
    // The key holds the keywords in the order given, so "card:A:B" and "card:B:A" are compiled
    // apart. A Load that throws stores nothing, and the next call tries again.
    if (const auto found = _loaded.find(key); found != _loaded.end()) return found->second;
    auto shader = Shader::Load(_folder, name);
    _loaded.emplace(key, shader);
    return shader;
}

ShaderLibrary& ShaderLibrary::Current() {
    if (!_current) throw std::logic_error("No shader library: materials need the device's renderer");
    return *_current;
}
