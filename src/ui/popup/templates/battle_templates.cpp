/*
 * Queues the popups for trophy road leagues, tier unlocks and challenge matches. A Request hands a
 * builder to the queue, which runs it at once or later, and again after a pre-emption; the builder
 * fills title, text and buttons through the step helpers and ends with Show, which makes the
 * canvas visible. The template object and any data captured by reference or pointer must therefore
 * outlive the queued request.
 */
#include "ui/popup/templates/battle_templates.h"

#include <string>

#include "collection/currencies/currency.h"
#include "core/design/game_design.h"
#include "core/design/game_settings.h"
#include "core/l10n/l10n.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "platform/log.h"
#include "ui/popup/modules/reward_modules.h"
#include "ui/popup/popup_ui.h"
#include "ui/popup/templates/template_steps.h"
#include "ui/tab_bar/tab_bar.h"

namespace UI::Popup::Templates {

using namespace Steps;

namespace {

// The config carries no data, but ResetModules hides the module between popups and With is what
// sets it up again.
void Preview(PopupUI& window) {
    window.With<ChallengeMatchPreviewModule, ChallengeMatchPreviewConfig>(ChallengeMatchPreviewConfig{});
}

}  // namespace

void OpenEventsBattleView() {
    // Both steps are optional: the hook may be unset and the tab bar may be absent. The hook runs
    // before the tab is selected, so the tab opens on the events.
    if (const auto& events = PopupRequestsHelper::links.showEventBattles) events();
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::BattleSelector);
}

void TrophyRoadUnlockedTemplate::Request(const TrophyRoad::TrophyRoadLeagueData& leagueData) {
    // The capture refers to the league data itself, not to the parameter, so it stays usable after
    // Request returns as long as that data lives.
    PopupUI::AddRequest(PopupPriority::None, [this, &leagueData](PopupUI& window) {
        H1(window, h1Text);
        H2(window, h2Text, {leagueData.displayName});
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void TrophyRoadReachedTemplate::Request(const TrophyRoad::TrophyRoadLeagueData& leagueData) {
    PopupUI::AddRequest(PopupPriority::None, [this, &leagueData](PopupUI& window) {
        H1(window, h1Text);
        H2(window, h2Text, {leagueData.displayName});
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void ChallengeLevelTierLockedTemplate::Request(VariableString title, int trophiesRequired) {
    PopupUI::AddRequest(PopupPriority::None, [this, title, trophiesRequired](PopupUI& window) {
        H1(window, title);
        H2(window, h2Text, {L10n::Int(trophiesRequired)});
        Confirm(window, buttonText, {});
        window.Show();
    });
}

void ChallengeLevelTierUnlockedTemplate::Request(std::string_view gameType) {
    // Looked up now, so the builder holds the settings and not the view of the name, whose
    // characters may be gone later. An unknown game queues nothing.
    const GameSettings* settings = GameDesign::GetSettings(gameType);
    if (!settings) {
        Log::Error("ChallengeLevelTierUnlockedTemplate: no settings for the game {}", gameType);
        return;
    }
    PopupUI::AddRequest(PopupPriority::None, [this, settings](PopupUI& window) {
        H1(window, h1Text);
        H2(window, GameText(settings->title));
        Image(window, SpriteAt(settings->challengeLevelImage));
        Confirm(window, buttonText, &OpenEventsBattleView);
        window.Show();
    });
}

void TournamentTierUnlockedTemplate::Request(const Tournaments::TournamentData& tournament) {
    PopupUI::AddRequest(PopupPriority::None, [this, &tournament](PopupUI& window) {
        H1(window, h1Text);
        H2(window, h2Text, {tournament.displayName});
        Image(window, SpriteAt(tournament.previewSprite));
        Confirm(window, buttonText, &OpenEventsBattleView);
        window.Show();
    });
}

void ChallengeMatchTemplate::Request(bool firstChallengeMatchDone, Callback action) {
    const TrophyRoadSettings* settings = GameDesign::TrophyRoad<TrophyRoadSettings>();
    PopupUI::AddRequest(PopupPriority::None, [this, settings, firstChallengeMatchDone, action](PopupUI& window) {
        H1(window, h1Text, Colour::Purple);
        Preview(window);
        Steps::NoThanks(window, {}, 0);
        // With a price of 50 the button reads "50" and gets the currency's icon, or a null sprite
        // when no currency is set. The free label serves the first match and also the case of no
        // settings.
        if (firstChallengeMatchDone && settings) {
            const Currency* currency = settings->currencyToPlay;
            Confirm(window, std::to_string(settings->amountToPlay), action, true,
                    currency ? SpriteAt(currency->Icon) : nullptr);
        } else {
            Confirm(window, freeLStr, action);
        }
        window.Show();
    });
}

void RVChallengeMatchTemplate::Request(Callback buyCallback, Callback noThxCallback) {
    // Called once per request; inside the builder it would run again each time a pre-empted popup
    // is rebuilt.
    Suggest(Placement);
    PopupUI::AddRequest(PopupPriority::None, [this, buyCallback, noThxCallback](PopupUI& window) {
        H1(window, h1Text, Colour::Purple);
        Preview(window);
        Confirm(window, challengeMatchLStr, buyCallback, true);
        Steps::NoThanks(window, noThxCallback, 0);
        window.Show();
    });
}

}  // namespace UI::Popup::Templates
