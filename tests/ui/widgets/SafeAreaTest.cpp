// Safe-area elements: the insets read from the screen (made symmetric, in canvas units), what
// each variant changes on which sides, that they apply once, and the shrinking bottom
// container with the views that reach back out of it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/screens/IScreenCalculator.h"
#include "platform/canvas/DeviceScreen.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/layout/VerticalLayoutGroup.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/safearea/BottomSafeAreaNegativeOffsetWithScale.h"
#include "ui/widgets/safearea/BottomSafeAreaNegativePosWithScale.h"
#include "ui/widgets/safearea/BottomSafeAreaOffsetWithScale.h"
#include "ui/widgets/safearea/SafeAreaLayoutElementSize.h"
#include "ui/widgets/safearea/SafeAreaLayoutGroup.h"
#include "ui/widgets/safearea/SafeAreaOffset.h"
#include "ui/widgets/safearea/SafeAreaPos.h"
#include "ui/widgets/safearea/SafeAreaSize.h"

namespace WidgetsTests {
namespace {

using namespace ZazeZode::UI;
using Platform::Vector2;

class FixedScale final : public ZazeZode::Core::IScreenCalculator {
public:
    explicit FixedScale(float scale) : scale_(scale) {}
    std::array<float, 2> GetScreenSize() const override { return {1000 / scale_, 2000 / scale_}; }
    float GetScale() const override { return scale_; }

private:
    float scale_;
};

// A 1000 x 2000 pixel screen drawn at 2 pixels per canvas unit. Its safe area leaves 80
// pixels on the left and none on the right, 60 at the bottom and 67.8 at the top: in canvas
// units 40 on both sides, 30 at the bottom and 33.9 at the top.
class SafeAreaTest : public WidgetWorld {
protected:
    void Screen(Platform::Rect safeArea, float scale = 2.0F) {
        Platform::ScreenMetrics metrics;
        metrics.size = {1000.0F, 2000.0F};
        metrics.safeArea = safeArea;
        Build([&](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(std::make_shared<Platform::DeviceScreen>(metrics));
            builder.RegisterInstance(std::make_shared<FixedScale>(scale))
                .As<ZazeZode::Core::IScreenCalculator>();
        });
    }
    static constexpr Platform::Rect kNotched{80.0F, 60.0F, 920.0F, 1872.2F};

