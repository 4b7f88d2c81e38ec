#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class CanvasGroup;
class CardData;
class Object;

namespace ThreeCardGame {

/// The three-card game's screen: the "choose a card" prompt and the banner while a pick is awaited, the result line
/// as a card is revealed, and the offer of one more pick for a video after a miss. Everything starts hidden, and is
/// hidden again when the game is left or hands over to the deck offer. Listens from waking until destroyed.
class ThreeCardGameUI : public Component {
public:
    Ref<CanvasGroup> chooseCardCanvasGroup, bannerCanvasGroup, resultCanvasGroup, retryCanvasGroup;
    Ref<Object> successText, failText;
    Ref<Button> retryButton, noThanksButton;

    void OnRetryButtonClicked();
    void OnNoThanksButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HideAll();
    void OnReadyToChoose();
    void OnCardSelected();
    void OnCardRevealed(bool isNew, CardData& card);
    void OnAskRetry();
    void CloseRetry();
};

}  // namespace ThreeCardGame
