/*
 * Passes taps on a stack to the game state and fits two outlines around the selected run. It keeps
 * no selection of its own: Selected and the puzzle's stacks are read afresh in each LateUpdate, so
 * the outlines follow the cards as they lift.
 */
#include "minigames/puzzle/sort/sort_game_stack.h"

#include <cmath>

#include "engine/scene/object.h"
#include "minigames/puzzle/sort/sort_game_card.h"
#include "minigames/puzzle/sort/sort_game_state.h"

namespace SortGame {

void SortGameStack::Awake() { ShowOutlines(false); }

void SortGameStack::Click() {
    if (SortGameState* game = SortGameState::Instance()) game->Click(index);
}

void SortGameStack::ShowOutlines(bool shown) {
    // LateUpdate calls this again and again, so an outline is switched only when its state
    // differs.
    for (const Ref<Object>& outline : {selectedOutline1, selectedOutline2})
        if (outline && outline->ActiveSelf() != shown) outline->SetActive(shown);
}

void SortGameStack::LateUpdate() {
    const SortGameState* game = SortGameState::Instance();
    const bool selected = game && game->Selected == index && index < game->SortGame.NumberOfStacks();
    if (!selected || game->SortGame.Stacks[index].Count() == 0) {
        ShowOutlines(false);
        return;
    }
    const auto run = game->SortGame.Stacks[index].GetTopElements();
    SortGameCard* top = run.front()->Value().Get();
    SortGameCard* lowest = run.back()->Value().Get();
    if (!top || !lowest) {
        ShowOutlines(false);
        return;
    }
    ShowOutlines(true);
    const glm::vec3 a = top->GetTransform().Position(), b = lowest->GetTransform().Position();
    const glm::vec3 middle = (a + b) * 0.5f + glm::vec3(0, 0.46f, 0);
    // Measured between the positions of the run's end cards, so a single card has span 0 and the
    // default offsets alone give scales of 0.5 and 0.7.
    const float span = std::abs(a.y - b.y);
    selectedOutline1->transform.SetPosition(middle);
    selectedOutline1->transform.SetLocalScale({1, span + scaleOffset1, 1});
    selectedOutline2->transform.SetPosition(middle);
    selectedOutline2->transform.SetLocalScale({1, span + scaleOffset2, 1});
}

}  // namespace SortGame
