#include "core/exchange/SaveExchangeSettings.h"

#include "common/net/UrlPath.h"
#include "core/files/DeploymentSettings.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = "[SaveExchangeSettings] ";

}  // namespace

Common::Utils::AsyncResult<SaveExchangeSettings> SaveExchangeSettings::Load(
    const std::filesystem::path& contentDir) {
    return DeploymentSettings::Load<SaveExchangeSettings>(contentDir, SectionName, Tag);
}

std::string SaveExchangeSettings::OnBackend(std::string_view url, std::string_view backendUrl) {
    const std::string_view path = url.empty() ? std::string_view() : Common::Utils::UrlPath(url);
    std::string joined = Common::Utils::UrlOnServer(path, backendUrl);
    // The command paths are joined with their own "/".
    while (!joined.empty() && joined.back() == '/') joined.pop_back();
    return joined;
}

}  // namespace ZazeZode::Core
