#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/kit/anchor.h"
#include "ui/kit/icons.h"

class Button;
class Image;
class Label;
class Object;

namespace Kit {

class ProgressBar;

/// An icon on the end of a dark pill with a number in it, and optionally a green plus button on the other end:
/// the coins and gems of the top bar. Counting up and flying icons belong to the features that own the numbers.
class Counter : public Component {
public:
    Ref<Image> icon;
    Ref<Label> number;
    /// Empty unless the counter was made with one.
    Ref<Button> plus;

    void SetValue(int64_t value);
    void SetText(std::string text);
};

/// The pill's height on the top bar.
inline constexpr float CounterHeight = 72;

/// A counter of `width` (pill and icon; the plus button hangs off its right end).
Counter& MakeCounter(Object& parent, std::string name, Icon icon, bool withPlus, Anchor anchor, float width,
                     glm::vec2 offset = {0, 0});

/// The level badge: a star with the level on it, on a pill whose cyan bar shows the way to the next level.
struct LevelCounter {
    Ref<Label> level;
    Ref<ProgressBar> bar;
};
LevelCounter MakeLevelCounter(Object& parent, std::string name, Anchor anchor, float width, glm::vec2 offset = {0, 0});

/// A whole number with thousands grouped: 1250 reads "1,250".
std::string GroupedNumber(int64_t value);

}  // namespace Kit
