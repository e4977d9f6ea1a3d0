#include "core/configs/ConfigsManager.h"

#include <exception>
#include <utility>

#include "common/reactive/SafeTask.h"
#include "common/utils/ErrorCodes.h"
#include "core/configs/IJsonLoader.h"
#include "platform/async/ExceptionMessage.h"
#include "platform/async/WhenAll.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

using Common::Utils::AsyncResult;

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("ConfigsManager");
    return tag;
}

AsyncResult<> Failure(std::string message) {
    Platform::Log::Error(message);
    return AsyncResult<>::Failure(Common::ErrorCodes::JsonDeserialization, std::move(message));
}

// One config's load, its failure turned into a result that names the config.
Platform::Task<AsyncResult<>> Settle(std::string key, Platform::Task<> load) {
    try {
        co_await std::move(load);
        co_return AsyncResult<>();
    } catch (...) {
        co_return Failure(Tag() + "Config " + key + " failed to load: " +
                          Platform::Internal::ExceptionMessage(std::current_exception()));
    }
}

// The reader work of a config that does not fill itself.
Platform::Task<> Populate(std::shared_ptr<IJsonConfig> config, std::string text,
                          Platform::JsonReadOptions options) {
    // Named, not built in the co_await operand: g++ 12 would destroy it twice there.
    auto populate = [config = std::move(config), text = std::move(text), options] {
        Platform::Json::Populate(*config, text, options);
    };
    co_await Common::Utils::SafeTask::RunOnThreadPool(std::move(populate));
}

// A config's Init, whose failure result is logged but does not stop start-up.
Platform::Task<AsyncResult<>> InitConfig(std::shared_ptr<IConfig> config) {
    const auto* named = dynamic_cast<const IJsonConfig*>(config.get());
    const std::string name = named ? named->Key() : std::string("a config");
    try {
        AsyncResult<> result = co_await config->Init();
        if (!result.Success()) {
            Platform::Log::Error(Tag() + "Init of " + name + " reported " + result.ToString());
        }
        co_return AsyncResult<>();
    } catch (...) {
        co_return Failure(Tag() + "Init of " + name + " failed: " +
                          Platform::Internal::ExceptionMessage(std::current_exception()));
    }
}

AsyncResult<> FirstFailure(const std::vector<AsyncResult<>>& results) {
    for (const AsyncResult<>& result : results) {
        if (!result.Success()) return result;
    }
    return {};
}

}  // namespace

ConfigsManager::ConfigsManager(Platform::IObjectResolver& resolver)
    : ConfigsManager(resolver.Resolve<IConfigsModule>(), resolver.ResolveAll<IConfig>(),
                     resolver.ResolveAll<IJsonConfig>()) {}

ConfigsManager::ConfigsManager(std::shared_ptr<IConfigsModule> configModule,
                               std::vector<std::shared_ptr<IConfig>> configs,
                               std::vector<std::shared_ptr<IJsonConfig>> jsonConfigs)
    : configModule_(std::move(configModule)),
      configs_(std::move(configs)),
      jsonConfigs_(std::move(jsonConfigs)) {}

Platform::Task<AsyncResult<>> ConfigsManager::Init() {
    AsyncResult<std::unordered_map<std::string, std::string>> current = GetCurrentConfigs();
    if (!current.Success()) co_return AsyncResult<>(current);
    currentConfigs_ = std::move(current).Result();

    AsyncResult<> loaded = co_await LoadConfigs();
    if (!loaded.Success()) co_return loaded;

    std::vector<Platform::Task<AsyncResult<>>> inits;
    inits.reserve(configs_.size());
    for (const std::shared_ptr<IConfig>& config : configs_) inits.push_back(InitConfig(config));
    co_return FirstFailure(co_await Platform::WhenAll(std::move(inits)));
}

AsyncResult<std::unordered_map<std::string, std::string>> ConfigsManager::GetCurrentConfigs()
    const {
    std::unordered_map<std::string, std::string> texts;
    if (!configModule_) return texts;
    std::vector<ConfigText> defaults;
    try {
        defaults = configModule_->DefaultConfigs();
    } catch (const std::exception& error) {
        return Failure(Tag() + "Cannot read the configs: " + error.what());
    }
    for (ConfigText& text : defaults) {
        if (texts.contains(text.Name)) {
            return Failure(Tag() + "Two configs have the name " + text.Name);
        }
        texts.emplace(std::move(text.Name), std::move(text.Text));
    }
    return texts;
}

Platform::Task<AsyncResult<>> ConfigsManager::LoadConfigs() {
    std::vector<Platform::Task<AsyncResult<>>> tasks;
    tasks.reserve(jsonConfigs_.size());
    for (const std::shared_ptr<IJsonConfig>& config : jsonConfigs_) {
        const std::string key = config->Key();
        std::string text = GetConfig(key);
        if (text.empty()) {
            if (config->Required()) {
                Platform::Log::Error(Tag() + "File with name " + key +
                                     ", does not exist in ConfigsState");
            }
            continue;
        }
        if (auto* loader = dynamic_cast<IJsonLoader*>(config.get())) {
            tasks.push_back(Settle(key, loader->LoadFromJSONAsync(std::move(text))));
            continue;
        }
        Platform::JsonReadOptions options;
        if (Platform::JsonReadOptions* own = config->Settings()) {
            own->ReplaceObjects = true;
            options = *own;
        }
        options.ReplaceObjects = true;
        tasks.push_back(Settle(key, Populate(config, std::move(text), options)));
    }
    if (tasks.empty()) co_return AsyncResult<>();
    co_return FirstFailure(co_await Platform::WhenAll(std::move(tasks)));
}

std::string ConfigsManager::GetConfig(std::string_view fileName) const {
    auto found = currentConfigs_.find(std::string(fileName));
    return found == currentConfigs_.end() ? std::string() : found->second;
}

}  // namespace ZazeZode::Core
