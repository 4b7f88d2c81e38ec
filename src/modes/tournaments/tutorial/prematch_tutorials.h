#pragma once

#include "core/saves/sections/tournament_save.h"
#include "engine/routines/routine.h"

namespace Tournaments::Tutorial {

class PrematchTutorialUI;

/// One guided tutorial: numbered steps run by one routine on its overlay. Each step shows its highlight and message,
/// waits for its condition and moves on; after the last one the tutorial stores the next phase and closes the overlay.
class PrematchTutorial {
public:
    using Phase = TournamentSave::PrematchPhase;

    explicit PrematchTutorial(PrematchTutorialUI& ui) : ui(ui) {}
    virtual ~PrematchTutorial() = default;

    virtual Routine Start() = 0;

protected:
    /// Clears the step's hand, hint, message and highlights.
    void GoNext();
    void CompleteTutorial(Phase next);
    /// Goes on in the first frame, from the next one on, in which the pointer went down anywhere.
    static Routine WaitForTap();

    PrematchTutorialUI& ui;
};

/// On the pre-match screen: the opponent's deck and power, the player's deck and power, and one card's real power.
class RealPowerTutorial final : public PrematchTutorial {
public:
    using PrematchTutorial::PrematchTutorial;
    Routine Start() override;
};

/// On the deck-building screen: the deck is refilled with its five strongest cards, and the player equips a sixth.
class DeckBuildingTutorial final : public PrematchTutorial {
public:
    explicit DeckBuildingTutorial(PrematchTutorialUI& ui);
    Routine Start() override;
};

/// Nothing to teach: its routine ends at once.
class TutorialCompleted final : public PrematchTutorial {
public:
    using PrematchTutorial::PrematchTutorial;
    Routine Start() override { co_return; }
};

}  // namespace Tournaments::Tutorial
