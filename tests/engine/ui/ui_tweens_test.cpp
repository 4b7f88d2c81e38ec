/*
 * Checks tweens that write interface looks, such as group alpha, image colour and fill amount.
 * They must land exactly on their end values, can be killed through the object that owns the
 * component, and end when that component is destroyed.
 */
#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/world_fixture.h"

namespace {

class UiTweensTest : public WorldTest {
protected:
    Object& object = Object::Create("Looks");
    CanvasGroup& group = object.Add<CanvasGroup>();
    Image& image = object.Add<Image>();
};

TEST_F(UiTweensTest, FadesTintsAndFillsReachTheirEndValuesExactly) {
    image.color = {1, 0.5f, 0.25f, 1};
    image.type = Image::Type::Filled;
    Tweens::Fade(group, 0, 0.4f);
    Tweens::Fade(image, 0.5f, 0.4f);
    Tweens::FillAmount(image, 0.75f, 0.4f).From(0.25f);

    RunSeconds(0.2f);
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    EXPECT_GT(image.fill.amount, 0.25f);
    RunSeconds(0.3f);
    EXPECT_EQ(group.alpha, 0);
    // Fading an image changes only its alpha; the other three channels must come through
    // untouched.
    EXPECT_EQ(image.color, glm::vec4(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(image.fill.amount, 0.75f);

    Tweens::Color(image, {0, 0, 0, 1}, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(image.color, glm::vec4(0, 0, 0, 1));
}

TEST_F(UiTweensTest, AreKeyedByTheObjectAndDieWithTheComponent) {
    Tweens::Fade(group, 0, 1);
    Tweens::Fade(image, 0, 1);
    EXPECT_EQ(Tweens::Kill(object), 2);

    Tween fade = Tweens::Fade(image, 0, 1);
    // Only the component goes; its object lives on, so the tween must watch the component itself.
    Destroy(image);
    RunFrames(2);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweensTest, InANestedSequenceADelayedTintStillEndsExactly) {
    const glm::vec4 gold{1, 0.8235294f, 0.2470588f, 1};
    image.color = {0.66f, 0.57f, 0.85f, 0.55f};
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(0.5f);
    Sequence inner = Tweens::NewSequence();
    // It ends at 0.5 + 0.015 + 0.07 = 0.585 seconds. The exact comparison fails if the last step
    // leaves a rounding error.
    inner.Insert(0, Tweens::Color(image, gold, 0.07f).Delay(0.015f));
    sequence.Append(inner);
    RunSeconds(1);
    EXPECT_EQ(image.color, gold);
}

}  // namespace