    // Added to a node that is not injected yet, then injected as a view is.
    template <class T>
    T& Element(Platform::Node& node, SafeAreaSide sides = SafeAreaSide::All) {
        T& element = node.AddComponent<T>();
        if constexpr (std::is_base_of_v<SafeAreaSidedElement, T>) element.sides = sides;
        element.Inject(*container_);
        return element;
    }
    Platform::Node& View(const char* name, Platform::Node* parent = nullptr) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        if (parent != nullptr) {
            node->SetParent(parent, false);
        } else {
            node->MoveToScene(*scene_);
        }
        return *node;
    }
};

TEST_F(SafeAreaTest, InsetsAreSymmetricAndInCanvasUnits) {
    struct Case {
        const char* what;
        float scaleFactor, bottomFactor;
        float top, bottom, left, right;
    };
    const Case cases[] = {
        {"plain", 1.0F, 1.0F, 33.9F, 30.0F, 40.0F, 40.0F},
        {"scale factor 0 counts as 1", 0.0F, 1.0F, 33.9F, 30.0F, 40.0F, 40.0F},
        {"scale factor 2 halves them", 2.0F, 1.0F, 16.95F, 15.0F, 20.0F, 20.0F},
        {"the bottom factor scales the bottom only", 1.0F, 0.5F, 33.9F, 15.0F, 40.0F, 40.0F},
    };
    Screen(kNotched);
    for (const Case& c : cases) {
        Platform::Node& node = View(c.what);
        auto& element = node.AddComponent<SafeAreaOffset>();
        element.scaleFactor = c.scaleFactor;
        element.bottomSafeAreaFactor = c.bottomFactor;
        element.Inject(*container_);
        EXPECT_NEAR(element.TopOffset(), c.top, 1e-3) << c.what;
        EXPECT_NEAR(element.BottomOffset(), c.bottom, 1e-3) << c.what;
        EXPECT_NEAR(element.LeftOffset(), c.left, 1e-3) << c.what;
        EXPECT_NEAR(element.RightOffset(), c.right, 1e-3) << c.what;
    }
}

TEST_F(SafeAreaTest, EachVariantMovesItsTargetOnItsSides) {
    Screen(kNotched);
    struct Case {
        const char* what;
        std::function<std::string(Platform::Node&)> apply;
        std::string expected;
    };
    auto text = [](float a, float b) {
        char out[64];
        std::snprintf(out, sizeof out, "%.1f %.1f", a, b);
        return std::string(out);
    };
    auto stretched = [](Platform::Node& node) {
        Platform::RectTransform& rect = *node.GetRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return &rect;
    };
    const Case cases[] = {
        {"offset, every side",
         [&](Platform::Node& node) {
             Platform::RectTransform* rect = stretched(node);
             Element<SafeAreaOffset>(node);
             return text(rect->OffsetMin().x, rect->OffsetMin().y) + " / " +
                    text(rect->OffsetMax().x, rect->OffsetMax().y);
         },
         "40.0 30.0 / -40.0 -33.9"},
        {"negative offset, every side",
         [&](Platform::Node& node) {
             Platform::RectTransform* rect = stretched(node);
             Element<SafeAreaNegativeOffset>(node);
             return text(rect->OffsetMin().x, rect->OffsetMin().y) + " / " +
                    text(rect->OffsetMax().x, rect->OffsetMax().y);
         },
         "-40.0 -30.0 / 40.0 33.9"},
        {"offset, the top only",
         [&](Platform::Node& node) {
             Platform::RectTransform* rect = stretched(node);
             Element<SafeAreaOffset>(node, SafeAreaSide::Top);
             return text(rect->OffsetMin().x, rect->OffsetMin().y) + " / " +
                    text(rect->OffsetMax().x, rect->OffsetMax().y);
         },
         "0.0 0.0 / 0.0 -33.9"},
        {"position, top and left",
         [&](Platform::Node& node) {
             Element<SafeAreaPos>(node, SafeAreaSide::Top | SafeAreaSide::Left);
             const Vector2 p = node.GetRectTransform()->AnchoredPosition();
             return text(p.x, p.y);
         },
         "40.0 -33.9"},
        {"negative position, bottom and right",
         [&](Platform::Node& node) {
             Element<SafeAreaNegativePos>(node, SafeAreaSide::Bottom | SafeAreaSide::Right);
             const Vector2 p = node.GetRectTransform()->AnchoredPosition();
             return text(p.x, p.y);
         },
         "40.0 -30.0"},
        {"size, every side",
         [&](Platform::Node& node) {
             Element<SafeAreaSize>(node);
             const Vector2 s = node.GetRectTransform()->SizeDelta();
             return text(s.x, s.y);
         },
         "180.0 163.9"},
        {"negative size, left and bottom",
         [&](Platform::Node& node) {
             Element<SafeAreaNegativeSize>(node, SafeAreaSide::Left | SafeAreaSide::Bottom);
             const Vector2 s = node.GetRectTransform()->SizeDelta();
             return text(s.x, s.y);
         },
         "60.0 70.0"},
        {"layout group margins in whole units",
         [&](Platform::Node& node) {
             auto& group = node.AddComponent<Platform::VerticalLayoutGroup>();
             group.SetPadding({5, 5, 5, 5});
             Element<SafeAreaLayoutGroup>(node);
             const Platform::LayoutPadding p = group.Padding();
             return std::to_string(p.left) + " " + std::to_string(p.right) + " " +
                    std::to_string(p.top) + " " + std::to_string(p.bottom);
         },
         "45 45 38 35"},
        {"negative layout group margins",
         [&](Platform::Node& node) {
             auto& group = node.AddComponent<Platform::VerticalLayoutGroup>();
             Element<SafeAreaNegativeLayoutGroup>(node, SafeAreaSide::Top);
             return std::to_string(group.Padding().top);
         },
         "-33"},
        {"layout element minimum size",
         [&](Platform::Node& node) {
             auto& element = node.AddComponent<Platform::LayoutElement>();
             element.SetMinWidth(10);
             element.SetMinHeight(10);
             Element<SafeAreaLayoutElementSize>(node);
             return text(element.MinWidth(), element.MinHeight());
         },
         "90.0 73.9"},
        {"negative layout element minimum size",
         [&](Platform::Node& node) {
             auto& element = node.AddComponent<Platform::LayoutElement>();
             element.SetMinWidth(100);
             element.SetMinHeight(100);
             Element<SafeAreaNegativeLayoutElementSize>(node, SafeAreaSide::Right);
             return text(element.MinWidth(), element.MinHeight());
         },
         "60.0 100.0"},
    };
    for (const Case& c : cases) {
        Platform::Node& node = View(c.what);
        EXPECT_EQ(c.apply(node), c.expected) << c.what;
    }
}

TEST_F(SafeAreaTest, InsetsApplyAtTheFirstInjectionOnlyUnlessForced) {
    Screen(kNotched);
    Platform::Node& node = View("View");
    auto& element = Element<SafeAreaPos>(node, SafeAreaSide::Bottom);
    element.Inject(*container_);
    EXPECT_FLOAT_EQ(node.GetRectTransform()->AnchoredPosition().y, 30.0F);
    element.ForceUpdateSafeArea();
    EXPECT_FLOAT_EQ(node.GetRectTransform()->AnchoredPosition().y, 60.0F)
        << "forced: the insets go on top of the adjusted value";
}

TEST_F(SafeAreaTest, WithoutAScreenOrASafeAreaNothingMoves) {
    Build();
    Platform::Node& bare = View("Bare");
    Element<SafeAreaPos>(bare);
    EXPECT_EQ(bare.GetRectTransform()->AnchoredPosition(), Vector2(0, 0));
    Screen({});
    Platform::Node& whole = View("Whole");
    Element<SafeAreaSize>(whole);
    EXPECT_EQ(whole.GetRectTransform()->SizeDelta(), Vector2(100, 100));
}

class BottomSafeAreaTest : public SafeAreaTest {
protected:
    // A 1000 x 2000 unit root, a container stretched over it, a child stretched over that.
    void Tree(Platform::Rect safeArea) {
        Screen(safeArea);
        root_ = &View("Root");
        root_->GetRectTransform()->SetSizeDelta({1000, 2000});
        container_node_ = &View("Container", root_);
        child_ = &View("Child", container_node_);
        for (Platform::Node* node : {container_node_, child_}) {
            Platform::RectTransform& rect = *node->GetRectTransform();
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
        }
    }
    Platform::Node* root_ = nullptr;
    Platform::Node* container_node_ = nullptr;
    Platform::Node* child_ = nullptr;
};

TEST_F(BottomSafeAreaTest, TheContainerEndsAboveTheInsetByShrinkingAndItsChildReachesBack) {
    Tree(kNotched);
    auto& container = Element<BottomSafeAreaOffsetWithScale>(*container_node_);
    std::vector<std::optional<float>> updates;
    Platform::Disposable subscription =
        container.ScaleUpdated().Subscribe([&](std::optional<float> s) { updates.push_back(s); });
    // Injected before the container has adjusted itself: it waits for the container.
    Element<BottomSafeAreaNegativeOffsetWithScale>(*child_);
    EXPECT_FALSE(container.Scale().has_value());
    EXPECT_FLOAT_EQ(child_->GetRectTransform()->OffsetMin().y, 0.0F);

    Tick();
    const float factor = 2000.0F / 1970.0F;
    ASSERT_TRUE(container.Scale().has_value());
    EXPECT_FLOAT_EQ(*container.Scale(), factor);
    EXPECT_EQ(updates.size(), 1U);
    Platform::RectTransform& rect = *container_node_->GetRectTransform();
    EXPECT_NEAR(rect.Size().y, 2000.0F, 1e-2) << "its own height in its own units";
    EXPECT_NEAR(rect.LocalScale().x, 1.0F / factor, 1e-5);
    EXPECT_NEAR(rect.Size().y * rect.LocalScale().y, 1970.0F, 1e-2) << "drawn above the inset";
    EXPECT_NEAR(child_->GetRectTransform()->OffsetMin().y, -30.0F * factor, 1e-3);

    // Later changes of the container's scale are not followed.
    container.SetScale(3.0F);
    EXPECT_NEAR(child_->GetRectTransform()->OffsetMin().y, -30.0F * factor, 1e-3);
    Tick();
    EXPECT_EQ(updates.size(), 2U) << "it adjusts once";
}

TEST_F(BottomSafeAreaTest, WithoutABottomInsetNothingChanges) {
    Tree({0.0F, 0.0F, 1000.0F, 1900.0F});
    auto& container = Element<BottomSafeAreaOffsetWithScale>(*container_node_);
    Element<BottomSafeAreaNegativeOffsetWithScale>(*child_);
    Tick();
    ASSERT_TRUE(container.Scale().has_value());
    EXPECT_FLOAT_EQ(*container.Scale(), 1.0F);
    EXPECT_FLOAT_EQ(container_node_->GetRectTransform()->LocalScale().y, 1.0F);
    EXPECT_FLOAT_EQ(child_->GetRectTransform()->OffsetMin().y, 0.0F);
}

TEST_F(BottomSafeAreaTest, AViewOutsideAnyContainerReachesDownByItsOwnFactor) {
    Tree(kNotched);
    Platform::Node& free = View("Free");
    Element<BottomSafeAreaNegativeOffsetWithScale>(free);
    EXPECT_FLOAT_EQ(free.GetRectTransform()->OffsetMin().y, -50.0F - 30.0F);

    Platform::Node& bar = View("Bar");
    bar.GetRectTransform()->SetSizeDelta({100, 300});
    Element<BottomSafeAreaNegativePosWithScale>(bar);
    EXPECT_NEAR(bar.GetRectTransform()->AnchoredPosition().y, -30.0F * 300.0F / 270.0F, 1e-3);
}

}  // namespace
}  // namespace WidgetsTests
