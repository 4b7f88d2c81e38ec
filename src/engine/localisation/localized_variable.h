#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

class LocalizedString;

/// A value that fills a named slot of a localised text: a text, a whole number, a float, or another localised
/// string, which is rendered in the selected language each time the outer one is.
class LocalizedVariable {
public:
    using Value = std::variant<std::string, int64_t, float, double, std::shared_ptr<const LocalizedString>>;

    LocalizedVariable(std::string text) : _value(std::move(text)) {}
    LocalizedVariable(const char* text) : _value(std::string(text)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    LocalizedVariable(T number) : _value(static_cast<int64_t>(number)) {}
    LocalizedVariable(float number) : _value(number) {}
    LocalizedVariable(double number) : _value(number) {}
    LocalizedVariable(const LocalizedString& nested);

    const Value& Get() const { return _value; }

private:
    Value _value;
};
