#include "core/modules/ZazeZodeConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/json/JsonError.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string kTag = Platform::LogTag("ZazeZodeConfig");

}  // namespace

std::vector<std::shared_ptr<BaseModuleConfig>> ZazeZodeConfig::GetModuleConfigs() const {
    return {
        localizationModuleConfig_, deviceModuleConfig_,       filesModuleConfig_,
        kALDOConnectionConfig_,    kALDOCodesModuleConfig_,   configsModuleConfig_,
        serverTimeModuleConfig_,   saveModuleConfig_,         saveExchangeConfig_,
        chronometerModuleConfig_,  currencyModuleConfig_,     economyModuleConfig_,
        screensModuleConfig_,      gameServerModuleConfig_,   purchasingModuleConfig_,
        googleModuleConfig_,       adsModuleConfig_,          tWGamesModuleConfig_,
        settingsModuleConfig_,     dropItemsModuleConfig_,    analyticsModuleConfig_,
        debugModuleConfig_,        mediationAdsModuleConfig_, audioModuleConfig_,
        tutorialModuleConfig_,
    };
}

void ZazeZodeConfig::Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) {
    builder.RegisterInstance(shared_from_this());
    for (const std::shared_ptr<BaseModuleConfig>& config : GetModuleConfigs()) {
        if (config) {
            config->Register(builder, behaviourRoot);
        }
    }
}

void ZazeZodeConfig::LoadModuleSettings(const std::filesystem::path& folder) const {
    for (const std::shared_ptr<BaseModuleConfig>& config : GetModuleConfigs()) {
        if (!config || config->Key().empty()) {
            continue;
        }
        const std::filesystem::path path = folder / (config->Key() + ".json");
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file) {
            Platform::Log::Error(kTag + "Cannot read " + path.string());
            continue;
        }
        try {
            config->LoadFromJSON(text.str());
        } catch (const Platform::JsonError& failure) {
            Platform::Log::Error(kTag + "Settings " + path.string() +
                                 " ignored: " + failure.what());
        }
    }
}

}  // namespace ZazeZode::Core
