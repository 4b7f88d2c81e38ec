#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/tab_bar/tab_ui.h"

#include "engine/localisation/localized_string.h"

class CanvasGroup;
class LocalizedLabel;
class PlayerSave;
namespace Ascension {
class AscensionSave;
namespace Data {
class AscensionSettings;
}
}  // namespace Ascension

namespace Ascension::UI {

class AscensionUI;

/// One panel of the ascension screen. Each opening of the screen runs the panels one after another: a panel looks
/// at the save, shows what it has to show (or nothing), waits for the player and ends. It keeps nothing of the run
/// itself, so it rebuilds from the save every time.
class AscensionUIModule : public Component {
public:
    AscensionSave* ascensionSave = nullptr;
    PlayerSave* playerSave = nullptr;
    const Data::AscensionSettings* settings = nullptr;
    AscensionUI* ascensionUI = nullptr;

    /// Takes the sections, the settings and the screen; once, when the screen starts.
    virtual void Setup(AscensionUI& screen);
    /// The panel's turn: resumed frame by frame, it ends when the panel is done.
    virtual Routine UpdateModule() = 0;
    void SetActive(bool active);
};

/// The ascension tab's screen: on every opening it hides its panels and runs them in order, and when the last has
/// ended with a run bought it starts the next match. It keeps no state of its own between openings; opening it again
/// stops the running panel and starts over. It also shows short banner messages.
class AscensionUI : public TabBarTool::TabUI {
public:
    float messageShowTime = 0.4f;
    float messageHoldTime = 1.4f;
    std::vector<Ref<AscensionUIModule>> modules;
    Ref<Object> messageRect;
    Ref<CanvasGroup> messageCg;
    Ref<LocalizedLabel> messageTxt;

    TabBarTool::Tab GetTab() const override { return TabBarTool::Tab::Ascension; }
    void Open() override { UpdateUI(); }
    void Close() override;
    /// Shows the screen and runs its panels from the first.
    void UpdateUI();
    void ShowMessage(const LocalizedString& text, const std::vector<LocalizedVariable>& variables = {});

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _messageAnim.Kill(); }
    Routine RunModules();

    glm::vec2 _messageShowPos{0};
    Sequence _messageAnim;
    RoutineHandle _updateRoutine;
};

}  // namespace Ascension::UI
