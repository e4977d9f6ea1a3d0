#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetReference.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonEnum.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/engine/TreeFixtures.h"
#include "tests/support/Support.h"

namespace TreeTests {
namespace {

using Platform::ComponentRef;
using Platform::Node;
using Platform::NodeRef;
using Platform::Prefab;
using Platform::PrefabIssueKind;

enum class CardKind { Plain = 0, Rare = 1, Epic = 2 };

}  // namespace
}  // namespace TreeTests

template <>
struct Platform::JsonEnumNames<TreeTests::CardKind> {
    static constexpr JsonEnumName<TreeTests::CardKind> Values[] = {
        {TreeTests::CardKind::Plain, "Plain"},
        {TreeTests::CardKind::Rare, "Rare"},
        {TreeTests::CardKind::Epic, "Epic"}};
};

namespace TreeTests {
namespace {

struct Slot {
    std::string id;
    ComponentRef<Marker> marker;
    void VisitFields(Platform::FieldVisitor& fields) {
        fields("id", id);
        fields("marker", marker);
    }
};

// Every kind of serialized field.
class Card final : public Platform::Component {
    BUNKER_TYPE("Tests", Card, "Tests")

public:
    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("title", title)("count", count)("speed", speed)("tint", tint)("offset", offset);
        fields("icon", icon)("kind", kind);
        fields("body", body)("iconMarker", iconMarker)("anyMarker", anyMarker);
        fields("bodyRect", bodyRect).Required("self", self)("none", none);
        fields("markers", markers)("slots", slots)("lead", lead);
    }

    std::string title;
    int count = 0;
    float speed = 0;
    Platform::ColorF tint;
    Platform::Vector2 offset;
    Platform::AssetReference icon;
    CardKind kind = CardKind::Plain;
    NodeRef body;
    ComponentRef<Marker> iconMarker;
    ComponentRef<IMarker> anyMarker;
    ComponentRef<Platform::RectTransform> bodyRect;
    ComponentRef<Card> self;
    NodeRef none;
    std::vector<ComponentRef<Marker>> markers;
    std::vector<Slot> slots;
    Slot lead{"lead", {}};
};

Platform::JsonValue ReadData(const std::string& name) {
    std::ifstream file(TestSupport::SourcePath("tests/platform/engine/data") / name);
    return Platform::JsonValue::parse(file);
}

class PrefabTest : public ::testing::Test {
protected:
    PrefabTest() {
        registry_.Register<Card>();
        registry_.Register<Marker>();
        registry_.Register<Recorder>();
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(log_);
        container_ = builder.Build();
    }

    std::shared_ptr<Prefab> LoadCard() {
        Platform::PrefabIssues issues;
        auto prefab =
            Prefab::LoadFile(TestSupport::SourcePath("tests/platform/engine/data") / "card.json",
                             registry_, &issues);
        EXPECT_TRUE(issues.empty()) << issues.front().ToString("card.json");
        return prefab;
    }

