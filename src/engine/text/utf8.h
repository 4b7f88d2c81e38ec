#pragma once

#include <string_view>

/// Reading UTF-8 one character at a time, forgivingly: a malformed sequence reads as U+FFFD and is skipped.
namespace Utf8 {

/// The character starting at `at`, which moves past it; `at` must be inside `text`.
char32_t Next(std::string_view text, size_t& at);

}  // namespace Utf8
