/*
 * Draws a progress bar as a track, a fill whose width follows the progress, and a label over both.
 * Bar builds the parts and works out the inset before the first SetProgress, which depends on it.
 * The fill is measured only in SetProgress, so a change to the track's size, `inset` or
 * `coveredLeft` shows on the next call.
 */
#include "ui/kit/bars.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"

namespace Kit {

namespace {

const char* FillSprite(BarColour colour) {
    switch (colour) {
        case BarColour::Green: return "bar_fill_green";
        case BarColour::Cyan: return "bar_fill_cyan";
        case BarColour::Gold: return "bar_fill_gold";
    }
    return "bar_fill_green";
}

}  // namespace

void ProgressBar::SetProgress(float fraction) {
    _progress = std::clamp(fraction, 0.f, 1.f);
    if (!fill) return;
    const glm::vec2 track = GetObject().transform.Size();
    const float height = track.y - 2 * inset;
    // For a bar of 400 by 72 the track is 412 by 84 and the inset 14, so the fill is 56 high with
    // 384 to run. Half progress gives 192. At 0.05 the width is 19.2, under half the height, and
    // the fill hides; at 0.1 it is 38.4 and is drawn 56 wide, its smallest round shape.
    const float width = coveredLeft + (track.x - 2 * inset - coveredLeft) * _progress;
    fill->SetActive(_progress > 0 && width >= height * 0.5f);
    fill->transform.Layout().sizeDelta = {std::max(width, height), height};
}

void ProgressBar::SetText(std::string text) {
    if (label) label->SetText(std::move(text));
}

ProgressBar& Bar(Object& parent, std::string name, BarColour colour, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    // The track's sprite is drawn for a bar 72 high; its outline pokes out 6.
    const float scale = size.y / 72;
    // Adding 12 makes room for the outline on both sides, so the track inside it keeps the
    // requested size.
    Image& track = SpriteImage(parent, std::move(name), "track", anchor, size + glm::vec2(12 * scale), offset);
    track.borderScale = scale;
    Object& root = track.GetObject();
    auto& bar = root.Add<ProgressBar>();
    bar.inset = 14 * scale;
    Image& fill = SpriteImage(root, "Fill", FillSprite(colour), Anchor::Left, {0, 0}, {bar.inset, 0});
    fill.borderScale = scale;
    bar.fill = &fill.GetObject();
    Label& label = DisplayText(root, "Label", "", Theme::Text::Counter, Anchor::Stretch, {-size.y, -size.y * 0.1f},
                               {0, size.y * 0.03f});
    Label::Style style = label.GetStyle();
    style.size = style.maxSize = std::min(Theme::SizeOf(Theme::Text::Counter), size.y * 0.62f);
    label.SetStyle(style);
    bar.label = &label;
    bar.SetProgress(0);
    return bar;
}

}  // namespace Kit
