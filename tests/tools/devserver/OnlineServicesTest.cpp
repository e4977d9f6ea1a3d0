// The online modules against the development backend, served in-process on 127.0.0.1 with the
// shipped deployment settings: the version check, the app report, bonus codes (also from a
// link), the player profile with signatures the server checks, and the promotion list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/files/LocalFilesManager.h"
#include "core/files/LocalFilesSettings.h"
#include "core/keys/CurrencyKey.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/economy/CurrencyCodeAdapter.h"
#include "platform/log/LogCapture.h"
#include "platform/net/WebClient.h"
#include "platform/reactive/Subject.h"
#include "services/codes/KALDOCodeValidator.h"
#include "services/codes/KALDOCodesManager.h"
#include "services/codes/KALDOCodesNetwork.h"
#include "services/gameserver/GameServerConfig.h"
#include "services/gameserver/GameServerManager.h"
#include "services/kaldo/KALDOConnectionConfig.h"
#include "services/kaldo/KALDOManager.h"
#include "services/promotion/TWGamesManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlainCoder.h"
#include "tests/support/ServiceDoubles.h"
#include "tests/support/Support.h"
#include "tools/devserver/BackgroundDevServer.h"

namespace {

using namespace ZazeZode;
namespace fs = std::filesystem;

// Keeps amounts by the key's text, so two key objects with equal text share one account. It can be
// credited and set but not spent from: both spending calls answer false and leave the amounts
// alone.
class Wallet final : public Core::ICurrencyManager {
public:
    std::map<std::string, double> amounts;

    // Nothing in this class emits on the subject, so subscribers hear of no credit; tests read the
    // amount instead.
    Platform::Observable<Core::CurrencyKey> OnChanged() const override {
        return changed_.AsObservable();
    }
    std::vector<Core::CurrencyKey> Currencies() const override { return {}; }
    double GetAmount(const Core::CurrencyKey& key) const override {
        // A lookup with find lets an unknown currency read as 0 without creating an entry, which
        // operator[] would do and a const method could not.
        auto found = amounts.find(key.ToString());
        return found == amounts.end() ? 0.0 : found->second;
    }
    void AddCurrency(const Core::CurrencyKey& key, double count) override {
        // A missing entry starts at 0.0, so the first credit of 1000 leaves exactly 1000.
        amounts[key.ToString()] += count;
    }
    bool IsCanSpend(const Core::CurrencyKey&, double) const override { return false; }
    bool SpendCurrency(const Core::CurrencyKey&, double) override { return false; }
    void SetCurrency(const Core::CurrencyKey& key, double amount) override {
        amounts[key.ToString()] = amount;
    }

private:
    Platform::Subject<Core::CurrencyKey> changed_;
};

// Runs one backend per test and builds the app's managers on demand. The builders share the files,
// the device, the wallet and two state objects of the fixture, so calling a builder twice plays a
// later launch, or a second client, over what the first one left.
class OnlineServicesTest : public TestSupport::LoopTest {
protected:
    OnlineServicesTest() {
        files_ = std::make_shared<Core::LocalFilesManager>(
            std::make_shared<TestSupport::PlainCoder>(),
            Core::LocalFilesSettings::FromDataDir(data_.Path()));
        // Runs in the constructor's body, when all members exist, so the managers the tests build
        // find the files already initialised.
        Await(files_->Init());
    }
    // Static because the initialiser of server_ calls it while the fixture is still being built;
    // it must not touch other members.
    static DevServer::DevServerOptions Options(const fs::path& dataDir) {
        DevServer::DevServerOptions options;
        options.dataDir = dataDir;
        options.contentDir = TestSupport::SourcePath("content");
        options.fixedTime = 1'700'000'000;
        return options;
    }
    std::string Backend() const { return server_.Url(); }

