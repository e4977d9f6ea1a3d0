#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/net/BoolJsonConverter.h"
#include "common/net/JsonData.h"
#include "common/net/JsonSerializerExtensions.h"
#include "common/net/RequestJsonConverter.h"
#include "common/net/RequestResult.h"
#include "platform/json/Json.h"
#include "tests/support/LoopFixture.h"

using namespace ZazeZode::Common::Utils;
using Platform::JsonValue;

namespace {

struct Badge {
    bool Shown = false;
    void VisitFields(Platform::JsonFields& fields) { fields("shown", Shown); }
};

// Plain members: the envelope's settings make its flags lenient.
struct Payload {
    std::string Name = "unset";
    int Count = -1;
    bool Flag = false;
    std::vector<Badge> Badges;

    void VisitFields(Platform::JsonFields& fields) {
        fields("name", Name);
        fields("count", Count);
        fields("flag", Flag);
        fields("badges", Badges);
    }
};

}  // namespace

TEST(BoolJsonConverter, ReadsLooseTruthValues) {
    struct Case {
        const char* json;
        bool fromFalse;
        bool fromTrue;
    };
    const Case cases[] = {
        {"1", true, true},
        {"0", false, false},
        {"-3", false, false},
        {"0.5", true, true},
        {"0.0", false, false},
        {"true", true, true},
        {"false", false, false},
        {"\"TRUE\"", true, true},
        {"\"False\"", false, false},
        {"\"2\"", true, true},
        {"\"0\"", false, false},
        {"\"yes\"", false, true},
        {"\"\"", false, true},
        {"null", false, true},
        {"[1]", false, true},
        {"{}", false, true},
        {"\"99999999999\"", false, true},
    };
    for (const Case& c : cases) {
        const JsonValue token = Platform::Json::Parse(c.json);
        bool value = false;
        BoolJsonConverter::ReadValue(token, value);
        EXPECT_EQ(value, c.fromFalse) << c.json << " over false";
        value = true;
        BoolJsonConverter::ReadValue(token, value);
        EXPECT_EQ(value, c.fromTrue) << c.json << " over true";
    }
}

TEST(BoolJsonConverter, IsReadOnly) {
    const BoolJsonConverter converter;
    EXPECT_TRUE(converter.CanRead());
    EXPECT_FALSE(converter.CanWrite());
    EXPECT_TRUE(converter.CanConvert(typeid(bool)));
    EXPECT_FALSE(converter.CanConvert(typeid(int)));
    JsonValue out;
    const bool value = true;
    EXPECT_THROW(converter.WriteJson(&value, out, JsonSettings{}), NotImplementedError);
}

TEST(RequestJsonConverter, ReadsOnlyObjectsIntoThePayload) {
    struct Case {
        const char* answer;
        bool present;
    };
    for (const Case& c :
         {Case{R"({"response": [1, 2]})", false}, Case{R"({"response": "x"})", false},
          Case{R"({"response": 5})", false}, Case{R"({"response": null})", false},
          Case{R"({"response": {}})", true}}) {
        RequestResult<Payload> envelope;
        envelope.Deserialize(c.answer);
        ASSERT_EQ(envelope.Answer().has_value(), c.present) << c.answer;
        if (c.present) {
            EXPECT_EQ(envelope.Answer()->Name, "unset");
            EXPECT_EQ(envelope.Answer()->Count, -1);
        }
    }

    // A later answer of the wrong shape keeps the payload read before.
    RequestResult<Payload> envelope;
    envelope.Deserialize(R"({"response": {"name": "a", "count": 2, "flag": "1"}})");
    envelope.Deserialize(R"({"response": []})");
    ASSERT_TRUE(envelope.Answer().has_value());
    EXPECT_EQ(envelope.Answer()->Name, "a");
    EXPECT_EQ(envelope.Answer()->Count, 2);
    EXPECT_TRUE(envelope.Answer()->Flag);
}

TEST(RequestResult, ThePayloadIsReadWithTheEnvelopesOtherConverters) {
    RequestResult<Payload> envelope;
    envelope.Deserialize(
        R"({"response": {"flag": 1, "badges": [{"shown": "TRUE"}, {"shown": 0}, {}]}})");
    ASSERT_TRUE(envelope.Answer().has_value());
    EXPECT_TRUE(envelope.Answer()->Flag);
    ASSERT_EQ(envelope.Answer()->Badges.size(), 3u);
    EXPECT_TRUE(envelope.Answer()->Badges[0].Shown);
    EXPECT_FALSE(envelope.Answer()->Badges[1].Shown);
    EXPECT_FALSE(envelope.Answer()->Badges[2].Shown);

    // Outside those settings a flag stays strict.
    Payload plain;
    EXPECT_THROW(Platform::Json::Populate(plain, R"({"flag": 1})"), Platform::JsonError);
}

