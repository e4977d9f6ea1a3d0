#pragma once

#include <filesystem>
#include <string>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Analytics {

// The analytics service's deployment settings, the "analytics" object of
// <content>/settings/deployment.json. The api key is a secret: it is never logged.
struct AnalyticsSdkSettings {
    static constexpr const char* SectionName = "analytics";

    // The service's application key.
    std::string ApiKey;
    // The SDK's own log lines.
    bool Logs = true;

    void VisitFields(Platform::JsonFields& fields) { fields("api_key", ApiKey)("logs", Logs); }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<AnalyticsSdkSettings> Load(
        const std::filesystem::path& contentDir);
};

}  // namespace ZazeZode::Modules::Analytics
