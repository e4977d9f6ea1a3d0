#pragma once
// The analytics service's SDK: activation, events, ad and purchase revenue, the user profile,
// and the app's session. A desktop has no operating-system hooks the SDK could watch, so the
// session's pauses and end are told to it.

#include <string>

#include "platform/analytics/AdRevenue.h"
#include "platform/analytics/AnalyticsSdkConfiguration.h"
#include "platform/analytics/Revenue.h"
#include "platform/analytics/UserProfile.h"

namespace Platform {

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    // Starts the SDK and its session; later activations change nothing.
    virtual void Activate(const AnalyticsSdkConfiguration& configuration) = 0;
    // parametersJson: a JSON object's text, or "null".
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void ReportRevenue(const Revenue& revenue) = 0;
    virtual void SetUserProfileID(const std::string& id) = 0;
    virtual void ReportUserProfile(const UserProfile& profile) = 0;

    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    virtual void EndSession() = 0;
};

}  // namespace Platform
