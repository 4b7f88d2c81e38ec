/*
 * Decides what each kind of trophy-road tier does when tapped and when unlocked, and names its
 * stored fields. A tap on a tier completed in the save is dropped first; after that a reward tier
 * explains its reward, while the two event tiers share OpenEventOrExplain. Unlocking a reward tier
 * applies the reward and completes the tier at once, whereas an event tier hands its event to the
 * events manager. Each derived Fields calls the base one, or the guid and trophy count would be
 * left out.
 */
#include "modes/trophy_road/league_tiers.h"

#include <algorithm>
#include <cctype>

#include "battle/tab/battle_selector.h"
#include "collection/rewards/reward_kinds.h"
#include "core/design/game_design.h"
#include "core/design/game_settings.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "liveops/ads/rv_double_reward.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/game_events_manager.h"
#include "modes/tournaments/tournament_data.h"
#include "sdk/core/identifiers.h"
#include "ui/info/pack_info_ui.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/tab_bar/tab_bar.h"

namespace TrophyRoad {

namespace {

// The reward popup waits for the road's own banking animation to settle.
constexpr float RewardPopupDelay = 2.5f;

TrophyRoadSave& Save() { return SaveLoadManager::Instance().trophyRoadSave; }

bool IgnoresTaps(const TrophyRoadLeagueTier& tier) { return Save().HasCompletedTier(tier); }

/// An event tier below its trophies names what waits there; at or above them it leads to the events list.
void OpenEventOrExplain(const TrophyRoadLeagueTier& tier, VariableString name) {
    // For a tier at 500 trophies, 499 brings the popup and 500 the events list.
    if (Save().GetTrophies() < tier.trophiesRequired) {
        ::UI::Popup::PopupRequestsHelper::ChallengeLevelTierLocked(std::move(name), tier.trophiesRequired);
        return;
    }
    // Set before the tab is selected, so that the choice is already there when the tab opens; it
    // is also kept when there is no tab bar.
    BattleSelector::BattleType = BattleSelector::BattleUiType::Events;
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::BattleSelector);
}

}  // namespace

// Replaces the guid, so progress saved under the old one no longer belongs to this tier. "A1B2-C3"
// would become "a1b2c3"; the cast is needed because std::tolower must not be given a negative
// char.
void TrophyRoadLeagueTier::AutoGenerateGuid() {
    guid.clear();
    for (char digit : KivoGames::KivoPlumo::NewGuidText())
        if (digit != '-') guid.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(digit))));
}

void TrophyRoadLeagueTier::Fields(Archive& archive) {
    archive("guid", guid);
    archive("trophiesRequired", trophiesRequired);
}

void GiveRewardTier::Fields(Archive& archive) {
    TrophyRoadLeagueTier::Fields(archive);
    archive("reward", reward);
}

void GiveRewardTier::OnClick() {
    if (IgnoresTaps(*this) || !reward) return;
    // A pack reward with no pack set falls through to the popup at the end, as does any reward
    // that is not a pack.
    if (const auto* pack = dynamic_cast<const PackReward*>(reward.get()); pack && pack->Pack()) {
        PackInfo::PackInfoUI::ShowInfo(*pack->Pack(), pack->Amount());
        return;
    }
    if (const auto* super = dynamic_cast<const CurrentSuperPackReward*>(reward.get()); super && super->PackData()) {
        PackInfo::PackInfoUI::ShowInfo(*super->PackData(), super->Amount());
        return;
    }
    ::UI::Popup::PopupRequestsHelper::ChallengeLevelTierLocked(reward->DisplayName(), trophiesRequired);
}

void GiveRewardTier::OnUnlock(Component& context) {
    // The reward is granted here, at once; the later popup only follows it. A tier with no reward
    // is still marked completed.
    if (reward) reward->Apply();
    Save().CompleteTier(*this);
    if (!reward) return;
    ::Reward* shown = reward.get();
    // The callback holds a plain pointer, so the tier must keep its reward until the delay of 2.5
    // seconds has passed.
    CoroutineUtility::Delay(context, RewardPopupDelay, [shown] {
        if (auto* offer = Advertising::RVDoubleReward::Instance()) offer->ShowRewardPopup(*shown);
    });
}

void TournamentTier::OnClick() {
    if (IgnoresTaps(*this)) return;
    // A tier without an event or tournament still answers a tap, with an empty name.
    const Tournaments::TournamentData* tournament = tournamentEvent ? tournamentEvent->Tournament() : nullptr;
    OpenEventOrExplain(*this, tournament ? VariableString(tournament->displayName) : VariableString());
}

// Does not mark the tier completed, unlike a reward tier, so unlocking alone does not stop it from
// answering taps.
void TournamentTier::OnUnlock(Component&) {
    if (tournamentEvent) GameEvents::GameEventsManager::UnlockEvent(*tournamentEvent);
}

void ChallengeLevelTier::OnClick() {
    if (IgnoresTaps(*this)) return;
    // The lock names the mini-game itself; the tier's own view already says it is a challenge.
    const GameSettings* settings = challengeLevelEvent ? GameDesign::GetSettings(challengeLevelEvent->Game()) : nullptr;
    OpenEventOrExplain(*this,
                       settings ? VariableString(LocalizedString("MiniGames", settings->title)) : VariableString());
}

void ChallengeLevelTier::OnUnlock(Component&) {
    if (challengeLevelEvent) GameEvents::GameEventsManager::UnlockEvent(*challengeLevelEvent);
}

const Reward* TournamentTier::BestReward() const {
    const Tournaments::TournamentData* tournament = tournamentEvent ? tournamentEvent->Tournament() : nullptr;
    // Takes the last match's reward without comparing any, so it relies on the authored order.
    // Null when there is no tournament, no match or no reward on that match; the tournament data
    // keeps ownership.
    return tournament && !tournament->matches.empty() ? tournament->matches.back().reward.get() : nullptr;
}

void TournamentTier::Fields(Archive& archive) {
    TrophyRoadLeagueTier::Fields(archive);
    archive("tournamentEvent", tournamentEvent);
}

void ChallengeLevelTier::Fields(Archive& archive) {
    TrophyRoadLeagueTier::Fields(archive);
    archive("challengeLevelEvent", challengeLevelEvent);
}

// Null has two meanings here: the tier is of another kind, or it is an event tier whose event is
// not set. CarriesAnEvent tells them apart, since it looks at the kind alone.
GameEvents::GameEventData* CarriedEvent(const TrophyRoadLeagueTier& tier) {
    if (const auto* tournament = dynamic_cast<const TournamentTier*>(&tier)) return tournament->TournamentEvent();
    if (const auto* challenge = dynamic_cast<const ChallengeLevelTier*>(&tier)) return challenge->ChallengeLevelEvent();
    return nullptr;
}

bool CarriesAnEvent(const TrophyRoadLeagueTier& tier) {
    return dynamic_cast<const TournamentTier*>(&tier) || dynamic_cast<const ChallengeLevelTier*>(&tier);
}

}  // namespace TrophyRoad
