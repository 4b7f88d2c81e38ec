#include "core/boot/connection_error_ui.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"

void ConnectionErrorUI::Awake() {
    _canvasGroup = GetObject().Get<CanvasGroup>();
    GetObject().SetActive(false);
}

void ConnectionErrorUI::Show() {
    GetObject().SetActive(true);
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    if (_canvasGroup) {
        CanvasGroup* group = _canvasGroup.Get();
        _sequence.Join(Tweens::Value(0, 1, 0.3f, [group](float alpha) { group->alpha = alpha; }).LinkTo(*group));
    }
    if (popup) _sequence.Join(Tweens::PunchScale(popup->transform, glm::vec3(0.2f), 0.5f, 4, 1));
}

void ConnectionErrorUI::Hide() {
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    if (_canvasGroup) {
        CanvasGroup* group = _canvasGroup.Get();
        _sequence.Append(
            Tweens::Value(group->alpha, 0, 0.3f, [group](float alpha) { group->alpha = alpha; }).LinkTo(*group));
    }
    _sequence.AppendCallback([this] { GetObject().SetActive(false); });
}

void ConnectionErrorUI::OnRestartButtonClicked() { World::Current().LoadScene(MainSceneIndex); }
