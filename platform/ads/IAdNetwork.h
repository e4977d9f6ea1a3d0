#pragma once
// The ad-mediation SDK's calls, as an ad network adapter makes them: initialise, then per
// format ask whether an ad of a unit is ready, load one, show it; the answers come later
// through the format's callbacks. The SDK's own test tools open on request (the debug menu).

#include <functional>
#include <string>

#include "platform/ads/AdCallbacks.h"
#include "platform/ads/AdFormat.h"

namespace Platform {

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // Called once the network is ready to load, after Initialize.
    virtual void SetInitializedCallback(std::function<void()> callback) = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;
    // Replaces the format's handlers; empty ones end the reports.
    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;

    virtual bool IsAdReady(AdFormat format, const std::string& adUnit) const = 0;
    // Nothing when an ad of the unit is already loaded or loading.
    virtual void LoadAd(AdFormat format, const std::string& adUnit) = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnit) = 0;

    // The SDK's screens for testers: the state of the mediation (its units and what they
    // hold), and what it knows of the last creative shown.
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

}  // namespace Platform
