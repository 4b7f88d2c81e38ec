#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

#include "engine/localisation/localisation.h"
#include "support/localized_picture.h"

namespace {

using SpriteTest = LocalizedPictureTest;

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
