#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "core/saves/s_dictionary.h"
#include "engine/data/resources.h"
#include "engine/scene/component.h"

/// Named colours that the designers' tools copy onto images and colour fields while the scene is edited. Nothing
/// in the running game applies a theme: the copied colours are what it shows.
namespace UITheme {

enum class ColorKey : int32_t {
    TabBarButtonUnselectedColor = 0,
    GenericUIButton = 1,
    ConfirmButton_A = 2,
    ConfirmButton_B = 3,
    GenericPopup = 4,
};

/// An authored theme: a colour for each key it names.
class Theme : public Asset {
public:
    SDictionary<ColorKey, glm::vec4> Colors;

    /// The key's colour; none, with an error naming the key and the theme, when it has none.
    std::optional<glm::vec4> operator[](ColorKey key) const;
    void Fields(Archive& archive) override;
};

class IThemeUpdateable {
public:
    virtual ~IThemeUpdateable() = default;
    virtual void SetTheme(const Theme& theme) = 0;
};

/// A colour field that follows a key of the theme.
struct KeyColorPair : IThemeUpdateable {
    ColorKey key = ColorKey::GenericUIButton;
    glm::vec4 color{1};

    glm::vec4 Color() const { return color; }
    void SetTheme(const Theme& theme) override;
    void Fields(Archive& archive);
};

/// Tints the image on its object with a key's colour, keeping the image's own opacity.
class ThemeImage : public Component, public IThemeUpdateable {
public:
    ColorKey key = ColorKey::GenericUIButton;

    void SetTheme(const Theme& theme) override;
};

}  // namespace UITheme
