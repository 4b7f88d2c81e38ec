#pragma once

#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"

/// Puts the design's start switches back as they were when it goes. The debug settings are shared by every test
/// that runs after it in the same process, so a test that sets one keeps one of these for as long as it runs.
class DebugSwitchesKept {
public:
    DebugSwitchesKept()
        : _debug(GameDesign::Debug()),
          _flowModifier(_debug.flowModifier),
          _skipTutorial(_debug.skipTutorial),
          _skipSpecialOffers(_debug.skipSpecialOffers) {}
    ~DebugSwitchesKept() {
        _debug.flowModifier = _flowModifier;
        _debug.skipTutorial = _skipTutorial;
        _debug.skipSpecialOffers = _skipSpecialOffers;
    }
    DebugSwitchesKept(const DebugSwitchesKept&) = delete;
    DebugSwitchesKept& operator=(const DebugSwitchesKept&) = delete;

private:
    DebugSettings& _debug;
    DebugSettings::FlowModifier _flowModifier;
    bool _skipTutorial;
    bool _skipSpecialOffers;
};
