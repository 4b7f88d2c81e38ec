#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

#include "engine/render/skyline_packer.h"

struct PixelImage;
class Texture;

/// Shares a few large textures among many small pictures, so that an interface drawn from them takes one draw call
/// where it took one a picture. A picture goes in once and stays for the atlas's life, and its region never moves.
///
/// Each picture sits in a cell of its own with its edge pixels repeated out to the cell's border, and cells start
/// and end on multiples of 2^MipLevels texels, so that none of the pages' mip levels (MipLevels of them below the
/// full size) takes a texel from a neighbour: filtering at a region's edge reads what clamping to that edge reads on a
/// texture of its own. Adding needs the renderer's context; the pages go with the atlas.
class TextureAtlas {
public:
    /// Where a picture lies: its page and the uvs of its corners there (v = 0 at the bottom, as textures have it).
    struct Region {
        const Texture* page = nullptr;
        glm::vec2 uvMin{0}, uvMax{1};
    };

    static constexpr int MipLevels = 3;

    explicit TextureAtlas(int pageSize = 1024);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /// Whether a picture of this size is taken: one of more than a quarter of a page is better off alone.
    bool Takes(glm::ivec2 size) const;
    /// Copies the picture (rows from the top down, as files hold them) onto the first page with room for it, or a new
    /// one. Throws std::invalid_argument for one it does not take.
    Region Add(const PixelImage& image);

    int PageCount() const { return int(_pages.size()); }

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        SkylinePacker blocks;  // in blocks of Block texels
    };

    static constexpr int Block = 1 << MipLevels;
    static constexpr int Margin = Block;  // repeated edge texels on each side: one texel of the smallest level

    /// Blocks a picture of `size` takes, margins included.
    static glm::ivec2 CellBlocks(glm::ivec2 size);
    Page& NewPage();

    int _pageSize;
    std::vector<Page> _pages;
};
