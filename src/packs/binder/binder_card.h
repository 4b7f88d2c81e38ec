#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class BinderSleeveSimulation;
class CardData;
class CardRotator;
class CompletedCard;
class Image;
class Label;
class Object;
class ParticleEmitter;
class SpriteRenderer;

/// One sleeve of a binder page: it shows an owned card, an empty numbered sleeve or the missing-card hint, brings
/// a tapped card up close and back, and runs the sleeve game of a new card, whose picture follows the card's body
/// in the 2D sleeve simulation. The card leaves the collection's new cards in the frame it settles in its sleeve,
/// the frame `OnCardInserted` is raised in.
class BinderCard : public Component {
public:
    /// The moment the card touches the inside of its sleeve.
    static inline Event<> OnCardInsertedDirect;
    /// Once the card has settled and left the new cards.
    static inline Event<CardData&> OnCardInserted;

    static constexpr float Duration1 = 0.2f;
    static constexpr float Duration2 = 0.25f;

    CardData* cardData = nullptr;
    Ref<Object> graphic;
    Ref<Object> cardAndPlastic;
    Ref<Label> numberText;
    Ref<Object> completedCardParent;
    float moveTowardStartPos = 0.1f;
    Ref<SpriteRenderer> plasticRend;
    float basePlasticAlpha = 0.05f;
    float insertPlasticAlpha = 0.1f;
    Ref<ParticleEmitter> particles;
    Ref<Image> missingCardInfoImage;
    /// Lights the sleeve while its card waits to be pushed in.
    Ref<Object> targetHighlight;

    int PageIndex() const { return _pageIndex; }
    void SetPageIndex(int pageIndex) { _pageIndex = pageIndex; }

    void Setup(CardData& card);
    void UpdateGraphic();
    void SetShow(bool show);
    void SetMissingCardInfoEnabled(bool enabled);
    bool MissingCardInfoEnabled() const;
    void MoveUp();
    void MoveDown();
    void SetPlasticAlpha(bool normal);
    void StartSleeveGame(BinderSleeveSimulation& simulation);
    void ShowCard(Object& target);
    void PutBack();

    bool InSleeveGame() const { return _sleeveGameCo.IsRunning(); }
    CompletedCard* View() const { return _completedCard.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    Routine SleeveGameUpdate();
    void SetHighlight(bool shown);
    void OnGameCompleted();
    bool PointerOnSlot() const;

    int _pageIndex = 0;
    Ref<CompletedCard> _completedCard;
    Ref<CardRotator> _cardRotator;
    Ref<BinderSleeveSimulation> _simulation;
    glm::vec2 _mouseClickPos{0};
    bool _pressed = false;
    Sequence _showAnim;
    Tween _plasticTween;
    bool _simulationEnd = false;
    RoutineHandle _sleeveGameCo;
};
