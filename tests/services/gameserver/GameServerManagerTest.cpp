#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/security/Security.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "platform/net/WebClient.h"
#include "services/gameserver/GameServerConfig.h"
#include "services/gameserver/GameServerManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::Modules::GameServer;
using TestSupport::LoopbackReply;
using TestSupport::LoopbackRequest;

constexpr const char* ApiKey = "SharedKey0123456";

// Salts "000000", "111111", ... in turn.
class CountingRandom final : public Common::IRandomRange {
public:
    int Range(int, int) override { return (draws_++ / 6) % 16; }

private:
    int draws_ = 0;
};

class RecordingAnalytics final : public IGameServerAnalyticsAdapter {
public:
    std::vector<std::string> nicks;
    void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> player) override {
        nicks.push_back(player ? player->Nick() : "none");
    }
};

std::string Envelope(const std::string& response) {
    return R"({"error_code":0,"response":)" + response + "}";
}

class GameServerTest : public TestSupport::LoopTest {
protected:
    GameServerTest() {
        server_.Reply("/gs/player/create",
                      LoopbackReply{200, Envelope(R"({"player_id":"p1","privk":"PRIVATE"})")});
        server_.Reply("/gs/player/update", LoopbackReply{200, Envelope("{}")});
        server_.Reply("/gs/player/getByIds",
                      LoopbackReply{200, Envelope(R"({"players":[{"player_id":"p1","time":11,)"
                                                  R"("time_update":22,"curtime":33}]})")});
    }
    std::shared_ptr<GameServerManager> Manager() {
        GameServerSettings settings;
        settings.ServerUrl = server_.Url("/gs");
        settings.ApiKey = ApiKey;
        return std::make_shared<GameServerManager>(
            state_, std::make_shared<GameServerConfig>(settings), device_, analytics_,
            std::make_shared<CountingRandom>());
    }
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(TestSupport::RunLoopUntil(loop_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }
    std::vector<LoopbackRequest> RequestsTo(const std::string& path) const {
        std::vector<LoopbackRequest> found;
        for (const LoopbackRequest& request : server_.Requests()) {
            if (request.Path == path) found.push_back(request);
        }
        return found;
    }
    static std::string Value(const LoopbackRequest& request, const std::string& name) {
        const TestSupport::LoopbackField* field = request.Field(name);
        return field ? field->Value : "<absent>";
    }

    std::shared_ptr<GameServerState> state_ = std::make_shared<GameServerState>();
    std::shared_ptr<TestSupport::FakeDeviceManager> device_ =
        std::make_shared<TestSupport::FakeDeviceManager>();
    std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
    TestSupport::LoopbackServer server_;
    Platform::WebClient client_;
    Platform::WebClient::Scope clientScope_{client_};
};

TEST_F(GameServerTest, AFreshInstallCreatesThePlayerAndSendsItsDefaults) {
    std::shared_ptr<GameServerManager> manager = Manager();
    EXPECT_TRUE(Await(manager->Init()).Success());

    const std::vector<LoopbackRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Path, "/gs/player/create");
    EXPECT_EQ(requests[0].FieldNames(),
              (std::vector<std::string>{"rand_key", "key", "os", "rev", "session_id"}));
    EXPECT_EQ(Value(requests[0], "key"),
              Common::Security::GenerateMD5(std::string("000000") + ApiKey));
    EXPECT_EQ(Value(requests[0], "os"), "android");
    EXPECT_EQ(requests[0].Header("x-session-id"), device_->SessionId());

    const LoopbackRequest& update = requests[1];
    EXPECT_EQ(update.Path, "/gs/player/update");
    EXPECT_EQ(update.FieldNames(),
              (std::vector<std::string>{"rand_key", "key", "Player[player_id]", "Player[nick]",
                                        "Player[icon]", "Player[country]", "Player[crystals]",
                                        "Player[score]", "os", "rev", "session_id"}));
    EXPECT_EQ(Value(update, "key"), Common::Security::GenerateMD5(std::string("111111") + "p1" +
                                                                  "0" + "PRIVATE" + ApiKey));
    EXPECT_EQ(Value(update, "Player[nick]"), "Player");
    EXPECT_EQ(Value(update, "Player[country]"), "unk");
    EXPECT_EQ(Value(update, "Player[crystals]"), "0");
    EXPECT_EQ(Value(update, "Player[score]"), "0");
    EXPECT_TRUE(update.Field("Player[icon]")->IsPart);
    EXPECT_EQ(Platform::Json::Parse(Value(update, "Player[icon]")),
              Platform::Json::Parse(R"({"t":0,"id":-1})"));

    EXPECT_EQ(requests[2].Path, "/gs/player/getByIds");
    EXPECT_EQ(Value(requests[2], "player_ids[0]"), "p1");
    std::shared_ptr<Core::ILocalPlayerInfo> player = manager->LocalPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->PlayerId(), "p1");
    EXPECT_EQ(player->PrivateKey(), "PRIVATE");
    EXPECT_EQ(player->TimeUpdate(), 22);
    EXPECT_EQ(player->CurrentTime(), 33);
    EXPECT_EQ(state_->Player()->RegistrationTime(), 11);
    EXPECT_TRUE(state_->IsChanged());
    EXPECT_EQ(analytics_->nicks, std::vector<std::string>{"Player"});
}

