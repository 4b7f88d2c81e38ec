#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class ConnectionErrorUI;
class Label;
namespace Kit {
class ProgressBar;
}

/// The boot scene's controller: fills the loading bar as the connectivity probe and the card-art preload finish, and
/// loads the main scene once both have. A failure of either shows the connection-error panel instead. Each condition
/// weighs 0.45 of the bar; the last tenth is filled as the main scene starts loading.
class Bootstrapper : public Component {
public:
    enum class Condition { Connection, AssetsPreload };

    static constexpr int MainSceneIndex = 1;
    /// The scene loaded once booting is done: the main scene, unless a developer's tool asks for another.
    static inline int sceneAfterLoading = MainSceneIndex;

    Ref<ConnectionErrorUI> connectionErrorUI;
    Ref<Label> versionText;
    Ref<Kit::ProgressBar> progressBar;

    void SetProgress(Condition condition, float amount);
    void CheckConditions();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AnimateBar(float to);
    void PreloadProgress(float progress) { SetProgress(Condition::AssetsPreload, progress); }
    void PreloadFailed();

    std::vector<float> _conditions{0, 0};
    float _conditionProgressIncrement = 0.45f;
    float _shown = 0;
    Tween _bar;
    bool _loading = false;
};
