#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/utils/AsyncResult.h"
#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/configs/IJsonLoader.h"
#include "platform/async/Task.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// A design-data config: its serialised members come from VisitFields, its text is named by
// ConfigName (given at construction, as an authored asset carries its name).
class BaseConfig : public IJsonConfig, public IJsonLoader {
public:
    explicit BaseConfig(std::string configName = {}) : configName_(std::move(configName)) {}

    virtual bool ShowMenu() const { return true; }
    // Groups configs in the tools; module settings answer "Modules".
    virtual std::string ConfigGroup() const { return {}; }
    virtual std::string ConfigName() const { return configName_; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override {
        co_return Common::Utils::AsyncResult<>();
    }
    bool Required() const override { return false; }
    std::string Key() const override { return ConfigName(); }

    // Members present in the text overwrite, absent ones keep their values.
    void LoadFromJSON(std::string_view text) override;
    // The overwrite runs on a worker thread; the task completes on the main thread.
    Platform::Task<> LoadFromJSONAsync(std::string text) override;

    // The concrete class's short name, as log lines show it.
    std::string ClassName() const;

protected:
    void SetConfigName(std::string configName) { configName_ = std::move(configName); }

private:
    std::string configName_;
};

}  // namespace ZazeZode::Core
