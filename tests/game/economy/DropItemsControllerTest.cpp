// Bursts of flying items: every item of a burst arrives at once, the burst's callback runs
// once (also when items could not be spawned or were destroyed in flight), clearing stops
// everything without callbacks, and views come back to one pool per template.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/random/RandomUtils.h"
#include "game/economy/drops/DropItemPool.h"
#include "game/economy/drops/DropItemsController.h"
#include "game/economy/drops/DropItemsManager.h"
#include "game/economy/drops/DropItemsModuleConfig.h"
#include "game/economy/drops/UIIconDropItem.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace ZazeZode::Modules::DropItems::Tests {
namespace {

using Platform::Vector3;

class DropItemsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Common::RandomUtils::Seed(1);
        root_ = Platform::Node::Create("[DropItemsSystem]");
        controller_ = &root_->AddComponent<DropItemsController>();
        std::shared_ptr<Platform::Node> icon = Platform::Node::Create("Icon");
        icon->AddComponent<Platform::CanvasGroup>();
        auto& image = icon->AddComponent<Platform::CanvasImage>();
        icon_ = &icon->AddComponent<UIIconDropItem>();
        icon_->icon = &image;
        icon->SetParent(root_.get(), false);
        icon->SetActive(false);
    }

    std::shared_ptr<UIIconDropItemData> Burst(int count, float timeSpawn,
                                              BaseDropItem* prefab = nullptr) {
        MoveScaleFadeTimings timings;
        timings.circleRadius = 100.0f;
        return std::make_shared<UIIconDropItemData>(
            nullptr, count, Vector3{500, 500, 0}, Vector3{100, 1800, 0},
            prefab != nullptr ? prefab : icon_, nullptr, timings,
            [this] {
                ++delivered_;
                deliveredWhileFlying_ = controller_->FlyingCount();
            },
            timeSpawn);
    }

    // Advances in steps of 1/100 s up to the given time since the burst.
    void RunTo(double seconds) {
        while (clock_ + 0.005 < seconds) {
            controller_->Tick(0.01);
            clock_ += 0.01;
        }
    }

    std::shared_ptr<Platform::Node> root_;
    DropItemsController* controller_ = nullptr;
    UIIconDropItem* icon_ = nullptr;
    int delivered_ = 0;
    std::size_t deliveredWhileFlying_ = 0;
    double clock_ = 0.0;
};

