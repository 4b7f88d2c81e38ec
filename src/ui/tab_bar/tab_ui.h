#pragma once

#include "engine/scene/component.h"
#include "ui/tab_bar/tab.h"

namespace TabBarTool {

/// Base of a home-screen tab's screen. It registers with the tab bar when it wakes (the bar wakes first), and the
/// bar opens and closes it as its tab is selected; a subclass that wakes with work of its own calls the base first.
class TabUI : public Component {
public:
    virtual Tab GetTab() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;

protected:
    void Awake() override;
};

}  // namespace TabBarTool
