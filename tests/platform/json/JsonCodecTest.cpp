#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"

using namespace Platform;

namespace {

enum class StatsType { None = 0, Damage = 1, Price = 5 };
enum Level : std::uint8_t { Low = 1, High = 200 };

// The shape of a masked number: a custom form of its own.
struct Masked {
    std::int64_t value = 0;
    std::int64_t key = 0;

    void WriteJson(JsonValue& out) const {
        out["value"] = value;
        out["key"] = key;
    }
    void ReadJson(const JsonValue& in) {
        value = in.at("value").get<std::int64_t>();
        key = in.value("key", std::int64_t{0});
    }
    bool operator==(const Masked&) const = default;
};

struct Color {
    float r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

}  // namespace

template <>
struct Platform::JsonCodec<Color> {
    static void Write(const Color& value, JsonValue& out) {
        out = JsonValue::array({value.r, value.g, value.b});
    }
    static void Read(Color& target, const JsonValue& in, const JsonReader& reader) {
        std::vector<float> parts;
        reader.Read(parts, in);
        if (parts.size() != 3) throw JsonError("expected three channels");
        target = {parts[0], parts[1], parts[2]};
    }
};

namespace {

struct Everything {
    bool flag = false;
    int small = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    StatsType stat = StatsType::None;
    Level level = Low;
    std::vector<int> list;
    std::vector<bool> flags;
    std::map<std::string, double> sorted;
    std::unordered_map<std::string, int> hashed;
    std::map<int, std::string> numbered;
    std::optional<int> maybe;
    std::optional<std::string> absent;
    JsonValue raw;
    Masked masked;
    Color color;

