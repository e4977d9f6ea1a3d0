#pragma once

#include <string>

#include "core/contracts/ads/AdsResult.h"
#include "core/contracts/ads/ShowAdsAnalyticsData.h"

namespace ZazeZode::Core {

// What an ad network adapter gives back for a show that ran: how it ended and the impression.
struct ShowAdsData {
    AdsResult ShowResult = AdsResult::Skip;
    ShowAdsAnalyticsData AnalyticsData;

    bool operator==(const ShowAdsData&) const = default;

    // "ShowAdsData { ShowResult = Success, AnalyticsData = ShowAdsAnalyticsData { ... } }"
    std::string ToString() const;
};

}  // namespace ZazeZode::Core
