#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/Merge.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace Platform {
namespace {

// Subscribes and writes values as text and completion as "C", errors as "E".
template <class T>
Disposable Record(const Observable<T>& observable, std::vector<std::string>& events) {
    return observable.Subscribe(Observer<T>(
        [&events](const auto&... v) { events.push_back((std::to_string(v) + ... + "")); },
        [&events](std::exception_ptr) { events.push_back("E"); },
        [&events] { events.push_back("C"); }));
}

struct OperatorCase {
    const char* name;
    std::function<Observable<int>(Observable<int>)> apply;
    std::vector<std::string> expected;
};

class OperatorTable : public testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorTable, OverOneSequence) {
    const OperatorCase& c = GetParam();
    Subject<int> subject;
    std::vector<std::string> events;
    Disposable subscription = Record(c.apply(subject.AsObservable()), events);
    for (int v : {1, 2, 2, 3, 1}) subject.OnNext(v);
    subject.OnCompleted();
    EXPECT_EQ(events, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OperatorTable,
    testing::Values(
        OperatorCase{"Where",
                     [](Observable<int> o) { return o.Where([](int v) { return v % 2; }); },
                     {"1", "3", "1", "C"}},
        OperatorCase{"Select",
                     [](Observable<int> o) { return o.Select([](int v) { return v * 10; }); },
                     {"10", "20", "20", "30", "10", "C"}},
        OperatorCase{"Skip", [](Observable<int> o) { return o.Skip(2); }, {"2", "3", "1", "C"}},
        OperatorCase{"Take", [](Observable<int> o) { return o.Take(2); }, {"1", "2", "C"}},
        OperatorCase{"TakeNone", [](Observable<int> o) { return o.Take(0); }, {"C"}},
        OperatorCase{"First", [](Observable<int> o) { return o.First(); }, {"1", "C"}},
        OperatorCase{"DistinctUntilChanged",
                     [](Observable<int> o) { return o.DistinctUntilChanged(); },
                     {"1", "2", "3", "1", "C"}},
        OperatorCase{
            "Chain",
            [](Observable<int> o) {
                return o.Skip(1).Where([](int v) { return v > 1; }).DistinctUntilChanged().Take(2);
            },
            {"2", "3", "C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OperatorsTest, DisposingAChainOrTakingEnoughEndsTheUpstreamSubscription) {
    Subject<int> subject;
    Disposable chain =
        subject.AsObservable().Where([](int) { return true; }).Skip(1).Subscribe([](int) {});
    EXPECT_TRUE(subject.HasObservers());
    chain.Dispose();
    EXPECT_FALSE(subject.HasObservers());

    Disposable taken = subject.AsObservable().Take(1).Subscribe([](int) {});
    subject.OnNext(1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(OperatorsTest, FirstOfAPropertyTakesTheCurrentValueDuringSubscribe) {
    ReactiveProperty<int> property(7);
    std::vector<std::string> events;
    Disposable subscription = Record(property.AsObservable().First(), events);
    property.SetValue(8);
    EXPECT_EQ(events, (std::vector<std::string>{"7", "C"}));
    EXPECT_FALSE(property.HasObservers());
}

TEST(OperatorsTest, VoidStreamsFilterAndSelect) {
    Subject<void> clicks;
    bool enabled = false;
    int selected = 0;
    std::vector<std::string> events;
    Disposable subscription = Record(
        clicks.AsObservable().Where([&] { return enabled; }).Select([&] { return ++selected; }),
        events);
    clicks.OnNext();
    enabled = true;
    clicks.OnNext();
    clicks.OnNext();
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2"}));
}

TEST(MergeTest, InterleavesAndCompletesWhenEverySourceHas) {
    Subject<int> a;
    Subject<int> b;
    std::vector<std::string> events;
    Disposable subscription = Record(Merge(a.AsObservable(), b), events);
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(events, (std::vector<std::string>{"1", "2", "3", "C"}));
}

TEST(MergeTest, AnErrorEndsTheOtherSources) {
    Subject<int> a;
    Subject<int> b;
    std::vector<std::string> events;
    Disposable subscription =
        Record(Merge(std::vector{a.AsObservable(), b.AsObservable()}), events);
    a.OnError(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_FALSE(b.HasObservers());
    b.OnNext(1);
    EXPECT_EQ(events, std::vector<std::string>{"E"});
}

TEST(MergeTest, StreamsOfDifferentTypesMergeWithoutValues) {
    Subject<float> drags;
    Subject<void> presses;
    int calls = 0;
    Disposable subscription =
        Merge(drags.AsObservable().AsVoid(), presses.AsObservable()).Subscribe([&] { ++calls; });
    drags.OnNext(1.5f);
    presses.OnNext();
    EXPECT_EQ(calls, 2);
    subscription.Dispose();
    EXPECT_FALSE(drags.HasObservers());
    EXPECT_FALSE(presses.HasObservers());
}

}  // namespace
}  // namespace Platform
