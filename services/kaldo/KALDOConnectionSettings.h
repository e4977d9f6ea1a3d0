#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::KALDO {

// Where the player backend is and the app's keys for it: deployment settings, the "kaldo"
// object of <content>/settings/deployment.json. The keys are secrets: never logged.
struct KALDOConnectionSettings {
    static constexpr const char* SectionName = "kaldo";
    // The backend's path on a development server when the deployment names none.
    static constexpr std::string_view DefaultPath = "/kaldo";

    // Without a trailing slash; empty: no backend (--backend points at a devserver).
    std::string ApiUrl;
    // 20 upper-case letters and digits, sent as "kaldo_key".
    std::string ApiKey;
    // 16 letters and digits; kept, not used by the modules.
    std::string SecretKey;

    void VisitFields(Platform::JsonFields& fields) {
        fields("api_url", ApiUrl)("api_key", ApiKey)("secret_key", SecretKey);
    }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<KALDOConnectionSettings> Load(
        const std::filesystem::path& contentDir);

    // The same path on another server, without a trailing slash.
    static std::string OnBackend(std::string_view url, std::string_view backendUrl);
};

}  // namespace ZazeZode::Modules::KALDO
