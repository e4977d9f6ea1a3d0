#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Services {

// Where the time service is and the key its answers are signed with: deployment settings,
// the "server_time" object of <content>/settings/deployment.json. The defaults are the
// values that file ships with. The api key is a secret: it is never logged or sent.
struct ServerTimeSettings {
    static constexpr const char* SectionName = "server_time";
    static constexpr std::string_view DefaultPath = "/api/gettime";

    // Empty: no time service (a deployment sets its own; --backend points at a devserver).
    std::string Url;
    // The name of the request's form field that carries the salt.
    std::string SaltKey = "rand_key";
    // 16 letters and digits, mixed into the answer's signature; only from the deployment settings.
    std::string ApiKey;
    // Seconds: the request's time-out, and what is added to the service's time.
    std::int32_t ServerDelay = 10;

    void VisitFields(Platform::JsonFields& fields) {
        fields("url", Url)("salt_key", SaltKey)("api_key", ApiKey)("server_delay", ServerDelay);
    }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<ServerTimeSettings> Load(
        const std::filesystem::path& contentDir);

    // The same path on another server: "https://host/api/gettime" with "http://127.0.0.1:8080"
    // becomes "http://127.0.0.1:8080/api/gettime".
    static std::string OnBackend(std::string_view url, std::string_view backendUrl);
};

}  // namespace ZazeZode::Services
