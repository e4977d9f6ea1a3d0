#include "services/servertime/ServerTimeSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/json/Json.h"

namespace ZazeZode::Services {

namespace {

const std::string Tag = "[ServerTimeSettings] ";

// The path (with query) of an absolute URL; "/" when it has none.
std::string_view PathOf(std::string_view url) {
    std::size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    const std::size_t slash = url.find('/', start);
    return slash == std::string_view::npos ? std::string_view("/") : url.substr(slash);
}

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
    while (!backendUrl.empty() && backendUrl.back() == '/') backendUrl.remove_suffix(1);
    return std::string(backendUrl) + std::string(PathOf(url));
}

}  // namespace ZazeZode::Services
