/*
 * Checks the save store from start to finish: loading ten encrypted section files, migrating and
 * repairing them, and writing the dirty ones at the end of a frame. A write pass first stages
 * every dirty section in a `.tmp` file and then renames them into place in table order, with a
 * journal that lets the next start complete an interrupted pass. Most tests prepare files or
 * hooks, call `Wake`, change sections, run a frame, and then compare the files, the dirty flags
 * and the captured log. `Restart` shows what a later start makes of the files.
 */
#include "core/saves/save_load_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/saves/save_fixture.h"
#include "core/saves/save_writer.h"
#include "engine/data/json.h"
#include "engine/scene/object.h"
#include "platform/child_process.h"
#include "platform/crypto/cryptor.h"
#include "platform/files/files.h"

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// The store's table order, which is also the order of writing. The tests of failed writes rely on
// it: the shop file comes before the settings file and the ascension file after it.
const std::vector<std::string> FileNames = {
    "PlayerData.dat",      "CollectionData.dat", "MinigamesData.dat", "ShopData.dat",      "Settings.dat",
    "TournamentsSave.dat", "TrophyRoad.dat",     "GameEvents.dat",    "GameTasksSave.dat", "AscensionSave.dat"};

// Parses with `ordered_json` because the plain `json` type sorts its keys, which would hide the
// order they have in the file.
std::vector<std::string> KeysOf(const std::string& json) {
    const auto parsed = nlohmann::ordered_json::parse(json);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

// Picks out the store's own report of each file written, in order; the tests count writes by it.
std::vector<std::string> SavedLines(const LogCapture& log) {
    std::vector<std::string> saved;
    for (const std::string& line : log.lines)
        if (line.starts_with("Saved '")) saved.push_back(line);
    return saved;
}

}  // namespace

using SaveLoadManagerTest = SaveStoreTest;

TEST_F(SaveLoadManagerTest, AFirstStartWritesTheTenFilesInTableOrderEachOneBase64LineOfItsSection) {
    SaveLoadManager& store = Wake();
    std::vector<std::string> tableNames;
    for (const auto& entry : store.Table()) {
        tableNames.push_back(entry.fileName);
        // With no files to load, every section starts new and dirty, so the first frame writes all
        // ten.
        EXPECT_TRUE(entry.section->Dirty()) << entry.fileName;
    }
    EXPECT_EQ(tableNames, FileNames);
    EXPECT_FALSE(fs::exists(SaveFolder())) << "nothing is written before the end of the first frame";

    RunFrame();

    std::vector<std::string> expectedLines;
    for (const std::string& name : FileNames) {
        expectedLines.push_back("Saved '" + FileOf(name).string() + "'");
        const std::string content = Files::Read(FileOf(name));
        // The allowed characters include no white space, so a line end anywhere in the file would
        // be found too.
        EXPECT_EQ(content.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos)
            << name << " is one Base64 line, without a line end";
        EXPECT_EQ(KeysOf(Decrypted(name)).front(), "version") << name;
    }
    EXPECT_EQ(SavedLines(log), expectedLines);
    for (const auto& entry : store.Table()) EXPECT_FALSE(entry.section->Dirty()) << entry.fileName;
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveLoadManagerTest, NewSectionsHoldTheirKeysInDeclarationOrder) {
    Wake();
    RunFrame();
    const auto player = nlohmann::ordered_json::parse(Decrypted("PlayerData.dat"));
    EXPECT_THAT(
        KeysOf(player.dump()),
        ElementsAreArray({"version", "gameLoopPhase", "tutorialCompleted", "lastRewardBuildVersion", "level",
                          "experience", "currenciesDict", "firstLuckySpinTicketReceived", "luckySpinTutorialDone",
                          "timeToStartInterstitialAds", "noAds", "ratingDone", "currencies"}));
    EXPECT_EQ(player["version"], 2);
    // No hooks for the build version or the first delay are set here, so these two are the
    // section's own fallbacks.
    EXPECT_EQ(player["lastRewardBuildVersion"], "1.2.1 (43)");
    EXPECT_EQ(player["timeToStartInterstitialAds"], 200.0);
    // The section has two balance fields: `currencies` is the old form, kept in the file but empty
    // in a new save, and `currenciesDict` is the one in use.
    EXPECT_EQ(player["currencies"].dump(), R"({"m_Keys":[],"m_Values":[]})");
    EXPECT_EQ(player["currenciesDict"].dump(),
              R"({"_list":[{"key":{"g":"currency-money"},"value":75},{"key":{"g":"currency-gem"},"value":0}]})");

    EXPECT_EQ(Decrypted("Settings.dat"),
              R"({"version":0,"vibration":true,"audioEnabled":true,"language":"","audioMixers":{"_list":[]}})");
    EXPECT_EQ(Decrypted("GameTasksSave.dat"),
              R"({"version":0,"expirationTime":{"value":0},"currentTasksSave":[],"dailyTasksIndex":-1,)"
              R"("usedTasks":[],"bestRewardClaimed":false})");
    EXPECT_EQ(Decrypted("ShopData.dat"),
              R"({"version":0,"starterPackBought":false,"timerPricesSave":[],"specialOffersShown":[]})");
    EXPECT_EQ(nlohmann::json::parse(Decrypted("TournamentsSave.dat"))["version"], 1);
    EXPECT_EQ(nlohmann::json::parse(Decrypted("TrophyRoad.dat"))["version"], 1);
    EXPECT_EQ(nlohmann::json::parse(Decrypted("CollectionData.dat"))["version"], 4);
    // With no phase under way the key is still written, as null, so the set of keys doesn't depend
    // on the state.
    EXPECT_TRUE(nlohmann::json::parse(Decrypted("AscensionSave.dat"))["phaseSave"].is_null());
}

