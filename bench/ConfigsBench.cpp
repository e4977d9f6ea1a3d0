// Entity configs: loading a 1,000-row text (parse on a worker, rows on the main thread) and
// looking rows up by id.
#include <benchmark/benchmark.h>

#include <string>

#include "core/configs/BaseComponent.h"
#include "core/configs/BaseData.h"
#include "core/configs/BaseEntityConfig.h"
#include "core/configs/BaseTitleData.h"
#include "platform/async/MainLoop.h"
#include "platform/json/Json.h"

using namespace ZazeZode::Core;

namespace {

class IItemComponent : public virtual IBaseComponent {};

class LevelComponent : public BaseComponent, public IItemComponent {
    BUNKER_TYPE("ZazeZode.Bench", LevelComponent, "ZazeZode.Bench")

public:
    int Level = 0;
    double Weight = 0;
    std::string Title() const override { return "Level"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Level", Level);
        fields("Weight", Weight);
    }
};

class NameComponent : public BaseComponent {
    BUNKER_TYPE("ZazeZode.Bench", NameComponent, "ZazeZode.Bench")

public:
    std::string Name;
    std::string Title() const override { return "Name"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Name", Name); }
};

class ItemData : public BaseData<IItemComponent> {};
class ItemTitleData : public BaseTitleData<ItemData, IItemComponent> {};

class ItemsConfig : public BaseEntityConfig<ItemTitleData, ItemData, IItemComponent> {
    BUNKER_TYPE("ZazeZode.Bench", ItemsConfig, "ZazeZode.Bench")

public:
    ItemsConfig() : BaseEntityConfig("items_config") {}
};

std::string RowId(int index) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-5ebf-4c00-b861-d2e6c39f97a6", static_cast<unsigned>(index));
    return id;
}

std::string ItemsText(int rows) {
    Platform::JsonValue data = Platform::JsonValue::array();
    for (int i = 0; i < rows; ++i) {
        Platform::JsonValue row;
        row["Id"] = RowId(i);
        row["Prefix"] = "Chain " + std::to_string(i / 10) + "/";
        row["Title"] = "Item " + std::to_string(i);
        row["components"].push_back({{"$type", "ZazeZode.Bench.LevelComponent, ZazeZode.Bench"},
                                     {"Level", i % 10},
                                     {"Weight", i * 0.5}});
        row["baseComponents"].push_back({{"$type", "ZazeZode.Bench.NameComponent, ZazeZode.Bench"},
                                         {"Name", "n" + std::to_string(i)}});
        data.push_back(std::move(row));
    }
    Platform::JsonValue text;
    text["config"] = Platform::JsonValue::object();
    text["data"] = std::move(data);
    return Platform::Json::Serialize(text);
}

void RegisterComponents() {
    Platform::JsonTypes<IItemComponent>::Register<LevelComponent>();
    Platform::JsonTypes<IBaseComponent>::Register<NameComponent>();
}

// The whole path the configs manager takes: the async load, then Init.
void LoadEntityConfig1000Rows(benchmark::State& state) {
    RegisterComponents();
    const std::string text = ItemsText(1000);
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    for (auto _ : state) {
        ItemsConfig config;
        Platform::Task<> load = config.LoadFromJSONAsync(text);
        loop.RunUntil([&] { return load.IsCompleted(); }, 0.0, 10000);
        load.Result();
        auto init = config.Init();
        benchmark::DoNotOptimize(init.Result());
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KiB");
}

void GetDataById(benchmark::State& state) {
    RegisterComponents();
    ItemsConfig config;
    config.LoadFromJSON(ItemsText(1000));
    (void)config.Init().Result();
    std::vector<std::string> ids;
    for (int i = 0; i < 1000; i += 37) ids.push_back(RowId(i));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(config.GetDataById(ids[i++ % ids.size()]));
    }
}

}  // namespace

BENCHMARK(LoadEntityConfig1000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(GetDataById);
