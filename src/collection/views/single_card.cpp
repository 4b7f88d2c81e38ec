/*
 * Fills and then reveals a single opened card. Setup has to come first: it finds the full card and
 * its overlay and remembers whether the card is a duplicate, which ShowAnimations reads to decide
 * on the effects.
 */
#include "collection/views/single_card.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/completed_card.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

void SingleCard::Setup(CardData& card, bool duplicate) {
    cardData = &card;
    isDuplicate = duplicate;
    if (!cardCompletedGraphic) cardCompletedGraphic = GetObject().GetInChildren<CompletedCard>(true);
    if (!cardCompletedGraphic) return;
    // A negative count is treated as no upgrades.
    cardCompletedGraphic->Setup(card, std::max(CollectionRules::Current().GetCardUpgradesAmount(&card), 0));
    cardCompletedGraphic->ShowUI(true, card.IsShiny());
    // Searched for under the full card, so the overlay must be built as part of it.
    if (!ui) ui = cardCompletedGraphic->GetObject().GetInChildren<UnpackedCardUI>(true);
    if (ui) ui->Initialize(card);
}

void SingleCard::ShowAnimations(bool isLastCard) {
    if (ui) ui->ShowAnimation(isDuplicate, isLastCard);
    if (glowVFX) {
        glowVFX->GetObject().SetActive(!isDuplicate);
        glowVFX->Restart();
    }
    // A duplicate gets the overlay's animation but neither the idle effect nor the sparkles.
    if (isDuplicate) return;
    if (completedIdleVFX) completedIdleVFX->Restart();
    // The sparkles follow the other effects by a quarter of a second; the emitter is checked when
    // the delay ends, not when it starts.
    CoroutineUtility::Delay(*this, 0.25f, [this] {
        if (sparklesVFX) sparklesVFX->Restart();
    });
}

void SingleCard::OnDestroy() { Tweens::Kill(GetObject()); }
