/*
 * Checks that objects held through base pointers keep their class in JSON, with a leading "$type"
 * tag naming it. The sample classes list their fields in VisitFields or build a form of their own,
 * and the fixture registers them once per base before the first test runs. RewardsState then
 * carries them through shared and unique pointers, alone and in lists, so one value covers
 * writing, reading and error paths. The registry is shared by the tests here, while each test
 * builds its own state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonTypes.h"
#include "platform/log/LogCapture.h"

using namespace Platform;

namespace Rewards {

class IReward {
public:
    // Objects are destroyed through pointers to this base, so the destructor has to be virtual.
    virtual ~IReward() = default;
    virtual void VisitFields(JsonFields& fields) = 0;
};

class ItemReward : public IReward {
    BUNKER_TYPE("Sample.Rewards", ItemReward, "Sample.Runtime")
public:
    void VisitFields(JsonFields& fields) override { fields("item", item)("count", count); }
    std::string item;
    int count = 1;
};

class EnergyReward : public IReward {
    BUNKER_TYPE("Sample.Rewards", EnergyReward, "Sample.Runtime")
public:
    void VisitFields(JsonFields& fields) override { fields("amount", amount); }
    // A double, so a whole value still prints with a fraction: the default 0 appears as 0.0 in the
    // expected text.
    double amount = 0;
};

// A concrete base with a derived class, as the progress-item records are.
class ProgressRecord {
    BUNKER_TYPE("Sample.Board", ProgressRecord, "Sample.Runtime")
public:
    // The virtual members make the class polymorphic, which lets typeid on a dereferenced base
    // pointer give the class of the object rather than the declared one.
    virtual ~ProgressRecord() = default;
    virtual void VisitFields(JsonFields& fields) { fields("id", id)("percent", percent); }
    int id = 0;
    int percent = 0;
};

class EnemyRecord : public ProgressRecord {
    BUNKER_TYPE("Sample.Board", EnemyRecord, "Sample.Runtime")
public:
    void VisitFields(JsonFields& fields) override {
        // The base fields are visited first, which fixes the output order as id, percent, health.
        // Without this call a derived record would lose id and percent both in writing and in
        // reading.
        ProgressRecord::VisitFields(fields);
        fields("health", health);
    }
    int health = 0;
};

// Has no type name of its own and is left out of the fixture's registration, yet inherits
// VisitFields, so its members can still be written.
class Unregistered : public ProgressRecord {};

// A derived class with its own form, which builds its object afresh.
class CodeReward : public IReward {
    BUNKER_TYPE("Sample.Rewards", CodeReward, "Sample.Runtime")
public:
    void VisitFields(JsonFields&) override {}
    // The assignment replaces whatever out held, so the tag cannot come from here; the serializer
    // has to put it in front of the finished object.
    void WriteJson(JsonValue& out) const { out = JsonValue::object({{"code", code}}); }
    // at() throws when the key is absent, which is how an object without "code" turns into a read
    // error instead of an empty text.
    void ReadJson(const JsonValue& in) { code = in.at("code").get<std::string>(); }
    std::string code;
};

// Pairs both kinds of smart pointer with both kinds of declared class: rewards and pending point
// to an abstract base, which always needs a tag to be read, while current and items point to a
// concrete one, which can be read without it.
struct RewardsState {
    std::vector<std::shared_ptr<IReward>> rewards;
    std::unique_ptr<IReward> pending;
    std::shared_ptr<ProgressRecord> current;
    std::vector<std::unique_ptr<ProgressRecord>> items;

    void VisitFields(JsonFields& fields) {
        fields("rewards", rewards)("pending", pending)("current", current)("items", items);
    }
};

}  // namespace Rewards

using namespace Rewards;

class JsonTypesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        JsonTypes<IReward>::Register<ItemReward>();
        JsonTypes<IReward>::Register<EnergyReward>();
        JsonTypes<IReward>::Register<CodeReward>();
        // Registration is per base, so this tag is known to ProgressRecord pointers but not to
        // IReward pointers. ProgressRecord itself is not registered here, and its own tag is still
        // accepted where it is the declared class.
        JsonTypes<ProgressRecord>::Register<EnemyRecord>();
    }
};

// A tag is written only when the object's class is not the pointer's declared one. The plain
// ProgressRecord in current and in items[1] therefore has none, while EnemyRecord in items[0] has
// one; null pointers are written as null, inside a list too.
TEST_F(JsonTypesTest, TagLeadsWhereTheClassDiffersFromTheDeclaredOne) {
    RewardsState state;
    auto item = std::make_shared<ItemReward>();
    item->item = "gear";
    item->count = 3;
    state.rewards = {item, std::make_shared<EnergyReward>(), nullptr};
    state.current = std::make_shared<ProgressRecord>();
    state.current->id = 4;
    auto enemy = std::make_unique<EnemyRecord>();
    enemy->health = 50;
    state.items.push_back(std::move(enemy));
    state.items.push_back(std::make_unique<ProgressRecord>());

    EXPECT_EQ(Json::Serialize(state),
              R"({"rewards":[{"$type":"Sample.Rewards.ItemReward, Sample.Runtime","item":"gear",)"
              R"("count":3},{"$type":"Sample.Rewards.EnergyReward, Sample.Runtime","amount":0.0},)"
              R"(null],"pending":null,"current":{"id":4,"percent":0},"items":[{"$type":)"
              R"("Sample.Board.EnemyRecord, Sample.Runtime","id":0,"percent":0,"health":50},)"
              R"({"id":0,"percent":0}]})");
}

TEST_F(JsonTypesTest, RoundTripRestoresEachClassThroughBasePointers) {
    RewardsState state;
    auto energy = std::make_shared<EnergyReward>();
    energy->amount = 2.5;
    state.rewards = {std::make_shared<ItemReward>(), energy};
    state.pending = std::make_unique<EnergyReward>();
    auto enemy = std::make_shared<EnemyRecord>();
    enemy->health = 12;
    state.current = enemy;
    state.items.push_back(std::make_unique<ProgressRecord>());

    RewardsState back;
    Json::Populate(back, Json::Serialize(state));
    // The size is asserted before indexing, since a shorter list would make the accesses below
    // undefined.
    ASSERT_EQ(back.rewards.size(), 2u);
    EXPECT_NE(dynamic_cast<ItemReward*>(back.rewards[0].get()), nullptr);
    auto* readEnergy = dynamic_cast<EnergyReward*>(back.rewards[1].get());
    ASSERT_NE(readEnergy, nullptr);
    EXPECT_EQ(readEnergy->amount, 2.5);
    EXPECT_NE(dynamic_cast<EnergyReward*>(back.pending.get()), nullptr);
    auto* readEnemy = dynamic_cast<EnemyRecord*>(back.current.get());
    ASSERT_NE(readEnemy, nullptr);
    EXPECT_EQ(readEnemy->health, 12);
    ASSERT_EQ(back.items.size(), 1u);
    // typeid is used rather than dynamic_cast because a cast to the base would also succeed for a
    // derived record.
    EXPECT_EQ(typeid(*back.items[0]), typeid(ProgressRecord));
    // Comparing the two texts covers the fields that are not checked one by one, as well as the
    // tags.
    EXPECT_EQ(Json::Serialize(back), Json::Serialize(state));
}

TEST_F(JsonTypesTest, UnknownOrMissingTagFailsWithPathAndKeepsTheMember) {
    RewardsState state;
    auto kept = std::make_shared<ItemReward>();
    state.rewards = {kept};
    // Each case pairs an input with the beginning of its expected message. In the first,
    // rewards[0] is valid, rewards[1] has no tag and rewards[2] has an unknown one; the error
    // names rewards[1], so reading stops at the first failure in list order.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"rewards":[{"$type":"Sample.Rewards.ItemReward, Sample.Runtime"},{"amount":1},)"
         R"({"$type":"Evil.Payload, Evil"}]})",
         "rewards[1]: missing \"$type\" for the abstract type Rewards::IReward"},
        {R"({"rewards":[{},{},{"$type":"Evil.Payload, Evil"}]})", "rewards[0]: missing"},
        {R"({"rewards":[{"$type":"Sample.Rewards.ItemReward, Sample.Runtime"},)"
         R"({"$type":"Sample.Rewards.ItemReward, Sample.Runtime"},{"$type":"Evil.Payload, Evil"}]})",
         "rewards[2].$type: unknown type \"Evil.Payload, Evil\" for "},
        {R"({"pending":{"$type":7}})", "pending.$type: expected a type name, found an integer"},
        {R"({"current":{"$type":"Sample.Rewards.ItemReward, Sample.Runtime"}})",
         "current.$type: unknown type"},
        {R"({"pending":[]})", "pending: expected an object or null, found a list"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Json::TryPopulate(state, c.text, &error)) << c.text;
        // rfind with position 0 can match only at the start, so this is a prefix test: the path
        // must lead the message, and the rest of it may vary.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        ASSERT_EQ(state.rewards.size(), 1u);
        // Compares the pointers, so an equal copy would not pass. The list has to keep its old
        // element even in the cases where earlier elements of the new list were read without
        // error.
        EXPECT_EQ(state.rewards[0], kept);
        EXPECT_EQ(state.pending, nullptr);
    }
}

// The object a pointer already holds is reused when the class read matches its own, which keeps
// its address and the fields the text leaves out. Another class brings a new object with default
// values.
TEST_F(JsonTypesTest, SameClassIsFilledInPlaceOtherClassReplacesIt) {
    RewardsState state;
    auto enemy = std::make_shared<EnemyRecord>();
    enemy->health = 30;
    enemy->percent = 40;
    state.current = enemy;

    Json::Populate(state,
                   R"({"current":{"$type":"Sample.Board.EnemyRecord, Sample.Runtime","id":2}})");
    EXPECT_EQ(state.current, enemy);
    EXPECT_EQ(enemy->id, 2);
    // The text gives only id, so health stays at 30 in the reused object.
    EXPECT_EQ(enemy->health, 30);

    Json::Populate(state, R"({"current":{"id":3}})");
    // Without a tag the declared class ProgressRecord is meant, and the held object is an
    // EnemyRecord, so it is replaced. The percent of 40 does not carry over and reads as the
    // default 0 below.
    ASSERT_NE(state.current, enemy);
    EXPECT_EQ(typeid(*state.current), typeid(ProgressRecord));
    EXPECT_EQ(state.current->id, 3);
    EXPECT_EQ(state.current->percent, 0);

    // The declared class may also be named by its own tag.
    Json::Populate(state, R"({"current":{"$type":"Sample.Board.ProgressRecord, Sample.Runtime"}})");
    EXPECT_EQ(typeid(*state.current), typeid(ProgressRecord));

    // A failing new object is discarded; the member keeps the old one.
    std::shared_ptr<ProgressRecord> before = state.current;
    // The tag asks for an EnemyRecord while a ProgressRecord is held, so a new object is needed,
    // and the text given for health makes reading it fail.
    EXPECT_FALSE(Json::TryPopulate(
        state, R"({"current":{"$type":"Sample.Board.EnemyRecord, Sample.Runtime","health":"x"}})"));
    EXPECT_EQ(state.current, before);

    Json::Populate(state, R"({"current":null})");
    EXPECT_EQ(state.current, nullptr);
}

TEST_F(JsonTypesTest, RootPointerAndRegistryLookups) {
    std::shared_ptr<IReward> reward = Json::Deserialize<std::shared_ptr<IReward>>(
        R"({"$type":"Sample.Rewards.EnergyReward, Sample.Runtime","amount":4})");
    ASSERT_NE(dynamic_cast<EnergyReward*>(reward.get()), nullptr);
    EXPECT_EQ(JsonTypes<IReward>::FindByTag("Sample.Rewards.EnergyReward, Sample.Runtime")->Type,
              std::type_index(typeid(EnergyReward)));
    // The tag is registered, but under ProgressRecord, so the lookup for IReward gives null.
    EXPECT_EQ(JsonTypes<IReward>::FindByTag("Sample.Board.EnemyRecord, Sample.Runtime"), nullptr);
    EXPECT_EQ(DescribeType<EnergyReward>(), "Sample.Rewards.EnergyReward");
}

// CodeReward builds its object without a tag, yet the tag must come first in the text, or the
// abstract pointer could not be read back.
TEST_F(JsonTypesTest, OwnFormOfADerivedClassStillLeadsWithTheTag) {
    auto code = std::make_unique<CodeReward>();
    code->code = "BUNKER";
    std::unique_ptr<IReward> reward = std::move(code);
    const std::string text = Json::Serialize(reward);
    EXPECT_EQ(text, R"({"$type":"Sample.Rewards.CodeReward, Sample.Runtime","code":"BUNKER"})");
    auto back = Json::Deserialize<std::unique_ptr<IReward>>(text);
    ASSERT_NE(dynamic_cast<CodeReward*>(back.get()), nullptr);
    EXPECT_EQ(static_cast<CodeReward&>(*back).code, "BUNKER");
    std::string error;
    // The tag is valid here, so the failure comes from ReadJson, whose exception has to arrive as
    // an ordinary error text from TryPopulate.
    EXPECT_FALSE(Json::TryPopulate(back, R"({"$type":"Sample.Rewards.CodeReward, Sample.Runtime"})",
                                   &error));
    EXPECT_NE(error.find("'code' not found"), std::string::npos) << error;
}

TEST_F(JsonTypesTest, UnregisteredClassIsWrittenUntaggedWithItsMembers) {
    LogCapture log;
    std::shared_ptr<ProgressRecord> record = std::make_shared<Unregistered>();
    // The text matches that of a plain ProgressRecord, so the class is lost on reading back; the
    // logged error is the only sign of it.
    EXPECT_EQ(Json::Serialize(record), R"({"id":0,"percent":0})");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Json] "));
}

// Tagged members read where the parser leaves the text end as their document leaves them.
TEST_F(JsonTypesTest, TaggedMembersReadInPlaceAsFromTheirDocument) {
    // Reads one text by either route and gives the resulting state as text, or the error message,
    // so that a single comparison covers values and failures alike. The state starts with an
    // EnemyRecord in current, so a text can either fill it in place or replace it.
    const auto outcome = [](std::string_view text, bool inPlace) {
        RewardsState state;
        state.current = std::make_shared<EnemyRecord>();
        try {
            if (inPlace) {
                Json::Populate(state, text);
            } else {
                JsonReader().Read(state, Json::Parse(text));
            }
            return Json::Serialize(state);
        } catch (const JsonError& error) {
            return std::string("error: ") + error.what();
        }
    };
    // The first text is valid and mixes tagged, untagged and null elements. The second gives
    // "$type" twice with different values, so both routes must settle on the same one. The others
    // fail on a field's type, inside a class's own form, and on a tag that belongs to another
    // base.
    const char* texts[] = {
        R"({"rewards":[{"$type":"Sample.Rewards.ItemReward, Sample.Runtime","item":"a"},)"
        R"({"$type":"Sample.Rewards.CodeReward, Sample.Runtime","code":"c"},null],)"
        R"("current":{"$type":"Sample.Board.EnemyRecord, Sample.Runtime","health":3},)"
        R"("items":[{"id":1},{"$type":"Sample.Board.ProgressRecord, Sample.Runtime","id":2}]})",
        R"({"pending":{"$type":"Evil.Payload, Evil","$type":)"
        R"("Sample.Rewards.EnergyReward, Sample.Runtime","amount":2}})",
        R"({"current":{"$type":"Sample.Board.ProgressRecord, Sample.Runtime","percent":"x"}})",
        R"({"rewards":[{"$type":"Sample.Rewards.CodeReward, Sample.Runtime"}]})",
        R"({"items":[{"$type":"Sample.Rewards.ItemReward, Sample.Runtime"}]})",
    };
    for (const char* text : texts) EXPECT_EQ(outcome(text, true), outcome(text, false)) << text;
}
