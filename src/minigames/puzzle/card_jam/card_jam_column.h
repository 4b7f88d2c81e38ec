#pragma once

#include <vector>

#include "core/design/minigame_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class JamCard;

/// One column of the card-jam table: its cards lie in a row receding from the player, the front card (index 0) the
/// nearest and highest, the only one free. A column places itself in the row of columns at `Setup`, and lays its
/// cards out again whenever one leaves, with the cards moving up and the new front card freed once it has arrived.
class CardJamColumn : public Component {
public:
    /// Stretched under the column's cards at `Setup`, so each column reads as a lane of its own; may be none.
    Ref<Object> lane;

    bool IsEmpty() const { return _cards.empty(); }
    const std::vector<Ref<JamCard>>& Cards() const { return _cards; }

    /// Column `index` of the row that `levelSettings` describes, centred on its parent.
    void Setup(const CardJamSettings& settings, const CardJamLevel& levelSettings, int index);
    /// Appends a card at the back.
    void AddCard(JamCard& card);
    /// Removes a card when it is there and closes the column up, animating.
    void RemoveCard(JamCard& card);
    void UpdateColumn(bool animating);
    /// Where card `index` of a column of `count` lies, in the column's space.
    glm::vec3 LocalPosition(int index, int count) const;

private:
    std::vector<Ref<JamCard>> _cards;
    CardJamLevel _levelSettings;
};
