/*
 * Builds the UI kit's parts on a test canvas and checks their layout, touch behaviour and text.
 * KitTest loads the baked assets before its base builds the world. Tests then create a part
 * through a Kit function, run frames where layout or animation needs them, and read sizes,
 * positions and active flags from the objects. Number grouping and theme styles need no world, so
 * they are tested without the fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "support/paths.h"
#include "support/ui_fixture.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/counters.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

/// The UI test world over the baked kit sprites.
class KitTest : public UiWorldTest {
protected:
    void SetUp() override {
        UseAssets(BakedAssetsPath());
        // Cleared after the folder is switched and before the world is built, so sprites kept from
        // an earlier test's assets are not used here.
        Sprite::ClearCache();
        Fonts::Reset();  // the fonts of these assets, whichever a test before opened
        UiWorldTest::SetUp();
    }
};

TEST_F(KitTest, AnchorsPlaceARectAgainstEachPointAndEdgeOfItsParent) {
    struct Case {
        Anchor anchor;
        glm::vec2 centre;  // the child's centre in the parent, whose centre is 0, 0
        glm::vec2 size;
    };
    // A 200 x 100 child (stretched axes add the 200 or 100 to the parent's span) in a 1000 x 800 parent.
    const Case cases[] = {
        {Anchor::TopLeft, {-400, 350}, {200, 100}},     {Anchor::Top, {0, 350}, {200, 100}},
        {Anchor::TopRight, {400, 350}, {200, 100}},     {Anchor::Left, {-400, 0}, {200, 100}},
        {Anchor::Centre, {0, 0}, {200, 100}},           {Anchor::Right, {400, 0}, {200, 100}},
        {Anchor::BottomLeft, {-400, -350}, {200, 100}}, {Anchor::Bottom, {0, -350}, {200, 100}},
        {Anchor::BottomRight, {400, -350}, {200, 100}}, {Anchor::StretchTop, {0, 350}, {1200, 100}},
        {Anchor::StretchMiddle, {0, 0}, {1200, 100}},   {Anchor::StretchBottom, {0, -350}, {1200, 100}},
        {Anchor::StretchLeft, {-400, 0}, {200, 900}},   {Anchor::StretchCentre, {0, 0}, {200, 900}},
        {Anchor::StretchRight, {400, 0}, {200, 900}},   {Anchor::Stretch, {0, 0}, {1200, 900}},
    };
    // Its edges lie at 500 and 400 from the centre, so a 200 x 100 child at the top left is
    // centred at -500 + 100 = -400 and 400 - 50 = 350. A stretched width is 1000 + 200 = 1200.
    Object& parent = Kit::Rect(*canvas, "Parent", Anchor::Centre, {1000, 800});
    for (const Case& test : cases) {
        Object& child = Kit::Rect(parent, "Child", test.anchor, {200, 100});
        const Rect rect = child.transform.LocalRect();
        // The local position is that of the child's pivot, so the rect's own centre is added to
        // compare centres whatever pivot an anchor gives.
        const glm::vec2 centre = glm::vec2(child.transform.LocalPosition()) + rect.Centre();
        EXPECT_EQ(child.transform.Size(), test.size) << static_cast<int>(test.anchor);
        EXPECT_NEAR(centre.x, test.centre.x, 0.01f) << static_cast<int>(test.anchor);
        EXPECT_NEAR(centre.y, test.centre.y, 0.01f) << static_cast<int>(test.anchor);
    }
}

TEST_F(KitTest, AButtonSinksItsFaceOntoItsLipWhilePressedAndClicksOnRelease) {
    Button& button = Kit::PrimaryButton(*canvas, "Claim", "Claim", Anchor::Centre);
    int clicks = 0;
    button.OnClick.Add(this, [&clicks] { ++clicks; });
    RunFrames(1);
    Object& face = *button.GetObject().Find("Face");
    // The resting height is read after a frame and before the press, as both later checks measure
    // from it.
    const float rest = face.transform.Layout().anchoredPosition.y;

    Press({0, 0});
    RunSeconds(0.1f);
    EXPECT_NEAR(face.transform.Layout().anchoredPosition.y, rest - 200 * Kit::ButtonShape::Lip, 0.01f);
    EXPECT_EQ(clicks, 0) << "a press alone does not click";

    Release({0, 0});
    // Gives the face time to rise again, as the press above had time to sink it.
    RunSeconds(0.1f);
    EXPECT_NEAR(face.transform.Layout().anchoredPosition.y, rest, 0.01f);
    EXPECT_EQ(clicks, 1);

    Tap({0, 120});
    EXPECT_EQ(clicks, 1) << "a tap above the button misses it";
}

TEST_F(KitTest, TheBackdropSwallowsTouchesMeantForWhatIsBelowIt) {
    Button& below = Kit::PrimaryButton(*canvas, "Below", "Below", Anchor::Centre);
    int clicks = 0;
    below.OnClick.Add(this, [&clicks] { ++clicks; });
    // Made after the button, so the layer lies over it and is reached first by a touch.
    Object& layer = Kit::Rect(*canvas, "Popup", Anchor::Stretch, {0, 0});
    Object& backdrop = Kit::Backdrop(layer);
    Object& body = Kit::Panel(layer, "Panel", Anchor::Top, {600, 400}, {0, -100});
    RunFrames(1);

    // The panel hangs from the top, which leaves the centre to the backdrop, right over the
    // button.
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Raycast(ScreenPoint({0, 0})).object, &backdrop);
    // Kit::Panel returns the body for content, but touches land on the Frame beside it, under the
    // same parent.
    EXPECT_EQ(EventSystem::Raycast(ScreenPoint({0, 1000})).object, body.Parent()->Find("Frame"))
        << "the panel itself is solid too";

    layer.SetActive(false);
    // The same tap as before now clicks, so it was the popup that held it back and not a wrong
    // position.
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "with the popup gone, the button answers again";
}

TEST_F(KitTest, AProgressBarFillsItsShareOfTheTrackAndHidesBelowARoundEnd) {
    Kit::ProgressBar& bar = Kit::Bar(*canvas, "Bar", Kit::BarColour::Green, Anchor::Centre, {700, 72});
    // The fill runs inside an inset on both sides, so shares are taken of this inner width and not
    // of the whole 700.
    const float track = bar.GetObject().transform.Size().x - 2 * bar.inset;
    const float height = bar.GetObject().transform.Size().y - 2 * bar.inset;

    bar.SetProgress(0.5f);
    EXPECT_TRUE(bar.fill->ActiveSelf());
    EXPECT_NEAR(bar.fill->transform.Size().x, track * 0.5f, 0.01f);
    // Progress above 1 is clamped, both in the value reported and in the width of the fill.
    bar.SetProgress(1.7f);
    EXPECT_FLOAT_EQ(bar.Progress(), 1);
    EXPECT_NEAR(bar.fill->transform.Size().x, track, 0.01f);
    bar.SetProgress(0.01f);
    EXPECT_FALSE(bar.fill->ActiveSelf()) << "a sliver would squash the fill's round ends";
    // Three quarters of the height is enough to be shown, yet the fill is widened to the full
    // height, so that its two round ends still fit. The limit for hiding lies between this width
    // and the sliver above.
    bar.SetProgress(height * 0.75f / track);
    EXPECT_TRUE(bar.fill->ActiveSelf());
    EXPECT_NEAR(bar.fill->transform.Size().x, height, 0.01f) << "a short fill keeps at least its round ends";
    bar.SetText("6 / 9");
    EXPECT_EQ(bar.label->Text(), "6 / 9");
}

TEST_F(KitTest, SideBySideLabelsShareTheSizeTheLongestFitsAtAndGrowBackWhenItShortens) {
    Object& row = Kit::Rect(*canvas, "Row", Anchor::Centre, {800, 200});
    // Both labels have the same style and box, so a difference in size can come only from their
    // texts.
    Label& shortOne = Kit::DisplayText(row, "Short", "Go", Kit::Theme::Text::Button, Anchor::Left, {380, 180});
    Label& longOne = Kit::DisplayLines(row, "Long", "A caption long enough to wrap and shrink",
                                       Kit::Theme::Text::Button, Anchor::Right, {380, 180});
    auto& shared = row.Add<Kit::SharedTextSize>();
    shared.labels = {Ref<Label>(&shortOne), Ref<Label>(&longOne)};
    // The shared size is settled as frames run, so the font sizes are read only afterwards.
    RunFrames(2);
    // A label of the same style and box that is left out of the shared list, so it gives the size
    // "Go" takes with nothing holding it down.
    const float alone =
        Kit::DisplayText(row, "Alone", "Go", Kit::Theme::Text::Button, Anchor::Top, {380, 180}).Mesh().fontSize;
    ASSERT_LT(longOne.Mesh().fontSize, alone) << "the long caption must shrink for this test";
    EXPECT_FLOAT_EQ(shortOne.Mesh().fontSize, longOne.Mesh().fontSize);

    longOne.SetText("Go");
    RunFrames(2);
    EXPECT_FLOAT_EQ(shortOne.Mesh().fontSize, alone) << "both grow back once neither needs less";
    EXPECT_FLOAT_EQ(longOne.Mesh().fontSize, alone);
}

TEST(KitNumbers, GroupThousandsWithCommas) {
    // 999 and 1000 stand on either side of the first comma, and a minus sign must not count as a
    // digit. The smallest int64 has no positive counterpart in its type, so plain negation would
    // overflow on it.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1250, "1,250"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Kit::GroupedNumber(value), text);
}

TEST_F(KitTest, ATabShowsItsLockAndBadgeAndStandsUpWhenSelected) {
    // The shop tab starts selected, by the index 0 at the end; the battle tab starts locked with a
    // count of 2.
    Kit::TabBarView bar = Kit::TabBar(*canvas, {{Kit::Icon::Shop, "Shop"}, {Kit::Icon::Battle, "Battle", true, 2}}, 0);
    Kit::TabView& shop = bar.tabs[0];
    Kit::TabView& battle = bar.tabs[1];
    EXPECT_TRUE(shop.raised->ActiveSelf());
    EXPECT_FALSE(shop.lock->ActiveSelf());
    EXPECT_FALSE(shop.badge->ActiveSelf()) << "no count, no dot";
    EXPECT_FALSE(battle.raised->ActiveSelf());
    EXPECT_TRUE(battle.lock->ActiveSelf());
    EXPECT_TRUE(battle.badge->ActiveSelf());
    EXPECT_EQ(battle.badgeCount->Text(), "2");
    EXPECT_EQ(battle.label->color, Kit::Theme::Muted);

    // Selects the tab, unlocks it and sets its count to 0, which must hide the badge altogether
    // instead of showing a zero.
    Kit::ShowTab(battle, true, false, 0);
    EXPECT_TRUE(battle.raised->ActiveSelf());
    EXPECT_FALSE(battle.lock->ActiveSelf());
    EXPECT_FALSE(battle.badge->ActiveSelf());
    // The shop tab was built selected, so its icon gives the size of a raised one; the battle icon
    // must come within one unit of it or be larger.
    EXPECT_GT(battle.icon->GetObject().transform.Size().x, shop.icon->GetObject().transform.Size().x - 1);
    EXPECT_EQ(battle.label->color, Kit::Theme::White);
}

TEST_F(KitTest, ARibbonGivenAPanelsBodyIsTiedAcrossThePanelsTopEdge) {
    Object& body = Kit::Panel(*canvas, "Panel", Anchor::Centre, {880, 640});
    Object& ribbon = Kit::Ribbon(body, "Victory!");
    Object& panel = *body.Parent();
    // The ribbon is given the body but hangs on the panel around it. The heights below depend on
    // this, as the ribbon's local position and the panel's rect then share one space.
    EXPECT_EQ(ribbon.Parent(), &panel);
    const float panelTop = panel.transform.LocalRect().Max().y;
    const Rect cloth = ribbon.transform.LocalRect();
    // The cloth's rect is relative to the ribbon's pivot, so the pivot's position is added to
    // bring its edges into the panel's space.
    const float ribbonBottom = ribbon.transform.LocalPosition().y + cloth.min.y;
    const float ribbonTop = ribbon.transform.LocalPosition().y + cloth.Max().y;
    EXPECT_LT(ribbonBottom, panelTop);
    EXPECT_GT(ribbonTop, panelTop) << "the ribbon straddles the edge";
    EXPECT_GT(ribbon.transform.Size().x, panel.transform.Size().x) << "its tails hang over the sides";
}

TEST(KitTheme, DisplayRolesAreOutlinedAndTextOnCreamIsNot) {
    using Kit::Theme::Text;
    for (Text role : {Text::Hero, Text::Title, Text::Button, Text::Small, Text::Counter, Text::Tab})
        EXPECT_TRUE(Kit::Theme::StyleFor(role).outlined) << static_cast<int>(role);
    for (Text role : {Text::Body, Text::Caption}) EXPECT_FALSE(Kit::Theme::StyleFor(role).outlined);
    // Body text is held to exactly 700, while Hero only has to reach 800, so a heavier hero style
    // still passes.
    EXPECT_EQ(Kit::Theme::StyleFor(Text::Body).weight, 700);
    EXPECT_GE(Kit::Theme::StyleFor(Text::Hero).weight, 800);
}

}  // namespace
