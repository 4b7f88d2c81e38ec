/*
 * Plays the reveal presets without a renderer or a world: two particle systems are stepped by hand
 * and their instances painted onto a software image. The backdrop, the card and both particle
 * textures are computed by formulas, so no assets are read. One lambda advances both systems,
 * paints and saves a picture, and the test then checks pixels and particle positions. Its calls
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/particles/particle_presets.h"
#include "engine/particles/particle_system.h"
#include "particle_splat.h"
#include "support/paths.h"

namespace {

// In world units and centred on the origin, so the card's edges lie at x = ±3.15 and y = ±4.4.
constexpr glm::vec2 CardSize{6.3f, 8.8f};

glm::vec3 Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
            static_cast<float>(hex & 0xFF) / 255.f};
}

// Signed distance to a rounded rectangle: negative inside, zero on the edge, positive outside. For
// the card's centre with radius 0.45, q is (-2.7, -3.95), and -2.7 - 0.45 = -3.15 is the distance
// to the nearest side.
float Box(glm::vec2 p, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p) - half + radius;
    return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// The reveal's stage: violet rays behind a glowing card.
glm::vec3 Stage(glm::vec2 p) {
    // The cosine of twelve times the angle is positive in twelve sectors, giving twelve rays. It
    // agrees at -180 and 180 degrees, so no seam shows where atan2 jumps.
    const float angle = std::atan2(p.y, p.x);
    const float ray = std::cos(angle * 12.f) > 0.f ? 1.f : 0.f;
    glm::vec3 colour = glm::mix(Rgb(0x1B1040), Rgb(0x46297F), std::exp(-glm::dot(p, p) / 90.f));
    colour = glm::mix(colour, Rgb(0x7A55D6), 0.25f * ray * std::exp(-glm::length(p) / 12.f));
    // Inside the card the distance is held at zero, so the glow stays even there and fades only
    // outwards.
    colour += Rgb(0xFFD23F) * 0.5f * std::exp(-std::max(Box(p, CardSize * 0.5f, 0.5f), 0.f) / 1.2f);
    const float card = Box(p, CardSize * 0.5f, 0.45f);
    // Comes last because the card covers rays and glow. The outer 0.3 units form its rim, the rest
    // its face.
    if (card < 0.f) colour = card > -0.3f ? Rgb(0xF09A1A) : Rgb(0xFFF4DC);
    return colour;
}

// A sheet of two tiles: a paper strip and a paper dot.
float ConfettiTexture(glm::vec2 uv) {
    if (uv.x < 0.5f) return 1.f;
    // Maps the right half of the sheet to -1 to 1 around its middle: u = 0.875 gives 0.5. Coverage
    // is full until the last eighth of the radius, then falls to 0.
    const glm::vec2 p((uv.x - 0.75f) * 4.f, (uv.y - 0.5f) * 2.f);
    return std::clamp((1.f - glm::length(p)) * 8.f, 0.f, 1.f);
}

// A four-pointed star over a soft glow.
float SparkleTexture(glm::vec2 uv) {
    const glm::vec2 p = glm::abs(uv - 0.5f) * 2.f;
    // The square roots pinch the shape between its arms: (0.25, 0) sums to 0.5 and is covered,
    // while (0.25, 0.25) sums to 1 and gets only glow.
    const float star = std::clamp((1.f - (std::sqrt(p.x) + std::sqrt(p.y))) * 4.f, 0.f, 1.f);
    const float glow = 0.5f * std::exp(-8.f * glm::dot(p, p));
    return std::min(1.f, star + glow);
}

int CountPixels(const SplatImage& image, glm::vec3 colour) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) count += glm::length(image.At(x, y) - colour) < 0.12f;
    }
    return count;
}

float MeanHeight(const ParticleSystem& system) {
    float sum = 0.f;
    for (const auto& instance : system.Instances()) sum += instance.position.y;
    // Dividing by at least 1 makes the mean of an empty system 0 rather than a division by zero.
    return sum / static_cast<float>(std::max(system.ParticleCount(), 1));
}

// Draws a reveal burst the way the renderer would, at three moments: thrown, spread and falling. The pictures go
// to FOILBOUND_SHOTS when it is set, to be looked at.
TEST(ParticleLook, ARevealBurstThrowsConfettiAndARingOfSparkles) {
    ParticleSystem confetti(ParticlePresets::Confetti(), 7);
    ParticleSystem sparkles(ParticlePresets::SparkleRing(), 8);
    confetti.Play();
    sparkles.Play();
    TempFolder temp;
    const char* shots = std::getenv("FOILBOUND_SHOTS");
    const auto folder = shots ? std::filesystem::path(shots) : temp.Path();
    // Time carries over between calls: 15 frames, then 36, then 90 in total, or 0.25 s, 0.6 s and
    // 1.5 s.
    const auto run = [&](int frames, std::string_view name) {
        for (int frame = 0; frame < frames; ++frame) {
            confetti.Update(1.f / 60.f);
            sparkles.Update(1.f / 60.f);
        }
        SplatImage image(540, 1170, glm::vec2(0.f), 24.f);
        image.Fill(Stage);
        image.Splat(confetti.Instances(), confetti.Blend(), ConfettiTexture);
        // Painted after the confetti, so sparkles lie on top.
        image.Splat(sparkles.Instances(), sparkles.Blend(), SparkleTexture);
        const auto path = folder / fmt::format("particles_reveal_{}.png", name);
        image.Save(path);
        // Compares with the raw size of 2,527,200 bytes, which holds only while the PNG is written
        // without compression.
        EXPECT_GT(std::filesystem::file_size(path), 540u * 1170u * 4u);
        return image;
    };

    run(15, "thrown");
    const SplatImage spread = run(21, "spread");
    int above = 0, left = 0, right = 0;
    for (const auto& paper : confetti.Instances()) {
        // The three tallies overlap: a paper above and to the left of the card counts in both.
        above += paper.position.y > CardSize.y * 0.5f;
        left += paper.position.x < -CardSize.x * 0.5f;
        right += paper.position.x > CardSize.x * 0.5f;
    }
    EXPECT_GT(above, 30) << "confetti rises over the card";
    EXPECT_GT(left, 15);
    EXPECT_GT(right, 15);
    for (const unsigned paper : {0xF0428Au, 0xFFD23Fu, 0x3BA7FFu, 0x5ECB4Au}) {
        EXPECT_GT(CountPixels(spread, Rgb(paper)), 100) << std::hex << paper;
    }
    glm::vec2 centre(0.f);
    for (const auto& sparkle : sparkles.Instances()) {
        centre += glm::vec2(sparkle.position);
        // Positive on either axis means outside the card: (4, 0) gives (0.85, -4.4), so it is
        // beyond the right edge.
        const glm::vec2 outside = glm::abs(glm::vec2(sparkle.position)) - CardSize * 0.5f;
        EXPECT_GT(std::max(outside.x, outside.y), 0.f) << "sparkles ring the card";
    }
    // An empty ring would skip the loop above, but here it divides zero by zero, and the
    // comparison with NaN fails.
    EXPECT_LT(glm::length(centre / static_cast<float>(sparkles.ParticleCount())), 1.5f);

    // Kept now because the next run moves these same particles on.
    const float spreadHeight = MeanHeight(confetti);
    run(54, "falling");
    EXPECT_LT(MeanHeight(confetti), spreadHeight - 1.f) << "confetti comes down";
    EXPECT_GT(confetti.ParticleCount(), 100);
    EXPECT_EQ(sparkles.ParticleCount(), 0);
}

}  // namespace
