/*
 * Decides from the saves whether a tab may open, and picks the banner text when it may not. The
 * conditions share small helpers that treat a missing save manager as locked and a missing tab bar
 * as nowhere to show a warning. Where a tab has further requirements, the tutorial's text comes
 * before the others.
 */
#include "ui/tab_bar/unlock_conditions.h"

#include "core/l10n/l10n.h"
#include "core/saves/save_load_manager.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/trophy_road/league_order.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

SaveLoadManager* Saves() { return SaveLoadManager::Exists() ? &SaveLoadManager::Instance() : nullptr; }

bool TutorialCompleted() {
    const SaveLoadManager* saves = Saves();
    return saves && saves->playerSave.TutorialCompleted();
}

void Warn(const LocalizedString& text, const std::vector<LocalizedVariable>& variables = {}) {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().ShowWarning(text, variables);
}

bool FirstLeagueUnlocked() {
    const SaveLoadManager* saves = Saves();
    const auto leagues = TrophyRoad::LeaguesInOrder();
    // An empty league list counts as locked and is tested before front() is called.
    return saves && !leagues.empty() && saves->trophyRoadSave.HasUnlocked(*leagues.front());
}

bool EventUnderWay() {
    const SaveLoadManager* saves = Saves();
    return saves && saves->gameEventsSave.HasUnlockedAndActiveEvents();
}

}  // namespace

namespace TabBarTool {

bool AllCollectionsUnlockCondition::IsUnlocked() const { return TutorialCompleted(); }

void AllCollectionsUnlockCondition::ShowWarning() { Warn(warningMessageTutorial); }

void ComingSoonUnlockCondition::ShowWarning() { Warn(comingSoonWarningMessage); }

}  // namespace TabBarTool

bool AscensionUnlockCondition::IsUnlocked() const {
    const SaveLoadManager* saves = Saves();
    return saves && saves->ascensionSave.isUnlocked;
}

// The required level goes along as a variable for the text to fill in.
void AscensionUnlockCondition::ShowWarning() {
    if (!TutorialCompleted())
        Warn(tutorialLStr);
    else
        Warn(warningLStr, {L10n::Int(Ascension::Data::AscensionSettings::UnlockLevel())});
}

bool BattleSelectorUnlockCondition::IsUnlocked() const {
    // The tutorial is required in either case; after it, the league or an event alone is enough.
    return TutorialCompleted() && (FirstLeagueUnlocked() || EventUnderWay());
}

void BattleSelectorUnlockCondition::ShowWarning() {
    if (!TutorialCompleted())
        Warn(warningMessageTutorial);
    else if (!IsUnlocked())
        Warn(warningMessageUnlock);
}
