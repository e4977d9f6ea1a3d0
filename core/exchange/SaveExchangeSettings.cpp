#include "core/exchange/SaveExchangeSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "common/net/UrlPath.h"
#include "platform/json/Json.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = "[SaveExchangeSettings] ";

}  // namespace

Common::Utils::AsyncResult<SaveExchangeSettings> SaveExchangeSettings::Load(
    const std::filesystem::path& contentDir) {
    using Result = Common::Utils::AsyncResult<SaveExchangeSettings>;
    const std::filesystem::path path = contentDir / ContentPath;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return SaveExchangeSettings();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return Result::Failure(1, Tag + "Cannot read " + path.string());
    SaveExchangeSettings settings;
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

std::string SaveExchangeSettings::OnBackend(std::string_view url, std::string_view backendUrl) {
    const std::string_view path = url.empty() ? std::string_view() : Common::Utils::UrlPath(url);
    std::string joined = Common::Utils::UrlOnServer(path, backendUrl);
    // The command paths are joined with their own "/".
    while (!joined.empty() && joined.back() == '/') joined.pop_back();
    return joined;
}

}  // namespace ZazeZode::Core
