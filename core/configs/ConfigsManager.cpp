#include "core/configs/ConfigsManager.h"

#include <algorithm>
#include <atomic>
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

using Texts = std::unordered_map<std::string, std::string>;

struct PendingLoad {
    std::shared_ptr<IJsonConfig> config;
    std::string key;
    // In the texts the batch holds.
    std::string_view text;
};

// What the lanes share; owned by them and by the waiting frame, so that a lane still running
// when that frame goes away touches nothing freed.
struct LoadBatch {
    std::shared_ptr<const Texts> texts;
    std::vector<PendingLoad> loads;
    std::vector<std::exception_ptr> errors;
    std::atomic<std::size_t> next{0};
};

// On a worker thread: the config's own reading, or the manager's for a config that does not
// fill itself.
void Read(PendingLoad& load) {
    if (auto* loader = dynamic_cast<IJsonLoader*>(load.config.get())) {
        loader->LoadFromJSON(load.text);
        return;
    }
    Platform::JsonReadOptions options;
    if (Platform::JsonReadOptions* own = load.config->Settings()) {
        own->ReplaceObjects = true;
        options = *own;
    }
    options.ReplaceObjects = true;
    Platform::Json::Populate(*load.config, load.text, options);
}

// One lane: the next text not yet taken, until none is left. A lane reads its texts one after
// another on one worker, so a start-up pays one hand-off per lane instead of two per config.
void ReadInTurn(LoadBatch& batch) {
    for (;;) {
        const std::size_t index = batch.next.fetch_add(1, std::memory_order_relaxed);
        if (index >= batch.loads.size()) return;
        try {
            Read(batch.loads[index]);
        } catch (...) {
            batch.errors[index] = std::current_exception();
        }
    }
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
        loads.push_back({config, std::move(key), text->second});
    }
    if (loads.empty()) co_return AsyncResult<>();

    // Two texts at a time: each worker reading one holds the text, its document and parser
    // buffers many times its size, so fewer at once keep the start-up's memory peak low.
    auto batch = std::make_shared<LoadBatch>();
    batch->texts = texts;
    batch->loads = std::move(loads);
    batch->errors.resize(batch->loads.size());
    std::vector<Platform::Task<>> lanes;
    const std::size_t laneCount = std::min(ConcurrentLoads, batch->loads.size());
    lanes.reserve(laneCount);
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        lanes.push_back(Common::Utils::SafeTask::RunOnThreadPool([batch] { ReadInTurn(*batch); }));
    }
    for (Platform::Task<>& lane : lanes) co_await std::move(lane);

    // Failures are told in the configs' order, whichever lane met them.
    AsyncResult<> first;
    for (std::size_t index = 0; index < batch->loads.size(); ++index) {
        if (!batch->errors[index]) continue;
        AsyncResult<> failure =
            Failure(Tag() + "Config " + batch->loads[index].key + " failed to load: " +
                    Platform::Internal::ExceptionMessage(batch->errors[index]));
        if (first.Success()) first = std::move(failure);
    }
    // A lane's job may drop its share of the batch after this: the configs are let go here,
    // on the main thread.
    batch->loads.clear();
    co_return first;
}

std::string ConfigsManager::GetConfig(std::string_view fileName) const {
    auto found = currentConfigs_->find(std::string(fileName));
    return found == currentConfigs_->end() ? std::string() : found->second;
}

}  // namespace ZazeZode::Core
