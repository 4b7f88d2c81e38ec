/*
 * Turns a tab into the text that log messages show; a value outside the five gives "Unknown".
 */
#include "ui/tab_bar/tab.h"

namespace TabBarTool {

std::string_view NameOf(Tab tab) {
    switch (tab) {
        case Tab::Shop: return "Shop";
        case Tab::Collections: return "Collections";
        case Tab::Home: return "Home";
        case Tab::BattleSelector: return "BattleSelector";
        case Tab::Ascension: return "Ascension";
    }
    return "Unknown";
}

}  // namespace TabBarTool
