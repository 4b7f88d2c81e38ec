#pragma once

#include <map>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "minigames/physical/type_battle/battle_game_state.h"

class LocalizedLabel;

namespace BattleGame {

/// The type-matchup battle's turn line: at the start of each turn that has a text, it pops in, holds and fades out.
/// Listens while enabled; hidden when enabled. Its sequence dies with it.
class BattleGameUI : public Component {
public:
    std::map<BattleGameState::Side, LocalizedString> _turnStartTexts{
        {BattleGameState::Side::Player, {"MiniGames", "battle-your-turn"}},
        {BattleGameState::Side::Opponent, {"MiniGames", "battle-their-turn"}}};
    Ref<LocalizedLabel> turnText;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _textSequence.Kill(); }

private:
    void OnTurnStart();

    Sequence _textSequence;
};

}  // namespace BattleGame
