// Smooth rows, columns and grids: the same places as the platform's groups, reached by tweens
// that restart only for a new target, per-child growth, and the grid's trailing fill.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/layout/LayoutElement.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/layout/HorizontalLayoutGroup.h"
#include "ui/widgets/layout/SmoothGridLayoutGroup.h"
#include "ui/widgets/layout/SmoothLayoutElement.h"
#include "ui/widgets/layout/SmoothVerticalLayoutGroup.h"

namespace WidgetsTests {
namespace {

using namespace Utility::SmoothLayout;
using Platform::RectTransform;
using Platform::TextAnchor;
using Platform::Vector2;

class SmoothLayoutTest : public WidgetWorld {
protected:
    // A group on a root rect of the given size; injected (so it tweens) unless still.
    template <class Group>
    Group& MakeGroup(Vector2 size, bool still = false) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create("Group", Platform::TransformKind::Rect);
        node->MoveToScene(*scene_);
        node->GetRectTransform()->SetSizeDelta(size);
        Group& group = node->AddComponent<Group>();
        if (!container_) Build();
        if (!still) group.Inject(*container_);
        return group;
    }
    static RectTransform& AddChild(Platform::Component& group, Vector2 size = {50, 20}) {
        std::shared_ptr<Platform::Node> node = Platform::Node::Create(
            "Child" + std::to_string(group.GetNode().ChildCount()), Platform::TransformKind::Rect);
        node->SetParent(&group.GetNode(), false);
        node->GetRectTransform()->SetSizeDelta(size);
        return *node->GetRectTransform();
    }
    // Left and top edges from the group's upper-left corner.
    static Vector2 Corner(const RectTransform& child) {
        const Vector2 size = child.SizeDelta();
        return {child.AnchoredPosition().x - size.x * child.Pivot().x,
                -(child.AnchoredPosition().y + size.y * (1.0F - child.Pivot().y))};
    }
};

TEST_F(SmoothLayoutTest, AStillGroupPlacesAtOnceByItsAlignment) {
    struct Case {
        bool column;
        TextAnchor alignment;
        Vector2 first, second;
    };
    // Two 50 x 20 children, 10 apart, in a 300 x 100 group with margins 5 all round.
    const Case cases[] = {
        {false, TextAnchor::UpperLeft, {5, 5}, {65, 5}},
        {false, TextAnchor::MiddleCenter, {95, 40}, {155, 40}},
        {false, TextAnchor::LowerRight, {185, 75}, {245, 75}},
        {true, TextAnchor::UpperCenter, {125, 5}, {125, 35}},
        {true, TextAnchor::LowerLeft, {5, 45}, {5, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column ? "column " : "row ") +
                     std::to_string(static_cast<int>(c.alignment)));
        SmoothHorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.column) {
            group = &MakeGroup<SmoothVerticalLayoutGroup>({300, 100}, true);
        } else {
            group = &MakeGroup<HorizontalLayoutGroup>({300, 100}, true);
        }
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        group->SetSpacing(10);
        group->SetPadding({5, 5, 5, 5});
        group->SetChildAlignment(c.alignment);
        RectTransform& first = AddChild(*group);
        RectTransform& second = AddChild(*group);
        scenes_.RunLayout();
        EXPECT_EQ(Corner(first), c.first);
        EXPECT_EQ(Corner(second), c.second);
        Platform::Destroy(group->GetNode());
    }
}

TEST_F(SmoothLayoutTest, ANewChildResizesTheOthersAtOnceAndTheySlideInOneMoveDuration) {
    auto& row = MakeGroup<HorizontalLayoutGroup>({300, 100});
    std::vector<RectTransform*> children{&AddChild(row), &AddChild(row), &AddChild(row)};
    Seconds(1.1);
    EXPECT_FLOAT_EQ(children[1]->AnchoredPosition().x, 150.0F);

    children.push_back(&AddChild(row));
    Tick();
    for (RectTransform* child : children) EXPECT_FLOAT_EQ(child->SizeDelta().x, 75.0F);
    const std::shared_ptr<Platform::Tween> move = row.RunningTween(*children[1], 0);
    ASSERT_NE(move, nullptr);
    Seconds(0.5);
    const float halfway = children[1]->AnchoredPosition().x;
    EXPECT_LT(halfway, 150.0F);
    EXPECT_GT(halfway, 112.5F);
    // Each frame's move re-lays the row out; the same target keeps the same move.
    EXPECT_EQ(row.RunningTween(*children[1], 0), move);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(children[1]->AnchoredPosition().x, 112.5F) << "there in one duration";
    EXPECT_FLOAT_EQ(children[3]->AnchoredPosition().x, 262.5F);
    EXPECT_EQ(row.RunningTween(*children[1], 0), nullptr);
}

