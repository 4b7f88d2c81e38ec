#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class LocalizedLabel;
class Object;

/// The album's screen: the open, next and back buttons and the set-completed celebration (particles, panel,
/// fireworks). It follows the binder's events: opening hides the open button, a close of an active binder shows it.
class BinderUI : public Component {
public:
    Ref<Button> backButton;
    Ref<Button> nextButton;
    Ref<Button> openBinderButton;
    Ref<Object> newSetParticle;
    Ref<Object> newSetPanel;
    Ref<Object> fireworks;
    Ref<LocalizedLabel> setCompletedText;
    /// Takes the 1-based set number as "value".
    LocalizedString setCompletedString;

    void SetActive(bool active);
    void ShowBackButton();
    void ShowNextButton();
    void ActiveOpenBinderButton();

    void OnBackButtonClick();
    void OnNextButtonClick();
    void OpenButton();

    void DoNewSetParticles(int setIndex);
    void DoNewSetPanel();
    void CloseNewSetPanel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBinderClose();
};
