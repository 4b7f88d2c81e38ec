/*
 * Evaluates each curve at one time and hands the value to the sink.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/property_sink.h"

void AnimationClip::Sample(float seconds, PropertySink& sink) const {
    for (const auto& binding : curves)
        sink.SetFloat(binding.targetPath, binding.property, binding.curve.Evaluate(seconds));
}