TEST_F(SaveLoadManagerTest, ARestartReadsBackWhatWasSaved) {
    SaveLoadManager& first = Wake();
    first.playerSave.SetCurrency(Gem(), 12, true);
    first.playerSave.SetGameLoopPhase(GameLoopPhase::PromoBox);
    first.playerSave.CompleteTutorial();
    first.settingsSave.SetVolume("Music", 0.25f);
    first.settingsSave.SetLanguage("ja");
    // These fields are changed directly, without a call to `SetDirty`. They are saved all the
    // same, because on a first start every section is still dirty until the first frame has run.
    first.collectionSave.cards.Set(SaveScriptable<CardData>("card-tuffet"), {3});
    first.gameEventsSave.unlockedEvents.Set(GameEventsSave::EventRef("event-cup"),
                                            {true, false, LongDateTime(133485408000000000)});
    auto phase = std::make_unique<Ascension::Phases::Save::PerkSelectionPhaseSave>();
    phase->generatedPerks.emplace_back("perk-a");
    first.ascensionSave.phaseSave = std::move(phase);
    first.ascensionSave.SetDirty();
    RunFrame();
    // Kept so that a section loaded and saved again without changes can be compared with it as
    // text, key order included.
    const std::string playerJson = Decrypted("PlayerData.dat");

    SaveLoadManager& second = Restart();
    EXPECT_EQ(second.playerSave.GetCurrency(Gem()), 12);
    EXPECT_EQ(second.playerSave.GetCurrency(Money()), 75);
    EXPECT_EQ(second.playerSave.GetGameLoopPhase(), GameLoopPhase::PromoBox);
    EXPECT_TRUE(second.playerSave.TutorialCompleted());
    EXPECT_EQ(second.settingsSave.GetVolume("Music"), 0.25f);
    EXPECT_EQ(second.settingsSave.Language(), "ja");
    ASSERT_NE(second.collectionSave.cards.TryGet(SaveScriptable<CardData>("card-tuffet")), nullptr);
    EXPECT_EQ(second.collectionSave.cards.At(SaveScriptable<CardData>("card-tuffet")).upgradesAmount, 3);
    EXPECT_EQ(second.gameEventsSave.unlockedEvents.At(GameEventsSave::EventRef("event-cup")).expirationTime.value,
              133485408000000000);
    // The field holds a pointer to the base class, so the saved text has to name the concrete
    // class for loading to make the right one.
    auto* perks = dynamic_cast<Ascension::Phases::Save::PerkSelectionPhaseSave*>(second.ascensionSave.phaseSave.get());
    ASSERT_NE(perks, nullptr) << "the offer comes back as its own class";
    EXPECT_EQ(perks->generatedPerks.front().g, "perk-a");
    for (const auto& entry : second.Table()) EXPECT_FALSE(entry.section->Dirty()) << entry.fileName;

    // Marking without changing anything forces a write, which shows that reading and writing lose
    // nothing.
    second.settingsSave.SetDirty();
    second.playerSave.SetDirty();
    // The log still holds the ten lines of the first run, which would spoil the count below.
    log.lines.clear();
    RunFrame();
    EXPECT_EQ(Decrypted("PlayerData.dat"), playerJson) << "a loaded section writes what it read";
    EXPECT_EQ(SavedLines(log).size(), 2u) << "only the dirty sections are written";
}

TEST_F(SaveLoadManagerTest, WritesEachDirtySectionOnceAFrameAndLaterChangesInTheNextFrame) {
    SaveLoadManager& store = Wake();
    RunFrame();
    const std::string before = Files::Read(FileOf("Settings.dat"));
    log.lines.clear();

    // Two changes in one frame that cancel each other out: the flag is set anyway, so the file is
    // written, but once and with the same content as before.
    store.settingsSave.SetVibration(false);
    store.settingsSave.SetVibration(true);
    RunFrame();
    EXPECT_EQ(SavedLines(log), std::vector<std::string>{"Saved '" + FileOf("Settings.dat").string() + "'"});
    EXPECT_NE(Files::Read(FileOf("Settings.dat")), before) << "each write draws a new salt and vector";
    // The encrypted bytes differ from one write to the next even for equal content, so contents
    // are compared only after decryption.
    EXPECT_EQ(Decrypted("Settings.dat"), Cryptor::Decrypt(before, Password));

    log.lines.clear();
    RunFrame();
    EXPECT_TRUE(SavedLines(log).empty()) << "sections that nothing changed are not rewritten";
}

// A kill while one frame's sections were being renamed into place: the player file holds the frame's new content
// and the collection its old, with the new one staged beside it. The next start reads the whole frame.
TEST_F(SaveLoadManagerTest, AKillBetweenTheRenamesOfAPassLoadsTheWholePass) {
    SaveLoadManager& store = Wake();
    RunFrame();
    store.playerSave.SetCurrency(Gem(), 9, true);
    store.collectionSave.cards.Set(SaveScriptable<CardData>("card-tuffet"), {2});
    store.collectionSave.SetDirty();
    // The old bytes are taken before the frame and the new ones after it, so that the state
    // between the two renames can be put together by hand.
    const std::string oldCollection = Files::Read(FileOf("CollectionData.dat"));
    RunFrame();
    const std::string newCollection = Files::Read(FileOf("CollectionData.dat"));
    Files::Write(FileOf("CollectionData.dat"), oldCollection);
    Files::Write(FileOf("CollectionData.dat.tmp"), newCollection);
    // The journal lists the files of the pass, one name to a line. The player file has no staged
    // copy any more because its rename was already done, and the recovery has to accept that.
    Files::Write(FileOf(SaveWriter::JournalName), "PlayerData.dat\nCollectionData.dat\n");

    SaveLoadManager& second = Restart();
    EXPECT_EQ(second.playerSave.GetCurrency(Gem()), 9);
    ASSERT_NE(second.collectionSave.cards.TryGet(SaveScriptable<CardData>("card-tuffet")), nullptr);
    EXPECT_TRUE(log.Has("half written: CollectionData.dat"));
    // Journal and staged copy are both gone after the recovery, so a further start has nothing
    // left to complete.
    EXPECT_FALSE(fs::exists(FileOf(SaveWriter::JournalName)));
    EXPECT_FALSE(fs::exists(FileOf("CollectionData.dat.tmp")));
    EXPECT_TRUE(log.errors.empty());

    // Without a journal the kill came before the pass was wholly staged: its staged files are not used.
    Files::Write(FileOf("PlayerData.dat.tmp"), "half");
    // The balance is still 9: the start read the real file and not the staged text, which couldn't
    // even be decrypted.
    EXPECT_EQ(Restart().playerSave.GetCurrency(Gem()), 9);
    EXPECT_TRUE(log.errors.empty());
}

