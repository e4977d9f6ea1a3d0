#pragma once
// The deployment settings: one JSON text in the content folder whose sections configure the
// services of a deployment (addresses, keys). A module reads its own section into a record
// with VisitFields; a missing file or section keeps the record's defaults.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "platform/json/Json.h"

namespace ZazeZode::Core {

struct DeploymentSettings {
    static constexpr const char* ContentPath = "settings/deployment.json";

    // The section's JSON, none when the file or the section is missing; a failure (code 1,
    // message beginning with tag) when the file cannot be read or is not JSON.
    static Common::Utils::AsyncResult<std::optional<Platform::JsonValue>> ReadSection(
        const std::filesystem::path& contentDir, std::string_view section, std::string_view tag);

    template <class Settings>
    static Common::Utils::AsyncResult<Settings> Load(const std::filesystem::path& contentDir,
                                                     std::string_view section,
                                                     std::string_view tag) {
        using Result = Common::Utils::AsyncResult<Settings>;
        Common::Utils::AsyncResult<std::optional<Platform::JsonValue>> read =
            ReadSection(contentDir, section, tag);
        if (!read.Success()) return Result(read);
        Settings settings;
        if (!read.Result()) return settings;
        try {
            Platform::Json::Populate(settings, *read.Result());
        } catch (const Platform::JsonError& failure) {
            return Result::Failure(
                1, std::string(tag) + (contentDir / ContentPath).string() + ": " + failure.what());
        }
        return settings;
    }
};

}  // namespace ZazeZode::Core
