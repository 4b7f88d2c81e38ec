#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/events/event.h"

class Currency;

/// What a level-up shows, above this feature; `app/` fills it in. A missing hook does what is noted beside it.
struct PlayerLevelLinks {
    /// The level-up popup: the reward paid, the new level and the callback to run, with whether the player watched
    /// the rewarded video, when the popup closes; the callback is never empty. None calls it at once with false.
    std::function<void(const Currency* currency, int gems, int newLevel, std::function<void(bool)> levelUpAction)>
        showLevelUp;
};

/// The experience service: applies experience to the player section, pays the completed level's gems and opens the
/// level-up popup. Static; the level and experience themselves live in the player section.
class PlayerLevelManager {
public:
    static inline PlayerLevelLinks links;

    /// After every `AddExperience` (amount, levelled up), also for 0.
    static inline Event<int, bool> OnExperienceModified;
    /// Asks the level bar to fly experience icons (amount, multiplier, world position, range).
    static inline Event<int, int, glm::vec3, float> OnExperienceUIParticles;

    /// Adds experience with at most one level-up. Without one it returns false and never calls `levelUpAction`; with
    /// one it pays the gems, opens the popup (which calls `levelUpAction` as it closes) and returns true.
    static bool AddExperience(int amount, std::function<void(bool)> levelUpAction = {});
    /// Display only; icons start at `worldPos`, else one unit in front of the main camera.
    static void AddExperienceParticles(int amount, int multiplier = 1, std::optional<glm::vec3> worldPos = std::nullopt,
                                       float range = 0.1f);
};
