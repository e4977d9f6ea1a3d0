#pragma once
// Small configs of every kind the configs manager handles, and a fixed set of texts.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "core/configs/BaseConfig.h"
#include "core/configs/BaseData.h"
#include "core/configs/BaseEntityConfig.h"
#include "core/configs/BaseTitleData.h"
#include "core/configs/IConfigsModule.h"
#include "core/configs/IJsonConfig.h"
#include "platform/json/Json.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core::Tests {

class ITestComponent : public virtual IBaseComponent {};

class PowerComponent : public BaseComponent, public ITestComponent {
    BUNKER_TYPE("ZazeZode.Tests", PowerComponent, "ZazeZode.Tests")

public:
    int Power = 0;
    std::string Title() const override { return "Power"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Power", Power); }
};

class StrongPowerComponent : public PowerComponent {
    BUNKER_TYPE("ZazeZode.Tests", StrongPowerComponent, "ZazeZode.Tests")
};

class IconComponent : public BaseComponent {
    BUNKER_TYPE("ZazeZode.Tests", IconComponent, "ZazeZode.Tests")

public:
    std::string Icon;
    std::string Title() const override { return "Icon"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Icon", Icon); }
};

class TestItemData : public BaseData<ITestComponent> {};
class TestItemTitleData : public BaseTitleData<TestItemData, ITestComponent> {};

class MergeConfig : public BaseEntityConfig<TestItemTitleData, TestItemData, ITestComponent> {
    BUNKER_TYPE("ZazeZode.Game", MergeConfig, "ZazeZode.Game")

public:
    MergeConfig() : BaseEntityConfig("merge_config") {}
    int Version = 0;
    void VisitFields(Platform::JsonFields& fields) override { fields("Version", Version); }
};

struct Limits {
    int Low = 0;
    int High = 0;
    void VisitFields(Platform::JsonFields& fields) {
        fields("Low", Low);
        fields("High", High);
    }
};

class FlatConfig : public BaseConfig {
public:
    FlatConfig() : BaseConfig("flat_config") {}
    int Speed = 1;
    int Untouched = 9;
    std::vector<int> Levels{1, 2, 3};
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Speed", Speed);
        fields("Untouched", Untouched);
        fields("Levels", Levels);
    }
};

// A plain config the container creates: populated by the manager, required by default.
class PlainConfig : public IJsonConfig {
public:
    explicit PlainConfig(std::string key = "plain_config") : key_(std::move(key)) {}
    std::vector<std::string> Names{"authored"};
    std::optional<Limits> Range = Limits{5, 50};
    std::optional<Platform::JsonReadOptions> Options;
    std::string Key() const override { return key_; }
    Platform::JsonReadOptions* Settings() override { return Options ? &*Options : nullptr; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Names", Names);
        fields("Range", Range);
    }

private:
    std::string key_;
};

class FixedTexts : public IConfigsModule {
public:
    explicit FixedTexts(std::vector<ConfigText> texts) : texts_(std::move(texts)) {}
    std::vector<ConfigText> DefaultConfigs() const override { return texts_; }

private:
    std::vector<ConfigText> texts_;
};

inline void RegisterTestComponents() {
    Platform::JsonTypes<ITestComponent>::Register<PowerComponent>();
    Platform::JsonTypes<ITestComponent>::Register<StrongPowerComponent>();
    Platform::JsonTypes<IBaseComponent>::Register<IconComponent>();
    Platform::JsonTypes<IBaseComponent>::Register<StrongPowerComponent>();
}

}  // namespace ZazeZode::Core::Tests
