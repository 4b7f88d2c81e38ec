#pragma once

#include "collection/rewards/reward.h"

class Currency;

/// An amount of a currency: applying changes the balance; claiming only flies the icons (three to a unit above 5).
class CurrencyReward final : public Reward {
public:
    CurrencyReward() = default;
    CurrencyReward(Currency* currency, int amount) : currency(currency), amount(amount) {}

    const Currency* GetCurrency() const { return currency; }
    int Amount() const override { return amount; }
    VariableString DisplayName() const override;
    AssetReference Icon() const override;
    void Apply() override;
    void Claim() override;
    void Fields(Archive& archive) override;

private:
    Currency* currency = nullptr;
    int amount = 0;
};

/// Copies of one pack: applying queues them all; claiming opens one now and the rest one after another.
class PackReward final : public Reward {
public:
    PackReward() = default;
    PackReward(CardPackData* pack, int amount) : pack(pack), amount(amount) {}

    const CardPackData* Pack() const { return pack; }
    int Amount() const override { return amount; }
    VariableString DisplayName() const override;
    AssetReference Icon() const override;
    void Apply() override;
    void Claim() override;
    void Fields(Archive& archive) override;

private:
    CardPackData* pack = nullptr;
    int amount = 1;
};

/// One pack of the current pool, as the pool is when asked: its progression pack, or with `super` its super pack.
/// Without such a pack its name and icon are empty and it grants nothing.
class PoolPackReward : public Reward {
public:
    /// The pack, or null when the current pool has none.
    const CardPackData* PackData() const;
    VariableString DisplayName() const override;
    AssetReference Icon() const override;
    void Apply() override;
    void Claim() override;

protected:
    explicit PoolPackReward(bool super) : _super(super) {}

private:
    bool _super;
};

class CurrentPackReward final : public PoolPackReward {
public:
    CurrentPackReward() : PoolPackReward(false) {}
};

class CurrentSuperPackReward final : public PoolPackReward {
public:
    CurrentSuperPackReward() : PoolPackReward(true) {}
};

/// One card, opened on its own.
class SingleCardReward final : public Reward {
public:
    SingleCardReward() = default;
    explicit SingleCardReward(CardData* card) : cardReward(card) {}

    const CardData* GetCardData() const { return cardReward; }
    AssetReference IconReference() const;
    VariableString DisplayName() const override;
    AssetReference Icon() const override { return {}; }
    void AssignSprite(Image& image) const override;
    void Apply() override;
    void Claim() override;
    void Fields(Archive& archive) override;

private:
    CardData* cardReward = nullptr;
};

/// A card of the lucky spin, drawn when applied from the candidates of its type. With no candidate it is not
/// available and grants nothing.
class LuckySpinCardReward final : public Reward {
public:
    using CardType = RewardLinks::LuckyCardType;

    /// The wheel shows its base icon instead of the drawn card.
    bool ShowBaseIcon = false;

    LuckySpinCardReward() = default;
    explicit LuckySpinCardReward(CardType type) : cardType(type) {}

    const CardData* Card() const { return _cardData; }
    CardType LuckyCardType() const { return cardType; }
    VariableString DisplayName() const override;
    bool IsAvailable() const override;
    AssetReference Icon() const override;
    void Apply() override;
    void Claim() override;
    /// Opens the drawn card after the one being opened now.
    void EnqueueCard() const;
    void Fields(Archive& archive) override;

private:
    CardType cardType = CardType::Alternative;
    CardData* _cardData = nullptr;
};

/// A promo box: opened with the camera move and the shelf's flying box in its own set, else behind the logo.
class PromoboxReward final : public Reward {
public:
    PromoboxReward() = default;
    explicit PromoboxReward(PromoBoxData* box) : _promobox(box) {}

    const PromoBoxData* PromoBox() const { return _promobox; }
    VariableString DisplayName() const override;
    AssetReference Icon() const override;
    void Apply() override;
    void Claim() override;

private:
    PromoBoxData* _promobox = nullptr;
};
