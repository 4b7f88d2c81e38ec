/*
 * Looks up a key's colour in a theme and copies it into a colour field or an image. A key without
 * a colour is logged by the lookup and leaves the target as it was.
 */
#include "ui/transitions/ui_theme.h"

#include "engine/data/archive.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "platform/log.h"

namespace UITheme {

std::optional<glm::vec4> Theme::operator[](ColorKey key) const {
    if (const glm::vec4* colour = Colors.TryGet(key)) return *colour;
    Log::Error("The theme {} has no colour for the key {}", AssetName(), static_cast<int32_t>(key));
    return std::nullopt;
}

void Theme::Fields(Archive& archive) { archive("Colors", Colors); }

void KeyColorPair::SetTheme(const Theme& theme) {
    if (const auto colour = theme[key]) color = *colour;
}

void KeyColorPair::Fields(Archive& archive) {
    archive("key", key);
    archive("color", color);
}

void ThemeImage::SetTheme(const Theme& theme) {
    Image* image = GetObject().Get<Image>();
    const auto colour = theme[key];
    if (!image || !colour) return;
    // Takes only red, green and blue: an image at alpha 0.5 stays at 0.5 whatever the theme's
    // alpha.
    image->color = glm::vec4(glm::vec3(*colour), image->color.a);
}

}  // namespace UITheme
