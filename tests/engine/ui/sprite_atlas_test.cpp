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

TEST_F(SpriteAtlas, PicturesAskedForAheadAreMadeWithinABudget) {
    // A world that starts again forgets what was asked for along with the sprites.
    Sprite::Load("images/ui/icon")->Prepare();
    Sprite::ClearCache();
    EXPECT_EQ(Sprite::MakePrepared(std::chrono::seconds(1)), 0u);

    const Sprite& icon = *Sprite::Load("images/ui/icon");
    const Sprite& badge = *Sprite::Load("images/ui/badge");
    const Sprite& backdrop = *Sprite::Load("images/ui/backdrop");
    const SpriteTexture iconOnPage = icon.InterfaceTexture();
    icon.Prepare();  // made already: nothing to wait for
    badge.Prepare();
    backdrop.Prepare();
    badge.Prepare();  // asked twice, made once
    EXPECT_EQ(Sprite::MakePrepared(std::chrono::microseconds(0)), 1u) << "a spent budget still makes one";
    EXPECT_EQ(Sprite::MakePrepared(std::chrono::seconds(1)), 0u);
    EXPECT_EQ(Sprite::MakePrepared(std::chrono::seconds(1)), 0u);
    // Made ahead, as a draw would have made them, the pictures no longer need their files: the badge shares the
    // icon's page, the backdrop keeps its own texture.
    std::filesystem::remove_all(folder.Path() / "images/ui");
    EXPECT_EQ(badge.InterfaceTexture().texture, iconOnPage.texture);
    EXPECT_EQ(backdrop.InterfaceTexture().texture, &backdrop.GetTexture());
}

}  // namespace
