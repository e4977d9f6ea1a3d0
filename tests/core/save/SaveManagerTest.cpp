/*
 * Runs the save module against a temporary folder and checks the changed flags, the kept texts and
 * the files that come out. The usual path is Start, which restores the given states, then an edit
 * and SetChanged, then Save or SaveAsync, and last a second Start or a direct read of the snapshot
 * folder. The changed flag links these steps: it decides whether a state is serialised anew or its
 * last text is written again, so it has to outlive a save that failed, was suppressed or was
 * overtaken.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "tests/core/save/SaveFixture.h"

namespace SaveTests {
namespace {

// Serialize fails while `failing` is set, as a state whose converter throws would.
class FlakyState : public BaseSavable {
public:
    // Flipped between saves of one run; it breaks only the writing of the text, so restoring goes
    // on as usual.
    bool failing = false;
    int Value = 0;
    std::string Serialize() const override {
        if (failing) throw std::runtime_error("converter failed");
        return BaseSavable::Serialize();
    }
    void VisitFields(Platform::JsonFields& fields) override { fields("Value", Value); }
};

// A scope for a second type whose bare name is EnergyState: it can stand beside the fixture's
// class, and the two share one save key.
class SameName {
public:
    class EnergyState : public BaseSavable {
        void VisitFields(Platform::JsonFields&) override {}
    };
};

TEST_F(SaveTest, AStateSurvivesASaveAndRestoreByteForByte) {
    auto board = std::make_shared<BoardState>();
    SaveRun first = Start({board});
    ASSERT_TRUE(first.initResult.Success());
    EXPECT_TRUE(first.manager->IsFirstLaunch());
    board->Coins = 123456789;
    // Multi-byte UTF-8 letters and quotation marks that JSON has to escape.
    board->Name = "Бункер \"north\"";
    board->Slots = {3, 1, 4};
    board->SetChanged(true);
    // Taken before the save, so the file and the restored state are compared with the source and
    // not with each other.
    const std::string saved = board->Serialize();
    first.manager->Save();
    ASSERT_TRUE(first.manager->LastSaveResult().Success());

    // A new object starts with Coins 5 and the name "bunker", so equal texts can only come from
    // the restore.
    auto restored = std::make_shared<BoardState>();
    SaveRun second = Start({restored});
    ASSERT_TRUE(second.initResult.Success());
    EXPECT_FALSE(second.manager->IsFirstLaunch());
    EXPECT_EQ(restored->Serialize(), saved);
    EXPECT_EQ(Read(SnapshotsDir() / CurrentId() / "BoardState.state"), "E" + saved);
    EXPECT_FALSE(restored->IsChanged());
}

// States are written through one buffer a thread keeps: a short text after a long one, and
// the long one again, come out whole and alone.
TEST_F(SaveTest, AStateTextIsWholeWhateverTheThreadWroteBefore) {
    BoardState board;
    // 20,000 digits, the commas between them and the brackets already make 40,001 characters.
    board.Slots.assign(20000, 7);
    EnergyState energy;
    const std::string longText = Platform::Json::Serialize(board);
    EXPECT_GT(longText.size(), 40000u);
    EXPECT_EQ(board.Serialize(), longText);
    // Thirteen characters straight after more than 40,000: a buffer not cut back would show the
    // tail of the board here.
    EXPECT_EQ(energy.Serialize(), R"({"Energy":10})");
    EXPECT_EQ(board.Serialize(), longText);
    board.Slots.clear();
    EXPECT_EQ(board.Serialize(), Platform::Json::Serialize(board));
}

// A state that holds the backend's private key, as the game-server state does.
class KeyState : public BaseSavable {
public:
    // The JSON name "privk" is what SecretMembers::IsNamedIn looks for; the C++ name does not
    // reach the file.
    std::string Key = "secret";
    void VisitFields(Platform::JsonFields& fields) override { fields("privk", Key); }
};

TEST_F(SaveTest, AStateHoldingASecretIsWrittenForItsOwnerOnlyAndRestored) {
    auto key = std::make_shared<KeyState>();
    auto board = std::make_shared<BoardState>();
    SaveRun first = Start({key, board});
    first.manager->Save();
    ASSERT_TRUE(first.manager->LastSaveResult().Success());
    namespace fs = std::filesystem;
    const fs::path snapshot = SnapshotsDir() / CurrentId();
    // The mask leaves the read, write and execute bits of owner, group and others; the expected
    // value is 0600.
    EXPECT_EQ(fs::status(snapshot / "KeyState.state").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(snapshot / "KeyState.state.tmp"));
    const std::string journal = Read(snapshot / "journal");
    // Read gives an empty text for a missing file, so this first proves that there is a journal to
    // search.
    EXPECT_NE(journal.find("BoardState.state"), std::string::npos);
    EXPECT_EQ(journal.find("secret"), std::string::npos) << "never in a shared file";

    auto restored = std::make_shared<KeyState>();
    // The default value is the secret itself; without clearing it the last check would pass even
    // if nothing were restored.
    restored->Key.clear();
    Start({restored, std::make_shared<BoardState>()});
    EXPECT_EQ(restored->Key, "secret");
}

TEST_F(SaveTest, AFreshInstallMarksEveryStateChangedAndTheFirstSaveWritesThemAll) {
    auto board = std::make_shared<BoardState>();
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({board, energy});
    EXPECT_TRUE(run.manager->IsFirstLaunch());
    // Set by Start, as the test marks nothing: on a first launch the defaults have to reach the
    // disk too.
    EXPECT_TRUE(board->IsChanged());
    EXPECT_TRUE(energy->IsChanged());
    run.manager->Save();
    EXPECT_FALSE(board->IsChanged());
    const std::filesystem::path snapshot = SnapshotsDir() / CurrentId();
    for (const char* file : {"BoardState.state", "EnergyState.state", "SaveAdapterState.state"}) {
        EXPECT_TRUE(std::filesystem::exists(snapshot / file)) << file;
    }
}

TEST_F(SaveTest, RestoringFillsInPlaceAndABadTextKeepsTheDefaults) {
    struct Case {
        const char* text;
        int energy;
        bool logged;
    };
    // EnergyState starts at 10, so an expected 10 means that the text left the default alone.
    // Valid JSON without the member is silent; broken JSON or a wrong type is logged.
    const Case cases[] = {
        {R"({"Energy":4})", 4, false},
        {R"({"Other":1})", 10, false},  // a missing member keeps the constructor's value
        {"not json", 10, true},
        {R"({"Energy":"four"})", 10, true},
    };
    for (const Case& c : cases) {
        Platform::LogCapture log;
        EnergyState state;
        state.Deserialize(c.text);
        EXPECT_EQ(state.Energy, c.energy) << c.text;
        EXPECT_EQ(log.Contains("Deserialize EnergyState problem!"), c.logged) << c.text;
    }
}

TEST_F(SaveTest, AnUnchangedStateIsWrittenIntoEveryNewSnapshotFromItsLastText) {
    auto board = std::make_shared<BoardState>();
    auto energy = std::make_shared<EnergyState>();
    Start({board, energy}).manager->Save();
    Tick();
    // The restore in the next Start writes the saved 10 over this value.
    energy->Energy = 99;
    SaveRun run = Start({board, energy});
    board->Coins = 7;  // changed in memory but not marked: the next save keeps the old text
    energy->Energy = 3;
    energy->SetChanged(true);
    run.manager->Save();
    const std::filesystem::path snapshot = SnapshotsDir() / CurrentId();
    // The unmarked board still needs its file here, because a restore does not look into older
    // snapshots for a missing state.
    EXPECT_NE(Read(snapshot / "BoardState.state").find(R"("Name":"bunker")"), std::string::npos);
    EXPECT_EQ(Read(snapshot / "EnergyState.state"), R"(E{"Energy":3})");
}

TEST_F(SaveTest, AFailedSerialisationKeepsTheChangedFlagAndTheLastGoodText) {
    auto flaky = std::make_shared<FlakyState>();
    SaveRun run = Start({flaky});
    run.manager->Save();
    flaky->Value = 1;
    flaky->SetChanged(true);
    flaky->failing = true;
    {
        Platform::LogCapture log;
        run.manager->Save();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Serialize FlakyState failed"));
    }
    EXPECT_TRUE(flaky->IsChanged());
    // The object already holds 1, but the kept text is still that of the first save.
    EXPECT_EQ(run.manager->SerializedSavables().at("FlakyState"), R"({"Value":0})");
    flaky->failing = false;
    // No new SetChanged: the flag left by the failed save is what makes this one serialise the
    // state again.
    run.manager->Save();
    EXPECT_FALSE(flaky->IsChanged());
    EXPECT_EQ(Read(SnapshotsDir() / CurrentId() / "FlakyState.state"), R"(E{"Value":1})");
}

TEST_F(SaveTest, ACancelledAsyncSaveKeepsTheFlagSoTheNextSaveWritesTheChange) {
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    run.manager->Save();
    energy->Energy = 42;
    energy->SetChanged(true);
    // The first save's serialisation is still on the worker pool when the second starts.
    Platform::Task<> first = run.manager->SaveAsync();
    // Had the overtaken save cleared the flag when it took the text, this one would see no change
    // and write the old 10.
    Platform::Task<> second = run.manager->SaveAsync();
    Await(std::move(second));
    Await(std::move(first));
    EXPECT_FALSE(energy->IsChanged());
    EXPECT_EQ(Read(SnapshotsDir() / CurrentId() / "EnergyState.state"), R"(E{"Energy":42})");
}

TEST_F(SaveTest, AChangeMadeWhileTheTextIsWrittenStaysToBeSaved) {
    auto energy = std::make_shared<EnergyState>();
    SaveRun run = Start({energy});
    run.manager->Save();
    // The save above cleared the flag, so what the last check sees comes from the two calls below.
    energy->SetChanged(true);
    Platform::Task<> saving = run.manager->SaveAsync();
    energy->SetChanged(true);  // after its text was taken to the worker
    Await(std::move(saving));
    // Finishing a save may clear only the change whose text it took; clearing without a look would
    // lose the second one.
    EXPECT_TRUE(energy->IsChanged());
}

TEST_F(SaveTest, ASuppressedSaveWritesNothingAndKeepsEveryFlag) {
    auto board = std::make_shared<BoardState>();
    SaveRun run = Start({board});
    run.suppressor->SetSaveSuppressed(true);
    run.manager->Save();
    Await(run.manager->SaveAsync());
    // The flag dates from the first launch, and neither the direct nor the asynchronous save may
    // clear it.
    EXPECT_TRUE(board->IsChanged());
    EXPECT_TRUE(SnapshotNames().empty());
    EXPECT_FALSE(std::filesystem::exists(SaveDir() / "current"));
}

TEST_F(SaveTest, TwoStatesWithOneSaveKeyStopTheStartInsteadOfOverwritingEachOther) {
    // Both would be written to EnergyState.state, where the second would replace the first.
    SaveRun run =
        Start({std::make_shared<EnergyState>(), std::make_shared<SameName::EnergyState>()});
    ASSERT_FALSE(run.initResult.Success());
    EXPECT_NE(run.initResult.ErrorMessage().find("EnergyState"), std::string::npos);
}

TEST_F(SaveTest, WithoutAdaptersTheStartFails) {
    // Built by hand, since the fixture's Start passes an adapter in every run.
    SaveManager manager({std::make_shared<EnergyState>()}, {}, {});
    const Common::Utils::AsyncResult<> result = Await(manager.Init());
    EXPECT_EQ(result.ErrorCode(), -1);
    EXPECT_EQ(result.ErrorMessage(), "[SaveManager] Save Adapters have not find!");
}

}  // namespace
}  // namespace SaveTests
