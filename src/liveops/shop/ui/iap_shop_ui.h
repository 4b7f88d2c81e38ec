#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/tab_bar/tab_ui.h"

class Button;
class Canvas;
class Image;
class LocalizedLabel;
class Object;
class ScrollRect;

namespace IAPSystem::UI {

class IAPSectionButton;

/// The home screen's Shop tab: a vertical scroll of four sections, each with its button in a row that follows the
/// scroll, and the feedback popup that every shop action speaks through. The first opening snaps to `startTab`;
/// later openings keep the scroll. The static operations do nothing while there is no screen. The feedback popup
/// runs one sequence at a time: each show or hide replaces the one running.
class IAPShopUI : public TabBarTool::TabUI {
public:
    enum class Section { Special = 0, Gems = 1, Offers = 2, Packs = 3 };

    /// The screen opened; every shop button and pool group refreshes.
    static inline Event<> OnShow;

    Section startTab = Section::Special;
    float feedbackShowHideTime = 0.2f;
    float feedbackWaitTime = 1.2f;
    /// Snapping lines a section up with it, and the section nearest it is the current one.
    Ref<Object> showTrans;
    Ref<Canvas> canvas;
    Ref<LocalizedLabel> feedbackTxt;
    Ref<Image> feedbackBackgroundImg;
    Ref<Object> feedbackPopupTrans;
    LocalizedString rvNotSeenLStr;
    Ref<ScrollRect> scrollRect;
    Ref<Object> content;
    std::vector<Ref<IAPSectionButton>> buttons;
    std::vector<std::pair<Section, Ref<Object>>> sections;

    ~IAPShopUI() override;

    TabBarTool::Tab GetTab() const override { return TabBarTool::Tab::Shop; }
    void Open() override;
    void Close() override;
    bool IsOpen() const;

    /// Highlights the section's button and snaps the scroll to it; nothing for a section without a rectangle.
    static void OpenTab(Section section);
    /// A negative `autocloseTime` keeps the popup up until a hide.
    static void ShowFeedback(const LocalizedString& message, float autocloseTime);
    /// Shows `text` when given at full size, hides after `feedbackWaitTime` unless `instantly`, then runs the action.
    static void HideFeedback(std::optional<LocalizedString> text, bool instantly,
                             std::function<void()> finalAction = {});
    static void HideFeedbackInstantly();
    static void HideFeedbackRVNotSeen();

    /// The section whose rectangle is nearest the reference point.
    std::optional<Section> CurrentSection() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateButton(Section section);
    void SnapTo(Object& target);
    void OnScrolled(glm::vec2 position);
    Sequence& NewFeedbackSequence();

    static inline IAPShopUI* _instance = nullptr;
    Sequence _feedbackSeq;
    Ref<IAPSectionButton> _selectedSectionButton;
};

}  // namespace IAPSystem::UI
