#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/DI.h"

using namespace Platform;

namespace DiScopeTest {

struct IRole {
    virtual ~IRole() = default;
    virtual std::string Name() const = 0;
};
struct RootRole : IRole {
    std::string Name() const override { return "root"; }
};
struct RootRole2 : IRole {
    std::string Name() const override { return "root2"; }
};
struct ChildRole : IRole {
    std::string Name() const override { return "child"; }
};

struct Tracked {
    explicit Tracked(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}
    ~Tracked() { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};
struct RootService : Tracked {
    using Tracked::Tracked;
};
struct ChildService : Tracked {
    using Tracked::Tracked;
};

struct OnlyInChild {};
// Registered in the root, so it is built with the root's resolver.
struct NeedsOnlyInChild {
    explicit NeedsOnlyInChild(IObjectResolver& resolver)
        : dependency(resolver.Resolve<OnlyInChild>()) {}
    std::shared_ptr<OnlyInChild> dependency;
};
// Registered in the child, built with the child's resolver.
struct SeesBoth {
    explicit SeesBoth(IObjectResolver& resolver)
        : child(resolver.Resolve<OnlyInChild>()), root(resolver.Resolve<RootRole>()) {}
    std::shared_ptr<OnlyInChild> child;
    std::shared_ptr<RootRole> root;
};

std::vector<std::string> Names(const std::vector<std::shared_ptr<IRole>>& roles) {
    std::vector<std::string> names;
    for (const std::shared_ptr<IRole>& role : roles) names.push_back(role->Name());
    return names;
}

}  // namespace DiScopeTest

using namespace DiScopeTest;

class ContainerScope : public ::testing::Test {
protected:
    void SetUp() override {
        ContainerBuilder builder;
        builder.Register<RootRole>().As<IRole>();
        builder.Register<RootRole2>().As<IRole>();
        builder.Register<RootService>(
            [this](IObjectResolver&) { return std::make_shared<RootService>(released, "root"); });
        builder.Register<NeedsOnlyInChild>();
        root = builder.Build();
    }

    std::shared_ptr<Container> Child() {
        return root->CreateScope([this](ContainerBuilder& builder) {
            builder.Register<ChildRole>().As<IRole>();
            builder.Register<OnlyInChild>();
            builder.Register<SeesBoth>();
            builder.Register<ChildService>([this](IObjectResolver&) {
                return std::make_shared<ChildService>(released, "child");
            });
        });
    }

    std::vector<std::string> released;
    std::shared_ptr<Container> root;
};

TEST_F(ContainerScope, ResolveAllGivesTheParentsFirstThenTheChilds) {
    std::shared_ptr<Container> child = Child();
    EXPECT_EQ(Names(child->ResolveAll<IRole>()),
              (std::vector<std::string>{"root", "root2", "child"}));
    EXPECT_EQ(Names(root->ResolveAll<IRole>()), (std::vector<std::string>{"root", "root2"}));
}

TEST_F(ContainerScope, ChildShadowsTheParentAndFallsBackToIt) {
    std::shared_ptr<Container> child = Child();
    EXPECT_EQ(child->Resolve<IRole>()->Name(), "child");
    EXPECT_EQ(root->Resolve<IRole>()->Name(), "root2");
    // The parent's singleton is the parent's one object, whichever scope asks first.
    std::shared_ptr<RootRole> fromChild = child->Resolve<RootRole>();
    EXPECT_EQ(fromChild, root->Resolve<RootRole>());
    EXPECT_TRUE(child->IsRegistered<RootService>());
    EXPECT_FALSE(root->IsRegistered<OnlyInChild>());
    EXPECT_EQ(root->ResolveOptional<OnlyInChild>(), nullptr);
}

TEST_F(ContainerScope, SingletonsAreBuiltWithTheResolverOfTheirOwnScope) {
    std::shared_ptr<Container> child = Child();
    std::shared_ptr<SeesBoth> seesBoth = child->Resolve<SeesBoth>();
    EXPECT_EQ(seesBoth->child, child->Resolve<OnlyInChild>());
    EXPECT_EQ(seesBoth->root, root->Resolve<RootRole>());
    // A root singleton cannot reach into a child, even when the child asks for it.
    EXPECT_THROW(child->Resolve<NeedsOnlyInChild>(), ResolveException);

    std::shared_ptr<IObjectResolver> resolver = child->Resolve<IObjectResolver>();
    EXPECT_EQ(resolver.get(), static_cast<IObjectResolver*>(child.get()));
    EXPECT_EQ(child->ResolveAll<IObjectResolver>().size(), 2u);
}

TEST_F(ContainerScope, SiblingScopesHaveTheirOwnObjects) {
    std::shared_ptr<Container> first = Child();
    std::shared_ptr<Container> second = Child();
    EXPECT_NE(first->Resolve<OnlyInChild>(), second->Resolve<OnlyInChild>());
    EXPECT_EQ(first->Resolve<RootRole>(), second->Resolve<RootRole>());
}

TEST_F(ContainerScope, DisposingAChildReleasesOnlyItsOwnObjects) {
    std::shared_ptr<Container> child = Child();
    child->Resolve<RootService>();
    child->Resolve<ChildService>();
    child->Dispose();
    EXPECT_EQ(released, (std::vector<std::string>{"child"}));
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_THROW(child->Resolve<ChildService>(), ResolveException);
    EXPECT_THROW(child->CreateScope({}), ResolveException);
    EXPECT_FALSE(child->IsRegistered<ChildService>());
    child.reset();

    EXPECT_EQ(root->Resolve<RootService>(), root->Resolve<RootService>());
    root.reset();
    EXPECT_EQ(released, (std::vector<std::string>{"child", "root"}));
}

TEST_F(ContainerScope, ChildKeepsItsParentAlive) {
    std::shared_ptr<Container> child = Child();
    child->Resolve<RootService>();
    root.reset();
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(child->Resolve<IRole>()->Name(), "child");
    child.reset();
    EXPECT_EQ(released, (std::vector<std::string>{"root"}));
}
