#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One fault of the authored content: the file it is in, the field, the value found and what is allowed.
struct ContentFault {
    std::string file;
    std::string field;
    std::string found;
    std::string allowed;

    /// "file: field: found (allowed: ...)".
    std::string Describe() const;
};

/// Checks everything authored below an assets folder against the rules the game relies on: every file loads and
/// has no key its class doesn't know; every picture, sound, reference and string key resolves in both languages;
/// and the catalogue keeps its promises (one owner for every card, pools that can be finished, packs whose shown
/// odds are the real ones, upgrade chains that end, a level table that rises). Loading replaces whatever
/// `Resources` held and seeds the random generator, so it is for tools and tests. A rule never throws: what it
/// can't read is a fault too.
std::vector<ContentFault> CheckContent(const std::filesystem::path& assets);
