#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Reward;

/// The one-time gift for players who update past `version`: each time the home shop is entered it compares the
/// running build with the last one the player was rewarded in, and grants `reward` once when the player came from
/// below `version` and now runs it or later. A fresh install starts at the current build, so it is never rewarded.
class UpdateRewardManager : public Component {
public:
    std::string version = "1.0.0";
    std::shared_ptr<Reward> reward;

    void CheckForReward();

    /// The text before the first blank: "1.2.1" of "1.2.1 (43)".
    static std::string GetVersion(std::string_view text);
    /// Compares dot-separated whole numbers part by part, as far as both go: 1, 0 or -1. A part that is not a
    /// number counts as 0.
    static int CompareVersions(std::string_view version1, std::string_view version2);

protected:
    void Awake() override;

private:
    void GiveReward();
};
