#pragma once

#include <glm/glm.hpp>

#include "battle/battle_match_result.h"
#include "battle/battle_side.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class MeshRenderer;

namespace TournamentBattle {

/// The cloth under the battle: shows the current pack pool's mat and lights the half of the side whose turn it is,
/// fading in as the turn starts and out once its attack is done. The scripted tutorial's turns are not followed.
class TournamentBattlePlayMat : public Component {
public:
    Ref<MeshRenderer> background;
    Ref<MeshRenderer> playerSideImage;
    Ref<MeshRenderer> opponentSideImage;
    /// The side light's colour at its full strength.
    glm::vec4 sideColor{1, 1, 1, 0.3f};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleInit();
    void OnTurnStart(TournamentBattleSide side);
    void OnAttackDone(TournamentBattleSide side);
    void OnBattleEnd(BattleMatchResult result);
    MeshRenderer& SideImage(TournamentBattleSide side) const;
    void SetAlpha(MeshRenderer& image, float alpha) const;

    float _sideImageAlpha = 1;
    Tween _playerFade, _opponentFade;
};

}  // namespace TournamentBattle
