#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/exchange/SaveCodesAdapter.h"
#include "core/exchange/SaveExchangeSettings.h"
#include "platform/json/Json.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace {

using namespace ZazeZode::Core;
using ZazeZode::Common::Utils::AsyncResult;

class RecordingExchange final : public ISaveExchangeManager {
public:
    std::vector<std::string> calls;
    bool importSucceeds = true;

    Platform::Task<AsyncResult<>> Export(std::string saveName) override {
        calls.push_back("export " + saveName);
        co_return AsyncResult<>();
    }
    Platform::Task<AsyncResult<>> Import(std::string saveName) override {
        calls.push_back("import " + saveName);
        co_return importSucceeds ? AsyncResult<>() : AsyncResult<>::Failure(500, "down");
    }
};

class SaveCodesAdapterTest : public TestSupport::LoopTest {};

TEST_F(SaveCodesAdapterTest, RunsTheImportBeforeTheExportAndReportsNothing) {
    struct Case {
        const char* payload;
        bool importSucceeds;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {R"({"export_save":"b","import_save":"a"})", true, {"import a"}},
        {R"({"export_save":"b","import_save":"a"})", false, {"import a", "export b"}},
        {R"({"export_save":7,"currency":{"gold":5}})", true, {"export 7"}},
        {R"({"debug":true})", true, {}},
        {R"([1,2])", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        auto exchange = std::make_shared<RecordingExchange>();
        exchange->importSucceeds = c.importSucceeds;
        SaveCodesAdapter adapter(exchange);
        Platform::Task<ICodesAdapter::Results> task =
            adapter.ApplyCodeReward(Platform::Json::Parse(c.payload));
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.Result().empty());
        EXPECT_EQ(exchange->calls, c.calls);
    }
}

TEST(SaveExchangeSettingsTest, ReadsItsOwnDeploymentSectionAndMovesToTheBackend) {
    TestSupport::TempDir content;
    std::filesystem::create_directories(content.Path() / "settings");
    EXPECT_EQ(SaveExchangeSettings::Load(content.Path()).Result().TimeOut, 10);
    std::ofstream(content.Path() / "settings" / "deployment.json")
        << R"({"server_time":{"url":"x"},"save_exchange":{"url":"https://saves.example/api/",)"
        << R"("secret_key":"s3cret","package_name":"com.example.bunker","time_out":4}})";
    const AsyncResult<SaveExchangeSettings> loaded = SaveExchangeSettings::Load(content.Path());
    ASSERT_TRUE(loaded.Success()) << loaded.ToString();
    EXPECT_EQ(loaded.Result().URl, "https://saves.example/api/");
    EXPECT_EQ(loaded.Result().SecretKey, "s3cret");
    EXPECT_EQ(loaded.Result().PackageName, "com.example.bunker");
    EXPECT_EQ(loaded.Result().TimeOut, 4);

    EXPECT_EQ(SaveExchangeSettings::OnBackend("https://saves.example/api/", "http://127.0.0.1:80"),
              "http://127.0.0.1:80/api");
    EXPECT_EQ(SaveExchangeSettings::OnBackend("", "http://127.0.0.1:80/"), "http://127.0.0.1:80");

    std::ofstream(content.Path() / "settings" / "deployment.json")
        << R"({"save_exchange":{"time_out":"soon"}})";
    EXPECT_FALSE(SaveExchangeSettings::Load(content.Path()).Success());
}

}  // namespace
