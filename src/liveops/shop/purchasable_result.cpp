/*
 * Turns a purchase refusal into the texts shown for it. The constructor picks the localised
 * message by reason and, for some reasons, adds a plain string; the messages come from one
 * authored asset, looked up through the resources each time. A success carries no reason, so it
 * never touches that asset.
 */
#include "liveops/shop/purchasable_result.h"

#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "platform/log.h"

#include <utility>

namespace IAPSystem::Purchase {

// `Reason::None` leaves both texts unset. Every other listed reason reads the messages asset, so
// its `DataError` can leave this constructor when the asset is absent.
PurchasableResult::PurchasableResult(Result result, Reason reason, const std::string& message)
    : _result(result), _reason(reason) {
    using Messages = PurchasableResultMessages;
    switch (reason) {
        case Reason::None: break;
        case Reason::ProductNotFound: _messageLocalized = Messages::ProductNotFound(); break;
        case Reason::NotEnoughGems: _messageLocalized = Messages::NotEnoughGems(); break;
        case Reason::ProductAlreadyBought:
            _messageLocalized = Messages::ProductAlreadyBought();
            _message = "Already Bought";
            break;
        case Reason::RarityNotAvailable: _messageLocalized = Messages::RarityNotAvailable(); break;
        case Reason::SetNotUnlocked: _messageLocalized = Messages::SetNotUnlockedYet(); break;
        case Reason::TimerNotRefreshed:
            _messageLocalized = Messages::TimerNotRefreshed();
            // The assignment above copied the text into this result, so the waiting time is added
            // to the copy and the shared asset stays unchanged. With "3h 59m" as `message`, both
            // the localised variable and the plain text carry "3h 59m".
            L10n::AddVariables(*_messageLocalized, {L10n::String(message)});
            _message = message;
            break;
        case Reason::RVNotAvailable:
            _messageLocalized = Messages::RewardVideoNotAvailable();
            _message = "RV Not Available";
            break;
        case Reason::CardAlreadyOwned:
            _messageLocalized = Messages::CardAlreadyOwned();
            _message = "Card Already Owned";
            break;
    }
}

const PurchasableResultMessages& PurchasableResultMessages::Instance() {
    // The resources keep what they loaded, so a second lookup reads no file; they may be cleared, so no pointer is
    // kept.
    const auto all = Resources::LoadAll<PurchasableResultMessages>(Folder);
    static bool reported = false;
    // `exchange` returns the old flag while setting it, so only the first call logs. It stands
    // before the throw so that a failed first lookup is logged too.
    if (!std::exchange(reported, true)) Log::Info("AssetFound: {}", all.empty() ? "False" : "True");
    if (all.empty()) throw DataError(std::string("No purchase messages in ") + Folder);
    return *all.front();
}

// The strings are the keys of the authored data and must keep matching it; `notEnoughGems` has no
// suffix, unlike its neighbours.
void PurchasableResultMessages::Fields(Archive& archive) {
    archive("prodNotFoundLStr", prodNotFoundLStr);
    archive("productAlreadyBoughtLStr", productAlreadyBoughtLStr);
    archive("notEnoughGems", notEnoughGems);
    archive("cardAlreadyOwnedLStr", cardAlreadyOwnedLStr);
    archive("rarityNotAvailableLStr", rarityNotAvailableLStr);
    archive("setNotUnlockedLStr", setNotUnlockedLStr);
    archive("timerNotRefreshedLStr", timerNotRefreshedLStr);
    archive("rvNotAvailableLStr", rvNotAvailableLStr);
}

}  // namespace IAPSystem::Purchase