TEST_F(SmoothLayoutTest, ANewTargetMidwayRestartsFromWhereTheChildIsWithTheFullDuration) {
    auto& row = MakeGroup<HorizontalLayoutGroup>({300, 100});
    RectTransform& first = AddChild(row);
    RectTransform& second = AddChild(row);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(second.AnchoredPosition().x, 225.0F);
    AddChild(row);
    Seconds(0.5);
    const float midway = second.AnchoredPosition().x;
    AddChild(row);
    Tick();
    EXPECT_NEAR(second.AnchoredPosition().x, midway, 6.0F) << "no jump";
    Seconds(0.8);
    EXPECT_GT(second.AnchoredPosition().x, 112.5F) << "not there before a full duration";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(second.AnchoredPosition().x, 112.5F);
    EXPECT_FLOAT_EQ(first.AnchoredPosition().x, 37.5F);
}

TEST_F(SmoothLayoutTest, AScaleChildSnapsIntoPlaceAndGrowsInItsOwnTime) {
    auto& row = MakeGroup<HorizontalLayoutGroup>({300, 100});
    RectTransform& sliding = AddChild(row);
    Seconds(1.1);
    RectTransform& growing = AddChild(row);
    auto& element = growing.GetNode().AddComponent<SmoothLayoutElement>();
    element.AnimationType = LayoutAnimationType::Scale;
    element.AnimationTime = 0.3F;
    Tick();
    EXPECT_FLOAT_EQ(growing.AnchoredPosition().x, 225.0F) << "placed at once";
    EXPECT_LT(growing.LocalScale().x, 0.5F);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(growing.LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(growing.LocalScale().y, 1.0F);
    EXPECT_GT(sliding.AnchoredPosition().x, 75.0F) << "the sibling still slides";
    Seconds(0.8);
    EXPECT_FLOAT_EQ(sliding.AnchoredPosition().x, 75.0F);
    EXPECT_FLOAT_EQ(growing.LocalScale().x, 1.0F) << "later layouts do not grow it again";
}

TEST_F(SmoothLayoutTest, ReversedRowsStartWithTheLastChildAndIgnoredChildrenKeepTheirPlace) {
    auto& row = MakeGroup<HorizontalLayoutGroup>({300, 100}, true);
    row.SetReverseArrangement(true);
    RectTransform& first = AddChild(row);
    RectTransform& ignored = AddChild(row);
    ignored.SetAnchoredPosition({7, -9});
    ignored.GetNode().AddComponent<Platform::LayoutElement>().SetIgnoreLayout(true);
    RectTransform& last = AddChild(row);
    scenes_.RunLayout();
    EXPECT_FLOAT_EQ(Corner(last).x, 0.0F);
    EXPECT_FLOAT_EQ(Corner(first).x, 150.0F);
    EXPECT_EQ(ignored.AnchoredPosition(), Vector2(7, -9));
    EXPECT_EQ(ignored.SizeDelta(), Vector2(50, 20));
}

TEST_F(SmoothLayoutTest, SettingAValueItAlreadyHasDoesNotMarkTheGroup) {
    auto& row = MakeGroup<HorizontalLayoutGroup>({300, 100}, true);
    row.SetSpacing(4);
    AddChild(row);
    Tick();
    ASSERT_FALSE(row.GetNode().GetRectTransform()->IsLayoutDirty());
    row.SetSpacing(4);
    EXPECT_FALSE(row.GetNode().GetRectTransform()->IsLayoutDirty());
    row.SetSpacing(5);
    EXPECT_TRUE(row.GetNode().GetRectTransform()->IsLayoutDirty());
}

TEST_F(SmoothLayoutTest, DestroyingAGroupStopsEveryMoveOnBothAxes) {
    auto& column = MakeGroup<SmoothVerticalLayoutGroup>({100, 300});
    column.SetChildForceExpandWidth(false);
    column.SetChildControlWidth(false);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<RectTransform*> children{&AddChild(column), &AddChild(column), &AddChild(column)};
    Seconds(0.3);
    for (RectTransform* child : children) {
        ASSERT_NE(column.RunningTween(*child, 1), nullptr);
    }
    std::vector<std::shared_ptr<Platform::Tween>> moves;
    for (RectTransform* child : children) {
        for (int axis : {0, 1}) {
            if (auto move = column.RunningTween(*child, axis)) moves.push_back(move);
        }
    }
    // Moved out first, so only the group's end can stop their moves.
    std::shared_ptr<Platform::Node> holder =
        Platform::Node::Create("Holder", Platform::TransformKind::Rect);
    holder->MoveToScene(*scene_);
    for (RectTransform* child : children) child->GetNode().SetParent(holder.get(), false);
    std::vector<Vector2> stopped;
    for (RectTransform* child : children) stopped.push_back(child->AnchoredPosition());
    Platform::Destroy(column.GetNode());
    for (const std::shared_ptr<Platform::Tween>& move : moves) {
        EXPECT_TRUE(move->IsKilled());
    }
    Seconds(1.0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->AnchoredPosition(), stopped[i]) << "child " << i;
    }
}

