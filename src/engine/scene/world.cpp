/*
 * Drives the game frame by frame and decides when components wake, start, update and go. A new
 * component is woken, queued for Start, and only then enlisted for the per-frame callbacks it
 * wants. Destruction is likewise queued: objects and components are marked first and freed in
 * RunDestruction, so code running earlier in the frame does not lose them midway. Queues hold weak
 * handles or lifetime ids because a callback may remove what is still waiting.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/archive.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tween_engine.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

World* current = nullptr;

// A long stall (a breakpoint, a slow load) must not turn into a burst of catch-up steps.
constexpr float MaxDeltaTime = 1.f / 3.f;
constexpr int KeptSceneIndex = -1;

}  // namespace

World::World(Clock& clock)
    : _clock(clock),
      _tweens(std::make_unique<TweenEngine>()),
      _keptScene(std::make_unique<Scene>("Kept", KeptSceneIndex)) {
    // A throw here skips the destructor, so `current` and Time stay with the World that already
    // exists.
    if (current) throw std::logic_error("Only one World may exist at a time");
    current = this;
    Time::_clock = &clock;
    Time::_delta = Time::_unscaledDelta = 0;
    Time::_now = Time::_realNow = 0;
    Time::_scale = 1;
    Time::_frames = 0;
    Time::_inFixedStep = false;
    // An empty scene stands in until the first load, so ActiveScene has something to return.
    _scene = std::make_unique<Scene>("Untitled", 0);
}

World::~World() {
    // Everything goes as a scene unload would: each component hears OnDisable and OnDestroy, so no registry keeps a
    // pointer to it. Components may still reach the world while they go.
    for (Scene* scene : {_scene.get(), _keptScene.get()})
        for (const auto& root : scene->Roots()) Destroying(*root);
    Log::Guarded("the world's last destruction", [this] { RunDestruction(); });
    _scene.reset();
    _keptScene.reset();
    // The tween engine outlives both scenes, and `current` is cleared last, so Current still works
    // in destructors run above.
    _tweens.reset();
    Time::_clock = nullptr;
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("No World exists");
    return *current;
}

bool World::Exists() { return current != nullptr; }

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    _sceneBuilders[buildIndex] = {std::move(name), std::move(build)};
}

// An unknown index throws here, at the caller, and not later at the end of the frame. A second
// request in the same frame replaces the first.
void World::LoadScene(int buildIndex) {
    if (!_sceneBuilders.contains(buildIndex))
        throw std::out_of_range("No scene has build index " + std::to_string(buildIndex));
    _pendingScene = buildIndex;
    if (Time::FrameCount() == 0) SwitchScene();
}

Scene& World::ActiveScene() { return *_scene; }

void World::KeepAcrossScenes(Object& root) {
    if (root.Parent()) throw std::logic_error("Only a root object can be kept across scenes: '" + root.name + "'");
    if (&root.GetScene() == _keptScene.get()) return;
    // Only ownership moves; the object keeps its address and its lifetime id, so handles to it
    // stay valid.
    _keptScene->Adopt(root.GetScene().Release(root));
}

void World::SwitchScene() {
    // Cleared before anything else runs, so a LoadScene called from OnDestroy during a frame is
    // kept as a new request.
    const int index = std::exchange(_pendingScene, -1);
    for (const auto& root : _scene->Roots()) Destroying(*root);
    // The old scene's objects are gone before the new build starts, so the two never mix.
    RunDestruction();
    const auto& [name, build] = _sceneBuilders.at(index);
    _scene = std::make_unique<Scene>(name, index);
    ++_scenesLoaded;
    Log::Info("Scene {} '{}' loading", index, name);
    Build([&] { build(*_scene); });
}

// Builds can nest: only the outermost one wakes the gathered components. The depth is restored on
// an exception too, or later components would never wake.
void World::Build(const std::function<void()>& build) {
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        --_buildDepth;
        throw;
    }
    if (--_buildDepth == 0) Wake(std::exchange(_unwoken, {}));
}

void World::Attached(Component& component) {
    // The creation number breaks ties between components of equal execution order, which keeps the
    // callback order repeatable.
    component._creation = ++_creations;
    if (_buildDepth > 0)
        _unwoken.push_back(&component);
    else
        Wake({&component});
}

// Runs in two passes, so every Awake of the batch comes before the OnEnable calls made below.
// Orders 0, -10 and 0 with creation numbers 5, 7 and 3 wake as 7, 3, 5.
void World::Wake(std::vector<Component*> components) {
    std::ranges::sort(components, {}, [](const Component* c) { return std::pair(c->_executionOrder, c->_creation); });
    std::vector<Ref<Component>> woken;
    woken.reserve(components.size());
    for (Component* component : components) woken.emplace_back(component);
    for (const Ref<Component>& component : woken) {
        // An earlier Awake may have destroyed this one. It then never counts as awake, and so
        // hears no OnDestroy either.
        if (!component || component->_destroying) continue;
        component->_awake = true;
        Log::Guarded("Awake", [&] { component->Awake(); });
    }
    // The check of `_running` skips a component that was already enabled during the first pass.
    for (const Ref<Component>& component : woken)
        if (component && component->IsActiveAndEnabled() && !component->_running) ActiveChanged(*component, true);
}

// Disabling does not touch the per-frame lists: RunList skips the entry and drops it after its
// next pass. A component enabled for the first time waits for Start before it is enlisted.
void World::ActiveChanged(Component& component, bool nowRunning) {
    component._running = nowRunning;
    if (nowRunning) {
        Log::Guarded("OnEnable", [&] { component.OnEnable(); });
        if (!component._started)
            _pendingStarts.emplace_back(&component);
        else
            Enlist(component);
    } else {
        Log::Guarded("OnDisable", [&] { component.OnDisable(); });
    }
}

// The lists map to bits 1, 2 and 4, so one byte can record several of them.
uint8_t World::Bit(List which) { return static_cast<uint8_t>(1u << which); }

bool World::Wants(const Component& component, List which) {
    return component._running && !(component._skips & Bit(which));
}

void World::Enlist(Component& component) {
    for (List which : {FixedList, UpdateList, LateList}) {
        // The listed bit covers both waiting to join and being on the list, so a component
        // switched off and on between passes keeps its one entry.
        if ((component._listed & Bit(which)) || !Wants(component, which)) continue;
        component._listed |= Bit(which);
        _joining[which].push_back({&component, component.Id(), component._executionOrder, component._creation});
    }
}

void World::RunStarts() {
    while (!_pendingStarts.empty()) {
        // Each batch is taken out before it runs, since a Start may enable others and add to the
        // queue; the outer loop then starts those in the same frame.
        for (const Ref<Component>& component : std::exchange(_pendingStarts, {})) {
            // One disabled before its Start is dropped here; enabling it again queues it again.
            // The `_started` check covers a component queued twice.
            if (!component || component->_started || !component->_running) continue;
            component->_started = true;
            Log::Guarded("Start", [&] { component->Start(); });
            // Start may have destroyed or disabled its own component.
            if (component && component->_running) Enlist(*component);
        }
    }
}

void World::Join(List which) {
    // Compares the copies held in the entries, never the components, because a listed component
    // may be gone already.
    const auto before = [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.creation < b.creation;
    };
    std::vector<Entry>& list = _lists[which];
    for (const Entry& entry : _joining[which])
        if (entry.id.IsAlive()) list.insert(std::ranges::upper_bound(list, entry, before), entry);
    _joining[which].clear();
}

// A template, so the callback is called directly rather than through a pointer for each of thousands of entries.
template <class Call>
void World::RunList(List which, Call call) {
    // Components enlisted since the last pass join first, so one started this frame also updates this frame.
    if (!_joining[which].empty()) Join(which);
    std::vector<Entry>& list = _lists[which];
    bool stale = false;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // By index and by value: a callback may enlist others and grow the list.
        const Entry entry = list[i];
        // The id must be checked first: once the owner is gone, the entry's pointer dangles.
        if (!entry.id.IsAlive() || !Wants(*entry.component, which)) {
            stale = true;
            continue;
        }
        try {
            call(*entry.component);
        } catch (...) {
            // One failing callback is logged and the rest of the list still runs.
            Log::CurrentException(Types::Readable(typeid(*entry.component)));
        }
    }
    if (!stale) return;
    // Removal waits until the pass is over, so no index shifts during it. Clearing the bit lets
    // Enlist add the component again later.
    std::erase_if(list, [which](const Entry& entry) {
        if (!entry.id.IsAlive()) return true;
        if (Wants(*entry.component, which)) return false;
        entry.component->_listed &= ~Bit(which);
        return true;
    });
}

void World::RunFrame() {
    AdvanceTime();
    RunPosted();
    OnInput.Raise();
    // Starts come before all updates. A component first enabled later in the frame gets its Start,
    // and its first update, in the next one.
    RunStarts();
    RunFixedSteps();
    RunList(UpdateList, [](Component& component) { component.Update(); });
    _tweens->Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    _routines.Step();
    RunList(LateList, [](Component& component) { component.LateUpdate(); });
    OnDraw.Raise();
    _routines.StepEndOfFrame();
    RunDestruction();
    if (_pendingScene >= 0) SwitchScene();
}

void World::AdvanceTime() {
    // The cap applies to real time as well: a 2 s stall at scale 0.5 adds 1/3 s to real time and
    // 1/6 s to game time.
    const float real = std::min(_clock.Tick(), MaxDeltaTime);
    ++Time::_frames;
    Time::_unscaledDelta = real;
    Time::_delta = real * Time::_scale;
    Time::_realNow += real;
    Time::_now += Time::_delta;
}

// Leftover time carries over: with 0.02 s steps, a 0.05 s frame runs two and keeps 0.01, so the
// next such frame runs three. A time scale of 0 adds nothing.
void World::RunFixedSteps() {
    _fixedAccumulator += Time::_delta;
    // Float steps of a 60 Hz clock would otherwise drift below a whole step now and then.
    constexpr double Epsilon = 1e-9;
    while (_fixedAccumulator + Epsilon >= Time::FixedDeltaTime()) {
        _fixedAccumulator -= Time::FixedDeltaTime();
        Time::_inFixedStep = true;
        RunList(FixedList, [](Component& component) { component.FixedUpdate(); });
        OnFixedStep.Raise();
        Time::_inFixedStep = false;
    }
}

void World::Post(std::function<void()> work) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(work));
}

void World::RunPosted() {
    {
        std::lock_guard lock(_postedMutex);
        // The lock is held only for the swap. Work may therefore call Post itself without
        // deadlock, and what it posts runs in the next frame.
        std::swap(_posted, _postedRunning);
    }
    for (auto& work : _postedRunning) Log::Guarded("posted work", work);
    _postedRunning.clear();
}

// Only marks and queues; the flag keeps an object from being queued twice.
void World::Destroying(Object& object) {
    if (object._destroying) return;
    object._destroying = true;
    _doomedObjects.emplace_back(&object);
}

void World::Destroying(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    _doomedComponents.emplace_back(&component);
}

void World::RunDestruction() {
    // Repeats until both queues are empty, because OnDisable and OnDestroy may doom more.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (!doomed) continue;
            Component& component = *doomed;
            Object& owner = component.GetObject();
            // Routines stop before the callbacks and before the memory goes, so none resumes on a
            // dead component.
            _routines.StopAllOf(component);
            if (component._running) ActiveChanged(component, false);
            if (component._awake) Log::Guarded("OnDestroy", [&] { component.OnDestroy(); });
            // This frees the component, so the reference must not be used after it.
            std::erase_if(owner._components, [&](const auto& held) { return held.get() == &component; });
        }
        for (const Ref<Object>& doomed : std::exchange(_doomedObjects, {}))
            if (doomed) DestroyNow(*doomed);
    }
}

void World::DestroyNow(Object& object) {
    // Everything below goes too: each component hears OnDisable, then OnDestroy, before any memory goes.
    const std::function<void(Object&)> farewell = [&](Object& node) {
        node._destroying = true;
        // By index with the size read each time, since a callback may add components and move the
        // array.
        for (size_t i = 0; i < node._components.size(); ++i) {
            Component& component = *node._components[i];
            component._destroying = true;
            _routines.StopAllOf(component);
            if (component._running) ActiveChanged(component, false);
            if (component._awake) Log::Guarded("OnDestroy", [&] { component.OnDestroy(); });
        }
        for (size_t i = 0; i < node._children.size(); ++i) farewell(*node._children[i]);
    };
    farewell(object);
    // Detach hands over ownership, so the reset frees the whole subtree after all its farewells.
    std::unique_ptr<Object> released = object.Detach();
    released.reset();
}

// Walks both scenes' trees on each call and still counts doomed objects until they are freed.
size_t World::ObjectCount() const {
    const std::function<size_t(const Object&)> count = [&](const Object& object) {
        size_t total = 1;
        for (const auto& child : object.Children()) total += count(*child);
        return total;
    };
    size_t total = 0;
    for (const Scene* scene : {_scene.get(), _keptScene.get()})
        for (const auto& root : scene->Roots()) total += count(*root);
    return total;
}
