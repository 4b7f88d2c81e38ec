#pragma once

#include <glm/glm.hpp>

#include "engine/ui/label.h"

/// The house palette and type scale. Every colour and text size a screen shows comes from here, so the game reads
/// as one piece and a change of look is made in one place.
namespace Kit::Theme {

/// An sRGB colour from 0xRRGGBB, opaque unless an alpha is given.
constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 255) / 255, static_cast<float>((rgb >> 8) & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
}

inline constexpr glm::vec4 White = Hex(0xFFFFFF);
inline constexpr glm::vec4 Clear = Hex(0xFFFFFF, 0);
inline constexpr glm::vec4 Ink = Hex(0x2B1238);
inline constexpr glm::vec4 Night = Hex(0x46297F), NightShade = Hex(0x1B1040);
inline constexpr glm::vec4 Wood = Hex(0xC9803F), WoodShade = Hex(0x8A4A2B);
inline constexpr glm::vec4 Cream = Hex(0xFFF4DC), CreamShade = Hex(0xF3DDB4);
inline constexpr glm::vec4 Confirm = Hex(0x43C43F), ConfirmShade = Hex(0x238A3C);
inline constexpr glm::vec4 Play = Hex(0xFF8F24), PlayShade = Hex(0xC9561A);
inline constexpr glm::vec4 Utility = Hex(0x7A55D6), UtilityShade = Hex(0x4E32A0);
inline constexpr glm::vec4 Ribbon = Hex(0xF0428A), RibbonShade = Hex(0xB82A6E);
inline constexpr glm::vec4 Gold = Hex(0xFFD23F), GoldShade = Hex(0xF09A1A);
inline constexpr glm::vec4 Tide = Hex(0x3BA7FF), TideShade = Hex(0x1F66D0);
inline constexpr glm::vec4 Ember = Hex(0xFF5A45), EmberShade = Hex(0xC42B3E);
inline constexpr glm::vec4 Spark = Hex(0xFFCF2E), SparkShade = Hex(0xE58F14);
inline constexpr glm::vec4 Leaf = Hex(0x5ECB4A), LeafShade = Hex(0x26904A);
inline constexpr glm::vec4 Shade = Hex(0x6B3FC4), ShadeShade = Hex(0x3A2078);
inline constexpr glm::vec4 Frost = Hex(0xF0FAFF), FrostShade = Hex(0x9CC4E8);
/// Text that is switched off or out of reach, such as a locked tab's name.
inline constexpr glm::vec4 Muted = Hex(0xA892D8);
/// The board behind a popup, dimmed by 64%.
inline constexpr glm::vec4 Dim = Hex(0x170C3C, 0.64f);
/// The screens' deep background, behind everything.
inline constexpr glm::vec4 Backdrop = Hex(0x241450);

/// The roles text plays; each has one size and weight.
enum class Text {
    Hero,     // a screen's big moment: "Legendary!"
    Title,    // a panel's ribbon, a screen's heading
    Button,   // a main button's label
    Small,    // a small button's label, such as Skip
    Counter,  // the number in a counter pill or a bar
    Body,     // running text on cream
    Caption,  // a note on cream under a control, such as "No thanks"
    Tab,      // a tab bar label
};

/// The style of a role: display roles are white-on-ink outlined and heavy; body roles are plain.
Label::Style StyleFor(Text role);
/// The size of a role's text, in reference pixels.
float SizeOf(Text role);

}  // namespace Kit::Theme
