#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/net/NetworkRequest.h"
#include "common/security/IRandomRange.h"
#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/contracts/gameserver/IGameServerManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/gameserver/GameServerInjectAdapter.h"
#include "services/gameserver/GameServerState.h"
#include "services/gameserver/IGameServerConfig.h"
#include "services/gameserver/PlayerServerAnswers.h"

namespace ZazeZode::Modules::GameServer {

// The installation's player profile on the game backend: created once (the backend issues
// an id and a private key), updated at every start-up and by the register screen, read back
// for the backend's times. Requests are signed with a fresh salt: the MD5 of the salt, the
// signed values and the shared key. Numbers are written in the invariant general form, the
// same text in the signature and in the form. Start-up waits for the whole update and always
// goes on.
class GameServerManager final : public Core::IGameServerManager, public Core::IManager {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", GameServerManager, "ZazeZode.Modules.GameServer")

public:
    using Result = Common::Utils::AsyncResult<>;

    // From the container: GameServerState, the IGameServerConfig and the IDeviceManager;
    // the analytics adapter is looked up at Init.
    explicit GameServerManager(Platform::IObjectResolver& resolver);
    // random: where salts are drawn from; the game's shared generator when null.
    GameServerManager(std::shared_ptr<GameServerState> state,
                      std::shared_ptr<const IGameServerConfig> config,
                      std::shared_ptr<Core::IDeviceManager> device,
                      std::shared_ptr<IGameServerAnalyticsAdapter> analytics = nullptr,
                      std::shared_ptr<Common::IRandomRange> random = nullptr);

    std::shared_ptr<Core::ILocalPlayerInfo> LocalPlayer() const override {
        return state_->Player();
    }
    Platform::Task<Result> UpdatePlayerAsync() override;
    Platform::Task<Common::Utils::AsyncResult<Players>> GetPlayersAsync(
        std::vector<std::string> playerIds) override;

    Platform::Task<Result> Init() override;

    // The number as the backend reads it: the shortest invariant text ("0", "12.5").
    static std::string NumberText(double value);
    // MD5 of salt + player id + score text + private key + api key.
    static std::string UpdateSignature(const std::string& salt,
                                       const Core::ILocalPlayerInfo& player,
                                       const std::string& apiKey);

private:
    std::string CommandUrl(std::string_view command) const;
    void AddDefaultFields(Common::Utils::NetworkRequest& request) const;
    std::string Salt();
    Platform::Task<Result> CreatePlayer();
    Platform::Task<Result> SendUpdate(std::shared_ptr<GameServer::LocalPlayer> player);
    Platform::Task<Common::Utils::AsyncResult<GetPlayersServerData>> RequestPlayers(
        std::vector<std::string> playerIds);
    Platform::Task<Result> ReadBackTimes(std::shared_ptr<GameServer::LocalPlayer> player);

    std::shared_ptr<GameServerState> state_;
    std::shared_ptr<const IGameServerConfig> config_;
    std::shared_ptr<Core::IDeviceManager> device_;
    std::shared_ptr<Common::IRandomRange> random_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    GameServerInjectAdapter injectAdapter_;
};

}  // namespace ZazeZode::Modules::GameServer
