#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/skeleton/AnimationState.h"
#include "tests/platform/skeleton/SkeletonFixture.h"

namespace Platform {
namespace {

using Strings = std::vector<std::string>;

// Drives a state by hand in quarter seconds and writes down what its entries report.
class AnimationStateTest : public ::testing::Test {
protected:
    void Watch(const TrackEntryPtr& entry, const std::string& label) {
        ASSERT_TRUE(entry);
        entry->OnEvent()
            .Subscribe([this, label](const AnimationEvent& event) {
                happened_.push_back(label + ":" + event.Name() + "@" + Time() + "#" +
                                    std::to_string(event.intValue));
            })
            .AddTo(subscriptions_);
        entry->OnComplete()
            .Subscribe([this, label](const TrackEntryPtr&) {
                happened_.push_back(label + ":complete@" + Time());
            })
            .AddTo(subscriptions_);
        entry->OnDispose()
            .Subscribe([this, label](const TrackEntryPtr&) {
                happened_.push_back(label + ":dispose@" + Time());
            })
            .AddTo(subscriptions_);
    }
    void Step(int count = 1, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) {
            clock_ += seconds;
            state_.Update(seconds);
        }
    }
    std::string Time() const {
        std::string text = std::to_string(clock_);
        return text.substr(0, text.find('.') + 3);
    }
    Strings Take() { return std::exchange(happened_, {}); }

