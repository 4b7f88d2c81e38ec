/*
 * Assembles a hit's slot in code and hands its parts and colours to a
 * `ProgressionMapCardCheckpoint`, whose `Refresh` switches between them. Nothing here calls
 * `Refresh`, so the caller must do so to choose the face that shows. Measures are fractions of
 * `size`, so the slot keeps its look at any scale.
 */
#include "ui/progression_map/checkpoints_view.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/icons.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/progression_map/checkpoints.h"

namespace UI::ProgressionMap {

ProgressionMapCardCheckpoint& MakeHitCheckpoint(Object& parent, std::string name, glm::vec2 size, Anchor anchor,
                                                glm::vec2 offset) {
    namespace Theme = Kit::Theme;
    Object& root = Kit::Rect(parent, std::move(name), anchor, size, offset);
    auto& checkpoint = root.Add<ProgressionMapCardCheckpoint>();
    Image& glow = Kit::SpriteImage(root, "Glow", "dot", Anchor::Centre, size * 1.5f);
    glow.color = Theme::Gold;
    // Set after the colour, since assigning the gold replaces the alpha as well.
    glow.color.a = 0.4f;
    checkpoint.glow = glow.GetObject();
    const glm::vec2 drop = size * glm::vec2(0.06f, -0.06f);
    checkpoint.shadow = Kit::Fill(root, "Shadow", Theme::NightShade, Anchor::Centre, size, drop).GetObject();
    checkpoint.borderImage = Kit::SpriteImage(root, "Border", "track", Anchor::Centre, size * 1.12f);
    // For a slot 100 wide the border is 112 and the face 88, which leaves a rim of 12 on each
    // side.
    const glm::vec2 inner = size * 0.88f;
    Object& unknown = Kit::Fill(root, "Default", Theme::Backdrop, Anchor::Centre, inner).GetObject();
    Label& mark = Kit::DisplayText(unknown, "Mark", "?", Theme::Text::Title, Anchor::Stretch, {0, 0});
    // The style is edited as a copy and has to be set back to take effect. Both sizes follow the
    // slot's height: 140 gives 63.
    Label::Style style = mark.GetStyle();
    style.size = style.maxSize = size.y * 0.45f;
    mark.SetStyle(style);
    checkpoint.defaultUI = unknown;
    Object& found = Kit::Fill(root, "Active", Theme::Cream, Anchor::Centre, inner).GetObject();
    Kit::IconImage(found, Kit::Icon::Star, Anchor::Centre, size.x * 0.75f);
    checkpoint.activeUI = found;
    // `Refresh` picks among these three: not found, found, and next to find.
    checkpoint.defaultColor = Theme::Muted;
    checkpoint.activeColor = Theme::Confirm;
    checkpoint.currentColor = Theme::Gold;
    return checkpoint;
}

}  // namespace UI::ProgressionMap
