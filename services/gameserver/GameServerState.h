#pragma once

#include <memory>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"
#include "services/gameserver/LocalPlayer.h"

namespace ZazeZode::Modules::GameServer {

// The saved local player, absent until the backend created it. Its private key makes the
// state a secret: exports leave the key out, and the save writes it readable by its owner
// only.
class GameServerState final : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", GameServerState, "ZazeZode.Modules.GameServer")

public:
    std::string SaveKey() const override { return "GameServerState"; }

    const std::shared_ptr<LocalPlayer>& Player() const { return localPlayer_; }
    void SetLocalPlayer(std::shared_ptr<LocalPlayer> player) {
        localPlayer_ = std::move(player);
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("LocalPlayer", localPlayer_); }

private:
    std::shared_ptr<LocalPlayer> localPlayer_;
};

}  // namespace ZazeZode::Modules::GameServer
