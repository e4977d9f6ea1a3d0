#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::TWGames {

// Where the banner lists are: deployment settings, the "promotion" object of
// <content>/settings/deployment.json.
struct PromotionSettings {
    static constexpr const char* SectionName = "promotion";
    // The list's path on a development server when the deployment names none.
    static constexpr std::string_view DefaultPath = "/promotion/banners";

    // Empty: no list.
    std::string AndroidUrl;
    std::string IOSUrl;

    void VisitFields(Platform::JsonFields& fields) {
        fields("android_url", AndroidUrl)("ios_url", IOSUrl);
    }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<PromotionSettings> Load(
        const std::filesystem::path& contentDir);
};

}  // namespace ZazeZode::Modules::TWGames
