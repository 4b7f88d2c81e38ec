#include "core/saves/save_load_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "core/persistent_singleton.h"
#include "core/saves/save_errors.h"
#include "core/saves/save_writer.h"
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
    bool inBackground = false;
    bool configured = false;
};

Setup& Configured() {
    static Setup setup;
    return setup;
}

}  // namespace

void SaveLoadManager::Configure(const fs::path& dataFolder, std::string password, bool inBackground) {
    Setup& setup = Configured();
    setup.dataFolder = dataFolder;
    setup.saveFolder = dataFolder / "saveData" / "";
    setup.password = std::move(password);
    setup.inBackground = inBackground;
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
    _writer = std::make_unique<SaveWriter>(SaveFolder(), Configured().password, Configured().inBackground);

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
SaveLoadManager::SaveLoadManager() = default;

SaveLoadManager::~SaveLoadManager() { Singleton::Release(*this); }

template <class Section>
void SaveLoadManager::AddEntry(std::string fileName, Section& section) {
    _dataToSave.push_back({std::move(fileName), &section, [&section] { section = Section{}; }});
}

/// Every file is read before any section is migrated or fixed up, so each fix-up may rely on all ten sections.
void SaveLoadManager::Load() {
    FinishInterruptedWrite();
    for (Entry& entry : _dataToSave) ReadOrStartNew(entry);
    for (Entry& entry : _dataToSave) Prepare(entry);
}

/// A kill while a batch of sections was being renamed into place left some files old and some new: the rest of the
/// batch, staged and flushed already, goes in place too, so that the sections read agree with one another.
void SaveLoadManager::FinishInterruptedWrite() {
    try {
        const std::vector<std::string> finished = Files::FinishWriteAll(SaveFolder() / SaveWriter::JournalName);
        if (!finished.empty())
            Log::Info("Finished the save the last run left half written: {}", fmt::join(finished, ", "));
    } catch (const FileError& error) {
        LogError(fmt::format("Finishing the save the last run left half written failed: {}", error.what()));
    }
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

void SaveLoadManager::LateUpdate() {
    if (!_writer) return;  // a second store, which has destroyed itself
    _writer->Collect();
    TryToSave();
}

bool SaveLoadManager::TryToSave() {
    if (!_writer) return true;  // a second store has nothing of its own to write
    std::vector<SaveWriter::File> files;
    std::vector<SaveData*> sections;
    std::vector<fs::path> paths;
    std::string unwritable;
    for (const Entry& entry : _dataToSave) {
        if (!entry.section->Dirty()) continue;
        // A section that can't be put into text stays dirty and is tried again next frame; the others are written
        // all the same, so one fault costs no other section its changes.
        try {
            files.push_back({SaveFolder() / entry.fileName, Json::Write(*entry.section)});
        } catch (const std::exception& error) {
            unwritable = fmt::format("{}: {}", entry.fileName, error.what());
            continue;
        }
        sections.push_back(entry.section);
        paths.push_back(files.back().path);
    }
    if (!unwritable.empty() && unwritable != _lastSerializeError) Log::Error("Saving failed: {}", unwritable);
    _lastSerializeError = unwritable;
    if (files.empty()) return unwritable.empty();
    // The sections are clean from now on: a change made before the write has finished dirties them for the next.
    for (SaveData* section : sections) section->SetDirty(false);
    // Written inside the call when not in the background; the outcome then tells this frame's result.
    const auto failed = std::make_shared<bool>(false);
    _writer->Write(std::move(files), [this, sections, paths, failed](const std::string& error) {
        *failed = !error.empty();
        Written(sections, paths, error);
    });
    return !*failed && unwritable.empty();
}

void SaveLoadManager::FinishWrites() {
    if (_writer) _writer->Finish();
}

void SaveLoadManager::Written(const std::vector<SaveData*>& sections, const std::vector<fs::path>& files,
                              const std::string& error) {
    if (error.empty()) {
        if (!_lastWriteError.empty()) Log::Info("Saving works again");
        _lastWriteError.clear();
        for (const fs::path& file : files) Log::Info("Saved '{}'", file.string());
        return;
    }
    // Every section of the pass is dirty again: the next frame writes them all, and a file already renamed into
    // place only gets the same content once more. The fault is logged once until it changes or clears.
    if (error != _lastWriteError) Log::Error("Saving failed: {}", error);
    _lastWriteError = error;
    for (SaveData* section : sections) section->SetDirty(true);
}
