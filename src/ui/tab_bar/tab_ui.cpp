/*
 * Enters the screen in the bar's map on waking; without a bar it only logs an error.
 */
#include "ui/tab_bar/tab_ui.h"

#include "platform/log.h"
#include "ui/tab_bar/tab_bar.h"

namespace TabBarTool {

void TabUI::Awake() {
    if (TabBar::Exists())
        TabBar::Instance().SubscribeTabUI(*this);
    else
        Log::Error("TAB BAR: the screen of the tab {} woke without a tab bar", NameOf(GetTab()));
}

}  // namespace TabBarTool