TEST(RequestResult, MergesAndReadsLooseEnvelopes) {
    RequestResult<Payload> envelope;
    envelope.Deserialize(
        R"({"action": "check", "error_code": "3", "error_message": null, "error_msg": "busy"})");
    EXPECT_EQ(envelope.Action(), "check");
    EXPECT_EQ(envelope.ErrorCode(), 3);
    EXPECT_EQ(envelope.ErrorMessage(), "busy");

    // Members absent from the text keep their values.
    envelope.Deserialize("{}");
    EXPECT_EQ(envelope.Action(), "check");
    EXPECT_EQ(envelope.ErrorCode(), 3);
    EXPECT_EQ(envelope.ErrorMessage(), "busy");

    envelope.Deserialize(R"({"error_message": "first", "error_code": 7.0})");
    EXPECT_EQ(envelope.ErrorMessage(), "first");
    EXPECT_EQ(envelope.ErrorCode(), 7);

    for (const char* bad :
         {"", "not json", "[]", "null", R"({"error_code": {}})", R"({"error_code": "x"})",
          R"({"error_code": 1.5})", R"({"action": [1]})", R"({"response": {"count": "many"}})"}) {
        RequestResult<Payload> fresh;
        EXPECT_THROW(fresh.Deserialize(bad), Platform::JsonError) << bad;
    }
}

TEST(RequestResult, WritesItsMarkedMembers) {
    RequestResult<Payload> envelope;
    envelope.Deserialize(
        R"({"action": "a", "error_code": 0, "response": {"name": "n", "count": 1}})");
    EXPECT_EQ(envelope.Serialize(),
              R"({"action":"a","error_code":0,"error_message":"","error_msg":"",)"
              R"("response":{"name":"n","count":1,"flag":false,"badges":[]}})");
}

TEST(JsonSerializerExtensions, CopyKeepsConvertersInOrderInItsOwnList) {
    JsonSettings settings;
    settings.Indent = 2;
    settings.ReadOptions.ReplaceObjects = true;
    auto first = std::make_shared<BoolJsonConverter>();
    auto second = std::make_shared<RequestJsonConverter<Payload>>();
    settings.Converters = {first, second};

    JsonSettings copy = JsonSerializerExtensions::Copy(settings);
    EXPECT_EQ(copy.Indent, 2);
    EXPECT_TRUE(copy.ReadOptions.ReplaceObjects);
    ASSERT_EQ(copy.Converters.size(), 2u);
    EXPECT_EQ(copy.Converters[0].get(), first.get());
    EXPECT_EQ(copy.Converters[1].get(), second.get());
    copy.Converters.clear();
    EXPECT_EQ(settings.Converters.size(), 2u);
}

namespace {

struct Tagged {
    virtual ~Tagged() = default;
    int Tag = 42;
};

// JsonData is not the first base, so its address differs from the object's.
class SelfRead : public Tagged, public JsonData {
public:
    std::string Seen;

    JsonSettings Settings() const override {
        JsonSettings settings;
        settings.Converters.push_back(std::make_shared<Reader>());
        return settings;
    }

private:
    struct Reader : JsonConverterOf<SelfRead> {
        void Read(const JsonValue& token, SelfRead& existing, const JsonSettings&) const override {
            existing.Seen = token.dump();
        }
    };
};

class Record : public JsonData {
public:
    int Level = 0;
    std::string Title;
    void VisitFields(Platform::JsonFields& fields) override {
        fields("level", Level);
        fields("title", Title);
    }
};

}  // namespace

TEST(JsonData, ConverterOfTheRecordsOwnClassReadsIt) {
    SelfRead record;
    record.Deserialize(R"({"x":1})");
    EXPECT_EQ(record.Seen, R"({"x":1})");
    EXPECT_EQ(record.Tag, 42);
}

TEST(JsonData, DeserializeMergesAndEmptyObjectChangesNothing) {
    Record record;
    record.Deserialize(R"({"level": 3, "title": "t"})");
    record.Deserialize("{}");
    record.Deserialize(R"({"title": "u"})");
    EXPECT_EQ(record.Level, 3);
    EXPECT_EQ(record.Title, "u");
    EXPECT_EQ(record.Serialize(), R"({"level":3,"title":"u"})");
}

class JsonDataAsync : public TestSupport::LoopTest {};

TEST_F(JsonDataAsync, SerializeAsyncGivesTheSameText) {
    Record record;
    record.Level = 9;
    Platform::Task<std::string> task = record.SerializeAsync();
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), record.Serialize());
}
