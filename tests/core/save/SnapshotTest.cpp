/*
 * Checks which snapshot folders a series of saves leaves behind and which of them the next start
 * restores, also after files were damaged, removed or put there by hand. The tests save through
 * the module, change the folder behind its back and then read the outcome through a new Start.
 * "current" names the snapshot to read, and the manifest and journal inside a snapshot tell
 * whether it can be used. The ids come from the fixture's hand-set clock, so they can be written
 * out in full. The restored energy tells which save was taken.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/save/LocalSnapshotStore.h"
#include "platform/log/LogCapture.h"
#include "tests/core/save/SaveFixture.h"

namespace SaveTests {
namespace {

using namespace std::chrono_literals;

// The folder and the clock carry on from one helper call to the next, but the values start again
// at 100 in each call. After SaveTimes(3) a further SaveTimes(1) thus makes the newest snapshot
// with energy 100, not 103.
class SnapshotTest : public SaveTest {
protected:
    // Saves `count` times, a second apart, with a new energy value each time.
    void SaveTimes(int count) {
        // A new run for each save, so each turn also passes through the restore and cleanup of a
        // start.
        for (int i = 0; i < count; ++i) {
            auto energy = std::make_shared<EnergyState>();
            SaveRun run = Start({energy});
            energy->Energy = 100 + i;
            energy->SetChanged(true);
            run.manager->Save();
            // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
            ASSERT_TRUE(run.manager->LastSaveResult().Success());
            // Moves the clock after the save, so from 03:04:05 three saves get the seconds 05, 06
            // and 07, and the clock is left at 08.
            Tick();
        }
    }
    // Saves `count` times, a second apart, board coins and energy both 100, 101 and on.
    void SaveBoth(int count) {
        for (int i = 0; i < count; ++i) {
            auto energy = std::make_shared<EnergyState>();
            auto board = std::make_shared<BoardState>();
            SaveRun run = Start({energy, board});
            energy->Energy = 100 + i;
            // The same number as the energy, so that a restore mixing two saves shows as two
            // different values.
            board->Coins = 100 + i;
            energy->SetChanged(true);
            board->SetChanged(true);
            run.manager->Save();
            ASSERT_TRUE(run.manager->LastSaveResult().Success());
            Tick();
        }
    }
    // Its start may remove snapshots, so checks of the folder as a save left it have to come
    // before this call. The first-launch check tells a restored value from a default one.
    int RestoredEnergy() {
        auto energy = std::make_shared<EnergyState>();
        SaveRun run = Start({energy});
        EXPECT_TRUE(run.initResult.Success()) << run.initResult.ToString();
        EXPECT_FALSE(run.manager->IsFirstLaunch());
        return energy->Energy;
    }
    // The energy and coins a start over both states restores.
    std::pair<int, std::int64_t> RestoredBoth(SaveRun& run) {
        auto energy = std::make_shared<EnergyState>();
        auto board = std::make_shared<BoardState>();
        // Handed out through the parameter, so the caller can ask the adapter which snapshot it
        // took.
        run = Start({energy, board});
        EXPECT_TRUE(run.initResult.Success()) << run.initResult.ToString();
        return {energy->Energy, static_cast<std::int64_t>(board->Coins)};
    }
    // A store outside any save run, over the same files and clock, for calling a single step such
    // as the cleanup.
    std::unique_ptr<LocalSnapshotStore> Store() {
        return std::make_unique<LocalSnapshotStore>(files_, SaveDir().generic_string(),
                                                    [this] { return now_; });
    }
};

TEST_F(SnapshotTest, FourSavesLeaveTheNewestThreeAndCurrentNamesTheNewest) {
    SaveTimes(4);
    // The four saves fall on the seconds 05 to 08, and the first of them is pushed out.
    const std::vector<std::string> expected = {"snapshot_20260102_030406_0000",
                                               "snapshot_20260102_030407_0000",
                                               "snapshot_20260102_030408_0000"};
    EXPECT_EQ(SnapshotNames(), expected);
    EXPECT_EQ(CurrentId(), expected.back());
    EXPECT_EQ(RestoredEnergy(), 103);
}

// The save takes over the folder of the snapshot it pushes out: the state files it writes
// are written over in place, and nothing else the folder held is left in the new snapshot.
TEST_F(SnapshotTest, ASaveTakesOverTheOldestSnapshotsFolderWithOnlyTheFilesItWrites) {
    SaveTimes(3);
    // The ids have fixed-width dates and times, so the sorted names are in order of age and the
    // front one is the oldest.
    const std::filesystem::path oldest = SnapshotsDir() / SnapshotNames().front();
    // Two files that no save here writes: a state that is no longer there and a leftover temporary
    // file. Both have to be gone once the folder is taken over.
    Write(oldest / "Gone.state", "E{}");
    Write(oldest / "manifest.tmp", "stale");
    struct stat status {};
    ASSERT_EQ(::stat((oldest / "EnergyState.state").c_str(), &status), 0);
    // The inode stands for the file itself. Writing over it in place keeps the number, while a new
    // file renamed onto the name would bring its own.
    const ino_t inode = status.st_ino;
    SaveTimes(1);
    EXPECT_FALSE(std::filesystem::exists(oldest));
    const std::filesystem::path newest = SnapshotsDir() / CurrentId();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(newest)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"EnergyState.state", "SaveAdapterState.state",
                                               "journal", "manifest"}));
    ASSERT_EQ(::stat((newest / "EnergyState.state").c_str(), &status), 0);
    EXPECT_EQ(status.st_ino, inode);
    EXPECT_NE(
        Read(newest / "manifest").find(R"("Files":["EnergyState.state","SaveAdapterState.state"])"),
        std::string::npos);
    EXPECT_EQ(SnapshotNames().size(), 3u);
    // The values started again with the second SaveTimes, so the newest snapshot holds 100.
    EXPECT_EQ(RestoredEnergy(), 100);
}

TEST_F(SnapshotTest, TheManifestListsTheSnapshotsStateFiles) {
    SaveTimes(1);
    const std::string manifest = Read(SnapshotsDir() / CurrentId() / "manifest");
    // "E" is the test coder's mark. The list holds the state files in order of name and leaves out
    // the manifest and the journal.
    EXPECT_EQ(manifest, "E" + std::string(R"({"SnapshotId":"snapshot_20260102_030405_0000",)") +
                            R"("CreatedUtc":"2026-01-02T03:04:05.0000000Z",)" +
                            R"("Files":["EnergyState.state","SaveAdapterState.state"]})");
}

// Encoded straight into the journal, whose room the next save reuses, or encoded first and
// copied there: the same bytes in every file, a longer save before a shorter one included.
TEST_F(SnapshotTest, SavesWriteTheSameBytesWhetherOrNotTheCoderTellsItsLengthsAhead) {
    const auto saveFour = [this] {
        // Ten digits, then one, two and one: the text shrinks, grows and shrinks again, so bytes
        // left over from a longer save would show.
        for (const int value : {1000000000, 3, 40, 2}) {
            auto energy = std::make_shared<EnergyState>();
            SaveRun run = Start({energy});
            energy->Energy = value;
            energy->SetChanged(true);
            run.manager->Save();
            ASSERT_TRUE(run.manager->LastSaveResult().Success());
            Tick();
        }
    };
    // Ids and creation times come from the clock, so the second series has to begin at the same
    // moment for the two trees to be equal.
    const auto start = now_;
    saveFour();
    const std::map<std::string, std::string> sized = Tree();
    // Tree lists folders as well: the pointer, the snapshots folder, three snapshot folders and
    // twelve files in them make 17.
    EXPECT_EQ(sized.size(), 17u) << "the pointer, and three snapshots of four files";

    std::filesystem::remove_all(SaveDir());
    now_ = start;
    // With false the coder gives no length ahead. Start uses files_ when it is handed no service,
    // so replacing it here switches the whole second series.
    files_ = std::make_shared<LocalFilesManager>(
        std::make_shared<MarkCoder>(false), LocalFilesSettings::FromDataDir(dir_.Path()), writer_);
    Await(files_->Init());
    saveFour();
    EXPECT_EQ(Tree(), sized);
    EXPECT_EQ(RestoredEnergy(), 2);
}

TEST_F(SnapshotTest, ASnapshotWithoutManifestIsRemovedAtTheNextStartEvenTheNewest) {
    SaveTimes(1);
    // The name is newer than that of the real snapshot and the state file decodes; only the
    // manifest is lacking.
    Write(SnapshotsDir() / "snapshot_20300101_000000_0000" / "EnergyState.state", "E{}");
    // This start does the removal, so it has to come before the look at the folder.
    EXPECT_EQ(RestoredEnergy(), 100);
    EXPECT_EQ(SnapshotNames(), std::vector<std::string>{"snapshot_20260102_030405_0000"});
}

TEST_F(SnapshotTest, SavesInTheSameTenthOfAMillisecondGetTheirOwnSnapshots) {
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    for (int value : {1, 2}) {
        energy->Energy = value;
        energy->SetChanged(true);
        run.manager->Save();
        // 30 microseconds stay within the same tenth of a millisecond, so the clock alone would
        // give both saves the id ending in 0000; the second one moves on to 0001.
        now_ += 30us;
    }
    const std::vector<std::string> expected = {"snapshot_20260102_030405_0000",
                                               "snapshot_20260102_030405_0001"};
    EXPECT_EQ(SnapshotNames(), expected);
    EXPECT_EQ(CurrentId(), expected.back());
    EXPECT_EQ(RestoredEnergy(), 2);
}

TEST_F(SnapshotTest, AfterTheClockWentBackTheNewSnapshotIsStillTheNewestAndIsKept) {
    SaveTimes(3);
    // An id taken straight from this clock would sort before the three snapshots there and count
    // as the oldest.
    now_ -= 24h;
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    energy->Energy = 7;
    energy->SetChanged(true);
    run.manager->Save();
    // One tenth of a millisecond after the newest id, 030407_0000, instead of the clock's own
    // time.
    EXPECT_EQ(CurrentId(), "snapshot_20260102_030407_0001");
    EXPECT_EQ(SnapshotNames().size(), 3u);
    EXPECT_EQ(RestoredEnergy(), 7);
}

TEST_F(SnapshotTest, CleanupNeverRemovesTheSnapshotCurrentNames) {
    SaveTimes(1);
    const std::string oldest = CurrentId();
    // Newer complete snapshots that "current" does not name, as another build might leave.
    for (const char* id : {"snapshot_20270101_000000_0000", "snapshot_20270102_000000_0000",
                           "snapshot_20270103_000000_0000"}) {
        std::filesystem::copy(SnapshotsDir() / oldest, SnapshotsDir() / id);
        // The copied manifest still carries the id of its source, so each copy gets one with the
        // name of its own folder.
        Write(SnapshotsDir() / id / "manifest",
              "E" + std::string(R"({"SnapshotId":")") + id +
                  R"(","CreatedUtc":"","Files":["EnergyState.state"]})");
    }
    // Four snapshots with room for three: by age the oldest would go, but "current" names it, so a
    // newer one goes in its place.
    Store()->CleanupSnapshots(3);
    const std::vector<std::string> names = SnapshotNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names.front(), oldest);
    EXPECT_EQ(CurrentId(), oldest);
}

TEST_F(SnapshotTest, ADamagedOrDanglingPointerFallsBackToTheNewestCompleteSnapshot) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        int energy;
    };
    // The three saves hold 100, 101 and 102. Damage to the pointer leaves all of them whole, so
    // the newest is found again with 102; damage inside the newest snapshot leads to the one
    // before, with 101. The last pointer decodes well, but is no snapshot id and must not be
    // followed as a path.
    const Case cases[] = {
        {"altered pointer", [this] { Write(SaveDir() / "current", "x"); }, 102},
        {"dangling pointer", [this] { std::filesystem::remove_all(SnapshotsDir() / CurrentId()); },
         101},
        {"damaged manifest", [this] { Write(SnapshotsDir() / CurrentId() / "manifest", "x"); },
         101},
        {"damaged journal", [this] { Write(SnapshotsDir() / CurrentId() / "journal", "x"); }, 101},
        {"pointer out of the folder", [this] { Write(SaveDir() / "current", "E../../elsewhere"); },
         102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(SaveDir());
        SaveTimes(3);
        // Called only after the saves, because the damage looks up the current id when it runs.
        c.damage();
        Platform::LogCapture log;
        EXPECT_EQ(RestoredEnergy(), c.energy);
    }
}

TEST_F(SnapshotTest, TheFlatLayoutIsReadWhileThereIsNoSnapshot) {
    // The older form: state files directly in the save folder, with neither a pointer nor a
    // snapshots folder.
    Write(SaveDir() / "EnergyState.state", R"(E{"Energy":55})");
    Write(SaveDir() / "SaveAdapterState.state", R"(E{"LastSaveTime":1,"FirstLaunchTime":2})");
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    ASSERT_TRUE(run.initResult.Success());
    EXPECT_FALSE(run.manager->IsFirstLaunch());
    EXPECT_EQ(energy->Energy, 55);
    // The adapter's own state comes from the flat files too, so the time of the first launch is
    // not set anew.
    EXPECT_EQ(run.adapter->FirstLaunchTime(), 2);
}

TEST_F(SnapshotTest, WithNoSnapshotAndNoFlatFilesItIsAFirstLaunch) {
    SaveTimes(1);
    // The pointer stays behind and names nothing. With no snapshot folder and no flat file there
    // is no save to protect, so the start succeeds as a first launch instead of failing.
    std::filesystem::remove_all(SnapshotsDir());
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    EXPECT_TRUE(run.manager->IsFirstLaunch());
    EXPECT_TRUE(energy->IsChanged());
}

TEST_F(SnapshotTest, ADamagedStateFileIsReportedAndTheOtherStatesAndSnapshotsStay) {
    SaveTimes(2);
    const std::vector<std::string> before = SnapshotNames();
    // The runs before had no board, so neither the manifest nor the journal lists this file, and
    // its damage costs the board alone and not the snapshot.
    Write(SnapshotsDir() / CurrentId() / "BoardState.state", "garbage");
    auto energy = std::make_shared<EnergyState>();
    auto board = std::make_shared<BoardState>();
    Platform::LogCapture log;
    SaveRun run = Start({energy, board});
    ASSERT_TRUE(run.initResult.Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "State BoardState cannot be read"));
    EXPECT_EQ(energy->Energy, 101);
    EXPECT_EQ(board->Name, "bunker");
    // Marked, so that the next save writes a good text in place of the unreadable one.
    EXPECT_TRUE(board->IsChanged());
    EXPECT_EQ(SnapshotNames(), before);
}

// Without a journal (as the build before saved) a damaged state file spoils its snapshot;
// with one, only a damaged journal or manifest does.
TEST_F(SnapshotTest, OneDamagedFileInTheNewestSnapshotRestoresThePreviousSnapshotWhole) {
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
    };
    // "altered" puts an X in front of the "E" mark, and an empty file has no mark, so neither
    // decodes.
    const Damage damages[] = {
        {"emptied", [this](const std::filesystem::path& file) { Write(file, ""); }},
        {"altered", [this](const std::filesystem::path& file) { Write(file, "X" + Read(file)); }},
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    };
    struct Case {
        const char* file;
        bool withJournals;
    };
    // State files are damaged only in snapshots without journals, since a journal would supply the
    // lost bytes. The manifest has to be whole in both forms.
    const Case cases[] = {{"EnergyState.state", false},
                          {"BoardState.state", false},
                          {"SaveAdapterState.state", false},
                          {"manifest", false},
                          {"manifest", true},
                          {"journal", true}};
    for (const Case& c : cases) {
        for (const Damage& damage : damages) {
            // Without its journal a snapshot is read as the build before wrote it, from files
            // that are whole here.
            if (std::string_view(c.file) == "journal" &&
                std::string_view(damage.name) == "removed") {
                continue;
            }
            SCOPED_TRACE(std::string(c.file) + " " + damage.name +
                         (c.withJournals ? "" : " without journals"));
            std::filesystem::remove_all(SaveDir());
            SaveBoth(3);
            const std::vector<std::string> saved = SnapshotNames();
            if (!c.withJournals) {
                // Removed from all three, so the snapshot fallen back to is read without a journal
                // as well.
                for (const std::string& id : saved) {
                    std::filesystem::remove(SnapshotsDir() / id / "journal");
                }
            }
            damage.apply(SnapshotsDir() / saved.back() / c.file);
            Platform::LogCapture log;
            auto energy = std::make_shared<EnergyState>();
            auto board = std::make_shared<BoardState>();
            SaveRun run = Start({energy, board});
            ASSERT_TRUE(run.initResult.Success()) << run.initResult.ToString();
            EXPECT_FALSE(run.manager->IsFirstLaunch());
            // Both values are those of the second save, so the whole previous snapshot was taken
            // and not just the damaged state.
            EXPECT_EQ(energy->Energy, 101);
            EXPECT_EQ(static_cast<std::int64_t>(board->Coins), 101) << "no mix of two saves";
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Restoring " + saved[1]));
        }
    }
}

// After a power cut a state file written over in place may hold an older save's bytes, which
// decode: a journaled state is read from its entry whenever its file differs.
TEST_F(SnapshotTest, AJournaledStateIsReadFromItsJournalWheneverItsFileDiffers) {
    struct Damage {
        const char* name;
        std::function<void(const std::string& id, const std::string& file)> apply;
    };
    // "older bytes" has to stay the first entry, because the loop below skips it by its position
    // for the adapter state.
    const Damage damages[] = {
        {"older bytes",
         [this](const std::string&, const std::string& file) {
             // The middle one of three snapshots, whose values are 101. The copied file decodes
             // without complaint, so only the comparison with the journal can tell that it is old.
             const std::string older = SnapshotNames()[1];
             Write(SnapshotsDir() / CurrentId() / file, Read(SnapshotsDir() / older / file));
         }},
        {"emptied", [this](const std::string& id,
                           const std::string& file) { Write(SnapshotsDir() / id / file, ""); }},
        {"removed",
         [this](const std::string& id, const std::string& file) {
             std::filesystem::remove(SnapshotsDir() / id / file);
         }},
    };
    for (const char* key : {"EnergyState", "BoardState", "SaveAdapterState"}) {
        for (const Damage& damage : damages) {
            // Without a server time every save's adapter state has the same bytes.
            if (std::string_view(key) == "SaveAdapterState" && &damage == &damages[0]) continue;
            SCOPED_TRACE(std::string(key) + " " + damage.name);
            std::filesystem::remove_all(SaveDir());
            SaveBoth(3);
            const std::string newest = CurrentId();
            damage.apply(newest, std::string(key) + ".state");
            Platform::LogCapture log;
            SaveRun run;
            EXPECT_EQ(RestoredBoth(run), (std::pair<int, std::int64_t>{102, 102}));
            // The newest snapshot itself was used: its journal repaired the state, with no step
            // back to an older save.
            EXPECT_EQ(run.adapter->ActiveSnapshotId(), newest);
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                                     "State " + std::string(key) + " of " + newest +
                                         " is restored from the snapshot's journal"));
        }
    }
    // The counterpart: with undamaged files a start must not report any use of the journal.
    std::filesystem::remove_all(SaveDir());
    SaveBoth(3);
    Platform::LogCapture log;
    EXPECT_EQ(RestoredEnergy(), 102);
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "journal")) << "whole files";
}

// A save folder of the build before: snapshots without journals restore from their files, and
// the next save writes one.
TEST_F(SnapshotTest, SnapshotsWithoutAJournalRestoreFromTheirFiles) {
    SaveBoth(3);
    for (const std::string& id : SnapshotNames()) {
        std::filesystem::remove(SnapshotsDir() / id / "journal");
    }
    SaveRun run;
    EXPECT_EQ(RestoredBoth(run), (std::pair<int, std::int64_t>{102, 102}));
    SaveTimes(1);
    EXPECT_TRUE(std::filesystem::exists(SnapshotsDir() / CurrentId() / "journal"));
    // The new save counts from 100 again; 102 would mean that an older snapshot had been restored.
    EXPECT_EQ(RestoredEnergy(), 100);
}

TEST_F(SnapshotTest, WhenNoSnapshotCanBeReadTheStartFailsAndNothingIsWrittenOrRemoved) {
    // The state files damaged in snapshots without journals, as the build before saved them.
    for (const char* file :
         {"SaveAdapterState.state", "EnergyState.state", "manifest", "journal"}) {
        SCOPED_TRACE(file);
        std::filesystem::remove_all(SaveDir());
        SaveBoth(3);
        for (const std::string& id : SnapshotNames()) {
            // With its journal in place a snapshot would get the damaged state back from there and
            // the start would succeed.
            if (std::string(file).ends_with(".state")) {
                std::filesystem::remove(SnapshotsDir() / id / "journal");
            }
            Write(SnapshotsDir() / id / file, "x");
        }
        // An old folder with an unreadable manifest, which a cleanup could take for rubbish. It
        // has to survive a failed start as well.
        Write(SnapshotsDir() / "snapshot_20200101_000000_0000" / "manifest", "x");
        // Taken after the damage, so the comparison at the end covers the start and both saves.
        const std::map<std::string, std::string> before = Tree();
        Platform::LogCapture log;
        auto energy = std::make_shared<EnergyState>();
        SaveRun run = Start({energy});
        EXPECT_EQ(run.initResult.ErrorCode(), SaveManager::RestoreErrorCode);
        std::vector<std::int64_t> failures;
        Platform::Disposable watch = run.manager->OnSaveFailed().Subscribe(
            [&](const Common::Utils::AsyncResult<>& r) { failures.push_back(*r.ErrorCode()); });
        // The states hold defaults here, not the player's values; a save let through now would put
        // them in place of files that might still be recovered.
        energy->SetChanged(true);
        run.manager->Save();
        Await(run.manager->SaveAsync());
        // One refusal from Save and one from SaveAsync.
        EXPECT_EQ(failures, (std::vector<std::int64_t>{SaveManager::NotRestoredErrorCode,
                                                       SaveManager::NotRestoredErrorCode}));
        EXPECT_EQ(run.manager->LastSaveResult().ErrorCode(), SaveManager::NotRestoredErrorCode);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Save refused, nothing written"));
        EXPECT_EQ(Tree(), before);
    }
}

TEST_F(SnapshotTest, AnUnreadableFlatAdapterStateFailsTheStartAndEverySaveIsRefused) {
    Write(SaveDir() / "EnergyState.state", R"(E{"Energy":55})");
    // The energy file is whole, yet the start fails: without the adapter's state the flat save
    // counts as unreadable, and there is no older snapshot to fall back to.
    Write(SaveDir() / "SaveAdapterState.state", "garbage");
    const std::map<std::string, std::string> before = Tree();
    Platform::LogCapture log;
    SaveRun run = Start({std::make_shared<EnergyState>()});
    EXPECT_EQ(run.initResult.ErrorCode(), SaveManager::RestoreErrorCode);
    run.manager->Save();
    EXPECT_FALSE(run.manager->LastSaveResult().Success());
    EXPECT_EQ(Tree(), before);
}

TEST_F(SnapshotTest, SnapshotsNewerThanTheRestoredOneStayUntilASaveHasWrittenANewerOne) {
    SaveTimes(3);
    const std::string newest = SnapshotNames().back();
    // Two newer snapshots, damaged like the newest: the one before it is restored.
    std::vector<std::string> damaged = {newest};
    for (const char* id : {"snapshot_20270101_000000_0000", "snapshot_20270102_000000_0000"}) {
        // A copy of a snapshot is complete once its manifest names its own folder; the damage
        // comes later, through the journals.
        std::filesystem::copy(SnapshotsDir() / newest, SnapshotsDir() / id);
        Write(SnapshotsDir() / id / "manifest",
              "E" + std::string(R"({"SnapshotId":")") + id +
                  R"(","CreatedUtc":"","Files":["EnergyState.state","SaveAdapterState.state"]})");
        damaged.push_back(id);
    }
    // Leaves five snapshots of which the three newest cannot be read. The second oldest, with
    // energy 101, is the one to restore.
    for (const std::string& id : damaged) Write(SnapshotsDir() / id / "journal", "x");
    const std::vector<std::string> all = SnapshotNames();
    Platform::LogCapture log;
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    EXPECT_EQ(energy->Energy, 101);
    EXPECT_EQ(SnapshotNames(), std::vector<std::string>(all.begin() + 1, all.end()))
        << "only the one older than the restored snapshot goes";
    // The name is matched anywhere in the path, so writing this state fails in whatever folder the
    // save uses.
    writer_->failOn = "EnergyState.state";
    energy->SetChanged(true);
    run.manager->Save();
    writer_->failOn.clear();
    // Four were left after the start, and the unfinished folder of the failed save makes five
    // again.
    EXPECT_EQ(SnapshotNames().size(), all.size()) << "a failed save keeps them (and adds one)";
    run.manager->Save();
    ASSERT_TRUE(run.manager->LastSaveResult().Success());
    const std::vector<std::string> after = SnapshotNames();
    ASSERT_EQ(after.size(), 3u);
    // The clock still stands in 2026 while the copies are dated 2027, so the new id has to be set
    // after theirs to come last.
    EXPECT_EQ(after.back(), CurrentId());
}

TEST_F(SnapshotTest, AStateWithoutAFileInTheSnapshotIsReportedAndStartsAtItsDefaults) {
    {
        Platform::LogCapture log;
        SaveTimes(1);
        // On a first launch missing files are normal and must not be logged as errors.
        EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "has no file")) << "a first launch";
    }
    Platform::LogCapture log;
    auto energy = std::make_shared<EnergyState>();
    auto board = std::make_shared<BoardState>();
    // The save above had no board, as when a newer build adds a state to an existing save.
    SaveRun run = Start({energy, board});
    ASSERT_TRUE(run.initResult.Success());
    EXPECT_EQ(energy->Energy, 100);
    EXPECT_EQ(board->Name, "bunker");
    EXPECT_TRUE(board->IsChanged());
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error, "State BoardState has no file in " + CurrentId()));
}

TEST_F(SnapshotTest, AFailedWriteLeavesThePreviousSnapshotCurrent) {
    SaveTimes(1);
    const std::string previous = CurrentId();
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    energy->Energy = 9;
    energy->SetChanged(true);
    writer_->failOn = "EnergyState.state";
    Platform::LogCapture log;
    run.manager->Save();
    writer_->failOn.clear();
    EXPECT_FALSE(run.manager->LastSaveResult().Success());
    // The pointer must not move to a snapshot whose files could not all be written; the start
    // below then restores 100 and not 9.
    EXPECT_EQ(CurrentId(), previous);
    EXPECT_EQ(RestoredEnergy(), 100);
}

TEST(SnapshotIds, IdsReadBackToTheirTimeAndOtherNamesAreNotIds) {
    using ZazeZode::Core::LocalSnapshotStore;
    // The fraction of 0.123456 seconds becomes 1234 tenths of a millisecond; the last 56
    // microseconds are dropped.
    const auto time = std::chrono::system_clock::time_point(std::chrono::seconds(1767323045)) +
                      std::chrono::microseconds(123456);
    EXPECT_EQ(LocalSnapshotStore::FormatSnapshotId(time), "snapshot_20260102_030405_1234");
    EXPECT_TRUE(LocalSnapshotStore::ParseSnapshotTicks("snapshot_20260102_030405_1234"));
    // In turn: a date of seven digits, a thirteenth month, a hyphen for the underscore and another
    // prefix.
    for (const char* text : {"snapshot_2026010_030405_1234", "snapshot_20261302_030405_1234",
                             "snapshot_20260102-030405_1234", "other_20260102_030405_1234"}) {
        EXPECT_FALSE(LocalSnapshotStore::ParseSnapshotTicks(text)) << text;
    }
    // An id is used as a folder name, so the right prefix alone is not enough and path steps have
    // to be refused.
    EXPECT_FALSE(LocalSnapshotStore::IsSnapshotId("snapshot_../x"));
}

}  // namespace
}  // namespace SaveTests
