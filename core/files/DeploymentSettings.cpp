#include "core/files/DeploymentSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace ZazeZode::Core {

Common::Utils::AsyncResult<std::optional<Platform::JsonValue>> DeploymentSettings::ReadSection(
    const std::filesystem::path& contentDir, std::string_view section, std::string_view tag) {
    using Result = Common::Utils::AsyncResult<std::optional<Platform::JsonValue>>;
    const std::filesystem::path path = contentDir / ContentPath;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return Result(std::nullopt);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return Result::Failure(1, std::string(tag) + "Cannot read " + path.string());
    try {
        Platform::JsonValue document = Platform::Json::Parse(text.str());
        if (!document.is_object() || !document.contains(section)) return Result(std::nullopt);
        return Result(std::optional<Platform::JsonValue>(document.at(section)));
    } catch (const Platform::JsonError& failure) {
        return Result::Failure(1, std::string(tag) + path.string() + ": " + failure.what());
    }
}

}  // namespace ZazeZode::Core
