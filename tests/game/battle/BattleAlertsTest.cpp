// The battle's effect alerts from the battle scene's prefab: what the health alert writes,
// how long alerts run at each battle speed, where they stand, that they are reused, go back
// at the end of a battle, refuse payloads of the wrong kind, and make nothing once warm.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/views/ChangeHealthAlertController.h"
#include "game/battle/views/ChangeHealthEffectInfo.h"
#include "game/battle/views/ChangeHealthItemController.h"
#include "game/battle/views/ComboAlertController.h"
#include "game/battle/views/CriticalAlertController.h"
#include "game/battle/views/DodgeAlertController.h"
#include "game/battle/views/LifestealAlertController.h"
#include "game/battle/views/PoisonAlertController.h"
#include "game/battle/views/PoisonTickInfo.h"
#include "game/battle/views/RegenAlertController.h"
#include "game/battle/views/StunAlertController.h"
#include "game/start/GameComposition.h"
#include "platform/canvas/CanvasComponents.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/LayoutComponents.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/SceneFrames.h"
#include "tests/support/Support.h"

// Allocations are counted through the sanitizer's hooks, which see every allocation of the
// program; without a sanitizer the count is not taken.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*))
    __attribute__((weak));

namespace BattleTests {
namespace {

// Atomic because the hook runs on whichever thread allocates; relaxed order is enough, as no other
// data is read on the strength of the count.
std::atomic<long> allocations{0};

// Runs inside the allocator, so it must not allocate itself, or it would call itself again.
void CountAllocation(const volatile void*, std::size_t) {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
// The installer takes a pair of hooks. Frees are not subtracted, so memory taken and given back at
// once still counts.
void IgnoreFree(const volatile void*) {}

long AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

using namespace Tarnwell::Game::Battle;

// Builds the Battle scene from its prefab with a clock and tweens the tests control. Tests show
// alerts through the controllers on the Alerts node and move time with Frame or Seconds.
class BattleAlertsTest : public TestSupport::LoopTest {
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    BattleAlertsTest() {
        Platform::RegisterCanvasComponents(registry_);
        Platform::RegisterLayoutComponents(registry_);
        Platform::RegisterSkeletonComponents(registry_);
        ZazeZode::Core::Registry program;
        Tarnwell::GameComposition::Register(program);
        program.RegisterComponents(registry_);
        Platform::ContainerBuilder builder;
        // Registered under the interface the game asks for, while clock_ keeps the same object, so
        // a test's SetTimeScale reaches the alerts.
        builder.RegisterInstance(clock_).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(tweens_);
        container_ = builder.Build();
        // The prefab is read against registry_, so the component types have to be registered above
        // before this line.
        const auto prefab = Platform::Prefab::LoadFile(
            TestSupport::SourcePath("content") / "prefabs" / "scenes" / "Battle.json", registry_);
        Platform::Scene& scene = scenes_.CreateScene("Battle");
        Platform::InstantiateParams params;
        params.scene = &scene;
        params.resolver = container_.get();
        // The scene whole under one node, so its paths read as in the scene.
        root_ = &scenes_.Instantiate(prefab->Root(), params);
        alerts_ = root_->Find("Alerts");
        Frame();
    }
    // The nodes were built with the container as their resolver, so they go first, while its
    // services still exist.
    ~BattleAlertsTest() override {
        Platform::Destroy(*root_);
        container_->Dispose();
    }

    template <class T>
    T& Alert() {
        // The alert kinds are all components of the one Alerts node, so the type alone picks the
        // controller.
        T* alert = alerts_->GetComponent<T>();
        EXPECT_NE(alert, nullptr);
        return *alert;
    }
    void Frame() { frames_.Frame(kFrame); }
    std::vector<BattleEffectAlertController*> Kinds() const {
        return alerts_->GetComponents<BattleEffectAlertController>();
    }
    void Seconds(double seconds) { frames_.Seconds(seconds, kFrame); }

    // Every kind shows `count` alerts with payloads it accepts.
    void ShowEveryKind(int count) {
        // Both payloads are locals that end with this method while the alerts run on, so an alert
        // has to take what it needs during ShowAlert.
        const ChangeHealthEffectInfo change(-12.0f);
        const PoisonTickInfo ticks(1);
        for (int i = 0; i < count; ++i) {
            Alert<ChangeHealthAlertController>().ShowAlert(&change, &anchor_->GetTransform());
            Alert<PoisonAlertController>().ShowAlert(&ticks, &anchor_->GetTransform());
            Alert<ComboAlertController>().ShowAlert(nullptr, &anchor_->GetTransform());
            Alert<CriticalAlertController>().ShowAlert(nullptr, &anchor_->GetTransform());
            Alert<DodgeAlertController>().ShowAlert(nullptr, &anchor_->GetTransform());
            Alert<LifestealAlertController>().ShowAlert(nullptr, &anchor_->GetTransform());
            Alert<RegenAlertController>().ShowAlert(nullptr, &anchor_->GetTransform());
            Alert<StunAlertController>().ShowAlert(nullptr, &anchor_->GetTransform());
        }
    }

    Platform::ComponentRegistry registry_;
    Platform::SceneManager scenes_;
    std::shared_ptr<TestSupport::BattleClock> clock_ = std::make_shared<TestSupport::BattleClock>();
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    std::shared_ptr<Platform::Container> container_;
    Platform::Node* root_ = nullptr;
    Platform::Node* alerts_ = nullptr;
    std::shared_ptr<Platform::Node> anchor_ = Platform::Node::Create("HealthBar");
    // Declared after scenes_ and tweens_, which it is built from: members are constructed in the
    // order of declaration.
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
};

// Rounding comes before shortening: -999.5 lies halfway between -999 and -1000, goes to the even
// -1000 and then reads "-1k". A change that rounds to zero loses its sign, so -0.4 gives "0" and
// not "-0".
TEST(ChangeHealthTextTest, RoundsHalvesToEvenAndShortensThousandsWithoutAPlusSign) {
    const std::pair<float, std::string> cases[] = {
        {0.5f, "0"},  {1.5f, "2"}, {-2.5f, "-2"},       {-3.5f, "-4"},     {0.0f, "0"},
        {-0.4f, "0"}, {7.0f, "7"}, {-1500.0f, "-1.5k"}, {2500.0f, "2.5k"}, {-999.5f, "-1k"},
    };
    for (const auto& [change, text] : cases) {
        EXPECT_EQ(ChangeHealthItemController::AmountText(change), text) << change;
    }
}

TEST_F(BattleAlertsTest, TheHealthAlertShowsTheChangeInTheColourOfAHealOrOfDamage) {
    auto& alerts = Alert<ChangeHealthAlertController>();
    const ChangeHealthEffectInfo heal(4.0f);
    const ChangeHealthEffectInfo none(0.0f);
    alerts.ShowAlert(&heal, &anchor_->GetTransform());
    alerts.ShowAlert(&none, &anchor_->GetTransform());
    // Stops the test here on a wrong count, since the next lines index both alerts. They are
    // listed in the order they were shown.
    ASSERT_EQ(alerts.AlertsInProcess().size(), 2U);
    auto& healed = static_cast<ChangeHealthItemController&>(*alerts.AlertsInProcess()[0]);
    auto& unchanged = static_cast<ChangeHealthItemController&>(*alerts.AlertsInProcess()[1]);
    EXPECT_EQ(healed.amountText->Text(), "4");
    EXPECT_EQ(healed.bg->GetColor(), healed.healColor);
    EXPECT_EQ(unchanged.amountText->Text(), "0");
    EXPECT_EQ(unchanged.bg->GetColor(), unchanged.damageColor) << "no change reads as damage";
    EXPECT_FLOAT_EQ(healed.container->Alpha(), 1.0f);
}

// At normal speed an alert lasts 0.75 s, so it is there after 0.6 s and gone after 0.9 s. At
// double speed it lasts 0.375 s and is gone after 0.45 s, when an unscaled one would still run.
TEST_F(BattleAlertsTest, AlertsEndInHalfTheTimeAtDoubleSpeedAndTheirViewsAreReused) {
    auto& alerts = Alert<ChangeHealthAlertController>();
    const ChangeHealthEffectInfo hit(-5.0f);
    alerts.ShowAlert(&hit, &anchor_->GetTransform());
    Seconds(0.6);
    EXPECT_EQ(alerts.AlertsInProcess().size(), 1U) << "0.75 s at normal speed";
    Seconds(0.3);
    EXPECT_TRUE(alerts.AlertsInProcess().empty());
    EXPECT_EQ(alerts.FreeCount(), 1U);

    clock_->SetTimeScale(2.0f);
    alerts.ShowAlert(&hit, &anchor_->GetTransform());
    EXPECT_EQ(alerts.FreeCount(), 0U) << "the same view again";
    Seconds(0.45);
    EXPECT_TRUE(alerts.AlertsInProcess().empty()) << "half the time at double speed";

    // Poison's first phase keeps its own time: 3 blinks of 0.4 s, then one tick of 3 s / 2.
    auto& poison = Alert<PoisonAlertController>();
    const PoisonTickInfo ticks(1);
    // The clock is still at double speed. The blinks take 3 x 0.4 = 1.2 s and the pause 1.5 s, 2.7
    // s in all. The checks fall at 1.1 s (blinking), 2.1 s (pause) and 3.1 s (over); with an
    // unscaled pause the alert would last 4.2 s and fail the last one.
    poison.ShowAlert(&ticks, &anchor_->GetTransform());
    Seconds(1.1);
    EXPECT_EQ(poison.AlertsInProcess().size(), 1U);
    Seconds(1.0);
    EXPECT_EQ(poison.AlertsInProcess().size(), 1U) << "the tick's pause";
    Seconds(1.0);
    EXPECT_TRUE(poison.AlertsInProcess().empty());
}

TEST_F(BattleAlertsTest, PayloadsOfTheWrongKindShowNothing) {
    const PoisonTickInfo ticks(3);
    const ChangeHealthEffectInfo change(-1.0f);
    Alert<ChangeHealthAlertController>().ShowAlert(&ticks, &anchor_->GetTransform());
    // A null payload is refused here too, unlike for the combo, which needs no payload and is
    // shown with null.
    Alert<ChangeHealthAlertController>().ShowAlert(nullptr, &anchor_->GetTransform());
    Alert<PoisonAlertController>().ShowAlert(&change, &anchor_->GetTransform());
    EXPECT_TRUE(Alert<ChangeHealthAlertController>().AlertsInProcess().empty());
    EXPECT_TRUE(Alert<PoisonAlertController>().AlertsInProcess().empty());
}

TEST_F(BattleAlertsTest, TheComboShowsAtItsSpotWhicheverUnitCombos) {
    auto& combo = Alert<ComboAlertController>();
    std::shared_ptr<Platform::Node> other = Platform::Node::Create("OtherBar");
    // Far from the first anchor, so an alert that followed its unit would miss the position
    // checked below.
    other->GetTransform().SetPosition(Platform::Vector3(500.0f, -300.0f, 0.0f));
    combo.ShowAlert(nullptr, &anchor_->GetTransform());
    combo.ShowAlert(nullptr, &other->GetTransform());
    ASSERT_EQ(combo.AlertsInProcess().size(), 2U);
    EXPECT_EQ(combo.AlertsInProcess()[0]->GetTransform().Position(), combo.alertParent->Position());
    EXPECT_EQ(combo.AlertsInProcess()[1]->GetTransform().Position(), combo.alertParent->Position());
}

TEST_F(BattleAlertsTest, TheEndOfABattleTakesBackRunningAlertsAtOnce) {
    ShowEveryKind(2);
    auto& stun = Alert<StunAlertController>();
    ASSERT_EQ(stun.AlertsInProcess().size(), 2U);
    // No frame runs between showing and releasing, so the alerts cannot have ended by themselves.
    // Both views must land in the free list, not just leave the running one.
    stun.ReleaseAll();
    EXPECT_TRUE(stun.AlertsInProcess().empty());
    EXPECT_EQ(stun.FreeCount(), 2U);
}

// The alerts' own work, shown and moved frame by frame; the canvas's layout pass over what
// moved is the engine's and is timed by the frame benchmark.
TEST_F(BattleAlertsTest, OnceWarmShowingAndRunningAlertsMakesNothing) {
    // The hook installer is a weak symbol whose address is null when no sanitizer is linked, so
    // the address is tested before the call. A result of 0 means the hooks were not installed.
    if (__sanitizer_install_malloc_and_free_hooks == nullptr ||
        __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &IgnoreFree) == 0) {
        GTEST_SKIP() << "allocations are counted in the sanitized build";
    }
    // Collected before counting starts, because building this vector allocates.
    const std::vector<BattleEffectAlertController*> kinds = Kinds();
    // Steps the alerts without the scene's frame. Ended items are returned only after the inner
    // loop, so the list is not changed while it is walked.
    auto advance = [&kinds] {
        for (BattleEffectAlertController* kind : kinds) {
            for (BattleEffectItem* item : kind->AlertsInProcess()) item->Advance(kFrame);
            kind->ReturnEnded();
        }
    };
    // The warm-up shows as many alerts per kind as the measured round and runs 300 frames, 10 s,
    // so that every view is back and free. With fewer, the second round would have to make new
    // views and the count would not be 0.
    ShowEveryKind(5);
    for (int frame = 0; frame < 300; ++frame) advance();
    for (BattleEffectAlertController* kind : kinds) ASSERT_TRUE(kind->AlertsInProcess().empty());

    const long before = AllocationCount();
    ShowEveryKind(5);
    // 60 frames are 2 s, less than poison's 1.2 s of blinks plus its 3 s pause, so the measured
    // stretch includes alerts at work. The last check confirms that, after the count has been
    // read.
    for (int frame = 0; frame < 60; ++frame) advance();
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_FALSE(Alert<PoisonAlertController>().AlertsInProcess().empty()) << "still running";
}

}  // namespace
}  // namespace BattleTests
