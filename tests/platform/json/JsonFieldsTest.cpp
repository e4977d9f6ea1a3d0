#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

using namespace Platform;

namespace {

struct Slot {
    int x = 0;
    int y = 0;
    std::string note = "authored";

    void VisitFields(JsonFields& fields) { fields("x", x)("y", y); }
};

class BaseState {
public:
    virtual ~BaseState() = default;
    virtual void VisitFields(JsonFields& fields) { fields("version", version); }

    int version = 1;
};

class FieldState : public BaseState {
public:
    void VisitFields(JsonFields& fields) override {
        BaseState::VisitFields(fields);
        fields("field_data_id", fieldDataId)("slots", slots)("selected", selected);
    }

    std::string fieldDataId = "default";
    std::vector<Slot> slots{{1, 1}, {2, 2}};
    Slot selected{9, 9};
    int notSaved = 77;
};

TEST(JsonFields, WritesOnlyListedMembersInDeclarationOrderBaseFirst) {
    FieldState state;
    EXPECT_EQ(Json::Serialize(state),
              R"({"version":1,"field_data_id":"default","slots":[{"x":1,"y":1},{"x":2,"y":2}],)"
              R"("selected":{"x":9,"y":9}})");
}

TEST(JsonFields, PopulateKeepsAbsentMembersReplacesListsFillsNestedInPlace) {
    FieldState state;
    state.selected.note = "kept";
    Json::Populate(state, R"({"slots":[{"x":5}],"selected":{"y":3},"unknown":[1,2]})");
    EXPECT_EQ(state.version, 1);
    EXPECT_EQ(state.fieldDataId, "default");
    ASSERT_EQ(state.slots.size(), 1u);
    EXPECT_EQ(state.slots[0].x, 5);
    EXPECT_EQ(state.slots[0].y, 0);  // a new element starts from its defaults
    EXPECT_EQ(state.selected.x, 9);
    EXPECT_EQ(state.selected.y, 3);
    EXPECT_EQ(state.selected.note, "kept");
    EXPECT_EQ(state.notSaved, 77);
}

TEST(JsonFields, EmptyObjectChangesNothing) {
    FieldState state;
    state.version = 4;
    Json::Populate(state, "{}");
    EXPECT_EQ(Json::Serialize(state), Json::Serialize([] {
                  FieldState expected;
                  expected.version = 4;
                  return expected;
              }()));
}

TEST(JsonFields, ReplaceObjectsBuildsNestedRecordsAfresh) {
    FieldState state;
    state.selected.note = "gone";
    Json::Populate(state, Json::Parse(R"({"selected":{"y":3}})"),
                   JsonReadOptions{.ReplaceObjects = true});
    EXPECT_EQ(state.selected.x, 0);
    EXPECT_EQ(state.selected.y, 3);
    EXPECT_EQ(state.selected.note, "authored");
    EXPECT_EQ(state.fieldDataId, "default");  // the top object itself is still filled in place
}

TEST(JsonFields, WrongTokenNamesTheMemberPath) {
    FieldState state;
    std::string error;
    EXPECT_FALSE(Json::TryPopulate(state, R"({"slots":[{"x":1},{"x":"two"}]})", &error));
    EXPECT_EQ(error, "slots[1].x: expected an integer, found a text");
    EXPECT_EQ(state.slots.size(), 2u);  // the list is replaced only when read whole
    EXPECT_EQ(state.slots[1].x, 2);

    EXPECT_FALSE(Json::TryPopulate(state, R"({"selected":[]})", &error));
    EXPECT_EQ(error, "selected: expected an object, found a list");
    EXPECT_FALSE(Json::TryPopulate(state, R"({"version":)", &error));
    EXPECT_NE(error.find("invalid JSON"), std::string::npos) << error;
}

// Lenient truth values, as servers send them.
void ReadLooseBool(const JsonValue& in, bool& target) {
    if (in.is_boolean()) {
        target = in.get<bool>();
    } else if (in.is_number_integer()) {
        target = in.get<std::int64_t>() > 0;
    } else if (in.is_number_float()) {
        target = in.get<double>() > 0.0;
    } else if (in.is_string()) {
        std::string text = in.get<std::string>();
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        int number = 0;
        auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text == "true" || text == "false") {
            target = text == "true";
        } else if (failure == std::errc() && end == text.data() + text.size()) {
            target = number > 0;
        }
    }
}

struct Answer {
    bool ok = false;
    int code = 0;

    void VisitFields(JsonFields& fields) {
        fields.Custom("ok", ok, ReadLooseBool);
        fields.Custom(
            "code", code,
            [](const JsonValue& in, int& target, const JsonReader& reader) {
                if (in.is_string()) {
                    target = std::stoi(in.get<std::string>());
                } else {
                    reader.Read(target, in);
                }
            },
            [](const int& value, JsonValue& out) { out = std::to_string(value); });
    }
};

TEST(JsonFields, CustomReaderReadsLooselyTypedMembers) {
    const struct {
        const char* text;
        bool before;
        bool after;
    } cases[] = {
        {"1", false, true},      {"0", true, false},        {"-3", true, false},
        {"0.5", false, true},    {"\"TRUE\"", false, true}, {"\"2\"", false, true},
        {"\"yes\"", true, true}, {"null", true, true},      {"{}", false, false},
    };
    for (const auto& c : cases) {
        Answer answer;
        answer.ok = c.before;
        Json::Populate(answer, std::string(R"({"ok":)") + c.text + "}");
        EXPECT_EQ(answer.ok, c.after) << c.text;
    }
    Answer answer;
    Json::Populate(answer, R"({"code":"12"})");
    EXPECT_EQ(answer.code, 12);
    EXPECT_EQ(Json::Serialize(answer), R"({"ok":false,"code":"12"})");
    std::string error;
    EXPECT_FALSE(Json::TryPopulate(answer, R"({"code":[]})", &error));
    EXPECT_EQ(error, "code: expected an integer, found a list");
}

}  // namespace
