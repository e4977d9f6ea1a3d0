#ifdef BUNKER_DEVSERVER
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "tests/core/exchange/ExchangeFixture.h"

extern char** environ;

namespace ExchangeTests {
namespace {

// The devserver program on a free port with its own content folder, stopped with SIGTERM.
class DevServerProcess {
public:
    DevServerProcess(const std::filesystem::path& dataDir, const std::filesystem::path& content) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string data = dataDir.string();
        const std::string contentDir = content.string();
        const char* argv[] = {BUNKER_DEVSERVER,   "--port",     "0",
                              "--data-dir",       data.c_str(), "--content",
                              contentDir.c_str(), nullptr};
        if (posix_spawn(&pid_, BUNKER_DEVSERVER, &actions, nullptr, const_cast<char**>(argv),
                        environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        output_ = ::fdopen(pipeEnds[0], "r");
    }
    ~DevServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_) std::fclose(output_);
    }
    // The port from the first line; 0 when it did not start.
    int Port() {
        char line[128] = {};
        int port = 0;
        if (pid_ <= 0 || !output_ || !std::fgets(line, sizeof line, output_)) return 0;
        return std::sscanf(line, "listening on 127.0.0.1:%d", &port) == 1 ? port : 0;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

TEST_F(ExchangeTest, TheDevelopmentBackendStoresAndReturnsASignedSave) {
    TestSupport::TempDir content;
    TestSupport::TempDir serverData;
    std::filesystem::create_directories(content.Path() / "settings");
    std::ofstream(content.Path() / "settings" / "deployment.json")
        << R"({"server_time":{"api_key":"k"},"save_exchange":{"url":"https://x.example/api",)"
        << R"("secret_key":")" << Secret << R"(","package_name":")" << Package << R"("}})";
    DevServerProcess devserver(serverData.Path(), content.Path());
    const int port = devserver.Port();
    ASSERT_GT(port, 0);
    url_ = SaveExchangeSettings::OnBackend("https://x.example/api",
                                           "http://127.0.0.1:" + std::to_string(port));

    auto energy = std::make_shared<EnergyState>();
    ExchangeRun first = StartExchange({energy});
    energy->Energy = 31;
    energy->SetChanged(true);
    const Common::Utils::AsyncResult<> exported = AwaitNet(first.exchange->Export("e2e-1"));
    ASSERT_TRUE(exported.Success()) << exported.ToString();
    EXPECT_TRUE(std::filesystem::exists(serverData.Path() / "saves" / "e2e-1.zip"));

    energy->Energy = 32;
    energy->SetChanged(true);
    first.save.manager->Save();
    const Tree before = DataTree();
    // A wrong secret, and a name the server does not have, change nothing here.
    ExchangeRun forged = StartExchange({std::make_shared<EnergyState>()}, "not-the-secret");
    EXPECT_EQ(AwaitNet(forged.exchange->Import("e2e-1")).ErrorCode(),
              std::optional<std::int64_t>(403));
    EXPECT_EQ(AwaitNet(first.exchange->Import("e2e-2")).ErrorCode(),
              std::optional<std::int64_t>(404));
    EXPECT_EQ(DataTree(), before);

    ASSERT_TRUE(AwaitNet(first.exchange->Import("e2e-1")).Success());
    EXPECT_EQ(quits_, 1);
    auto restored = std::make_shared<EnergyState>();
    ExchangeRun second = StartExchange({restored});
    EXPECT_EQ(restored->Energy, 31);
}

}  // namespace
}  // namespace ExchangeTests
#endif
