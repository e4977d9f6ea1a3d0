#include "services/servertime/ServerTimeSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "common/net/UrlPath.h"
#include "platform/json/Json.h"

namespace ZazeZode::Services {

namespace {

const std::string Tag = "[ServerTimeSettings] ";

}  // namespace

Common::Utils::AsyncResult<ServerTimeSettings> ServerTimeSettings::Load(
    const std::filesystem::path& contentDir) {
    using Result = Common::Utils::AsyncResult<ServerTimeSettings>;
    const std::filesystem::path path = contentDir / ContentPath;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return ServerTimeSettings();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return Result::Failure(1, Tag + "Cannot read " + path.string());
    ServerTimeSettings settings;
    try {
        const Platform::JsonValue document = Platform::Json::Parse(text.str());
        if (document.is_object() && document.contains(SectionName)) {
            Platform::Json::Populate(settings, document.at(SectionName));
        }
    } catch (const Platform::JsonError& failure) {
        return Result::Failure(1, Tag + path.string() + ": " + failure.what());
    }
    return settings;
}

std::string ServerTimeSettings::OnBackend(std::string_view url, std::string_view backendUrl) {
    // Without a configured URL the service still has its own path on the backend.
    const std::string_view path = url.empty() ? DefaultPath : Common::Utils::UrlPath(url);
    return Common::Utils::UrlOnServer(path, backendUrl);
}

}  // namespace ZazeZode::Services