// One way to spoil a save file: a function from the good file's bytes to the damaged ones, and a
// label that names the test case.
struct DamagedFile {
    const char* label;
    std::function<std::string(const std::string& good)> damage;
};

// GoogleTest finds this overload by the argument's type and prints the label; without it the raw
// bytes of the object would be shown.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.label; }

class DamagedSectionTest : public SaveStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSectionTest, CostsOnlyThatSectionAndIsKeptAside) {
    SaveLoadManager& first = Wake();
    first.settingsSave.SetLanguage("fr");
    first.playerSave.SetCurrency(Gem(), 5, true);
    first.collectionSave.hitTimelineCounter = 9;
    first.collectionSave.SetDirty();
    RunFrame();
    // Only the player file is damaged, and it is the first in the table, so the other sections are
    // read after the fault.
    const std::string damaged = GetParam().damage(Files::Read(FileOf("PlayerData.dat")));
    Files::Write(FileOf("PlayerData.dat"), damaged);
    log.lines.clear();
    log.errors.clear();

    SaveLoadManager& second = Restart();
    EXPECT_EQ(second.playerSave.GetCurrency(Gem()), 0) << "the player section starts new";
    EXPECT_EQ(second.playerSave.GetCurrency(Money()), 75);
    EXPECT_EQ(second.playerSave.version, 2);
    EXPECT_TRUE(second.playerSave.Dirty());
    EXPECT_EQ(second.settingsSave.Language(), "fr") << "the sections after it still load";
    EXPECT_EQ(second.collectionSave.hitTimelineCounter, 9);
    EXPECT_FALSE(second.settingsSave.Dirty());

    // One fault gives one error in the log. The same text also goes to the analytics file, as a
    // critical event.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("Reading save PlayerData.dat error: "));
    EXPECT_THAT(log.errors[0], HasSubstr(".\nInitializing a new save..."));
    // The copy holds the damaged bytes unchanged, so nothing is lost when the new section
    // overwrites the original.
    EXPECT_EQ(Files::Read(FileOf("PlayerData.dat.unreadable")), damaged);
    const std::string analytics = Files::Read(data.Path() / "device/error-analytics.jsonl");
    EXPECT_THAT(analytics, HasSubstr(R"("request":"errorEvent","severity":"critical")"));
    EXPECT_THAT(analytics, HasSubstr("Reading save PlayerData.dat error"));

