// AddressableImage: overlapping Init calls run in turn and the last one's sprite stays; every
// load handle is released exactly once; empty references hide the image; destroying the
// image during a load applies nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/assets/AssetManager.h"
#include "platform/async/CompletionSource.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/AddressableImage.h"

namespace WidgetsTests {
namespace {

using ZazeZode::UI::AddressableImage;

Platform::Task<std::shared_ptr<Platform::Sprite>> Await(
    Platform::CompletionSource<std::shared_ptr<Platform::Sprite>> gate) {
    std::shared_ptr<Platform::Sprite> sprite = co_await gate.GetTask();
    co_return sprite;
}

class AddressableImageTest : public WidgetWorld {
protected:
    AddressableImageTest() {
        Platform::AssetCatalogue catalogue;
        for (const char* name : {"a", "b", "missing"}) {
            catalogue.Add(Platform::AssetEntry{name, "", std::string(name) + ".png", "Sprite"});
        }
        assets_ = std::make_shared<Platform::AssetManager>(std::move(catalogue));
        assets_->RegisterLoader<Platform::Sprite>({"Sprite"}, [this](Platform::AssetEntry entry) {
            return Await(gates_[entry.Address]);
        });
        Build([this](Platform::ContainerBuilder& builder) { builder.RegisterInstance(assets_); });
        image_ = &Make<AddressableImage>("Image");
        Tick();
    }
    std::shared_ptr<Platform::Sprite> Finish(const std::string& address) {
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->name = address;
        gates_[address].TrySetResult(sprite);
        return sprite;
    }
    static Platform::AssetReference Ref(const std::string& address) {
        return Platform::AssetReference{"", address};
    }

    std::map<std::string, Platform::CompletionSource<std::shared_ptr<Platform::Sprite>>> gates_;
    std::shared_ptr<Platform::AssetManager> assets_;
    AddressableImage* image_ = nullptr;
};

TEST_F(AddressableImageTest, TheSecondInitWaitsForTheFirstAndItsSpriteStays) {
    Platform::Task<> first = image_->Init(Ref("a"));
    Platform::Task<> second = image_->Init(Ref("b"));
    EXPECT_EQ(assets_->ClaimCount("b"), 0) << "the second waits before loading";
    EXPECT_FALSE(image_->Enabled()) << "disabled while loading";

    Finish("a");
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(image_->GetSprite()->name, "a");
    EXPECT_EQ(assets_->ClaimCount("a"), 1) << "kept until the second load completes";
    EXPECT_EQ(assets_->ClaimCount("b"), 1);

    const std::shared_ptr<Platform::Sprite> b = Finish("b");
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(image_->GetSprite(), b);
    EXPECT_TRUE(image_->Enabled());
    EXPECT_EQ(assets_->ClaimCount("a"), 0);
    EXPECT_EQ(assets_->ClaimCount("b"), 1);

    Platform::Destroy(image_->GetNode());
    Tick();
    EXPECT_EQ(assets_->ClaimCount("b"), 0) << "released with the image";
}

TEST_F(AddressableImageTest, AnEmptyReferenceHidesTheObjectAndClearsTheSpriteUntilAPresentOne) {
    Platform::Task<> load = image_->Init(Ref("a"));
    Finish("a");
    ASSERT_NE(image_->GetSprite(), nullptr);

    Platform::Task<> empty = image_->Init(Platform::AssetReference{});
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_FALSE(image_->GetNode().ActiveSelf());
    EXPECT_EQ(image_->GetSprite(), nullptr);
    EXPECT_EQ(assets_->ClaimCount("a"), 0);

    Platform::Task<> none = image_->Init(std::nullopt);
    EXPECT_TRUE(none.IsCompleted());

    Platform::Task<> again = image_->Init(Ref("b"));
    EXPECT_TRUE(image_->GetNode().ActiveSelf());
    Finish("b");
    EXPECT_EQ(image_->GetSprite()->name, "b");
}

TEST_F(AddressableImageTest, AFailedLoadShowsNoSpriteAndItsHandleIsStillReleased) {
    Platform::Task<> load = image_->Init(Ref("missing"));
    gates_["missing"].TrySetException(std::make_exception_ptr(std::runtime_error("no file")));
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_EQ(image_->GetSprite(), nullptr);
    EXPECT_TRUE(image_->Enabled());
    Platform::Task<> next = image_->Init(Ref("a"));
    Finish("a");
    EXPECT_EQ(assets_->ClaimCount("missing"), 0);
}

TEST_F(AddressableImageTest, DestroyedDuringALoadAppliesNothingAndReleasesBothHandlesOnce) {
    Platform::Task<> first = image_->Init(Ref("a"));
    Finish("a");
    Platform::Task<> second = image_->Init(Ref("b"));
    std::shared_ptr<Platform::Component> alive = image_->shared_from_this();
    Platform::Destroy(image_->GetNode());
    Tick();
    EXPECT_TRUE(image_->IsDisposed());

    Finish("b");
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(image_->GetSprite()->name, "a") << "the late sprite is not applied";
    EXPECT_EQ(assets_->ClaimCount("a"), 0);
    EXPECT_EQ(assets_->ClaimCount("b"), 0);
    // Later calls do nothing.
    Platform::Task<> late = image_->Init(Ref("a"));
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(assets_->ClaimCount("a"), 0);
}

}  // namespace
}  // namespace WidgetsTests
