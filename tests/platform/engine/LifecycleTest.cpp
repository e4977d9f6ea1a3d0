#include <gtest/gtest.h>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/engine/TreeFixtures.h"

namespace TreeTests {
namespace {

using Platform::Node;
using Strings = std::vector<std::string>;

// Has only the late and fixed steps to do: the engine's empty Update is its own.
class LateOnly : public Platform::Component {
    BUNKER_TYPE("Tests", LateOnly, "Tests")

public:
    std::shared_ptr<EventLog> log;

protected:
    void LateUpdate(const Platform::FrameTime&) override { log->Add("late:LateUpdate"); }
    void FixedUpdate(double) override { log->Add("late:FixedUpdate"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // A node outside the scene with recorders named by labels; placed by the test.
    std::shared_ptr<Node> MakeNode(const std::string& name,
                                   std::initializer_list<const char*> labels) {
        std::shared_ptr<Node> node = Node::Create(name);
        for (const char* label : labels) {
            Recorder& recorder = node->AddComponent<Recorder>();
            recorder.label = label;
            recorder.SetLog(log_);
        }
        return node;
    }
    void Tick() { scenes_.Tick(Frame(++frame_)); }
    Strings Take() {
        Strings events = log_->events;
        log_->Clear();
        return events;
    }

    std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Test");
    std::uint64_t frame_ = 0;
};

TEST_F(LifecycleTest, CallsComeInTheEngineOrder) {
    std::shared_ptr<Node> node = MakeNode("Node", {"a", "b"});
    EXPECT_TRUE(Take().empty()) << "a node outside any scene never wakes";

    node->MoveToScene(scene_);
    EXPECT_EQ(Take(), (Strings{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));

    Tick();
    EXPECT_EQ(Take(), (Strings{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate",
                               "b:LateUpdate"}));
    Tick();
    EXPECT_EQ(Take(), (Strings{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));

    node->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"a:OnDisable", "b:OnDisable"}));
    Tick();
    EXPECT_TRUE(Take().empty()) << "an inactive node gets no update";

    node->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"a:OnEnable", "b:OnEnable"})) << "Awake runs once only";

    Platform::Destroy(*node);
    EXPECT_EQ(Take(), (Strings{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
    EXPECT_TRUE(node->IsDestroyed());
    EXPECT_EQ(scene_.RootCount(), 0u);
    Tick();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DeactivatingAParentStopsItsChildren) {
    std::shared_ptr<Node> parent = MakeNode("Parent", {"p"});
    std::shared_ptr<Node> child = MakeNode("Child", {"c"});
    child->SetParent(parent.get(), false);
    parent->MoveToScene(scene_);
    Tick();
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"p:OnDisable", "c:OnDisable"}));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Tick();
    EXPECT_TRUE(Take().empty());

    // A child switched off on its own stays off when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"p:OnEnable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"c:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotRun) {
    std::shared_ptr<Node> node = MakeNode("Node", {"a"});
    Recorder& recorder = *node->GetComponent<Recorder>();
    recorder.SetEnabled(false);
    node->MoveToScene(scene_);
    EXPECT_EQ(Take(), (Strings{"a:Awake"}));
    Tick();
    EXPECT_TRUE(Take().empty());

