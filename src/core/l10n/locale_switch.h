#pragma once

#include <string>
#include <vector>

#include "engine/localisation/locale.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class Label;

/// The settings screen's language selector: its label shows the selected language in its own tongue, and the two
/// arrows step through the languages with a slide. The choice is remembered in the settings section.
class LocaleSwitch : public Component {
public:
    void Next() { Slide(350, 0.4f, +1); }
    void Previous() { Slide(-350, 0.4f, -1); }

    const std::vector<std::string>& Languages() const { return _languages; }
    int Selected() const { return _selected; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine WaitForLocalisation();
    void Initialized();
    void Select(int index);
    void LocaleChanged(const Locale& locale);
    void Save();
    void Slide(float offset, float duration, int step);

    Label* _text = nullptr;
    std::vector<std::string> _languages{"Loading..."};
    int _selected = 0;
    glm::vec2 _startingPos{0};
    Sequence _sequence;
};

/// Puts the language the player chose last time in force at start-up, once the save store has loaded.
class LanguageRestorer : public Component {
public:
    static constexpr int ExecutionOrder = 10'001;

    /// Selects the saved language, when there is one and it is offered.
    static void Restore();

private:
    void Awake() override { Restore(); }
};
