#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/contracts/economy/PriceInfo.h"
#include "core/contracts/lobby/LobbyInfo.h"
#include "core/contracts/lobby/LobbySettings.h"
#include "core/contracts/player/PlayerInfo.h"
#include "core/contracts/player/TgInitData.h"
#include "platform/json/Json.h"

namespace {

using namespace ZazeZode::Core;

class FakeLobby final : public ILobbyWrapper {
public:
    explicit FakeLobby(std::map<std::string, std::string> data) : data_(std::move(data)) {}
    std::map<std::string, std::string> Data() const override { return data_; }

private:
    std::map<std::string, std::string> data_;
};

class FakePlayer final : public IPlayerWrapper {
public:
    explicit FakePlayer(std::map<std::string, std::string> data) : data_(std::move(data)) {}
    std::string Id() const override { return "p1"; }
    std::map<std::string, std::string> Data() const override { return data_; }

private:
    std::map<std::string, std::string> data_;
};

TEST(LobbyInfoTest, DataRoundTripsThroughTheLobbyMap) {
    LobbyInfo info(std::make_shared<LobbySettings>("room", 4, true, false, "pw"));
    info.SetInGameValue(true).SetConnectionData("relay:1").SetLobbyLocked(true);
    const std::map<std::string, std::string> data = info.GetLobbyData();
    EXPECT_EQ(data.at("PlayersInGame"), "True");
    EXPECT_THAT(data.at("Settings"),
                ::testing::StartsWith(R"({"$type":"ZazeZode.Core.LobbySettings, ZazeZode.Core")"));

    LobbyInfo read;
    int published = 0;
    Platform::Disposable subscription = read.OnDataChanged().Subscribe([&](LobbyInfo* changed) {
        EXPECT_EQ(changed, &read);
        ++published;
    });
    read.SetLobby(std::make_shared<FakeLobby>(data));
    read.Apply();
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(read.PlayersInGame);
    EXPECT_EQ(read.ConnectionData, "relay:1");
    EXPECT_EQ(*std::dynamic_pointer_cast<LobbySettings>(read.Settings),
              LobbySettings("room", 4, true, false, "pw"));
}

TEST(LobbyInfoTest, NoConnectionDataWritesNoKeyAndReadsBackNone) {
    LobbyInfo info(std::make_shared<LobbySettings>());
    const std::map<std::string, std::string> data = info.GetLobbyData();
    EXPECT_FALSE(data.contains("ConnectionData"));
    LobbyInfo read;
    read.ConnectionData = "stale";
    read.SetLobby(std::make_shared<FakeLobby>(data));
    EXPECT_EQ(read.ConnectionData, std::nullopt);
}

TEST(LobbyInfoTest, MissingKeysAndForeignTypesAreErrors) {
    LobbyInfo read;
    EXPECT_THROW(read.SetLobby(std::make_shared<FakeLobby>(
                     std::map<std::string, std::string>{{"PlayersInGame", "False"}})),
                 std::out_of_range);
    EXPECT_THROW(LobbyInfo::DeserializeSettings(R"({"$type":"Other.Class, Other"})"),
                 Platform::JsonError);
}

TEST(PlayerInfoTest, DataRoundTripsThroughThePlayerMap) {
    PlayerInfo info("p1", "Ann", 18446744073709551615ULL);
    info.ChangePlayerStatus(
        PlayerStatusExtensions::Add(PlayerStatus::InLobby, PlayerStatus::LoadedInGame));
    const std::map<std::string, std::string> data = info.GetLobbyPlayerData();
    EXPECT_EQ(data.at("PlayerStatus"), "17");
    EXPECT_EQ(data.at("NetworkId"), "18446744073709551615");

    PlayerInfo read;
    read.SetLobbyPlayer(std::make_shared<FakePlayer>(data));
    EXPECT_EQ(read.PlayerId, "p1");
    EXPECT_EQ(read.PlayerName, "Ann");
    EXPECT_EQ(read.PlayerStatus, info.PlayerStatus);
    EXPECT_EQ(read.NetworkId, info.NetworkId);

    std::map<std::string, std::string> negative = data;
    negative["NetworkId"] = "-1";
    EXPECT_THROW(read.SetLobbyPlayer(std::make_shared<FakePlayer>(negative)),
                 std::invalid_argument);
}

TEST(PlayerStatusTest, RemovingAFlagThatIsNotSetChangesNothing) {
    EXPECT_EQ(PlayerStatusExtensions::Remove(PlayerStatus::InLobby, PlayerStatus::ReadyInGame),
              PlayerStatus::InLobby);
    EXPECT_EQ(PlayerStatusExtensions::Remove(
                  PlayerStatusExtensions::Add(PlayerStatus::InLobby, PlayerStatus::ReadyInGame),
                  PlayerStatus::InLobby),
              PlayerStatus::ReadyInGame);
}

TEST(MessengerRecordsTest, DefaultsAndWireNames) {
    EXPECT_EQ(Platform::Json::Serialize(TgInitData{}),
              R"({"query_id":"none","user":{"id":12345,"first_name":"user","last_name":"user",)"
              R"("username":"user","language_code":"en","is_premium":false,)"
              R"("allows_write_to_pm":false,"photo_url":"none"},"auth_date":0,)"
              R"("signature":"none","hash":"none"})");
    const TgInitData read = Platform::Json::Deserialize<TgInitData>(
        R"({"auth_date": 1700000000, "user": {"id": 7, "is_premium": true}})");
    EXPECT_EQ(read.AuthDate, 1700000000);
    EXPECT_EQ(read.User.Id, 7);
    EXPECT_TRUE(read.User.IsPremium);
    EXPECT_EQ(read.User.FirstName, "user");
    EXPECT_EQ(Platform::Json::Serialize(PriceInfo("Gems", 50)), R"({"label":"Gems","amount":50})");
}

}  // namespace
