/*
 * Reads and writes the currency's authored fields through the archive, base fields first.
 */
#include "collection/currencies/currency.h"

#include "engine/data/archive.h"

void Currency::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("DisplayName", DisplayName);
    archive("Icon", Icon);
    archive("MultipleIcon", MultipleIcon);
}
