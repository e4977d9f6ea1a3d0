#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/contracts/gameserver/IGameServerManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/analytics/IAnalyticsAdapter.h"

namespace ZazeZode::Modules::Analytics {

// Hands every call to each analytics adapter in registration order, adding the default
// parameters a sender asks for after its own: "player_id", then "day", "current_session" and
// "country". Init starts the adapters one after another; one that fails is logged and still
// receives every later call.
class AnalyticsManager final : public Core::IAnalyticsManager, public Core::IManager {
    BUNKER_TYPE("ZazeZode.Modules.Analytics", AnalyticsManager, "ZazeZode.Modules.Analytics")

public:
    // From the container: every IAnalyticsAdapter, the device and chronometer managers, and
    // the game backend's manager where there is one.
    explicit AnalyticsManager(Platform::IObjectResolver& resolver);
    AnalyticsManager(std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters,
                     std::shared_ptr<Core::IDeviceManager> deviceManager,
                     std::shared_ptr<Core::IChronometerManager> chronometerManager,
                     std::shared_ptr<Core::IGameServerManager> gameServerManager = nullptr);

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    void SendEvent(const std::string& eventName, Platform::JsonValue parameters,
                   Core::AnalyticsDefaults defaults = {}) override;
    void ReportAdRevenue(const Core::ShowAdsAnalyticsData& adsData) override;
    void Purchase(const std::string& signature, const std::string& transactionId,
                  const std::string& data, const std::string& payload, const std::string& productId,
                  double priceMicros) override;
    void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> playerInfo) override;

private:
    std::string PlayerId() const;

    std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters_;
    std::shared_ptr<Core::IDeviceManager> deviceManager_;
    std::shared_ptr<Core::IChronometerManager> chronometerManager_;
    std::shared_ptr<Core::IGameServerManager> gameServerManager_;
};

}  // namespace ZazeZode::Modules::Analytics
