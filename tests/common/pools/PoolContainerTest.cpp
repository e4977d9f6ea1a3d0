#include <gtest/gtest.h>

#include "common/pools/BaseEntityController.h"
#include "common/pools/PoolContainer.h"
#include "common/pools/PoolEntity.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/LoopFixture.h"

namespace ZazeZode::Common {
namespace {

using Platform::Node;

struct Services {
    int injections = 0;
};

class Item final : public PoolEntity<Item> {
public:
    void Inject(Platform::IObjectResolver& resolver) override {
        services = resolver.Resolve<Services>();
        ++services->injections;
    }
    void VisitFields(Platform::FieldVisitor& fields) override { fields("key", key); }
    void OnRelease() override { ++releases; }

    std::shared_ptr<Services> services;
    int key = 0;
    int releases = 0;
};

class Other final : public PoolEntity<Other> {};

class PoolContainerTest : public TestSupport::LoopTest {
protected:
    PoolContainerTest() {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(services_);
        resolver_ = builder.Build();
        Node& templateNode = Child(root_, "Template");
        templateNode.SetActive(false);
        template_ = &templateNode.AddComponent<Item>();
        template_->Init();
    }
    static Node& Child(Node& parent, const std::string& name) {
        std::shared_ptr<Node> node = Node::Create(name);
        node->SetParent(&parent, false);
        return *node;
    }
    std::unique_ptr<PoolContainer<Item>> MakePool(Node* deactivateParent) {
        auto pool = std::make_unique<PoolContainer<Item>>(
            *template_, parent_.GetTransform(),
            deactivateParent != nullptr ? &deactivateParent->GetTransform() : nullptr);
        resolver_->Inject(*pool);
        return pool;
    }