    Platform::ComponentRegistry registry_;
    std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
    std::shared_ptr<Platform::Container> container_;
    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Test");
    Node& holder_ = AddRoot(scene_, "Holder", Platform::TransformKind::Rect);
};

TEST_F(PrefabTest, InstanceBindsItsOwnNodesAndCopiesValues) {
    std::shared_ptr<Prefab> prefab = LoadCard();
    ASSERT_TRUE(prefab);
    Node& card = prefab->Instantiate({.parent = &holder_, .resolver = container_.get()});
    Node& second = prefab->Instantiate({.parent = &holder_, .resolver = container_.get()});

    const Card& c = *card.GetComponent<Card>();
    EXPECT_EQ(c.title, "card_title_term");
    EXPECT_EQ(c.count, 3);
    EXPECT_FLOAT_EQ(c.speed, 0.5f);
    EXPECT_EQ(c.tint.ToColor(), (Platform::Color{255, 0, 0, 128}));
    EXPECT_EQ(c.offset, (Platform::Vector2{1, 2}));
    EXPECT_EQ(c.icon, (Platform::AssetReference{"0f3c", "Icons/Star"}));
    EXPECT_EQ(c.kind, CardKind::Epic);

    Node& body = *card.Find("Body");
    Node& icon = *card.Find("Body/Icon");
    Node& label = *card.Find("Body/Label");
    EXPECT_EQ(c.body.Get(), &body) << "references bind to the instance's own nodes";
    EXPECT_EQ(c.iconMarker.Get(), icon.GetComponent<Marker>());
    EXPECT_EQ(c.anyMarker->Mark(), 3) << "an interface reference finds the implementing component";
    EXPECT_EQ(c.bodyRect.Get(), body.GetRectTransform());
    EXPECT_EQ(c.self.Get(), &c);
    EXPECT_FALSE(c.none);
    ASSERT_EQ(c.markers.size(), 2u);
    EXPECT_EQ(c.markers[1].Get(), label.GetComponent<Marker>());
    ASSERT_EQ(c.slots.size(), 2u);
    EXPECT_EQ(c.slots[0].id, "first");
    EXPECT_EQ(c.slots[0].marker.Get(), icon.GetComponent<Marker>());
    EXPECT_FALSE(c.slots[1].marker);
    EXPECT_EQ(second.GetComponent<Card>()->iconMarker.Get(),
              second.Find("Body/Icon")->GetComponent<Marker>())
        << "two instances never share nodes";

    // Node state and placement come along.
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_EQ(icon.Layer(), 5);
    EXPECT_EQ(icon.GetTransform().LocalScale(), (Platform::Vector3{2, 2, 1}));
    EXPECT_EQ(icon.GetTransform().LocalPosition(), (Platform::Vector3{0, 10, 1}));
    EXPECT_FALSE(label.GetComponent<Marker>()->Enabled());
    EXPECT_EQ(body.GetRectTransform()->Size(), (Platform::Vector2{280, 380}));
    EXPECT_FALSE(prefab->Root().GetComponent<Card>()->IsAwake()) << "templates never wake";
}

TEST_F(PrefabTest, InjectionPrecedesTheFirstAwake) {
    std::shared_ptr<Prefab> prefab = LoadCard();
    prefab->Instantiate({.parent = &holder_, .resolver = container_.get()});
    EXPECT_EQ(log_->events,
              (std::vector<std::string>{"card:Inject", "label:Inject", "card:Awake",
                                        "card:OnEnable", "label:Awake", "label:OnEnable"}));
}

TEST_F(PrefabTest, CopiesOfLiveNodesKeepOutsideReferences) {
    Node& outside = AddChild(holder_, "Outside");
    Node& original = AddChild(holder_, "Original");
    Node& inner = AddChild(original, "Inner");
    Card& card = original.AddComponent<Card>();
    card.body = NodeRef(inner);
    card.none = NodeRef(outside);
    card.markers.push_back(ComponentRef<Marker>(&outside.AddComponent<Marker>()));

    Node& copy = Platform::Instantiate(original, {.parent = &holder_});
    const Card& copied = *copy.GetComponent<Card>();
    EXPECT_EQ(copied.body.Get(), copy.Find("Inner"));
    EXPECT_EQ(copied.none.Get(), &outside);
    EXPECT_EQ(copied.markers[0].Get(), outside.GetComponent<Marker>());
}

TEST_F(PrefabTest, InstantiatePlacesAtAWorldPosition) {
    holder_.GetRectTransform()->SetLocalPosition({100, 0, 0});
    std::shared_ptr<Node> keep = Node::Create("Source");
    Node& source = *keep;
    source.GetTransform().SetLocalPosition({1, 1, 0});
    Node& placed = Platform::Instantiate(
        source, {.parent = &holder_, .position = Platform::Vector3{-100, -100, 0}});
    EXPECT_EQ(placed.GetTransform().Position(), (Platform::Vector3{-100, -100, 0}));
    Node& local = Platform::Instantiate(source, {.parent = &holder_});
    EXPECT_EQ(local.GetTransform().Position(), (Platform::Vector3{101, 1, 0}));
    EXPECT_THROW(Platform::Instantiate(source, {}), std::invalid_argument);
}

TEST_F(PrefabTest, WrittenFormReadsBackTheSame) {
    std::shared_ptr<Prefab> prefab = LoadCard();
    const Platform::JsonValue written = prefab->ToJson();
    EXPECT_TRUE(Prefab::Validate(written, registry_).empty());
    std::shared_ptr<Prefab> again = Prefab::Load(written, registry_, "again");
    EXPECT_EQ(again->ToJson(), written);
}

// A nested object is written with its changed members only, and one read back keeps the
// defaults of the members left out.
TEST_F(PrefabTest, ANestedObjectStatesOnlyWhatDiffers) {
    Platform::JsonValue json = ReadData("card.json");
    json["components"][0]["lead"] = {{"marker", "Body/Icon"}};
    std::shared_ptr<Prefab> prefab = Prefab::Load(json, registry_, "card");
    const Platform::JsonValue written = prefab->ToJson();
    EXPECT_EQ(written["components"][0]["lead"], (Platform::JsonValue{{"marker", "Body/Icon"}}));
    const Card* card = prefab->Root().GetComponent<Card>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->lead.id, "lead");
    EXPECT_EQ(card->lead.marker.Get(), prefab->Root().Find("Body/Icon")->GetComponent<Marker>());
    EXPECT_EQ(Prefab::Load(written, registry_, "again")->ToJson(), written);
}

