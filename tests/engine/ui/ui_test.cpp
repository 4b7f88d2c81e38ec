/*
 * Checks interface code on a canvas of 1080 by 2340 units shown at half scale: fitting, hit
 * testing, clicks, scrolling, layout and controls. Boxes and Tap use canvas units from the centre,
 * whereas Raycast and QueuePointer take screen pixels, with the centre at 270, 585, so one canvas
 * unit is half a pixel. Queued pointer events take effect when the next frame runs. Several
 * expected hits depend on the order in which boxes are added, since later siblings lie on top.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_fixture.h"

namespace {

/// The UI test world, with boxes and buttons to place on it.
class UiTest : public UiWorldTest {
protected:
    // Places a box by its offset from the parent, in canvas units. The Image gives the ray
    // something to hit, so a box meant only as a container has to turn its raycastTarget off.
    Object& Box(Object& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        Object& object = parent.AddChild(name);
        RectLayout& layout = object.transform.MakeRect();
        layout.anchoredPosition = position;
        layout.sizeDelta = size;
        object.Add<Image>();
        return object;
    }

    Button& ButtonAt(Object& parent, const std::string& name, glm::vec2 position) {
        return Box(parent, name, position, {200, 100}).Add<Button>();
    }
};

TEST_F(UiTest, AScreenCanvasScalesTheReferenceCanvasToFitTheScreen) {
    const Canvas& fitted = canvas->Require<Canvas>();
    EXPECT_FLOAT_EQ(fitted.ScaleFactor(), 0.5f);
    EXPECT_EQ(fitted.Size(), glm::vec2(1080, 2340));
    // The width still fits at 0.5, so the extra height becomes canvas: 1400 / 0.5 = 2800.
    Screen::SetSize({540, 1400});
    canvas->Require<Canvas>().FitToScreen();
    EXPECT_EQ(fitted.Size(), glm::vec2(1080, 2800)) << "a taller screen shows more canvas, not a stretched one";
}

TEST_F(UiTest, ThePointerHitsTheTopmostGraphicWithinMasksAndGroups) {
    Object& under = Box(*canvas, "Under", {0, 0}, {400, 400});
    Object& over = Box(*canvas, "Over", {0, 0}, {200, 200});
    EXPECT_EQ(EventSystem::Raycast({270, 585}).object, &over);
    // Over is 200 units wide and so reaches 50 pixels from the centre, Under 100. A point 75
    // pixels out is on Under alone.
    EXPECT_EQ(EventSystem::Raycast({270 + 75, 585}).object, &under);

    over.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast({270, 585}).object, &under);

    Object& mask = Box(*canvas, "Mask", {0, 0}, {100, 100});
    // Without this the mask's own image could take the ray, and a hit would not show what the
    // clipped child does.
    mask.Require<Image>().raycastTarget = false;
    mask.Add<RectMask>();
    Object& clipped = Box(mask, "Clipped", {0, 0}, {600, 600});
    EXPECT_EQ(EventSystem::Raycast({270, 585}).object, &clipped);
    // The point lies within Clipped, which reaches 150 pixels out, but the mask ends at 25.
    EXPECT_EQ(EventSystem::Raycast({270 + 60, 585}).object, &under) << "outside its mask, the child is not hit";

    // A z scale of 0 makes the object's matrix impossible to invert, so the hit test must not
    // depend on a full inverse.
    clipped.transform.SetLocalScale({1, 1, 0});
    EXPECT_EQ(EventSystem::Raycast({270, 585}).object, &clipped) << "a z scale of 0 still hits";
    over.SetActive(false);
    canvas->Require<Canvas>().SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({270, 585}).object, nullptr) << "a disabled canvas is not touched";
}

// The ray hands each object's matrix down only to what needs it: a child through a moved and scaled parent that
// takes no ray is still hit where it is drawn, an inactive object is passed over, and a nested canvas that sorts
// itself is hit at its own order, over its parent's later children, not in its place among them.
TEST_F(UiTest, ThePointerFindsWhatIsDrawnThereThroughParentsAndNestedLayers) {
    Object& under = Box(*canvas, "Under", {0, 0}, {1000, 1000});
    Object& holder = Box(*canvas, "Holder", {200, 0}, {10, 10});
    holder.Require<Image>().raycastTarget = false;
    holder.transform.SetLocalScale({0.5f, 0.5f, 1});
    Object& held = Box(holder, "Held", {100, 0}, {100, 100});
    // The canvas is half the screen's scale: Held's centre is 250 canvas units, 125 pixels, right of the middle.
    EXPECT_EQ(EventSystem::Raycast({270 + 125, 585}).object, &held);
    // Held is 100 units wide, halved by its parent and again by the canvas: 25 pixels, so it ends
    // 12.5 from its centre and 20 is outside.
    EXPECT_EQ(EventSystem::Raycast({270 + 125 + 20, 585}).object, &under) << "past Held's edge, a quarter its size";

    // Added last and in the same place as Held, it would take the ray if it were active.
    Object& hidden = Box(*canvas, "Hidden", {250, 0}, {100, 100});
    hidden.SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({270 + 125, 585}).object, &held);

    Object& layer = Box(under, "Layer", {-250, 0}, {100, 100});
    Canvas& nested = layer.Add<Canvas>();
    // Layer lies inside Under, which comes before Cover among the canvas's children, so without
    // sorting of its own it would be below Cover. Order 5 lifts it above the parent canvas, and -5
    // puts it beneath.
    nested.overrideSorting = true;
    nested.sortingOrder = 5;
    Object& cover = Box(*canvas, "Cover", {-250, 0}, {100, 100});
    EXPECT_EQ(EventSystem::Raycast({270 - 125, 585}).object, &layer);
    nested.sortingOrder = -5;
    EXPECT_EQ(EventSystem::Raycast({270 - 125, 585}).object, &cover);
}

TEST_F(UiTest, AClickRunsTheListenersTheButtonHadWhenThePressBegan) {
    Button& button = ButtonAt(*canvas, "Button", {0, 0});
    std::vector<std::string> heard;
    // Only the address is used, as the key under which listeners are added and removed; the value
    // means nothing.
    int owner = 0;
    button.OnClick.Add(&owner, [&] { heard.push_back("first"); });
    Input::QueuePointer(Input::PointerEvent::Kind::Down, {270, 585});
    RunFrames(1);
    // The change falls between press and release. The release must still run the removed listener
    // and must leave out the new one, which is first heard on the next press.
    button.OnClick.RemoveAll(&owner);
    button.OnClick.Add(&owner, [&] { heard.push_back("added during the press"); });
    Input::QueuePointer(Input::PointerEvent::Kind::Up, {270, 585});
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    Tap({0, 0});
    EXPECT_EQ(heard.back(), "added during the press");
}

TEST_F(UiTest, AReleaseOffTheButtonOrAnUninteractableGroupGivesNoClick) {
    Button& button = ButtonAt(*canvas, "Button", {0, 0});
    int clicks = 0, owner = 0;
    button.OnClick.Add(&owner, [&] { ++clicks; });
    Input::QueuePointer(Input::PointerEvent::Kind::Down, {270, 585});
    // The button is 100 pixels wide, so 200 to the right is well off it.
    Input::QueuePointer(Input::PointerEvent::Kind::Up, {270 + 200, 585});
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    // The group sits on the canvas, above the button, so this also checks that the state reaches
    // descendants.
    canvas->Add<CanvasGroup>().interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(UiTest, DraggingAScrollViewMovesItsContentAndCancelsTheClickOfAButtonInIt) {
    Object& view = Box(*canvas, "View", {0, 0}, {600, 400});
    view.Add<RectMask>();
    ScrollRect& scroll = view.Add<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    Object& content = view.AddChild("Content");
    RectLayout& layout = content.transform.MakeRect();
    // Anchored to the view's left edge with its pivot there, the content rests at x = 0 and moves
    // to negative x as it scrolls.
    layout.anchorMin = {0, 0};
    layout.anchorMax = {0, 1};
    layout.pivot = {0, 0.5f};
    layout.sizeDelta = {1800, 0};
    scroll.content = &content;
    Button& button = ButtonAt(content, "Inside", {300, 0});
    int clicks = 0, owner = 0;
    button.OnClick.Add(&owner, [&] { ++clicks; });

    const glm::vec2 start{270, 585};
    Input::QueuePointer(Input::PointerEvent::Kind::Down, start);
    RunFrames(1);
    // A frame runs after each move, so the view sees a steady drag of 10 pixels a frame and not a
    // single leap.
    for (int i = 1; i <= 10; ++i) {
        Input::QueuePointer(Input::PointerEvent::Kind::Move, start - glm::vec2(10.f * i, 0));
        RunFrames(1);
    }
    Input::QueuePointer(Input::PointerEvent::Kind::Up, start - glm::vec2(100, 0));
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(layout.anchoredPosition.x, -150) << "100 screen pixels are 200 reference pixels, and it flies on";
    // Long enough for the inertia to die out, so the velocity must be exactly 0. The lowest
    // position allowed is the view's width less the content's: 600 - 1800 = -1200.
    RunSeconds(5);
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0));
    EXPECT_GE(layout.anchoredPosition.x, -1200) << "inertia stops at the end";
}

TEST_F(UiTest, LayoutGroupsPlaceTheirChildrenWhenMarkedDirty) {
    Object& column = Box(*canvas, "Column", {0, 0}, {400, 0});
    auto& group = column.Add<VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {5, 5, 20, 20};
    group.childAlignment = Alignment::UpperCentre;
    // The column is made with a height of 0; the fitter gives it the height its rows, spacing and
    // vertical padding need, here 210.
    auto& fitter = column.Add<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) Box(column, "Row" + std::to_string(i), {0, 0}, {100, 50});
    RunFrames(1);
    EXPECT_EQ(column.transform.Size().y, 20 + 3 * 50 + 2 * 10 + 20);
    const auto corners = column.Child(1).transform.WorldCorners();
    const auto top = column.transform.WorldCorners()[1];
    // World corners are in screen pixels here, so the distance is doubled to get canvas units: 40
    // pixels are 80 units.
    EXPECT_NEAR((top.y - corners[1].y) * 2, 20 + 50 + 10, 1e-3f) << "second row below the first and the spacing";

    // Nothing marks the layout dirty by hand: hiding the row has to do it. One row and one gap
    // fewer leave 150.
    column.Child(0).SetActive(false);
    RunFrames(1);
    EXPECT_EQ(column.transform.Size().y, 20 + 2 * 50 + 10 + 20) << "hiding a child lays the column out again";
}

TEST_F(UiTest, TogglesAndSlidersFollowThePointer) {
    Object& toggleObject = Box(*canvas, "Toggle", {0, 300}, {100, 100});
    Toggle& toggle = toggleObject.Add<Toggle>();
    Object& check = Box(toggleObject, "Check", {0, 0}, {50, 50});
    toggle.checkmark = &check;
    bool heard = false;
    int owner = 0;
    toggle.OnValueChanged.Add(&owner, [&](bool on) { heard = on; });
    // The check box was made active, and the toggle starts off; after this frame it must have
    // hidden its mark.
    RunFrames(1);
    EXPECT_FALSE(check.ActiveSelf());
    Tap({0, 300});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(heard);

    Object& sliderObject = Box(*canvas, "Slider", {0, -300}, {400, 60});
    Slider& slider = sliderObject.Add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // The slider spans -200 to 200, so 100 is 300 / 400 = 0.75 of the way. That is 7.5 of 10,
    // which rounds to 8.
    Tap({100, -300});
    EXPECT_EQ(slider.Value(), 8);  // three quarters of the way, rounded to a whole number
}

}  // namespace
