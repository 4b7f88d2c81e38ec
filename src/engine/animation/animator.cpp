/*
 * Turns the controller's names into indices and pointers once, then runs its state machine on
 * those. An update moves the normalised time, writes the pose, raises the events passed and only
 * then looks for a transition; when the state has changed, the pose is written again, so the new
 * state shows in the same update. Time is counted in passes of the clip and stays unwrapped for
 * loops, which lets exit times tell one pass from the next. Each state change adds to a counter,
 * by which an update notices that a listener has stepped in.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/property_sink.h"

namespace {

// However long a step, an update raises the events of at most this many passes of a looping clip, so the first
// frame after a long stall cannot hang the game.
constexpr int MaxPassesPerUpdate = 1000;

// The first of several equal names wins; -1 means none.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

[[noreturn]] void Fail(std::string message) { throw std::invalid_argument(std::move(message)); }

}  // namespace

// The order matters: `Resolve` reads the controller, and `Rebind` enters a state that `Resolve`
// must have stored.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {
    if (!_controller) Fail("An animator needs a controller");
    Resolve();
    Rebind();
}

// States keep the controller's order, so one index serves both `authored.states` and `_states`.
// The stored pointers lead into the controller, which `_controller` keeps alive.
void Animator::Resolve() {
    const auto& authored = *_controller;
    const auto parameter = [&](const std::string& name, std::string_view user) {
        const int index = IndexOf(authored.parameters, name);
        if (index < 0) Fail(fmt::format("{} uses the missing animator parameter '{}'", user, name));
        return index;
    };
    for (const auto& state : authored.states) {
        const int clip = IndexOf(authored.clips, state.clip);
        if (clip < 0) Fail(fmt::format("Animator state '{}' plays the missing clip '{}'", state.name, state.clip));
        const auto& played = authored.clips[static_cast<size_t>(clip)];
        // Written as a negation so that NaN fails too; playing divides by the length.
        if (!(played.length > 0.f)) Fail(fmt::format("Clip '{}' has a length of {}", played.name, played.length));
        const int time = state.timeParameter.empty() ? -1 : parameter(state.timeParameter, "State " + state.name);
        _states.push_back({&state, &played, time, {}});
        auto& events = _states.back().events;
        for (const auto& event : played.events) events.push_back(&event);
        // Events of the same time keep their authored order, and the clip's events lie in one array.
        std::ranges::sort(events, [](auto* a, auto* b) { return a->time != b->time ? a->time < b->time : a < b; });
    }
    for (const auto& transition : authored.transitions) {
        const auto state = [&](const std::string& name) {
            const int index = IndexOf(authored.states, name);
            if (index < 0) Fail(fmt::format("An animator transition names the missing state '{}'", name));
            return index;
        };
        // `Holds` would be true at once for such a transition, which would then fire unasked.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            Fail(fmt::format("The transition to '{}' has neither a condition nor an exit time", transition.to));
        }
        // All conditions share one array, and a transition keeps its slice: after a first
        // transition with two conditions, the next one starts at 2.
        _transitions.push_back({transition.from.empty() ? -1 : state(transition.from), state(transition.to),
                                static_cast<int>(_conditions.size()), static_cast<int>(transition.conditions.size()),
                                transition.hasExitTime, transition.exitTime});
        for (const auto& condition : transition.conditions) {
            _conditions.push_back(
                {parameter(condition.parameter, "A transition"), condition.mode, condition.threshold});
        }
    }
    if (!authored.defaultState.empty() && IndexOf(authored.states, authored.defaultState) < 0) {
        Fail(fmt::format("The default animator state '{}' is missing", authored.defaultState));
    }
}

int Animator::StateId(std::string_view name) const {
    const int index = IndexOf(_controller->states, name);
    if (index < 0) Fail(fmt::format("No animator state '{}'", name));
    return index;
}

int Animator::ParameterId(std::string_view name) const {
    const int index = IndexOf(_controller->parameters, name);
    if (index < 0) Fail(fmt::format("No animator parameter '{}'", name));
    return index;
}

void Animator::Play(int state, float normalizedTime) {
    if (state < 0 || state >= static_cast<int>(_states.size())) Fail(fmt::format("No animator state {}", state));
    Enter(state, normalizedTime);
}

void Animator::Rebind() {
    _parameters.clear();
    for (const auto& parameter : _controller->parameters) _parameters.push_back(parameter.defaultValue);
    const auto& initial = _controller->defaultState;
    if (initial.empty()) {
        _state = -1;
        _time = 0.f;
        // Counted like an entry, so an update whose listener rebinds raises no further events and
        // follows no transition.
        ++_plays;
    } else {
        Enter(StateId(initial), 0.f);
    }
}

void Animator::SetFloat(int parameter, float value) { _parameters.at(static_cast<size_t>(parameter)) = value; }

float Animator::GetFloat(int parameter) const { return _parameters.at(static_cast<size_t>(parameter)); }

std::string_view Animator::CurrentState() const { return _state < 0 ? std::string_view() : Current().authored->name; }

bool Animator::IsPlaying() const {
    if (_state < 0) return false;
    const auto& state = Current();
    if (state.clip->loop || state.timeParameter >= 0) return true;
    // The product gives the direction: speeds of 1 and -2 play backwards, which ends at 0. A speed
    // of 0 counts as forwards.
    return _speed * state.authored->speed < 0.f ? _time > 0.f : _time < 1.f;
}

void Animator::Enter(int state, float normalizedTime) {
    _state = state;
    _time = Current().clip->loop ? normalizedTime : std::clamp(normalizedTime, 0.f, 1.f);
    _justEntered = true;
    ++_plays;
}

void Animator::Update(float deltaSeconds, PropertySink& sink, AnimationEventSink* events) {
    if (_state < 0) return;
    const auto plays = _plays;
    const float from = _time;
    // Cleared before the listeners run: a state that one of them plays sets the flag again for the
    // next update.
    const bool fromEntry = std::exchange(_justEntered, false);
    _time = NextTime(deltaSeconds);
    Sample(sink);
    if (events) RaiseEvents(from, _time, fromEntry, *events);
    // A listener that played a state has the last word; otherwise the state may move on.
    if (_plays != plays || FollowTransition()) Sample(sink);
}

// A clip of 2 seconds at speed 1 moves by 0.25 in half a second. A state with a time parameter
// ignores both the step and the speeds.
float Animator::NextTime(float deltaSeconds) const {
    const auto& state = Current();
    const float time = state.timeParameter >= 0
                           ? _parameters[static_cast<size_t>(state.timeParameter)]
                           : _time + deltaSeconds * _speed * state.authored->speed / state.clip->length;
    return state.clip->loop ? time : std::clamp(time, 0.f, 1.f);
}

void Animator::Sample(PropertySink& sink) const {
    if (_state < 0) return;
    const auto& clip = *Current().clip;
    // Floor also wraps times before 0: -0.25 becomes 0.75. A loop at exactly 1 shows its start,
    // not its end.
    const float pass = clip.loop ? _time - std::floor(_time) : std::clamp(_time, 0.f, 1.f);
    clip.Sample(pass * clip.length, sink);
}

// Raises the events between two normalised times, in the order the playhead meets them; the time it started from
// counts only when the state was just entered there. Returns false when a listener changed the state.
bool Animator::RaiseEvents(float from, float to, bool fromEntry, AnimationEventSink& sink) {
    const auto& state = Current();
    if (state.events.empty() || (from == to && !fromEntry)) return true;
    const bool forward = to >= from;
    int first = 0, last = 0;
    if (state.clip->loop) {
        first = static_cast<int>(std::floor(std::min(from, to))) - 1;  // an event at the very end of the pass before
        last = static_cast<int>(std::floor(std::max(from, to)));
        if (last - first > MaxPassesPerUpdate) {
            // The passes nearest the new time are kept: from 0 to 5000, `first` rises from -1 to
            // 4000 and the earlier passes raise nothing.
            if (forward)
                first = last - MaxPassesPerUpdate;
            else
                last = first + MaxPassesPerUpdate;
        }
    }
    // The pass the entry time lies in: entering a loop at 0 does not also finish the pass before it.
    const int entryPass = !state.clip->loop ? 0 : static_cast<int>(forward ? std::floor(from) : std::ceil(from) - 1.f);
    const auto plays = _plays;
    for (int i = 0; i <= last - first; ++i) {
        const int pass = forward ? first + i : last - i;
        const float length = state.clip->length;
        const auto raise = [&](const AnimationEvent* event) {
            const float at = static_cast<float>(pass) + event->time / length;
            // Entered at 1 and running forwards, `entryPass` is 1, so the start event of pass 1
            // counts but the end event of pass 0, also at 1, does not. Backwards it is ceil(1) - 1
            // = 0, and the end event counts instead.
            const bool atEntry = fromEntry && at == from && pass == entryPass;
            // The start is left out and the end included, so an event at 0.5 is raised by the
            // update that stops there and not again by the next.
            const bool started = atEntry || (forward ? at > from : at < from);
            const bool reached = forward ? at <= to : at >= to;
            if (started && reached) sink.OnAnimationEvent(event->name);
            return _plays == plays;
        };
        if (forward) {
            for (const auto* event : state.events)
                if (!raise(event)) return false;
        } else {
            for (auto it = state.events.rbegin(); it != state.events.rend(); ++it)
                if (!raise(*it)) return false;
        }
    }
    return true;
}

// The first transition that holds wins, in the controller's order, and an update follows at most
// one. One from any state skips its own target, which it would otherwise restart on every update
// while it holds.
bool Animator::FollowTransition() {
    for (const auto& transition : _transitions) {
        const bool leaves = transition.from == _state || (transition.from < 0 && transition.to != _state);
        if (leaves && Holds(transition)) {
            Enter(transition.to, 0.f);
            return true;
        }
    }
    return false;
}

bool Animator::Holds(const Transition& transition) const {
    // Compared with the unwrapped time: an exit time of 2.5 lets a loop go from halfway through
    // its third pass onwards.
    if (transition.hasExitTime && _time < transition.exitTime) return false;
    for (int i = 0; i < transition.conditionCount; ++i) {
        const auto& condition = _conditions[static_cast<size_t>(transition.firstCondition + i)];
        const float value = _parameters[static_cast<size_t>(condition.parameter)];
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                if (value == 0.f) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (value != 0.f) return false;
                break;
            case AnimatorConditionMode::Greater:
                // Strict, so a value at the threshold does not hold; negated so that NaN fails as
                // well.
                if (!(value > condition.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < condition.threshold)) return false;
                break;
        }
    }
    return true;
}
