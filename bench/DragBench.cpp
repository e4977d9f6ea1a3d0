// A drag frame over a full field: the dragged item's trigger moves across 36 slots, each a
// drop target listening for it, and the lights of equal items are set; then one physics step
// reports what it entered and left. Goal: under 0.2 ms a frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/board/scene/input/PositionItemController.h"
#include "game/board/scene/slots/ItemSlotController.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"

namespace {

using Tarnwell::Game::Board::BaseEnterController;
using Tarnwell::Game::Board::ItemSlotController;

void BM_DragFrameOverThirtySixSlots(benchmark::State& state) {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Board");
    Platform::PhysicsWorld2D world(scenes);
    std::vector<ItemSlotController*> slots;
    std::vector<BaseEnterController*> targets;
    for (int i = 0; i < 36; ++i) {
        auto node = Platform::Node::Create("Slot");
        // Slot i sits in column i % 6 and row i / 6, one unit apart: slot 7 lands at (-1.5, -1.5),
        // and the last, 35, at (2.5, 2.5).
        node->GetTransform().SetPosition(Platform::Vector3(-2.5f + 1.0f * static_cast<float>(i % 6),
                                                           -2.5f + 1.0f * static_cast<float>(i / 6),
                                                           0.0f));
        auto& box = node->AddComponent<Platform::BoxCollider2D>();
        box.SetSize({0.8f, 0.8f});
        box.SetIsTrigger(true);
        auto& slot = node->AddComponent<ItemSlotController>();
        slots.push_back(&slot);
        // The same component goes into both lists: as a slot for the lights and as an enter target
        // for the drag controller. Both lists hold plain pointers, so the slots have to stay alive
        // in the scene until the loop ends.
        targets.push_back(&slot);
        node->MoveToScene(scene);
    }
    auto item = Platform::Node::Create("Item");
    auto& trigger = item->AddComponent<Platform::CircleCollider2D>();
    trigger.SetRadius(0.3f);
    trigger.SetIsTrigger(true);
    trigger.SetMoving(true);
    item->MoveToScene(scene);
    auto holder = Platform::Node::Create("Drag");
    auto& drag = holder->AddComponent<Tarnwell::Game::Board::PositionItemController>();
    drag.Init(targets);
    holder->MoveToScene(scene);
    const ZazeZode::Game::MergeItemKey key;

    float t = 0.0f;
    for (auto _ : state) {
        // Sine and cosine run at different rates, so the item sweeps the whole square of slot
        // centres, -2.5 to 2.5 on each axis, and not one circle. A step of 0.05 moves it at most
        // 0.125 in x and 0.0875 in y, so it spends several frames over a slot before leaving it.
        t += 0.05f;
        item->GetTransform().SetPosition(
            Platform::Vector3(2.5f * std::sin(t), 2.5f * std::cos(t * 0.7f), 0.0f));
        for (ItemSlotController* slot : slots) slot->SetLightState(key);
        // Stepping comes after the move, so the contacts counted below belong to this frame's
        // position.
        world.Step();
        benchmark::DoNotOptimize(world.ContactCount());
    }
}
BENCHMARK(BM_DragFrameOverThirtySixSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
