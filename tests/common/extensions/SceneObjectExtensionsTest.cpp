#include <gtest/gtest.h>

#include "common/extensions/SceneObjectExtensions.h"
#include "platform/engine/SceneManager.h"

namespace ZazeZode::Common {
namespace {

class Probe final : public Platform::Component {};

TEST(SceneObjectExtensionsTest, SwitchesOnlyWhatExists) {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Test");
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Node");
    node->MoveToScene(scene);
    Probe& probe = node->AddComponent<Probe>();

    SceneObjectExtensions::SetActiveSafe(&probe, false);
    EXPECT_FALSE(node->ActiveSelf());
    SceneObjectExtensions::SetActiveSafe(node.get(), true);
    EXPECT_TRUE(node->ActiveSelf());
    SceneObjectExtensions::EnableSafe(&probe, false);
    EXPECT_FALSE(probe.Enabled());

    Platform::Destroy(*node);
    SceneObjectExtensions::SetActiveSafe(node.get(), true);  // destroyed counts as null
    SceneObjectExtensions::EnableSafe(&probe, true);
    EXPECT_FALSE(probe.Enabled());
    SceneObjectExtensions::SetActiveSafe(static_cast<Platform::Node*>(nullptr), true);
    SceneObjectExtensions::EnableSafe(nullptr, true);
}

TEST(SceneObjectExtensionsTest, LayerMaskTestsTheLayersBit) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Node");
    node->SetLayer(3);
    EXPECT_TRUE(SceneObjectExtensions::InLayerMask(*node, 8));
    EXPECT_FALSE(SceneObjectExtensions::InLayerMask(*node, 7));
    node->SetLayer(31);
    EXPECT_TRUE(SceneObjectExtensions::InLayerMask(*node, static_cast<int>(0x80000000u)));
}

}  // namespace
}  // namespace ZazeZode::Common
