#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/tween.h"

/// Runs every tween of the world, once a frame after `Update`, with scaled or unscaled time. Tweens made before the
/// pass advance in it; tweens made during it (by a callback) start in the next frame. Cores live in a pool and are
/// reused, so a steady frame allocates nothing.
class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();

    static TweenEngine& Instance();

    TweenCore& Create();
    /// Makes cores up front until the pool holds `cores`, so that play never grows it.
    void Reserve(size_t cores);
    Sequence NewSequence();
    Tween HandleOf(TweenCore& core) const { return Tween(&core); }

    void Update(float delta, float unscaledDelta);
    void Kill(TweenCore& core);
    void Complete(TweenCore& core);
    /// Kills (or completes) every tween whose key is `key`, as `Tweens::Kill` does; returns how many.
    int KillAll(const void* key, bool complete);
    bool IsTweening(const void* key) const;
    size_t ActiveCount() const;

    /// Takes a tween out of the running list because a sequence now drives it.
    void Adopt(TweenCore& child, TweenCore& sequence);

private:
    void Advance(TweenCore& core, float delta);
    void Apply(TweenCore& core, float progress);
    void ApplyValue(TweenCore& core, float eased);
    void AdvanceItems(TweenCore& sequence, float time);
    void ReadStart(TweenCore& core);
    void FinishLoop(TweenCore& core);
    void Rewind(TweenCore& core);
    void Free(TweenCore& core);
    void Collect();

    std::vector<std::unique_ptr<TweenCore>> _pool;
    std::vector<TweenCore*> _free;
    std::vector<TweenCore*> _running;
    std::vector<TweenCore*> _added;
    bool _updating = false;
};
