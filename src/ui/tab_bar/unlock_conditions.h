#pragma once

#include "engine/localisation/localized_string.h"
#include "ui/tab_bar/unlock_condition.h"

/// The locks of the tabs whose features stand today. Each reads the save sections when asked, so a lock is never
/// stale; the warnings go to the tab bar's banner.
namespace TabBarTool {

/// Open once the tutorial is done.
class AllCollectionsUnlockCondition : public UnlockCondition {
public:
    LocalizedString warningMessageTutorial;

    bool IsUnlocked() const override;
    void ShowWarning() override;
};

/// Never open.
class ComingSoonUnlockCondition : public UnlockCondition {
public:
    LocalizedString comingSoonWarningMessage;

    bool IsUnlocked() const override { return false; }
    void ShowWarning() override;
};

}  // namespace TabBarTool

/// Open once the ascension section says so; the warning names the level the mode unlocks at, as the remote
/// variable sets it now.
class AscensionUnlockCondition : public TabBarTool::UnlockCondition {
public:
    LocalizedString tutorialLStr, warningLStr;

    bool IsUnlocked() const override;
    void ShowWarning() override;
};

/// Open after the tutorial once the first trophy-road league is unlocked or a live event is under way.
class BattleSelectorUnlockCondition : public TabBarTool::UnlockCondition {
public:
    LocalizedString warningMessageTutorial, warningMessageUnlock;

    bool IsUnlocked() const override;
    void ShowWarning() override;
};