class SmoothGridTest : public SmoothLayoutTest {
protected:
    // (column, row) of each child of a still grid of 100-unit cells.
    std::vector<std::pair<int, int>> Cells(
        Platform::GridConstraint constraint, int count, int children,
        Platform::GridAxis axis = Platform::GridAxis::Horizontal,
        Platform::GridCorner corner = Platform::GridCorner::UpperLeft,
        Vector2 size = {1000, 1000}) {
        auto& grid = MakeGroup<SmoothGridLayoutGroup>(size, true);
        grid.SetConstraint(constraint);
        grid.SetConstraintCount(count);
        grid.SetStartAxis(axis);
        grid.SetStartCorner(corner);
        std::vector<RectTransform*> placed;
        for (int i = 0; i < children; ++i) placed.push_back(&AddChild(grid));
        scenes_.RunLayout();
        std::vector<std::pair<int, int>> cells;
        for (RectTransform* child : placed) {
            const Vector2 corner = Corner(*child);
            cells.emplace_back(static_cast<int>(std::lround(corner.x / 100.0F)),
                               static_cast<int>(std::lround(corner.y / 100.0F)));
        }
        Platform::Destroy(grid.GetNode());
        return cells;
    }
    using Cell = std::pair<int, int>;
};

TEST_F(SmoothGridTest, FixedLinesAreAllUsedByTheTrailingChildren) {
    using Platform::GridAxis;
    using Platform::GridConstraint;
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        std::vector<Cell> expected;
    };
    const Case cases[] = {
        {"3 rows, 4 children",
         Cells(GridConstraint::FixedRowCount, 3, 4),
         {{0, 0}, {1, 0}, {0, 1}, {0, 2}}},
        {"3 rows, 5 children: no fill",
         Cells(GridConstraint::FixedRowCount, 3, 5),
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"5 rows, 7 children",
         Cells(GridConstraint::FixedRowCount, 5, 7),
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {"3 columns down first, 4 children",
         Cells(GridConstraint::FixedColumnCount, 3, 4, GridAxis::Vertical),
         {{0, 0}, {0, 1}, {1, 0}, {2, 0}}},
        {"a count of 0 counts as 1",
         Cells(GridConstraint::FixedColumnCount, 0, 3),
         {{0, 0}, {0, 1}, {0, 2}}},
        {"flexible, 350 wide",
         Cells(GridConstraint::Flexible, 2, 7, GridAxis::Horizontal,
               Platform::GridCorner::UpperLeft, {350, 1000}),
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {"from the lower right",
         Cells(GridConstraint::FixedColumnCount, 2, 3, GridAxis::Horizontal,
               Platform::GridCorner::LowerRight),
         {{1, 1}, {0, 1}, {1, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cells, c.expected) << c.what;
}

TEST_F(SmoothGridTest, CellsAreReachedByTweens) {
    auto& grid = MakeGroup<SmoothGridLayoutGroup>({300, 300});
    grid.SetConstraint(Platform::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    AddChild(grid);
    RectTransform& second = AddChild(grid);
    Tick();
    EXPECT_EQ(second.SizeDelta(), Vector2(100, 100)) << "the cell size at once";
    EXPECT_NE(grid.RunningTween(second, 0), nullptr);
    Seconds(1.0);
    EXPECT_EQ(Corner(second), Vector2(100, 0));
}

}  // namespace
}  // namespace WidgetsTests
