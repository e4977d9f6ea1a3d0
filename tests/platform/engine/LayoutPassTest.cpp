#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/layout/ContentSizeFitter.h"
#include "platform/engine/layout/HorizontalLayoutGroup.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/layout/LayoutUtility.h"
#include "platform/engine/layout/VerticalLayoutGroup.h"
#include "tests/platform/engine/LayoutTestFixture.h"

namespace LayoutTests {
namespace {

using Platform::ContentSizeFitter;
using Platform::FitMode;
using Platform::HorizontalLayoutGroup;
using Platform::LayoutUtility;
using Platform::VerticalLayoutGroup;

// A second size provider, as a text would be.
class FixedSize final : public Platform::Component, public Platform::ILayoutElement {
public:
    float PreferredWidth() const override { return width; }
    float PreferredHeight() const override { return height; }
    int LayoutPriority() const override { return priority; }
    float width = -1.0f;
    float height = -1.0f;
    int priority = 0;
};

class LayoutPassTest : public LayoutTest {};

TEST_F(LayoutPassTest, ChangesWaitForTheLayoutPassAndEqualValuesMarkNothing) {
    auto& row = root_->AddComponent<HorizontalLayoutGroup>();
    Platform::Node& first = AddChild(*root_);
    Platform::Node& second = AddChild(*root_);
    Layout();
    EXPECT_FLOAT_EQ(PlacedOf(Rect(second)).left, 200.0f);
    EXPECT_FALSE(Rect(*root_).IsLayoutDirty());

    row.SetSpacing(0.0f);
    EXPECT_FALSE(Rect(*root_).IsLayoutDirty()) << "the same spacing again";
    row.SetSpacing(20.0f);
    EXPECT_FLOAT_EQ(PlacedOf(Rect(second)).left, 200.0f) << "not inside the setter";
    scenes_.Tick({});
    EXPECT_FLOAT_EQ(PlacedOf(Rect(second)).left, 210.0f);
    EXPECT_FLOAT_EQ(PlacedOf(Rect(first)).width, 190.0f);

    AddChild(*root_);
    Layout();
    EXPECT_NEAR(PlacedOf(Rect(second)).left, 400.0f / 3.0f + 20.0f / 3.0f, 1e-3f)
        << "a new child relays the row at the next pass";
}

TEST_F(LayoutPassTest, NestedGroupsAndFitterSizeFromTheLeavesUp) {
    // A column that fits its content, holding rows whose heights come from their children.
    auto& column = root_->AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildForceExpandHeight(false);
    auto& fitter = root_->AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    std::vector<Platform::Node*> leaves;
    for (int r = 0; r < 2; ++r) {
        Platform::Node& row = AddChild(*root_, {0, 0}, "Row");
        row.AddComponent<HorizontalLayoutGroup>().SetChildForceExpandHeight(false);
        Platform::Node& leaf = AddChild(row);
        Element(leaf).SetPreferredHeight(30.0f + 10 * r);
        leaves.push_back(&leaf);
    }
    Layout();
    EXPECT_FLOAT_EQ(Rect(*root_).Size().y, 30 + 10 + 40);
    EXPECT_FLOAT_EQ(PlacedOf(Rect(*leaves[1]->Parent())).top, 40.0f);
    EXPECT_FLOAT_EQ(PlacedOf(Rect(*leaves[1])).height, 40.0f);

    Element(*leaves[0]).SetPreferredHeight(60.0f);  // deep inside: marks the column
    EXPECT_TRUE(Rect(*root_).IsLayoutDirty());
    Layout();
    EXPECT_FLOAT_EQ(Rect(*root_).Size().y, 60 + 10 + 40);
    EXPECT_FLOAT_EQ(PlacedOf(Rect(*leaves[1]->Parent())).top, 70.0f);
}

TEST_F(LayoutPassTest, ForcedRebuildLaysOutOneRectAtOnce) {
    root_->AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    Platform::Node& child = AddChild(*root_);
    Element(child).SetPreferredHeight(25.0f);
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(*root_));
    EXPECT_FLOAT_EQ(PlacedOf(Rect(child)).height, 25.0f);
    EXPECT_FALSE(Rect(*root_).IsLayoutDirty());
    EXPECT_FALSE(Rect(child).IsLayoutDirty());
}

TEST_F(LayoutPassTest, SizeProvidersByPriorityThenLargest) {
    Platform::Node& node = AddChild(*root_);
    auto& provider = node.AddComponent<FixedSize>();
    provider.width = 80.0f;
    provider.height = 10.0f;
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(Rect(node)), 80.0f);
    auto& element = Element(node);
    element.SetPreferredWidth(50.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(Rect(node)), 50.0f) << "priority 1 wins";
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(Rect(node)), 10.0f)
        << "no opinion falls through";
    provider.priority = 1;
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(Rect(node)), 80.0f) << "a tie: the largest";
    element.SetMinWidth(120.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(Rect(node)), 120.0f)
        << "never below the minimum";
    element.SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(Rect(node)), 0.0f) << "disabled: not asked";
}

TEST_F(LayoutPassTest, RegisteredForPrefabs) {
    Platform::ComponentRegistry registry;
    Platform::RegisterLayoutComponents(registry);
    for (const char* name : {"Platform.LayoutElement", "Platform.HorizontalLayoutGroup",
                             "Platform.VerticalLayoutGroup", "Platform.GridLayoutGroup",
                             "Platform.ContentSizeFitter"}) {
        EXPECT_TRUE(registry.Contains(name)) << name;
    }
}

}  // namespace
}  // namespace LayoutTests
