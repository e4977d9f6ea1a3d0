#pragma once

#include <memory>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/gameserver/IGameServerAnalyticsAdapter.h"

namespace ZazeZode::Modules::GameServer {

// Reports the profile to the analytics manager, when there is one. Held weakly: the
// analytics manager reads the game server manager, which holds this adapter.
class GameServerAnalyticsAdapter final : public IGameServerAnalyticsAdapter {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", GameServerAnalyticsAdapter,
                "ZazeZode.Modules.GameServer")

public:
    explicit GameServerAnalyticsAdapter(Platform::IObjectResolver& resolver)
        : analytics_(resolver.ResolveOptional<Core::IAnalyticsManager>()) {}
    explicit GameServerAnalyticsAdapter(std::shared_ptr<Core::IAnalyticsManager> analytics)
        : analytics_(std::move(analytics)) {}

    void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> player) override {
        if (std::shared_ptr<Core::IAnalyticsManager> analytics = analytics_.lock()) {
            analytics->ReportUserProfile(std::move(player));
        }
    }

private:
    std::weak_ptr<Core::IAnalyticsManager> analytics_;
};

}  // namespace ZazeZode::Modules::GameServer
