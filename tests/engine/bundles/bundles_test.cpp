/*
 * Loads labelled sets of files from a fixture folder and checks their order, sharing, release and
 * error texts. Bundles keeps static state, so SetUp resets it, points it at the fixtures and
 * installs a PNG decoder before each test. That decoder has two stages: prepare runs on another
 * thread and finish on the main one, and the Picture passed between them records both threads.
 * Loads are tasks that need frames to finish, which Await supplies.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/bundles/bundles.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// What the test decoder makes of a PNG: its size, read from the header, and the threads of its two stages.
struct Picture {
    uint32_t width = 0, height = 0;
    std::thread::id preparedOn, finishedOn;
};

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended, which would set all the higher
    // bits of the value.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class BundlesTest : public WorldTest {
protected:
    void SetUp() override {
        Bundles::Reset();
        Bundles::SetFolder(TestSourcesPath() / "engine/bundles/fixtures/assets");
        Bundles::SetDecoder(".png", {.prepare = [](std::string_view bytes) -> std::any {
                                         // A PNG starts with one non-text byte and then the
                                         // letters PNG. After the 8-byte signature come the header
                                         // chunk's length and type, 4 bytes each, so the width is
                                         // at 16 and the height at 20.
                                         if (bytes.substr(1, 3) != "PNG") throw std::runtime_error("not a PNG");
                                         return Picture{BigEndian(bytes, 16), BigEndian(bytes, 20),
                                                        std::this_thread::get_id()};
                                     },
                                     .finish =
                                         [this](const BundleAsset&, std::any& prepared) {
                                             // The counter needs no lock because finish runs on
                                             // the main thread; prepare must not touch it.
                                             ++decoded;
                                             std::any_cast<Picture&>(prepared).finishedOn = std::this_thread::get_id();
                                             return prepared;
                                         }});
    }

    BundleHandle Await(Task<BundleHandle> task) {
        // Each frame lets main-thread work go on, and the sleep gives the worker time. The limit
        // of 600 frames makes a stuck load fail the test instead of hanging it.
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    static std::vector<std::string> Names(const BundleHandle& handle) {
        std::vector<std::string> names;
        for (const BundleAsset& asset : handle.Assets()) names.push_back(asset.name);
        return names;
    }

    int decoded = 0;
};

TEST_F(BundlesTest, LoadsALabelsFilesInOrderAndDecodesThemOnTheMainThread) {
    EXPECT_EQ(Bundles::Labels(), (std::vector<std::string>{"Set-1", "Set-2", "Broken", "Parallax"}));
    EXPECT_EQ(Bundles::DownloadSize("Set-1"), 3 * 69);
    BundleHandle set = Await(Bundles::LoadLabel("Set-1"));
    ASSERT_TRUE(set.Succeeded()) << set.Error();
    EXPECT_EQ(set.Key(), "Set-1");
    EXPECT_EQ(Names(set), (std::vector<std::string>{"tuffet", "bramble", "frame"}));
    // This reference points into the handle's assets, so it is read only before Release empties
    // them.
    const BundleAsset& tuffet = set.Assets()[0];
    EXPECT_EQ(tuffet.path, "cards/set-1/tuffet.png");
    EXPECT_EQ(tuffet.guid, "7d1c0e52a4b84f0e9a55c3f1e2b60a11");
    EXPECT_EQ(tuffet.file->size, 69);
    EXPECT_TRUE(tuffet.Bytes().empty());  // its picture holds what the file did
    ASSERT_NE(tuffet.Object<Picture>(), nullptr);
    EXPECT_EQ(tuffet.Object<Picture>()->width, 1u);
    EXPECT_NE(tuffet.Object<Picture>()->preparedOn, std::this_thread::get_id());
    EXPECT_EQ(tuffet.Object<Picture>()->finishedOn, std::this_thread::get_id());
    EXPECT_EQ(Bundles::DownloadSize("Set-1"), 0);
    // Set-2 holds the lark and the shared frame. With the frame loaded, one file of 69 bytes is
    // left to fetch.
    EXPECT_EQ(Bundles::DownloadSize("Set-2"), 69);  // the frame is in both

    Bundles::Release(set);
    EXPECT_TRUE(set.IsReleased());
    EXPECT_TRUE(set.Assets().empty());
    EXPECT_EQ(Bundles::DownloadSize("Set-1"), 3 * 69);
    EXPECT_EQ(Bundles::DownloadSize("Unknown"), 0);
}

TEST_F(BundlesTest, AFileInTwoLabelsIsReadAndDecodedOnce) {
    BundleHandle first = Await(Bundles::LoadLabel("Set-1"));
    BundleHandle second = Await(Bundles::LoadLabel("Set-2"));
    ASSERT_TRUE(second.Succeeded()) << second.Error();
    // Set-1 decodes three pictures and Set-2 adds only the lark: 3 + 1 = 4, where decoding the
    // frame twice would give 5. Both handles then point to the same file record.
    EXPECT_EQ(decoded, 4);
    EXPECT_EQ(first.Assets()[2].file, second.Assets()[1].file);
}

TEST_F(BundlesTest, ALoadOfFilesLoadedAlreadyIsDoneAtOnce) {
    BundleHandle set = Await(Bundles::LoadLabel("Set-1"));
    Task<BundleHandle> again = Bundles::Load("cards/set-1/bramble.png");
    // No frame has run since the call, so the task must be complete as it is returned.
    ASSERT_TRUE(again.IsDone());
    ASSERT_TRUE(again.Result().Succeeded());
    EXPECT_EQ(again.Result().Assets()[0].file, set.Assets()[1].file);
    EXPECT_EQ(decoded, 3);
}

TEST_F(BundlesTest, LoadsOneAssetByGuidOrPath) {
    BundleHandle byGuid = Await(Bundles::Load("c0ffee00d15c4a7e8b9f0a1b2c3d4e5f"));
    ASSERT_TRUE(byGuid.Succeeded()) << byGuid.Error();
    ASSERT_EQ(byGuid.Assets().size(), 1u);
    EXPECT_EQ(byGuid.Assets()[0].Bytes(), R"({"mesh":"parallax"})");
    EXPECT_EQ(byGuid.Assets()[0].Object<Picture>(), nullptr);  // no decoder for .json
    BundleHandle byPath = Await(Bundles::Load("cards/set-2/lark.png"));
    ASSERT_TRUE(byPath.Succeeded()) << byPath.Error();
    EXPECT_EQ(byPath.Assets()[0].name, "lark");
}

TEST_F(BundlesTest, AFailedLoadSaysWhyAndKeepsNothing) {
    LogCapture log;
    struct Case {
        Task<BundleHandle> load;
        std::string reason;
    };
    std::vector<Case> cases;
    // All four loads are started before the first is awaited. A failure arrives as a handle with a
    // status and a reason, not as an exception from the task.
    cases.push_back({Bundles::LoadLabel("Set-9"), "No bundle has the label 'Set-9'"});
    cases.push_back({Bundles::LoadLabel("Broken"), "ghost.png"});
    cases.push_back({Bundles::Load("0000"), "No bundled asset has the reference '0000'"});
    cases.push_back({Bundles::Load(""), "No asset reference"});
    for (Case& test : cases) {
        const BundleHandle handle = Await(test.load);
        EXPECT_EQ(handle.Status(), BundleStatus::Failed);
        EXPECT_NE(handle.Error().find(test.reason), std::string::npos) << handle.Error();
        EXPECT_TRUE(handle.Assets().empty());
    }
    EXPECT_EQ(Bundles::DownloadSize("Broken"), 69 + 70);  // the lark it did read was not kept

    // A decoder may have just one of the two stages. An exception from either ends up in the same
    // form of message, with the asset's path and the reason.
    Bundles::SetDecoder(".json",
                        {.prepare = [](std::string_view) -> std::any { throw std::runtime_error("bad mesh"); }});
    EXPECT_EQ(Await(Bundles::LoadLabel("Parallax")).Error(), "Can't decode models/tuffet.json: bad mesh");
    Bundles::SetDecoder(".png", {.finish = [](const BundleAsset&, std::any&) -> std::any {
                            throw std::runtime_error("no texture unit");
                        }});
    EXPECT_EQ(Await(Bundles::LoadLabel("Set-2")).Error(), "Can't decode cards/set-2/lark.png: no texture unit");
    // The handle is the only place these failures are told; logging them is left to the caller.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(BundlesTest, WithoutAManifestEveryLoadFails) {
    LogCapture log;
    const TempFolder empty;
    Bundles::SetFolder(empty.Path());
    EXPECT_TRUE(Bundles::Labels().empty());
    const BundleHandle handle = Await(Bundles::LoadLabel("Set-1"));
    EXPECT_FALSE(handle.Succeeded());
    EXPECT_NE(handle.Error().find("bundles.json"), std::string::npos) << handle.Error();
    // Both Labels and LoadLabel needed the manifest, yet its absence is logged once.
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
