#pragma once

#include <string>

namespace Platform {

// What the ad network tells of a loaded or shown ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    // The network within the mediation that delivered the ad, and its placement.
    std::string NetworkName;
    std::string NetworkPlacement;
    // The placement passed to the show.
    std::string Placement;
    std::string CreativeIdentifier;
    // US dollars for one impression.
    double Revenue = 0.0;
    std::string RevenuePrecision;

    bool operator==(const AdInfo&) const = default;
};

}  // namespace Platform
