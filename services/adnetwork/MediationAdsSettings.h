#pragma once

#include <filesystem>
#include <string>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::MediationAds {

// The ad network's deployment settings, the "ad_network" object of
// <content>/settings/deployment.json. The SDK key is a secret: it is never logged.
struct MediationAdsSettings {
    static constexpr const char* SectionName = "ad_network";

    std::string SdkKey;

    void VisitFields(Platform::JsonFields& fields) { fields("sdk_key", SdkKey); }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<MediationAdsSettings> Load(
        const std::filesystem::path& contentDir);
};

}  // namespace ZazeZode::Modules::MediationAds
