#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class CanvasGroup;
class CardData;
class CardPreviewUI;
class Object;
class ScrollRect;

namespace UI::ProgressionMap {

class ProgressionMapPathUI;
class ProgressionMapSectionUI;

/// The progression map: a full-screen, scrollable overlay that shows the whole pack progression as a path, one
/// section per pack pool from the bottom up. Passed pools are complete, the current pool shows its hits found,
/// later pools are locked. It is rebuilt from the collection section on every `Show` and hit animation and saves
/// nothing. Hidden (alpha 0, touch passing through) until shown. One per scene.
class ProgressionMapUI : public Component {
public:
    static ProgressionMapUI* Instance() { return _instance; }

    Ref<ScrollRect> scrollRect;
    Ref<Button> backButton;
    Ref<ProgressionMapPathUI> path;
    Ref<CardPreviewUI> cardPreviewUI;

    void Show();
    void Hide();
    void Refresh();
    /// Scrolls so that `target` stands at 30% of the screen's height.
    void ScrollTo(const Object& target);
    /// The reveal of a new hit of the current pool: the map fades in, the path lights up to the hit's checkpoint
    /// and the card drops onto it. Empty when the pool's checkpoints are all found. Call it before the hit enters
    /// the collection.
    Sequence PlayHitFoundAnimation(CardData& hitCard);
    void BuildPath();

    static void RefreshLayoutGroupsImmediateAndRecursive(Object& root);
    ProgressionMapSectionUI* CurrentSection() const { return _currentSection.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::string CardKey(const std::string& pool, int index);
    static std::string MainKey(const std::string& pool) { return pool + "_main"; }
    float CanvasHeight() const;

    static inline ProgressionMapUI* _instance = nullptr;

    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _cardPreviewUICanvasGroup;
    Tween _fadeTween;
    std::vector<Ref<ProgressionMapSectionUI>> _sections;
    Ref<ProgressionMapSectionUI> _currentSection;
};

}  // namespace UI::ProgressionMap
