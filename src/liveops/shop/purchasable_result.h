#pragma once

#include <optional>
#include <string>

#include "engine/data/resources.h"
#include "engine/localisation/localized_string.h"

namespace IAPSystem::Purchase {

enum class Result { Success = 0, Failure = 1 };
enum class Reason {
    None = 0,
    ProductNotFound = 1,
    NotEnoughGems = 2,
    ProductAlreadyBought = 3,
    RarityNotAvailable = 4,
    SetNotUnlocked = 5,
    TimerNotRefreshed = 6,
    RVNotAvailable = 7,
    CardAlreadyOwned = 8,
};

/// Whether a bundle can be bought now, and if not why, with the text to show. Never an error: callers read it. A
/// failure reads its localised text from the messages asset.
class PurchasableResult {
public:
    /// `message` counts only for `TimerNotRefreshed`: the time still to wait.
    PurchasableResult(Result result, Reason reason, const std::string& message = "");
    static PurchasableResult Success() { return {Result::Success, Reason::None}; }

    Result ResultState() const { return _result; }
    Reason ReasonState() const { return _reason; }
    const std::optional<LocalizedString>& MessageLocalized() const { return _messageLocalized; }
    const std::optional<std::string>& Message() const { return _message; }
    bool Succeeded() const { return _result == Result::Success; }

private:
    Result _result;
    Reason _reason;
    std::optional<LocalizedString> _messageLocalized;
    std::optional<std::string> _message;
};

/// The texts of the purchase failures, one per reason, authored once in "ScriptableData/IAPSystem/Config".
class PurchasableResultMessages final : public Asset {
public:
    static constexpr const char* Folder = "ScriptableData/IAPSystem/Config";

    LocalizedString prodNotFoundLStr;
    LocalizedString productAlreadyBoughtLStr;
    LocalizedString notEnoughGems;
    LocalizedString cardAlreadyOwnedLStr;
    LocalizedString rarityNotAvailableLStr;
    LocalizedString setNotUnlockedLStr;
    LocalizedString timerNotRefreshedLStr;
    LocalizedString rvNotAvailableLStr;

    /// The first messages asset of the folder, found on first use; throws `DataError` when there is none.
    static const PurchasableResultMessages& Instance();
    static const LocalizedString& ProductNotFound() { return Instance().prodNotFoundLStr; }
    static const LocalizedString& NotEnoughGems() { return Instance().notEnoughGems; }
    static const LocalizedString& ProductAlreadyBought() { return Instance().productAlreadyBoughtLStr; }
    static const LocalizedString& RarityNotAvailable() { return Instance().rarityNotAvailableLStr; }
    static const LocalizedString& SetNotUnlockedYet() { return Instance().setNotUnlockedLStr; }
    static const LocalizedString& RewardVideoNotAvailable() { return Instance().rvNotAvailableLStr; }
    static const LocalizedString& CardAlreadyOwned() { return Instance().cardAlreadyOwnedLStr; }
    static const LocalizedString& TimerNotRefreshed() { return Instance().timerNotRefreshedLStr; }

    void Fields(Archive& archive) override;
};

}  // namespace IAPSystem::Purchase
