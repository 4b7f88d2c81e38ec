#pragma once

#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"

/// One of the game's currencies: an authored object with its name and icons, referred to by guid from the saved
/// balances. Exactly one object of each concrete kind ships below "ScriptableData/Currencies"; the kinds carry no
/// data of their own, only their type.
class Currency : public SavableScriptableObject {
public:
    LocalizedString DisplayName;
    /// One unit: the counters and the flying icons.
    AssetReference Icon;
    /// Several units: the level-up popup and reward widgets.
    AssetReference MultipleIcon;

    void Fields(Archive& archive) override;

protected:
    Currency() = default;
};

/// The soft currency: pack prices, mini-game prizes, duplicates.
class Money final : public Currency {};
/// Level-up rewards, gem extra cards, the ascension mode.
class Gem final : public Currency {};
/// Lucky-spin tickets.
class Ticket final : public Currency {};
/// Trophy-road trophies.
class Trophy final : public Currency {};
