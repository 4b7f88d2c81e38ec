/*
 * Walks one parsed catalog entry while a config's Fields function asks for its members. The stack
 * holds the path from the entry to the current value: BeginField and BeginElement push, and their
 * End calls pop. A null on top marks a value to skip, and beneath it Has answers false and the
 * Leaf overloads write nothing, so the config keeps what it had.
 */
#include "sdk/config/config_reader.h"

#include <cmath>
#include <limits>

namespace Kivo::Sdk::Configuration {

bool ConfigReader::Has(std::string_view key) { return Top() && Top()->is_object() && Top()->contains(KeyOf(key)); }

// Nothing is pushed when this returns false, so EndField belongs only after a true result.
bool ConfigReader::BeginField(std::string_view key) {
    if (!Has(key)) return false;
    _stack.push_back(&(*Top())[KeyOf(key)]);
    return true;
}

// For a value that is no array, the member's present length is returned and the elements are
// skipped: a default of three elements stays at three, each read against null.
size_t ConfigReader::BeginArray(size_t writeSize) {
    if (Top() && Top()->is_array()) return Top()->size();
    _stack.back() = nullptr;
    return writeSize;
}

// Pushes in every case, null included, because EndElement pops unconditionally.
void ConfigReader::BeginElement(size_t index) {
    _stack.push_back(Top() && Top()->is_array() && index < Top()->size() ? &(*Top())[index] : nullptr);
}

void ConfigReader::BeginObject() {
    if (Top() && !Top()->is_object()) _stack.back() = nullptr;
}

std::vector<std::string> ConfigReader::Keys() {
    std::vector<std::string> keys;
    if (Top() && Top()->is_object())
        for (const auto& [key, value] : Top()->items()) keys.push_back(key);
    return keys;
}

void ConfigReader::Leaf(bool& value) {
    if (Top() && Top()->is_boolean()) value = Top()->get<bool>();
}

// 3.0 is refused because it is stored as a floating-point number, and 9223372036854775808 because
// it is one past the int64_t maximum.
void ConfigReader::Leaf(int64_t& value) {
    if (!Top() || !Top()->is_number_integer()) return;
    if (Top()->is_number_unsigned() && Top()->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return;
    value = Top()->get<int64_t>();
}

void ConfigReader::Leaf(uint64_t& value) {
    if (!Top() || !Top()->is_number_integer()) return;
    // Without this test -1 would wrap to 18446744073709551615.
    if (!Top()->is_number_unsigned() && Top()->get<int64_t>() < 0) return;
    value = Top()->get<uint64_t>();
}

// Integers are accepted too, so 3 reads as 3.0, while 1e39 is beyond the float range and leaves
// the member as it was.
void ConfigReader::Leaf(double& value) {
    if (!Top() || !Top()->is_number()) return;
    const double number = Top()->get<double>();
    // Members are floats: a number past their range would turn into infinity.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return;
    value = number;
}

void ConfigReader::Leaf(std::string& value) {
    if (Top() && Top()->is_string()) value = Top()->get<std::string>();
}

void ConfigReader::Fail(std::string_view problem) { throw DataError(std::string(problem)); }

}  // namespace Kivo::Sdk::Configuration