TEST_F(PrefabTest, ValidationNamesEveryFault) {
    const Platform::PrefabIssues issues = Prefab::Validate(ReadData("faulty.json"), registry_);
    auto has = [&](PrefabIssueKind kind, const std::string& location) {
        for (const Platform::PrefabIssue& issue : issues) {
            if (issue.kind == kind && issue.location == location) return true;
        }
        return false;
    };
    EXPECT_TRUE(has(PrefabIssueKind::BadNode, "."));
    EXPECT_TRUE(has(PrefabIssueKind::UnknownType, "."));
    EXPECT_TRUE(has(PrefabIssueKind::BadValue, ".: Tests.Marker.value"));
    EXPECT_TRUE(has(PrefabIssueKind::UnknownField, ".: Tests.Marker.extra"));
    EXPECT_TRUE(has(PrefabIssueKind::MissingReference, ".: Tests.Card.self"));
    EXPECT_TRUE(has(PrefabIssueKind::BadValue, ".: Tests.Card.kind")) << "no such name";
    EXPECT_TRUE(has(PrefabIssueKind::DanglingReference, ".: Tests.Card.body")) << "no such node";
    EXPECT_TRUE(has(PrefabIssueKind::DanglingReference, ".: Tests.Card.iconMarker"))
        << "a node without the component";
    EXPECT_TRUE(has(PrefabIssueKind::DanglingReference, ".: Tests.Card.bodyRect"))
        << "the root has a plain transform, not a rect";
    EXPECT_TRUE(has(PrefabIssueKind::BadValue, ".: Tests.Card.slots[0].marker"));
    std::string all;
    for (const Platform::PrefabIssue& issue : issues) all += issue.ToString("faulty.json") + "\n";
    EXPECT_EQ(issues.size(), 10u) << all << "a field left out is no fault";

    // Loading answers with defaults and logs every fault.
    Platform::LogCapture capture;
    std::shared_ptr<Prefab> prefab =
        Prefab::Load(ReadData("faulty.json"), registry_, "faulty.json");
    EXPECT_EQ(capture.Texts(Platform::LogLevel::Error).size(), 10u);
    EXPECT_TRUE(
        capture.Contains("[Prefab] faulty.json: .: unknown component type \"Tests.Missing\""));
    EXPECT_EQ(prefab->Root().GetComponent<Marker>()->value, 0);
    EXPECT_FALSE(prefab->Root().GetComponent<Card>()->body);
}

}  // namespace
}  // namespace TreeTests
