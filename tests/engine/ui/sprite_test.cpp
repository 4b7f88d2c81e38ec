#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/localisation/localisation.h"
#include "support/paths.h"

namespace {

/// Writes the header of a PNG of that width, which is all a sprite reads before it is drawn.
void WritePng(const std::filesystem::path& file, unsigned char width) {
    std::filesystem::create_directories(file.parent_path());
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',  0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    width, 0, 0, 0, 1};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LC_ALL", "C", 1);
        UseAssets(folder.Path());
        Localisation::SetFolder(TestSourcesPath() / "engine/localisation/fixtures/l10n");
        WritePng(folder.Path() / "images/packs/pool.png", 2);
        WritePng(folder.Path() / "localized/fr/images/packs/pool.png", 3);
    }
    void TearDown() override {
        Sprite::ClearCache();
        Localisation::Reset();
    }

    TempFolder folder;
};

// A picture that prints a name loads its copy for the selected language when there is one, and the first
// language's otherwise; before the language is known it is always the first language's.
TEST_F(SpriteTest, APictureLoadsItsCopyForTheSelectedLanguage) {
    EXPECT_EQ(Sprite::Load("images/packs/pool")->size.x, 2) << "the language is not known yet";
    for (const auto& [language, width] : {std::pair{"fr", 3}, std::pair{"de", 2}, std::pair{"en", 2}}) {
        ASSERT_TRUE(Localisation::SetSelectedLocale(language));
        const Sprite* sprite = Sprite::Load("images/packs/pool");
        ASSERT_NE(sprite, nullptr) << language;
        EXPECT_EQ(sprite->size.x, width) << language;
    }
}

}  // namespace
