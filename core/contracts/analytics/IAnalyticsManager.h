#pragma once

#include <memory>
#include <string>

#include "core/contracts/ads/ShowAdsAnalyticsData.h"
#include "core/contracts/analytics/AnalyticsDefaults.h"
#include "core/contracts/gameserver/ILocalPlayerInfo.h"
#include "platform/json/JsonValue.h"

namespace ZazeZode::Core {

// The single door for everything the game tells its analytics service. Calls are handed on
// at once, in order, to every analytics adapter; none of them waits for the service.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    // parameters: a JSON object of the event's parameters in the order they are to be sent
    // (nested objects allowed), or null for none. The defaults asked for are appended after
    // the caller's keys; a caller never puts them in itself.
    virtual void SendEvent(const std::string& eventName, Platform::JsonValue parameters,
                           AnalyticsDefaults defaults = {}) = 0;
    virtual void ReportAdRevenue(const ShowAdsAnalyticsData& adsData) = 0;
    // priceMicros carries the price in US dollars (4.99); the adapters convert it.
    virtual void Purchase(const std::string& signature, const std::string& transactionId,
                          const std::string& data, const std::string& payload,
                          const std::string& productId, double priceMicros) = 0;
    virtual void ReportUserProfile(std::shared_ptr<const ILocalPlayerInfo> playerInfo) = 0;
};

}  // namespace ZazeZode::Core
