#include "core/contracts/ads/ShowAdsAnalyticsData.h"

#include <fmt/format.h>

namespace ZazeZode::Core {

std::string ShowAdsAnalyticsData::ToString() const {
    return fmt::format(
        "ShowAdsAnalyticsData {{ AdUnitIdentifier = {}, AdFormat = {}, NetworkName = {}, "
        "NetworkPlacement = {}, Placement = {}, CreativeIdentifier = {}, Revenue = {}, "
        "RevenuePrecision = {}, Region = {}, ClickWasPerformed = {} }}",
        AdUnitIdentifier, AdFormat, NetworkName, NetworkPlacement, Placement, CreativeIdentifier,
        Revenue, RevenuePrecision, Region, ClickWasPerformed ? "True" : "False");
}

}  // namespace ZazeZode::Core
