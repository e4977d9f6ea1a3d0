// The program's scene runtime: tweens advance in the frame's tick after the scenes, physics
// after each fixed step, both reach the root container, and prefabs may name the layout and
// collider components.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/CoreComposition.h"
#include "app/SceneRuntime.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/IRenderBackend.h"
#include "tests/support/NullRenderBackend.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = TestSupport::SourcePath("content");

// Builds the real scene runtime over a back end that draws nothing. No host loop runs, so time
// passes only when a test calls Tick or FixedTick itself. backend_ is declared before runtime_,
// which is built with it.
class SceneRuntimeTest : public ::testing::Test {
protected:
    // The scene keeps the node once it has moved there, so the returned reference stays valid
    // after the local handle is gone.
    Platform::Node& AddNode(Platform::Scene& scene, const char* name, Platform::Vector3 at) {
        auto node = Platform::Node::Create(name);
        node->GetTransform().SetPosition(at);
        node->MoveToScene(scene);
        return *node;
    }

    TestSupport::NullRenderBackend backend_;
    SceneRuntime runtime_ = MakeSceneRuntime(kContent, backend_, true, *MakeProgramRegistry());
};

TEST_F(SceneRuntimeTest, TheFrameTickMovesTweensAndTheFixedTickStepsPhysics) {
    Platform::Scene& scene = runtime_.scenes->CreateScene("Board");
    Platform::Node& slot = AddNode(scene, "Slot", {0, 0, 0});
    // Starts five units from the slot, so the contact can come only from the tween's move.
    Platform::Node& item = AddNode(scene, "Item", {-5, 0, 0});
    slot.AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
    item.AddComponent<Platform::BoxCollider2D>().SetMoving(true);
    runtime_.tweens->MoveTo(item.GetTransform(), {0, 0, 0}, 0.5);

    // One second is twice the tween's 0.5, so a single tick must finish it and stop at x = 0;
    // running on at the same speed would end at 5.
    runtime_.presenter->Tick(Platform::FrameTime{1.0, 1.0, 1});
    EXPECT_FLOAT_EQ(item.GetTransform().Position().x, 0.0f);
    EXPECT_EQ(runtime_.physics->ContactCount(), 0u) << "physics waits for the fixed step";
    runtime_.presenter->FixedTick(0.02);
    // Both boxes now stand at the origin, and the pair counts as one contact, not one for each
    // collider.
    EXPECT_EQ(runtime_.physics->ContactCount(), 1u);
}

TEST_F(SceneRuntimeTest, TheRootContainerAndPrefabsReachThePlatformServices) {
    Platform::ContainerBuilder builder;
    runtime_.InjectAdapter()->Configure(builder);
    std::shared_ptr<Platform::Container> container = builder.Build();
    // It must be the same instance, not just the same type: tweens started on another manager
    // would not be moved by this runtime's tick.
    EXPECT_EQ(container->Resolve<Platform::TweenManager>(), runtime_.tweens);
    EXPECT_EQ(container->Resolve<Platform::PhysicsWorld2D>(), runtime_.physics);
    for (const char* type :
         {"Platform.BoxCollider2D", "Platform.CircleCollider2D", "Platform.VerticalLayoutGroup",
          "Platform.LayoutElement", "Platform.ContentSizeFitter", "Platform.Canvas"}) {
        EXPECT_TRUE(runtime_.registry->Contains(type)) << type;
    }
}

}  // namespace
}  // namespace Bunker
