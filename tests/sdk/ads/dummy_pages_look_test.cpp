/*
 * Renders the simulated ad pages offscreen and checks a few telling pixels, not whole pictures.
 * Tests build pages in the host's world, run frames, capture the surface and compare colours with
 * a tolerance. Captured rows count from the top while layouts count from the bottom, so many
 * samples are written as 1170 minus a height.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "sdk/ads/dummy_pages.h"
#include "support/paths.h"

using namespace Kivo::Sdk::Ads;
using namespace Kivo::Sdk::Ads::Dummy;

namespace {

/// Draws the simulated ads on the offscreen surface. With FOILBOUND_SHOTS set, the pictures are kept there.
class DummyPagesLook : public ::testing::Test {
protected:
    // Starts at a fixed moment so that pictures don't depend on the day. It is declared before the
    // host, which is built with it and destroyed first.
    VirtualClock clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    Host host{clock,
              Host::Options{.assets = BakedAssetsPath(), .size = {540, 1170}, .offscreen = true, .silent = true}};

    // Runs three frames before capturing, so that pages built just before have time to be laid out
    // and drawn. Time moves on by those frames too.
    PixelImage Shot(const std::string& name) {
        for (int i = 0; i < 3; ++i) host.Frame(true);
        PixelImage image = host.Capture();
        if (const char* folder = std::getenv("FOILBOUND_SHOTS")) image.SavePng(std::filesystem::path(folder) / name);
        return image;
    }

    // Counts sixty frames to a second and drops any fraction of a frame, so 1.5 seconds are 90
    // frames.
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) host.Frame(false);
    }

    // Compares red, green and blue one by one and ignores alpha.
    static bool Near(glm::u8vec4 pixel, glm::ivec3 colour, int tolerance = 24) {
        return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
               std::abs(pixel.b - colour.b) <= tolerance;
    }
};

TEST_F(DummyPagesLook, TheRewardedPageCoversTheScreenAndGrantingIsTheBigGreenButton) {
    host.GetWorld().Build([] {
        Object::Create("Game behind");
        DummyRewardedAd::Create().SetAdInfo({"41c8e27f9a0b6d3e", "GetFreePack"});
    });
    const PixelImage image = Shot("dummy_rewarded.png");
    const glm::ivec3 night{27, 16, 64};
    // The four corners, three pixels in from the edges, show that the page reaches across the
    // whole screen.
    for (const glm::ivec2& corner : {glm::ivec2(3, 3), glm::ivec2(536, 3), glm::ivec2(3, 1166), glm::ivec2(536, 1166)})
        EXPECT_TRUE(Near(image.At(corner.x, corner.y), night)) << corner.x << "," << corner.y;
    // The grant button spans 430..640 reference pixels from the bottom, 800 wide: its face left of the words.
    const glm::u8vec4 grant = image.At(90, 1170 - 250);
    // The canvas is at half scale, so the button spans 215 to 320 pixels from the bottom and 250
    // is inside it. Comparing channels asks for a clear green without fixing the shade.
    EXPECT_GT(grant.g, grant.r + 40);
    EXPECT_GT(grant.g, grant.b + 40);
}

TEST_F(DummyPagesLook, TheInterstitialPageAndTheBannerStrip) {
    DummyBannerAd* banner = nullptr;
    host.GetWorld().Build([&] {
        Object& game = Object::Create("Game");
        game.Add<Canvas>();
        game.transform.MakeRect();
        Object& backdrop = game.AddChild("Backdrop");
        RectLayout& layout = backdrop.transform.MakeRect();
        layout.anchorMin = {0, 0};
        layout.anchorMax = {1, 1};
        // With the anchors on opposite corners, a zero size difference makes the backdrop fill its
        // parent, so something is drawn behind the strip.
        layout.sizeDelta = {0, 0};
        backdrop.Add<Image>().color = {0.27f, 0.16f, 0.5f, 1};
        banner = &DummyBannerAd::Create();
        banner->SetBannerStyle({BannerPosition::Bottom, glm::vec4(0.1f, 0.06f, 0.25f, 1)});
    });
    const PixelImage withBanner = Shot("dummy_banner.png");
    const AdRect strip = banner->GetBannerRect();
    EXPECT_EQ(strip, (AdRect{0, 0, 540, 85}));
    const glm::u8vec4 inside = withBanner.At(400, 1170 - 40);
    // 40 pixels from the bottom is near the middle of the 85 pixel strip. The backdrop's red is
    // 0.27, far below 200, so only the strip can pass.
    EXPECT_GT(inside.r, 200);  // the white strip
    host.GetWorld().Build([] { DummyInterstitialAd::Create().SetAdInfo({"8c41d2e9a7f05b13", "LevelCompleted"}); });
    const PixelImage page = Shot("dummy_interstitial.png");
    EXPECT_TRUE(Near(page.At(270, 1166), {27, 16, 64}));
    // The same spot that was white with the banner alone.
    EXPECT_TRUE(Near(page.At(400, 1170 - 40), {27, 16, 64}));  // the page covers the banner too
}

TEST_F(DummyPagesLook, LoadPromptsStackAtTheTopOfTheSafeArea) {
    Task<bool> first = LoadAdPromptContainer::Show("41c8e27f9a0b6d3e", "Rewarded", 3);
    Task<bool> second = LoadAdPromptContainer::Show("5f3a9c1e7b2d4a60", "Banner", 2);
    const PixelImage image = Shot("dummy_prompts.png");
    // Two prompts, one under the other, each a dark panel: the second starts 320 reference pixels lower.
    EXPECT_TRUE(Near(image.At(20, 30), {27, 16, 64}, 30));
    // At half scale, 320 reference pixels are 160 on the screen.
    EXPECT_TRUE(Near(image.At(20, 30 + 160), {27, 16, 64}, 30));
    // With the frames of both shots, about 1.6 seconds pass, so even the two second prompt is
    // still waiting below.
    RunFor(1.5f);
    const PixelImage later = Shot("dummy_prompts_loading.png");
    const glm::u8vec4 bar = later.At(40, 20 + 75);
    EXPECT_GT(bar.g, bar.r + 40);  // the first prompt's bar has grown past its start
    EXPECT_FALSE(first.IsDone());
    EXPECT_FALSE(second.IsDone());
}

}  // namespace
