/*
 * Keeps pose markers in a map under lower-cased identifiers and drives the main camera from them.
 * `SwitchCamera` looks the identifier up and hands over either to `Cut`, which writes the pose at
 * once, or to `Move`, which builds a tween sequence out of legs. Both record the destination
 * through `SetCurrent`, so during a move the current identifier already names the pose being
 * approached. `LateUpdate` follows the current marker only while no sequence is active, which
 * leaves the camera to the tween during a move.
 */
#include "core/camera/camera_manager.h"

#include <algorithm>
#include <cctype>

#include "core/camera/virtual_camera.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "platform/log.h"

std::string CameraManager::IdentifierOf(std::string stateTypeName) {
    // The search starts from the front after each removal, so a "State" formed by joining the
    // remains goes too: "StaStatete" becomes "State" and then empty.
    for (size_t at; (at = stateTypeName.find("State")) != std::string::npos;) stateTypeName.erase(at, 5);
    return stateTypeName;
}

std::string CameraManager::LowerCase(std::string_view text) {
    std::string lower(text);
    // `std::tolower` is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the unsigned parameter.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void CameraManager::Awake() {
    // The first manager to wake keeps the place. A later one returns before touching `_instance`,
    // and `Release` compares against `this`, so its destruction does not clear the first one's
    // registration.
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type CameraManager!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    if (!mainCamera) mainCamera = Camera::Main();
}

void CameraManager::RegisterCamera(std::string_view id, VirtualCamera& virtualCamera) {
    std::string key = LowerCase(id);
    // `try_emplace` leaves an existing entry alone, so of two markers with one identifier the
    // first registered is used.
    if (!_virtualCameras.try_emplace(key, virtualCamera).second)
        Log::Warning("There's already another virtualCamera with the identifier {}", key);
}

// Expects `id` already in lower case, as the keys are; the callers convert it.
VirtualCamera* CameraManager::Find(const std::string& id) const {
    const auto found = _virtualCameras.find(id);
    return found == _virtualCameras.end() ? nullptr : found->second.Get();
}

VirtualCamera* CameraManager::GetCamera(std::string_view stateTypeName) const {
    // "State" must go before the case is lowered, because the search for it is case-sensitive:
    // "ShopState" gives "Shop" and then "shop".
    const std::string id = LowerCase(IdentifierOf(std::string(stateTypeName)));
    VirtualCamera* found = Find(id);
    if (!found) Log::Warning("There's no virtualCameras with the identifier {}", id);
    return found;
}

void CameraManager::SwitchCamera(std::string_view requested, bool immediately, std::function<void()> onComplete) {
    std::string id = LowerCase(requested);
    VirtualCamera* target = Find(id);
    if (!target) {
        Log::Warning("There's no virtualCameras with the identifier {}", id);
        return;
    }
    if (!_currentCameraId.empty() && _currentCameraId == id) {
        Log::Warning("The current camera is already set to {}", _currentCameraId);
        if (onComplete) onComplete();
        return;
    }
    if (immediately)
        Cut(*target, std::move(id), std::move(onComplete));
    else
        Move(*target, std::move(id), std::move(onComplete));
}

void CameraManager::Cut(VirtualCamera& target, std::string id, std::function<void()> onComplete) {
    // The member is emptied and the number raised before the old sequence completes. Its callbacks
    // then see no running transition, and if one of them starts a new move, the old completion
    // does not clear that move's sequence.
    Sequence running = std::exchange(_transitionSequence, {});
    ++_transitions;
    running.Complete();
    // After the completed transition's last write, so the camera ends on the new pose.
    if (Camera* main = mainCamera.Get()) CameraDataExtensions::ApplyData(*main, target.Data());
    // Recorded before the completion runs, so a switch the completion makes is the one that stands.
    SetCurrent(std::move(id), target);
    if (onComplete) onComplete();
}

