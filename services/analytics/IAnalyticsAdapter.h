/*
 * Defines the contract through which AnalyticsManager drives each analytics service without
 * knowing its SDK.
 */
#pragma once

#include <memory>
#include <string>

#include "common/utils/AsyncResult.h"
#include "core/contracts/ads/ShowAdsAnalyticsData.h"
#include "core/contracts/gameserver/ILocalPlayerInfo.h"
#include "platform/async/Task.h"
#include "platform/json/JsonValue.h"

namespace ZazeZode::Modules::Analytics {

// One analytics service behind the analytics manager.
class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;

    // A failed result does not take the adapter out of use, so the other calls must cope with a
    // service that did not start.
    virtual Platform::Task<Common::Utils::AsyncResult<>> Init() = 0;
    // parameters: a JSON object, or null for none.
    virtual void SendEvent(const std::string& eventName, const Platform::JsonValue& parameters) = 0;
    virtual void ReportAdRevenue(const Core::ShowAdsAnalyticsData& adsData) = 0;
    // price: US dollars.
    virtual void ReportRevenue(const std::string& signature, const std::string& transactionId,
                               const std::string& data, const std::string& payload,
                               const std::string& productId, double price) = 0;
    // The shared pointer lets an implementation keep the player beyond the call, as
    // AnalyticsSdkAdapter does while it waits for activation.
    virtual void ReportUserProfile(std::shared_ptr<const Core::ILocalPlayerInfo> playerInfo) = 0;
};

}  // namespace ZazeZode::Modules::Analytics
