/*
 * Gives the level manager a way to show a level-up: the popup takes over the action if it exists,
 * and otherwise the action is called at once with false, so it is not lost.
 */
#include "app/ui_links.h"

#include "collection/level/player_level_manager.h"
#include "ui/level/level_up_ui.h"

void LinkUi() {
    PlayerLevelManager::links.showLevelUp = [](const Currency* currency, int gems, int newLevel,
                                               std::function<void(bool)> levelUpAction) {
        if (LevelUpUI* popup = LevelUpUI::Instance())
            popup->OnLevelUp({currency, gems}, newLevel, std::move(levelUpAction));
        else
            levelUpAction(false);
    };
}
