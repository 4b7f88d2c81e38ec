/*
 * Packs pictures into square mipmapped pages. Add works out the cell a picture needs, takes the
 * first page whose packer finds room or opens a new one, fills the cell in memory, uploads it
 * whole and returns uvs that leave the margins out. Packing counts in blocks and uploading in
 * texels, so sizes and corners are multiplied by Block in between.
 */
#include "engine/render/texture_atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/texture.h"
#include "platform/window_image.h"

TextureAtlas::TextureAtlas(int pageSize) : _pageSize(pageSize) {
    if (pageSize <= 0 || pageSize % Block != 0)
        throw std::invalid_argument(
            fmt::format("An atlas page of {} texels is not a whole number of blocks", pageSize));
}

TextureAtlas::~TextureAtlas() = default;

// Rounds up after adding both margins: 10 texels become (10 + 16 + 7) / 8 = 4 blocks, a cell of
// 32.
glm::ivec2 TextureAtlas::CellBlocks(glm::ivec2 size) { return (size + 2 * Margin + Block - 1) / Block; }

bool TextureAtlas::Takes(glm::ivec2 size) const {
    if (size.x <= 0 || size.y <= 0) return false;
    const glm::ivec2 cell = CellBlocks(size) * Block;
    // The cell is what counts, margins included: on a 1024 page a 496x496 picture fills a 512x512
    // cell, exactly a quarter, while 497x497 needs 520x520 and is refused.
    return cell.x < _pageSize && cell.y < _pageSize && cell.x * cell.y <= _pageSize * _pageSize / 4;
}

TextureAtlas::Page& TextureAtlas::NewPage() {
    const TextureSettings settings{.mipmaps = true, .mipLevels = MipLevels};
    return _pages.emplace_back(std::make_unique<Texture>(glm::ivec2(_pageSize), TextureFormat::RGBA8, settings),
                               SkylinePacker(glm::ivec2(_pageSize / Block)));
}

TextureAtlas::Region TextureAtlas::Add(const PixelImage& image) {
    if (!Takes(image.size))
        throw std::invalid_argument(
            fmt::format("A {}x{} picture is too large for the atlas", image.size.x, image.size.y));
    const glm::ivec2 blocks = CellBlocks(image.size);
    Page* page = nullptr;
    std::optional<glm::ivec2> corner;
    for (Page& candidate : _pages)
        if ((corner = candidate.blocks.Place(blocks))) {
            page = &candidate;
            break;
        }
    if (!page) {
        page = &NewPage();
        corner = page->blocks.Place(blocks);
    }

    // The cell from its bottom row up, each texel the picture's nearest: the margins repeat its edges.
    const glm::ivec2 cell = blocks * Block;
    std::vector<std::uint8_t> texels(std::size_t(cell.x) * cell.y * 4);
    for (int y = 0; y < cell.y; ++y) {
        // Flips the rows: for a picture 10 high, y from 0 to 8 reads its last row, 9, and y from
        // 17 up reads row 0.
        const int row = image.size.y - 1 - std::clamp(y - Margin, 0, image.size.y - 1);
        const std::uint8_t* source = &image.rgba[std::size_t(row) * image.size.x * 4];
        std::uint8_t* target = &texels[std::size_t(y) * cell.x * 4];
        for (int x = 0; x < cell.x; ++x)
            std::memcpy(target + std::size_t(x) * 4,
                        source + std::size_t(std::clamp(x - Margin, 0, image.size.x - 1)) * 4, 4);
    }
    const glm::ivec2 origin = *corner * Block;
    page->texture->UpdateAligned(origin, cell, texels);

    const glm::vec2 first = glm::vec2(origin + Margin);
    // The page owns its texture through a pointer, so the address returned here survives growth of
    // _pages.
    return {page->texture.get(), first / float(_pageSize), (first + glm::vec2(image.size)) / float(_pageSize)};
}
