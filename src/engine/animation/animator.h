#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"

class AnimationEventSink;
class PropertySink;

/// Plays the states of one controller on one object. `Play` starts a state from a normalised time (0 its start,
/// 1 its end); each `Update` advances it, follows transitions, writes the pose through the sink and raises the
/// events the playhead passed: once per pass, in the order passed, across loops and however long the step. A
/// non-looping state holds its last pose. Names are resolved once, when the animator is made: a controller that
/// refers to a missing clip, state or parameter throws `std::invalid_argument` then, and so do `Play`, `StateId` and
/// `ParameterId` for a name the controller lacks. Updating allocates nothing.
class Animator {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    int StateId(std::string_view name) const;
    int ParameterId(std::string_view name) const;

    void Play(std::string_view state, float normalizedTime = 0.f) { Play(StateId(state), normalizedTime); }
    void Play(int state, float normalizedTime = 0.f);

    /// Parameters back to their defaults and the default state from its start, as when the animator was made.
    void Rebind();

    void SetFloat(int parameter, float value);
    void SetFloat(std::string_view parameter, float value) { SetFloat(ParameterId(parameter), value); }
    float GetFloat(int parameter) const;
    float GetFloat(std::string_view parameter) const { return GetFloat(ParameterId(parameter)); }
    void SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
    void SetBool(std::string_view parameter, bool value) { SetBool(ParameterId(parameter), value); }
    bool GetBool(int parameter) const { return GetFloat(parameter) != 0.f; }
    bool GetBool(std::string_view parameter) const { return GetBool(ParameterId(parameter)); }

    /// Multiplies the speed of every time-driven state; 0 pauses, negative plays backwards.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }

    void Update(float deltaSeconds, PropertySink& sink, AnimationEventSink* events = nullptr);

    /// The current state's name, empty before any state has been entered.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view name) const { return CurrentState() == name; }
    /// Passes through the current state's clip: 0.5 halfway through the first, 2.5 halfway through a loop's third.
    float NormalizedTime() const { return _time; }
    /// Whether the current state still moves: it loops, the game scrubs it, or it has not reached its end.
    bool IsPlaying() const;

    const AnimatorController& Controller() const { return *_controller; }

private:
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from, to;  // from -1: any state
        int firstCondition, conditionCount;
        bool hasExitTime;
        float exitTime;
    };
    struct State {
        const AnimatorState* authored;
        const AnimationClip* clip;
        int timeParameter;                          // -1: runs by itself
        std::vector<const AnimationEvent*> events;  // in time order
    };

    void Resolve();
    void Enter(int state, float normalizedTime);
    float NextTime(float deltaSeconds) const;
    void Sample(PropertySink& sink) const;
    bool RaiseEvents(float from, float to, bool fromEntry, AnimationEventSink& sink);
    bool FollowTransition();
    bool Holds(const Transition& transition) const;
    const State& Current() const { return _states.at(static_cast<size_t>(_state)); }

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Condition> _conditions;
    std::vector<float> _parameters;

    int _state = -1;
    float _time = 0.f;
    bool _justEntered = false;  // the next update raises events at the entry time too
    float _speed = 1.f;
    std::uint32_t _plays = 0;  // counts state changes, so an event listener's Play is noticed
};
