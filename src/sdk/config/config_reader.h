#pragma once

// Included only by the configuration's .cpp files.

#include <vector>

#include "engine/data/archive.h"
#include "sdk/core/sdk_json.h"

namespace Kivo::Sdk::Configuration {

/// Reads a config's members from its catalog entry, forgiving as the catalog promises: a member missing or of the
/// wrong JSON kind keeps the value the config was made with, and so does everything inside a value of the wrong kind.
/// Numbers out of the member's range are refused before they are converted. A polymorphic member's class is named by
/// "$type" and must be a registered kind of the member's own type.
class ConfigReader final : public Archive {
public:
    explicit ConfigReader(const Json& root) : Archive(true) { _stack.push_back(&root); }

    bool Has(std::string_view key) override;
    bool BeginField(std::string_view key) override;
    void EndField() override { _stack.pop_back(); }
    size_t BeginArray(size_t writeSize) override;
    void BeginElement(size_t index) override;
    void EndElement() override { _stack.pop_back(); }
    void EndArray() override {}
    void BeginObject() override;
    void EndObject() override {}
    std::vector<std::string> Keys() override;
    bool IsNull() override { return Top() && Top()->is_null(); }
    void WriteNull() override {}
    void Leaf(bool& value) override;
    void Leaf(int64_t& value) override;
    void Leaf(uint64_t& value) override;
    void Leaf(double& value) override;
    void Leaf(std::string& value) override;
    [[noreturn]] void Fail(std::string_view problem) override;

private:
    /// Null while skipping a value of the wrong kind.
    const Json* Top() const { return _stack.back(); }
    static std::string KeyOf(std::string_view key) { return key == "type" ? "$type" : std::string(key); }

    std::vector<const Json*> _stack;
};

}  // namespace Kivo::Sdk::Configuration
