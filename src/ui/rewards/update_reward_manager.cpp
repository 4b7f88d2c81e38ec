/*
 * Checks on each entry to the shop whether the player's update crossed `version`, and grants the
 * reward if so. CheckForReward cuts the saved and the running build down to their numbers and
 * compares both with `version`; GiveReward then records the build, applies the reward and asks for
 * its popup.
 */
#include "ui/rewards/update_reward_manager.h"

#include <charconv>
#include <vector>

#include "collection/catalogue/global_data.h"
#include "collection/rewards/reward.h"
#include "core/saves/save_load_manager.h"
#include "packs/shop/shop_state.h"
#include "ui/popup/popup_requests_helper.h"

namespace {

std::vector<int> Parts(std::string_view version) {
    std::vector<int> parts;
    while (true) {
        const size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        int value = 0;
        // On a failed parse `value` keeps its 0, so "1.x" gives 1 and 0, and an empty text gives a
        // single 0.
        std::from_chars(part.data(), part.data() + part.size(), value);
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        version.remove_prefix(dot + 1);
    }
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

void UpdateRewardManager::Awake() {
    if (ShopState* shop = ShopState::Instance()) shop->OnEnter.Add(this, &UpdateRewardManager::CheckForReward);
}

std::string UpdateRewardManager::GetVersion(std::string_view text) {
    return std::string(text.substr(0, text.find(' ')));
}

int UpdateRewardManager::CompareVersions(std::string_view version1, std::string_view version2) {
    const std::vector<int> a = Parts(version1), b = Parts(version2);
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (a[k] != b[k]) return a[k] > b[k] ? 1 : -1;
    return 0;
}

void UpdateRewardManager::CheckForReward() {
    const std::string& saved = SaveLoadManager::Instance().playerSave.LastRewardBuildVersion();
    const std::string current = GlobalData::BuildVersion();
    if (Blank(saved) || saved == current) return;
    const std::string from = GetVersion(saved), now = GetVersion(current);
    // With `version` 1.2.0, going from 1.1.9 to 1.3.0 is rewarded, while going from 1.2.0 to 1.3.0
    // is not.
    if (CompareVersions(now, version) >= 0 && CompareVersions(version, from) > 0) GiveReward();
}

void UpdateRewardManager::GiveReward() {
    // Recorded before the grant, and even when no reward is set.
    SaveLoadManager::Instance().playerSave.UpdateLastRewardBuildVersion();
    if (!reward) return;
    reward->Apply();
    UI::Popup::PopupRequestsHelper::BuildUpdateReward(reward);
}