    recorder.SetEnabled(true);
    EXPECT_EQ(Take(), (Strings{"a:OnEnable"}));
    Tick();
    EXPECT_EQ(Take(), (Strings{"a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, StartWaitsForTheNextTickAfterEnabling) {
    std::shared_ptr<Node> node = MakeNode("Node", {"a"});
    node->MoveToScene(scene_);
    Tick();
    Take();

    // Added during an update: woken at once, started and updated from the next tick on.
    node->GetComponent<Recorder>()->onUpdate = [this](Recorder& self) {
        if (self.GetNode().ComponentCount() > 2) return;
        Recorder& late = self.GetNode().AddComponent<Recorder>();
        late.label = "late";
        late.SetLog(log_);
    };
    Tick();
    EXPECT_EQ(Take(), (Strings{"a:Update", "a:LateUpdate"}))
        << "a component created before SetLog reports nothing until it has its log";
    Tick();
    EXPECT_EQ(Take(), (Strings{"late:Start", "a:Update", "late:Update", "a:LateUpdate",
                               "late:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingDuringUpdateSkipsTheDestroyed) {
    std::shared_ptr<Node> first = MakeNode("First", {"a"});
    std::shared_ptr<Node> second = MakeNode("Second", {"b"});
    first->MoveToScene(scene_);
    second->MoveToScene(scene_);
    Tick();
    Take();

    Platform::NodeRef secondRef(*second);
    Platform::ComponentRef<Recorder> firstRef(first->GetComponent<Recorder>());
    Node* sibling = second.get();
    first->GetComponent<Recorder>()->onUpdate = [sibling](Recorder& self) {
        Platform::Destroy(*sibling);
        Platform::Destroy(self.GetNode());  // its own node, from inside its own Update
    };
    second.reset();
    first.reset();  // the scene holds the only owner now

    Tick();
    EXPECT_EQ(Take(),
              (Strings{"a:Update", "b:OnDisable", "b:OnDestroy", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(secondRef) << "a destroyed node reads as null";
    EXPECT_FALSE(firstRef) << "a component of a destroyed node reads as null";
    EXPECT_EQ(scene_.RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentOrANeverWokenNode) {
    std::shared_ptr<Node> node = MakeNode("Node", {"a", "b"});
    node->MoveToScene(scene_);
    Take();
    Platform::Destroy(*node->GetComponent<Recorder>());
    EXPECT_EQ(Take(), (Strings{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(node->GetComponent<Recorder>()->label, "b");

    Platform::LogCapture capture;
    Platform::Destroy(node->GetTransform());
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "transform"));
    EXPECT_FALSE(node->GetTransform().IsDestroyed());

    // Never active: nothing woke, so nothing is told of the end.
    std::shared_ptr<Node> dormant = MakeNode("Dormant", {"d"});
    dormant->SetActive(false);
    dormant->MoveToScene(scene_);
    Platform::Destroy(*dormant);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, SwitchingOffInsideAwakeIsHonoured) {
    std::shared_ptr<Node> node = Node::Create("Node");
    Recorder& recorder = node->AddComponent<Recorder>();
    recorder.SetLog(log_);
    recorder.onAwake = [](Recorder& self) { self.GetNode().SetActive(false); };
    node->MoveToScene(scene_);
    EXPECT_EQ(Take(), (Strings{"r:Awake"}));
    EXPECT_FALSE(node->ActiveInHierarchy());
}

TEST_F(LifecycleTest, PhasesAClassLeavesEmptyStayEmptyAndTheOthersKeepTheirOrder) {
    std::shared_ptr<Node> node = MakeNode("Node", {"a"});
    node->AddComponent<LateOnly>().log = log_;
    node->MoveToScene(scene_);
    Take();
    Tick();
    EXPECT_EQ(Take(), (Strings{"a:Start", "a:Update", "a:LateUpdate", "late:LateUpdate"}));
    for (int tick = 0; tick < 3; ++tick) {
        scenes_.FixedTick(1.0 / 60.0);
        Tick();
        EXPECT_EQ(Take(),
                  (Strings{"late:FixedUpdate", "a:Update", "a:LateUpdate", "late:LateUpdate"}))
            << "tick " << tick;
    }

    // One added later among them is called in its place, and starts once.
    Recorder& b = node->AddComponent<Recorder>();
    b.label = "b";
    b.SetLog(log_);
    Take();
    Tick();
    Tick();
    EXPECT_EQ(Take(), (Strings{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "late:LateUpdate",
                               "b:LateUpdate", "a:Update", "b:Update", "a:LateUpdate",
                               "late:LateUpdate", "b:LateUpdate"}));
}

}  // namespace
}  // namespace TreeTests
