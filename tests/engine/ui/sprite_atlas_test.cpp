#include <gtest/gtest.h>

#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "platform/window_image.h"
#include "support/paths.h"

namespace {

class SpriteAtlas : public RenderTest {
protected:
    SpriteAtlas() {
        UseAssets(folder.Path());
        std::filesystem::create_directories(folder.Path() / "images/ui");
        for (const auto& [name, size] : {std::pair{"icon", glm::ivec2(64, 48)}, std::pair{"badge", glm::ivec2(30, 30)},
                                         std::pair{"backdrop", glm::ivec2(700, 400)}})
            PixelImage(size).SavePng(folder.Path() / "images/ui" / (std::string(name) + ".png"));
    }
    ~SpriteAtlas() override { Sprite::ClearCache(); }

    TempFolder folder;
};

TEST_F(SpriteAtlas, SmallPicturesShareAPageWhileLargeOnesAndTheWorldKeepWholeTextures) {
    const Sprite& icon = *Sprite::Load("images/ui/icon");
    const Sprite& badge = *Sprite::Load("images/ui/badge");
    const SpriteTexture iconOnPage = icon.InterfaceTexture();
    const SpriteTexture badgeOnPage = badge.InterfaceTexture();
    EXPECT_EQ(iconOnPage.texture, badgeOnPage.texture);
    EXPECT_EQ(iconOnPage.texture->Size(), glm::ivec2(1024));
    EXPECT_EQ(glm::ivec2(glm::round((iconOnPage.uvMax - iconOnPage.uvMin) * 1024.f)), glm::ivec2(64, 48));
    EXPECT_TRUE(iconOnPage.uvMax.x <= badgeOnPage.uvMin.x || badgeOnPage.uvMax.x <= iconOnPage.uvMin.x ||
                iconOnPage.uvMax.y <= badgeOnPage.uvMin.y || badgeOnPage.uvMax.y <= iconOnPage.uvMin.y);
    EXPECT_EQ(icon.InterfaceTexture().uvMin, iconOnPage.uvMin) << "packed once";

    // A 3D material samples the whole texture, so it gets the picture alone.
    EXPECT_EQ(icon.GetTexture().Size(), glm::ivec2(64, 48));

    const Sprite& backdrop = *Sprite::Load("images/ui/backdrop");
    const SpriteTexture own = backdrop.InterfaceTexture();
    EXPECT_EQ(own.texture, &backdrop.GetTexture());
    EXPECT_EQ(own.uvMin, glm::vec2(0));
    EXPECT_EQ(own.uvMax, glm::vec2(1));
}

}  // namespace