    // Loads the shipped settings and redirects just the API address to this test's server, so the
    // remaining values are tested as they are shipped.
    std::shared_ptr<Modules::KALDO::KALDOConnectionConfig> Connection() {
        Common::Utils::AsyncResult<Modules::KALDO::KALDOConnectionSettings> loaded =
            Modules::KALDO::KALDOConnectionSettings::Load(TestSupport::SourcePath("content"));
        EXPECT_TRUE(loaded.Success());
        Modules::KALDO::KALDOConnectionSettings settings = loaded.Result();
        settings.ApiUrl =
            Modules::KALDO::KALDOConnectionSettings::OnBackend(settings.ApiUrl, Backend());
        return std::make_shared<Modules::KALDO::KALDOConnectionConfig>(settings);
    }
    // The state is new on every call and shared by the network and the manager of one run. A
    // second run is handed nothing from the first but files_ and device_, as after a restart of
    // the app.
    std::shared_ptr<Modules::KALDO::KALDOManager> KaldoRun() {
        auto state = std::make_shared<Modules::KALDO::KALDOState>();
        auto network = std::make_shared<Modules::KALDO::KALDONetwork>(Connection(), state, device_);
        return std::make_shared<Modules::KALDO::KALDOManager>(files_, network, state);
    }
    // The manager gets no files and no state object here. What two of them have in common is the
    // wallet, the device and the server behind them.
    std::shared_ptr<Modules::KALDOCodes::KALDOCodesManager> Codes() {
        auto settings = std::make_shared<Modules::KALDOCodes::KALDOCodesModuleConfig>();
        fs::path path =
            TestSupport::SourcePath("content") / "configs" / "KALDOCodesModuleConfig.json";
        std::ifstream in(path);
        // Reads the whole file through stream buffer iterators, which keep the white space.
        settings->LoadFromJSON(std::string(std::istreambuf_iterator<char>(in), {}));
        return std::make_shared<Modules::KALDOCodes::KALDOCodesManager>(
            std::vector<std::shared_ptr<Core::ICodesAdapter>>{
                std::make_shared<Game::CurrencyCodeAdapter>(wallet_)},
            std::make_shared<Modules::KALDOCodes::KALDOCodesNetwork>(Connection(), device_),
            device_, std::make_shared<Modules::KALDOCodes::KALDOCodeValidator>(settings));
    }
    // An empty apiKey means the shipped one; any other value replaces just the key used for
    // signing. The managers share gameServerState_, so a player made through one is known to the
    // next.
    std::shared_ptr<Modules::GameServer::GameServerManager> GameServer(std::string apiKey = {}) {
        Common::Utils::AsyncResult<Modules::GameServer::GameServerSettings> loaded =
            Modules::GameServer::GameServerSettings::Load(TestSupport::SourcePath("content"));
        Modules::GameServer::GameServerSettings settings = loaded.Result();
        settings.ServerUrl =
            Modules::GameServer::GameServerSettings::OnBackend(settings.ServerUrl, Backend());
        if (!apiKey.empty()) settings.ApiKey = apiKey;
        return std::make_shared<Modules::GameServer::GameServerManager>(
            gameServerState_, std::make_shared<Modules::GameServer::GameServerConfig>(settings),
            device_);
    }
    std::shared_ptr<Modules::TWGames::TWGamesManager> Promotion() {
        Modules::TWGames::PromotionSettings settings;
        settings.AndroidUrl = Backend() + "/promotion/banners";
        auto config = std::make_shared<Modules::TWGames::TWGamesConfig>(settings);
        config->Enabled = true;
        config->TimeToLive = 3600;
        // The clock stands still at the time the server also reports, so nothing grows older
        // during a test, and the time to live of 3600 cannot run out.
        return std::make_shared<Modules::TWGames::TWGamesManager>(
            config, promotionState_, data_.Path().string(), [] { return 1'700'000'000; });
    }
    // Runs the loop until the task is done and then takes its result. Taking the task by value
    // keeps it alive during the wait.
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // Puts a file into the server's data folder, replacing an earlier one. The temporary stream
    // closes at the end of the statement, so the server can read the full text right after the
    // call.
    void WriteServerFile(const fs::path& relative, const std::string& text) {
        fs::create_directories((serverData_.Path() / relative).parent_path());
        std::ofstream(serverData_.Path() / relative) << text;
    }

    // Must stay above server_, whose initialiser uses this path: members are built in the order of
    // declaration. They die in reverse, so the server is gone before its folder is removed. The
    // app's own files live apart in data_.
    TestSupport::TempDir serverData_;
    TestSupport::TempDir data_;
    DevServer::BackgroundDevServer server_{Options(serverData_.Path())};
    std::shared_ptr<Core::LocalFilesManager> files_;
    std::shared_ptr<TestSupport::FakeDeviceManager> device_ =
        std::make_shared<TestSupport::FakeDeviceManager>();
    std::shared_ptr<Wallet> wallet_ = std::make_shared<Wallet>();
    std::shared_ptr<Modules::GameServer::GameServerState> gameServerState_ =
        std::make_shared<Modules::GameServer::GameServerState>();
    std::shared_ptr<Modules::TWGames::TWGamesState> promotionState_ =
        std::make_shared<Modules::TWGames::TWGamesState>();
    Platform::WebClient client_;
    // Declared after the client it refers to, so it ends before the client does.
    Platform::WebClient::Scope clientScope_{client_};
};

TEST_F(OnlineServicesTest, TheVersionCheckUpdatesOnceAndAFirstLaunchSendsTheAppReport) {
    WriteServerFile("kaldo/version.json", R"({"version":"3","player_group":"1"})");
    // Opened before the run starts, so that errors logged at any stage of it are caught.
    Platform::LogCapture log;
    std::shared_ptr<Modules::KALDO::KALDOManager> first = KaldoRun();
    EXPECT_TRUE(Await(first->Init()).Success());
    ASSERT_TRUE(first->VersionCheck().has_value()) << "the backend answered";
    EXPECT_TRUE(first->VersionCheck()->Value.NeedAppInfo);
    EXPECT_TRUE(first->VersionCheck()->Value.ShowRating);
    EXPECT_TRUE(first->IsVersionUpdated());
    Await(first->PostInit());
    first->OnQuit();
    // The result of PostInit is not looked at above; the log is where this test would see a failed
    // report.
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "[KALDOManager]")) << "the report passed";

