#include <gtest/gtest.h>

#include <mutex>

#include "common/compression/ArchiveZip.h"
#include "common/security/Security.h"
#include "platform/log/LogCapture.h"
#include "tests/core/exchange/ExchangeFixture.h"

namespace ExchangeTests {
namespace {

using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

std::vector<std::uint8_t> Zip(const std::vector<Common::ZipEntry>& entries) {
    auto packed = Common::ArchiveZip::PackEntries(entries);
    EXPECT_TRUE(packed.Success()) << packed.ToString();
    return packed.Result();
}

Common::ZipEntry Entry(std::string name, std::string text) {
    return {std::move(name), std::vector<std::uint8_t>(text.begin(), text.end())};
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A save server that keeps the last uploaded archive and answers it to every download.
class StoringServer {
public:
    explicit StoringServer(TestSupport::LoopbackServer& server) {
        server.On("/api/state/save", [this](const LoopbackRequest& request) {
            const TestSupport::LoopbackField* file = request.Field("state_file");
            std::lock_guard lock(mutex_);
            if (file) archive_ = file->Value;
            return LoopbackReply{200, R"({"error_code":0,"response":{"Test":"ok"}})"};
        });
        server.On("/api/state/get-by-name", [this](const LoopbackRequest&) {
            std::lock_guard lock(mutex_);
            return LoopbackReply{200, archive_, "archive/zip"};
        });
    }
    std::string Archive() const {
        std::lock_guard lock(mutex_);
        return archive_;
    }

private:
    mutable std::mutex mutex_;
    std::string archive_;
};

TEST_F(ExchangeTest, ExportThenImportRestoresEveryStateWithoutTheSecrets) {
    StoringServer storing(server_);
    auto board = std::make_shared<BoardState>();
    auto energy = std::make_shared<EnergyState>();
    auto player = std::make_shared<PlayerState>();
    ExchangeRun first = StartExchange({board, energy, player});
    board->Coins = 4242;
    board->Name = "exported";
    board->Slots = {7, 8};
    board->SetChanged(true);
    energy->Energy = 3;
    energy->SetChanged(true);
    player->LocalPlayer = {"p-1", "very-secret", "Nick"};
    player->SetChanged(true);
    const std::string boardText = board->Serialize();
    const std::string energyText = energy->Serialize();

    const Common::Utils::AsyncResult<> exported = AwaitNet(first.exchange->Export("qa-run_1.0"));
    ASSERT_TRUE(exported.Success()) << exported.ToString();
    EXPECT_EQ(quits_, 0);
    EXPECT_FALSE(first.suppressor->IsSaveSuppressed());

    // One encoded entry per state; the private key stays on this device.
    const std::string archive = storing.Archive();
    auto entries = Common::ArchiveZip::ReadEntries(
        std::span(reinterpret_cast<const std::uint8_t*>(archive.data()), archive.size()));
    ASSERT_TRUE(entries.Success()) << entries.ToString();
    std::map<std::string, std::string> byName;
    for (const Common::ZipEntry& entry : entries.Result()) byName[entry.Name] = Text(entry.Content);
    ASSERT_EQ(byName.size(), 4u);
    EXPECT_EQ(byName["BoardState.state"], "E" + boardText);
    EXPECT_EQ(byName["EnergyState.state"], "E" + energyText);
    EXPECT_TRUE(byName.contains("SaveAdapterState.state"));
    EXPECT_EQ(byName["PlayerState.state"], R"(E{"LocalPlayer":{"player_id":"p-1","nick":"Nick"}})");

    // Later local progress is replaced by the import.
    board->Coins = 1;
    board->SetChanged(true);
    first.save.manager->Save();
    const Common::Utils::AsyncResult<> imported = AwaitNet(first.exchange->Import("qa-run_1.0"));
    ASSERT_TRUE(imported.Success()) << imported.ToString();
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(first.suppressor->IsSaveSuppressed());
    EXPECT_FALSE(std::filesystem::exists(SaveDir() / "snapshots"));
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "Save.import"));

    // The quit path's save is held back.
    board->Coins = 2;
    board->SetChanged(true);
    first.save.manager->Save();
    EXPECT_FALSE(std::filesystem::exists(SaveDir() / "snapshots"));

