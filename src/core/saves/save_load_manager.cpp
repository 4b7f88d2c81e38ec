#include "core/saves/save_load_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/persistent_singleton.h"
#include "core/saves/save_errors.h"
#include "core/services/error_analytics.h"
#include "engine/data/json.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"
#include "platform/log.h"

namespace fs = std::filesystem;
using Singleton = PersistentSingleton<SaveLoadManager>;

namespace {

struct Setup {
    fs::path dataFolder;
    fs::path saveFolder;
    std::string password;
    bool configured = false;
};

Setup& Configured() {
    static Setup setup;
    return setup;
}

}  // namespace

void SaveLoadManager::Configure(const fs::path& dataFolder, std::string password) {
    Setup& setup = Configured();
    setup.dataFolder = dataFolder;
    setup.saveFolder = dataFolder / "saveData" / "";
    setup.password = std::move(password);
    setup.configured = true;
}

const fs::path& SaveLoadManager::SaveFolder() { return Configured().saveFolder; }

SaveLoadManager& SaveLoadManager::Instance() {
    if (!Singleton::Get()) throw std::logic_error("The save store is used before it has woken");
    return *Singleton::Get();
}

bool SaveLoadManager::Exists() { return Singleton::Get() != nullptr; }

void SaveLoadManager::LogError(std::string_view message) { SaveErrors::Report(message); }

void SaveLoadManager::Awake() {
    if (!Configured().configured) throw std::logic_error("The save store wakes before its folder and password are set");
    if (!Singleton::Claim(*this)) return;
    ErrorAnalytics::Initialize(Configured().dataFolder);

    AddEntry("PlayerData.dat", playerSave);
    AddEntry("CollectionData.dat", collectionSave);
    AddEntry("MinigamesData.dat", minigamesSave);
    AddEntry("ShopData.dat", shopSave);
    AddEntry("Settings.dat", settingsSave);
    AddEntry("TournamentsSave.dat", tournamentsSave);
    AddEntry("TrophyRoad.dat", trophyRoadSave);
    AddEntry("GameEvents.dat", gameEventsSave);
    AddEntry("GameTasksSave.dat", gameTasksSave);
    AddEntry("AscensionSave.dat", ascensionSave);
    Load();
}

// Also when the world itself goes, which destroys objects without their OnDestroy.
SaveLoadManager::~SaveLoadManager() { Singleton::Release(*this); }

template <class Section>
void SaveLoadManager::AddEntry(std::string fileName, Section& section) {
    _dataToSave.push_back({std::move(fileName), &section, [&section] { section = Section{}; }});
}

/// Every file is read before any section is migrated or fixed up, so each fix-up may rely on all ten sections.
void SaveLoadManager::Load() {
    for (Entry& entry : _dataToSave) ReadOrStartNew(entry);
    for (Entry& entry : _dataToSave) Prepare(entry);
}

void SaveLoadManager::ReadOrStartNew(Entry& entry) {
    const fs::path path = SaveFolder() / entry.fileName;
    std::error_code missing;
    if (!fs::exists(fs::symlink_status(path, missing))) return StartNew(entry);
    try {
        Read(entry, path);
    } catch (const std::exception& error) {
        LogError(fmt::format("Reading save {} error: {}.\nInitializing a new save...", entry.fileName, error.what()));
        KeepUnreadable(path);
        // Whatever the reading got to before it failed goes with it.
        entry.reset();
        StartNew(entry);
    }
}

void SaveLoadManager::Read(const Entry& entry, const fs::path& path) {
    const std::string json = Cryptor::Decrypt(Files::Read(path), Configured().password);
    Json::Read(json, *entry.section, path.string());
}

void SaveLoadManager::StartNew(Entry& entry) {
    entry.section->Init();
    entry.section->SetDirty();
}

void SaveLoadManager::KeepUnreadable(const fs::path& path) {
    try {
        const fs::path aside = Files::KeepAside(path, UnreadableSuffix);
        Log::Warning("Kept the unreadable save as '{}'", aside.string());
    } catch (const FileError& error) {
        // The new section will be written over it; the report above is all that is left of it.
        Log::Error("{}", error.what());
    }
}

void SaveLoadManager::Prepare(Entry& entry) {
    entry.section->CheckVersionUpdate();
    try {
        entry.section->Start();
    } catch (const std::exception& error) {
        LogError(fmt::format("Error executing start of {}: {}!!!", entry.fileName, error.what()));
    }
}

bool SaveLoadManager::TryToSave() {
    std::vector<Files::Pending> files;
    std::vector<SaveData*> written;
    try {
        for (const Entry& entry : _dataToSave) {
            if (!entry.section->Dirty()) continue;
            const std::string json = Json::Write(*entry.section);
            files.push_back({SaveFolder() / entry.fileName, Cryptor::Encrypt(json, Configured().password)});
            written.push_back(entry.section);
        }
        if (files.empty()) return true;
        Files::CreateFolders(SaveFolder());
        Files::WriteAll(files);
    } catch (const std::exception& error) {
        // Every dirty section stays dirty: the next frame writes them all again, and a file already renamed into
        // place only gets the same content once more. The fault is logged once until it changes or clears.
        if (error.what() != _lastWriteError) Log::Error("Saving failed: {}", error.what());
        _lastWriteError = error.what();
        return false;
    }
    if (!_lastWriteError.empty()) Log::Info("Saving works again");
    _lastWriteError.clear();
    for (const Files::Pending& file : files) Log::Info("Saved '{}'", file.path.string());
    for (SaveData* section : written) section->SetDirty(false);
    return true;
}
