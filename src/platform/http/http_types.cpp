/*
 * Looks up a response header by name, ignoring case, and returns a copy of its value.
 */
#include "platform/http/http_types.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto sameName = [&](const auto& header) {
        return std::ranges::equal(header.first, name, [](char a, char b) {
            // The casts matter: `std::tolower` is undefined for negative `char` values.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    const auto found = std::ranges::find_if(headers, sameName);
    if (found == headers.end()) return std::nullopt;
    return found->second;
}
