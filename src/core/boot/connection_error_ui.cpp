/*
 * Fades the connection panel in and out through one sequence, which Show and Hide both replace, so
 * the latest call wins.
 */
#include "core/boot/connection_error_ui.h"

#include "core/boot/bootstrapper.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

void ConnectionErrorUI::Awake() {
    _canvasGroup = GetObject().Get<CanvasGroup>();
    GetObject().SetActive(false);
}

void ConnectionErrorUI::Show() {
    GetObject().SetActive(true);
    // Also cancels the deactivation that a running Hide has queued, which would otherwise switch
    // the panel off again.
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    if (_canvasGroup) _sequence.Join(Tweens::Fade(*_canvasGroup, 1, 0.3f).From(0.f));
    if (popup) _sequence.Join(Tweens::PunchScale(popup->transform, glm::vec3(0.2f), 0.5f, 4, 1));
}

void ConnectionErrorUI::Hide() {
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    if (_canvasGroup) _sequence.Append(Tweens::Fade(*_canvasGroup, 0, 0.3f));
    // Deactivation waits for the fade to end; without a canvas group it has nothing to wait for.
    _sequence.AppendCallback([this] { GetObject().SetActive(false); });
}

void ConnectionErrorUI::OnRestartButtonClicked() { World::Current().LoadScene(Bootstrapper::sceneAfterLoading); }
