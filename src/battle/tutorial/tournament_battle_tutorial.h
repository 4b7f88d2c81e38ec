#pragma once

#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;

namespace TournamentBattle {

class TournamentBattleCard;
class TournamentBattleState;
class TournamentBattleTutorialData;
class TournamentBattleTutorialUI;

/// Drives the scripted first battle and the one-time abilities hint. Progress is the tournament section's battle
/// tutorial stage: Basics (the next battle on the tutorial's decks is scripted), Abilities (the next battle shows
/// the hint after its first refill), Completed.
///
/// `CurrentTutorial` is decided once a run, when the driver wakes: the tutorial data while the stage is Basics,
/// none otherwise. The script runs only on the tutorial's own decks: a battle handed any other decks is a normal
/// battle, since the script's fixed slots and outcomes hold only for them. A scene singleton.
class TournamentBattleTutorial : public Component {
public:
    /// Highlighted objects are drawn on this layer, above the overlay's backdrop.
    static constexpr const char* HighlightLayer = "FindFakeSpot";

    Ref<TournamentBattleTutorialUI> UI;

    ~TournamentBattleTutorial() override;
    static TournamentBattleTutorial* Instance() { return _instance; }
    static TournamentBattleTutorialData* CurrentTutorial() { return _currentTutorial; }

    static bool DoBasicsTutorial();
    static bool DoAbilitiesTutorial();
    static void CompleteTutorial() { _currentTutorial = nullptr; }
    /// Whether the battle about to be fought is the scripted one: a tutorial is pending and both decks handed over
    /// are the tutorial's, card for card.
    static bool ScriptApplies(const TournamentBattleState& battle);

    int CurrentPhaseIndex() const { return _currentPhaseIndex; }
    bool TutorialCompleted() const;
    static Routine ExecutePhase(int index);
    Routine AbilitiesTutorial(TournamentBattleState& ctx);

    void SetLayerRecursively(Object& object);
    void ResetLayerRecursively(Object& object);
    Routine TapAnimation();
    void StartTapAnimation(glm::vec2 screen);
    void StopTapAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleInit();
    void OnBattleDispose();

    static inline TournamentBattleTutorial* _instance = nullptr;
    static inline TournamentBattleTutorialData* _currentTutorial = nullptr;
    TournamentBattleTutorialData* _tutorialBasics = nullptr;
    int _currentPhaseIndex = 0;
    std::map<const Object*, int> _oldLayers;
    RoutineHandle _tapAnimation;
};

}  // namespace TournamentBattle
