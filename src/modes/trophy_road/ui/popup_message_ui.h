#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class LocalizedLabel;
struct VariableString;

namespace TrophyRoad::UI {

/// The road's small message banner: it rises into place, stays to be read, runs an optional middle step (only while
/// the battle tab is still the selected tab) and fades out. A new message cuts the running one short.
class PopupMessageUI : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<LocalizedLabel> text;
    float animationTime = 0.5f;
    float messageReadTime = 1.f;

    void Show(const VariableString& message, std::function<void()> middleCallback = {});
    bool IsShowing() const;

private:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

    float _messagePosition = 0;
    Sequence _sequence;
};

}  // namespace TrophyRoad::UI
