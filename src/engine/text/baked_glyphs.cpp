// The file of baked glyphs: the atlas settings, each font's fingerprint and glyph boxes, then the used rows and
// shelves of each page. Native byte order: it is made by the build for the machine that runs it.
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/text/font_library.h"
#include "platform/log.h"

namespace {

// Eight characters with no closing zero; Put writes the whole array, so the file starts with
// exactly these 8 bytes.
constexpr char Magic[8] = {'F', 'B', 'G', 'L', 'Y', 'P', 'H', '1'};

// Written and read as raw memory: eight 4-byte fields, 32 bytes with no padding. Adding, moving or
// resizing a field changes the file format.
struct SavedGlyph {
    uint32_t glyph;
    int32_t page, cornerX, cornerY, sizeX, sizeY;
    float offsetX, offsetY;
};

class Writer {
public:
    // Copies the object's own bytes, so T must be trivially copyable and hold no pointers; a
    // vector or string would save addresses instead of content.
    template <class T>
    void Put(const T& value) {
        const auto* bytes = reinterpret_cast<const char*>(&value);
        _bytes.insert(_bytes.end(), bytes, bytes + sizeof(T));
    }
    void PutBytes(std::span<const uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
    const std::vector<char>& Bytes() const { return _bytes; }

private:
    std::vector<char> _bytes;
};

// Reads values back in the order Writer put them. The file holds no field names or types, so each
// Get must ask for the type that was Put at that place.
class Reader {
public:
    explicit Reader(std::vector<char> bytes) : _bytes(std::move(bytes)) {}

    template <class T>
    T Get() {
        T value;
        // Copied rather than cast, since the read position needn't be aligned for T.
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
        return value;
    }
    // The span points into this reader's buffer and is valid only as long as the reader lives.
    std::span<const uint8_t> GetBytes(size_t count) { return {reinterpret_cast<const uint8_t*>(Take(count)), count}; }

private:
    const char* Take(size_t count) {
        // Compares with what is left instead of adding to _at, which could overflow for a huge
        // count. With 10 bytes and _at at 6, a count of 4 passes and returns the address of byte
        // 6, while 5 throws.
        if (count > _bytes.size() - _at) throw std::runtime_error("file ends early");
        _at += count;
        return _bytes.data() + _at - count;
    }

    std::vector<char> _bytes;
    size_t _at = 0;
};

}  // namespace

// Builds the whole file in memory, then writes it in one go. The order of the Put calls is the
// format: LoadGlyphs has to read in step with it.
void FontLibrary::SaveGlyphs(const std::filesystem::path& file) const {
    Writer out;
    out.Put(Magic);
    const GlyphAtlas::Settings& settings = _atlas.GetSettings();
    out.Put(int32_t(settings.pageSize));
    out.Put(int32_t(settings.emSize));
    out.Put(settings.spread);
    out.Put(uint32_t(_fonts.size()));
    for (const auto& font : _fonts) {
        // Gathered first because the count goes into the file ahead of the glyphs, and ForEachMade
        // hands them over one at a time.
        std::vector<SavedGlyph> glyphs;
        font->ForEachMade([&](uint32_t glyph, const GlyphBox& box) {
            glyphs.push_back(
                {glyph, box.page, box.corner.x, box.corner.y, box.size.x, box.size.y, box.offset.x, box.offset.y});
        });
        out.Put(font->Fingerprint());
        out.Put(uint32_t(glyphs.size()));
        for (const auto& glyph : glyphs) out.Put(glyph);
    }
    out.Put(uint32_t(_atlas.PageCount()));
    for (int index = 0; index < _atlas.PageCount(); ++index) {
        const GlyphAtlas::Page& page = _atlas.GetPage(index);
        out.Put(uint32_t(page.packer.Shelves().size()));
        for (const auto& shelf : page.packer.Shelves()) out.Put(shelf);
        const int rows = page.packer.UsedHeight();
        out.Put(uint32_t(rows));
        // Rows below the used height are left out. With a page size of 1024 and 100 used rows,
        // this writes 102400 bytes.
        out.PutBytes(std::span(page.pixels).first(size_t(rows) * settings.pageSize));
    }

    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.Bytes().data(), std::streamsize(out.Bytes().size()));
    if (!stream) throw std::runtime_error("Can't write " + file.string());
}

