/*
 * Drives the road screen: Show builds the sections if needed, brings leagues and bar up to date,
 * scrolls to the player's marker and only then lets the manager check for rewards. Trophy changes
 * arrive through the currency event, which starts the bar's climb and takes a timed input lock.
 * The lock count and the shown flag together decide whether the view accepts input. The play
 * button leads to a locked-league message, a tutorial match, a video offer or an ordinary match.
 */
#include "modes/trophy_road/ui/trophy_road_ui.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/tutorial/tournament_battle_tutorial.h"
#include "collection/catalogue/pack_id.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_rect.h"
#include "liveops/ads/ads_manager.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "modes/trophy_road/ui/league_content_ui.h"
#include "modes/trophy_road/ui/leagues_progress_bar_ui.h"
#include "modes/trophy_road/ui/popup_message_ui.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/tab_bar/tab_bar.h"

namespace TrophyRoad::UI {

namespace {

// As long as the bar climbs after a trophy change.
constexpr float InputLockSeconds = 3.f;
// Where the player's marker sits when the road opens: a little below the middle of the view.
constexpr float PlayerViewShare = 0.6f;

TrophyRoadSave& Save() { return SaveLoadManager::Instance().trophyRoadSave; }

void SetTabBarInteractable(bool interactable) {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SetInteractable(interactable);
}

/// The free challenge match by video is offered every few matches, once the first challenge is behind the player.
bool OffersChallengeByVideo() {
    const TrophyRoadSave& save = Save();
    const TrophyRoadSettings& settings = TrophyRoadSettings::Current();
    const int played = save.MatchesPlayed();
    const int interval = settings.challengeMatchRVInterval;
    Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    // Zero matches would also divide evenly, hence the lower bound, and the interval is tested
    // before the modulo so that zero turns the offer off instead of dividing by it. An interval of
    // 5 offers at 5, 10 and 15 matches.
    return played >= 1 && interval > 0 && played % interval == 0 && save.FirstChallengeMatchDone() &&
           !save.ChallengeMatchBought() && save.GetTrophies() > settings.trophiesToUnlockChallenge && ads &&
           ads->RewardedAvailable();
}

}  // namespace

void TrophyRoadUI::Awake() {
    BattleSelectableUI::Awake();
    _canvasGroup = &GetObject().Require<CanvasGroup>();
    // Marked as shown so that the Hide below raises OnHide once at start; hiding an already hidden
    // view raises nothing.
    _shown = true;
    Hide();
    CurrencyManager::OnCurrencyModified.Add(this, &TrophyRoadUI::OnCurrencyChanged);
    if (nextMatchBtn) nextMatchBtn->OnClick.Add(this, [this] { OnPlayButtonClicked(false); });
}

void TrophyRoadUI::OnDestroy() {
    CurrencyManager::OnCurrencyModified.RemoveAll(this);
    // The tab bar is shared with the rest of the interface, so a lock still held is handed back
    // here.
    if (_inputLocks > 0) SetTabBarInteractable(true);
}

void TrophyRoadUI::Show() {
    // Set before Setup, because SetInputEnabled keeps a view that is not shown non-interactable.
    _shown = true;
    _canvasGroup->alpha = 1;
    _canvasGroup->blocksRaycasts = true;
    Setup();
    OnShow.Raise();
}

void TrophyRoadUI::Hide() {
    // Listeners run before the flag is cleared, so IsShown still returns true inside them.
    if (_shown) OnHide.Raise();
    _shown = false;
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = false;
    _canvasGroup->blocksRaycasts = false;
}

void TrophyRoadUI::Setup() {
    if (_leagues.empty()) Initialize();
    const int trophies = Save().GetTrophies();
    RefreshLeagues();
    if (progressBar) progressBar->Refresh(trophies);
    // A climb started before the view was hidden and reopened may still hold its lock, so input is
    // not simply switched on.
    SetInputEnabled(_inputLocks == 0);
    // Has to follow the bar's Refresh, which moves the marker this scrolls to.
    if (progressBar && progressBar->PlayerIndicator()) ScrollTo(*progressBar->PlayerIndicator());
    // Last, so that a trophy change raised from here climbs from the count just shown.
    if (auto* manager = TrophyRoadManager::Instance()) manager->CheckUnlockedReward();
}

void TrophyRoadUI::Initialize() {
    // The road climbs: the first league at the foot of the scroll content, each next one stacked on top.
    int index = 0;
    // With a foot of 100 and sections 800 and 900 tall, they start at 100 and 900, and the running
    // height ends at 1800.
    float height = roadFoot;
    for (TrophyRoadLeagueData* league : TrophyRoadManager::AllLeagues()) {
        LeagueContentUI& section = leagueTemplate(*leaguesContainer);
        section.GetObject().name = fmt::format("League {} - {}", index, league->AssetName());
        section.Initialize(*league, index++);
        section.GetObject().transform.Layout().anchoredPosition.y = height;
        height += section.Height();
        _leagues.push_back(&section);
    }
    leaguesContainer->transform.Layout().sizeDelta.y = height + roadTop;
    // All sections get the same background size, taken from the tallest, which is known only after
    // the first loop.
    float tallest = 0;
    for (const LeagueContentUI* section : _leagues) tallest = std::max(tallest, section->Height());
    for (LeagueContentUI* section : _leagues) section->SetBackgroundScrollSize(tallest + 100);
    // The bar places its marks at the heights of the sections' views, so the sections must already
    // be stacked.
    if (progressBar) progressBar->Initialize(_leagues);
}

void TrophyRoadUI::RefreshLeagues() {
    for (LeagueContentUI* section : _leagues) section->Refresh();
}

void TrophyRoadUI::SetInputEnabled(bool enabled) {
    // Testing the flag too keeps a hidden view off when a lock runs out after Hide.
    _canvasGroup->interactable = enabled && _shown;
    if (scrollRect) scrollRect->StopMovement();
}

void TrophyRoadUI::OnCurrencyChanged(const Currency& currency, int) {
    // Before the first opening there is no road to move yet; the next opening shows the balance as it stands.
    if (!dynamic_cast<const Trophy*>(&currency) || _leagues.empty()) return;
    // The total is read from the save rather than summed from deltas, so each climb aims at the
    // balance as it stands.
    const int trophies = Save().GetTrophies();
    if (progressBar) progressBar->TweenToTrophies(trophies);
    RefreshLeagues();
    // Locks are counted because climbs can overlap: with changes at 0 s and 2 s, the callback at 3
    // s lowers the count from 2 to 1 and returns, and the one at 5 s reaches 0 and restores input.
    ++_inputLocks;
    SetInputEnabled(false);
    SetTabBarInteractable(false);
    CoroutineUtility::Delay(*this, InputLockSeconds, [this] {
        if (--_inputLocks > 0) return;
        SetInputEnabled(true);
        SetTabBarInteractable(true);
    });
}

void TrophyRoadUI::ScrollTo(Object& target) {
    if (!scrollRect || !scrollRect->content) return;
    Transform& content = scrollRect->content->transform;
    const Rect bounds = content.LocalRect();
    const float contentHeight = bounds.size.y;
    // Without a viewport the view counts as tall as the content, which leaves nothing to scroll.
    const float viewHeight = scrollRect->viewport ? scrollRect->viewport->transform.Size().y : contentHeight;
    const float fromFoot = content.InverseTransformPoint(target.transform.Position()).y - bounds.min.y;
    // For content 3000 tall, a view of 1000 and a target 1200 above the foot, this gives 3000 -
    // 1200 - 600 = 1200.
    const float scrolled = contentHeight - fromFoot - PlayerViewShare * viewHeight;
    // A target only 100 above the foot would ask for 2300 and is held at 2000, so the view stays
    // within the road. The inner max keeps the upper limit from dropping below zero when the
    // content is shorter than the view, as std::clamp requires.
    content.Layout().anchoredPosition.y = std::clamp(scrolled, 0.f, std::max(0.f, contentHeight - viewHeight));
}

void TrophyRoadUI::OnPlayButtonClicked(bool challengeMatch) {
    TrophyRoadLeagueData* league = TrophyRoadManager::GetCurrentLeague(false);
    TrophyRoadManager* manager = TrophyRoadManager::Instance();
    if (!league || !manager) return;
    // Checked ahead of every way to start a match, so a locked league can only lead to the
    // explanation.
    if (!Save().HasUnlocked(*league)) {
        ExplainLocked(*league);
        return;
    }
    Log::Info("Trophy road: play, challenge {}", challengeMatch);
    // During a tutorial the match starts directly, without the video offer.
    if (TournamentBattle::TournamentBattleTutorial::CurrentTutorial()) {
        if (ThreeCardGameState* game = ThreeCardGameState::Instance()) game->GetCard();
        manager->StartMatch();
        return;
    }
    // An explicit challenge skips the offer. When an ordinary play falls due for one, the popup
    // takes over: its first callback requests the rewarded ad, its second starts the ordinary
    // match.
    if (challengeMatch || !OffersChallengeByVideo()) {
        manager->OnTrophyRoadMatch(challengeMatch);
        return;
    }
    ::UI::Popup::PopupRequestsHelper::RVChallengeMatch(
        [] {
            if (auto* ads = Advertising::AdsManager::Instance())
                ads->TryToShowRewardedAd(Advertising::RewardedVideo::TrophyRoadChallengeMatch);
        },
        [manager] { manager->OnTrophyRoadMatch(false); });
}

void TrophyRoadUI::ExplainLocked(const TrophyRoadLeagueData& league) {
    if (!popupMessage) return;
    // The kind of difference picks the message; the amount is used only when whole packs are
    // missing.
    const auto [kind, amount] = PackId::GetDifference(PackId::Current(), league.unlockedAt);
    switch (kind) {
        case PackId::DifferenceType::Set: popupMessage->Show(waitUpdateLStr); break;
        case PackId::DifferenceType::PackPool: popupMessage->Show(unpackToPlayLStr); break;
        case PackId::DifferenceType::Pack: {
            // Filled in on a copy, so the member keeps its unfilled text for the next call.
            LocalizedString message = setLockedLStr;
            L10n::AddVariables(message, {amount});
            popupMessage->Show(message);
            break;
        }
    }
}

}  // namespace TrophyRoad::UI
