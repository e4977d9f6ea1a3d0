#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/layout/HorizontalLayoutGroup.h"
#include "tests/platform/engine/LayoutTestFixture.h"
#include "tests/platform/engine/TreeFixtures.h"

namespace TreeTests {
namespace {

using Platform::Node;
using Strings = std::vector<std::string>;

// The scene manager keeps its list of running components between ticks: each change of the
// tree between two ticks has to show in the next one.
class KeptUpdateListTest : public ::testing::Test {
protected:
    Recorder& Add(Node& node, const std::string& label) {
        Recorder& recorder = node.AddComponent<Recorder>();
        recorder.label = label;
        recorder.SetLog(log_);
        return recorder;
    }
    // The labels updated by one tick, in order.
    Strings Updated() {
        log_->Clear();
        scenes_.Tick(Frame(++frame_));
        Strings updated;
        for (const std::string& event : log_->events) {
            const std::size_t colon = event.find(':');
            if (event.substr(colon + 1) == "Update") updated.push_back(event.substr(0, colon));
        }
        return updated;
    }

    std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Test");
    Node& root_ = AddRoot(scene_, "Root");
    std::uint64_t frame_ = 0;
};

TEST_F(KeptUpdateListTest, EveryChangeBetweenTicksShowsInTheNext) {
    Node& a = AddChild(root_, "A");
    Node& b = AddChild(root_, "B");
    Add(a, "a");
    Recorder& b1 = Add(b, "b1");
    Add(b, "b2");
    Updated();  // starts them
    ASSERT_EQ(Updated(), (Strings{"a", "b1", "b2"}));

    struct Step {
        const char* change;
        std::function<void()> apply;
        Strings updated;
    };
    Node* c = nullptr;
    const Step steps[] = {
        {"reordered", [&] { b.SetSiblingIndex(0); }, {"b1", "b2", "a"}},
        {"disabled", [&] { b1.SetEnabled(false); }, {"b2", "a"}},
        {"deactivated", [&] { b.SetActive(false); }, {"a"}},
        {"activated", [&] { b.SetActive(true); }, {"b2", "a"}},
        {"enabled", [&] { b1.SetEnabled(true); }, {"b1", "b2", "a"}},
        {"moved under another", [&] { b.SetParent(&a); }, {"a", "b1", "b2"}},
        {"added",
         [&] {
             c = &AddChild(root_, "C");
             Add(*c, "c");
         },
         {"a", "b1", "b2", "c"}},
        {"destroyed", [&] { Platform::Destroy(b); }, {"a", "c"}},
        {"component destroyed", [&] { Platform::Destroy(*c->GetComponent<Recorder>()); }, {"a"}},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(Updated(), step.updated) << step.change;
    }
}

TEST_F(KeptUpdateListTest, ComponentsAddedDuringAnUpdateWaitForTheNextTick) {
    Node& a = AddChild(root_, "A");
    Recorder& first = Add(a, "a");
    Updated();
    first.onUpdate = [&](Recorder&) {
        first.onUpdate = nullptr;
        Add(AddChild(root_, "B"), "b");
    };
    EXPECT_EQ(Updated(), (Strings{"a"}));
    EXPECT_EQ(Updated(), (Strings{"a", "b"})) << "b starts and runs in the next tick";
}

}  // namespace
}  // namespace TreeTests

namespace LayoutTests {
namespace {

// The layout pass skips its walk when nothing was marked since the last: a rect marked while
// its node was off still has to be laid out once the node comes on.
TEST_F(LayoutTest, MarksMadeWhileOffAreLaidOutWhenTheNodeComesOn) {
    Platform::Node& group = AddChild(*root_, {200, 50}, "Group");
    group.AddComponent<Platform::HorizontalLayoutGroup>();
    Platform::Node& first = AddChild(group);
    Platform::Node& second = AddChild(group);
    Layout();
    EXPECT_FLOAT_EQ(PlacedOf(Rect(second)).left, 100.0f);

    group.SetActive(false);
    Layout();
    Rect(group).SetSizeDelta({400, 50});
    Layout();  // the group is off: passed over, still marked
    EXPECT_FLOAT_EQ(PlacedOf(Rect(second)).left, 100.0f);
    Layout();
    group.SetActive(true);
    Layout();
    EXPECT_FLOAT_EQ(PlacedOf(Rect(second)).left, 200.0f);
    EXPECT_FLOAT_EQ(PlacedOf(Rect(first)).width, 200.0f);
}

}  // namespace
}  // namespace LayoutTests
