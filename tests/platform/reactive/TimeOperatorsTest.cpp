#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/MainLoop.h"
#include "platform/reactive/Merge.h"
#include "platform/reactive/Subject.h"

namespace Platform {
namespace {

class TimeOperatorsTest : public testing::Test {
protected:
    MainLoop loop_{1};
    MainLoop::Scope scope_{loop_};
};

TEST_F(TimeOperatorsTest, DelayHoldsEveryValueForTheSameTimeInOrder) {
    Subject<int> subject;
    std::vector<int> seen;
    bool completed = false;
    Disposable subscription = subject.AsObservable().Delay(1.0).Subscribe(
        [&](int v) { seen.push_back(v); }, nullptr, [&] { completed = true; });
    subject.OnNext(1);
    loop_.RunFrame(0.5);
    subject.OnNext(2);
    subject.OnCompleted();
    loop_.RunFrame(0.4);
    EXPECT_TRUE(seen.empty());
    loop_.RunFrame(0.1);
    EXPECT_EQ(seen, std::vector<int>{1});
    loop_.RunFrame(0.5);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(completed);
}

TEST_F(TimeOperatorsTest, DelayFollowsTheClockItWasGiven) {
    loop_.SetTimeScale(0.5);
    Subject<void> subject;
    int scaled = 0;
    int unscaled = 0;
    Disposable a = subject.AsObservable().Delay(1.0).Subscribe([&] { ++scaled; });
    Disposable b =
        subject.AsObservable().Delay(1.0, TimeKind::Unscaled).Subscribe([&] { ++unscaled; });
    subject.OnNext();
    loop_.RunFrame(1.0);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    loop_.RunFrame(1.0);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimeOperatorsTest, DisposedDelayDropsPendingValues) {
    Subject<int> subject;
    int calls = 0;
    Disposable subscription = subject.AsObservable().Delay(0.1).Subscribe([&](int) { ++calls; });
    subject.OnNext(1);
    std::size_t pending = loop_.PendingCount();
    subscription.Dispose();
    EXPECT_LT(loop_.PendingCount(), pending);
    loop_.RunFrame(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(TimeOperatorsTest, ThrottleFrameLetsABurstThroughOnceAFrameAfterItsLastEvent) {
    Subject<int> a;
    Subject<void> b;
    std::vector<int> seen;
    int bursts = 0;
    Disposable last = a.AsObservable().ThrottleFrame().Subscribe([&](int v) { seen.push_back(v); });
    Disposable merged =
        Merge(a.AsObservable().AsVoid(), b.AsObservable()).ThrottleFrame().Subscribe([&] {
            ++bursts;
        });
    a.OnNext(1);
    b.OnNext();
    a.OnNext(2);
    loop_.RunFrame(0.016);
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(bursts, 1);
    loop_.RunFrame(0.016);
    EXPECT_EQ(bursts, 1);
    // Events in consecutive frames keep the burst open until a frame passes without one.
    a.OnNext(3);
    loop_.RunFrame(0.016);
    EXPECT_EQ(bursts, 2);
    a.OnNext(4);
    loop_.PollEachFrame([] { return true; }, [&] { a.OnNext(5); });
    loop_.RunFrame(0.016);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
    loop_.RunFrame(0.016);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5}));
}

}  // namespace
}  // namespace Platform
