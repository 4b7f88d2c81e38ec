#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/l10n/variable_string.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "ui/popup/popup_links.h"

class CardPackData;
class GameSettings;
class LuckySpinCardReward;
class LuckySpinCardRewardTemplate;
class PackPool;
class PromoBoxData;
class Reward;
class Sprite;
namespace Tournaments {
class TournamentData;
}
namespace TrophyRoad {
class TrophyRoadLeagueData;
}

namespace UI::Popup {

namespace Templates {
class NextGameToUnlockTemplate;
class GameUnlockedTemplate;
class RVChallengeLevelTemplate;
class PromoBoxTemplate;
class PackPoolUnlockedTemplate;
class RVSuperPackTemplate;
class SetCompletedTemplate;
class SetUnlockedTemplate;
class BuildUpdateRewardTemplate;
class RewardTemplate;
class MatchLoseTemplate;
class TrophyRoadUnlockedTemplate;
class TrophyRoadReachedTemplate;
class ChallengeLevelTierLockedTemplate;
class ChallengeLevelTierUnlockedTemplate;
class TournamentTierUnlockedTemplate;
class ChallengeMatchTemplate;
class RVChallengeMatchTemplate;
class RVTrophyRoadSuperPackTemplate;
class RVRefreshDailyTasksTemplate;
class OnboardingMessageTemplate;
class SimpleMessageTemplate;
}  // namespace Templates

/// The one way features ask for a popup: one static call per kind, each queueing a request on the popup window with
/// the kind's priority, modules, texts and buttons. What a popup shows is captured when it is asked for, apart from
/// the values a kind reads when it is built; the data objects passed in must outlive the popup (authored objects
/// do), and rewards are shared with it. A button closes the popup first and then runs the caller's callback; a
/// countdown runs its callback first and then closes. Queued popups are not saved. Calls made while the main scene
/// has no helper are logged as errors and show nothing. A scene singleton.
class PopupRequestsHelper : public Component {
public:
    using Callback = std::function<void()>;

    static inline PopupLinks links;

    std::unique_ptr<Templates::NextGameToUnlockTemplate> nextGameToUnlock;
    std::unique_ptr<Templates::GameUnlockedTemplate> gameUnlocked;
    std::unique_ptr<Templates::RVChallengeLevelTemplate> rvChallengeLevel;
    std::unique_ptr<::LuckySpinCardRewardTemplate> luckySpinCardReward;
    std::unique_ptr<Templates::PromoBoxTemplate> promoBox;
    std::unique_ptr<Templates::PackPoolUnlockedTemplate> packPoolUnlocked;
    std::unique_ptr<Templates::RVSuperPackTemplate> rvSuperPack;
    std::unique_ptr<Templates::SetCompletedTemplate> setCompleted;
    std::unique_ptr<Templates::SetUnlockedTemplate> setUnlocked;
    std::unique_ptr<Templates::BuildUpdateRewardTemplate> buildUpdateReward;
    std::unique_ptr<Templates::RewardTemplate> reward;
    std::unique_ptr<Templates::MatchLoseTemplate> matchLose;
    std::unique_ptr<Templates::TrophyRoadUnlockedTemplate> trophyRoadUnlocked;
    std::unique_ptr<Templates::TrophyRoadReachedTemplate> trophyRoadReached;
    std::unique_ptr<Templates::ChallengeLevelTierLockedTemplate> challengeLevelTierLocked;
    std::unique_ptr<Templates::ChallengeLevelTierUnlockedTemplate> challengeLevelTierUnlocked;
    std::unique_ptr<Templates::TournamentTierUnlockedTemplate> tournamentTierUnlocked;
    std::unique_ptr<Templates::ChallengeMatchTemplate> challengeMatch;
    std::unique_ptr<Templates::RVChallengeMatchTemplate> rvChallengeMatch;
    std::unique_ptr<Templates::RVTrophyRoadSuperPackTemplate> rVTrophyRoadSuperPackTemplate;
    std::unique_ptr<Templates::RVRefreshDailyTasksTemplate> rvRefreshDailyTasksTemplate;
    std::unique_ptr<Templates::OnboardingMessageTemplate> onboardingMessage;
    std::unique_ptr<Templates::SimpleMessageTemplate> simpleMessageTemplate;

    /// Every template with the game's own texts and pictures.
    PopupRequestsHelper();
    ~PopupRequestsHelper() override;

    static bool Exists() { return _instance != nullptr; }

    static void NextGameToUnlock(const GameSettings& gameSettings);
    static void GameUnlocked(const GameSettings& gameSettings, Callback callback);
    static void RVChallengeLevel();
    static void PromoBox(const PromoBoxData& promoBoxData);
    static void PackPoolUnlocked(const PackPool& packPool);
    static void RVSuperPack(const CardPackData& packData);
    static void SetCompleted();
    static void NewSetUnlocked();
    static void BuildUpdateReward(std::shared_ptr<::Reward> reward);
    /// A currency reward with a video ready offers to double it by video; with `okCallback` set, or any other
    /// reward, the popup only confirms. The choice is made now, not when the popup is shown.
    static void Reward(std::shared_ptr<::Reward> reward, Callback okCallback = {});
    static void MatchLose(Callback callback);
    static void TrophyRoadUnlocked(const TrophyRoad::TrophyRoadLeagueData& leagueData);
    static void TrophyRoadReached(const TrophyRoad::TrophyRoadLeagueData& leagueData);
    static void ChallengeLevelTierLocked(VariableString title, int trophiesRequired);
    /// `gameType` is the mini-game's type name, as `GameDesign::GetSettings` takes it.
    static void ChallengeLevelTierUnlocked(std::string_view gameType);
    static void TournamentTierUnlocked(const Tournaments::TournamentData& tournament);
    static void ChallengeMatch(bool firstChallengeMatchDone, Callback action);
    static void RVChallengeMatch(Callback buyCallback, Callback noThxCallback);
    static void RVTrophyRoadSuperpack(const CardPackData& cardPack);
    static void RVRefreshDailyTasks();
    static void OnboardingMessage();
    static void LuckySpinCardReward(std::shared_ptr<::LuckySpinCardReward> cardRew);
    static void SimpleMessage(LocalizedString h1, LocalizedString message, const Sprite* image, Callback okAction);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static PopupRequestsHelper* Helper();

    static inline PopupRequestsHelper* _instance = nullptr;
};

}  // namespace UI::Popup
