#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/sections/ascension_save.h"
#include "core/saves/sections/collection_save.h"
#include "core/saves/sections/game_events_save.h"
#include "core/saves/sections/game_tasks_save.h"
#include "core/saves/sections/minigames_save.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/settings_save.h"
#include "core/saves/sections/shop_save.h"
#include "core/saves/sections/tournament_save.h"
#include "core/saves/sections/trophy_road_save.h"
#include "engine/scene/component.h"

class SaveWriter;

/// The save store: owns the ten save sections for the whole run, loads them when it wakes and, at the end of every
/// frame, writes each section marked dirty to its own encrypted file in `SaveFolder`. Nothing else reaches the disk:
/// no save on pause, focus loss or quit.
///
/// Order: it wakes after the guid registry, the currency index and the card database, since loading resolves guids
/// and currencies; its `LateUpdate` runs after every other component's, so a change made anywhere in a frame is
/// written at the end of that frame.
///
/// Failure: a file that can't be read, decrypted or parsed is kept aside as "<name>.unreadable", reported, and its
/// section starts new; the other sections load as usual. A write stages and flushes every dirty section's file
/// before renaming any into place, in table order, under a journal that loading finishes first, so a kill leaves
/// the sections of one frame all old or all new and a full disk leaves each file with its old content or its new;
/// the sections of a failed pass are dirty again and tried again the next frame. A section that can't be
/// put into text is reported and stays dirty, and the other dirty sections are written without it.
///
/// Start-up: `Configure` with the data folder and the `savePassword` setting, fill the sections' links
/// (`PlayerSave::links` and the others), register `Ascension::RegisterSaveTypes`, then build one persistent object
/// each for the guid registry, the card database and this store; execution order wakes them in that order.
class SaveLoadManager final : public Component {
public:
    SaveLoadManager();
    ~SaveLoadManager() override;

    static constexpr int ExecutionOrder = 10'000;
    static constexpr const char* UnreadableSuffix = "unreadable";

    /// One row of the file table.
    struct Entry {
        std::string fileName;
        SaveData* section;
        /// Puts the section back to its class's defaults.
        std::function<void()> reset;
    };

    PlayerSave playerSave;
    CollectionSave collectionSave;
    MinigamesSave minigamesSave;
    ShopSave shopSave;
    SettingsSave settingsSave;
    TournamentSave tournamentsSave;
    TrophyRoadSave trophyRoadSave;
    GameEventsSave gameEventsSave;
    GameTasksSave gameTasksSave;
    Ascension::AscensionSave ascensionSave;

    /// Where the saves live and the password that keys them; set once at start-up, before the store wakes. With
    /// `inBackground`, the files are encrypted and written off the main thread (see SaveWriter): a failure is then
    /// logged, and its sections made dirty again, at the end of a later frame.
    static void Configure(const std::filesystem::path& dataFolder, std::string password, bool inBackground = false);
    /// "<data folder>/saveData/".
    static const std::filesystem::path& SaveFolder();

    /// Throws when no store has woken.
    static SaveLoadManager& Instance();
    static bool Exists();

    /// Reports a fault of the store to the error log and the error analytics service.
    static void LogError(std::string_view message);

    /// The file table, in load, fix-up and save order.
    const std::vector<Entry>& Table() const { return _dataToSave; }

    /// Hands every dirty section to the writer; what the end of each frame does. False when the write failed, as far
    /// as is known by the time it returns.
    bool TryToSave();
    /// Waits for the writes handed over so far and takes in how they came out.
    void FinishWrites();

private:
    void Awake() override;
    void LateUpdate() override;
    void Written(const std::vector<SaveData*>& sections, const std::vector<std::filesystem::path>& files,
                 const std::string& error);

    template <class Section>
    void AddEntry(std::string fileName, Section& section);
    void Load();
    void FinishInterruptedWrite();
    void ReadOrStartNew(Entry& entry);
    void Read(const Entry& entry, const std::filesystem::path& path);
    void StartNew(Entry& entry);
    void KeepUnreadable(const std::filesystem::path& path);
    static void Prepare(Entry& entry);

    std::vector<Entry> _dataToSave;
    std::string _lastWriteError;
    std::string _lastSerializeError;
    std::unique_ptr<SaveWriter> _writer;
};