TEST_F(DropItemsControllerTest, ABurstArrivesTogetherAfterItsSpawnTimeAndReportsOnce) {
    struct Case {
        int count;
        float timeSpawn;
    };
    for (const Case c : {Case{5, 0.5f}, Case{1, 0.5f}, Case{4, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items over " << c.timeSpawn << " s");
        delivered_ = 0;
        clock_ = 0.0;
        std::vector<BaseDropItem*> items;
        controller_->DropItem(Burst(c.count, c.timeSpawn), nullptr, items);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(c.count));
        // Item i appears after step * i; all start their flight home at T + 0.2 s.
        const double step = c.timeSpawn / c.count;
        const double last = step * (c.count - 1);
        RunTo(last + 0.1);
        for (BaseDropItem* item : items) {
            const Vector3 at = item->GetNode().GetTransform().Position();
            EXPECT_LE(std::hypot(at.x - 500.0f, at.y - 500.0f), 100.0f + 1e-3f);
        }
        RunTo(c.timeSpawn + 0.95);
        EXPECT_EQ(delivered_, 0);
        EXPECT_EQ(controller_->FlyingCount(), static_cast<std::size_t>(c.count));
        RunTo(c.timeSpawn + 1.02);
        EXPECT_EQ(delivered_, 1);
        // The callback ran before the last item went back.
        EXPECT_EQ(deliveredWhileFlying_, 1u);
        EXPECT_EQ(controller_->FlyingCount(), 0u);
        for (BaseDropItem* item : items) EXPECT_FALSE(item->GetNode().ActiveSelf());
        RunTo(c.timeSpawn + 2.0);
        EXPECT_EQ(delivered_, 1);
    }
}

TEST_F(DropItemsControllerTest, ItemsThatNeverFlyStillEndTheBurst) {
    // No template at all: nothing spawns and the burst ends at once.
    auto none = Burst(3, 0.3f);
    none->SetPrefab(nullptr);
    std::vector<BaseDropItem*> items;
    controller_->DropItem(none, nullptr, items);
    EXPECT_EQ(items, (std::vector<BaseDropItem*>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(delivered_, 1);
    EXPECT_EQ(controller_->PoolCount(), 0u);

    // An empty burst ends at once too.
    controller_->DropItem(Burst(0, 0.3f), nullptr, items);
    EXPECT_EQ(delivered_, 2);

    // A view destroyed in flight counts as arrived; its pool is replaced by the next burst.
    controller_->DropItem(Burst(3, 0.0f), nullptr, items);
    Platform::Destroy(items[1]->GetNode());
    controller_->Tick(0.01);
    clock_ += 0.01;
    EXPECT_EQ(controller_->FlyingCount(), 2u);
    RunTo(1.1);
    EXPECT_EQ(delivered_, 3);
    controller_->DropItem(Burst(1, 0.0f), nullptr, items);
    ASSERT_NE(items[0], nullptr);
    EXPECT_EQ(controller_->PoolCount(), 1u);
    EXPECT_NE(controller_->FindPool(*icon_), nullptr);
    EXPECT_EQ(controller_->FindPool(*icon_)->CountCreated(), 1u);
}

TEST_F(DropItemsControllerTest, ClearingStopsBurstsWithoutCallbacksAndPoolsAreShared) {
    std::vector<BaseDropItem*> first;
    std::vector<BaseDropItem*> second;
    controller_->DropItem(Burst(4, 0.2f), nullptr, first);
    controller_->DropItem(Burst(3, 0.2f), nullptr, second);
    ASSERT_EQ(controller_->PoolCount(), 1u);
    EXPECT_EQ(controller_->FindPool(*icon_)->CountCreated(), 7u);
    RunTo(0.5);
    controller_->ClearAll();
    RunTo(2.0);
    EXPECT_EQ(delivered_, 0);
    EXPECT_EQ(controller_->FlyingCount(), 0u);
    EXPECT_EQ(controller_->FindPool(*icon_)->CountInactive(), 7u);

    // The next bursts reuse the views: nothing new is made.
    controller_->DropItem(Burst(5, 0.2f), nullptr, first);
    RunTo(4.0);
    EXPECT_EQ(delivered_, 1);
    EXPECT_EQ(controller_->FindPool(*icon_)->CountCreated(), 7u);
    EXPECT_EQ(controller_->FindPool(*icon_)->CountInactive(), 7u);
}

TEST(DropItemsModuleTest, TheManagerReachesTheControllerTheModuleMade) {
    auto config = std::make_shared<DropItemsModuleConfig>();
    config->SortOrder = 70;
    Platform::ContainerBuilder builder;
    config->Register(builder, nullptr);
    auto container = builder.Build();
    ASSERT_NE(config->ControllerNode(), nullptr);
    EXPECT_EQ(config->ControllerNode()->Name(), "[DropItemsSystem]");
    DropItemsController* controller = config->Controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->canvas.Get(), nullptr);
    EXPECT_EQ(controller->canvas->SortingOrder(), 70);

    auto manager = container->Resolve<IDropItemsManager>();
    EXPECT_TRUE(manager->DropItems(nullptr).empty());
    // Without a default template every item is skipped, and the burst still ends.
    int delivered = 0;
    auto data = std::make_shared<UIIconDropItemData>(nullptr, 2);
    data->SetOnDelivered([&delivered] { ++delivered; });
    EXPECT_EQ(manager->DropItems(data).size(), 2u);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(data->RootItems(), config->ControllerNode().get());
}

}  // namespace
}  // namespace ZazeZode::Modules::DropItems::Tests