    auto restoredBoard = std::make_shared<BoardState>();
    auto restoredEnergy = std::make_shared<EnergyState>();
    auto restoredPlayer = std::make_shared<PlayerState>();
    ExchangeRun second = StartExchange({restoredBoard, restoredEnergy, restoredPlayer});
    EXPECT_FALSE(second.save.manager->IsFirstLaunch());
    EXPECT_EQ(restoredBoard->Serialize(), boardText);
    EXPECT_EQ(restoredEnergy->Serialize(), energyText);
    EXPECT_EQ(restoredPlayer->LocalPlayer.player_id, "p-1");
    EXPECT_EQ(restoredPlayer->LocalPlayer.privk, "");
}

TEST_F(ExchangeTest, RequestsAreSignedOverTheirOwnKeyTextOrder) {
    StoringServer storing(server_);
    auto board = std::make_shared<BoardState>();
    ExchangeRun run = StartExchange({board});
    ASSERT_TRUE(AwaitNet(run.exchange->Export("slot-1")).Success());
    // A download that is no save fails the import, after the request was sent.
    server_.Reply("/api/state/get-by-name", LoopbackReply{500, "down"});
    EXPECT_FALSE(AwaitNet(run.exchange->Import("slot-1")).Success());

    const std::vector<LoopbackRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    struct Case {
        const char* path;
        std::string keyText;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"/api/state/save",
         std::string(Package) + "slot-1",
         {"state_file", "state_meta[name]", "state_meta[package_name]", "rand_key", "key", "os",
          "rev", "session_id"}},
        {"/api/state/get-by-name",
         "slot-1" + std::string(Package),
         {"state_meta[name]", "state_meta[package_name]", "rand_key", "key", "os", "rev",
          "session_id"}},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const LoopbackRequest& request = requests[i];
        SCOPED_TRACE(c.path);
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Path, c.path);
        EXPECT_EQ(request.FieldNames(), c.fields);
        const std::string randKey = request.Field("rand_key")->Value;
        EXPECT_EQ(randKey.size(), 6u);
        EXPECT_EQ(request.Field("key")->Value,
                  Common::Security::GenerateMD5(randKey + c.keyText + Secret));
        EXPECT_EQ(request.Field("state_meta[name]")->Value, "slot-1");
        EXPECT_EQ(request.Field("state_meta[package_name]")->Value, Package);
        EXPECT_EQ(request.Field("os")->Value, "android");
        EXPECT_EQ(request.Field("rev")->Value, "1.2.3");
        EXPECT_EQ(request.Field("session_id")->Value, Session);
        EXPECT_EQ(request.Header("x-session-id"), std::optional<std::string>(Session));
    }
    const TestSupport::LoopbackField* file = requests[0].Field("state_file");
    EXPECT_TRUE(file->IsPart);
    EXPECT_EQ(file->FileName, "slot-1");
    EXPECT_EQ(file->ContentType, "archive/zip");
    EXPECT_EQ(file->Value, storing.Archive());
}