    RunFrame();
    // The first entry of a new save is the money balance, so 75 shows that the new section has
    // replaced the damaged file.
    EXPECT_EQ(nlohmann::json::parse(Decrypted("PlayerData.dat"))["currenciesDict"]["_list"][0]["value"], 75);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSectionTest,
    ::testing::Values(
        DamagedFile{"Garbage", [](const std::string&) { return std::string("this is not a save file \x01\x02"); }},
        DamagedFile{"Empty", [](const std::string&) { return std::string(); }},
        DamagedFile{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        DamagedFile{"WrongPassword",
                    [](const std::string&) { return Cryptor::Encrypt(R"({"version":2})", "another password"); }},
        DamagedFile{"NotTheSectionsJson",
                    [](const std::string&) {
                        // This file decrypts and parses without trouble; the fault is a text where
                        // the section expects a number, so it only shows while the fields are
                        // read.
                        return Cryptor::Encrypt(R"({"version":2,"level":"high"})", SaveStoreTest::Password);
                    }},
        DamagedFile{"CutMidJson",
                    [](const std::string&) {
                        // Here the encryption is intact and the JSON inside is cut short, so the
                        // fault lies in the parsing and not in the decryption.
                        return Cryptor::Encrypt(R"({"version":2,"currenciesDict":{"_list":[{"key":{"g":"curr)",
                                                SaveStoreTest::Password);
                    }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveLoadManagerTest, AHalfReadSectionKeepsNothingOfWhatItRead) {
    // The gem balance reads before the fault further on; none of it may survive into the new section.
    WriteSave("PlayerData.dat",
              R"({"version":2,"tutorialCompleted":true,"currenciesDict":{"_list":[{"key":{"g":"currency-gem"},)"
              R"("value":40}]},"noAds":"yes"})");
    // `noAds` holds a text where a bool belongs, and it is read after the tutorial flag and the
    // balances. The section has therefore taken values before it fails, and has to be replaced as
    // a whole.
    SaveLoadManager& store = Wake();
    EXPECT_FALSE(store.playerSave.TutorialCompleted());
    EXPECT_EQ(store.playerSave.GetCurrency(Gem()), 0);
    EXPECT_TRUE(fs::exists(FileOf("PlayerData.dat.unreadable")));
}

TEST_F(SaveLoadManagerTest, AFileWithALineEndAddedStillReads) {
    Wake().settingsSave.SetLanguage("de");
    RunFrame();
    // A text editor may add such a line end; the decoding has to ignore it instead of treating the
    // file as damaged.
    Files::Write(FileOf("Settings.dat"), Files::Read(FileOf("Settings.dat")) + "\n");
    EXPECT_EQ(Restart().settingsSave.Language(), "de");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveLoadManagerTest, AFailedWriteLeavesOldOrNewContentAndRetriesNextFrame) {
    SaveLoadManager& store = Wake();
    RunFrame();
    const std::string oldShop = Decrypted("ShopData.dat");

    // A folder where the settings file should be: staging succeeds, its rename fails.
    fs::remove(FileOf("Settings.dat"));
    // A regular file can't be renamed onto a folder, so the pass breaks off exactly at this file.
    // The shop file has been renamed by then and the ascension file hasn't.
    fs::create_directory(FileOf("Settings.dat"));
    store.playerSave.SetCurrency(Gem(), 7, true);
    store.shopSave.SetStarterPackBought(true);
    store.settingsSave.SetLanguage("it");
    store.ascensionSave.points = 3;
    store.ascensionSave.SetDirty();
    // Taken before the frame as the text the shop file should hold afterwards, since the encrypted
    // file can't be compared directly.
    const std::string newShop = Json::Write(store.shopSave);
    log.errors.clear();

    RunFrame();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors.front(), HasSubstr("Settings.dat"));
    for (const std::string& name : FileNames) {
        // The failing file is left out here: only the other files are required to have no staged
        // copy behind.
        if (name == "Settings.dat") continue;
        EXPECT_FALSE(fs::exists(FileOf(name + ".tmp"))) << name;
    }
    EXPECT_EQ(Decrypted("ShopData.dat"), newShop) << "files before the failure hold their new content";
    EXPECT_NE(oldShop, newShop);
    EXPECT_EQ(nlohmann::json::parse(Decrypted("AscensionSave.dat"))["points"], 0) << "files after it their old";
    // Both the file that failed and the one after it stay dirty, so the next pass writes them
    // again.
    EXPECT_TRUE(store.settingsSave.Dirty());
    EXPECT_TRUE(store.ascensionSave.Dirty());

    RunFrame();
    // The retry fails in the same way, but the count stays at 1. A store that logged each try
    // would fill the log for as long as the fault lasts.
    EXPECT_EQ(log.errors.size(), 1u) << "the same fault is not logged every frame";

    fs::remove(FileOf("Settings.dat"));
    // With the folder out of the way the pending sections are written without any new change to
    // them.
    RunFrame();
    EXPECT_EQ(nlohmann::json::parse(Decrypted("Settings.dat"))["language"], "it");
    EXPECT_EQ(nlohmann::json::parse(Decrypted("AscensionSave.dat"))["points"], 3);
    EXPECT_FALSE(store.settingsSave.Dirty());
}

// Written in the background, a pass reaches the disk in order and its outcome comes back later: a failure is logged
// and dirties its sections again when collected, and going writes whatever was still queued.
TEST_F(SaveLoadManagerTest, InTheBackgroundAPassIsWrittenLaterAndAFailureComesBackDirty) {
    // The third argument turns on writing in the background. It has to be set before the wake, and
    // replaces what `SetUp` configured.
    SaveLoadManager::Configure(data.Path(), Password, true);
    SaveLoadManager& store = Wake();
    RunFrame();
    // Waits for the queued passes and collects their outcome. Without it the files and the log
    // lines might not be there yet.
    store.FinishWrites();
    EXPECT_EQ(SavedLines(log).size(), FileNames.size());

    fs::remove(FileOf("Settings.dat"));
    fs::create_directory(FileOf("Settings.dat"));
    store.settingsSave.SetLanguage("it");
    log.errors.clear();
    RunFrame();
    // In the background the flag is cleared when the pass is handed over, so a clean section
    // doesn't yet mean a written file; only collecting the outcome settles that.
    EXPECT_FALSE(store.settingsSave.Dirty()) << "handed over, not yet known to have failed";
    store.FinishWrites();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors.front(), HasSubstr("Settings.dat"));
    EXPECT_TRUE(store.settingsSave.Dirty());

    fs::remove(FileOf("Settings.dat"));
    RunFrame();
    store.FinishWrites();
    EXPECT_EQ(nlohmann::json::parse(Decrypted("Settings.dat"))["language"], "it");
    EXPECT_FALSE(store.settingsSave.Dirty());

    // Two passes are handed over and not waited for. Destroying the world has to write them in the
    // order they were queued, or the file would end up with the first language.
    for (const char* language : {"fi", "pt"}) {
        store.settingsSave.SetLanguage(language);
        RunFrame();
    }
    world.reset();
    EXPECT_EQ(nlohmann::json::parse(Decrypted("Settings.dat"))["language"], "pt") << "the last pass handed over";
}

