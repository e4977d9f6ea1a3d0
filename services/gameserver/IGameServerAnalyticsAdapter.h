#pragma once

#include <memory>

#include "core/contracts/gameserver/ILocalPlayerInfo.h"

namespace ZazeZode::Modules::GameServer {

// Hands the local player's profile on to analytics.
class IGameServerAnalyticsAdapter {
public:
    virtual ~IGameServerAnalyticsAdapter() = default;
    virtual void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> player) = 0;
};

}  // namespace ZazeZode::Modules::GameServer