// Every refusal logs a warning and returns false, so the caller can go on without baked glyphs.
// Exceptions from the reading below, such as a file that ends early, become refusals too.
bool FontLibrary::LoadGlyphs(const std::filesystem::path& file) {
    auto refuse = [&](std::string_view why) {
        Log::Warning("Baked glyphs {} not used: {}", file.string(), why);
        return false;
    };
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return refuse("can't be read");
    // Page numbers in the file count from its own first page, so they fit only an atlas that has
    // no pages yet.
    if (_atlas.PageCount() > 0) return refuse("the atlas has glyphs already");
    try {
        std::vector<char> bytes(std::filesystem::file_size(file));
        if (!stream.read(bytes.data(), std::streamsize(bytes.size()))) return refuse("can't be read");
        Reader in(std::move(bytes));
        const GlyphAtlas::Settings& settings = _atlas.GetSettings();
        if (std::memcmp(in.GetBytes(sizeof(Magic)).data(), Magic, sizeof(Magic)) != 0)
            return refuse("not a glyph file");
        // The operands run left to right, which keeps the reads in file order. A mismatch skips
        // the remaining reads, but then nothing more is read anyway.
        if (in.Get<int32_t>() != settings.pageSize || in.Get<int32_t>() != settings.emSize ||
            in.Get<float>() != settings.spread) {
            return refuse("made with other atlas settings");
        }

        // Check everything before touching the fonts, so a refused file leaves them as they were.
        const uint32_t fontCount = in.Get<uint32_t>();
        if (fontCount != _fonts.size()) return refuse("made for other fonts");
        std::vector<std::pair<Font*, std::vector<SavedGlyph>>> saved;
        for (uint32_t i = 0; i < fontCount; ++i) {
            const auto fingerprint = in.Get<uint64_t>();
            // Fonts are matched by fingerprint, not by position, so they may have been loaded in
            // another order than when the file was saved.
            auto font = std::ranges::find(_fonts, fingerprint, &Font::Fingerprint);
            if (font == _fonts.end()) return refuse("made for other fonts");
            auto& [owner, glyphs] = saved.emplace_back(font->get(), std::vector<SavedGlyph>(in.Get<uint32_t>()));
            for (auto& glyph : glyphs) glyph = in.Get<SavedGlyph>();
        }
        struct SavedPage {
            std::vector<ShelfPacker::Shelf> shelves;
            std::span<const uint8_t> rows;
        };
        std::vector<SavedPage> pages(in.Get<uint32_t>());
        for (auto& page : pages) {
            page.shelves.resize(in.Get<uint32_t>());
            for (auto& shelf : page.shelves) shelf = in.Get<ShelfPacker::Shelf>();
            // A view into the reader's buffer, not a copy; the reader must stay alive until
            // RestorePage has been given the rows.
            page.rows = in.GetBytes(size_t(in.Get<uint32_t>()) * settings.pageSize);
        }
        // This has to wait until here, because the page count comes after the glyphs in the file.
        // With 2 pages, a glyph on page 2 is refused.
        for (const auto& [font, glyphs] : saved) {
            if (std::ranges::any_of(glyphs, [&](const SavedGlyph& g) { return g.page >= int(pages.size()); })) {
                return refuse("a glyph lies on a missing page");
            }
        }

        // Pages go in before glyphs, whose boxes refer to them by number.
        for (auto& page : pages) _atlas.RestorePage(page.rows, std::move(page.shelves));
        for (const auto& [font, glyphs] : saved) {
            for (const auto& g : glyphs) {
                font->Restore(g.glyph, {g.page, {g.cornerX, g.cornerY}, {g.sizeX, g.sizeY}, {g.offsetX, g.offsetY}});
            }
        }
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
    return true;
}
