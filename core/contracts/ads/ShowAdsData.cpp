#include "core/contracts/ads/ShowAdsData.h"

#include <fmt/format.h>

namespace ZazeZode::Core {

std::string ShowAdsData::ToString() const {
    return fmt::format("ShowAdsData {{ ShowResult = {}, AnalyticsData = {} }}",
                       Core::ToString(ShowResult), AnalyticsData.ToString());
}

}  // namespace ZazeZode::Core
