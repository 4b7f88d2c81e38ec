#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "battle/battle_match_result.h"
#include "battle/battle_side.h"
#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Label;
class LocalizedLabel;
class Object;

namespace TournamentBattle {

class PopupTextUI;

/// The battle's screen texts: whose turn it is, the call to attack, the result, and on a win the money counter that
/// climbs as each surviving card pays, with a floating "X{0}" over the card. It only listens; it changes nothing in
/// the battle. Every text is hidden as each battle initialises.
class TournamentBattleUI : public Component {
public:
    /// Raised by the win payout once per paying card, with the card's world position and its amount.
    static inline Event<glm::vec3, int> OnPopupText;

    glm::vec4 playerTurnColor{1};
    glm::vec4 opponentTurnColor{1};
    Ref<LocalizedLabel> turnText;
    Ref<Label> attackPhaseText;
    Ref<LocalizedLabel> gameResultText;
    Ref<LocalizedLabel> moneyRewardText;
    Ref<Object> confettiParticles;
    /// The rival's name plate: the revealed nickname, or `opponentNameString` for a rival that was not presented.
    Ref<LocalizedLabel> opponentNameText;
    /// Builds one floating label under the HUD.
    std::function<PopupTextUI&(Object& parent)> popupTextPrefab;
    LocalizedString yourTurnString, opponentTurnString, winString, loseString, drawString, moneyRewardString,
        opponentNameString;

    int MoneyReward() const { return _moneyReward; }

    void DisableAllTexts();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBattleStart();
    void OnAttackPhaseStarted();
    void OnTurnStart(TournamentBattleSide side);
    void OnBattleEnd(BattleMatchResult result);
    void CreatePopupText(glm::vec3 worldPos, int amount);
    void ShowMoney(int amount);

    int _moneyReward = 0;
    Sequence _turnSequence, _attackSequence;
    Tween _moneyCount, _moneyPunch;
};

/// A floating label over the board: fades in, punches, then removes itself.
class PopupTextUI : public Component {
public:
    Ref<Label> text;

    void Setup(const std::string& value);
};

}  // namespace TournamentBattle