TEST_F(SaveLoadManagerTest, ASectionThatCannotBeWrittenStaysDirtyAndTheOthersAreWritten) {
    // A phase of a class the type registry doesn't know has no name to be saved under.
    struct UnknownPhase final : Ascension::Phases::Save::PhaseSave {
        // The body can stay empty, since the fault is about the name of the class and not about
        // its fields.
        void Fields(Archive&) override {}
    };
    SaveLoadManager& store = Wake();
    RunFrame();
    store.ascensionSave.phaseSave = std::make_unique<UnknownPhase>();
    store.ascensionSave.SetDirty();
    store.playerSave.SetCurrency(Gem(), 4, true);
    store.settingsSave.SetLanguage("fi");
    log.errors.clear();

    // Saves at once instead of at the end of a frame, to see the result: false as soon as one
    // section can't be written, though the others were.
    EXPECT_FALSE(store.TryToSave());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("AscensionSave.dat"));
    EXPECT_TRUE(store.ascensionSave.Dirty());
    EXPECT_FALSE(store.playerSave.Dirty());
    EXPECT_EQ(nlohmann::json::parse(Decrypted("Settings.dat"))["language"], "fi") << "a section after it";
    EXPECT_EQ(Restart().playerSave.GetCurrency(Gem()), 4) << "a section before it";
    // The restart adds no error, because the ascension file still holds the readable content of
    // the first frame.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SaveLoadManagerTest, ADiskFullWhileStagingLeavesEveryFileAsItWas) {
    SaveLoadManager& store = Wake();
    RunFrame();
    const std::string oldPlayer = Files::Read(FileOf("PlayerData.dat"));
    const std::string oldSettings = Files::Read(FileOf("Settings.dat"));
    // The settings file is staged last of the dirty ones; its staged copy lands on a device that is always full.
    fs::create_symlink("/dev/full", FileOf("Settings.dat.tmp"));
    // The staged copy is written through the link, so the write itself fails as on a full disk.
    // The player section is staged before it without trouble, which makes the pass a half staged
    // one.
    store.playerSave.SetCurrency(Gem(), 1, true);
    store.settingsSave.SetLanguage("fi");

    RunFrame();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("No space left on device"));
    EXPECT_EQ(Files::Read(FileOf("PlayerData.dat")), oldPlayer) << "nothing is renamed before everything is staged";
    EXPECT_EQ(Files::Read(FileOf("Settings.dat")), oldSettings);
    // `symlink_status` looks at the link itself. A plain `exists` would follow it and report on
    // the device instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(FileOf("Settings.dat.tmp"))));
    EXPECT_FALSE(fs::exists(FileOf("PlayerData.dat.tmp")));

    // The failed pass has removed the link along with its staged copies, so this one stages into
    // ordinary files and succeeds.
    RunFrame();
    EXPECT_EQ(nlohmann::json::parse(Decrypted("Settings.dat"))["language"], "fi");
    EXPECT_EQ(store.playerSave.GetCurrency(Gem()), 1);
    EXPECT_NE(Files::Read(FileOf("PlayerData.dat")), oldPlayer);
}

TEST_F(SaveLoadManagerTest, AFileInPlaceOfTheSaveFolderKeepsEverySectionDirty) {
    // A file at the folder's path means that the folder can't be created, so the pass fails before
    // it stages anything.
    Files::Write(SaveFolder(), "in the way");
    SaveLoadManager& store = Wake();
    RunFrame();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(store.playerSave.Dirty());
    EXPECT_EQ(Files::Read(SaveFolder()), "in the way");
}

TEST_F(SaveLoadManagerTest, AReadOnlyFolderLeavesTheOldFilesAndTheSectionsDirty) {
    // Permission bits bind only a user without root, so the case runs in a child that gives it up.
    EXPECT_CHILD_PASSES([this]() -> std::string {
        // The text returned is the verdict: empty passes, a text that starts with "skip:" skips,
        // and any other names the failure.
        if (!DropPrivileges()) return "skip: can't give up root";
        // The child makes its own folder after giving up root, so that it owns the folder and may
        // change its permissions.
        TempFolder own;
        SaveLoadManager::Configure(own.Path(), Password);
        SaveLoadManager& store = Wake();
        RunFrame();
        const fs::path folder = own.Path() / "saveData";
        const std::string old = Files::Read(folder / "Settings.dat");
        // Without write permission on the folder no file can be created or renamed in it, while
        // the old ones can still be read.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        store.settingsSave.SetLanguage("pt");
        RunFrame();
        // Permissions come back at once, so that the files can be checked, the later frame can
        // write and the folder can be removed at the end.
        fs::permissions(folder, fs::perms::owner_all);
        if (Files::Read(folder / "Settings.dat") != old) return "the file changed";
        if (!store.settingsSave.Dirty()) return "the section is no longer dirty";
        if (log.errors.size() != 1 || log.errors[0].find("Permission denied") == std::string::npos)
            return "the failure was not logged once";
        RunFrame();
        if (Cryptor::Decrypt(Files::Read(folder / "Settings.dat"), Password).find("\"pt\"") == std::string::npos)
            return "the next frame did not write the section";
        return "";
    });
}

TEST_F(SaveLoadManagerTest, MigratesAnOldPlayerSaveFromItsVersionInOrder) {
    // Supplies the level and experience that the migration puts in place of the saved level, so 9
    // becomes 4 with 30 experience.
    PlayerSave::links.levelForPackPosition = [] { return std::pair{4, 30}; };
    // The old form holds the balances as two parallel lists, so 120 belongs to the money and 999
    // to a guid that no object has any more.
    WriteSave("PlayerData.dat",
              R"({"version":0,"level":9,"currencies":{"m_Keys":[{"g":"currency-money"},{"g":"gone"}],)"
              R"("m_Values":[120,999]}})");
    SaveLoadManager& store = Wake();

    EXPECT_EQ(store.playerSave.version, 2);
    // The saved 120 is carried over instead of the 75 that a new save would get.
    EXPECT_EQ(store.playerSave.GetCurrency(Money()), 120);
    EXPECT_EQ(store.playerSave.GetCurrency(Gem()), 0) << "a currency new to the save starts at 0";
    EXPECT_FALSE(store.playerSave.Currencies().Contains(SaveScriptable<Currency>("gone")));
    EXPECT_EQ(store.playerSave.Level(), 4);
    EXPECT_EQ(store.playerSave.Experience(), 30);
    EXPECT_TRUE(store.playerSave.Dirty());
    std::vector<std::string> migrations;
    for (const std::string& line : log.lines)
        if (line.find("updated from version") != std::string::npos) migrations.push_back(line);
    // Version 0 passes through both steps, one at a time, because the second builds on what the
    // first leaves.
    EXPECT_THAT(migrations,
                ElementsAreArray({"PlayerSave updated from version 0 to 1", "PlayerSave updated from version 1 to 2"}));

    RunFrame();
    EXPECT_EQ(nlohmann::json::parse(Decrypted("PlayerData.dat"))["currencies"].dump(),
              R"({"m_Keys":[{"g":"currency-money"},{"g":"gone"}],"m_Values":[120,999]})")
        << "the legacy balances are written back as read";
}

