/*
 * Moves values between JSON text and classes through one in-memory document: the reader parses its
 * text whole at construction, the writer builds a document that Text turns into a string. Both
 * keep a stack of pointers whose top is the value being handled; beginning a field or element
 * pushes, ending one pops, and a leaf call acts on the top. Begins and ends must therefore pair
 * up, and a reader field that answered false must not be ended.
 */
#include "engine/data/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Json {
namespace {

using Document = nlohmann::ordered_json;

constexpr int MaxDepth = 64;

// Words a found value for error messages. Text goes through dump, so it shows quoted and escaped;
// 2.5 becomes "the number 2.5".
std::string Describe(const Document& value) {
    switch (value.type()) {
        case Document::value_t::null: return "null";
        case Document::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Document::value_t::string: return "the text " + value.dump();
        case Document::value_t::array: return "a list";
        case Document::value_t::object: return "an object";
        default: return "the number " + value.dump();
    }
}

class JsonReader final : public Archive {
public:
    JsonReader(std::string_view text, std::string source) : Archive(true), _source(std::move(source)) {
        try {
            // Runs during the parse, so an over-deep text is refused before the rest of it is
            // built. Depth is 0 at the root. The DataError is no parse_error and passes the catch
            // below unchanged.
            const Document::parser_callback_t limitDepth = [this](int depth, Document::parse_event_t, Document&) {
                if (depth > MaxDepth)
                    throw DataError(_source + ": nested deeper than " + std::to_string(MaxDepth) + " levels");
                return true;
            };
            _root = Document::parse(text, limitDepth);
        } catch (const Document::parse_error& error) {
            throw DataError(_source + ": not valid JSON: " + error.what());
        }
        _stack.push_back(&_root);
    }

    bool Has(std::string_view key) override {
        const Document& current = Current();
        return current.is_object() && current.contains(key);
    }

    bool BeginField(std::string_view key) override {
        const Document& current = Current();
        if (!current.is_object()) Fail("expected an object, found " + Describe(current));
        const auto found = current.find(key);
        if (found == current.end()) return false;
        _path.emplace_back(key);
        _stack.push_back(&*found);
        return true;
    }

    void EndField() override { Pop(); }

    size_t BeginArray(size_t) override {
        const Document& current = Current();
        if (!current.is_array()) Fail("expected a list, found " + Describe(current));
        return current.size();
    }

    void BeginElement(size_t index) override {
        _path.push_back(std::to_string(index));
        _stack.push_back(&Current()[index]);
    }

    void EndElement() override { Pop(); }
    void EndArray() override {}

    void BeginObject() override {
        if (!Current().is_object()) Fail("expected an object, found " + Describe(Current()));
    }

    void EndObject() override {}

    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : Current().items()) keys.push_back(key);
        return keys;
    }

    bool IsNull() override { return Current().is_null(); }
    void WriteNull() override {}

    void Leaf(bool& value) override {
        if (!Current().is_boolean()) Fail("expected true or false, found " + Describe(Current()));
        value = Current().get<bool>();
    }

    void Leaf(int64_t& value) override {
        const Document& current = Current();
        // The library stores non-negative integers as unsigned, so this test is needed:
        // 9223372036854775808 also passes is_number_integer, and get would wrap it to a negative
        // value.
        if (current.is_number_unsigned() && current.get<uint64_t>() > uint64_t(INT64_MAX))
            Fail("the number " + current.dump() + " is out of range");
        if (!current.is_number_integer()) Fail("expected a whole number, found " + Describe(current));
        value = current.get<int64_t>();
    }

    void Leaf(uint64_t& value) override {
        const Document& current = Current();
        // Negative numbers are stored as signed and 3.0 as floating point, so both are refused
        // here.
        if (!current.is_number_unsigned()) Fail("expected a whole number of at least 0, found " + Describe(current));
        value = current.get<uint64_t>();
    }

    void Leaf(double& value) override {
        if (!Current().is_number()) Fail("expected a number, found " + Describe(Current()));
        value = Current().get<double>();
    }

    void Leaf(std::string& value) override {
        if (!Current().is_string()) Fail("expected a text, found " + Describe(Current()));
        value = Current().get<std::string>();
    }

    // Builds the location from the open steps: field "cards", element 2 gives "/cards/2", and the
    // root alone gives "/". It never returns, so a Leaf that fails its check leaves the caller's
    // value untouched.
    [[noreturn]] void Fail(std::string_view problem) override {
        std::string where;
        for (const std::string& step : _path) where += "/" + step;
        throw DataError(fmt::format("{}: {}: {}", _source, where.empty() ? "/" : where, problem));
    }

