#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "platform/log.h"

/// A small machine of states over a context of type T (the card battle drives its phases with one). States are
/// registered one per type; switching runs the old state's `Exit`, then the new one's `Enter`, and remembers the old
/// one as `LastState`, also when the new state is the current one. Misuse (a type registered twice, an unknown type,
/// an override that does not inherit) is logged and the call does nothing. The machine owns its states; one
/// replaced by `OverrideState` lives on as long as the machine, so a current or last state never dangles.
template <class T>
class StateMachine {
public:
    class State {
    public:
        State() = default;
        explicit State(StateMachine& machine) : _machine(&machine) {}
        virtual ~State() = default;

        void Init(StateMachine& machine) { _machine = &machine; }
        StateMachine* Machine() const { return _machine; }
        T& Ctx() const { return _machine->Ctx(); }

        virtual void Enter() = 0;
        virtual void Update() = 0;
        virtual void Exit() = 0;

        /// The class name with every "State" taken out.
        virtual std::string ToString() const {
            std::string name = Types::Readable(typeid(*this));
            for (size_t at = name.find("State"); at != std::string::npos; at = name.find("State", at))
                name.erase(at, 5);
            return name;
        }

    private:
        StateMachine* _machine = nullptr;
    };

    explicit StateMachine(T& ctx) : _ctx(&ctx) {}

    T& Ctx() const { return *_ctx; }

    State* CurrentState() const { return _currentState; }
    State* LastState() const { return _lastState; }

    /// The switch itself; `SetState` comes here.
    void SetCurrentState(State* state) {
        _lastState = _currentState;
        if (_currentState) _currentState->Exit();
        _currentState = state;
        if (_currentState) _currentState->Enter();
    }

    template <class S>
    void AddState() {
        Register(typeid(S), Make<S>());
    }

    void AddState(std::unique_ptr<State> state) {
        if (!state) return;
        State* added = state.get();
        if (Register(typeid(*added), std::move(state))) added->Init(*this);
    }

    template <class S>
    void SetState() {
        SetState(typeid(S));
    }

    void SetState(const std::type_info& type) {
        if (State* state = Find(type, "State machine doesn't contains state of type {}")) SetCurrentState(state);
    }

    template <class S>
    S* GetState() const {
        return static_cast<S*>(GetState(typeid(S)));
    }

    State* GetState(const std::type_info& type) const {
        return Find(type, "State machine doesn't contains state of type {}");
    }

    template <class S>
    bool HasState() const {
        return _states.contains(std::type_index(typeid(S)));
    }

    /// Replaces the state registered under `Base` with a new `Override`, which must be a proper subclass of it. The
    /// current state stays current until the next switch.
    template <class Base, class Override>
    void OverrideState() {
        if constexpr (!std::is_base_of_v<Base, Override> || std::is_same_v<Base, Override>) {
            Log::Error("State {} is not inherited from the type {}", Types::Readable(typeid(Override)),
                       Types::Readable(typeid(Base)));
        } else {
            Replace(typeid(Base), Make<Override>());
        }
    }

    /// Replaces the state registered under `Base` with `state`, which keeps the machine it was made with.
    template <class Base>
    void OverrideState(std::unique_ptr<State> state) {
        if (!state) return;
        if (!dynamic_cast<Base*>(state.get())) {
            Log::Error("State {} is not inherited from the type {}", Types::Readable(typeid(*state)),
                       Types::Readable(typeid(Base)));
            return;
        }
        Replace(typeid(Base), std::move(state));
    }

    /// The component of that type on the context's object, looked up once: a miss is remembered too.
    template <class C>
        requires std::derived_from<T, Component>
    C* GetComponent() {
        const std::type_index type(typeid(C));
        if (const auto found = _cachedComponents.find(type); found != _cachedComponents.end())
            return static_cast<C*>(found->second);
        C* component = _ctx->GetObject().template Get<C>();
        _cachedComponents.emplace(type, component);
        return component;
    }

    void Update() {
        if (_currentState) _currentState->Update();
    }

private:
    template <class S>
    std::unique_ptr<State> Make() {
        if constexpr (std::is_constructible_v<S, StateMachine&>) {
            return std::make_unique<S>(*this);
        } else {
            auto state = std::make_unique<S>();
            state->Init(*this);
            return state;
        }
    }

    bool Register(const std::type_info& type, std::unique_ptr<State> state) {
        if (_states.contains(std::type_index(type))) {
            Log::Warning("State machine already contains state of type {}", Types::Readable(type));
            return false;
        }
        _states.emplace(std::type_index(type), std::move(state));
        return true;
    }

    void Replace(const std::type_info& base, std::unique_ptr<State> state) {
        const auto found = _states.find(std::type_index(base));
        if (found == _states.end()) {
            Log::Warning("State machine doesn't contain state of type {}", Types::Readable(base));
            return;
        }
        _replaced.push_back(std::exchange(found->second, std::move(state)));
    }

    State* Find(const std::type_info& type, fmt::format_string<std::string> missing) const {
        const auto found = _states.find(std::type_index(type));
        if (found != _states.end()) return found->second.get();
        Log::Warning(missing, Types::Readable(type));
        return nullptr;
    }

    T* _ctx;
    State* _currentState = nullptr;
    State* _lastState = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<State>> _states;
    std::vector<std::unique_ptr<State>> _replaced;
    std::unordered_map<std::type_index, void*> _cachedComponents;
};
