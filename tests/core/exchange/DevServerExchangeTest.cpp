#ifdef BUNKER_DEVSERVER
#include <gtest/gtest.h>

#include <fstream>

#include "tests/core/exchange/ExchangeFixture.h"
#include "tests/support/ChildProcess.h"

namespace ExchangeTests {
namespace {

TEST_F(ExchangeTest, TheDevelopmentBackendStoresAndReturnsASignedSave) {
    TestSupport::TempDir content;
    TestSupport::TempDir serverData;
    std::filesystem::create_directories(content.Path() / "settings");
    std::ofstream(content.Path() / "settings" / "deployment.json")
        << R"({"server_time":{"api_key":"k"},"save_exchange":{"url":"https://x.example/api",)"
        << R"("secret_key":")" << Secret << R"(","package_name":")" << Package << R"("}})";
    TestSupport::ChildProcess devserver(
        BUNKER_DEVSERVER, {"--port", "0", "--data-dir", serverData.Path().string(), "--content",
                           content.Path().string()});
    const int port = devserver.ListeningPort();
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
