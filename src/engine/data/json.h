#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/archive.h"

/// JSON text to and from classes that list their fields. `source` names the text in error messages (a file path).
/// A malformed or over-deep text is a `DataError` with the line and column.
namespace Json {

std::unique_ptr<Archive> Reader(std::string_view text, std::string source);

class Writer;
std::unique_ptr<Writer> MakeWriter();

/// Writes into a JSON document; `Text` gives it compact (one line) or indented.
class Writer : public Archive {
public:
    virtual std::string Text(bool indented = false) const = 0;

protected:
    Writer() : Archive(false) {}
};

template <class T>
void Read(std::string_view text, T& value, std::string source) {
    auto reader = Reader(text, std::move(source));
    Serialize(*reader, value);
}

template <class T>
std::string Write(T& value, bool indented = false) {
    auto writer = MakeWriter();
    Serialize(*writer, value);
    return writer->Text(indented);
}

}  // namespace Json
