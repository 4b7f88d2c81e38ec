#pragma once

// The wire form of the live-ops answers; included only by the A/B client's .cpp files.

#include "sdk/config/live_ops_client.h"
#include "sdk/core/sdk_json.h"

namespace Kivo::Sdk::Cohorix {

/// Throws `JsonShapeError` when the answer is not JSON or a member has the wrong kind.
LiveOpsConfigResponse ParseLiveOpsConfigResponse(std::string_view text);
CohorixResponseData FromLiveOpsConfiguration(const Json& configuration);
/// The request body, members in wire order, with the library's default settings.
std::string ToJson(const PostConfigRequestBody& body);

}  // namespace Kivo::Sdk::Cohorix
