#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/engine/TreeFixtures.h"

namespace TreeTests {
namespace {

using Platform::Node;
using Platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) names.push_back(node.Child(i).Name());
    return names;
}

class TreeTest : public ::testing::Test {
protected:
    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Test");
    Node& root_ = AddRoot(scene_, "Root");
};

TEST_F(TreeTest, ChildrenKeepTheirOrderAndMoveBySiblingIndex) {
    Node& a = AddChild(root_, "A");
    Node& b = AddChild(root_, "B");
    Node& c = AddChild(root_, "C");
    EXPECT_EQ(ChildNames(root_), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c.SiblingIndex(), 2);

    c.SetSiblingIndex(0);
    EXPECT_EQ(ChildNames(root_), (std::vector<std::string>{"C", "A", "B"}));
    c.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(ChildNames(root_), (std::vector<std::string>{"A", "B", "C"}));
    a.SetAsLastSibling();
    EXPECT_EQ(ChildNames(root_), (std::vector<std::string>{"B", "C", "A"}));

    // A node moved to another parent goes last there; a cycle is refused.
    Platform::LogCapture capture;
    b.SetParent(&a);
    EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"B"}));
    a.SetParent(&b);
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "under itself"));
    EXPECT_EQ(a.Parent(), &root_);
    EXPECT_EQ(&b.Root(), &root_);
    EXPECT_TRUE(b.IsChildOf(root_));
    EXPECT_EQ(b.GetScene(), &scene_);
}

TEST_F(TreeTest, FindAndPathFromAreInverse) {
    Node& panel = AddChild(root_, "Panel");
    Node& button = AddChild(panel, "Button");
    EXPECT_EQ(root_.Find("Panel/Button"), &button);
    EXPECT_EQ(root_.Find("."), &root_);
    EXPECT_EQ(root_.Find(""), &root_);
    EXPECT_EQ(root_.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(button.PathFrom(root_), "Panel/Button");
    EXPECT_EQ(root_.PathFrom(root_), ".");
    EXPECT_EQ(root_.PathFrom(button), "") << "not below";
}

TEST_F(TreeTest, WorldPlacementGoesThroughTheParents) {
    Node& parent = AddChild(root_, "Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    Node& child = AddChild(parent, "Child");
    child.GetTransform().SetLocalPosition({1, 0, 3});

    ExpectNear(child.GetTransform().Position(), {10, 2, 3});
    EXPECT_NEAR(child.GetTransform().Rotation(), 90.0f, 1e-4f);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 1});

    child.GetTransform().SetPosition({10, 4, 3});
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0, 3});

    // Re-parenting keeps the world placement unless told otherwise.
    child.SetParent(&root_);
    ExpectNear(child.GetTransform().Position(), {10, 4, 3});
    ExpectNear(child.GetTransform().LocalScale(), {2, 2, 1});
    EXPECT_NEAR(child.GetTransform().LocalRotation(), 90.0f, 1e-4f);
    child.SetParent(&parent, false);
    ExpectNear(child.GetTransform().LocalPosition(), {10, 4, 3});
}

// Only a placement that changes stamps the node (what is below it is then placed again): a
// value set again, as a follower sets its bone's place every frame, leaves the stamp as it was.
TEST_F(TreeTest, OnlyAChangedPlacementStampsItsNode) {
    Node& node = AddChild(root_, "Node");
    Platform::Transform& transform = node.GetTransform();
    transform.SetLocalPosition({1, 2, 3});
    transform.SetLocalRotation(30);
    transform.SetLocalScale({2, 2, 1});
    struct Case {
        const char* what;
        void (*set)(Platform::Transform&);
        bool changes;
    };
    const Case cases[] = {
        {"same position",
         [](Platform::Transform& t) {
             t.SetLocalPosition({1, 2, 3});
         },
         false},
        {"same rotation", [](Platform::Transform& t) { t.SetLocalRotation(30); }, false},
        {"same scale",
         [](Platform::Transform& t) {
             t.SetLocalScale({2, 2, 1});
         },
         false},
        {"same world position", [](Platform::Transform& t) { t.SetPosition(t.Position()); }, false},
        {"new position",
         [](Platform::Transform& t) {
             t.SetLocalPosition({1, 2, 4});
         },
         true},
        {"new rotation", [](Platform::Transform& t) { t.SetLocalRotation(31); }, true},
        {"new scale",
         [](Platform::Transform& t) {
             t.SetLocalScale({2, 3, 1});
         },
         true},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = node.PlacementStamp();
        c.set(transform);
        EXPECT_EQ(node.PlacementStamp() != before, c.changes) << c.what;
    }
    ExpectNear(transform.LocalPosition(), {1, 2, 4});
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 31.0f);
    ExpectNear(transform.LocalScale(), {2, 3, 1});
}

