#pragma once
// A scene with one rect node to hold layout groups, and readers of where children ended up
// (left or top edge offsets inside the parent, y measured downwards from the top, scales
// counted; sizes as set).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace LayoutTests {

struct Placed {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

inline Placed PlacedOf(const Platform::RectTransform& child) {
    const Platform::Vector2 size = child.SizeDelta();
    const Platform::Vector2 position = child.AnchoredPosition();
    const Platform::Vector3 scale = child.LocalScale();
    return {position.x - size.x * child.Pivot().x * scale.x,
            -(position.y + size.y * (1.0f - child.Pivot().y) * scale.y), size.x, size.y};
}

inline void ExpectPlaced(const Platform::RectTransform& child, Placed expected,
                         const std::string& where) {
    const Placed actual = PlacedOf(child);
    EXPECT_NEAR(actual.left, expected.left, 1e-3f) << where << " left";
    EXPECT_NEAR(actual.top, expected.top, 1e-3f) << where << " top";
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << where << " width";
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << where << " height";
}

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        root_->MoveToScene(scenes_.CreateScene("Layout"));
        Rect(*root_).SetSizeDelta({400, 100});
    }

    static Platform::RectTransform& Rect(Platform::Node& node) { return *node.GetRectTransform(); }

    Platform::Node& AddChild(Platform::Node& parent, Platform::Vector2 size = {30, 20},
                             std::string name = "Child") {
        auto child = Platform::Node::Create(std::move(name), Platform::TransformKind::Rect);
        child->GetRectTransform()->SetSizeDelta(size);
        child->SetParent(&parent, false);
        return *child;
    }
    Platform::LayoutElement& Element(Platform::Node& node) {
        if (auto* element = node.GetComponent<Platform::LayoutElement>()) return *element;
        return node.AddComponent<Platform::LayoutElement>();
    }
    void Layout() { scenes_.RunLayout(); }

    Platform::SceneManager scenes_;
    std::shared_ptr<Platform::Node> root_ =
        Platform::Node::Create("Group", Platform::TransformKind::Rect);
};

}  // namespace LayoutTests
