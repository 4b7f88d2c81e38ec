#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Texture;

/// Where the interface reads a sprite: a texture and the uvs of the sprite's corners in it.
struct SpriteTexture {
    const Texture* texture = nullptr;
    glm::vec2 uvMin{0}, uvMax{1};
};

/// An image, or a region of one, as the UI and sprite renderers show it, with the border that nine-slicing keeps.
/// Its size is known without drawing; the texture is made the first time something draws it, so logic and tests
/// never need a GPU.
class Sprite {
public:
    std::string name;
    std::filesystem::path file;
    glm::vec2 size{0};  // pixels of the region
    glm::vec2 uvMin{0}, uvMax{1};
    glm::vec4 border{0};  // left, bottom, right, top, in pixels
    glm::vec2 pivot{0.5f};

    /// A baked image by its path below the assets folder without extension ("images/ui/panel"). A neighbouring
    /// "<name>.sprite.json" may give `border` and `pivot`. A picture that prints words may have a copy for the
    /// selected language, "localized/<code>/<path>", which is taken in its place. Cached per file; null, with an
    /// error logged, when there is none.
    static const Sprite* Load(std::string_view path);
    /// The file a path loads in the selected language: its localized copy when there is one, else the path itself.
    static std::string LocalizedPath(std::string_view path);
    /// Forgets every cached sprite and texture (a world that starts again).
    static void ClearCache();
    /// A sprite over a texture made in code (a render target, a generated picture).
    static std::unique_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name);

    /// The texture, made on first use; needs the renderer's context.
    const Texture& GetTexture() const;
    std::shared_ptr<const Texture> SharedTexture() const {
        GetTexture();
        return _texture;
    }
    /// What the interface's own material draws the sprite from: a picture file small enough shares a page of the
    /// interface's atlas with others, so that a screen of them is one draw call; anything else is its own texture.
    /// Made on first use, needs the renderer's context, and kept apart from GetTexture, whose users sample the
    /// whole texture.
    SpriteTexture InterfaceTexture() const;
    /// Asks for the interface texture ahead of the first draw, for a picture about to be shown: decoding and packing
    /// a screenful of pictures at once costs the frame that first shows them 20 ms and more on a CPU, so the host
    /// makes the ones asked for a few at a time after its frames. One already made, or made in code, needs nothing.
    void Prepare() const;
    /// Makes the interface textures asked for with Prepare, oldest first, until `budget` is spent (at least one, if
    /// any wait); returns how many still wait. Needs the renderer's context.
    static std::size_t MakePrepared(std::chrono::microseconds budget);

private:
    mutable std::shared_ptr<Texture> _texture;
    mutable std::optional<SpriteTexture> _packed;
    mutable bool _waiting = false;
};

/// Reads a PNG file's width and height from its header; throws naming the file when it is not a PNG.
glm::ivec2 PngSize(const std::filesystem::path& file);
