#pragma once

#include <string>
#include <string_view>

class Archive;

/// A reference to an asset of the labelled bundles: its path below the assets folder, without extension
/// ("images/cards/set1/mossling"). A sprite is looked up by its name, the last part of the path.
struct AssetReference {
    std::string path;

    bool IsSet() const { return !path.empty(); }
    /// The sprite's name inside its asset: the file's name without folders or extension.
    std::string SubObjectName() const;
    /// The reference as text, for messages.
    const std::string& ToString() const { return path; }
    /// The asset's guid in the bundles' manifest is its path.
    const std::string& AssetGuid() const { return path; }

    bool operator==(const AssetReference&) const = default;
};

void Serialize(Archive& archive, AssetReference& reference);

/// The label of a card set's art, and a file-name helper.
namespace AssetManagementUtil {

/// "Set-{0}" with {0} = index + 1: the first set (index 0) is "Set-1".
std::string GetCardSetLabelNameFromCardSetIndex(int index);
/// The text between the last "/" and the last "."; empty when either is missing or the "." comes first.
std::string GetFileNameFromPath(std::string_view input);

}  // namespace AssetManagementUtil