TEST_F(SaveLoadManagerTest, AFailingStepIsReportedAndTheLaterStepsAndFixUpsStillRun) {
    int laterStepRuns = 0;
    // Step n leads from version n to n + 1. This one throws, while the step at index 3 belongs to
    // another section and takes it from version 3 to 4.
    TrophyRoadSave::links.steps[0] = [](TrophyRoadSave&) { throw std::runtime_error("no leagues"); };
    CollectionSave::links.steps[3] = [&](CollectionSave& section) {
        ++laterStepRuns;
        section.SetDirty();
    };
    WriteSave("CollectionData.dat", R"({"version":3})");
    WriteSave("TrophyRoad.dat", R"({"version":0,"wins":2})");
    SaveLoadManager& store = Wake();
    // The hooks are static and one of them captures a local of this test, so both sets go back to
    // steps with a name and no function.
    TrophyRoadSave::links = {{{"ToPackPoolsProgression"}}};
    CollectionSave::links = {
        {"ToRandomizedProgression", "ToPackPoolsProgression", "ToNewHitDistribution", "PromoboxUpdate"}};

    EXPECT_EQ(laterStepRuns, 1) << "only the step from the saved version on";
    EXPECT_EQ(store.collectionSave.version, 4);
    // The version goes up although the step failed, so the step won't run again at the next start.
    // The wins read from the file are kept.
    EXPECT_EQ(store.trophyRoadSave.version, 1);
    EXPECT_EQ(store.trophyRoadSave.wins, 2);
    EXPECT_TRUE(log.Has("Error while updating TrophyRoadSave from version 0 to 1: no leagues"));
}

TEST_F(SaveLoadManagerTest, AMissingKeyKeepsTheClassDefaultAndAnUnknownKeyIsDroppedAtTheNextWrite) {
    WriteSave("Settings.dat", R"({"version":0,"language":"ko","retiredSwitch":true})");
    // The phase is saved as a number, and 4 stands for the promo box. All other keys are missing,
    // which is no fault.
    WriteSave("PlayerData.dat", R"({"version":2,"gameLoopPhase":4})");
    SaveLoadManager& store = Wake();
    EXPECT_TRUE(store.settingsSave.Vibration());
    EXPECT_EQ(store.playerSave.GetGameLoopPhase(), GameLoopPhase::PromoBox);

    store.settingsSave.SetDirty();
    RunFrame();
    // The keys that were missing are written with their defaults, in the declared order, and the
    // unknown one is gone.
    EXPECT_EQ(Decrypted("Settings.dat"),
              R"({"version":0,"vibration":true,"audioEnabled":true,"language":"ko","audioMixers":{"_list":[]}})");
}

TEST_F(SaveLoadManagerTest, AVersionAboveTheStepsRunsNoStepAndIsSetBack) {
    WriteSave("PlayerData.dat", R"({"version":7,"level":3})");
    SaveLoadManager& store = Wake();
    // There are two steps, so 2 is the highest version the code knows. The saved 7 is set back to
    // it, while the level from the file is kept.
    EXPECT_EQ(store.playerSave.version, 2);
    EXPECT_EQ(store.playerSave.Level(), 3);
    EXPECT_FALSE(log.Has("updated from version"));
}

TEST_F(SaveLoadManagerTest, UnknownGuidsReadAsNoneAndAreDroppedByTheFixUps) {
    WriteSave("PlayerData.dat", R"({"version":2,"currenciesDict":{"_list":[{"key":{"g":"retired-coin"},"value":50},)"
                                R"({"key":{"g":"currency-gem"},"value":8}]}})");
    // The deck holds one known and one unknown card, to show that dropping an entry doesn't cost
    // its neighbours.
    WriteSave("TournamentsSave.dat",
              R"({"version":1,"tournamentsProgress":{"_list":[{"key":{"g":"old-cup"},"value":2}]},)"
              R"("playerDeck":{"cards":[{"g":"card-tuffet"},{"g":"burnt-card"}]}})");
    SaveLoadManager& store = Wake();

    EXPECT_FALSE(store.playerSave.Currencies().Contains(SaveScriptable<Currency>("retired-coin")));
    EXPECT_EQ(store.playerSave.GetCurrency(Gem()), 8);
    EXPECT_EQ(store.tournamentsSave.tournamentsProgress.Count(), 0u);
    ASSERT_EQ(store.tournamentsSave.playerDeck.cards.size(), 1u);
    EXPECT_EQ(store.tournamentsSave.playerDeck.cards[0].g, "card-tuffet");
    EXPECT_TRUE(
        log.Has("PlayerSave: currenciesDict names \"retired-coin\", a GUID not present in dictionary: it is dropped"));
    EXPECT_TRUE(log.Has("TournamentSave: tournamentsProgress names \"old-cup\", a GUID not present in dictionary"));
    EXPECT_TRUE(log.Has("TournamentSave: playerDeck names \"burnt-card\", a GUID not present in dictionary"));
    EXPECT_FALSE(log.Has("ScriptableSaveManager:")) << "the section, not the registry, reports what it drops";

    // The drops are written at the end of the first frame: the next start finds nothing to drop.
    EXPECT_TRUE(store.playerSave.Dirty());
    // Dropping an entry marks its section even though no setter was called; without that the
    // warnings would come back at every start.
    EXPECT_TRUE(store.tournamentsSave.Dirty());
    RunFrame();
    log.lines.clear();
    Restart();
    EXPECT_FALSE(log.Has("not present in dictionary"));
}

