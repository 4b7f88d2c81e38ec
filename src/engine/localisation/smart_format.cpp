/*
 * Expands a pattern in one pass from left to right, copying plain characters and replacing slots.
 * For each slot SmartFormat finds the variable, ParseFormat reads the text after the colon, and
 * Render picks a conversion by the type held. Numbers are first printed plainly by fmt, then
 * Localise swaps in the locale's separators.
 */
#include "engine/localisation/smart_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/localisation/localized_string.h"

namespace {

struct NumberFormat {
    char kind = 0;  // 'F', 'N' or 'D'; 0 for none
    // Negative means no count was given: 'F' and 'N' then use 2 decimals, and 'D' a width of 1.
    int digits = -1;
};

// Tells an absent format (kind 0) from an unusable one (nullopt). "n0" gives {'N', 0}; "X2" and
// "F123" give nullopt.
std::optional<NumberFormat> ParseFormat(std::string_view text) {
    if (text.empty()) return NumberFormat{};
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (kind != 'F' && kind != 'N' && kind != 'D') return std::nullopt;
    if (text.size() == 1) return NumberFormat{kind, -1};
    // At most two ASCII digits pass, so stoi below can neither throw nor overflow.
    if (text.size() > 3 || !std::ranges::all_of(text.substr(1), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return NumberFormat{kind, std::stoi(std::string(text.substr(1)))};
}

/// "1234567.5" in the locale's way: "1,234,567.5", or "1 234 567,5".
std::string Localise(const std::string& plain, const Locale& locale, bool grouped) {
    // The sign is set aside so that it does not count as a digit when grouping.
    const bool negative = !plain.empty() && plain[0] == '-';
    const size_t point = plain.find('.');
    const std::string whole =
        plain.substr(negative ? 1 : 0, point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
    std::string out = negative ? "-" : "";
    for (size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come. In "1234567" that is 6 at i = 1 and 3 at i = 4, giving
        // "1,234,567".
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0) out += locale.groupSeparator;
        out += whole[i];
    }
    if (point != std::string::npos) out += locale.decimalSeparator + plain.substr(point + 1);
    return out;
}

template <class Number>
std::string FormatNumber(Number value, NumberFormat format, const Locale& locale) {
    constexpr bool whole = std::is_integral_v<Number>;
    switch (format.kind) {
        case 'F':
        case 'N': {
            const int digits = format.digits >= 0 ? format.digits : 2;
            const std::string plain = fmt::format("{:.{}f}", static_cast<double>(value), digits);
            return Localise(plain, locale, format.kind == 'N');
        }
        case 'D':
            if constexpr (whole) {
                // Negating in unsigned arithmetic keeps the lowest int64_t from overflowing; its
                // magnitude does not fit the signed type.
                const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
                // The width covers digits without the sign: -7 under D3 becomes "-007".
                return (value < 0 ? "-" : "") + fmt::format("{:0{}}", magnitude, std::max(format.digits, 1));
            }
            // A fraction has no 'D' form, so 2.5 under D3 is printed plainly as 2.5.
            [[fallthrough]];
        default: return Localise(fmt::format("{}", value), locale, false);
    }
}

// Text and nested strings ignore the number format. A nested string goes through its own GetText,
// and a null one renders as nothing.
std::string Render(const LocalizedVariable& variable, NumberFormat format, const Locale& locale) {
    return std::visit(
        [&](const auto& value) -> std::string {
            using Held = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Held, std::string>)
                return value;
            else if constexpr (std::is_same_v<Held, std::shared_ptr<const LocalizedString>>)
                return value ? value->GetText() : std::string();
            else
                return FormatNumber(value, format, locale);
        },
        variable.Get());
}

}  // namespace

std::string SmartFormat(std::string_view pattern, std::span<const NamedVariable> variables, const Locale& locale,
                        const std::function<void(std::string_view problem)>& problem) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Tested before slots, so "{{x}}" becomes "{x}" without a lookup. A lone "}" is copied as
        // plain text by the next branch.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // The first "}" ends the slot, so slots cannot nest. For "{gold:N0}" close is 8 and the
        // slot is "gold:N0", which splits into "gold" and "N0".
        const size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            problem("a \"{\" is never closed");
            out += pattern.substr(i);
            break;
        }
        const std::string_view slot = pattern.substr(i + 1, close - i - 1);
        const size_t colon = slot.find(':');
        const std::string_view name = slot.substr(0, colon);
        const std::string_view formatText = colon == std::string_view::npos ? "" : slot.substr(colon + 1);
        const auto found = std::ranges::find(variables, name, &NamedVariable::first);
        if (found == variables.end()) {
            problem(fmt::format("no variable \"{}\"", name));
            out += pattern.substr(i, close - i + 1);
        } else {
            std::optional<NumberFormat> format = ParseFormat(formatText);
            if (!format) {
                problem(fmt::format("\"{}\" is not a number format", formatText));
                // The value is still shown, in its plain form.
                format = NumberFormat{};
            }
            out += Render(found->second, *format, locale);
        }
        i = close + 1;
    }
    return out;
}
