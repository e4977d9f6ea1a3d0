#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/configs/IConfig.h"
#include "core/configs/IConfigsManager.h"
#include "core/configs/IConfigsModule.h"
#include "core/configs/IJsonConfig.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Fills every JSON config of the container from the text named by its Key at start-up, the
// JSON work on the worker pool, then initialises every config. Loading waits for all of it,
// so no worker still writes a config when Init ends, and a text that fails fails only its
// own config (the step reports the first such failure).
class ConfigsManager : public IConfigsManager {
    BUNKER_TYPE("ZazeZode.Core", ConfigsManager, "ZazeZode.Core")

public:
    // From the container: the IConfigsModule, every IConfig and every IJsonConfig.
    explicit ConfigsManager(Platform::IObjectResolver& resolver);
    ConfigsManager(std::shared_ptr<IConfigsModule> configModule,
                   std::vector<std::shared_ptr<IConfig>> configs,
                   std::vector<std::shared_ptr<IJsonConfig>> jsonConfigs);

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;
    std::string GetConfig(std::string_view fileName) const override;

    virtual Common::Utils::AsyncResult<std::unordered_map<std::string, std::string>>
    GetCurrentConfigs() const;
    virtual Platform::Task<Common::Utils::AsyncResult<>> LoadConfigs();

private:
    // Texts read at the same time.
    static constexpr std::size_t ConcurrentLoads = 2;

    std::shared_ptr<IConfigsModule> configModule_;
    std::vector<std::shared_ptr<IConfig>> configs_;
    std::vector<std::shared_ptr<IJsonConfig>> jsonConfigs_;
    // Never null: no texts until Init reads them.
    std::shared_ptr<const std::unordered_map<std::string, std::string>> currentConfigs_ =
        std::make_shared<const std::unordered_map<std::string, std::string>>();
};

}  // namespace ZazeZode::Core
