#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// Where the save server is and how requests to it are signed: deployment settings, the
// "save_exchange" object of <content>/settings/deployment.json. The secret key is never
// logged and never sent; only digests made with it are.
struct SaveExchangeSettings {
    static constexpr const char* SectionName = "save_exchange";

    // The base address of the save server's API; empty: no save server.
    std::string URl;
    // Seconds for each request.
    std::int32_t TimeOut = 10;
    // The save server's shared signing secret.
    std::string SecretKey;
    // The application's package identifier, sent with every request.
    std::string PackageName;

    void VisitFields(Platform::JsonFields& fields) {
        fields("url", URl)("time_out", TimeOut)("secret_key", SecretKey)("package_name",
                                                                         PackageName);
    }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<SaveExchangeSettings> Load(
        const std::filesystem::path& contentDir);

    // The same API on another server, keeping the path: "https://host/api" on
    // "http://127.0.0.1:8080" is "http://127.0.0.1:8080/api"; no URL is the server's root.
    static std::string OnBackend(std::string_view url, std::string_view backendUrl);
};

}  // namespace ZazeZode::Core