// Only a damaged save names an object of another kind where a daily task, a tournament, a league or a live event
// belongs: the fix-ups drop it, naming the section, the field and the guid, and the section's other entries stay.
TEST_F(SaveLoadManagerTest, GuidsOfAnotherKindAreDroppedByTheFixUpsWithAWarning) {
    // The guids here do exist in the fixture's assets but name objects of the wrong class, so
    // finding the guid isn't enough and the kind has to be checked.
    WriteSave("GameTasksSave.dat", R"({"version":0,"currentTasksSave":[{"task":{"g":"currency-gem"}}],)"
                                   R"("usedTasks":[{"g":"task-packs"},{"g":"card-tuffet"}]})");
    // One guid is wrong in the first field and right in the second: a card can't be a tournament,
    // but it belongs in a deck.
    WriteSave("TournamentsSave.dat", R"({"version":1,"tournamentsProgress":{"_list":[{"key":{"g":"card-tuffet"},)"
                                     R"("value":2}]},"playerDeck":{"cards":[{"g":"card-tuffet"}]}})");
    WriteSave("TrophyRoad.dat",
              R"({"version":1,"leaguesProgress":{"_list":[{"key":{"g":"card-tuffet"},"value":{}}]}})");
    WriteSave("GameEvents.dat", R"({"version":0,"unlockedEvents":{"_list":[{"key":{"g":"task-packs"},"value":{}},)"
                                R"({"key":{"g":"event-cup"},"value":{"isRevealed":true}}]}})");
    SaveLoadManager& store = Wake();

    // The streamed text is evaluated only when the expectation fails, so the empty list is never
    // asked for its first entry.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(store.gameTasksSave.currentTasksSave.empty());
    ASSERT_EQ(store.gameTasksSave.usedTasks.size(), 1u);
    EXPECT_EQ(store.gameTasksSave.usedTasks[0].g, "task-packs");
    EXPECT_EQ(store.tournamentsSave.tournamentsProgress.Count(), 0u);
    EXPECT_EQ(store.tournamentsSave.playerDeck.cards.size(), 1u);
    EXPECT_EQ(store.trophyRoadSave.leaguesProgress.Count(), 0u);
    ASSERT_EQ(store.gameEventsSave.unlockedEvents.Count(), 1u);
    EXPECT_TRUE(store.gameEventsSave.unlockedEvents.At(GameEventsSave::EventRef("event-cup")).isRevealed);
    EXPECT_TRUE(
        log.Has("GameTasksSave: currentTasksSave names \"currency-gem\", a TestCurrency, not a GameTasks::Task: "
                "it is dropped"));
    EXPECT_TRUE(log.Has("GameTasksSave: usedTasks names \"card-tuffet\", a TestCard, not a GameTasks::Task"));
    EXPECT_TRUE(
        log.Has("TournamentSave: tournamentsProgress names \"card-tuffet\", a TestCard, not a "
                "Tournaments::TournamentData"));
    EXPECT_TRUE(
        log.Has("GameEventsSave: unlockedEvents names \"task-packs\", a TestTask, not a "
                "GameEvents::GameEventData"));

    // The drops are written at the end of the first frame: the next start finds nothing to drop.
    RunFrame();
    log.lines.clear();
    Restart();
    EXPECT_FALSE(log.Has("it is dropped"));
}

TEST_F(SaveLoadManagerTest, ValuesOutOfRangeAreRepairedAtLoadEachWithAWarning) {
    struct Case {
        const char* file;
        const char* json;
        const char* warning;
    };
    // What a bad value becomes depends on the field: most go to 0, the daily tasks index to -1 as
    // in a new save, a volume above full to 1, and the tutorial state to its last value, 2.
    const Case cases[] = {
        {"PlayerData.dat", R"({"version":2,"level":-3,"experience":-1})",
         "PlayerSave: level was -3, out of range: set to 0"},
        {"MinigamesData.dat", R"({"version":0,"levelTotal":-7})", "MinigamesSave: levelTotal was -7, out of range"},
        {"ShopData.dat", R"({"version":0,"timerPricesSave":[{"guid":"gems-video","timer":{"value":-7}}]})",
         "ShopSave: timer of gems-video was -7, out of range: set to 0"},
        {"Settings.dat", R"({"version":0,"audioMixers":{"_list":[{"key":"Music","value":1000007}]}})",
         "SettingsSave: Music volume was 1000007, out of range: set to 1"},
        {"TournamentsSave.dat", R"({"version":1,"tutorialState":9})",
         "TournamentSave: tutorialState was 9, out of range: set to 2"},
        {"TrophyRoad.dat", R"({"version":1,"wins":-7,"winLoseCounter":-4})",
         "TrophyRoadSave: wins was -7, out of range: set to 0"},
        {"GameTasksSave.dat", R"({"version":0,"dailyTasksIndex":-7})",
         "GameTasksSave: dailyTasksIndex was -7, out of range: set to -1"},
        {"AscensionSave.dat", R"({"version":0,"points":-7})", "AscensionSave: points was -7, out of range"},
    };
    // All the files are in place before the single wake, so the repairs of one section are also
    // shown not to disturb another's.
    for (const Case& test : cases) WriteSave(test.file, test.json);
    SaveLoadManager& store = Wake();
    for (const Case& test : cases) EXPECT_TRUE(log.Has(test.warning)) << test.file;

    EXPECT_EQ(store.playerSave.Level(), 0);
    // The player file has two bad values, and each gets its own warning.
    EXPECT_TRUE(log.Has("PlayerSave: experience was -1"));
    EXPECT_EQ(store.minigamesSave.LevelTotal(), 0);
    EXPECT_EQ(store.shopSave.timerPricesSave.at(0).timer.value, 0);
    EXPECT_EQ(store.settingsSave.GetVolume("Music"), 1.f);
    EXPECT_EQ(store.tournamentsSave.TutorialState(), TournamentSave::BattleTutorial::Completed);
    EXPECT_EQ(store.trophyRoadSave.Wins(), 0);
    EXPECT_FALSE(log.Has("winLoseCounter")) << "the balance of wins and losses may be below zero";
    EXPECT_EQ(store.ascensionSave.Points(), 0);

    // The repairs are written at the end of the first frame: the next start finds nothing to repair.
    for (const auto& entry : store.Table()) EXPECT_TRUE(entry.section->Dirty()) << entry.fileName;
    // All ten sections are dirty here: eight because of their repairs, and the collection and the
    // game events because they had no file and started new.
    RunFrame();
    log.lines.clear();
    Restart();
    EXPECT_FALSE(log.Has("out of range"));
}

