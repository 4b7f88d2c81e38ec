#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;
class CardPackData;
class CardPackGraphic;
class GadgetData;
class Object;
class SingleCard;

/// One item slot of the promo box. It records its pose when it wakes; `ShowInPosition` flies it up out of the box
/// and onto a show mark, calls back, then puts the slot back in its place, hidden. Destroying it kills the flight.
class PromoBoxItem : public Component {
public:
    void ShowInPosition(const Object& showTrans, float showTime, std::function<void()> finalCallback);
    virtual void SetActive(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

    glm::vec3 _startLocalPos{0};
    glm::vec3 _startLocalScale{1};
    glm::quat _startLocalRot{1, 0, 0, 0};
    Sequence _sequence;
};

class CardPackItem final : public PromoBoxItem {
public:
    Ref<CardPackGraphic> packGraphic;
    void SetupPack(CardPackData* pack);
};

class SingleCardItem final : public PromoBoxItem {
public:
    Ref<SingleCard> singleCard;
    void Setup(::CardData* card);
    ::CardData* CardData() const { return _card; }

private:
    ::CardData* _card = nullptr;
};

class GadgetItem final : public PromoBoxItem {
public:
    GadgetData* GadgetData() const { return _gadget; }
    void Setup(::GadgetData* gadget) { _gadget = gadget; }

private:
    ::GadgetData* _gadget = nullptr;
};