TEST_F(ExchangeTest, AFailedImportKeepsTheLocalSaveExactly) {
    const std::string goodState = "E{\"Energy\":1}";
    struct Case {
        const char* name;
        std::string saveName;
        LoopbackReply reply;
        bool sent;
    };
    const Case cases[] = {
        {"server error", "slot", {500, "internal error"}, true},
        {"missing save", "slot", {404, R"({"error_code":7})"}, true},
        {"error page with 200", "slot", {200, "<html>not a zip</html>", "text/html"}, true},
        {"damaged state",
         "slot",
         {200,
          Text(Zip(
              {Entry("EnergyState.state", goodState), Entry("BoardState.state", "{\"Coins\":1}")})),
          "archive/zip"},
         true},
        {"state that is not JSON",
         "slot",
         {200, Text(Zip({Entry("EnergyState.state", "Enot json")})), "archive/zip"},
         true},
        {"entry that is no state",
         "slot",
         {200, Text(Zip({Entry("EnergyState.state", goodState), Entry("readme.txt", "hi")})),
          "archive/zip"},
         true},
        {"entry escaping the folder",
         "slot",
         {200, Text(Zip({Entry("../EnergyState.state", goodState)})), "archive/zip"},
         true},
        {"empty archive", "slot", {200, Text(Zip({})), "archive/zip"}, true},
        {"name with ../", "../slot", {}, false},
        {"name of dots", "..", {}, false},
        {"empty name", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto energy = std::make_shared<EnergyState>();
        ExchangeRun run = StartExchange({energy});
        energy->Energy = 77;
        energy->SetChanged(true);
        run.save.manager->Save();
        Tick();
        // A second snapshot, so "current" and cleanup state are part of what must stay.
        energy->Energy = 78;
        energy->SetChanged(true);
        run.save.manager->Save();
        const Tree before = DataTree();
        ASSERT_FALSE(before.empty());

        server_.Reply("/api/state/get-by-name", c.reply);
        const std::size_t sentBefore = server_.RequestCount();
        Platform::LogCapture log;
        const Common::Utils::AsyncResult<> result = AwaitNet(run.exchange->Import(c.saveName));
        EXPECT_FALSE(result.Success());
        EXPECT_EQ(server_.RequestCount() - sentBefore, c.sent ? 1u : 0u);
        EXPECT_EQ(DataTree(), before);
        EXPECT_EQ(quits_, 0);
        EXPECT_FALSE(run.suppressor->IsSaveSuppressed());
        EXPECT_FALSE(std::filesystem::exists(run.exchange->CachePath() + "/" +
                                             SaveExchangeManager::ImportArchiveName));

        // The game goes on saving into the same folder.
        energy->SetChanged(true);
        Tick();
        run.save.manager->Save();
        EXPECT_TRUE(run.save.manager->LastSaveResult().Success());
        EXPECT_NE(DataTree(), before);
        std::filesystem::remove_all(SaveDir());
    }
}

TEST_F(ExchangeTest, SavesAreHeldBackWhileAnExchangeRuns) {
    struct Case {
        const char* name;
        const char* path;
        bool isExport;
    };
    const Case cases[] = {{"import", "/api/state/get-by-name", false},
                          {"export", "/api/state/save", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto energy = std::make_shared<EnergyState>();
        ExchangeRun run = StartExchange({energy});
        server_.Reply(c.path,
                      LoopbackReply{503, "busy", "text/plain", std::chrono::milliseconds(300)});
        const std::size_t sentBefore = server_.RequestCount();
        Platform::Task<Common::Utils::AsyncResult<>> exchange =
            c.isExport ? run.exchange->Export("slot") : run.exchange->Import("slot");
        ASSERT_TRUE(
            TestSupport::RunLoopUntil(loop_, [&] { return server_.RequestCount() > sentBefore; }));
        ASSERT_FALSE(exchange.IsCompleted());
        EXPECT_TRUE(run.suppressor->IsSaveSuppressed());
        const std::vector<std::string> snapshots = SnapshotNames();
        energy->Energy = 5;
        energy->SetChanged(true);
        Tick();
        run.save.manager->Save();
        EXPECT_EQ(SnapshotNames(), snapshots);
        EXPECT_TRUE(energy->IsChanged());

        EXPECT_EQ(AwaitNet(std::move(exchange)).ErrorCode(), std::optional<std::int64_t>(503));
        EXPECT_FALSE(run.suppressor->IsSaveSuppressed());
        run.save.manager->Save();
        EXPECT_NE(SnapshotNames(), snapshots);
        std::filesystem::remove_all(SaveDir());
    }
}

TEST_F(ExchangeTest, ExportingWhileSavingIsSwitchedOffCapturesNothing) {
    StoringServer storing(server_);
    auto energy = std::make_shared<EnergyState>();
    ExchangeRun run = StartExchange({energy});
    run.save.suppressor->SetSaveSuppressed(true);
    const Common::Utils::AsyncResult<> result = AwaitNet(run.exchange->Export("slot"));
    EXPECT_EQ(result.ErrorCode(), std::optional<std::int64_t>(1));
    EXPECT_EQ(result.ErrorMessage(), "Save is not captured");
    EXPECT_EQ(server_.RequestCount(), 0u);
    // The capture does not linger into the next ordinary save.
    run.save.suppressor->SetSaveSuppressed(false);
    run.save.manager->Save();
    EXPECT_FALSE(run.adapter->CapturedSave().has_value());
}

TEST_F(ExchangeTest, WithoutASaveServerNothingIsSent) {
    url_ = "";
    auto energy = std::make_shared<EnergyState>();
    ExchangeRun run = StartExchange({energy});
    SaveExchangeSettings none;
    auto exchange = std::make_shared<SaveExchangeManager>(
        run.save.manager, run.adapter, files_, nullptr, std::make_shared<SaveModuleConfig>(),
        std::make_shared<SaveExchangeConfig>(none), run.suppressor, nullptr);
    ASSERT_TRUE(Await(exchange->Init()).Success());
    EXPECT_FALSE(AwaitNet(exchange->Export("slot")).Success());
    EXPECT_FALSE(AwaitNet(exchange->Import("slot")).Success());
    EXPECT_EQ(server_.RequestCount(), 0u);
}

}  // namespace
}  // namespace ExchangeTests
