#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/random/ScriptedRandomGenerator.h"
#include "common/reactive/CancellationTokenHandler.h"
#include "common/reactive/ObservableSceneEvent.h"
#include "common/reactive/ReactiveExtensions.h"
#include "common/reactive/SafeTask.h"
#include "common/reactive/Subject.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/support/LoopFixture.h"

using namespace ZazeZode::Common;
using namespace ZazeZode::Common::Utils;
using TestSupport::LoopTest;

TEST(CommonSubject, DeliversInSubscriptionOrderUntilDisposed) {
    Subject subject;
    std::string calls;
    Platform::CompositeDisposable held;
    subject.Subscribe([&] { calls += "a"; }).AddTo(held);
    subject.Subscribe(Platform::Observer<void>([&] { calls += "d"; })).AddTo(held);
    struct Recorder : IObserver {
        std::string* calls;
        void OnNext() override { *calls += "o"; }
        void OnError(std::exception_ptr) override {}
        void OnCompleted() override {}
    };
    auto recorder = std::make_shared<Recorder>();
    recorder->calls = &calls;
    subject.Subscribe(recorder).AddTo(held);

    subject.OnNext();
    EXPECT_EQ(calls, "ado");

    // Dispose ends the own-made subscriptions and then the inner subject, so nothing,
    // direct observers included, hears from it afterwards.
    calls.clear();
    subject.Dispose();
    subject.OnNext();
    EXPECT_EQ(calls, "");
}

TEST(CommonSubject, DroppingTheHandleEndsTheSubscription) {
    Subject subject;
    int calls = 0;
    {
        Platform::Disposable handle = subject.Subscribe([&] { ++calls; });
        subject.OnNext();
    }
    subject.OnNext();
    EXPECT_EQ(calls, 1);
}

TEST(ReactiveExtensions, SilentSubscribeSkipsTheReplayedValue) {
    Platform::ReactiveProperty<int> property(5);
    std::vector<int> seen;
    int plainCalls = 0;
    Platform::Disposable withValue =
        ReactiveExtensions::SilentSubscribe(property, [&](const int& v) { seen.push_back(v); });
    Platform::Disposable without =
        ReactiveExtensions::SilentSubscribe(property, [&] { ++plainCalls; });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(plainCalls, 0);
    property.SetValue(6);
    EXPECT_EQ(seen, std::vector<int>{6});
    EXPECT_EQ(plainCalls, 1);
}

TEST(ReactiveExtensions, SubscribeIgnoringTheValue) {
    Platform::Subject<int> subject;
    int calls = 0;
    Platform::Disposable handle = ReactiveExtensions::Subscribe(subject, [&] { ++calls; });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(calls, 2);
}

class RandomDelayTest : public LoopTest {};

TEST_F(RandomDelayTest, DrawsOnceAndDelaysEveryValueBySameSpan) {
    // Drawn 0.5 of the way from 1 to 2 seconds: 1.5 s, at 0.25 s a frame = 6 frames.
    ScriptedRandomGenerator random({0.5});
    Platform::Subject<int> subject;
    auto delayed = ReactiveExtensions::RandomDelay(subject, 1.0f, 2.0f, &random);
    EXPECT_EQ(random.Remaining(), 0u);
    std::vector<int> seen;
    Platform::Disposable handle = delayed.Subscribe([&](const int& v) { seen.push_back(v); });
    subject.OnNext(1);
    Frames(5);
    EXPECT_TRUE(seen.empty());
    subject.OnNext(2);
    Frame();
    EXPECT_EQ(seen, std::vector<int>{1});
    Frames(6);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ObservableSceneEvent, EmitsEachLoadWithItsModeWhileSubscribed) {
    Platform::SceneManager scenes;
    for (const char* name : {"Start", "Game", "Battle"}) {
        std::shared_ptr<Platform::Node> holder = Platform::Node::Create(name);
        Platform::Node::Create(std::string(name) + "Root")->SetParent(holder.get(), false);
        scenes.AddBuildScene({name, Platform::Prefab::FromNode(*holder, name)});
    }
    std::vector<std::string> seen;
    Platform::Disposable subscription =
        ObservableSceneEvent::SceneLoadedAsObservable(scenes).Subscribe(
            [&](const ObservableSceneEvent::SceneLoaded& loaded) {
                // The scene is whole when the notice comes.
                seen.push_back(loaded.Scene->Name() + "/" + loaded.Scene->Root(0).Name() +
                               (loaded.Mode == Platform::LoadSceneMode::Additive ? " +" : ""));
            });
    scenes.LoadScene(0);
    scenes.LoadScene(2, Platform::LoadSceneMode::Additive);
    scenes.LoadScene(7);  // not in the build list: no load, no notice
    subscription.Dispose();
    scenes.LoadScene(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Start/StartRoot", "Battle/BattleRoot +"}));
}

TEST(CancellationTokenHandler, CancelsOnceAndStartsFreshCycleOnNextToken) {
    CancellationTokenHandler handler;
    Platform::CancellationToken first = handler.Token();
    int cancellations = 0;
    Platform::CancellationRegistration registration = first.Register([&] { ++cancellations; });
    handler.CancelOperation();
    handler.CancelOperation();
    EXPECT_EQ(cancellations, 1);
    EXPECT_TRUE(first.IsCancellationRequested());
    Platform::CancellationToken second = handler.Token();
    EXPECT_FALSE(second.IsCancellationRequested());
    handler.CancelOperation();
    EXPECT_TRUE(second.IsCancellationRequested());
}

class SafeTaskTest : public LoopTest {};

TEST_F(SafeTaskTest, AbsentOptionalTaskCompletesAtOnce) {
    Platform::Task<> plain = SafeTask::GetAwaiter(std::nullopt);
    Platform::Task<int> typed = SafeTask::GetAwaiter<int>(std::nullopt);
    EXPECT_TRUE(plain.IsCompleted());
    ASSERT_TRUE(typed.IsCompleted());
    EXPECT_EQ(typed.Result(), 0);
}

TEST_F(SafeTaskTest, RunOnThreadPoolResumesOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workerThread;
    auto work = [&] {
        workerThread = std::this_thread::get_id();
        return 7;
    };
    Platform::Task<int> task = SafeTask::RunOnThreadPool(work);
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), 7);
    EXPECT_NE(workerThread, mainThread);
}
