#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "collection/rewards/reward.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_fixture.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "support/game_shaders.h"
#include "support/ui_fixture.h"
#include "ui/popup/modules/button_modules.h"
#include "ui/popup/modules/title_modules.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/popup/popup_ui.h"
#include "ui/popup/popup_ui_view.h"

/// A reward that counts its claims, standing for an item that waits in a queue.
class CountingReward : public Reward {
public:
    int claims = 0;
    VariableString DisplayName() const override { return "Gift"; }
    AssetReference Icon() const override { return {}; }
    void Apply() override {}
    void Claim() override { ++claims; }
};

/// The popup window and its templates in a woken save store, on a 540 x 1170 screen with a finger that taps
/// controls where they are drawn.
class PopupTest : public SaveStoreTest {
protected:
    // Rewards that are cards show as card previews.
    GameShaders shaders;

    void SetUp() override {
        SaveStoreTest::SetUp();
        WakeWithUi([this](Object& canvas) {
            window = &BuildPopupWindow(canvas);
            canvas.AddChild("Templates").Add<UI::Popup::PopupRequestsHelper>();
        });
    }
    void TearDown() override {
        UI::Popup::PopupRequestsHelper::links = {};
        SaveStoreTest::TearDown();
    }

    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)); ++i) RunFrame();
    }
    Object& Find(const std::string& name) const {
        Object* found = Search(window->GetObject(), name);
        if (!found) throw std::logic_error("no " + name);
        return *found;
    }
    static Object* Search(Object& root, const std::string& name) {
        if (root.name == name) return &root;
        for (const auto& child : root.Children())
            if (Object* found = Search(*child, name)) return found;
        return nullptr;
    }
    /// A finger's tap where the control is drawn, as a player would give it.
    void TapOn(const std::string& name) { TapCentre(*world, Find(name)); }
    bool Shown() const { return window->GetObject().Get<Canvas>()->Enabled(); }
    bool Visible(const std::string& name) const { return Find(name).ActiveInHierarchy(); }
    /// The title on screen: its entry's text, which reads "[entry]" without string tables.
    std::string Title() const { return window->GetModule<H1Module>().h1Text->TextLabel().Text(); }
    std::string Caption(const std::string& button) const { return Find(button).GetInChildren<Label>(true)->Text(); }

    PopupUI* window = nullptr;
};
