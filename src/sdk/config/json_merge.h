#pragma once

// Included only by the configuration's .cpp files.

#include "sdk/config/patching.h"
#include "sdk/core/sdk_json.h"

namespace Kivo::Sdk::Configuration::JsonMerger {

/// Merges `content` into `target`: objects property by property; arrays, nulls and plain values replace. False
/// when the two were already equal.
bool Merge(Json& target, const Json& content);
/// Merges `content` at `path` inside `target`; false when the value there already equals it. A path with an index
/// can't be built and throws (unless nothing would change).
bool Merge(Json& target, const Json& content, const PropertyPath& path);
const Json* GetTokenAtPath(const PropertyPath& path, const Json* container);
Json CreateWithProperty(const PropertyPath& path, Json value);

/// Applies one operation to its config's entry in the catalog; true when the entry changed. Throws, naming the
/// config and path, when the operation can't be applied.
bool Apply(Json& catalog, const MergePatchOperation& operation);

}  // namespace Kivo::Sdk::Configuration::JsonMerger
