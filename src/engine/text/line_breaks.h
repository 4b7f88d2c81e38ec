#pragma once

#include <string_view>

/// Where a line may end: after spaces and hyphens in Latin text, between any two characters of Chinese or
/// Japanese (but never before closing punctuation or small kana, nor after an opening bracket), never inside a
/// grapheme nor at a no-break space.
namespace LineBreaks {

enum class Break { Never, Allowed, Required };

/// What may happen between text[at - 1] and text[at]; `at` is at least 1.
Break Before(std::u32string_view text, size_t at);

/// A space at the end of a line hangs past its edge: it neither counts nor shows.
bool IsSpace(char32_t character);

}  // namespace LineBreaks
