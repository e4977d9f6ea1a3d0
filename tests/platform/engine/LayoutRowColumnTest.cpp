#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/layout/HorizontalLayoutGroup.h"
#include "platform/engine/layout/VerticalLayoutGroup.h"
#include "tests/platform/engine/LayoutTestFixture.h"

namespace LayoutTests {
namespace {

using Platform::HorizontalLayoutGroup;
using Platform::LayoutPadding;
using Platform::TextAnchor;
using Platform::VerticalLayoutGroup;

struct RowCase {
    std::string name;
    std::function<void(HorizontalLayoutGroup&, std::vector<Platform::Node*>&, LayoutTest&)> setup;
    std::vector<Placed> expected;
};

class LayoutRowTest : public LayoutTest {
public:
    using LayoutTest::Element;
};

TEST_F(LayoutRowTest, TableOfPaddingSpacingAlignmentAndSizes) {
    const std::vector<RowCase> cases = {
        {"defaults expand and control: equal shares inside the padding",
         [](HorizontalLayoutGroup& row, auto&, LayoutTest&) {
             row.SetPadding({10, 10, 5, 5});
             row.SetSpacing(10);
         },
         {{10, 5, 120, 90}, {140, 5, 120, 90}, {270, 5, 120, 90}}},
        {"preferred sizes without expand, centred block",
         [](HorizontalLayoutGroup& row, auto& children, LayoutTest& test) {
             row.SetPadding({10, 10, 0, 0});
             row.SetSpacing(10);
             row.SetChildForceExpandWidth(false);
             row.SetChildForceExpandHeight(false);
             row.SetChildAlignment(TextAnchor::MiddleCenter);
             for (int i = 0; i < 3; ++i) {
                 static_cast<LayoutRowTest&>(test)
                     .Element(*children[i])
                     .SetPreferredWidth(50.0f + 10 * i);
                 static_cast<LayoutRowTest&>(test).Element(*children[i]).SetPreferredHeight(40);
             }
         },
         {{100, 30, 50, 40}, {160, 30, 60, 40}, {230, 30, 70, 40}}},
        {"reversed: the last child comes first",
         [](HorizontalLayoutGroup& row, auto&, LayoutTest&) { row.SetReverseArrangement(true); },
         {{266.667f, 0, 133.333f, 100}, {133.333f, 0, 133.333f, 100}, {0, 0, 133.333f, 100}}},
        {"sizes not controlled: kept, lower right",
         [](HorizontalLayoutGroup& row, auto&, LayoutTest&) {
             row.SetChildControlWidth(false);
             row.SetChildControlHeight(false);
             row.SetChildForceExpandWidth(false);
             row.SetChildAlignment(TextAnchor::LowerRight);
         },
         {{310, 80, 30, 20}, {340, 80, 30, 20}, {370, 80, 30, 20}}},
        {"flexible sizes share the surplus",
         [](HorizontalLayoutGroup& row, auto& children, LayoutTest& test) {
             row.SetChildForceExpandWidth(false);
             auto& self = static_cast<LayoutRowTest&>(test);
             self.Element(*children[0]).SetFlexibleWidth(1);
             self.Element(*children[1]).SetFlexibleWidth(3);
             self.Element(*children[2]).SetIgnoreLayout(true);
         },
         {{0, 0, 100, 100}, {100, 0, 300, 100}, {-15, -10, 30, 20}}},
        {"short of space: minimum sizes and an overflow",
         [](HorizontalLayoutGroup&, auto& children, LayoutTest& test) {
             auto& self = static_cast<LayoutRowTest&>(test);
             for (int i = 0; i < 3; ++i) {
                 self.Element(*children[i]).SetMinWidth(150);
                 self.Element(*children[i]).SetPreferredWidth(200);
             }
         },
         {{0, 0, 150, 100}, {150, 0, 150, 100}, {300, 0, 150, 100}}},
        {"scaled children take their scaled room",
         [](HorizontalLayoutGroup& row, auto& children, LayoutTest&) {
             row.SetChildScaleWidth(true);
             row.SetChildForceExpandWidth(false);
             row.SetChildControlWidth(false);
             children[0]->GetTransform().SetLocalScale({2, 1, 1});
         },
         {{0, 0, 30, 100}, {60, 0, 30, 100}, {90, 0, 30, 100}}},  // the first takes 60
    };
    for (const RowCase& rowCase : cases) {
        auto group = Platform::Node::Create("Row", Platform::TransformKind::Rect);
        group->SetParent(root_.get(), false);
        Rect(*group).SetSizeDelta({400, 100});
        auto& row = group->AddComponent<HorizontalLayoutGroup>();
        std::vector<Platform::Node*> children;
        for (int i = 0; i < 3; ++i) children.push_back(&AddChild(*group));
        rowCase.setup(row, children, *this);
        Layout();
        for (std::size_t i = 0; i < children.size(); ++i) {
            Placed expected = rowCase.expected[i];
            if (rowCase.name.starts_with("flexible") && i == 2) {
                // Ignored: never placed, still centred on its own anchors.
                EXPECT_EQ(Rect(*children[i]).AnchorMin(), Platform::Vector2::Half())
                    << rowCase.name;
                continue;
            }
            ExpectPlaced(Rect(*children[i]), expected, rowCase.name + " #" + std::to_string(i));
        }
        Platform::Destroy(*group);
    }
}

TEST_F(LayoutRowTest, ColumnStacksDownwardsAndReportsItsTotals) {
    Rect(*root_).SetSizeDelta({200, 400});
    auto& column = root_->AddComponent<VerticalLayoutGroup>();
    column.SetPadding(LayoutPadding{4, 6, 10, 20});
    column.SetSpacing(5);
    column.SetChildForceExpandHeight(false);
    column.SetChildAlignment(TextAnchor::LowerCenter);
    Platform::Node& first = AddChild(*root_);
    Platform::Node& hidden = AddChild(*root_);
    Platform::Node& second = AddChild(*root_);
    hidden.SetActive(false);
    Element(first).SetPreferredHeight(50);
    Element(first).SetMinWidth(120);
    Element(second).SetPreferredHeight(70);
    Layout();
    // Block of 50 + 5 + 70 = 125 at the bottom: top = 10 + (400 - (125 + 30)) * 1 = 255.
    ExpectPlaced(Rect(first), {4, 255, 190, 50}, "first");
    ExpectPlaced(Rect(second), {4, 310, 190, 70}, "second");
    EXPECT_FLOAT_EQ(column.MinWidth(), 130.0f);
    EXPECT_FLOAT_EQ(column.PreferredHeight(), 155.0f);
    EXPECT_FLOAT_EQ(column.FlexibleWidth(), 1.0f);
    EXPECT_EQ(column.RectChildren().size(), 2u) << "inactive children are left out";
}

}  // namespace
}  // namespace LayoutTests
