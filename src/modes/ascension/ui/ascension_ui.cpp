/*
 * Runs the screen's panels as one chain of routines. Start hands each panel its save sections,
 * settings and screen; UpdateUI hides the panels and starts RunModules, which awaits them in list
 * order, so a panel with nothing to show must end for the next to get its turn. The routine handle
 * is how a chain in progress is found, and both Close and UpdateUI stop it through that handle.
 */
#include "modes/ascension/ui/ascension_ui.h"

#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/ascension_settings.h"

namespace Ascension::UI {

void AscensionUIModule::Setup(AscensionUI& screen) {
    SaveLoadManager& saves = SaveLoadManager::Instance();
    ascensionSave = &saves.ascensionSave;
    playerSave = &saves.playerSave;
    settings = GameDesign::AscensionSettings<Data::AscensionSettings>();
    ascensionUI = &screen;
}

void AscensionUIModule::SetActive(bool active) { GetObject().SetActive(active); }

void AscensionUI::Awake() {
    TabUI::Awake();
    if (messageRect) {
        RectLayout& layout = messageRect->transform.Layout();
        // The place set in the layout is where the banner comes to rest, so it is recorded before
        // the banner moves to its start at the origin.
        _messageShowPos = layout.anchoredPosition;
        layout.anchoredPosition = {0, 0};
    }
    if (messageCg) messageCg->alpha = 0;
}

void AscensionUI::Start() {
    for (const Ref<AscensionUIModule>& module : modules)
        if (module) module->Setup(*this);
    GetObject().SetActive(false);
}

void AscensionUI::Close() {
    if (_updateRoutine.IsRunning()) StopRoutine(_updateRoutine);
    GetObject().SetActive(false);
}

void AscensionUI::UpdateUI() {
    GetObject().SetActive(true);
    for (const Ref<AscensionUIModule>& module : modules)
        if (module) module->SetActive(false);
    // Two chains at once would fight over the same panels.
    if (_updateRoutine.IsRunning()) StopRoutine(_updateRoutine);
    _updateRoutine = StartRoutine(RunModules());
}

Routine AscensionUI::RunModules() {
    for (const Ref<AscensionUIModule>& module : modules)
        if (module) co_await module->UpdateModule();
    if (SaveLoadManager::Instance().ascensionSave.Bought() && AscensionManager::Instance())
        AscensionManager::Instance()->StartMatch();
}

void AscensionUI::ShowMessage(const LocalizedString& text, const std::vector<LocalizedVariable>& variables) {
    if (!messageRect || !messageCg) return;
    if (messageTxt) messageTxt->SetText(text, variables);
    // A message still playing is cut off so its tweens can't write over the new one. With the
    // default times a message lasts 0.4 + 1.4 + 0.4 = 2.2 seconds.
    _messageAnim.Kill();
    messageRect->transform.Layout().anchoredPosition = {0, 0};
    messageCg->alpha = 0;
    _messageAnim = Tweens::NewSequence();
    _messageAnim
        .Append(Tweens::AnchorMove(messageRect->transform, _messageShowPos, messageShowTime).Ease(Ease::InOutSine))
        .Join(Tweens::Fade(*messageCg, 1, messageShowTime))
        .AppendInterval(messageHoldTime)
        .Append(Tweens::Fade(*messageCg, 0, messageShowTime));
}

}  // namespace Ascension::UI
