#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

class LocalizedLabel;

/// What the mini-games' first-level guides share: the loop of the hand's demonstration. While the guide has one due
/// (`DemonstrationDue`), its demonstration (`DrawTutorial`, a routine on the guide) plays whenever none runs and no
/// finger is on the screen. A press stops it and hides the hand (`HideTutorial`); the frame after the finger lifts
/// plays it again from its start, so it shows what is next by then. A finger that is already down when a
/// demonstration falls due holds it back too, and one lifted while none was due holds nothing back. Each guide
/// decides when a demonstration is due and what it shows; one that shows more than the hand hides that too in its
/// `HideTutorial`.
class FirstLevelGuide : public Component {
protected:
    void Update() override;

    virtual bool DemonstrationDue() const = 0;
    virtual Routine DrawTutorial() = 0;
    /// Stops the demonstration, forgets it and hides the hand.
    virtual void HideTutorial();
    /// Hides the hand and plays the demonstration from its start at once.
    void RestartTutorial();

    /// Shows a guide's line with the little punch of its scale that every guide gives it.
    static void PunchText(LocalizedLabel& text);

    RoutineHandle _tutorialCo;
    /// A press this guide saw is still held.
    bool _isClicking = false;
};
