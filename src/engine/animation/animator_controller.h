#pragma once

// The authored state machine of an animator, as plain data that authored files fill field by field; the
// `Animator` resolves its names once and plays it.

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

enum class AnimatorParameterType { Float, Bool };

/// A value the game sets on an animator by name: a float that may drive a state's time, or a bool that states
/// switch on.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.f;  // a bool is true when not 0
};

/// A state plays one clip. With `timeParameter` set, the clip does not run by itself: its normalised time is that
/// parameter's value, so the game scrubs it (a tear that follows the finger). Otherwise it runs at `speed` times
/// the animator's speed.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1.f;
    std::string timeParameter;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;  // for Greater and Less
};

/// Switches from one state (any state when `from` is empty) to another, at once, when every condition holds and,
/// with `hasExitTime`, once the state's normalised time has reached `exitTime`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
};

/// The authored animation of one object: its clips, states, parameters and transitions, and the state it starts
/// in (none when empty). States and parameters refer to each other by name; one controller serves any number of
/// animators.
struct AnimatorController {
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
};
