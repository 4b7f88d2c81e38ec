/*
 * Copies log messages into lists that a test can search for a piece of text. An error lands in
 * both lists.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"

/// Collects what is logged while it lives.
class LogCapture {
public:
    std::vector<std::string> lines;
    std::vector<std::string> errors;

    bool Has(std::string_view text) const {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

    long Count(std::string_view text) const {
        return std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

private:
    // Declared after the lists, so it is made after them and destroyed before them: the callback
    // can't reach a list that is gone.
    Log::Tap _tap{[this](Log::Level level, std::string_view message) {
        lines.emplace_back(message);
        if (level == Log::Level::Error) errors.emplace_back(message);
    }};
};
