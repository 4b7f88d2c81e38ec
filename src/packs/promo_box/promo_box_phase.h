#pragma once

#include <functional>
#include <string>

class PromoBoxState;

/// One step of opening a promo box. The promo-box state makes a phase by its class name (so a saved name resumes
/// it), calls `OnEnter` when it becomes current, `Update` every frame while the promo-box state is the game state,
/// and `OnExit` when the next phase takes over; then the phase is dropped. Timed work runs on the state (`ctx`), so
/// it ends with the state's object.
class PromoBoxPhase {
public:
    explicit PromoBoxPhase(PromoBoxState& context) : ctx(context) {}
    virtual ~PromoBoxPhase() = default;
    PromoBoxPhase(const PromoBoxPhase&) = delete;
    PromoBoxPhase& operator=(const PromoBoxPhase&) = delete;

    /// The class name, as the save record stores it.
    virtual std::string Name() const = 0;
    virtual void OnEnter() {}
    virtual void Update() {}
    virtual void OnExit() {}

protected:
    /// Wraps delayed work so that it runs only while the phase that asked for it is still the running one.
    std::function<void()> WhileCurrent(std::function<void()> work) const;

    PromoBoxState& ctx;
};
