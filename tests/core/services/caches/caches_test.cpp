/*
 * Exercises the sprite cache, the helpers that derive labels and names, and the component that
 * writes material properties to renderers. Sprites enter the cache by a label preload that answers
 * through a callback some frames later, or directly through Add, and are then found by asset
 * reference. The caches are static and outlive a test, so the fixtures clear them before use. The
 * localized test swaps languages over one cached picture.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/services/caches/material_property_setter.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/bundles/bundles.h"
#include "engine/data/resources.h"
#include "engine/localisation/localisation.h"
#include "engine/render/property_id.h"
#include "engine/render/scene_components.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "support/localized_picture.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

class CachesTest : public WorldTest {
protected:
    void SetUp() override {
        const auto assets = TestSourcesPath() / "engine/bundles/fixtures/assets";
        UseAssets(assets);
        Bundles::Reset();
        Bundles::SetFolder(assets);
        // Both caches are emptied, so the exact counts below start from zero and no sprite comes
        // from an earlier test's folder.
        SpriteLoader::Reset();
        Sprite::ClearCache();
    }

    /// Runs frames until the preload of a label has answered.
    std::optional<BundleStatus> Preload(const std::string& label) {
        std::optional<BundleStatus> status;
        SpriteLoader::PreloadSpritesByLabel(label, [&](BundleStatus outcome) { status = outcome; });
        // Each round runs a frame and sleeps 1 ms, which gives background loading real time. After
        // 600 rounds the result stays empty, and an empty optional equals no status, so the
        // caller's check fails instead of hanging.
        for (int i = 0; i < 600 && !status; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return status;
    }
};

TEST_F(CachesTest, LabelsAndFileNames) {
    EXPECT_EQ(AssetManagementUtil::GetCardSetLabelNameFromCardSetIndex(0), "Set-1");
    EXPECT_EQ(AssetManagementUtil::GetCardSetLabelNameFromCardSetIndex(9), "Set-10");
    // A name needs a slash and, after it, a dot. "card.png" has no slash, and in "a.b/c" the dot
    // comes before the slash, so both give an empty name.
    const std::pair<const char*, const char*> names[] = {
        {"a/b/card.png", "card"}, {"card.png", ""}, {"a.b/c", ""}, {"", ""}};
    for (const auto& [path, name] : names) EXPECT_EQ(AssetManagementUtil::GetFileNameFromPath(path), name) << path;
}

TEST_F(CachesTest, SpritesAreCachedByNameAndTheFirstOfANameStays) {
    LogCapture log;
    ASSERT_EQ(Preload("Set-1"), BundleStatus::Succeeded);
    const Sprite* frame = SpriteLoader::GetCachedSprite(AssetReference{"cards/frame"});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SpriteLoader::CachedCount(), 3u);

    ASSERT_EQ(Preload("Set-2"), BundleStatus::Succeeded);
    // The second set adds one new name to the three. It also brings another "frame", which is
    // refused with one error, so pointers handed out earlier stay valid.
    EXPECT_EQ(SpriteLoader::CachedCount(), 4u);
    EXPECT_EQ(SpriteLoader::GetCachedSprite(AssetReference{"cards/frame"}), frame);
    EXPECT_EQ(std::ranges::count_if(log.errors, [](const std::string& e) { return e.find("frame") != e.npos; }), 1);
}

TEST_F(CachesTest, AFailedLabelReportsFailureAndCachesNothing) {
    LogCapture log;
    EXPECT_EQ(Preload("Broken"), BundleStatus::Failed);
    EXPECT_EQ(SpriteLoader::CachedCount(), 0u);
    EXPECT_TRUE(log.Has("Can't preload sprites by label Broken"));
}

TEST_F(CachesTest, AMissAnsweredOnAnImageEmptiesIt) {
    LogCapture log;
    ASSERT_EQ(Preload("Set-1"), BundleStatus::Succeeded);
    Object& object = Object::Create("Image");
    object.transform.MakeRect();
    Image& image = object.Add<Image>();
    SpriteLoader::AssignPreloadedSprite(&image, AssetReference{"cards/set-1/tuffet"});
    EXPECT_NE(image.sprite, nullptr);
    // The image already shows a sprite, so this proves that a miss clears the old picture instead
    // of leaving the wrong card visible.
    SpriteLoader::AssignPreloadedSprite(&image, AssetReference{"cards/set-9/nobody"});
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_TRUE(log.Has("No preloaded sprite with reference cards/set-9/nobody (nobody)"));
}

// The handles receive the owner when they are built, which is how Apply on the base class reaches
// properties declared in a derived one.
struct CardWriter : MaterialPropertySetter {
    FloatProp blackAndWhite{*this, "_BlackAndWhite"};
    ColorProp color{*this, "_Color"};
};

TEST_F(CachesTest, APropertyWriterWritesOnlyWhatWasSetAndKeepsWhatItWroteAfterAClear) {
    LogCapture log;
    Object& card = Object::Create("Card");
    CardWriter& writer = card.Add<CardWriter>();
    writer.Apply();
    EXPECT_TRUE(log.Has("No renderers found as children of MaterialPropertySetter"));

    writer.findInChildren = true;
    MeshRenderer& face = card.AddChild("Face").Add<MeshRenderer>();
    writer.blackAndWhite.SetValue(0.5f);
    writer.Apply();
    EXPECT_EQ(face.properties.GetFloat(ShaderProperty::Id("_BlackAndWhite")), 0.5f);
    // The colour handle was never given a value, so Apply must leave that property absent and not
    // write a default.
    EXPECT_FALSE(face.properties.Has(ShaderProperty::Id("_Color")));

    writer.blackAndWhite.Clear();
    // A value from outside, different from the 0.5 written earlier, shows whether the cleared
    // handle still writes.
    face.properties.SetFloat("_BlackAndWhite", 0.25f);
    writer.Apply();
    EXPECT_EQ(face.properties.GetFloat(ShaderProperty::Id("_BlackAndWhite")), 0.25f)
        << "a cleared handle no longer writes";
}

/// A set's pool picture in the cache, with a French copy beside it in the assets.
class LocalizedCachedSpriteTest : public LocalizedPictureTest {
protected:
    void SetUp() override {
        LocalizedPictureTest::SetUp();
        SpriteLoader::Reset();
        Sprite::ClearCache();
        // Goes last, since the resets above would throw the picture out again.
        SpriteLoader::Add(Sprite::Load(Picture));
    }
    void TearDown() override {
        SpriteLoader::Reset();
        LocalizedPictureTest::TearDown();
    }
};

// The popups show a pack's cached picture: in a language that has its own copy of the picture they show that copy,
// and the set's cached one in any other.
TEST_F(LocalizedCachedSpriteTest, ACachedPictureFollowsTheSelectedLanguage) {
    // The widths tell the copies apart: 3 for the French one, 2 for the cached one. Returning to
    // French shows that the choice is made at each lookup and not kept from the first.
    for (const auto& [language, width] : {std::pair{"fr", 3}, std::pair{"en", 2}, std::pair{"fr", 3}}) {
        ASSERT_TRUE(Localisation::SetSelectedLocale(language));
        const Sprite* sprite = SpriteLoader::GetCachedSprite(AssetReference{"images/packs/pool"});
        ASSERT_NE(sprite, nullptr) << language;
        EXPECT_EQ(sprite->size.x, width) << language;
    }
}

}  // namespace
