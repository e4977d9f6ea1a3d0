#include <gtest/gtest.h>

#include "common/extensions/SceneObjectUtils.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace ZazeZode::Common {
namespace {

class Marker final : public Platform::Component {};

TEST(SceneObjectUtilsTest, AddOrGetComponentAddsOnlyWhenMissing) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Node");
    Marker& added = SceneObjectUtils::AddOrGetComponent<Marker>(*node);
    EXPECT_EQ(&SceneObjectUtils::AddOrGetComponent<Marker>(node->GetTransform()), &added);
    EXPECT_EQ(node->GetComponents<Marker>().size(), 1u);
}

TEST(SceneObjectUtilsTest, TryGetComponentInParentFindsTheNearestFromTheNodeUp) {
    std::shared_ptr<Platform::Node> root = Platform::Node::Create("Root");
    std::shared_ptr<Platform::Node> middle = Platform::Node::Create("Middle");
    std::shared_ptr<Platform::Node> leaf = Platform::Node::Create("Leaf");
    middle->SetParent(root.get(), false);
    leaf->SetParent(middle.get(), false);
    Marker& top = root->AddComponent<Marker>();

    Marker* found = nullptr;
    EXPECT_TRUE(SceneObjectUtils::TryGetComponentInParent(leaf->GetTransform(), found));
    EXPECT_EQ(found, &top);
    Marker& near = middle->AddComponent<Marker>();
    middle->SetActive(false);
    EXPECT_TRUE(SceneObjectUtils::TryGetComponentInParent(*leaf, found));
    EXPECT_EQ(found, &near);

    std::shared_ptr<Platform::Node> alone = Platform::Node::Create("Alone");
    EXPECT_FALSE(SceneObjectUtils::TryGetComponentInParent(*alone, found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace ZazeZode::Common
