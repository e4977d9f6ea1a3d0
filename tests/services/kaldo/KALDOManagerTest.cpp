#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/LogCapture.h"
#include "tests/services/kaldo/KALDOFixture.h"

namespace KALDOTests {
namespace {

using Modules::KALDO::KALDOManager;
using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

const std::vector<std::string> CommonFields = {"kaldo_version", "os", "rev", "session_id"};

std::vector<std::string> With(std::vector<std::string> own) {
    own.insert(own.end(), CommonFields.begin(), CommonFields.end());
    return own;
}

TEST_F(KALDOTest, AFirstRunMakesTheFoldersSendsTheCheckAndTheAskedAppReport) {
    ServeVersion(R"({"show_rating":1,"need_appinfo":"true"})");
    server_.Reply("/kaldo/appcheck", LoopbackReply{200, VersionAnswer("{}")});
    std::shared_ptr<KALDOManager> manager = Run();
    EXPECT_TRUE(Await(manager->Init()).Success());

    EXPECT_TRUE(manager->IsFirstLaunch());
    EXPECT_TRUE(std::filesystem::is_directory(dir_.Path() / "KALDO"));
    EXPECT_TRUE(std::filesystem::is_directory(manager->CachePath()));
    ASSERT_TRUE(manager->VersionCheck().has_value());
    EXPECT_TRUE(manager->VersionCheck()->Value.ShowRating) << "flags arrive loosely typed";
    EXPECT_FALSE(manager->IsVersionUpdated());

    const std::vector<LoopbackRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const LoopbackRequest& check = requests[0];
    EXPECT_EQ(check.Method, "POST");
    EXPECT_EQ(check.Path, "/kaldo/version/check");
    EXPECT_EQ(check.FieldNames(), With({"ver", "player_group", "first", "force_files", "mods",
                                        "kaldo_key", "app_id", "udid", "res", "android"}));
    const std::pair<const char*, std::string> values[] = {{"ver", "0"},
                                                          {"player_group", "0"},
                                                          {"first", "1"},
                                                          {"force_files", "0"},
                                                          {"mods", "f"},
                                                          {"kaldo_key", ApiKey},
                                                          {"app_id", device_->AppId()},
                                                          {"udid", device_->DeviceId()},
                                                          {"res", device_->DeviceModel()},
                                                          {"android", device_->DeviceOSVersion()},
                                                          {"kaldo_version", "5.0.1"},
                                                          {"os", "android"},
                                                          {"rev", device_->AppVersion()},
                                                          {"session_id", device_->SessionId()}};
    for (const auto& [name, value] : values) EXPECT_EQ(FieldOf(check, name), value) << name;
    EXPECT_EQ(check.Header("x-session-id"), device_->SessionId());

    const LoopbackRequest& report = requests[1];
    EXPECT_EQ(report.Path, "/kaldo/appcheck");
    EXPECT_EQ(report.FieldNames(), With({"kaldo_key", "app_id", "app_name", "app_url"}));
    EXPECT_EQ(FieldOf(report, "app_url"), "tw-fernhollow");
}

TEST_F(KALDOTest, AFolderThatCannotBeMadeIsLoggedAndTheCheckStillGoesOut) {
    // A file where the cache folder's parent was.
    std::filesystem::remove_all(dir_.Path() / "Cache");
    std::ofstream(dir_.Path() / "Cache") << "x";
    ServeVersion("{}");
    Platform::LogCapture log;
    std::shared_ptr<KALDOManager> manager = Run();
    EXPECT_TRUE(Await(manager->Init()).Success());

    EXPECT_TRUE(manager->IsFirstLaunch());
    EXPECT_TRUE(std::filesystem::is_directory(dir_.Path() / "KALDO"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[KALDOManager]"));
    EXPECT_EQ(server_.Requests().size(), 1u);
    ASSERT_TRUE(manager->VersionCheck().has_value());
}

TEST_F(KALDOTest, TheArchiveIsTakenOverWhenNewerOrOfAnotherGroupOrForced) {
    const struct {
        const char* name;
        const char* files;
        bool forced;
        bool updated;
    } cases[] = {
        {"newer version", R"({"version":"7","player_group":"2"})", false, true},
        {"other group", R"({"version":"5","player_group":"3"})", false, true},
        {"older version", R"({"version":"4","player_group":"2"})", false, false},
        {"older but forced", R"({"version":"4","player_group":"2"})", true, true},
        {"no archive but forced", nullptr, true, false},
        {"not a number", R"({"version":"7x","player_group":"2"})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_.Path() / "KALDO");
        // The stored version 5 and group 2, from an earlier run.
        ServeVersion(R"({"files":{"version":"5","player_group":"2"}})");
        std::shared_ptr<KALDOManager> earlier = Run();
        Await(earlier->Init());
        Await(earlier->PostInit());
        ASSERT_EQ(state_->Version(), 5);
        earlier->OnQuit();

        std::string q = std::string(R"({"need_forced_update":)") + (c.forced ? "true" : "false");
        if (c.files) q += std::string(R"(,"files":)") + c.files;
        ServeVersion(q + "}");
        std::shared_ptr<KALDOManager> manager = Run();
        Await(manager->Init());
        EXPECT_FALSE(manager->IsFirstLaunch());
        EXPECT_EQ(FieldOf(server_.LastRequest(), "ver"), "5");
        EXPECT_EQ(FieldOf(server_.LastRequest(), "first"), "0");
        EXPECT_EQ(manager->IsVersionUpdated(), c.updated);
        Await(manager->PostInit());
        const bool taken = c.updated && c.files != nullptr;
        EXPECT_EQ(state_->Version(), taken ? std::stoi(std::string(c.files).substr(12)) : 5);
    }
}

TEST_F(KALDOTest, TheStateIsWrittenAtEveryPauseChangeAndReadByTheNextRun) {
    ServeVersion(R"({"files":{"version":"9","player_group":"1"}})");
    std::shared_ptr<KALDOManager> first = Run();
    Await(first->Init());
    Await(first->PostInit());
    first->OnPause(true);
    const std::filesystem::path file = dir_.Path() / "KALDO" / "kaldo.state";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    first->OnPause(false);
    EXPECT_TRUE(std::filesystem::exists(file)) << "resuming writes it too";
    // A reset of the save deletes the whole data root; quitting writes the state all the same.
    std::filesystem::remove_all(dir_.Path() / "KALDO");
    {
        Platform::LogCapture quiet;
        first->OnQuit();
        EXPECT_FALSE(quiet.Contains(Platform::LogLevel::Error, "[KALDOManager]"));
    }
    EXPECT_TRUE(std::filesystem::exists(file)) << "its folder is made again";

    std::shared_ptr<KALDOManager> second = Run();
    Await(second->Init());
    EXPECT_EQ(FieldOf(server_.LastRequest(), "ver"), "9");
    EXPECT_EQ(FieldOf(server_.LastRequest(), "player_group"), "1");

    // A damaged file is passed over in silence: the defaults stay.
    std::ofstream(file) << "{not json";
    Platform::LogCapture log;
    std::shared_ptr<KALDOManager> third = Run();
    Await(third->Init());
    EXPECT_EQ(FieldOf(server_.LastRequest(), "ver"), "0");
}

TEST_F(KALDOTest, AFailingBackendIsLoggedWithoutItsKeyAndStartUpGoesOn) {
    const struct {
        const char* name;
        LoopbackReply reply;
        std::int64_t code;
    } cases[] = {
        {"server error", {500, "down"}, 500},
        {"envelope error", {200, R"({"error_code":4,"error_message":"banned"})"}, 4},
        {"not json", {200, "<html>"}, -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Reply("/kaldo/version/check", c.reply);
        Platform::LogCapture log;
        std::shared_ptr<KALDOManager> manager = Run();
        EXPECT_TRUE(Await(manager->Init()).Success());
        EXPECT_TRUE(Await(manager->PostInit()).Success());
        EXPECT_FALSE(manager->VersionCheck().has_value());
        EXPECT_FALSE(manager->IsVersionUpdated());
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                                 "[KALDOManager] " + std::to_string(c.code) + ": "));
        for (const Platform::LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find(ApiKey), std::string::npos) << line.text;
        }
    }
    Platform::LogCapture log;
    EXPECT_TRUE(Await(Run("")->Init()).Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No player backend is configured"));
}

TEST_F(KALDOTest, AFailedAppReportKeepsTheVersionCheck) {
    ServeVersion(R"({"need_appinfo":true})");
    server_.Reply("/kaldo/appcheck", LoopbackReply{404, "no"});
    Platform::LogCapture log;
    std::shared_ptr<KALDOManager> manager = Run();
    Await(manager->Init());
    EXPECT_TRUE(manager->VersionCheck().has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[KALDOManager] 404: "));
}

TEST(KALDOConnectionSettingsTest, TheBackendKeepsThePathWithoutATrailingSlash) {
    using Modules::KALDO::KALDOConnectionSettings;
    EXPECT_EQ(KALDOConnectionSettings::OnBackend("", "http://127.0.0.1:9/"),
              "http://127.0.0.1:9/kaldo");
    EXPECT_EQ(KALDOConnectionSettings::OnBackend("https://k.example/api/v5/", "http://127.0.0.1:9"),
              "http://127.0.0.1:9/api/v5");
}

}  // namespace
}  // namespace KALDOTests
