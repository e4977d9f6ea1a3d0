#pragma once

#include <string>

namespace ZazeZode::Core {

// The facts of one ad impression as the ad network reports them; a value compared over all
// its fields, and unpacked with structured bindings in this order.
struct ShowAdsAnalyticsData {
    std::string AdUnitIdentifier;
    // The network's name of the format ("Rewarded", "Interstitial").
    std::string AdFormat;
    // The network within the mediation that delivered the ad, and its placement.
    std::string NetworkName;
    std::string NetworkPlacement;
    // The placement passed when the ad was shown; this system passes none.
    std::string Placement;
    std::string CreativeIdentifier;
    // US dollars.
    double Revenue = 0.0;
    // How exact Revenue is, in the mediation's words.
    std::string RevenuePrecision;
    // The device's two-letter region code.
    std::string Region;
    bool ClickWasPerformed = false;

    bool operator==(const ShowAdsAnalyticsData&) const = default;

    // "ShowAdsAnalyticsData { AdUnitIdentifier = ..., ..., ClickWasPerformed = False }"
    std::string ToString() const;
};

}  // namespace ZazeZode::Core
