/*
 * Shows single tiers of the road. The base class writes the trophy count, wires the button to the
 * tier and handles completion; each kind calls the base first, then casts the tier to its own
 * class and fills in pictures, titles and rewards. Missing data leaves the template's look in
 * place. Reward tiers also compare themselves with NextTierToUnlock on refresh to choose between
 * two looks.
 */
#include "modes/trophy_road/ui/league_tier_ui.h"

#include "collection/rewards/reward.h"
#include "collection/rewards/reward_kinds.h"
#include "core/design/game_design.h"
#include "core/design/game_settings.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "liveops/live_events/game_event_data.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "ui/rewards/reward_icon_ui.h"

namespace TrophyRoad::UI {

// Follows list order, not trophy counts, so leagues and their tiers have to be listed in climbing
// order. The pointer belongs to the league's data and is not the caller's to delete.
const TrophyRoadLeagueTier* NextTierToUnlock() {
    const TrophyRoadSave& save = SaveLoadManager::Instance().trophyRoadSave;
    for (const TrophyRoadLeagueData* league : TrophyRoadManager::AllLeagues())
        for (const auto& tier : league->tiers)
            if (!save.HasUnlockedTier(*tier)) return tier.get();
    return nullptr;
}

void LeagueTierUI::Initialize(TrophyRoadLeagueTier& tier) {
    _tier = &tier;
    if (trophiesText) trophiesText->SetText(std::to_string(tier.trophiesRequired));
    _button = GetObject().GetInChildren<Button>(true);
    if (!_button) return;
    // Handlers already on the button are dropped, so a click reaches the tier once.
    _button->OnClick.Clear();
    _button->OnClick.Add(this, [this] { _tier->OnClick(); });
}

void LeagueTierUI::Refresh(bool completed) {
    if (completedOverlay) completedOverlay->SetActive(completed);
    // A view without a button still shows its overlay; only the tapping is skipped.
    if (_button) _button->SetInteractable(!completed);
}

float LeagueTierUI::Y() const { return GetObject().transform.Position().y; }

void GiveRewardTierUI::Initialize(TrophyRoadLeagueTier& tier) {
    LeagueTierUI::Initialize(tier);
    const auto* rewardTier = dynamic_cast<GiveRewardTier*>(&tier);
    if (rewardTier && rewardTier->Reward() && rewardIcon) rewardIcon->Setup(*rewardTier->Reward());
}

void GiveRewardTierUI::Refresh(bool completed) {
    LeagueTierUI::Refresh(completed);
    if (rewardCanvasGroup) rewardCanvasGroup->alpha = completed ? 0.6f : 1.f;
    // Compared by address: the view must hold the very tier object found in the manager's leagues,
    // as a copy would never count as next. Each call walks the road up to the first locked tier.
    const bool next = NextTierToUnlock() == _tier;
    if (genericTierUI) genericTierUI->SetActive(!next);
    if (nextTierUI) nextTierUI->SetActive(next && !completed);
    // The current super pack follows the pack progression, so its picture may have moved on.
    const auto* rewardTier = dynamic_cast<GiveRewardTier*>(_tier);
    // The cast also yields null for a tier without a reward, so the dereference below is reached
    // only with a reward present. Other reward kinds keep the icon set in Initialize.
    if (rewardTier && dynamic_cast<const CurrentSuperPackReward*>(rewardTier->Reward()) && rewardIcon)
        rewardIcon->Setup(*rewardTier->Reward());
}

void TournamentTierUI::Initialize(TrophyRoadLeagueTier& tier) {
    LeagueTierUI::Initialize(tier);
    const auto* tournamentTier = dynamic_cast<TournamentTier*>(&tier);
    const GameEvents::TRTournamentEventData* event = tournamentTier ? tournamentTier->TournamentEvent() : nullptr;
    const Tournaments::TournamentData* tournament = event ? event->Tournament() : nullptr;
    // Stops when any link from tier to event to tournament is missing; the trophy count and the
    // click are already in place from the base call. Past this point `tournamentTier` cannot be
    // null.
    if (!tournament) return;
    if (backgroundImage && tournament->backgroundSp.IsSet())
        if (const Sprite* picture = Sprite::Load(tournament->backgroundSp.path)) backgroundImage->sprite = picture;
    if (glowImage) glowImage->color = tournament->trophyRoadGlowColor;
    if (titleText) titleText->SetText(tournament->displayName);
    if (const Reward* best = tournamentTier->BestReward(); best && rewardIcon) rewardIcon->Setup(*best);
}

void ChallengeLevelTierUI::Initialize(TrophyRoadLeagueTier& tier) {
    LeagueTierUI::Initialize(tier);
    const auto* challengeTier = dynamic_cast<ChallengeLevelTier*>(&tier);
    const GameEvents::TRChallengeLevelEventData* event = challengeTier ? challengeTier->ChallengeLevelEvent() : nullptr;
    if (!event) return;
    if (const GameSettings* settings = GameDesign::GetSettings(event->Game())) {
        // The game's title is passed as a localized string of its own, looked up in the MiniGames
        // table, and not as finished text.
        if (titleText) titleText->SetText(challengeLevelTierString, {LocalizedString("MiniGames", settings->title)});
        if (backgroundImage && !settings->challengeLevelImage.empty())
            if (const Sprite* picture = Sprite::Load(settings->challengeLevelImage)) backgroundImage->sprite = picture;
        if (glowImage) glowImage->color = settings->trophyRoadGlowColor;
    }
    // Outside the settings block on purpose of order: the reward comes from the event, so it shows
    // even when the game has no settings.
    if (event->reward && rewardIcon) rewardIcon->Setup(*event->reward);
}

}  // namespace TrophyRoad::UI
