#include "core/configs/ConfigsManager.h"

#include <algorithm>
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
    currentConfigs_ = std::make_shared<const std::unordered_map<std::string, std::string>>(
        std::move(current).Result());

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
    // Held here, so that the texts stay for the lanes even if the manager reads new ones.
    const std::shared_ptr<const std::unordered_map<std::string, std::string>> texts =
        currentConfigs_;
    std::vector<PendingLoad> loads;
    loads.reserve(jsonConfigs_.size());
    for (const std::shared_ptr<IJsonConfig>& config : jsonConfigs_) {
        std::string key = config->Key();
        auto text = texts->find(key);
        if (text == texts->end() || text->second.empty()) {
            if (config->Required()) {
                Platform::Log::Error(Tag() + "File with name " + key +
                                     ", does not exist in ConfigsState");
            }
            continue;
        }
        loads.push_back({config, std::move(key), &text->second});
    }
    if (loads.empty()) co_return AsyncResult<>();

    // Two texts at a time: each worker reading one holds the text, its document and parser
    // buffers many times its size, so fewer at once keep the start-up's memory peak low.
    std::vector<AsyncResult<>> results(loads.size());
    std::size_t next = 0;
    std::vector<Platform::Task<>> lanes;
    const std::size_t laneCount = std::min(ConcurrentLoads, loads.size());
    lanes.reserve(laneCount);
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        lanes.push_back(LoadInTurn(loads, next, results));
    }
    for (Platform::Task<>& lane : lanes) co_await std::move(lane);
    co_return FirstFailure(results);
}

Platform::Task<> ConfigsManager::LoadInTurn(std::vector<PendingLoad>& loads, std::size_t& next,
                                            std::vector<AsyncResult<>>& results) {
    // Lanes run on the main thread only, so they share `next` without a lock.
    while (next < loads.size()) {
        const std::size_t index = next++;
        PendingLoad& load = loads[index];
        // Named, not built in the co_await operand: g++ 12 would destroy them twice there.
        Platform::Task<AsyncResult<>> settled = Settle(load.key, Load(load));
        results[index] = co_await std::move(settled);
    }
}

// A coroutine, so that whatever throws before the work starts fails this config only.
Platform::Task<> ConfigsManager::Load(PendingLoad& load) {
    std::shared_ptr<IJsonConfig> config = std::move(load.config);
    // Copied only now, so that the copies alive at once are as few as the lanes.
    std::string text = *load.text;
    if (auto* loader = dynamic_cast<IJsonLoader*>(config.get())) {
        Platform::Task<> work = loader->LoadFromJSONAsync(std::move(text));
        co_await std::move(work);
        co_return;
    }
    Platform::JsonReadOptions options;
    if (Platform::JsonReadOptions* own = config->Settings()) {
        own->ReplaceObjects = true;
        options = *own;
    }
    options.ReplaceObjects = true;
    Platform::Task<> work = Populate(std::move(config), std::move(text), options);
    co_await std::move(work);
}

std::string ConfigsManager::GetConfig(std::string_view fileName) const {
    auto found = currentConfigs_->find(std::string(fileName));
    return found == currentConfigs_->end() ? std::string() : found->second;
}

}  // namespace ZazeZode::Core