    std::shared_ptr<const SkeletonData> data_ = SkeletonTest::ArmSkeleton();
    AnimationState state_{data_};
    Skeleton skeleton_{data_};
    CompositeDisposable subscriptions_;
    Strings happened_;
    float clock_ = 0.0f;
};

TEST_F(AnimationStateTest, EventsAndCompletionFireWhenThePlayheadPassesThem) {
    TrackEntryPtr attack = state_.SetAnimation(0, "attack", false);
    Watch(attack, "attack");
    EXPECT_FLOAT_EQ(attack->Duration(), 1.0f);
    Step();
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_EQ(Take(), (Strings{"attack:hit@0.50#7"}));
    Step();
    EXPECT_FALSE(attack->IsComplete());
    Step();
    EXPECT_EQ(Take(), (Strings{"attack:complete@1.00"}));
    EXPECT_TRUE(attack->IsComplete());
    Step(4);
    EXPECT_TRUE(Take().empty()) << "a finished entry holds its last pose and fires nothing more";
    EXPECT_EQ(state_.GetCurrent(0), attack);
    EXPECT_FLOAT_EQ(attack->AnimationTime(), 1.0f);

    // Double speed halves the time to the end; one long frame fires event then completion.
    state_.SetTimeScale(2.0f);
    Watch(state_.SetAnimation(0, "attack", false), "fast");
    Step();
    EXPECT_EQ(Take(), (Strings{"attack:dispose@2.25", "fast:hit@2.25#7"}))
        << "the replaced entry goes first";
    Step();
    EXPECT_EQ(Take(), (Strings{"fast:complete@2.50"}));
}

TEST_F(AnimationStateTest, LoopsFireEveryCycleAndSeeksSkipEvents) {
    TrackEntryPtr walk = state_.SetAnimation(0, "walk", true);
    Watch(walk, "walk");
    state_.Update(0.0f);
    EXPECT_EQ(Take(), (Strings{"walk:step@0.00#0"})) << "an event keyed at 0 fires once, at start";
    Step(6);
    EXPECT_EQ(Take(), (Strings{"walk:step@0.50#2", "walk:complete@1.00", "walk:step@1.00#0",
                               "walk:step@1.50#2"}));
    EXPECT_FLOAT_EQ(walk->AnimationTime(), 0.5f);

    // A frame of three seconds walks every cycle it covers.
    Step(1, 3.0f);
    EXPECT_EQ(Take(), (Strings{"walk:complete@4.50", "walk:step@4.50#0", "walk:step@4.50#2",
                               "walk:complete@4.50", "walk:step@4.50#0", "walk:step@4.50#2",
                               "walk:complete@4.50", "walk:step@4.50#0", "walk:step@4.50#2"}));

    // A seek (the board's shared idle phase) fires nothing for the skipped span.
    TrackEntryPtr synced = state_.SetAnimation(0, "walk", true);
    synced->SetTrackTime(0.75f);
    Watch(synced, "synced");
    Step();
    EXPECT_EQ(Take(), (Strings{"walk:dispose@4.75", "synced:complete@4.75", "synced:step@4.75#0"}));
}

TEST_F(AnimationStateTest, ReplacingDisposesTheOldEntryOnTheNextUpdate) {
    // The creature's chew: a replaced "eat" must not undo what replaced it.
    TrackEntryPtr chew;
    int idles = 0;
    const auto startChew = [&] {
        chew = state_.SetAnimation(0, "eat", false);
        chew->OnDispose()
            .Subscribe([&, entry = chew.get()](const TrackEntryPtr&) {
                if (chew.get() != entry) return;
                chew.reset();
                if (state_.GetCurrent(0)->AnimationName() == "eat") {
                    ++idles;
                    state_.SetAnimation(0, "walk", true);
                }
            })
            .AddTo(subscriptions_);
    };
    startChew();
    TrackEntryPtr first = chew;
    Step();
    startChew();  // a second feeding while the first chew runs
    EXPECT_FALSE(first->IsDisposed()) << "disposal waits for the next update";
    Step();
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(idles, 0) << "the second chew is still the current one";
    EXPECT_EQ(state_.GetCurrent(0), chew);

    // Completion keeps the entry; replacing it after completion disposes it.
    Step(2);
    EXPECT_TRUE(chew->IsComplete());
    TrackEntryPtr done = chew;
    state_.SetAnimation(0, "attack", false);
    Step();
    EXPECT_TRUE(done->IsDisposed());
    EXPECT_EQ(idles, 0) << "the current animation is no longer eat";

    // Clearing a track disposes at once; a handler may start the next animation itself.
    TrackEntryPtr attack = state_.GetCurrent(0);
    Watch(attack, "attack");
    attack->OnComplete()
        .Subscribe([this](const TrackEntryPtr&) { state_.SetAnimation(0, "walk", true); })
        .AddTo(subscriptions_);
    Step(4);
    EXPECT_EQ(Take(),
              (Strings{"attack:hit@1.50#7", "attack:complete@2.00", "attack:dispose@2.25"}));
    EXPECT_EQ(state_.GetCurrent(0)->AnimationName(), "walk");
    TrackEntryPtr walk = state_.GetCurrent(0);
    Watch(walk, "walk");
    state_.ClearTrack(0);
    EXPECT_EQ(Take(), (Strings{"walk:dispose@2.25"}));
    EXPECT_EQ(state_.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, EmptyAnimationMixesBackToTheSetupPose) {
    TrackEntryPtr turn = state_.SetAnimation(0, "turn", true);
    Watch(turn, "turn");
    state_.Update(0.0f);
    state_.Apply(skeleton_);
    Bone& arm = *skeleton_.FindBone("arm");
    EXPECT_FLOAT_EQ(arm.pose.rotation, 90.0f);
    EXPECT_EQ(skeleton_.FindSlot("hand")->Attachment()->name, "open");

    TrackEntryPtr empty = state_.SetEmptyAnimation(0, 1.0f);
    Watch(empty, "empty");
    Take();
    Step(2);
    state_.Apply(skeleton_);
    EXPECT_NEAR(arm.pose.rotation, 45.0f, 1e-3f) << "halfway through the mix";
    EXPECT_EQ(skeleton_.FindSlot("hand")->Attachment()->name, "open")
        << "attachments switch only when the mix ends";
    EXPECT_EQ(Take(), (Strings{"empty:complete@0.25"})) << "the empty animation has no length";
    Step(2);
    EXPECT_TRUE(Take().empty());
    Step();
    EXPECT_EQ(Take(), (Strings{"turn:dispose@1.25"})) << "the mixed-out entry goes after the mix";
    state_.Apply(skeleton_);
    EXPECT_FLOAT_EQ(arm.pose.rotation, 0.0f);
    EXPECT_EQ(skeleton_.FindSlot("hand")->Attachment()->name, "fist");

    // A default mix blends animations the same way.
    state_.SetDefaultMix(0.5f);
    state_.SetAnimation(0, "turn", false);
    state_.SetAnimation(0, "attack", false);
    Step();
    state_.Apply(skeleton_);
    EXPECT_NEAR(arm.pose.rotation, 45.0f, 1e-3f);
}

TEST_F(AnimationStateTest, MissingAnimationsAndTracksAreLoggedAndPlayNothing) {
    LogCapture log;
    EXPECT_EQ(state_.SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[AnimationState] Not found animation: dance"));
    EXPECT_EQ(state_.SetAnimation(-1, "walk", true), nullptr);
    EXPECT_EQ(state_.SetAnimation(AnimationState::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(state_.GetCurrent(99), nullptr);
    state_.Update(1.0f);
    state_.Apply(skeleton_);
    EXPECT_FLOAT_EQ(skeleton_.FindBone("arm")->pose.x, 10.0f);
}

}  // namespace
}  // namespace Platform
