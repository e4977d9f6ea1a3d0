// IconController: the loader turns while the sprite is fetched, the newest SetIcon wins, a
// failed fetch leaves the loader up, and a throwing fetch is logged and swallowed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/async/CompletionSource.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/RectTransform.h"
#include "platform/log/LogCapture.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/IconController.h"

namespace WidgetsTests {
namespace {

using ZazeZode::UI::IconController;
using SpriteResult = IconController::SpriteResult;

Platform::Task<SpriteResult> Fetch(Platform::CompletionSource<SpriteResult> gate) {
    SpriteResult result = co_await gate.GetTask();
    co_return result;
}

Platform::Task<SpriteResult> Throw() {
    throw std::runtime_error("fetch broke");
    co_return SpriteResult{};
}

std::shared_ptr<const Platform::Sprite> Named(const char* name) {
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = name;
    return sprite;
}

class IconControllerTest : public WidgetWorld {
protected:
    IconControllerTest() {
        controller_ = &Make<IconController>("Icon");
        Platform::Node& root = controller_->GetNode();
        icon_ = &Child(root, "Image").AddComponent<Platform::CanvasImage>();
        group_ = &icon_->GetNode().AddComponent<Platform::CanvasGroup>();
        Platform::Node& loader = Child(root, "Loader");
        loaderGroup_ = &loader.AddComponent<Platform::CanvasGroup>();
        spinner_ = &static_cast<Platform::RectTransform&>(loader.GetTransform());
        controller_->icon = icon_;
        controller_->canvasGroup = group_;
        controller_->loaderCanvasGroup = loaderGroup_;
        controller_->loaderTransform = spinner_;
        Tick();
    }
    static Platform::Node& Child(Platform::Node& parent, const char* name) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        node->SetParent(&parent, false);
        return *node;
    }
    IconController::SpriteLoader Gate(Platform::CompletionSource<SpriteResult> gate) {
        return [gate] { return Fetch(gate); };
    }

    IconController* controller_ = nullptr;
    Platform::CanvasImage* icon_ = nullptr;
    Platform::CanvasGroup* group_ = nullptr;
    Platform::CanvasGroup* loaderGroup_ = nullptr;
    Platform::RectTransform* spinner_ = nullptr;
};

TEST_F(IconControllerTest, TheLoaderTurnsUntilTheSpriteArrivesThenTheIconFadesIn) {
    Platform::CompletionSource<SpriteResult> gate;
    Platform::Task<> set = controller_->SetIcon(Gate(gate));
    EXPECT_FLOAT_EQ(group_->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(loaderGroup_->Alpha(), 1.0f);
    Seconds(0.5);
    EXPECT_TRUE(tweens_->IsTweening(*spinner_));

    gate.TrySetResult(SpriteResult(Named("coin")));
    EXPECT_TRUE(set.IsCompleted());
    EXPECT_EQ(icon_->GetSprite()->name, "coin");
    Tick();
    EXPECT_FALSE(tweens_->IsTweening(*spinner_));
    Seconds(0.25);
    EXPECT_FLOAT_EQ(loaderGroup_->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group_->Alpha(), 1.0f);
}

TEST_F(IconControllerTest, OnlyTheNewestCallAppliesItsSpriteWhenTheOlderFinishesLast) {
    Platform::CompletionSource<SpriteResult> older;
    Platform::CompletionSource<SpriteResult> newer;
    Platform::Task<> first = controller_->SetIcon(Gate(older));
    Platform::Task<> second = controller_->SetIcon(Gate(newer));
    newer.TrySetResult(SpriteResult(Named("new")));
    older.TrySetResult(SpriteResult(Named("old")));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(icon_->GetSprite()->name, "new");
}

TEST_F(IconControllerTest, AFailedFetchLeavesTheLoaderTurningAndAThrowIsLoggedOnly) {
    Platform::CompletionSource<SpriteResult> gate;
    Platform::Task<> failed = controller_->SetIcon(Gate(gate));
    gate.TrySetResult(SpriteResult::Failure(-10, "offline"));
    EXPECT_TRUE(failed.IsCompleted());
    Seconds(0.5);
    EXPECT_TRUE(tweens_->IsTweening(*spinner_));
    EXPECT_FLOAT_EQ(loaderGroup_->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(group_->Alpha(), 0.0f);

    Platform::LogCapture log;
    Platform::Task<> thrown = controller_->SetIcon([] { return Throw(); });
    EXPECT_TRUE(thrown.IsCompleted());
    thrown.Result();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "fetch broke"));

    Platform::Task<> none = controller_->SetIcon(nullptr);
    EXPECT_TRUE(none.IsCompleted());
}

}  // namespace
}  // namespace WidgetsTests
