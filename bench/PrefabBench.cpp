// Instantiating a 300-node prefab (rect transforms, three components a node, references
// between nodes) under a parent in a scene, woken, then destroyed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"

namespace {

using Platform::JsonValue;

class Label final : public Platform::Component {
    BUNKER_TYPE("Bench", Label, "Bench")

public:
    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("text", text)("size", size)("colour", colour)("icon", icon);
    }
    std::string text;
    float size = 0;
    Platform::ColorF colour;
    Platform::AssetReference icon;
};

class Link final : public Platform::Component {
    BUNKER_TYPE("Bench", Link, "Bench")

public:
    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("target", target)("label", label)("items", items);
    }
    Platform::NodeRef target;
    Platform::ComponentRef<Label> label;
    std::vector<Platform::ComponentRef<Label>> items;
};

// 1 + 15 * (1 + 19) = 301 nodes: a root, 15 rows, 19 cells a row.
JsonValue MakePrefab() {
    auto node = [](const std::string& name, int index) {
        JsonValue json = {{"name", name},
                          {"rect",
                           {{"anchorMin", {0, 0}},
                            {"anchorMax", {1, 1}},
                            {"sizeDelta", {-4, -4}},
                            {"anchoredPosition", {index, 0}}}}};
        json["components"] =
            JsonValue::array({{{"$type", "Bench.Label"},
                               {"text", "cell_term_" + std::to_string(index)},
                               {"size", 24},
                               {"colour", {1, 0.5, 0.25, 1}},
                               {"icon", {{"guid", "abc"}, {"address", "Icons/Cell"}}}}});
        return json;
    };
    JsonValue root = node("Root", 0);
    for (int row = 0; row < 15; ++row) {
        JsonValue rowJson = node("Row" + std::to_string(row), row);
        for (int cell = 0; cell < 19; ++cell) {
            JsonValue cellJson = node("Cell" + std::to_string(cell), cell);
            cellJson["components"].push_back(
                {{"$type", "Bench.Link"},
                 {"target", "Row" + std::to_string(row)},
                 {"label", "Row" + std::to_string(row) + "/Cell" + std::to_string(cell)},
                 {"items", {"Row0/Cell0", "Row" + std::to_string(row)}}});
            cellJson["components"].push_back({{"$type", "Bench.Label"},
                                              {"text", "x"},
                                              {"size", 12},
                                              {"colour", {1, 1, 1, 1}},
                                              {"icon", nullptr}});
            rowJson["children"].push_back(std::move(cellJson));
        }
        root["children"].push_back(std::move(rowJson));
    }
    return root;
}

void BM_InstantiatePrefab300(benchmark::State& state) {
    Platform::ComponentRegistry registry;
    registry.Register<Label>();
    registry.Register<Link>();
    Platform::PrefabIssues issues;
    auto prefab = Platform::Prefab::Load(MakePrefab(), registry, "bench", &issues);
    if (!issues.empty()) state.SkipWithError(issues.front().ToString("bench").c_str());

    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Bench");
    std::shared_ptr<Platform::Node> parent =
        Platform::Node::Create("Parent", Platform::TransformKind::Rect);
    parent->MoveToScene(scene);
    for (auto _ : state) {
        Platform::Node& instance = prefab->Instantiate({.parent = parent.get()});
        benchmark::DoNotOptimize(&instance);
        state.PauseTiming();
        Platform::Destroy(instance);
        state.ResumeTiming();
    }
    state.counters["nodes"] = 301;
}
BENCHMARK(BM_InstantiatePrefab300)->Unit(benchmark::kMillisecond);

void BM_LoadPrefabJson300(benchmark::State& state) {
    Platform::ComponentRegistry registry;
    registry.Register<Label>();
    registry.Register<Link>();
    const JsonValue json = MakePrefab();
    for (auto _ : state) {
        auto prefab = Platform::Prefab::Load(json, registry, "bench");
        benchmark::DoNotOptimize(prefab);
    }
}
BENCHMARK(BM_LoadPrefabJson300)->Unit(benchmark::kMillisecond);

}  // namespace
