#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the bot may know of the game and do to it: what a player sees on the screen, and the pointer. Positions are
/// fractions of the screen from the bottom left. Nothing here reaches into the game's rules or its saves.
class BotPlayer {
public:
    virtual ~BotPlayer() = default;

    /// The goal the bot plays towards ("packs", "battles"), as a player knows what they came for.
    virtual std::string Goal() const = 0;
    /// The type of the game state in force ("ShopState"); empty before there is one.
    virtual std::string State() const = 0;
    /// The centre of a shown control of this name that a tap would reach and press now; none otherwise.
    virtual std::optional<glm::vec2> Control(std::string_view name) const = 0;
    /// Where a shown object of this name appears: a screen rectangle's centre, or a 3D object's origin seen through
    /// the main camera; none when it is hidden, behind the camera or off the screen.
    virtual std::optional<glm::vec2> Where(std::string_view name) const = 0;
    /// How far a shown object of this name leans as seen on the screen, in degrees, counter-clockwise positive: the
    /// angle of its up axis from the screen's. None when `Where` would find nothing.
    virtual std::optional<float> Tilt(std::string_view name) const = 0;
    /// Whether a shown label holds this text, markup aside.
    virtual bool Shows(std::string_view text) const = 0;

    /// A text a player can read now, and where it appears.
    struct SeenText {
        std::string text;
        glm::vec2 at{0.f};
        /// Printed on something in the world (a card's face) rather than on the screen's overlay.
        bool inWorld = false;
    };
    /// Every shown text with where it appears: on a screen canvas its rectangle's centre, in the world as the main
    /// camera sees it.
    virtual std::vector<SeenText> TextsOnScreen() const = 0;

    virtual void Tap(glm::vec2 at) = 0;
    virtual void Drag(glm::vec2 from, glm::vec2 to, float seconds) = 0;
    virtual void Wait(float seconds) = 0;

    /// Taps the control when it can be pressed now, and tells whether it did.
    bool TapControl(std::string_view name) {
        const std::optional<glm::vec2> at = Control(name);
        if (at) Tap(*at);
        return at.has_value();
    }
};

/// One habit of the bot: it looks at the screen and, when it recognises its situation, acts once and returns true.
/// Strategies are tried in priority order every step, so a popup's strategy comes before the screen under it.
struct BotStrategy {
    std::string name;
    std::function<bool(BotPlayer& player)> play;
};

using BotStrategies = std::vector<BotStrategy>;

/// Every strategy the bot knows, in priority order; each feature adds its own (strategies.cpp).
const BotStrategies& AllBotStrategies();

/// What counts as one step towards a goal of `bot GOAL N`: the log line the game writes when one is done. None for
/// a goal that no feature plays towards yet.
std::optional<std::string> BotGoalLine(std::string_view goal);
/// The lines of every goal: any of them shows the game moving on, towards one goal or another.
std::vector<std::string> AllBotGoalLines();
