#include <gtest/gtest.h>

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "ui/widgets/ViewPool.h"

namespace WidgetsTests {
namespace {

using namespace ZazeZode::UI;

class ItemView final : public Platform::Component {
public:
    void Inject(Platform::IObjectResolver& /*resolver*/) override { ++injections; }
    void Dispose() { ++disposals; }
    int injections = 0;
    int disposals = 0;
};

class ViewPoolTest : public ::testing::Test {
protected:
    ViewPoolTest() {
        Platform::Scene& scene = scenes_.CreateScene("Pool");
        parent_ = Platform::Node::Create("List");
        parent_->MoveToScene(scene);
        template_ = Platform::Node::Create("Item");
        itemTemplate_ = &template_->AddComponent<ItemView>();
        pool_ = std::make_unique<ViewPool<ItemView>>(*itemTemplate_, *parent_);
        resolver_ = Platform::ContainerBuilder().Build();
        pool_->Init(*resolver_);
    }

    Platform::SceneManager scenes_;
    std::shared_ptr<Platform::Node> parent_;
    std::shared_ptr<Platform::Node> template_;
    ItemView* itemTemplate_ = nullptr;
    std::shared_ptr<Platform::Container> resolver_;
    std::unique_ptr<ViewPool<ItemView>> pool_;
};

TEST_F(ViewPoolTest, AReusedViewStandsAfterTheViewsStillTaken) {
    ItemView& a = pool_->Get();
    ItemView& b = pool_->Get();
    ItemView& c = pool_->Get();
    pool_->Release(b);
    EXPECT_FALSE(b.GetNode().ActiveSelf());
    EXPECT_EQ(b.disposals, 1);
    ItemView& again = pool_->Get();
    EXPECT_EQ(&again, &b) << "the free view is reused";
    EXPECT_TRUE(again.GetNode().ActiveSelf());
    EXPECT_EQ(again.GetNode().SiblingIndex(), 2);
    EXPECT_EQ(again.injections, 2) << "injected on every take";
    EXPECT_EQ(pool_->PooledItems(), (std::vector<ItemView*>{&a, &c, &b}));
}

TEST_F(ViewPoolTest, ATokenEndsWhenItsViewIsReturned) {
    auto [view, token] = pool_->GetWithToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    pool_->Release(*view);
    EXPECT_TRUE(token.IsCancellationRequested());
    auto [again, fresh] = pool_->GetWithToken();
    EXPECT_EQ(again, view);
    EXPECT_FALSE(fresh.IsCancellationRequested());
    pool_->ReleaseAll();
    EXPECT_TRUE(fresh.IsCancellationRequested());
    EXPECT_TRUE(pool_->PooledItems().empty());
    pool_->ReleaseAll();  // nothing taken: nothing happens
}

TEST_F(ViewPoolTest, ReturningAViewThePoolDidNotHandOutChangesNothing) {
    ItemView& taken = pool_->Get();
    pool_->Release(taken);
    EXPECT_THROW(pool_->Release(taken), std::invalid_argument) << "already back";
    EXPECT_THROW(pool_->Release(*itemTemplate_), std::invalid_argument);
    EXPECT_EQ(taken.disposals, 1);
    EXPECT_EQ(pool_->CountInactive(), 1U);
    EXPECT_TRUE(pool_->PooledItems().empty());
}

TEST(ViewPoolInitTest, TakingBeforeInitIsAnError) {
    std::shared_ptr<Platform::Node> parent = Platform::Node::Create("List");
    std::shared_ptr<Platform::Node> item = Platform::Node::Create("Item");
    ViewPool<ItemView> pool(item->AddComponent<ItemView>(), *parent);
    EXPECT_THROW(pool.Get(), std::logic_error);
}

}  // namespace
}  // namespace WidgetsTests
