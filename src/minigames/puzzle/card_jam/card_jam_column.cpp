/*
 * Keeps the ordered cards of one column and works out where each lies. `Setup` must come first, as
 * it stores the spacing the rest relies on. `AddCard` only appends and stretches the lane, so
 * `UpdateColumn` has to follow to place the cards; `RemoveCard` calls it itself.
 */
#include "minigames/puzzle/card_jam/card_jam_column.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "minigames/puzzle/card_jam/jam_card.h"

void CardJamColumn::Setup(const CardJamSettings& /*settings*/, const CardJamLevel& levelSettings, int index) {
    _levelSettings = levelSettings;
    const float x = levelSettings.spacing.x;
    const float columns = static_cast<float>(levelSettings.columnsAmount);
    // Centres the row on 0: with a spacing of 8 and 4 columns, the columns stand at -12, -4, 4 and
    // 12.
    GetTransform().SetLocalPosition({x / 2 - x * columns / 2 + x * static_cast<float>(index), 0, 0});
}

void CardJamColumn::AddCard(JamCard& card) {
    _cards.emplace_back(card);
    if (lane) {
        // The lane runs from under the front card to under the last, a little beyond each.
        const float depth = _levelSettings.spacing.z * static_cast<float>(_cards.size() - 1);
        // Three cards 2 apart give a depth of 4: the lane is centred at 2 and is 13.8 long,
        // reaching 4.9 past the centres of the end cards.
        lane->transform.SetLocalPosition({0, -0.05f, depth / 2});
        lane->transform.SetLocalScale({7, 9.8f + depth, 0.1f});
    }
}

void CardJamColumn::RemoveCard(JamCard& card) {
    const auto found = std::ranges::find(_cards, Ref<JamCard>(card));
    if (found == _cards.end()) return;
    _cards.erase(found);
    UpdateColumn(true);
}

glm::vec3 CardJamColumn::LocalPosition(int index, int count) const {
    const glm::vec3 spacing = _levelSettings.spacing;
    // The front card is highest: in a column of three the heights are 3, 2 and 1 times
    // `spacing.y`.
    return {0, spacing.y * static_cast<float>(count - index), spacing.z * static_cast<float>(index)};
}

void CardJamColumn::UpdateColumn(bool animating) {
    // Destroyed cards leave empty references, which must go before the loop dereferences each
    // entry and before the count sets the heights.
    std::erase_if(_cards, [](const Ref<JamCard>& card) { return !card; });
    const int count = static_cast<int>(_cards.size());
    for (int i = 0; i < count; ++i) {
        JamCard& card = *_cards[static_cast<size_t>(i)];
        const glm::vec3 at = LocalPosition(i, count);
        if (animating) {
            card.SetColumnPos(at, i == 0);
        } else {
            card.GetTransform().SetLocalPosition(at);
            card.SetFree(i == 0);
        }
    }
}