TEST_F(TreeTest, ComponentLookupsFollowHierarchyOrderAndActivity) {
    Node& a = AddChild(root_, "A");
    Node& a1 = AddChild(a, "A1");
    Node& b = AddChild(root_, "B");
    a1.AddComponent<Marker>().value = 1;
    b.AddComponent<Marker>().value = 2;
    a.AddComponent<Marker>().value = 3;

    auto values = [](const std::vector<Marker*>& markers) {
        std::vector<int> out;
        for (const Marker* marker : markers) out.push_back(marker->value);
        return out;
    };
    EXPECT_EQ(values(root_.GetComponentsInChildren<Marker>()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(root_.GetComponentInChildren<IMarker>()->Mark(), 3) << "interfaces are found too";

    a.SetActive(false);
    EXPECT_EQ(values(root_.GetComponentsInChildren<Marker>()), (std::vector<int>{2}));
    EXPECT_EQ(values(root_.GetComponentsInChildren<Marker>(true)), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), nullptr) << "inactive ancestors are passed over";
    EXPECT_EQ(a1.GetComponentInParent<Marker>(true)->value, 1) << "the node itself comes first";
    a.SetActive(true);
    Platform::Destroy(*a1.GetComponent<Marker>());
    EXPECT_EQ(a1.GetComponentInParent<Marker>()->value, 3);

    EXPECT_EQ(scene_.FindFirstOfType<Marker>()->value, 3);
    EXPECT_EQ(scenes_.FindFirstOfType<Marker>()->value, 3);
    EXPECT_EQ(root_.GetComponent<Platform::Transform>(), &root_.GetTransform());
}

TEST_F(TreeTest, ReferencesReadAsNullOnceDestroyed) {
    Node& child = AddChild(root_, "Child");
    Marker& marker = child.AddComponent<Marker>();
    Platform::NodeRef nodeRef(child);
    Platform::ComponentRef<Marker> markerRef(&marker);
    Platform::ComponentRef<IMarker> interfaceRef(static_cast<IMarker*>(&marker));
    Platform::ComponentRef<Recorder> wrongType(static_cast<Platform::Component*>(&marker));
    EXPECT_EQ(nodeRef.Get(), &child);
    EXPECT_EQ(markerRef.Get(), &marker);
    EXPECT_EQ(interfaceRef->Mark(), 0);
    EXPECT_FALSE(wrongType);

    Platform::Destroy(root_);
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(interfaceRef);
}

// An interface behind other bases, so that the component and its interface lie apart.
class Padded : public Platform::Component {
public:
    double padding[3] = {};
};
class Marked : public Padded, public IMarker {
public:
    int Mark() const override { return 7; }
};

TEST_F(TreeTest, TypeChecksAnswerAsTheLanguageDoesEveryTime) {
    Node& node = AddChild(root_, "Node");
    Marked& marked = node.AddComponent<Marked>();
    Marker& marker = node.AddComponent<Marker>();
    // A component that came with another class's descriptor is checked afresh.
    auto stranger = std::make_shared<Marked>();
    node.AddComponent(stranger, Platform::ComponentTypeOf<Marker>());

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first check" : "kept answer");
        for (Platform::Component* component :
             {static_cast<Platform::Component*>(&marked),
              static_cast<Platform::Component*>(&marker),
              static_cast<Platform::Component*>(stranger.get()),
              static_cast<Platform::Component*>(&node.GetTransform())}) {
            EXPECT_EQ(Platform::ComponentCast<IMarker>(component),
                      dynamic_cast<IMarker*>(component));
            EXPECT_EQ(Platform::ComponentCast<Padded>(component), dynamic_cast<Padded*>(component));
            EXPECT_EQ(Platform::ComponentCast<Marker>(component), dynamic_cast<Marker*>(component));
            EXPECT_EQ(Platform::ComponentCast<Platform::Transform>(component),
                      dynamic_cast<Platform::Transform*>(component));
        }
    }
    EXPECT_NE(static_cast<void*>(Platform::ComponentCast<IMarker>(&marked)),
              static_cast<void*>(&marked))
        << "the fixture puts the interface apart from the component";
    EXPECT_EQ(node.GetComponent<IMarker>()->Mark(), 7);
    EXPECT_EQ(node.GetComponents<Marker>(), (std::vector<Marker*>{&marker}));
}

}  // namespace
}  // namespace TreeTests