const CameraManager::Transition* CameraManager::Choose(const std::string& id) const {
    for (const Transition& transition : transitions) {
        const VirtualCamera* from = transition.from.Get();
        const VirtualCamera* to = transition.to.Get();
        // A set `from` cannot match before the first switch, while an empty one can. Specific
        // entries must be listed before general ones: an any-to-any entry at the top hides the
        // rest.
        const bool fromMatches = !from || (!_currentCameraId.empty() && from->HasId(_currentCameraId));
        if (fromMatches && (!to || to->HasId(id))) return &transition;
    }
    return nullptr;
}

void CameraManager::Move(VirtualCamera& target, std::string id, std::function<void()> onComplete) {
    // Has to run before `SetCurrent`, since the choice reads the current identifier as the origin.
    const Transition* chosen = Choose(id);
    const float duration = chosen ? chosen->duration : defaultTransitionDuration;
    const ::Ease ease = chosen ? chosen->ease : defaultEase;
    Log::Info("Starting Transition to {} {} {}", id, duration, Eases::Name(ease));

    _transitionSequence.Kill();
    Sequence sequence = Tweens::NewSequence();
    sequence.LinkTo(*this);
    VirtualCamera* start = _currentCamera.Get();
    if (chosen) {
        // The legs chain from marker to marker, and `duration` covers only the last: one stage of
        // 1 and a transition of 1 take 2 in all.
        for (size_t i = 0; i < chosen->midStages.size(); ++i) {
            const MidStage& stage = chosen->midStages[i];
            AppendLeg(sequence, start, *stage.camera, stage.duration, stage.ease, stage.midPoint);
            sequence.AppendCallback([index = static_cast<int>(i)] {
                if (OnTransitionMiddleStage.HasListeners()) OnTransitionMiddleStage.Raise(index);
            });
            start = stage.camera.Get();
        }
    }
    AppendLeg(sequence, start, target, duration, ease, chosen ? chosen->midPoint : Ref<Object>());
    // The sequence is forgotten before `onComplete` runs, so a move started by the completion
    // keeps the sequence it stores.
    sequence.OnComplete([this, number = ++_transitions, onComplete = std::move(onComplete)] {
        if (number == _transitions) _transitionSequence = {};
        if (onComplete) onComplete();
    });
    _transitionSequence = sequence;
    SetCurrent(std::move(id), target);
}

void CameraManager::AppendLeg(Sequence& sequence, VirtualCamera* from, VirtualCamera& to, float duration, ::Ease ease,
                              const Ref<Object>& midPoint) {
    Camera* main = mainCamera.Get();
    // Without a starting pose, as on the first switch, there is nothing to blend from: the pose is
    // applied at once and no tween is added.
    if (!from) {
        if (main) CameraDataExtensions::ApplyData(*main, to.Data());
        return;
    }
    Ref<Camera> camera = main;
    // The tween outlives this call, so it holds references and checks them at each step. Reading
    // both poses again each time lets the blend follow markers that move.
    Ref<VirtualCamera> a = from, b = to;
    Ref<Object> bend = midPoint;
    sequence.Append(Tweens::Value(0.f, 1.f, duration, [camera, a, b, bend](float t) {
                        if (!camera || !a || !b) return;
                        if (bend)
                            CameraDataExtensions::ApplyLerpedData(*camera, a->Data(), b->Data(), t, bend->transform);
                        else
                            CameraDataExtensions::ApplyLerpedData(*camera, a->Data(), b->Data(), t);
                    }).Ease(ease));
}

void CameraManager::SetCurrent(std::string id, VirtualCamera& target) {
    _currentCameraId = std::move(id);
    _currentCamera = target;
}

void CameraManager::LateUpdate() {
    // Writing here during a move would replace the blended pose with the final one.
    if (_transitionSequence.IsActive()) return;
    if (Camera* main = mainCamera.Get(); main && _currentCamera)
        CameraDataExtensions::ApplyData(*main, _currentCamera->Data());
}
