/*
 * Holds one table of size, weight and outline for the text roles; SizeOf and StyleFor both read
 * it, so a size asked for alone agrees with the one in a full style.
 */
#include "ui/kit/theme.h"

namespace Kit::Theme {

namespace {

struct Role {
    float size;
    int weight;
    bool outlined;
};

Role RoleOf(Text role) {
    switch (role) {
        case Text::Hero: return {116, 900, true};
        case Text::Title: return {80, 900, true};
        case Text::Button: return {76, 900, true};
        case Text::Small: return {44, 900, true};
        case Text::Counter: return {40, 900, true};
        case Text::Body: return {36, 700, false};
        case Text::Caption: return {40, 800, false};
        case Text::Tab: return {30, 900, true};
    }
    // Only for a value outside the enumerators: Caption's size with Body's weight and no outline.
    return {40, 700, false};
}

}  // namespace

float SizeOf(Text role) { return RoleOf(role).size; }

Label::Style StyleFor(Text role) {
    const Role found = RoleOf(role);
    Label::Style style;
    style.size = found.size;
    style.weight = found.weight;
    style.outlined = found.outlined;
    style.outlineColour = Ink;
    // The upper limit equals the role's size, so auto-sizing can shrink a text but not enlarge it.
    style.maxSize = found.size;
    return style;
}

}  // namespace Kit::Theme
