#include <gtest/gtest.h>

#include <utility>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/DisposableSlot.h"

namespace Platform {
namespace {

TEST(DisposableTest, DisposesOnceWhetherDisposedMovedOrDestroyed) {
    int count = 0;
    {
        Disposable a([&] { ++count; });
        Disposable b = std::move(a);
        a.Dispose();
        EXPECT_EQ(count, 0);
        b.Dispose();
        b.Dispose();
        EXPECT_EQ(count, 1);
        Disposable c([&] { ++count; });
        c = Disposable([&] { count += 10; });
        EXPECT_EQ(count, 2);
    }
    EXPECT_EQ(count, 12);
}

TEST(CompositeDisposableTest, ClearEndsAllAndStaysUsable) {
    int count = 0;
    CompositeDisposable held;
    Disposable([&] { ++count; }).AddTo(held);
    held.Add(Disposable([&] { ++count; }));
    EXPECT_EQ(held.Count(), 2u);
    held.Clear();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(held.Count(), 0u);
    held.Add(Disposable([&] { ++count; }));
    EXPECT_EQ(held.Count(), 1u);
    EXPECT_EQ(count, 2);
    held.Clear();
    EXPECT_EQ(count, 3);
}

TEST(CompositeDisposableTest, AddAfterDisposeDisposesAtOnce) {
    int count = 0;
    {
        CompositeDisposable held;
        held.Add(Disposable([&] { ++count; }));
        held.Dispose();
        EXPECT_EQ(count, 1);
        held.Add(Disposable([&] { ++count; }));
        EXPECT_EQ(count, 2);
        EXPECT_EQ(held.Count(), 0u);
    }
    EXPECT_EQ(count, 2);
}

TEST(CompositeDisposableTest, ItemAddedWhileClearingIsEndedToo) {
    int count = 0;
    CompositeDisposable held;
    held.Add(Disposable([&] { held.Add(Disposable([&] { ++count; })); }));
    held.Clear();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(held.Count(), 0u);
}

TEST(DisposableSlotTest, SetAfterDisposeDisposesAtOnce) {
    int count = 0;
    DisposableSlot slot;
    slot.Set(Disposable([&] { ++count; }));
    slot.Set(Disposable([&] { count += 10; }));
    EXPECT_EQ(count, 1);
    slot.Dispose();
    EXPECT_EQ(count, 11);
    slot.Set(Disposable([&] { count += 100; }));
    EXPECT_EQ(count, 111);
}

}  // namespace
}  // namespace Platform
