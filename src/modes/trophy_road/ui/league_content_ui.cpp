/*
 * Builds one league's section from its data and keeps it current with the save. Initialize fills
 * the header, creates the tier views and sizes the section; Refresh then updates the dimming and
 * each view. The position and height getters let other parts of the road line up with the laid-out
 * section.
 */
#include "modes/trophy_road/ui/league_content_ui.h"

#include <fmt/format.h>

#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/ui/league_tier_ui.h"

namespace TrophyRoad::UI {

void LeagueContentUI::Initialize(TrophyRoadLeagueData& leagueData, int) {
    // Refresh dereferences this pointer without a check, so Initialize has to run first.
    _data = &leagueData;
    if (leagueTitleText) leagueTitleText->SetText(leagueData.displayName);
    if (playerPercentText)
        playerPercentText->SetText(playerPercentageString, {fmt::format("{}%", leagueData.playersPercentage)});
    if (leagueIcon && leagueData.icon.IsSet()) leagueIcon->sprite = Sprite::Load(leagueData.icon.path);
    if (backgroundImage) backgroundImage->color = leagueData.backgroundColor;
    if (backgroundScrollImage && !leagueData.backgroundScrollMat.empty())
        if (const Sprite* scenery = Sprite::Load(leagueData.backgroundScrollMat))
            backgroundScrollImage->sprite = scenery;
    for (auto& tier : leagueData.tiers) CreateTier(*tier);
    // Uses the number of views made, not of tiers listed. With `firstTierY` 200, `tierStep` 300,
    // `topPadding` 100 and three views, the section is 200 + 900 + 100 = 1200 high and the last
    // view sits at 800.
    GetObject().transform.Layout().sizeDelta.y = firstTierY + tierStep * static_cast<float>(_tiers.size()) + topPadding;
}

// The tier's runtime class picks the template. An unknown kind, or one whose template is not set,
// gets no view; a new tier kind needs a branch here to appear on the road.
void LeagueContentUI::CreateTier(TrophyRoadLeagueTier& tier) {
    const TierTemplate* make = nullptr;
    const char* kind = "";
    if (dynamic_cast<GiveRewardTier*>(&tier)) {
        make = &giveRewardTierTemplate;
        kind = "GIVE REWARD";
    } else if (dynamic_cast<TournamentTier*>(&tier)) {
        make = &tournamentTierTemplate;
        kind = "TOURNAMENT";
    } else if (dynamic_cast<ChallengeLevelTier*>(&tier)) {
        make = &challengeLevelTierTemplate;
        kind = "CHALLENGE LEVEL";
    }
    if (!make || !*make) return;
    LeagueTierUI& view = (*make)(GetObject());
    view.GetObject().name = fmt::format("Tier {} - {}", tier.trophiesRequired, kind);
    // The count is read before this view is added, so the first lands at `firstTierY`, and a
    // skipped tier leaves no gap.
    view.GetObject().transform.Layout().anchoredPosition.y = firstTierY + tierStep * static_cast<float>(_tiers.size());
    view.Initialize(tier);
    _tiers.emplace_back(&view);
}

void LeagueContentUI::Refresh() {
    const TrophyRoadSave& save = SaveLoadManager::Instance().trophyRoadSave;
    if (backgroundOverlay) backgroundOverlay->SetActive(!save.HasTrophies(_data->trophiesRequired));
    for (const Ref<LeagueTierUI>& tier : _tiers) tier->Refresh(save.HasCompletedTier(*tier->Data()));
}

void LeagueContentUI::SetBackgroundScrollSize(float size) {
    if (backgroundScrollImage) backgroundScrollImage->GetObject().transform.SetSize({size, size});
}

const Sprite* LeagueContentUI::IconSprite() const { return leagueIcon ? leagueIcon->sprite : nullptr; }

// Falls back to the section's own position when no start line is set.
float LeagueContentUI::MinY() const { return (startLine ? *startLine : GetObject()).transform.Position().y; }

float LeagueContentUI::Height() const { return GetObject().transform.Size().y; }

}  // namespace TrophyRoad::UI