TEST_F(SaveLoadManagerTest, TheCollectionDropsCardsThatNoLongerExistButKeepsThePackBeingOpened) {
    WriteSave("CollectionData.dat",
              R"({"version":4,"cards":{"_list":[{"key":{"g":"burnt-card"},"value":{"upgradesAmount":2}},)"
              R"({"key":{"g":"card-tuffet"},"value":{"upgradesAmount":1}}]},"newCards":[{"g":"burnt-card"}],)"
              R"("currentPack":{"g":"retired-pack"},"promoBoxSave":{"singleCards":[{"g":"card-tuffet"},{"g":"x"}]}})");
    const CollectionSave& collection = Wake().collectionSave;
    ASSERT_EQ(collection.cards.Count(), 1u);
    EXPECT_EQ(collection.cards.At(SaveScriptable<CardData>("card-tuffet")).upgradesAmount, 1);
    EXPECT_TRUE(collection.newCards.empty());
    // The pack being opened keeps its guid although no object has it. It is the one unknown guid
    // in this file that isn't dropped.
    EXPECT_EQ(collection.currentPack.g, "retired-pack");
    ASSERT_EQ(collection.promoBoxSave.singleCards.size(), 1u);
    EXPECT_TRUE(log.Has("CollectionSave: newCards names \"burnt-card\", a GUID not present in dictionary"));
    EXPECT_TRUE(collection.Dirty()) << "the drops are written at the end of the first frame";
}

TEST_F(SaveLoadManagerTest, AFaultyDictionaryKeepsItsChangesAndTheSkippedPair) {
    WriteSave("Settings.dat",
              R"({"version":0,"audioMixers":{"_list":[{"key":"Music","value":1.0},{"key":"Music","value":0.5}]}})");
    WriteSave("PlayerData.dat", R"({"version":2,"currenciesDict":{"_list":[{"key":{"g":"currency-money"},"value":40},)"
                                R"({"key":{"g":"currency-money"},"value":900}]}})");
    SaveLoadManager& first = Wake();
    // A repeated key doesn't make the section unreadable. The later pair is skipped when looking
    // up but kept for writing.
    EXPECT_EQ(first.settingsSave.GetVolume("Music"), 1.f) << "the first pair wins";
    EXPECT_EQ(first.playerSave.GetCurrency(Money()), 40);

    first.settingsSave.SetVolume("Music", 0.25f);
    first.playerSave.SetCurrency(Money(), 65, true);
    RunFrame();
    // The new volume goes into the first pair's place and the skipped pair keeps its value and
    // position. If they were swapped, the next load would take 0.5 and the change would be lost.
    EXPECT_EQ(nlohmann::json::parse(Decrypted("Settings.dat"))["audioMixers"],
              nlohmann::json::parse(R"({"_list":[{"key":"Music","value":0.25},{"key":"Music","value":0.5}]})"));

    SaveLoadManager& second = Restart();
    EXPECT_EQ(second.settingsSave.GetVolume("Music"), 0.25f) << "the change outlives the restart";
    EXPECT_EQ(second.playerSave.GetCurrency(Money()), 65);
}

TEST_F(SaveLoadManagerTest, AFailingFixUpIsReportedAndTheNextSectionsAreStillFixedUp) {
    // The start hook of the game events throws. That section comes just before the daily tasks in
    // the table, so a fault that stopped the loop would leave the burnt task in place.
    GameEventsSave::links.start = [](GameEventsSave&) { throw std::runtime_error("no event list"); };
    WriteSave("GameTasksSave.dat", R"({"version":0,"usedTasks":[{"g":"burnt-task"},{"g":"task-packs"}]})");
    SaveLoadManager& store = Wake();
    GameEventsSave::links = {};
    EXPECT_TRUE(log.Has("Error executing start of GameEvents.dat: no event list!!!"));
    ASSERT_EQ(store.gameTasksSave.usedTasks.size(), 1u);
    EXPECT_EQ(store.gameTasksSave.usedTasks[0].g, "task-packs");
}

TEST_F(SaveLoadManagerTest, ASecondStoreDestroysItselfAndTheFirstStaysTheInstance) {
    SaveLoadManager& first = Wake();
    // Adding the component is enough for it to notice the existing instance; the reference held in
    // `first` has to stay valid.
    world->Build([] { Object::Create("Another store").Add<SaveLoadManager>(); });
    RunFrame();
    EXPECT_EQ(&SaveLoadManager::Instance(), &first);
    // A second active store would write its own ten new sections in this frame, making twenty
    // lines.
    EXPECT_EQ(SavedLines(log).size(), FileNames.size()) << "only one store writes";
}

TEST_F(SaveLoadManagerTest, NothingIsWrittenWhenTheStoreGoes) {
    Wake().settingsSave.SetLanguage("nl");
    // No frame has run, so the sections are dirty but were never handed over. Destroying the store
    // must not write them, and the folder isn't even created.
    world.reset();
    EXPECT_FALSE(fs::exists(SaveFolder()));
    EXPECT_FALSE(SaveLoadManager::Exists());
}

namespace {

/// A feature that changes its section in its own end-of-frame callback.
struct LateChanger : Component {
    void LateUpdate() override { SaveLoadManager::Instance().settingsSave.SetLanguage("sv"); }
};

}  // namespace

TEST_F(SaveLoadManagerTest, TheSavePassComesAfterEveryOtherEndOfFrameCallback) {
    Wake();
    // The first frame clears the dirty flags of the new save, so the write checked below can only
    // come from the feature's change.
    RunFrame();
    // The feature is created after the store. If callbacks ran in order of creation, its change
    // would miss the pass and reach the file one frame late.
    world->Build([] { Object::Create("Feature").Add<LateChanger>(); });
    RunFrame();
    EXPECT_EQ(nlohmann::json::parse(Decrypted("Settings.dat"))["language"], "sv");
}
