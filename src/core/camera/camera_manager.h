#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Camera;
class Object;
class VirtualCamera;

/// Moves the scene's one main camera between the poses of the game states (`VirtualCamera` markers, registered by
/// identifier in any case): a cut, or an authored transition that may stop at middle stages (each announced by
/// `OnTransitionMiddleStage`) and bend through a mid point. Between transitions the camera follows the current
/// marker every frame.
///
/// `SwitchCamera` calls its completion once the camera has arrived: inside the call for a cut or for the pose the
/// camera is already at, when the transition ends for a move, never for an unknown identifier. A move started while
/// another runs drops the earlier one with its completion; a cut completes it first. A switch made inside a cut's
/// completion stands: the cut records its pose before it completes.
///
/// A scene singleton (`Instance`); it must wake before the game states and the markers, which register with it.
class CameraManager : public Component {
public:
    static constexpr int ExecutionOrder = -30;

    /// The middle stage reached, by its index in the transition.
    static inline Event<int> OnTransitionMiddleStage;

    struct MidStage {
        Ref<VirtualCamera> camera;
        float duration = 1;
        ::Ease ease = ::Ease::Linear;
        Ref<Object> midPoint;
    };

    /// Chosen when its ends match the switch (an empty end matches any pose); the final leg takes its timing.
    struct Transition {
        Ref<VirtualCamera> from;
        Ref<VirtualCamera> to;
        float duration = 1;
        ::Ease ease = ::Ease::InOutSine;
        std::vector<MidStage> midStages;
        Ref<Object> midPoint;
    };

    /// The camera that draws the scene; the engine's main camera when left empty.
    Ref<Camera> mainCamera;
    float defaultTransitionDuration = 1;
    ::Ease defaultEase = ::Ease::InOutSine;
    /// In priority order: the first that matches is played.
    std::vector<Transition> transitions;

    // A world that ends destroys its components without `OnDestroy`.
    ~CameraManager() override { Release(); }

    static CameraManager* Instance() { return _instance; }

    void RegisterCamera(std::string_view id, VirtualCamera& virtualCamera);
    void SwitchCamera(std::string_view id, bool immediately, std::function<void()> onComplete = {});
    /// The marker of a game-state type's pose, or null with a warning.
    VirtualCamera* GetCamera(std::string_view stateTypeName) const;
    template <class T>
    VirtualCamera* GetCamera() const;

    /// The lower-cased identifier the camera is at or moving to; empty before the first switch.
    const std::string& CurrentCameraId() const { return _currentCameraId; }
    bool IsTransitioning() const { return _transitionSequence.IsActive(); }

    /// A game state's pose identifier: its type name with every "State" removed ("ShopState" is "Shop").
    static std::string IdentifierOf(std::string stateTypeName);
    static std::string LowerCase(std::string_view text);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override { Release(); }

private:
    void Release() {
        if (_instance == this) _instance = nullptr;
    }
    VirtualCamera* Find(const std::string& id) const;
    const Transition* Choose(const std::string& id) const;
    void Cut(VirtualCamera& target, std::string id, std::function<void()> onComplete);
    void Move(VirtualCamera& target, std::string id, std::function<void()> onComplete);
    void AppendLeg(Sequence& sequence, VirtualCamera* from, VirtualCamera& to, float duration, ::Ease ease,
                   const Ref<Object>& midPoint);
    void SetCurrent(std::string id, VirtualCamera& target);

    static inline CameraManager* _instance = nullptr;

    std::map<std::string, Ref<VirtualCamera>> _virtualCameras;
    std::string _currentCameraId;
    Ref<VirtualCamera> _currentCamera;
    Sequence _transitionSequence;
    uint64_t _transitions = 0;  // names the latest sequence, so a stale completion leaves a newer one alone
};

template <class T>
VirtualCamera* CameraManager::GetCamera() const {
    return GetCamera(Types::Readable(typeid(T)));
}
