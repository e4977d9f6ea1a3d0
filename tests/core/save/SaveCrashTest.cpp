// A save killed before each of its changes to the disk, with and without a power cut that
// drops what was not flushed (files coming back empty, or with the bytes they last flushed),
// restarts into one whole save: the last one that completed, or the one that was being
// written.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/save/LocalSnapshotStore.h"
#include "platform/log/LogCapture.h"
#include "tests/core/save/SaveFixture.h"
#include "tests/support/CrashingDisk.h"

namespace SaveTests {
namespace {

namespace fs = std::filesystem;
using Unflushed = TestSupport::CrashingDisk::Unflushed;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveCrashTest : public SaveTest {
protected:
    // Coins and energy both `value` in every state file of the save.
    void SaveValue(int value, std::shared_ptr<IFilesManager> files) {
        auto board = std::make_shared<BoardState>();
        auto energy = std::make_shared<EnergyState>();
        SaveRun run = Start({board, energy}, files);
        ASSERT_TRUE(run.initResult.Success()) << run.initResult.ToString();
        board->Coins = value;
        energy->Energy = value;
        board->SetChanged(true);
        energy->SetChanged(true);
        run.manager->Save();
        Tick();
    }

    // The coins and energy a start restores; none when the start failed.
    std::optional<std::pair<int, int>> Restored() {
        auto board = std::make_shared<BoardState>();
        auto energy = std::make_shared<EnergyState>();
        SaveRun run = Start({board, energy});
        if (!run.initResult.Success() || run.manager->IsFirstLaunch()) return std::nullopt;
        return std::pair{static_cast<int>(static_cast<std::int64_t>(board->Coins)), energy->Energy};
    }

    // Complete snapshots whose states, as a restore reads them, are not all those of the save
    // that made them (the baseline's, else the crashing save's): one a restart would take were
    // the newer ones lost.
    std::vector<std::string> MixedSnapshots() {
        LocalSnapshotStore store(files_, SaveDir().generic_string());
        std::vector<std::string> mixed;
        for (const std::string& id : store.ListSnapshotIds()) {
            if (!store.IsCompleteSnapshot(id)) continue;
            BoardState board;
            EnergyState energy;
            board.Deserialize(store.LoadState(id, board.SaveKey()).Result());
            energy.Deserialize(store.LoadState(id, energy.SaveKey()).Result());
            const auto baseline = baselineValues_.find(id);
            const int saved = baseline == baselineValues_.end() ? 4 : baseline->second;
            if (static_cast<std::int64_t>(board.Coins) != saved || energy.Energy != saved) {
                mixed.push_back(id);
            }
        }
        return mixed;
    }

    // The files service of one run over the crashing disk.
    std::shared_ptr<LocalFilesManager> FilesOn(std::shared_ptr<TestSupport::CrashingDisk> disk) {
        auto files = std::make_shared<LocalFilesManager>(
            std::make_shared<MarkCoder>(), LocalFilesSettings::FromDataDir(dir_.Path()), disk);
        Await(files->Init());
        return files;
    }

    // The save of value 4 over the three saves of the baseline, dying before its change
    // `dieAt` (none: it completes); gives the number of changes it asked for.
    std::size_t CrashingSave(std::optional<std::size_t> dieAt, bool cutPower,
                             Unflushed unflushed = Unflushed::Empty) {
        fs::remove_all(SaveDir());
        fs::copy(baseline_.Path(), SaveDir(), fs::copy_options::recursive);
        auto disk = std::make_shared<TestSupport::CrashingDisk>(dir_.Path(), unflushed);
        std::shared_ptr<LocalFilesManager> files = FilesOn(disk);
        auto board = std::make_shared<BoardState>();
        auto energy = std::make_shared<EnergyState>();
        SaveRun run = Start({board, energy}, files);
        EXPECT_TRUE(run.initResult.Success());
        board->Coins = 4;
        energy->Energy = 4;
        board->SetChanged(true);
        energy->SetChanged(true);
        const std::size_t before = disk->Changes();
        if (dieAt) disk->DieBefore(before + *dieAt);
        run.manager->Save();
        if (!dieAt) {
            EXPECT_TRUE(run.manager->LastSaveResult().Success());
        }
        const std::size_t changes = disk->Changes() - before;
        if (cutPower) disk->CutPower();
        Tick();
        return changes;
    }

    void SetUp() override {
        for (int value = 1; value <= 3; ++value) {
            SaveValue(value, files_);
            baselineValues_[*LocalSnapshotStore(files_, SaveDir().generic_string())
                                 .ReadCurrentId()] = value;
        }
        fs::copy(SaveDir(), baseline_.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    TestSupport::TempDir baseline_;
    std::map<std::string, int> baselineValues_;
};

// Over snapshots of this build and over the build before's, which have no journals.
TEST_F(SaveCrashTest, DeathBeforeAnyChangeOfASaveRestartsIntoOneWholeSave) {
    const struct {
        const char* name;
        Unflushed unflushed;
        bool journals;
    } models[] = {
        {"emptied", Unflushed::Empty, true},
        {"old bytes", Unflushed::OldBytes, true},
        {"emptied, no journals before", Unflushed::Empty, false},
        {"old bytes, no journals before", Unflushed::OldBytes, false},
    };
    for (const auto& model : models) {
        if (!model.journals) {
            for (const auto& entry : fs::recursive_directory_iterator(baseline_.Path())) {
                if (entry.path().filename() == LocalSnapshotStore::JournalFileName) {
                    fs::remove(entry.path());
                }
            }
        }
        const std::size_t changes = CrashingSave(std::nullopt, false, model.unflushed);
        ASSERT_GE(changes, 13u) << "every file, flush, rename and removal of a save";
        for (const bool cutPower : {false, true}) {
            for (std::size_t dieAt = 0; dieAt <= changes; ++dieAt) {
                SCOPED_TRACE(std::string(model.name) +
                             (cutPower ? ", power cut before change " : ", kill before change ") +
                             std::to_string(dieAt));
                Platform::LogCapture log;
                const bool completes = dieAt == changes;
                CrashingSave(completes ? std::nullopt : std::optional(dieAt), cutPower,
                             model.unflushed);
                EXPECT_EQ(MixedSnapshots(), std::vector<std::string>{});
                std::optional<std::pair<int, int>> restored = Restored();
                ASSERT_TRUE(restored) << "a start over the saves of the baseline";
                EXPECT_EQ(restored->first, restored->second) << "states of two saves mixed";
                if (completes) {
                    EXPECT_EQ(restored->second, 4) << "a completed save survives";
                } else {
                    EXPECT_TRUE(restored->second == 3 || restored->second == 4) << restored->second;
                }
                // What the death left does not stand in the way of the next save.
                auto disk =
                    std::make_shared<TestSupport::CrashingDisk>(dir_.Path(), model.unflushed);
                SaveValue(5, FilesOn(disk));
                disk->CutPower();
                EXPECT_EQ(Restored(), (std::pair{5, 5}));
            }
        }
    }
}

TEST(CrashingDiskTest, APowerCutKeepsOnlyWhatWasFlushed) {
    TestSupport::TempDir dir;
    const std::string root = dir.Path().generic_string();
    std::ofstream(dir.Path() / "old") << "old";
    TestSupport::CrashingDisk disk(dir.Path());
    ASSERT_TRUE(disk.CreateFolder(root + "/a").Success());
    ASSERT_TRUE(disk.Write(root + "/a/flushed", "kept", false).Success());
    ASSERT_TRUE(disk.SyncFiles({root + "/a/flushed"}).Success());
    ASSERT_TRUE(disk.Write(root + "/a/unflushed", "lost", false).Success());
    ASSERT_TRUE(disk.SyncFolder(root + "/a").Success());
    ASSERT_TRUE(disk.CreateFolder(root + "/b").Success());
    ASSERT_TRUE(disk.Write(root + "/b/gone", "x", true).Success());
    ASSERT_TRUE(disk.SyncFolder(root + "/b").Success());
    ASSERT_TRUE(disk.SyncFolder(root).Success());
    ASSERT_TRUE(disk.Write(root + "/old.tmp", "new", true).Success());
    ASSERT_TRUE(disk.Rename(root + "/old.tmp", root + "/old").Success());
    // A folder's names go with the folder: renamed in a parent not flushed after, it comes
    // back under its old name with what it flushed under the new one.
    ASSERT_TRUE(disk.Rename(root + "/b", root + "/c").Success());
    ASSERT_TRUE(disk.Remove(root + "/c/gone").Success());
    ASSERT_TRUE(disk.SyncFolder(root + "/c").Success());
    disk.DieBefore(disk.Changes());
    EXPECT_FALSE(disk.Remove(root + "/a/flushed").Success());
    EXPECT_TRUE(fs::exists(dir.Path() / "a/flushed")) << "a dead disk changes nothing";
    disk.CutPower();
    EXPECT_EQ(ReadFile(dir.Path() / "a/flushed"), "kept");
    EXPECT_EQ(ReadFile(dir.Path() / "a/unflushed"), "") << "named but never flushed";
    EXPECT_EQ(ReadFile(dir.Path() / "old"), "old") << "a rename in a folder not flushed after";
    EXPECT_FALSE(fs::exists(dir.Path() / "old.tmp"));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "b"));
    EXPECT_FALSE(fs::exists(dir.Path() / "c"));
    EXPECT_FALSE(fs::exists(dir.Path() / "b/gone"));
}

// The other outcome of an unflushed write: the file keeps what it last flushed.
TEST(CrashingDiskTest, InTheOldBytesModelAnUnflushedFileKeepsItsFlushedBytes) {
    TestSupport::TempDir dir;
    const std::string root = dir.Path().generic_string();
    std::ofstream(dir.Path() / "there") << "there";
    TestSupport::CrashingDisk disk(dir.Path(), Unflushed::OldBytes);
    ASSERT_TRUE(disk.OverwriteFiles({{root + "/there", "over"}}).Success());
    ASSERT_TRUE(disk.Write(root + "/flushed", "one", true).Success());
    ASSERT_TRUE(disk.Write(root + "/flushed", "two", false).Success());
    ASSERT_TRUE(disk.Write(root + "/new", "new", false).Success());
    ASSERT_TRUE(disk.SyncFolder(root).Success());
    disk.CutPower();
    EXPECT_EQ(ReadFile(dir.Path() / "there"), "there");
    EXPECT_EQ(ReadFile(dir.Path() / "flushed"), "one");
    EXPECT_EQ(ReadFile(dir.Path() / "new"), "") << "a new file has no older bytes";
}

}  // namespace
}  // namespace SaveTests