    std::shared_ptr<Services> services_ = std::make_shared<Services>();
    std::shared_ptr<Platform::Container> resolver_;
    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Test");
    Node& root_ = [this]() -> Node& {
        std::shared_ptr<Node> node = Node::Create("Root");
        node->MoveToScene(scene_);
        return *node;
    }();
    Node& parent_ = Child(root_, "Parent");
    Node& released_ = Child(root_, "Released");
    Item* template_ = nullptr;
};

TEST_F(PoolContainerTest, HandsOutInjectedCopiesAndTakesThemBack) {
    auto pool = MakePool(&released_);
    Item* item = pool->Get(true);
    EXPECT_NE(item, template_);
    EXPECT_EQ(&item->GetNode().Parent()->GetTransform(), &parent_.GetTransform());
    EXPECT_TRUE(item->GetNode().ActiveInHierarchy());
    EXPECT_EQ(services_->injections, 1) << "made through the container";
    EXPECT_EQ(item->InstanceItem(), item);
    EXPECT_EQ(pool->ActiveItems().size(), 1u);

    item->GetTransform().SetPosition({5, 5, 0});
    item->Dispose();  // gives itself back, deactivated
    EXPECT_EQ(item->releases, 1);
    EXPECT_TRUE(pool->ActiveItems().empty());
    EXPECT_FALSE(item->GetNode().ActiveSelf());
    EXPECT_EQ(item->GetNode().Parent(), &released_);
    EXPECT_EQ(item->GetTransform().Position(), Platform::Vector3::Zero());

    pool->Release(item, true);  // not out: ignored
    EXPECT_EQ(item->releases, 1);
    EXPECT_EQ(pool->Get(false), item) << "a free instance is reused";
    EXPECT_EQ(item->GetNode().Parent(), &parent_);
    EXPECT_EQ(pool->CountCreated(), 1u);

    Other other;
    EXPECT_THROW(pool->Release(static_cast<IPoolInstance<>*>(&other), true), std::invalid_argument);
}

TEST_F(PoolContainerTest, WithoutDeactivateParentNothingMoves) {
    auto pool = MakePool(nullptr);
    Item* a = pool->Get(true);
    Item* b = pool->Get(true);
    pool->ReleaseAllItems(true);
    EXPECT_TRUE(pool->ActiveItems().empty());
    EXPECT_EQ(a->GetNode().Parent(), &parent_);
    EXPECT_EQ(b->GetNode().Parent(), &parent_);
    EXPECT_FALSE(a->GetNode().ActiveSelf());
}

TEST_F(PoolContainerTest, ReleaseAllMovesEveryInstanceUnderTheDeactivateParent) {
    auto pool = MakePool(&released_);
    for (int i = 0; i < 3; ++i) pool->Get(true);
    pool->ReleaseAllItems(false);
    EXPECT_TRUE(pool->ActiveItems().empty());
    EXPECT_EQ(released_.ChildCount(), 3u);
    EXPECT_TRUE(released_.Child(0).ActiveSelf()) << "not deactivated when not asked";
}

TEST_F(PoolContainerTest, OrderingFollowsTheKeys) {
    auto pool = MakePool(nullptr);
    for (int key : {3, 1, 2}) pool->Get(true)->key = key;
    pool->OrderingItems([](Item& item) { return item.key; });
    std::vector<int> keys;
    for (const auto& ref : pool->ActiveItems()) {
        keys.push_back(ref->key);
        EXPECT_EQ(ref->GetNode().SiblingIndex(), static_cast<int>(keys.size()) - 1);
    }
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
}

TEST_F(PoolContainerTest, WarmWaitsAFrameAfterEveryFourthAndFillsThePool) {
    auto pool = MakePool(&released_);
    Platform::Task<> warm = pool->Warm(9, true, true);
    EXPECT_EQ(pool->CountCreated(), 1u) << "a frame after the 1st";
    Frame();
    EXPECT_EQ(pool->CountCreated(), 5u) << "then after the 5th";
    Frame();
    EXPECT_EQ(pool->CountCreated(), 9u) << "then after the 9th";
    Frame();
    EXPECT_FALSE(warm.IsCompleted()) << "one more frame at the end";
    Frame();
    ASSERT_TRUE(warm.IsCompleted());
    EXPECT_EQ(pool->CountInactive(), 9u);
    for (int i = 0; i < 9; ++i) pool->Get(true);
    EXPECT_EQ(pool->CountCreated(), 9u) << "the next nine create nothing";

    Platform::Task<> none = pool->Warm(0, true, true);
    Frame();
    EXPECT_TRUE(none.IsCompleted());
}

TEST_F(PoolContainerTest, DisposeDestroysOnlyTheFree) {
    auto pool = MakePool(&released_);
    Item* out = pool->Get(true);
    Item* free = pool->Get(true);
    Platform::ComponentRef<Item> freeRef(free);
    pool->Release(free, true);
    pool->Dispose();
    EXPECT_FALSE(freeRef);
    EXPECT_FALSE(out->IsDestroyed());
    EXPECT_EQ(pool->ActiveItems().size(), 1u);

    // A free instance destroyed elsewhere is never handed out again.
    Item* again = pool->Get(true);
    pool->Release(again, true);
    Platform::Destroy(again->GetNode());
    EXPECT_NE(pool->Get(true), nullptr);
    EXPECT_EQ(pool->CountCreated(), 4u);
}

TEST(PoolEntityTest, DisposeBeforeAnyGetDoesNothing) {
    std::shared_ptr<Node> node = Node::Create("Node");
    Item& item = node->AddComponent<Item>();
    item.Init();
    item.Dispose();
    EXPECT_EQ(item.releases, 0);
}

TEST(BaseEntityControllerTest, SetParentPlacesTheRootAtTheOrigin) {
    std::shared_ptr<Node> parent = Node::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 10, 0});
    std::shared_ptr<Node> view = Node::Create("View");
    std::shared_ptr<Node> root = Node::Create("Root");
    root->GetTransform().SetLocalPosition({3, 4, 0});
    root->GetTransform().SetLocalRotation(45);
    root->SetParent(view.get());
    BaseEntityController& controller = view->AddComponent<BaseEntityController>();
    controller.SetRoot(&root->GetTransform());
    controller.SetParent(parent->GetTransform());
    EXPECT_EQ(root->Parent(), parent.get());
    EXPECT_EQ(root->GetTransform().Position(), (Platform::Vector3{10, 10, 0}));
    EXPECT_EQ(root->GetTransform().LocalRotation(), 0.0f);
}

}  // namespace
}  // namespace ZazeZode::Common
