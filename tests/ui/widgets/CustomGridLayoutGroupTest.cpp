// The custom grid aligns an incomplete last line on its own and is otherwise the platform's.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/LayoutRebuilder.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/CustomGridLayoutGroup.h"

namespace WidgetsTests {
namespace {

using Platform::GridAxis;
using Platform::TextAnchor;
using Platform::Vector2;

class CustomGridLayoutGroupTest : public WidgetWorld {
protected:
    // Left and top edges of each child of a 500 x 500 grid of 100-unit cells.
    template <class Grid>
    std::vector<Vector2> Corners(int children, TextAnchor alignment,
                                 GridAxis axis = GridAxis::Horizontal) {
        std::shared_ptr<Platform::Node> root =
            Platform::Node::Create("Grid", Platform::TransformKind::Rect);
        root->MoveToScene(*scene_);
        root->GetRectTransform()->SetSizeDelta({500, 500});
        Grid& grid = root->AddComponent<Grid>();
        grid.SetConstraint(axis == GridAxis::Horizontal ? Platform::GridConstraint::FixedColumnCount
                                                        : Platform::GridConstraint::FixedRowCount);
        grid.SetConstraintCount(3);
        grid.SetStartAxis(axis);
        grid.SetChildAlignment(alignment);
        for (int i = 0; i < children; ++i) {
            std::shared_ptr<Platform::Node> child =
                Platform::Node::Create("Cell", Platform::TransformKind::Rect);
            child->SetParent(root.get(), false);
        }
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root->GetRectTransform());
        std::vector<Vector2> corners;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            const Platform::RectTransform& rect = *root->Child(i).GetRectTransform();
            corners.push_back({rect.AnchoredPosition().x - 50, -rect.AnchoredPosition().y - 50});
        }
        Platform::Destroy(*root);
        return corners;
    }
};

TEST_F(CustomGridLayoutGroupTest, AnIncompleteLastLineIsAlignedOnItsOwn) {
    EXPECT_EQ(Corners<ZazeZode::UI::CustomGridLayoutGroup>(5, TextAnchor::UpperCenter),
              (std::vector<Vector2>{{100, 0}, {200, 0}, {300, 0}, {150, 100}, {250, 100}}));
    EXPECT_EQ(
        Corners<ZazeZode::UI::CustomGridLayoutGroup>(5, TextAnchor::MiddleLeft, GridAxis::Vertical),
        (std::vector<Vector2>{{0, 100}, {0, 200}, {0, 300}, {100, 150}, {100, 250}}))
        << "a last column is centred vertically";
}

TEST_F(CustomGridLayoutGroupTest, FullLinesAndLeftAlignmentGiveThePlatformsGrid) {
    for (const auto& [children, alignment] :
         {std::pair{6, TextAnchor::UpperCenter}, std::pair{5, TextAnchor::UpperLeft},
          std::pair{2, TextAnchor::LowerRight}}) {
        EXPECT_EQ(Corners<ZazeZode::UI::CustomGridLayoutGroup>(children, alignment),
                  Corners<Platform::GridLayoutGroup>(children, alignment))
            << children << " children, alignment " << static_cast<int>(alignment);
    }
}

}  // namespace
}  // namespace WidgetsTests