private:
    const Document& Current() const { return *_stack.back(); }
    void Pop() {
        _stack.pop_back();
        _path.pop_back();
    }

    std::string _source;
    Document _root;
    // Points into _root, which doesn't change after the parse, so the pointers hold. It has one
    // entry more than _path, since the root has no name.
    std::vector<const Document*> _stack;
    std::vector<std::string> _path;
};

class JsonWriter final : public Writer {
public:
    JsonWriter() { _stack.push_back(&_root); }

    std::string Text(bool indented) const override { return _root.dump(indented ? 2 : -1); }

    bool Has(std::string_view key) override { return Current().is_object() && Current().contains(key); }

    bool BeginField(std::string_view key) override {
        Document& current = Current();
        if (current.is_null()) current = Document::object();
        // An ordered object keeps its fields in one vector, so a new key can move its siblings.
        // With each field ended before the next begins, no sibling is on the stack then. A key
        // written twice reopens its first value.
        _stack.push_back(&current[std::string(key)]);
        return true;
    }

    void EndField() override { _stack.pop_back(); }

    size_t BeginArray(size_t size) override {
        Current() = Document::array();
        // All elements exist before the first is opened, so none moves while another is added:
        // size 3 starts as [null,null,null], and size 0 leaves [] rather than null.
        for (size_t i = 0; i < size; ++i) Current().push_back(nullptr);
        return size;
    }

    void BeginElement(size_t index) override { _stack.push_back(&Current()[index]); }
    void EndElement() override { _stack.pop_back(); }
    void EndArray() override {}

    void BeginObject() override {
        // An object that already has fields keeps them; one that gets none still comes out as {}
        // instead of null.
        if (!Current().is_object()) Current() = Document::object();
    }

    void EndObject() override {}
    std::vector<std::string> Keys() override { return {}; }
    bool IsNull() override { return Current().is_null(); }
    void WriteNull() override { Current() = nullptr; }
    void Leaf(bool& value) override { Current() = value; }
    void Leaf(int64_t& value) override { Current() = value; }
    void Leaf(uint64_t& value) override { Current() = value; }
    /// JSON has no NaN or infinity, and the null written in their place could never be read back: a save holding one
    /// would be lost whole. Each is written as the nearest number instead, NaN as 0.
    void Leaf(double& value) override {
        // Tested apart because clamp would return NaN as it is: its comparisons with NaN are
        // false.
        if (std::isnan(value))
            Current() = 0.0;
        else
            Current() = std::clamp(value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }
    void Leaf(std::string& value) override { Current() = value; }
    [[noreturn]] void Fail(std::string_view problem) override { throw DataError(std::string(problem)); }

private:
    Document& Current() { return *_stack.back(); }

    Document _root;
    std::vector<Document*> _stack;
};

}  // namespace

// The text is parsed into the reader's own document during construction, so it need not outlive
// this call.
std::unique_ptr<Archive> Reader(std::string_view text, std::string source) {
    return std::make_unique<JsonReader>(text, std::move(source));
}

std::unique_ptr<Writer> MakeWriter() { return std::make_unique<JsonWriter>(); }

}  // namespace Json
