#pragma once

#include <string>

#include "core/services/caches/asset_reference.h"
#include "engine/data/archive.h"
#include "liveops/shop/purchasable_result.h"

class CardData;
class Image;
class CardPackData;
class Currency;
class PackPool;

namespace IAPSystem::Data::Product {

/// One thing a shop bundle grants, authored inside the bundle. A product may forbid buying the bundle (a card owned
/// already, a pack pool not reached yet); its grant and picture come with the shop manager and screen.
class IAPProduct : public Serializable {
public:
    /// Shown in place of the product's own picture when set.
    AssetReference iconOverride;

    virtual ~IAPProduct() = default;
    virtual std::string Description() const = 0;
    virtual Purchase::PurchasableResult Purchasable() const { return Purchase::PurchasableResult::Success(); }
    /// Grants the product; kinds that queue something show it in the reward popup.
    virtual void ApplyProduct() = 0;
    /// The override when set, else the product's own picture.
    void SetIconToImage(Image& image) const;

    void Fields(Archive& archive) override { archive("iconOverride", iconOverride); }

protected:
    virtual void SetIconToImageInternal(Image& image) const;
};

/// An amount of a currency.
class CurrencyProduct final : public IAPProduct {
public:
    Currency* currency = nullptr;
    int amount = 0;
    std::string Description() const override { return "X" + std::to_string(amount); }
    void Fields(Archive& archive) override;
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

/// The income boost: every mini-game prize and battle win pays a fifth more.
class CurrencyIncrementPercentProduct final : public IAPProduct {
public:
    static constexpr int IncrementPercent = 20;
    Currency* currency = nullptr;
    std::string Description() const override { return "+" + std::to_string(IncrementPercent) + "%"; }
    /// The amount with the boost once it is owned, rounded up; unchanged before.
    static int Handle(int amount);
    void Fields(Archive& archive) override;
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

/// "NO ADS", in the selected language.
std::string NoAdsText();

class NoAdsProduct final : public IAPProduct {
public:
    std::string Description() const override { return NoAdsText(); }
    void ApplyProduct() override;
};

/// No ads, sold once: it cannot be bought again once the player has no ads.
class NoAdsSingleProduct final : public IAPProduct {
public:
    std::string Description() const override { return NoAdsText(); }
    Purchase::PurchasableResult Purchasable() const override;
    void ApplyProduct() override;
};

/// Copies of one pack, sold only once the player has left its pool.
class PackProduct final : public IAPProduct {
public:
    CardPackData* cardPack = nullptr;
    int amount = 0;
    std::string Description() const override { return "X" + std::to_string(amount); }
    Purchase::PurchasableResult Purchasable() const override;
    void Fields(Archive& archive) override;
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

/// Copies of the current pool's shop pack.
class PackProductCurrent final : public IAPProduct {
public:
    int amount = 0;
    std::string Description() const override { return "X" + std::to_string(amount); }
    void Fields(Archive& archive) override { IAPProduct::Fields(archive), archive("amount", amount); }
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

/// Copies of the current pool's super pack.
class SuperPackProductCurrent final : public IAPProduct {
public:
    bool previewIcon = true;
    int amount = 0;
    std::string Description() const override { return "X" + std::to_string(amount); }
    void Fields(Archive& archive) override;
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

/// One card, sold once its set is open and while the player neither owns it nor waits to open it.
class SingleCardProduct final : public IAPProduct {
public:
    CardData* cardData = nullptr;
    std::string Description() const override;
    Purchase::PurchasableResult Purchasable() const override;
    void Fields(Archive& archive) override;
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

/// A super-hit card of a pool's list, by position.
class SuperHitProductByPool final : public IAPProduct {
public:
    PackPool* packPool = nullptr;
    int index = 0;
    /// The card's name; empty when the entry has none.
    std::string Description() const override;
    Purchase::PurchasableResult Purchasable() const override;
    void Fields(Archive& archive) override;
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

/// A super-hit card of the current pool's list, by position; it also sets a dynamic price's stage.
class SuperHitProductCurrent final : public IAPProduct {
public:
    int index = 0;
    /// The power the card adds, with the power sprite; empty without an entry.
    std::string Description() const override;
    Purchase::PurchasableResult Purchasable() const override;
    /// The current pool's place in its set.
    int GetPriceIndex() const;
    void Fields(Archive& archive) override { IAPProduct::Fields(archive), archive("index", index); }
    void ApplyProduct() override;

protected:
    void SetIconToImageInternal(Image& image) const override;
};

}  // namespace IAPSystem::Data::Product
