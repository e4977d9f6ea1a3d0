#pragma once

#include <string>

namespace Platform {

// What the analytics SDK is activated with.
struct AnalyticsSdkConfiguration {
    // The service's application key: a secret, never written or logged.
    std::string ApiKey;
    // The SDK's own log lines (each report at debug level).
    bool Logs = true;
};

}  // namespace Platform
