/*
 * Flashes a line of text at the start of a turn. `OnTurnStart` looks the side up in
 * `_turnStartTexts` and plays one sequence on the label; a side with no text leaves the line
 * alone. The show lasts 0.9 s: 0.3 for the punch with the fade-in inside it, 0.4 held and 0.2
 * fading out.
 */
#include "minigames/physical/type_battle/battle_game_ui.h"

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"

namespace BattleGame {

void BattleGameUI::OnEnable() {
    BattleGameState::OnTurnStart.Add(this, &BattleGameUI::OnTurnStart);
    if (turnText) turnText->GetObject().SetActive(false);
}

void BattleGameUI::OnDisable() { BattleGameState::OnTurnStart.RemoveAll(this); }

void BattleGameUI::OnTurnStart() {
    const BattleGameState* game = BattleGameState::Instance();
    const auto text = game ? _turnStartTexts.find(game->TurnSide()) : _turnStartTexts.end();
    if (!turnText || text == _turnStartTexts.end()) return;
    Object& line = turnText->GetObject();
    Label* label = line.Get<Label>();
    turnText->SetText(text->second);
    line.SetActive(true);
    // A sequence killed in mid-punch can leave the line at an odd scale, so each show starts again
    // from 1.
    line.transform.SetLocalScale(glm::vec3(1));
    const auto fade = [label](float alpha) {
        if (label) label->SetAlpha(alpha);
    };
    // Left running, the old sequence's last callback would hide the line while the new one plays.
    _textSequence.Kill();
    _textSequence = Tweens::NewSequence();
    _textSequence.Append(Tweens::PunchScale(line.transform, glm::vec3(0.2f), 0.3f, 4, 1));
    _textSequence.Join(Tweens::Value(0, 1, 0.15f, fade));
    _textSequence.AppendInterval(0.4f);
    _textSequence.Append(Tweens::Value(1, 0, 0.2f, fade));
    _textSequence.AppendCallback([&line] { line.SetActive(false); });
    _textSequence.LinkTo(*this);
}

}  // namespace BattleGame
