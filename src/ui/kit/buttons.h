#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "ui/kit/anchor.h"
#include "ui/kit/icons.h"

class Button;
class Object;

namespace Kit {

/// The four button colours: Confirm (green: claim, buy, next), Play (orange: start a match or level), Utility
/// (violet: settings, skip, back) and Ribbon (pink: special offers).
enum class ButtonColour { Confirm, Play, Utility, Ribbon };

/// What a button shows. An icon sits left of the label, or alone when there is no label.
struct ButtonLook {
    ButtonColour colour = ButtonColour::Confirm;
    std::string label;
    std::optional<Icon> icon;
    glm::vec2 size{536, 200};
};

/// The proportions every button keeps, as fractions of its height.
namespace ButtonShape {
inline constexpr float Lip = 0.13f;     // the dark lip below the face, and how far the face sinks onto it
inline constexpr float Radius = 0.3f;   // corner radius
inline constexpr float Shadow = 0.06f;  // how far the shadow falls below
}  // namespace ButtonShape

/// A button: a dark lip, and on it a face (gradient, sheen, glint, outline) that carries the label and icon and
/// sinks onto the lip while pressed. The object is named `name`, its face "Face"; the caption is "Face/Label".
Button& MakeButton(Object& parent, std::string name, const ButtonLook& look, Anchor anchor, glm::vec2 offset = {0, 0});

/// The main call to action of a panel or screen, green.
Button& PrimaryButton(Object& parent, std::string name, std::string label, Anchor anchor, glm::vec2 offset = {0, 0});
/// Starts something: a match, a level. Orange.
Button& PlayButton(Object& parent, std::string name, std::string label, Anchor anchor, glm::vec2 offset = {0, 0});
/// A secondary action such as Skip or Back. Violet, smaller.
Button& UtilityButton(Object& parent, std::string name, std::string label, Anchor anchor, glm::vec2 offset = {0, 0});
/// A square button that shows one icon (settings, back, close, plus).
Button& IconButton(Object& parent, std::string name, Icon icon, ButtonColour colour, float side, Anchor anchor,
                   glm::vec2 offset = {0, 0});

}  // namespace Kit