TEST_F(GameServerTest, ASavedPlayerIsUpdatedWithItsValuesInTheInvariantForm) {
    auto saved = std::make_shared<LocalPlayer>("p9", "KEY9");
    saved->SetGearScore(1234.5);
    saved->SetNick("Анна");
    saved->SetIcon(0, 3);
    saved->SetCustomData("level", "4");
    state_->SetLocalPlayer(saved);
    std::shared_ptr<GameServerManager> manager = Manager();
    EXPECT_TRUE(Await(manager->UpdatePlayerAsync()).Success());

    EXPECT_TRUE(RequestsTo("/gs/player/create").empty());
    const LoopbackRequest update = RequestsTo("/gs/player/update").at(0);
    EXPECT_EQ(Value(update, "Player[score]"), "1234.5");
    EXPECT_EQ(Value(update, "key"), Common::Security::GenerateMD5(std::string("000000") + "p9" +
                                                                  "1234.5" + "KEY9" + ApiKey));
    EXPECT_EQ(Value(update, "Player[nick]"), "Анна");
    EXPECT_EQ(Value(update, "Player[data]"), R"({"level":"4"})");
    EXPECT_EQ(Platform::Json::Parse(Value(update, "Player[icon]")).at("id"), 3);
}

TEST_F(GameServerTest, FailuresOfEachCallEndTheirOwnWay) {
    // Creation: logged, nothing else sent, no profile report.
    server_.Reply("/gs/player/create", LoopbackReply{503, "busy"});
    Platform::LogCapture log;
    std::shared_ptr<GameServerManager> manager = Manager();
    EXPECT_TRUE(Await(manager->Init()).Success());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[GameServerManager] 503: "));
    EXPECT_EQ(server_.RequestCount(), 1u);
    EXPECT_FALSE(manager->LocalPlayer());
    EXPECT_TRUE(analytics_->nicks.empty());

    // Update: the result carries it, unlogged; the profile is still reported, no read.
    state_->SetLocalPlayer(std::make_shared<LocalPlayer>("p1", "PRIVATE"));
    state_->SetChanged(false);
    server_.Reply("/gs/player/update",
                  LoopbackReply{200, R"({"error_code":3,"error_message":"bad signature"})"});
    Platform::LogCapture updateLog;
    const Common::Utils::AsyncResult<> updated = Await(manager->UpdatePlayerAsync());
    EXPECT_EQ(updated.ErrorCode(), 3);
    EXPECT_FALSE(updateLog.Contains(Platform::LogLevel::Error, "[GameServerManager]"));
    EXPECT_TRUE(RequestsTo("/gs/player/getByIds").empty());
    EXPECT_EQ(analytics_->nicks.size(), 1u);
    EXPECT_FALSE(state_->IsChanged());

    // Read after a good update: logged, the times stay; what was sent is kept.
    server_.Reply("/gs/player/update", LoopbackReply{200, Envelope("{}")});
    server_.Reply("/gs/player/getByIds", LoopbackReply{500, "down"});
    Platform::LogCapture readLog;
    EXPECT_TRUE(Await(manager->UpdatePlayerAsync()).Success());
    EXPECT_TRUE(readLog.Contains(Platform::LogLevel::Error, "[GameServerManager] 500: "));
    EXPECT_EQ(manager->LocalPlayer()->TimeUpdate(), 0);
    EXPECT_TRUE(state_->IsChanged());
    for (const Platform::LogLine& line : readLog.Lines()) {
        EXPECT_EQ(line.text.find("PRIVATE"), std::string::npos) << line.text;
    }
}

TEST_F(GameServerTest, PlayersAreReadByIdsAndNoIdsSendNothing) {
    std::shared_ptr<GameServerManager> manager = Manager();
    const auto none = Await(manager->GetPlayersAsync({}));
    EXPECT_TRUE(none.Success());
    EXPECT_TRUE(none.Result().empty());
    EXPECT_EQ(server_.RequestCount(), 0u);

    const auto found = Await(manager->GetPlayersAsync({"p1", "p2"}));
    ASSERT_TRUE(found.Success());
    ASSERT_EQ(found.Result().size(), 1u);
    EXPECT_EQ(found.Result()[0]->PlayerId(), "p1");
    EXPECT_EQ(
        server_.LastRequest().FieldNames(),
        (std::vector<std::string>{"player_ids[0]", "player_ids[1]", "os", "rev", "session_id"}));
}

TEST(LocalPlayerTest, ServerCopiesOfTheSamePlayerAreTakenOver) {
    LocalPlayer player("p1", "K");
    player.SetCustomData("kept", "1");
    LocalPlayer copy("p1", "");
    Platform::Json::Populate(copy, R"({"nick":"","country":"","score":7.5,"time":1,)"
                                   R"("time_update":2,"curtime":3,"icon":{"t":1,"id":4},)"
                                   R"("data":{"new":"2"}})");
    player.UpdateData(copy);
    EXPECT_EQ(player.Nick(), "player_p1");
    EXPECT_EQ(player.Country(), "unk");
    EXPECT_EQ(player.Icon().Id(), 4);
    EXPECT_EQ(player.GearScore(), 7.5);
    EXPECT_EQ(player.RegistrationTime(), 1);
    EXPECT_EQ(player.CustomData(),
              (std::map<std::string, std::string>{{"kept", "1"}, {"new", "2"}}));
    EXPECT_EQ(player.PrivateKey(), "K");

    LocalPlayer other("p2", "");
    try {
        player.UpdateData(other);
        ADD_FAILURE() << "another player's copy was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "PlayerId p1 != data.PlayerId p2");
    }
}

}  // namespace
