#include "services/gameserver/GameServerManager.h"

#include <fmt/format.h>

#include <cassert>
#include <utility>

#include "common/format/NumberFormat.h"
#include "common/net/CommandKeys.h"
#include "common/net/NetworkKeys.h"
#include "common/net/NetworkPostRequest.h"
#include "common/net/OSKeys.h"
#include "common/net/TryStartWithResult.h"
#include "common/security/Security.h"
#include "common/utils/ErrorCodes.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "services/gameserver/PlayerServerAnswers.h"

namespace ZazeZode::Modules::GameServer {

namespace {

using Common::Utils::CommandKeys;
using Common::Utils::NetworkKeys;
using Result = GameServerManager::Result;

void LogFailure(const Result& result) {
    Platform::Log::Error(fmt::format("[GameServerManager] {0}: {1}", result.ErrorCodeOrDefault(),
                                     result.ErrorMessage()));
}

// Sends the request; no backend, or a transfer that cannot start, fails as no connection.
template <class T>
Platform::Task<Common::Utils::AsyncResult<T>> Send(Common::Utils::NetworkPostRequest<T>& request,
                                                   bool configured) {
    using Answer = Common::Utils::AsyncResult<T>;
    if (!configured) {
        co_return Answer::Failure(Common::ErrorCodes::InternetProblem,
                                  "No game backend is configured");
    }
    Platform::Task<Answer> sent = Common::Utils::TryStartWithResult(request);
    co_return co_await std::move(sent);
}

}  // namespace

GameServerManager::GameServerManager(Platform::IObjectResolver& resolver)
    : GameServerManager(resolver.Resolve<GameServerState>(), resolver.Resolve<IGameServerConfig>(),
                        resolver.Resolve<Core::IDeviceManager>()) {
    resolver_ = resolver.weak_from_this();
}

GameServerManager::GameServerManager(std::shared_ptr<GameServerState> state,
                                     std::shared_ptr<const IGameServerConfig> config,
                                     std::shared_ptr<Core::IDeviceManager> device,
                                     std::shared_ptr<IGameServerAnalyticsAdapter> analytics,
                                     std::shared_ptr<Common::IRandomRange> random)
    : state_(std::move(state)),
      config_(std::move(config)),
      device_(std::move(device)),
      random_(std::move(random)) {
    assert(state_ && config_ && device_ && "GameServerManager needs its state, config and device");
    injectAdapter_.SetAnalytics(std::move(analytics));
}

std::string GameServerManager::NumberText(double value) {
    return Common::NumberFormat::Format(value, "G");
}

std::string GameServerManager::UpdateSignature(const std::string& salt,
                                               const Core::ILocalPlayerInfo& player,
                                               const std::string& apiKey) {
    return Common::Security::GenerateMD5(salt + player.PlayerId() + NumberText(player.GearScore()) +
                                         player.PrivateKey() + apiKey);
}

std::string GameServerManager::CommandUrl(std::string_view command) const {
    return config_->ServerUrl() + "/" + std::string(command);
}

std::string GameServerManager::Salt() {
    return random_ ? Common::Security::GetRandKey(*random_) : Common::Security::GetRandKey();
}

Platform::Task<Result> GameServerManager::Init() {
    // Late, so that the analytics adapter, which reads this manager, can be built.
    if (std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock()) {
        injectAdapter_.Inject(*resolver);
    }
    Platform::Task<Result> update = UpdatePlayerAsync();
    co_await std::move(update);
    co_return Result();
}

Platform::Task<Result> GameServerManager::CreatePlayer() {
    Common::Utils::NetworkPostRequest<CreatedPlayerServerData> request(
        CommandUrl(CommandKeys::PlayerCreate), config_->ServerDelay());
    const std::string salt = Salt();
    request.AddValue(NetworkKeys::RandKey, salt);
    request.AddValue(NetworkKeys::MD5, Common::Security::GenerateMD5(salt + config_->ApiKey()));
    AddDefaultFields(request);
    Platform::Task<Common::Utils::AsyncResult<CreatedPlayerServerData>> sent =
        Send(request, !config_->ServerUrl().empty());
    const Common::Utils::AsyncResult<CreatedPlayerServerData> created = co_await std::move(sent);
    if (!created.Success()) co_return Result(created);
    state_->SetLocalPlayer(std::make_shared<GameServer::LocalPlayer>(created.Result().PlayerId,
                                                                     created.Result().PrivateKey));
    co_return Result();
}

Platform::Task<Result> GameServerManager::SendUpdate(
    std::shared_ptr<GameServer::LocalPlayer> player) {
    Common::Utils::NetworkPostRequest<UpdatePlayerServerData> request(
        CommandUrl(CommandKeys::PlayerUpdate), config_->ServerDelay());
    const std::string salt = Salt();
    request.AddValue(NetworkKeys::RandKey, salt);
    request.AddValue(NetworkKeys::MD5, UpdateSignature(salt, *player, config_->ApiKey()));
    request.AddValue(NetworkKeys::PlayerIdKey, player->PlayerId());
    request.AddValue(NetworkKeys::PlayerNickKey, player->Nick());
    request.AddValue(NetworkKeys::PlayerIconKey,
                     IconPlayerServerData(player->Icon().Type(), player->Icon().Id()));
    request.AddValue(NetworkKeys::PlayerCountryKey, player->Country());
    request.AddValue(NetworkKeys::PlayerHardCurrencyKey, NumberText(player->Hard()));
    request.AddValue(NetworkKeys::PlayerScoreKey, NumberText(player->GearScore()));
    if (!player->CustomData().empty()) {
        request.AddValue(NetworkKeys::PlayerGameDataKey,
                         Platform::Json::Serialize(player->CustomData()));
    }
    AddDefaultFields(request);
    Platform::Task<Common::Utils::AsyncResult<UpdatePlayerServerData>> sent =
        Send(request, !config_->ServerUrl().empty());
    co_return Result(co_await std::move(sent));
}

Platform::Task<Result> GameServerManager::ReadBackTimes(
    std::shared_ptr<GameServer::LocalPlayer> player) {
    Platform::Task<Common::Utils::AsyncResult<GetPlayersServerData>> read =
        RequestPlayers({player->PlayerId()});
    const Common::Utils::AsyncResult<GetPlayersServerData> players = co_await std::move(read);
    if (!players.Success()) {
        LogFailure(players);
        co_return Result(players);
    }
    if (!players.Result().Players.empty()) {
        const ServerPlayer& first = players.Result().Players.front();
        player->SetTimeUpdate(first.TimeUpdate());
        player->SetRegistrationTime(first.RegistrationTime());
        player->SetCurrentTime(first.CurrentTime());
        state_->SetChanged(true);
    }
    co_return Result();
}

Platform::Task<Result> GameServerManager::UpdatePlayerAsync() {
    if (!state_->Player() || state_->Player()->PrivateKey().empty()) {
        Platform::Task<Result> creating = CreatePlayer();
        const Result created = co_await std::move(creating);
        if (!created.Success()) {
            LogFailure(created);
            co_return created;
        }
    }
    std::shared_ptr<GameServer::LocalPlayer> player = state_->Player();
    Platform::Task<Result> updating = SendUpdate(player);
    const Result updated = co_await std::move(updating);
    if (updated.Success()) {
        // What the backend now holds is kept, also when the read below fails.
        state_->SetChanged(true);
        Platform::Task<Result> reading = ReadBackTimes(player);
        co_await std::move(reading);
    }
    injectAdapter_.ReportUserProfile(player);
    co_return updated;
}

Platform::Task<Common::Utils::AsyncResult<GameServerManager::Players>>
GameServerManager::GetPlayersAsync(std::vector<std::string> playerIds) {
    using Answer = Common::Utils::AsyncResult<Players>;
    if (playerIds.empty()) co_return Answer(Players{});
    Platform::Task<Common::Utils::AsyncResult<GetPlayersServerData>> sent =
        RequestPlayers(std::move(playerIds));
    Common::Utils::AsyncResult<GetPlayersServerData> read = co_await std::move(sent);
    if (!read.Success()) co_return Answer(read);
    Players players;
    for (ServerPlayer& player : std::move(read).Result().Players) {
        players.push_back(std::make_shared<const ServerPlayer>(std::move(player)));
    }
    co_return Answer(std::move(players));
}

Platform::Task<Common::Utils::AsyncResult<GetPlayersServerData>> GameServerManager::RequestPlayers(
    std::vector<std::string> playerIds) {
    Common::Utils::NetworkPostRequest<GetPlayersServerData> request(
        CommandUrl(CommandKeys::GetPlayers), config_->ServerDelay());
    request.AddValue(NetworkKeys::PlayerIds, playerIds);
    AddDefaultFields(request);
    Platform::Task<Common::Utils::AsyncResult<GetPlayersServerData>> sent =
        Send(request, !config_->ServerUrl().empty());
    co_return co_await std::move(sent);
}

void GameServerManager::AddDefaultFields(Common::Utils::NetworkRequest& request) const {
    request.AddValue(NetworkKeys::OS, Common::Utils::OSKeys::Name);
    request.AddValue(NetworkKeys::Rev, device_->AppVersion());
    request.AddValue(NetworkKeys::SessionId, device_->SessionId());
    request.AddHeader(std::string(NetworkKeys::XSessionId), device_->SessionId());
}

}  // namespace ZazeZode::Modules::GameServer