    void VisitFields(JsonFields& fields) {
        fields("flag", flag)("small", small)("big", big)("huge", huge);
        fields("ratio", ratio)("precise", precise)("text", text);
        fields("stat", stat)("level", level);
        fields("list", list)("flags", flags)("sorted", sorted)("hashed", hashed);
        fields("numbered", numbered)("maybe", maybe)("absent", absent);
        fields("raw", raw)("masked", masked)("color", color);
    }
    bool operator==(const Everything&) const = default;
};

Everything Filled() {
    Everything e;
    e.flag = true;
    e.small = -42;
    e.big = std::numeric_limits<std::int64_t>::min();
    e.huge = std::numeric_limits<std::uint64_t>::max();
    e.ratio = 0.1f;
    e.precise = 1.0 / 3.0;
    e.text = "Привет, бункер";
    e.stat = StatsType::Price;
    e.level = High;
    e.list = {3, 1, 2};
    e.flags = {true, false, true};
    e.sorted = {{"b", 2.5}, {"a", -1}};
    e.hashed = {{"only", 7}};
    e.numbered = {{-3, "minus"}, {10, "ten"}};
    e.maybe = 0;
    e.raw = JsonValue::parse(R"({"z":[1,{"y":null}],"a":"b"})");
    e.masked = {-1000007, 1000003};
    e.color = {1, 0.5f, 0.25f};
    return e;
}

TEST(JsonCodec, EveryCodecRoundTripsThroughText) {
    const Everything original = Filled();
    const std::string text = Json::Serialize(original);
    EXPECT_EQ(Json::Deserialize<Everything>(text), original) << text;
    EXPECT_EQ(Json::Serialize(Json::Deserialize<Everything>(text)), text);
}

// A text is read where the fast parser leaves it; each value and each error must be the one
// reading the text's document gives.
TEST(JsonCodec, ReadingInPlaceGivesTheDocumentsValuesAndErrors) {
    const auto outcome = [](std::string_view text, bool inPlace, bool replace) {
        Everything target = Filled();
        JsonReadOptions options;
        options.ReplaceObjects = replace;
        try {
            if (inPlace) {
                Json::Populate(target, text, options);
            } else {
                JsonReader(options).Read(target, Json::Parse(text));
            }
            return Json::Serialize(target);
        } catch (const JsonError& error) {
            return std::string("error: ") + error.what();
        }
    };
    const std::string whole = Json::Serialize(Filled());
    const char* texts[] = {
        R"({})",
        R"({"flag":false,"small":7,"big":-9223372036854775808,"huge":18446744073709551615})",
        R"({"ratio":3,"precise":-2,"text":"\u00e9\ud83d\ude00","stat":1,"level":1,"small":-0})",
        R"({"ratio":"NaN","precise":"-Infinity","list":[],"flags":[false],"maybe":null})",
        R"({"sorted":{"x":1,"y":2.5},"hashed":{},"numbered":{"-7":"a","8":"b"},"absent":"s"})",
        R"({"raw":{"k":[1,-2,3.5,"t",true,null,{}],"k":{"again":1}},"masked":{"value":5}})",
        R"({"color":[0.5,1,0],"small":1,"small":2,"text":"first","text":"last"})",
        R"({"sorted":{"a":"bad","a":1},"hashed":{"z":1,"y":2,"z":3}})",
        R"({"numbered":{"1":"a","x":"b"}})",
        R"({"small":1.5})",
        R"({"small":2147483648})",
        R"({"huge":-1})",
        R"({"big":18446744073709551615})",
        R"({"ratio":1e39})",
        R"({"ratio":"fast"})",
        R"({"flag":1})",
        R"({"text":null})",
        R"({"stat":"Damage"})",
        R"({"level":256})",
        R"({"list":[1,2,{"a":1}]})",
        R"({"flags":[true,"no"]})",
        R"({"sorted":[1]})",
        R"({"maybe":"x"})",
        R"({"masked":{"key":1}})",
        R"({"color":[1,2]})",
        R"({"color":{"r":1}})",
        R"([])",
        R"("text")",
        R"({"small":1)",
        "",
        whole.c_str(),
    };
    for (const char* text : texts) {
        for (const bool replace : {false, true}) {
            EXPECT_EQ(outcome(text, true, replace), outcome(text, false, replace))
                << text << (replace ? " (replacing objects)" : "");
        }
    }
}

TEST(JsonCodec, WrittenFormsOfEachCodec) {
    const JsonValue value = Json::ToValue(Filled());
    const struct {
        const char* member;
        const char* text;
    } cases[] = {
        {"flag", "true"},
        {"small", "-42"},
        {"big", "-9223372036854775808"},
        {"huge", "18446744073709551615"},
        {"ratio", "0.1"},
        {"precise", "0.3333333333333333"},
        {"text", "\"Привет, бункер\""},
        {"stat", "5"},
        {"level", "200"},
        {"list", "[3,1,2]"},
        {"flags", "[true,false,true]"},
        {"sorted", R"({"a":-1.0,"b":2.5})"},
        {"numbered", R"({"-3":"minus","10":"ten"})"},
        {"maybe", "0"},
        {"absent", "null"},
        {"raw", R"({"z":[1,{"y":null}],"a":"b"})"},
        {"masked", R"({"value":-1000007,"key":1000003})"},
        {"color", "[1.0,0.5,0.25]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Json::Serialize(value.at(c.member)), c.text) << c.member;
    }
}

TEST(JsonCodec, DoublesAndFloatsRoundTripBitForBit) {
    const double doubles[] = {0.1,
                              -0.0,
                              1e300,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::lowest(),
                              123456789.123456789,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double d : doubles) {
        const std::string text = Json::Serialize(d);
        const double back = Json::Deserialize<double>(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << text;
    }
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -2.5e-20f,
                            16777217.0f};
    for (float f : floats) {
        const std::string text = Json::Serialize(f);
        EXPECT_EQ(Json::Deserialize<float>(text), f) << text;
    }
    EXPECT_EQ(Json::Serialize(std::numeric_limits<double>::quiet_NaN()), "\"NaN\"");
}

TEST(JsonCodec, SixtyFourBitIntegersAreExact) {
    const std::int64_t values[] = {std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min(), 9007199254740993};
    for (std::int64_t v : values) {
        EXPECT_EQ(Json::Deserialize<std::int64_t>(Json::Serialize(v)), v);
    }
}

TEST(JsonCodec, NumbersThatDoNotFitAreErrors) {
    struct Case {
        const char* text;
        std::function<void(std::string_view)> read;
        const char* reason;
    };
    const Case cases[] = {
        {"1.5", [](std::string_view t) { Json::Deserialize<int>(t); }, "expected an integer"},
        {"2.0", [](std::string_view t) { Json::Deserialize<std::int64_t>(t); },
         "expected an integer, found a floating number"},
        {"2147483648", [](std::string_view t) { Json::Deserialize<int>(t); }, "out of range"},
        {"-1", [](std::string_view t) { Json::Deserialize<std::uint32_t>(t); }, "out of range"},
        {"256", [](std::string_view t) { Json::Deserialize<Level>(t); }, "out of range"},
        {"18446744073709551616", [](std::string_view t) { Json::Deserialize<std::uint64_t>(t); },
         "out of range"},
        {"1e39", [](std::string_view t) { Json::Deserialize<float>(t); }, "out of range"},
        {"\"5\"", [](std::string_view t) { Json::Deserialize<int>(t); },
         "expected an integer, found a text"},
        {"1", [](std::string_view t) { Json::Deserialize<bool>(t); },
         "expected a truth value, found an integer"},
        {"null", [](std::string_view t) { Json::Deserialize<std::string>(t); },
         "expected a text, found null"},
        {"{}", [](std::string_view t) { Json::Deserialize<std::vector<int>>(t); },
         "expected a list, found an object"},
        {"[1,2]", [](std::string_view t) { Json::Deserialize<Color>(t); },
         "expected three channels"},
        {R"({"key":1})", [](std::string_view t) { Json::Deserialize<Masked>(t); }, "value"},
        {R"({"x":1})", [](std::string_view t) { Json::Deserialize<std::map<int, int>>(t); },
         "x: not a key"},
    };
    for (const Case& c : cases) {
        try {
            c.read(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.text << " gave: " << error.what();
        }
    }
}

TEST(JsonCodec, RussianTextIsWrittenUnescaped) {
    const std::string text = "Бункер «Север» — уровень 3";
    EXPECT_EQ(Json::Serialize(text), "\"" + text + "\"");
    EXPECT_EQ(Json::Deserialize<std::string>(Json::Serialize(text)), text);
    EXPECT_EQ(Json::Deserialize<std::string>(R"("\u0411\u0443")"), "Бу");
}

TEST(JsonCodec, InvalidUtf8IsReplacedOnWriting) {
    const std::string broken = std::string("ok\xFF") + "\xD0" + "!" + "\xED\xA0\x80";
    std::string text;
    ASSERT_NO_THROW(text = Json::Serialize(broken));
    EXPECT_EQ(text, "\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    std::map<std::string, int> keys{{"a\xC3", 1}};
    EXPECT_EQ(Json::Serialize(keys), "{\"a\xEF\xBF\xBD\":1}");
    // A document built elsewhere is repaired when written, too.
    EXPECT_EQ(Json::Serialize(JsonValue("x\xFE")), "\"x\xEF\xBF\xBD\"");
}

TEST(JsonCodec, OptionalNullEmptiesAndValueFills) {
    std::optional<int> value = 5;
    Json::Populate(value, "null");
    EXPECT_FALSE(value.has_value());
    Json::Populate(value, "7");
    EXPECT_EQ(value, 7);
}

}  // namespace

namespace NamedEnumTests {

enum class Shape { Round = 0, Square = 3 };

}  // namespace NamedEnumTests

template <>
struct Platform::JsonEnumNames<NamedEnumTests::Shape> {
    static constexpr JsonEnumName<NamedEnumTests::Shape> Values[] = {
        {NamedEnumTests::Shape::Round, "Round"}, {NamedEnumTests::Shape::Square, "Square"}};
};

namespace {

using NamedEnumTests::Shape;

TEST(JsonCodec, NamedEnumsAreWrittenByNameAndReadByNameOrListedNumber) {
    EXPECT_EQ(Platform::Json::ToValue(Shape::Square), Platform::JsonValue("Square"));
    Shape shape = Shape::Round;
    ASSERT_TRUE(Platform::Json::TryPopulate(shape, R"("Square")"));
    EXPECT_EQ(shape, Shape::Square);
    ASSERT_TRUE(Platform::Json::TryPopulate(shape, "0"));
    EXPECT_EQ(shape, Shape::Round);
    for (const char* text : {R"("Triangle")", "1", "true"}) {
        std::string error;
        EXPECT_FALSE(Platform::Json::TryPopulate(shape, text, &error)) << text;
        EXPECT_EQ(shape, Shape::Round) << text;
        if (std::string_view(text) != "true") {
            EXPECT_NE(error.find("one of Round, Square"), std::string::npos) << error;
        }
    }
}

TEST(JsonText, FormatKeepsWhatFitsOnOneLineAndBreaksTheRest) {
    const Platform::JsonValue value = Platform::JsonValue::parse(R"({
        "name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 620]},
        "components": [{"$type": "Platform.CanvasImage, Platform", "color": "#2B3442FF",
                        "sprite": "art/panel_rounded", "type": "Sliced"}], "children": []})");
    EXPECT_EQ(
        Platform::JsonText::Format(value),
        "{\n"
        "  \"name\": \"Panel\",\n"
        "  \"rect\": {\"anchorMin\": [0, 0], \"anchorMax\": [1, 0], \"sizeDelta\": [0, 620]},\n"
        "  \"components\": [\n"
        "    {\"$type\": \"Platform.CanvasImage, Platform\", \"color\": \"#2B3442FF\",\n"
        "     \"sprite\": \"art/panel_rounded\", \"type\": \"Sliced\"}\n"
        "  ],\n"
        "  \"children\": []\n"
        "}");
    EXPECT_EQ(Platform::JsonText::Format(Platform::JsonValue::parse("[1.0, 2.5]")), "[1, 2.5]");
}

}  // namespace
