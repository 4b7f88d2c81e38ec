/*
 * Supplies the picture and name handling that reward kinds share, built on their own virtual
 * methods, and ties each concrete kind to its name in authored data.
 */
#include "collection/rewards/reward.h"

#include "collection/rewards/reward_kinds.h"
#include "core/l10n/l10n.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

void Reward::AssignSprite(Image& image) const {
    const AssetReference icon = Icon();
    image.sprite = icon.IsSet() ? Sprite::Load(icon.path) : nullptr;
}

LocalizedVariable Reward::DisplayNameVariable() const {
    const VariableString name = DisplayName();
    if (const LocalizedString* localized = name.Localized()) return LocalizedVariable(*localized);
    return L10n::String(name.notLocalizedString);
}

void RegisterRewardTypes() {
    // These strings are part of the data format: renaming a class must leave its string as it is,
    // or existing files no longer match.
    Types::Register<CurrencyReward>("CurrencyReward");
    Types::Register<PackReward>("PackReward");
    Types::Register<CurrentPackReward>("CurrentPackReward");
    Types::Register<CurrentSuperPackReward>("CurrentSuperPackReward");
    Types::Register<SingleCardReward>("SingleCardReward");
    Types::Register<LuckySpinCardReward>("LuckySpinCardReward");
    Types::Register<PromoboxReward>("PromoboxReward");
}
