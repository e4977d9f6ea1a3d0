#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"

namespace Platform {
namespace {

TEST(SubjectTest, DeliversInSubscriptionOrderUntilDisposed) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Disposable a = subject.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Disposable b = subject.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    Disposable c =
        subject.AsObservable().Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    subject.OnNext(1);
    b.Dispose();
    b.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_TRUE(subject.HasObservers());
    a.Dispose();
    c.Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

// Which subscriber disposes which, during the first delivery.
struct DisposeCase {
    const char* name;
    int disposer;
    int disposed;
    std::vector<std::string> expected;
};

class SubjectDisposeDuringDelivery : public testing::TestWithParam<DisposeCase> {};

TEST_P(SubjectDisposeDuringDelivery, DisposedSubscriberIsNotCalledAfterwards) {
    const DisposeCase& c = GetParam();
    Subject<int> subject;
    std::vector<std::string> calls;
    std::vector<Disposable> handles(3);
    for (int i = 0; i < 3; ++i) {
        handles[i] = subject.Subscribe([&, i](int v) {
            calls.push_back(std::to_string(i) + ":" + std::to_string(v));
            if (i == c.disposer && v == 1) handles[c.disposed].Dispose();
        });
    }
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubjectDisposeDuringDelivery,
    testing::Values(DisposeCase{"itself", 1, 1, {"0:1", "1:1", "2:1", "0:2", "2:2"}},
                    DisposeCase{"an earlier one", 2, 0, {"0:1", "1:1", "2:1", "1:2", "2:2"}},
                    DisposeCase{"a later one", 0, 2, {"0:1", "1:1", "0:2", "1:2"}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(SubjectTest, SubscriberAddedDuringDeliveryWaitsForTheNextValue) {
    Subject<int> subject;
    std::vector<int> late;
    Disposable added;
    Disposable first = subject.Subscribe([&](int) {
        if (added.IsEmpty()) added = subject.Subscribe([&](int v) { late.push_back(v); });
    });
    // Enough subscribers that adding one reallocates the list mid-delivery.
    std::vector<Disposable> others;
    for (int i = 0; i < 8; ++i) others.push_back(subject.Subscribe([](int) {}));
    subject.OnNext(1);
    EXPECT_TRUE(late.empty());
    subject.OnNext(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST(SubjectTest, CompletionAndErrorsEndDeliveryAndReachLateSubscribers) {
    for (bool fail : {false, true}) {
        Subject<int> subject;
        std::vector<int> values;
        int completed = 0;
        std::string error;
        auto onError = [&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                error += ex.what();
            }
        };
        Disposable early =
            subject.Subscribe([&](int v) { values.push_back(v); }, onError, [&] { ++completed; });
        subject.OnNext(1);
        if (fail) {
            subject.OnError(std::make_exception_ptr(std::runtime_error("boom")));
        } else {
            subject.OnCompleted();
        }
        subject.OnNext(2);
        subject.OnCompleted();
        Disposable late =
            subject.Subscribe([&](int v) { values.push_back(v); }, onError, [&] { ++completed; });
        EXPECT_EQ(values, std::vector<int>{1});
        EXPECT_EQ(completed, fail ? 0 : 2);
        EXPECT_EQ(error, fail ? "boomboom" : "");
        EXPECT_FALSE(subject.HasObservers());
    }
}

TEST(SubjectTest, UnhandledErrorIsLogged) {
    LogCapture capture;
    Subject<void> subject;
    Disposable subscription = subject.Subscribe([] {});
    subject.OnError(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "[Reactive] Unhandled error in a subscription: lost"));
}

TEST(SubjectTest, DestroyedSubjectEndsSubscriptionsAndOutlivingHandlesAreHarmless) {
    auto subject = std::make_unique<Subject<int>>();
    Observable<int> observable = subject->AsObservable();
    int calls = 0;
    Disposable handle = observable.Subscribe([&](int) { ++calls; });
    subject.reset();
    handle.Dispose();
    Disposable afterwards = observable.Subscribe([&](int) { ++calls; });
    EXPECT_TRUE(afterwards.IsEmpty());
    EXPECT_EQ(calls, 0);
}

TEST(SubjectTest, SubjectDestroyedByItsOwnSubscriberFinishesSafely) {
    auto subject = std::make_unique<Subject<void>>();
    std::vector<int> calls;
    Disposable a = subject->Subscribe([&] {
        calls.push_back(0);
        subject.reset();
    });
    Disposable b = subject->Subscribe([&] { calls.push_back(1); });
    subject->OnNext();
    EXPECT_EQ(calls, std::vector<int>{0});
    a.Dispose();
    b.Dispose();
}

TEST(SubjectTest, ReentrantPublishReachesEveryone) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Disposable a = subject.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        if (v == 1) subject.OnNext(2);
    });
    Disposable b = subject.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(SubjectTest, DisposedSubjectDeliversNothing) {
    Subject<int> subject;
    int calls = 0;
    CompositeDisposable held;
    subject.Subscribe([&](int) { ++calls; }).AddTo(held);
    subject.Dispose();
    subject.OnNext(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace Platform
