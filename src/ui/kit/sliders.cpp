/*
 * Builds a slider out of kit sprites: the track is the root, with a fill area and a handle area
 * inside it, and the Slider component on the root is given the fill and knob objects to drive.
 */
#include "ui/kit/sliders.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "ui/kit/icons.h"

namespace Kit {

Slider& SliderBar(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    // The track's sprite is drawn for a bar 72 high.
    const float scale = size.y / 72;
    Image& track = SpriteImage(parent, std::move(name), "track", anchor, size, offset);
    track.borderScale = scale;
    track.raycastTarget = true;
    Object& root = track.GetObject();
    // A track 36 high has a scale of 0.5 and an inset of 4, so the fill area is 8 smaller than the
    // track both ways.
    const float inset = 8 * scale;
    Object& area = Rect(root, "FillArea", Anchor::Stretch, glm::vec2(-2 * inset));
    Image& fill = SpriteImage(area, "Fill", "bar_fill_cyan", Anchor::StretchLeft, {0, 0});
    fill.borderScale = scale;
    // With the pivot at the middle of its left edge, the fill keeps that edge in place as its
    // width changes.
    fill.GetObject().transform.Layout().pivot = {0, 0.5f};
    // Narrower than the track by its height, half at each end: a 600 by 72 track leaves 528 for
    // the knob's centre to travel.
    Object& handleArea = Rect(root, "HandleArea", Anchor::Stretch, {-size.y, 0});
    Image& knob = SpriteImage(handleArea, "Knob", "knob", Anchor::Centre, glm::vec2(size.y * 1.5f));
    knob.raycastTarget = true;
    auto& slider = root.Add<Slider>();
    slider.fill = &fill.GetObject();
    slider.handle = &knob.GetObject();
    return slider;
}

}  // namespace Kit
