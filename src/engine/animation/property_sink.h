#pragma once

#include <string_view>

/// Where animation lands: an animator or clip writes each animated property through this, by the path of the
/// target object below the animated one ("" for itself, "Lid/Hinge" below it) and the property's name
/// ("localPosition.y", "localEulerAngles.x", "localScale", "alpha", "blend"). The owner maps these onto transforms,
/// groups and materials; a path or property it does not know is its to ignore. Called only from inside an update.
class PropertySink {
public:
    virtual ~PropertySink() = default;
    virtual void SetFloat(std::string_view targetPath, std::string_view property, float value) = 0;
};

/// Hears the named events of clips as the playhead passes them. The listener may play another state or change
/// parameters on the animator that raised the event; events still due in that update are then dropped.
class AnimationEventSink {
public:
    virtual ~AnimationEventSink() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};
