#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonStrings.h"

using namespace Platform;

namespace {

TEST(Json, ParseRefusesBadTextWithJsonError) {
    const char* texts[] = {"", "{", "[1,]", "{\"a\":1} trailing", "\"\xFF\"", "nul"};
    for (const char* text : texts) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << "parsed: " << text;
        } catch (const JsonError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("invalid JSON: ", 0), 0u) << error.what();
            EXPECT_EQ(error.Path(), "");
        }
    }
}

TEST(Json, NestingIsLimitedButBracketsInsideTextsDoNotCount) {
    const std::size_t limit = JsonText::MaxDepth;
    const std::string deepest = std::string(limit, '[') + std::string(limit, ']');
    EXPECT_NO_THROW(Json::Parse(deepest));
    const std::string deeper = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    EXPECT_THROW(Json::Parse(deeper), JsonError);
    const std::string quoted = "[\"" + std::string(2 * limit, '{') + "\\\"[\"]";
    EXPECT_EQ(Json::Parse(quoted).at(0).get<std::string>().size(), 2 * limit + 2);
    std::vector<int> untouched{1};
    EXPECT_FALSE(Json::TryPopulate(untouched, std::string(100000, '[')));
    EXPECT_EQ(untouched, std::vector<int>{1});
}

// The document is the one the library's own parser builds: member order, a repeated name
// keeping its first place with the later value, every kind of value, nested containers.
TEST(Json, ParseBuildsTheLibrarysDocument) {
    const std::string texts[] = {
        R"({"b": 1, "a": [true, null, -2, 3.5, 18446744073709551615, "x"], "b": {"c": {}}})",
        R"([[], [{}], {"k": [1, {"k": 2}], "k": 3}, "\u00e9\"", -0.0, 1e300])",
        R"("text")",
        "7",
        // Taken by the library's parser only: a byte-order mark, integers beyond 64 bits.
        "\xEF\xBB\xBF{\"a\": -0}",
        "[18446744073709551616, -9223372036854775809, 1e-400]",
    };
    for (const std::string& text : texts) {
        const JsonValue ours = Json::Parse(text);
        const JsonValue library = JsonValue::parse(text);
        EXPECT_EQ(ours, library) << text;
        EXPECT_EQ(ours.dump(), library.dump()) << text;
    }
}

// Every text one character away from a valid one (removed, put in, or replaced by a character
// that matters to the grammar) is taken or refused as the library's parser takes or refuses it,
// with its document.
TEST(Json, DamagedTextsAreTakenOrRefusedAsTheLibraryDoes) {
    const std::string valid =
        R"({"a": [1, -2.5e3, true, false, null, "s\"t"], "b": {"c": {}, "d": []}, "e": 0})";
    const std::string marks = "{}[]:,\" 0-.e1tfnu\\";
    std::vector<std::string> texts;
    for (std::size_t at = 0; at <= valid.size(); ++at) {
        if (at < valid.size()) texts.push_back(valid.substr(0, at) + valid.substr(at + 1));
        for (char mark : marks) {
            texts.push_back(valid.substr(0, at) + mark + valid.substr(at));
            if (at < valid.size()) {
                texts.push_back(valid.substr(0, at) + mark + valid.substr(at + 1));
            }
        }
    }
    for (const std::string& text : texts) {
        std::optional<JsonValue> library;
        try {
            library = JsonValue::parse(text);
        } catch (const nlohmann::json::exception&) {
        }
        std::optional<JsonValue> ours;
        try {
            ours = Json::Parse(text);
        } catch (const JsonError&) {
        }
        ASSERT_EQ(ours.has_value(), library.has_value()) << text;
        if (ours) {
            EXPECT_EQ(*ours, *library) << text;
        }
    }
}

// The strings a walk over Parse's document meets, or nothing when Parse refuses the text.
std::optional<std::vector<std::string>> DocumentStrings(const std::string& text) {
    std::optional<JsonValue> document;
    try {
        document = Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    std::vector<std::string> strings;
    std::vector<const JsonValue*> pending{&*document};
    while (!pending.empty()) {
        const JsonValue* value = pending.back();
        pending.pop_back();
        if (value->is_string()) strings.push_back(value->get<std::string>());
        if (!value->is_structured()) continue;
        std::vector<const JsonValue*> children;
        for (const JsonValue& child : *value) children.push_back(&child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return strings;
}

// Without building a document, the strings come in the document's order (a repeated name's
// later value in its first place), and a text is refused where Parse refuses it, nothing met.
TEST(Json, VisitJsonStringsMeetsTheDocumentsStringsOrRefusesWithParse) {
    const std::size_t limit = JsonText::MaxDepth;
    std::vector<std::string> texts = {
        R"({"b": "one", "a": ["x", {"k": "y"}, 3, null], "b": {"c": ["two", "three"]}})",
        R"([[], [{}], {"k": ["1", {"k": "2"}], "k": "3"}, "\u00e9\"", -0.0, 1e300])",
        R"("text")",
        "7",
        "\xEF\xBB\xBF{\"a\": \"marked\"}",
        R"(["big", 18446744073709551616])",
        std::string(limit, '[') + "\"deepest\"" + std::string(limit, ']'),
        std::string(limit + 1, '[') + std::string(limit + 1, ']'),
        "{\"a\": [\"s\", ",
        "",
    };
    const std::string valid = R"({"a": ["s", "t\"u"], "b": {"c": "v"}})";
    for (std::size_t at = 0; at < valid.size(); ++at) {
        texts.push_back(valid.substr(0, at) + valid.substr(at + 1));
        texts.push_back(valid.substr(0, at) + '"' + valid.substr(at));
    }
    for (const std::string& text : texts) {
        std::vector<std::string> met;
        bool refused = false;
        try {
            VisitJsonStrings(text, [&](std::string_view value) { met.emplace_back(value); });
        } catch (const JsonError&) {
            refused = true;
        }
        const std::optional<std::vector<std::string>> expected = DocumentStrings(text);
        ASSERT_EQ(refused, !expected.has_value()) << text;
        EXPECT_EQ(met, expected.value_or(std::vector<std::string>{})) << text;
    }
}

TEST(Json, EntryPointsAgree) {
    const std::vector<int> list{1, 2};
    EXPECT_EQ(Json::Serialize(list, 2), "[\n  1,\n  2\n]");
    EXPECT_EQ(Json::Deserialize<std::vector<int>>(Json::ToValue(list)), list);
    std::vector<int> target;
    EXPECT_FALSE(Json::TryPopulate(target, "[1,\"x\"]"));  // no error text asked for
    std::string error;
    EXPECT_FALSE(Json::TryPopulate(target, "[1,\"x\"]", &error));
    EXPECT_EQ(error, "[1]: expected an integer, found a text");
}

}  // namespace
