#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

/// Standard Base64 ("+" and "/", "=" padding), one line with no breaks.
namespace Base64 {

std::string Encode(ByteView bytes);

/// Ignores white space anywhere in the text. Empty when anything else is not Base64: a character outside the
/// alphabet, a length that is not a multiple of four, or padding that is not at the very end.
std::optional<Bytes> Decode(std::string_view text);

}  // namespace Base64
