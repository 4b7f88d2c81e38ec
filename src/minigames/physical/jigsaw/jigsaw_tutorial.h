#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "minigames/framework/first_level_guide.h"

class LocalizedLabel;

namespace JigsawGame {

class CardLogic;
class JumboCard;

/// The guide of the jigsaw's first level (its level 0). It puts the target into tutorial mode, where every dropped
/// piece goes to its own slot, and 2 s after each change the hand drags the next piece to place (the next missing
/// quarter of the card with most pieces in the target) to its slot, again and again, with a line of instruction. A
/// press hides the hand and the line until the next demonstration; a completed card hides the line. Entering the
/// game at a later level destroys it for the rest of the run, and so does the state's dispose; the level's end or a
/// skip ends it.
class JigsawTutorial : public FirstLevelGuide {
public:
    static constexpr float StartDelay = 2, DragSeconds = 0.9f;

    Ref<LocalizedLabel> tutorialText;

    bool DoingTutorial() const { return _doTutorial; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool DemonstrationDue() const override { return _doTutorial; }
    Routine DrawTutorial() override;
    /// Hides the line with the hand.
    void HideTutorial() override;

private:
    void OnEnter();
    void OnDispose();
    void OnCardAdded();
    void OnCardRemoved();
    void OnCardCreated(JumboCard& card);
    void OnGameCompleted();
    void ShowText();
    void HideText();
    void EndTutorial();

    std::vector<Ref<CardLogic>> _allCards;
    bool _doTutorial = false;
};

}  // namespace JigsawGame
