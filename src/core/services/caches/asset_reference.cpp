/*
 * Turns asset paths into the names that sprites and set labels are looked up by, and archives a
 * reference as plain text.
 */
#include "core/services/caches/asset_reference.h"

#include "engine/data/archive.h"

std::string AssetReference::SubObjectName() const {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Written as the bare path: authored data reads "cardSpriteReference": "images/cards/set1/mossling".
void Serialize(Archive& archive, AssetReference& reference) {
    // A null in the data leaves the reference unset instead of keeping an earlier path.
    if (archive.IsReading() && archive.IsNull()) {
        reference.path.clear();
        return;
    }
    archive.Leaf(reference.path);
}

namespace AssetManagementUtil {

std::string GetCardSetLabelNameFromCardSetIndex(int index) { return "Set-" + std::to_string(index + 1); }

std::string GetFileNameFromPath(std::string_view input) {
    const size_t slash = input.rfind('/');
    const size_t dot = input.rfind('.');
    // "images/set.1/mossling" gives an empty name, because its last dot lies in a folder.
    if (input.empty() || slash == std::string_view::npos || dot == std::string_view::npos || dot < slash) return {};
    return std::string(input.substr(slash + 1, dot - slash - 1));
}

}  // namespace AssetManagementUtil
