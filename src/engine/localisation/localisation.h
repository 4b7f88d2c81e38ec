#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/localisation/locale.h"
#include "engine/localisation/localized_string.h"
#include "engine/tasks/task.h"

/// The game's languages and string tables. The folder (by default "l10n" in the assets folder) holds
/// "locales.json", the languages in the order the game offers them, and a folder per language code with one JSON
/// file per string table, entry -> text.
///
/// The first language is picked at initialisation: the one asked for with `SetSelectedLocale` before it, else the
/// device's, else the first listed. `InitializeSelectedLocale` reads the files on a worker thread; anything that
/// needs a text before it is done reads them at once. A new selection re-renders every localised string that has
/// listeners, then raises `OnSelectedLocaleChanged`. Missing files and entries are logged once each and never throw.
/// Main thread only.
class Localisation {
public:
    static inline Event<const Locale&> OnSelectedLocaleChanged;

    static void SetFolder(std::filesystem::path folder);
    /// Done once the locales and the selected language's tables are in; the same task for every caller.
    static Task<void> InitializeSelectedLocale();
    static bool IsInitialized();

    static const std::vector<Locale>& AvailableLocales();
    /// Null only when no locale is listed.
    static const Locale* SelectedLocale();
    /// Selects the listed locale with this code and returns true; an unknown code is logged and changes nothing.
    static bool SetSelectedLocale(std::string_view code);

    /// The raw entry of a table in the selected language, or null.
    static const std::string* FindEntry(std::string_view table, std::string_view entry);
    /// The entry in the selected language, or `fallback` where the table has none (authored names in English).
    static std::string TextOr(std::string_view table, std::string_view entry, std::string_view fallback);
    /// An authored name as an entry key: lower case, spaces as dashes ("Ripple Shield" -> "ripple-shield").
    static std::string EntryKey(std::string_view name);
    /// Logs `message` the first time it comes, and never again.
    static void WarnOnce(const std::string& message);

    /// Forgets everything read and selected (tests; a world that starts again).
    static void Reset();

    // Bookkeeping of the localised strings that have listeners.
    static void Listening(LocalizedString::Listeners& listeners);
    static void StoppedListening(LocalizedString::Listeners& listeners);
};
