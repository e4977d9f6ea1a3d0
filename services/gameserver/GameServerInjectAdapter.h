#pragma once

#include <memory>

#include "platform/di/IObjectResolver.h"
#include "services/gameserver/IGameServerAnalyticsAdapter.h"

namespace ZazeZode::Modules::GameServer {

// What the game server manager reaches through injection once the container is filled: the
// optional analytics adapter.
class GameServerInjectAdapter {
public:
    void Inject(Platform::IObjectResolver& resolver) {
        analytics_ = resolver.ResolveOptional<IGameServerAnalyticsAdapter>();
    }
    void SetAnalytics(std::shared_ptr<IGameServerAnalyticsAdapter> analytics) {
        analytics_ = std::move(analytics);
    }

    void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> player) {
        if (analytics_) analytics_->ReportUserProfile(std::move(player));
    }

private:
    std::shared_ptr<IGameServerAnalyticsAdapter> analytics_;
};

}  // namespace ZazeZode::Modules::GameServer
