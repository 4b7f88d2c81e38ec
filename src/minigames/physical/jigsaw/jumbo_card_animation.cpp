/*
 * Plays one tween sequence for each created card and keeps its handle, so that a cleared level or
 * this component's end can stop it before its callbacks pay or count anything.
 */
#include "minigames/physical/jigsaw/jumbo_card_animation.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"
#include "minigames/physical/jigsaw/jumbo_card.h"

namespace JigsawGame {

void JumboCardAnimation::Awake() {
    JumboCard::OnCreated.Add(this, &JumboCardAnimation::Celebrate);
    LevelGameState::OnLevelCleared.Add(this, &JumboCardAnimation::StopAll);
}

void JumboCardAnimation::OnDestroy() {
    JumboCard::OnCreated.RemoveAll(this);
    LevelGameState::OnLevelCleared.RemoveAll(this);
    StopAll();
}

void JumboCardAnimation::Celebrate(JumboCard& card) {
    OnExplosion.Raise();
    Transform& big = card.GetTransform();
    const float duration = scaleDurationUp + scaleDurationDown;
    // The callbacks run later, so they hold a Ref and test it: a card destroyed in the meantime is
    // neither paid nor counted.
    Ref<JumboCard> celebrated = card;
    Sequence bounce = Tweens::NewSequence();
    bounce.Append(Tweens::PunchScale(big, glm::vec3(0.1f), duration, 4, 1))
        .Join(Tweens::PunchPosition(big, {0, 0.4f, 0}, duration, 2, 1))
        .AppendCallback([celebrated] {
            // With the default times this runs 0.1 + 0.2 = 0.3 s after the start, and the card
            // goes 0.2 s later, at 0.5 s.
            if (celebrated) ProgressionManager::GiveNextReward(celebrated->GetTransform().Position());
        })
        .AppendInterval(0.2f)
        .OnComplete([celebrated] {
            if (!celebrated) return;
            Destroy(celebrated->GetObject());
            if (JigsawGameState* game = JigsawGameState::Instance()) game->CardCompletedAnimationEnd();
            OnEnd.Raise(*celebrated);
        });
    // Finished sequences are dropped here, so the list does not grow with each card.
    std::erase_if(_celebrations, [](const Tween& tween) { return !tween.IsActive(); });
    _celebrations.push_back(bounce);
}

void JumboCardAnimation::StopAll() {
    for (Tween& celebration : _celebrations) celebration.Kill();
    _celebrations.clear();
}

}  // namespace JigsawGame
