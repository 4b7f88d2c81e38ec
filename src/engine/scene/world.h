#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/events/event.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

class Clock;
class Component;
class Object;
class TweenEngine;

/// The running game: its scenes, the components' callbacks, routines and tweens, and time. There is one at a time
/// (`Current`); tests make their own.
///
/// A frame (`RunFrame`): posted main-thread work; input and UI (`OnInput`); pending `Start`s; fixed steps of 0.02 s
/// (`FixedUpdate`, then `OnFixedStep`); `Update`; tweens; routines; `LateUpdate`; then `OnDraw` (layout and
/// drawing, which the logic never depends on); end-of-frame waits; destruction. With a given clock and the same
/// input, a run repeats exactly.
class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit World(Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Scenes are loaded by build index; each is built by the function registered for it.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
    /// Replaces the active scene at the end of this frame (or at once before the first frame). Objects kept with
    /// `KeepAcrossScenes` stay.
    void LoadScene(int buildIndex);
    Scene& ActiveScene();
    void KeepAcrossScenes(Object& root);

    /// Runs `build` as one build: components added inside it wake together, in execution order, when it ends.
    void Build(const std::function<void()>& build);
    bool IsBuilding() const { return _buildDepth > 0; }

    void RunFrame();
    /// Runs a function on the main thread at the start of the next frame; callable from any thread.
    void Post(std::function<void()> work);

    RoutineScheduler& Routines() { return _routines; }
    TweenEngine& Tweens() { return *_tweens; }

    Event<> OnInput;
    Event<> OnFixedStep;
    Event<> OnDraw;
    Event<> OnQuitRequested;
    /// The app gained (true) or lost focus.
    Event<bool> OnFocusChanged;

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }
    size_t ObjectCount() const;
    /// How many scenes have been loaded so far: a frame that loads one is loading, not play.
    int ScenesLoaded() const { return _scenesLoaded; }

    // Bookkeeping the objects and components call.
    void Attached(Component& component);
    void ActiveChanged(Component& component, bool nowRunning);
    void Destroying(Object& object);
    void Destroying(Component& component);

private:
    // The three per-frame callbacks, each with its list of components that want it.
    enum List : uint8_t { FixedList, UpdateList, LateList, ListCount };

    struct Entry {
        Component* component;
        LifetimeId id;
        int order;
        uint64_t creation;
    };

    void AdvanceTime();
    void RunPosted();
    void RunStarts();
    void RunFixedSteps();
    template <class Call>
    void RunList(List which, Call call);
    void Join(List which);
    void Wake(std::vector<Component*> components);
    void Enlist(Component& component);
    void RunDestruction();
    void DestroyNow(Object& object);
    void SwitchScene();
    static bool Wants(const Component& component, List which);
    static uint8_t Bit(List which);

    Clock& _clock;
    RoutineScheduler _routines;
    std::unique_ptr<TweenEngine> _tweens;
    std::map<int, std::pair<std::string, SceneBuilder>> _sceneBuilders;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<Scene> _keptScene;
    int _pendingScene = -1;
    int _scenesLoaded = 0;

    int _buildDepth = 0;
    std::vector<Component*> _unwoken;
    std::vector<Ref<Component>> _pendingStarts;
    std::array<std::vector<Entry>, ListCount> _lists;
    std::array<std::vector<Entry>, ListCount> _joining;
    uint64_t _creations = 0;
    double _fixedAccumulator = 0;

    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted, _postedRunning;
    bool _quitting = false;
};