    // The version on the server has not changed, and files_ is the one the first run used, so this
    // run must find the version known and no report needed.
    std::shared_ptr<Modules::KALDO::KALDOManager> second = KaldoRun();
    Await(second->Init());
    ASSERT_TRUE(second->VersionCheck().has_value());
    EXPECT_FALSE(second->VersionCheck()->Value.NeedAppInfo);
    EXPECT_FALSE(second->IsVersionUpdated());
}

TEST_F(OnlineServicesTest, CodesGrantCurrencyOnceAndBadCodesAreRefused) {
    std::shared_ptr<Modules::KALDOCodes::KALDOCodesManager> codes = Codes();
    const Core::CurrencyKey gold = Game::CurrencyKeys::Gold;
    EXPECT_TRUE(Await(codes->ApplyCode("GOLD1000")).Success());
    EXPECT_EQ(wallet_->GetAmount(gold), 1000.0);
    // Code 4 stands for a code this device has used before, code 3 for one the server does not
    // know.
    EXPECT_EQ(Await(codes->ApplyCode("GOLD1000")).ErrorCode(), 4) << "once per device";
    EXPECT_EQ(Await(codes->ApplyCode("NOSUCH1")).ErrorCode(), 3);
    EXPECT_TRUE(Await(codes->ApplyCode("welcome")).Success()) << "a promo code, any case";
    // 1000 from the first code and 250 from the second. The exact sum also shows that the two
    // refused calls credited nothing.
    EXPECT_EQ(wallet_->GetAmount(gold), 1250.0);
    EXPECT_EQ(codes->AppliedCodes().size(), 2u);
}

TEST_F(OnlineServicesTest, ALinkWithACodeRedeemsItAndOneWithoutRedeemsNothing) {
    // The link has to be in place before PostInit, where the manager is expected to look at it.
    device_->pendingQuery = "source=mail";
    std::shared_ptr<Modules::KALDOCodes::KALDOCodesManager> without = Codes();
    Await(without->PostInit());
    EXPECT_TRUE(without->AppliedCodes().empty());

    device_->pendingQuery = "code=HARD50";
    std::shared_ptr<Modules::KALDOCodes::KALDOCodesManager> with = Codes();
    Await(with->PostInit());
    ASSERT_EQ(with->AppliedCodes().size(), 1u);
    EXPECT_EQ(wallet_->GetAmount(Game::CurrencyKeys::Hard), 50.0);
    // Plays the app's return to the foreground while the same link is still pending; it must not
    // be redeemed again.
    with->OnPause(false);
    // Gives a request that the return might have started time to be answered; without these frames
    // the count below could be read too early to show a second redemption.
    Frames(8);
    EXPECT_EQ(with->AppliedCodes().size(), 1u);
}

TEST_F(OnlineServicesTest, TheProfileIsCreatedUpdatedAndReadWithSignaturesTheServerChecks) {
    std::shared_ptr<Modules::GameServer::GameServerManager> manager = GameServer();
    // No player is known yet, so this first call creates one; the same call further down updates
    // it.
    EXPECT_TRUE(Await(manager->UpdatePlayerAsync()).Success());
    std::shared_ptr<Core::ILocalPlayerInfo> player = manager->LocalPlayer();
    ASSERT_TRUE(player);
    // The stamp equals the backend's fixed time, which shows that it comes from the server and not
    // from this machine's clock.
    EXPECT_EQ(player->TimeUpdate(), 1'700'000'000);

    player->SetNick("Scout");
    player->SetCountry("de");
    player->SetIcon(0, 2);
    // 12.25 has an exact binary form, so the value read back can be compared with == after its
    // trip through text.
    player->SetGearScore(12.25);
    EXPECT_TRUE(Await(manager->UpdatePlayerAsync()).Success());
    const auto read = Await(manager->GetPlayersAsync({player->PlayerId()}));
    ASSERT_TRUE(read.Success());
    ASSERT_EQ(read.Result().size(), 1u);
    EXPECT_EQ(read.Result()[0]->Nick(), "Scout");
    EXPECT_EQ(read.Result()[0]->Country(), "de");
    EXPECT_EQ(read.Result()[0]->Icon().Id(), 2);
    EXPECT_EQ(read.Result()[0]->GearScore(), 12.25);

    // Signed with another key: the server refuses both calls.
    std::shared_ptr<Modules::GameServer::GameServerManager> forged = GameServer("wrong-key");
    // The forged manager shares the state object, so it still has the player and this call is an
    // update.
    EXPECT_EQ(Await(forged->UpdatePlayerAsync()).ErrorCode(), 403);
    // With the player taken away the next call has to create one, which brings the other signature
    // to the server's check.
    gameServerState_->SetLocalPlayer(nullptr);
    EXPECT_EQ(Await(forged->UpdatePlayerAsync()).ErrorCode(), 403);
}

TEST_F(OnlineServicesTest, TheBannerIconsAreCachedAndAnotherSchemeIsRefused) {
    std::shared_ptr<Modules::TWGames::TWGamesManager> promotion = Promotion();
    Await(promotion->Init());
    const std::vector<Modules::TWGames::BannerData> banners =
        Await(promotion->GetActiveBannerIds());
    // No banner file has been written to the server's data folder so far, so these three come from
    // the content the backend is shipped with.
    ASSERT_EQ(banners.size(), 3u);
    ASSERT_TRUE(Await(promotion->GetSprite(banners[0])).Success());
    // The icon is kept in the app's data folder under the banner's id, and is looked for after
    // GetSprite has finished.
    EXPECT_TRUE(fs::exists(data_.Path() / "TWGamesIcons" /
                           (std::to_string(banners[0].banner_id) + ".png")));

    // Replaces the list with one banner whose picture is a file address instead of a web address.
    // The id 9 is also the name its icon would be kept under.
    WriteServerFile("promotion/banners.json",
                    R"([{"banner_id":9,"name":"Local","link":"x","img":"file:///etc/hostname"}])");
    std::shared_ptr<Modules::TWGames::TWGamesManager> refused = Promotion();
    Await(refused->Init());
    const std::vector<Modules::TWGames::BannerData> local = Await(refused->GetActiveBannerIds());
    // The banner itself is still listed; it is the fetching of its picture that is refused.
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(Await(refused->GetSprite(local[0])).ErrorMessage(), "Texture not found");
    // A refusal must leave no icon file behind, or a later look into the cache could take it for a
    // fetched picture.
    EXPECT_FALSE(fs::exists(data_.Path() / "TWGamesIcons" / "9.png"));
}

}  // namespace
