#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/layout/GridLayoutGroup.h"
#include "tests/platform/engine/LayoutTestFixture.h"

namespace LayoutTests {
namespace {

using Platform::GridAxis;
using Platform::GridConstraint;
using Platform::GridCorner;
using Platform::GridLayoutGroup;
using Platform::TextAnchor;

struct GridCase {
    std::string name;
    Platform::Vector2 size;
    int children;
    std::function<void(GridLayoutGroup&)> setup;
    std::vector<std::pair<float, float>> expected;  // left and top of each child
};

class LayoutGridTest : public LayoutTest {};

TEST_F(LayoutGridTest, TableOfConstraintsCornersAxesAndAlignment) {
    const std::vector<GridCase> cases = {
        {"flexible: as many columns as fit",
         {350, 400},
         7,
         [](GridLayoutGroup&) {},
         {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}, {200, 100}, {0, 200}}},
        {"three fixed columns, upper centre: the block is centred",
         {500, 300},
         5,
         [](GridLayoutGroup& grid) {
             grid.SetConstraint(GridConstraint::FixedColumnCount);
             grid.SetConstraintCount(3);
             grid.SetChildAlignment(TextAnchor::UpperCenter);
         },
         {{100, 0}, {200, 0}, {300, 0}, {100, 100}, {200, 100}}},
        {"padding and spacing",
         {400, 400},
         3,
         [](GridLayoutGroup& grid) {
             grid.SetPadding({10, 0, 20, 0});
             grid.SetSpacing({5, 7});
             grid.SetCellSize({50, 40});
             grid.SetConstraint(GridConstraint::FixedColumnCount);
             grid.SetConstraintCount(2);
         },
         {{10, 20}, {65, 20}, {10, 67}}},
        {"lower right corner fills leftwards from the bottom",
         {300, 200},
         4,
         [](GridLayoutGroup& grid) { grid.SetStartCorner(GridCorner::LowerRight); },
         {{200, 100}, {100, 100}, {0, 100}, {200, 0}}},
        {"vertical start axis with two fixed rows, middle left",
         {400, 300},
         3,
         [](GridLayoutGroup& grid) {
             grid.SetStartAxis(GridAxis::Vertical);
             grid.SetConstraint(GridConstraint::FixedRowCount);
             grid.SetConstraintCount(2);
             grid.SetChildAlignment(TextAnchor::MiddleLeft);
         },
         {{0, 50}, {0, 150}, {100, 50}}},
    };
    for (const GridCase& gridCase : cases) {
        auto group = Platform::Node::Create("Grid", Platform::TransformKind::Rect);
        group->SetParent(root_.get(), false);
        Rect(*group).SetSizeDelta(gridCase.size);
        auto& grid = group->AddComponent<GridLayoutGroup>();
        gridCase.setup(grid);
        std::vector<Platform::Node*> children;
        for (int i = 0; i < gridCase.children; ++i) children.push_back(&AddChild(*group));
        Layout();
        const Platform::Vector2 cell = grid.CellSize();
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectPlaced(Rect(*children[i]),
                         {gridCase.expected[i].first, gridCase.expected[i].second, cell.x, cell.y},
                         gridCase.name + " #" + std::to_string(i));
        }
        Platform::Destroy(*group);
    }
}

TEST_F(LayoutGridTest, InputSizesFollowTheConstraint) {
    auto& grid = root_->AddComponent<GridLayoutGroup>();
    grid.SetPadding({10, 10, 5, 5});
    grid.SetSpacing({4, 6});
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    for (int i = 0; i < 5; ++i) AddChild(*root_);
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(*root_));
    EXPECT_FLOAT_EQ(grid.MinWidth(), 20 + 3 * 104 - 4);
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 10 + 2 * 106 - 6);
    EXPECT_FLOAT_EQ(grid.FlexibleWidth(), -1.0f);
    grid.SetConstraintCount(0);
    EXPECT_EQ(grid.ConstraintCount(), 1);
}

}  // namespace
}  // namespace LayoutTests
